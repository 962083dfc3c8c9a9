#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kg::tool {

// Exit statuses of kgtool.
constexpr int succeeded = 0;
constexpr int usageError = 1;
constexpr int refused = 2;

// One subcommand of kgtool, as `kgtool NAME ARGUMENTS...`.
struct Subcommand {
    std::string name;
    std::string arguments; // as the help shows them: "IN OUT"
    std::string help;      // what it does, lines of at most 53 characters joined by "\n"
    std::size_t argumentCount = 0;
    // Runs with exactly `argumentCount` arguments (any number when `takesOptions`, which
    // then checks them itself); returns the exit status. Failures throw.
    int (*run)(const std::vector<std::string>& arguments) = nullptr;
    bool takesOptions = false;
};

// Each subcommand's file holds one of these at namespace scope, so a new subcommand is one new file.
class SubcommandRegistration {
public:
    explicit SubcommandRegistration(Subcommand subcommand);
};

// Every registered subcommand, by name.
const std::vector<Subcommand>& subcommands();
const Subcommand* findSubcommand(std::string_view name);

} // namespace kg::tool
