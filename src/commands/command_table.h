#pragma once

#include <functional>
#include <map>
#include <string>

namespace kg {

// The program's commands by control name ("mnuSaveProject", "mnuP(3)"). Each subsystem
// adds its own; the main window runs the one of the item the user chose.
class CommandTable {
public:
    using Command = std::function<void()>;

    // A name is registered once; a second registration is a programming error.
    void add(const std::string& name, Command command);

    // The command of `name`, or null when none is registered.
    const Command* find(const std::string& name) const;

    const std::map<std::string, Command>& all() const { return m_commands; }

private:
    std::map<std::string, Command> m_commands;
};

} // namespace kg
