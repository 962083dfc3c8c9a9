#include "storage/save_file.h"

#include "platform/app_error.h"
#include "support/file_size_limit.h"
#include "support/fixture_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace kg {
namespace {

std::string refusalOf(const std::string& path, const std::string& bytes)
{
    try {
        saveFile(path, bytes);
    } catch (const FileAccessError& error) {
        return error.what();
    }
    ADD_FAILURE() << "saved " << path;
    return {};
}

// Each failure names the file and says why in the system's words. The size limit is
// passed without ignoring its signal here: the save itself keeps it from ending the process.
TEST(SaveFile, AFailedSaveSaysWhyAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::string old = dir.filePath("old.kgx").toStdString();
    test::writeBytes(old, "before");
    const std::string missingFolder = dir.filePath("gone/a.kgx").toStdString();
    const std::string folder = dir.path().toStdString();

    EXPECT_EQ(refusalOf(missingFolder, "x"),
              "Could not save " + missingFolder + ": No such file or directory");
    const std::string isFolder = refusalOf(folder, "x");
    EXPECT_TRUE(isFolder.starts_with("Could not save " + folder + ": ")) << isFolder;
    EXPECT_EQ(isFolder.find("Unknown error"), std::string::npos) << isFolder;
    {
        test::FileSizeLimit limit(1000);
        EXPECT_EQ(refusalOf(old, std::string(100000, 'x')), "Could not save " + old + ": File too large");
    }
    EXPECT_EQ(test::fileBytes(old), "before");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.kgx"});
}

} // namespace
} // namespace kg
