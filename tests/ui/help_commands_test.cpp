#include "support/scripted_dialogs.h"
#include "ui/help_commands.h"
#include "ui/help_links.h"

#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace kg {
namespace {

using test::ScriptedDialogs;

TEST(HelpCommands, HelpAtTheWebsiteOpensTheProgramsPageAndSaysWhenNoBrowserCan)
{
    for (const bool browserOpens : {true, false}) {
        QWidget parent;
        ScriptedDialogs dialogs;
        CommandTable table;
        QStringList opened;
        registerHelpCommands(table, parent, dialogs, [&](const QUrl& url) {
            opened << url.toString();
            return browserOpens;
        });
        if (!browserOpens)
            dialogs.answerMessage();

        (*table.find("mnuHelpTopics"))();

        EXPECT_EQ(opened, QStringList{QString::fromLatin1(programWebPage)});
        const std::vector<Message> messages = dialogs.messages();
        if (browserOpens) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, programTitle);
        EXPECT_EQ(messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
        EXPECT_NE(messages[0].text.find(programWebPage), std::string::npos) << messages[0].text;
    }
}

} // namespace
} // namespace kg
