#include "kgtool/subcommand.h"

#include <algorithm>

namespace kg::tool {

namespace {

// Built on first use, so registrations from every file find it whatever their order.
std::vector<Subcommand>& registry()
{
    static std::vector<Subcommand> all;
    return all;
}

} // namespace

SubcommandRegistration::SubcommandRegistration(Subcommand subcommand)
{
    std::vector<Subcommand>& all = registry();
    const auto at =
        std::lower_bound(all.begin(), all.end(), subcommand.name,
                         [](const Subcommand& one, const std::string& name) { return one.name < name; });
    all.insert(at, std::move(subcommand));
}

const std::vector<Subcommand>& subcommands()
{
    return registry();
}

const Subcommand* findSubcommand(std::string_view name)
{
    for (const Subcommand& subcommand : registry()) {
        if (subcommand.name == name)
            return &subcommand;
    }
    return nullptr;
}

} // namespace kg::tool
