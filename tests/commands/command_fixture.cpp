#include "command_fixture.h"

#include "commands/project_commands.h"
#include "model/completion.h"
#include "model/tracing.h"
#include "support/fixture_files.h"
#include "view/image_loading.h"

namespace kg::test {

CommandFixture::CommandFixture()
{
    installBuiltInPointTypes(set);
    EXPECT_TRUE(dir.isValid());
}

void CommandFixture::openMeasuredProject(const std::string& imageName)
{
    project.ImageOpen = true;
    set.ImagePath = tempPath(imageName);
    writeBytes(set.ImagePath, fixtureBytes("cell.bmp"));
    loadProjectImage(doc, services, readImage(set.ImagePath));
    traceClick(measuring, MouseButton::Left, {}, {}, {0, 0});
    traceClick(measuring, MouseButton::Left, {}, {}, {0, 25});
    finishCommand(measuring);
    set.SetID = "set A";
    set.Magnification = 1000;
}

std::string CommandFixture::tempPath(const std::string& name) const
{
    return dir.filePath(QString::fromStdString(name)).toStdString();
}

} // namespace kg::test
