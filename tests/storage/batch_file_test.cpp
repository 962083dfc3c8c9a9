#include "storage/batch_file.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

TEST(BatchFile, ReadsProjectsWithTheirChromosomesWhateverTheSeparators)
{
    const BatchFile batch = parseBatchFile("cellA\n2, 5,0\r\n  \"cell B, second\"\n3\n0\n\ncellC,0\n");
    ASSERT_EQ(batch.entries.size(), 3u);
    EXPECT_EQ(batch.entries[0].project, "cellA");
    EXPECT_EQ(batch.entries[0].chromosomes, (std::vector<int>{2, 5}));
    EXPECT_EQ(batch.entries[1].project, "cell B, second");
    EXPECT_EQ(batch.entries[1].line, 3);
    EXPECT_EQ(batch.entries[1].chromosomes, std::vector<int>{3});
    EXPECT_TRUE(batch.entries[2].chromosomes.empty());
    EXPECT_TRUE(batch.problems.empty());
}

TEST(BatchFile, ABadItemIsNamedWithItsLineAndTheRestIsRead)
{
    const BatchFile batch = parseBatchFile("cellA\n2\nseven\n70000\n4\n0\ncellB\n1\n");
    ASSERT_EQ(batch.entries.size(), 2u);
    EXPECT_EQ(batch.entries[0].chromosomes, (std::vector<int>{2, 4}));
    EXPECT_EQ(batch.entries[1].chromosomes, std::vector<int>{1});
    ASSERT_EQ(batch.problems.size(), 3u);
    EXPECT_EQ(batch.problems[0].line, 3);
    EXPECT_EQ(batch.problems[0].text, "\"seven\" in the entry of project cellA is not a chromosome number.");
    EXPECT_EQ(batch.problems[1].line, 4) << "beyond 16 bits";
    EXPECT_EQ(batch.problems[2].line, 7);
    EXPECT_EQ(batch.problems[2].text, "The entry of project cellB ends without its terminating 0.");

    // A quoted name running over a line break does not shift the lines after it.
    const BatchFile quoted = parseBatchFile("\"cell\nA\"\n1\nx\n0\n");
    ASSERT_EQ(quoted.problems.size(), 1u);
    EXPECT_EQ(quoted.problems[0].line, 4);
}

} // namespace
} // namespace kg
