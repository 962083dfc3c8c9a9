#include "commands/command_table.h"

#include <stdexcept>

namespace kg {

void CommandTable::add(const std::string& name, Command command)
{
    if (!m_commands.emplace(name, std::move(command)).second)
        throw std::logic_error("command registered twice: " + name);
}

const CommandTable::Command* CommandTable::find(const std::string& name) const
{
    const auto it = m_commands.find(name);
    return it == m_commands.end() ? nullptr : &it->second;
}

} // namespace kg
