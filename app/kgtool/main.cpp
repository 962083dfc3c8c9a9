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

int run(const std::vector<std::string>& args)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        std::cout << helpText();
        return succeeded;
    }
    const Subcommand* subcommand = args.empty() ? nullptr : findSubcommand(args[0]);
    if (subcommand == nullptr || args.size() != subcommand->argumentCount + 1) {
        std::cerr << helpText();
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
