#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Drawing text needs a GUI application; the tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
