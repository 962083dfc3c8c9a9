#include "commands/main_command.h"

#include "commands/report_error.h"

namespace kg {

CommandTable::Command mainCommand(Document& doc, Services& services, DocumentCommand action)
{
    return [&doc, &services, action = std::move(action)] {
        runTrapped(services.prompts, "frmMain", [&] { action(doc, services); });
    };
}

} // namespace kg
