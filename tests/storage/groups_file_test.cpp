#include "storage/groups_file.h"

#include "platform/app_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

namespace kg {
namespace {

// Chromosomes 1 to 4 with a centromere, 5 without one.
MeasuringSet fiveChromosomes()
{
    MeasuringSet set;
    for (std::size_t i = 1; i <= 5; ++i) {
        ChromosomeRecord& record = set.Chromosomes[i];
        record.CentromereMarked = i == 5 ? 0 : 1;
        record.LongEu = static_cast<float>(30 + 5 * i);
        record.ShortEu = i == 5 ? 0 : static_cast<float>(10 + i);
    }
    set.ChromosomeNumber = 6;
    set.ChromosomeDone = true;
    return set;
}

// The reason a groups file's text is refused for this project: the file's own, else the fit.
std::string refusal(const std::string& text, const MeasuringSet& set)
{
    const GroupsFileContent content = decodeGroupsFile(text);
    return content.problem.empty() ? pairingMismatch(set, content.pairing) : content.problem;
}

TEST(GroupsFile, RoundTripKeepsGroupsAndFingerprints)
{
    const MeasuringSet set = fiveChromosomes();
    const SavedPairing pairing{{{4, 1}, {2, 3}}, measurementFingerprints(set)};
    const std::string text = encodeGroupsFile(pairing);
    EXPECT_NE(text.find("\n4 1\n2 3\n"), std::string::npos) << text;
    const GroupsFileContent back = decodeGroupsFile(text);
    EXPECT_EQ(back.problem, "");
    EXPECT_EQ(back.pairing.groups, pairing.groups);
    EXPECT_EQ(back.pairing.fingerprints, pairing.fingerprints);
    EXPECT_EQ(pairingMismatch(set, back.pairing), "");

    QTemporaryDir folder;
    const std::string path = groupsFilePath(QDir(folder.path()).filePath("cell.kgx").toStdString());
    EXPECT_TRUE(path.ends_with("cell.kgx.groups"));
    EXPECT_FALSE(readGroupsFile(path).has_value());
    saveGroupsFile(path, pairing);
    const std::optional<GroupsFileContent> read = readGroupsFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->pairing.groups, pairing.groups);

    // Set aside under free names, never over one that is there; removing leaves nothing.
    EXPECT_EQ(setAsideGroupsFile(path), path + ".unfit");
    saveGroupsFile(path, pairing);
    EXPECT_EQ(setAsideGroupsFile(path), path + ".unfit-2");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path + ".unfit")));
    EXPECT_THROW(setAsideGroupsFile(path), FileAccessError);
    saveGroupsFile(path, pairing);
    removeGroupsFile(path);
    removeGroupsFile(path);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(GroupsFile, EachRefusalNamesItsReason)
{
    const MeasuringSet set = fiveChromosomes();
    std::map<int, std::uint32_t> remeasured = measurementFingerprints(set);
    remeasured[3] += 1;
    const std::string stale = encodeGroupsFile({{{1, 2}, {3, 4}}, remeasured});
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"blanks, commas, comments, CR LF and a byte-order mark",
         "\xEF\xBB\xBF# mine\r\n1, 2\r\n\r\n 3\t4 \r\n", ""},
        {"a hand-written file without #measured", "1 2\n3 4\n", ""},
        {"an empty file", "", "the file holds no groups"},
        {"comments only", "# 1 2\n#\n", "the file holds no groups"},
        {"a word", "1 2\nthree 4\n", "line 2: \"three\" is not a chromosome number"},
        {"a decimal", "1 2.5\n", "line 1: \"2.5\" is not a chromosome number"},
        {"zero", "0 1\n", "line 1: \"0\" is not a chromosome number"},
        {"a negative number", "-1 1\n", "line 1: \"-1\" is not a chromosome number"},
        {"a plus sign", "+1 2\n", "line 1: \"+1\" is not a chromosome number"},
        {"beyond any set", "1 102\n", "line 1: \"102\" is not a chromosome number"},
        {"an overflowing number", "99999999999999999999 1\n",
         "line 1: \"99999999999999999999\" is not a chromosome number"},
        {"binary bytes", std::string("1 2\n3 \0\x7f\xff 4\n", 12),
         "line 2 holds something other than chromosome numbers"},
        {"a number twice on a line", "1 1\n", "chromosome 1 is on line 1 twice"},
        {"a number on two lines", "1 2\n3 4\n2\n", "chromosome 2 is on lines 1 and 3"},
        {"a broken #measured line", "#measured 1:xyz\n1 2\n", "line 1: the #measured line cannot be read"},
        {"two #measured lines", "#measured 1:1\n#measured 2:2\n1 2\n",
         "line 2: the #measured line cannot be read"},
        {"too large", std::string(largestGroupsFile + 1, '#'),
         "the file is larger than a groups file can be"},
        {"a removed chromosome", "1 2\n3 4\n6\n", "chromosome 6 is not in the project (removed?)"},
        {"an added chromosome", "1 2\n3\n", "chromosome 4 is in no group (added since?)"},
        {"a chromosome without centromere", "1 2\n3 4\n5\n",
         "chromosome 5 has no centromere, so it belongs to no group"},
        {"a remeasured chromosome", stale, "chromosome 3 was measured anew since the pairing was made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.text, set), c.reason);
    }
}

TEST(GroupsFile, ReaderSurvivesAnyFile)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("any.kgx.groups");
    // A folder where the file should be.
    ASSERT_TRUE(QDir(folder.path()).mkdir("any.kgx.groups"));
    const std::optional<GroupsFileContent> folderRead = readGroupsFile(path.toStdString());
    ASSERT_TRUE(folderRead.has_value());
    EXPECT_EQ(folderRead->problem, "the file is not a regular file");
    ASSERT_TRUE(QDir(folder.path()).rmdir("any.kgx.groups"));

    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(static_cast<int>(largestGroupsFile) + 1, '1'));
    big.close();
    EXPECT_EQ(readGroupsFile(path.toStdString())->problem, "the file is larger than any such file can be");

    // Random bytes and random near-valid text: a problem or groups, never a crash.
    std::mt19937 random(23);
    const std::string alphabet = "0123456789 ,#\n\r\t-+:abcdefmeasured\x01\xff";
    for (int trial = 0; trial < 2000; ++trial) {
        std::string text(static_cast<std::size_t>(random() % 200), '\0');
        for (char& c : text)
            c = trial % 2 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        const GroupsFileContent content = decodeGroupsFile(text);
        EXPECT_TRUE(!content.problem.empty() || !content.pairing.groups.empty());
    }
}

} // namespace
} // namespace kg
