#include "support/fixture_files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace kg::test {

std::string fixturePath(const std::string& name)
{
    return std::string(KG_TEST_DATA_DIR) + "/" + name;
}

std::string fixtureBytes(const std::string& name)
{
    return fileBytes(fixturePath(name));
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out) << "cannot write " << path;
}

} // namespace kg::test
