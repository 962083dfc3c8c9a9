#include "project_fixture.h"

#include "model/completion.h"

#include <fstream>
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

bool FakeProjectHost::checkBitmap(const std::string&)
{
    if (!bitmapResolution)
        return false;
    if (*bitmapResolution > 0)
        m_ctx.set.ImageResolution = *bitmapResolution;
    return true;
}

void FakeProjectHost::loadImage()
{
    ++loads;
    loadedPath = m_ctx.set.ImagePath;
    m_ctx.set.ChromosomeDone = true;
    m_ctx.set.Ranked = false;
    prepareChromosome(m_ctx);
}

ProjectFixture::ProjectFixture()
{
    installBuiltInPointTypes(set);
    EXPECT_TRUE(dir.isValid());
}

std::string ProjectFixture::tempPath(const std::string& name) const
{
    return dir.filePath(QString::fromStdString(name)).toStdString();
}

} // namespace kg::test
