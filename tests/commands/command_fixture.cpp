#include "command_fixture.h"

namespace kg::test {

CommandFixture::CommandFixture()
{
    installBuiltInPointTypes(set);
    EXPECT_TRUE(dir.isValid());
}

std::string CommandFixture::tempPath(const std::string& name) const
{
    return dir.filePath(QString::fromStdString(name)).toStdString();
}

} // namespace kg::test
