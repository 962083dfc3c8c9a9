#include "storage/zip_archive.h"

#include "storage/storage_errors.h"
#include "support/fixture_files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace kg {
namespace {

const std::string readme = [] {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Karyographer ";
    return text;
}();
const std::string part = "<part n=\"1\"/>";
const std::string notes = "one note, then another note";

struct Unzipped {
    int status = -1;
    std::string out;
};

// What the unzip command makes of an archive: `-t` tests every entry's CRC, `-p` prints one.
Unzipped unzip(const std::string& archive, const QStringList& arguments)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("archive.zip");
    test::writeBytes(path.toStdString(), archive);
    QProcess process;
    process.start("unzip", arguments.first() == "-t" ? QStringList{"-t", path}
                                                     : QStringList{"-p", path, arguments.last()});
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput().toStdString()};
}

// Deflated with an extra field in its local header, stored, and deflated with a data
// descriptor, behind an archive comment.
TEST(ZipArchive, ReadsEveryKindOfEntryAndWritesThemBackWhole)
{
    const ZipArchive archive = ZipArchive::read(test::fixtureBytes("entries.zip"));
    EXPECT_EQ(archive.content("readme.txt"), readme);
    EXPECT_EQ(archive.content("data/part.xml"), part);
    EXPECT_EQ(archive.content("notes.txt"), notes);

    const std::string written = archive.bytes();
    EXPECT_EQ(unzip(written, {"-t"}).status, 0);
    const ZipArchive again = ZipArchive::read(written);
    EXPECT_EQ(again.content("notes.txt"), notes);
    EXPECT_EQ(again.bytes(), written);
}

TEST(ZipArchive, AReplacedEntryReadsBackAndTheOthersStayAsStored)
{
    const std::string original = test::fixtureBytes("entries.zip");
    ZipArchive archive = ZipArchive::read(original);
    const std::string changed = "<part n=\"2\">" + readme + "</part>";
    archive.replace("data/part.xml", changed);
    const std::string written = archive.bytes();

    EXPECT_EQ(unzip(written, {"-t"}).status, 0);
    EXPECT_EQ(unzip(written, {"-p", "data/part.xml"}).out, changed);
    EXPECT_EQ(unzip(written, {"-p", "notes.txt"}).out, notes);
    EXPECT_LT(written.size(), original.size() + changed.size()) << "the new content is deflated";
    // The untouched entries' data are the very bytes of the original.
    const std::string readmeData = original.substr(30 + 10 + 4, original.find("PK", 44) - 44);
    EXPECT_NE(written.find(readmeData), std::string::npos);

    EXPECT_THROW(archive.replace("missing.xml", "x"), FormatError);
    EXPECT_THROW(static_cast<void>(archive.content("missing.xml")), FormatError);
}

// Each damage is refused with a FormatError, when reading or when inflating the entry.
TEST(ZipArchive, RefusesWhatItDoesNotReadAndDamagedData)
{
    const std::string original = test::fixtureBytes("entries.zip");
    const std::size_t directory = original.find("PK\x01\x02");
    const std::size_t partData = original.find(part);
    ASSERT_NE(directory, std::string::npos);
    ASSERT_NE(partData, std::string::npos);
    const auto damaged = [&](std::size_t at, std::string bytes) {
        std::string copy = original;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    const struct {
        const char* damage;
        std::string archive;
    } unread[] = {
        {"nothing", ""},
        {"no end record", original.substr(0, original.size() - 10)},
        {"a comment longer than the file", damaged(original.size() - 20, std::string("\xFF\x00", 2))},
        {"several disks", damaged(original.size() - 18 - 18, std::string("\x01\x00", 2))},
        {"a directory outside the archive", damaged(original.size() - 18 - 6, "\xFF\xFF\x00\x00")},
        {"an entry beyond the directory", damaged(original.size() - 18 - 12, std::string("\x04\x00", 2))},
        {"a directory entry without its signature", damaged(directory, "PK\x09\x09")},
        {"an encrypted entry", damaged(directory + 8, std::string("\x01\x00", 2))},
        {"a compression other than deflate", damaged(directory + 10, std::string("\x0C\x00", 2))},
        {"a local header without its signature", damaged(0, "PK\x09\x09")},
        {"a local header outside the archive", damaged(directory + 42, "\xFF\xFF\xFF\x00")},
    };
    for (const auto& c : unread)
        EXPECT_THROW(ZipArchive::read(c.archive), FormatError) << c.damage;

    EXPECT_THROW(static_cast<void>(ZipArchive::read(damaged(partData + 1, "x")).content("data/part.xml")),
                 FormatError)
        << "a stored entry whose CRC does not match";
    EXPECT_THROW(static_cast<void>(ZipArchive::read(damaged(30 + 10 + 4, "\xFF\xFF")).content("readme.txt")),
                 FormatError)
        << "deflate data that do not inflate";
}

} // namespace
} // namespace kg
