#include "storage/qt_settings_store.h"

#include "support/fixture_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/stat.h>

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

// A pipe would block the start and a huge file take seconds and gigabytes to read: such a
// file is set aside unread, and nothing the run changes is written over it.
TEST(QtSettingsStore, ASettingsFileThatIsNoSuchFileIsSetAsideAndLeftAsItIs)
{
    struct Case {
        const char* kind;
        std::function<void(const QString& path)> make;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"pipe", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         "is a named pipe, not a regular file"},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
         "is a folder, not a regular file"},
        {"oversized",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(QtSettingsStore::largestFile + 1));
         },
         "is larger than any settings file can be (4 MB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QTemporaryDir folder;
        const QString path = folder.filePath("Karyographer.ini");
        c.make(path);
        const QFileInfo before(path);
        {
            QtSettingsStore store(folder.path());
            EXPECT_NE(store.setAsideReason().find(c.reason), std::string::npos) << store.setAsideReason();
            EXPECT_FALSE(store.persistent());
            EXPECT_FALSE(store.keyExists(users));
            store.createKey(users);
            store.setValue(users, "CurrentUser", "1");
            EXPECT_EQ(store.value(users, "CurrentUser"), "1");
        }
        const QFileInfo after(path);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.lastModified(), before.lastModified());
    }
    QTemporaryDir ordinary;
    EXPECT_EQ(QtSettingsStore(ordinary.path()).setAsideReason(), "");
}

} // namespace
} // namespace kg
