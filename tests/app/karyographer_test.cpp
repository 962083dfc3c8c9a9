#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace kg {
namespace {

// --help and --version answer without a window: the program runs with no display at all,
// where a window or the splash could not be shown.
TEST(Karyographer, HelpAndVersionPrintAndExitWithoutADisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const struct {
        const char* option;
        const char* printedFirst;
    } cases[] = {
        {"--help", "Usage: karyographer [FILE.kgx]\n"},
        {"--version", "karyographer " KG_VERSION "\n"},
    };
    for (const auto& c : cases) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KG_KARYOGRAPHER_PATH), {QString::fromLatin1(c.option)});
        ASSERT_TRUE(process.waitForFinished(30000)) << c.option;
        const std::string out = process.readAllStandardOutput().toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << c.option;
        EXPECT_EQ(process.exitCode(), 0) << c.option;
        EXPECT_EQ(out.rfind(c.printedFirst, 0), 0u) << c.option << ": " << out;
        EXPECT_EQ(process.readAllStandardError().toStdString(), "") << c.option;
    }
}

} // namespace
} // namespace kg
