#include "kgtool/subcommand.h"

#include <exception>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace kg::tool {
namespace {

std::string helpText()
{
    std::ostringstream text;
    text << "Usage: kgtool COMMAND ARGUMENTS...\n\nCommands:\n";
    for (const Subcommand& subcommand : subcommands()) {
        std::istringstream lines(subcommand.help);
        std::string line;
        bool first = true;
        while (std::getline(lines, line)) {
            const std::string call = first ? subcommand.name + " " + subcommand.arguments : "";
            text << "  " << std::left << std::setw(19) << call << " " << line << '\n';
            first = false;
        }
    }
    text << "  --help               Print this text.\n\n"
            "Floats are printed so that they read back as the same 32-bit value. A file that\n"
            "is refused prints the program's message, its title and then its lines, and then\n"
            "what the reader found wrong, on standard error, and kgtool exits with status 2;\n"
            "other failures exit with status 2 too. Wrong arguments exit with status 1.\n";
    return text.str();
}

bool isHelp(const std::string& word)
{
    return word == "--help" || word == "-h" || word == "help";
}

std::string countOf(std::size_t count)
{
    if (count == 0)
        return "no arguments";
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

// What is wrong with a command line that runs nothing, in one line.
std::string usageProblem(const std::vector<std::string>& args)
{
    if (args.empty())
        return "no command given";
    const Subcommand* subcommand = findSubcommand(args[0]);
    if (subcommand == nullptr && !isHelp(args[0]))
        return "unknown command '" + args[0] + "'";
    const std::size_t expected = subcommand != nullptr ? subcommand->argumentCount : 0;
    return args[0] + " takes " + countOf(expected) + ", not " + std::to_string(args.size() - 1);
}

int run(const std::vector<std::string>& args)
{
    if (args.size() == 1 && isHelp(args[0])) {
        std::cout << helpText();
        return succeeded;
    }
    const Subcommand* subcommand = args.empty() ? nullptr : findSubcommand(args[0]);
    if (subcommand == nullptr ||
        (!subcommand->takesOptions && args.size() != subcommand->argumentCount + 1)) {
        std::cerr << "kgtool: " << usageProblem(args) << '\n' << helpText();
        return usageError;
    }
    return subcommand->run(std::vector<std::string>(args.begin() + 1, args.end()));
}

} // namespace
} // namespace kg::tool

int main(int argc, char** argv)
{
    try {
        return kg::tool::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "kgtool: " << error.what() << '\n';
    }
    return kg::tool::refused;
}
