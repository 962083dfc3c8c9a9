#include "storage/qt_settings_store.h"

#include "support/fixture_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kg {
namespace {

const std::string users = "Software\\Karyographer\\Users";

TEST(QtSettingsStore, KeepsTheRulesOfTheRegistry)
{
    QTemporaryDir folder;
    {
        QtSettingsStore store(folder.path());
        EXPECT_EQ(store.value(users, "CurrentUser"), "-1");
        store.setValue(users, "CurrentUser", "1"); // the key does not exist yet
        EXPECT_FALSE(store.keyExists(users));
        EXPECT_EQ(store.value(users, "CurrentUser"), "-1");

        store.createKey(users + "\\User 1");
        EXPECT_TRUE(store.keyExists("Software\\Karyographer"));
        EXPECT_TRUE(store.keyExists(users));
        store.setValue(users, "NumOfUsers", "1");
        EXPECT_EQ(store.value(users, "NumofUsers"), "1");
        store.setValue(users, "NUMOFUSERS", " 2"); // the same value, kept in its first spelling
        EXPECT_EQ(store.valueNames(users), std::vector<std::string>{"NumOfUsers"});
        EXPECT_EQ(store.value(users, "numofusers"), " 2");
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"Software", "Software\\Karyographer", users,
                                                          users + "\\User 1"}));
        EXPECT_TRUE(store.persistent());
    }
    // Everything reached the file, empty keys included.
    QtSettingsStore reopened(folder.path());
    EXPECT_TRUE(reopened.keyExists(users + "\\User 1"));
    EXPECT_EQ(reopened.value(users, "NumOfUsers"), " 2");
    reopened.deleteKey(users);
    EXPECT_FALSE(reopened.keyExists(users + "\\User 1"));
    EXPECT_TRUE(reopened.keyExists("Software\\Karyographer"));
}

// A folder that cannot hold the file (here: one whose parent is a file, which even the
// superuser cannot write into) keeps the values in memory and says so.
TEST(QtSettingsStore, AStoreThatCannotBeWrittenWorksOnInMemory)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("plain file");
    test::writeBytes(file.toStdString(), "x");
    QtSettingsStore store(file + "/settings");
    store.createKey(users);
    store.setValue(users, "CurrentUser", "1");
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.value(users, "CurrentUser"), "1");
}

} // namespace
} // namespace kg
