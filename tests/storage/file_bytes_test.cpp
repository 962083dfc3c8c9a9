#include "storage/file_bytes.h"

#include "platform/app_error.h"
#include "storage/storage_errors.h"
#include "support/fixture_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace kg {
namespace {

constexpr std::string_view magic = "Karyographer";
constexpr std::uint64_t largest = 1000;

std::string reasonRefusing(const std::string& path)
{
    try {
        readOwnFile(path, magic, largest);
    } catch (const FormatError& error) {
        return error.reason();
    }
    ADD_FAILURE() << "read " << path;
    return {};
}

// None of these is read whole, and a pipe nobody writes to does not block.
TEST(ReadOwnFile, RefusesWhatCannotBeAFileOfItsKindBeforeReadingIt)
{
    QTemporaryDir dir;
    const std::string pipe = dir.filePath("pipe.kgx").toStdString();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = dir.filePath("huge.kgx").toStdString();
    test::writeBytes(huge, std::string(magic));
    // Sparse: the size is there without the bytes.
    ASSERT_TRUE(QFile::resize(QString::fromStdString(huge), qint64{6} << 30));
    const std::string foreign = dir.filePath("notes.kgx").toStdString();
    test::writeBytes(foreign, "my notes, which happen to end in .kgx");

    const std::pair<std::string, const char*> cases[] = {
        {pipe, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir.path().toStdString(), "not a regular file"},
        {huge, "larger than any such file can be"},
        {foreign, "the file does not start with the magic of its kind"},
    };
    for (const auto& [path, reason] : cases)
        EXPECT_EQ(reasonRefusing(path), reason) << path;
    EXPECT_THROW(readOwnFile(dir.filePath("gone.kgx").toStdString(), magic, largest), FileNotFoundError);

    const std::string project = std::string(magic) + std::string(largest - magic.size(), 'x');
    test::writeBytes(foreign, project);
    EXPECT_EQ(readOwnFile(foreign, magic, largest), project);
}

// A file of /proc states no size, like a file that has grown since its size was seen:
// what lies past the stated size is read too, up to the largest such a file can be.
TEST(ReadOwnFile, ReadsPastTheStatedSizeUpToTheLargest)
{
    const std::string path = "/proc/self/cmdline";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string content = file.readAll().toStdString();
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(readOwnFile(path, "", content.size()), content);
    EXPECT_THROW(readOwnFile(path, "", content.size() - 1), FormatError);
}

} // namespace
} // namespace kg
