#pragma once

#include <QGuiApplication>
#include <memory>

namespace kg::tool {

// Figures lay their texts out with the platform's fonts, which need a GUI application; without a
// display it runs offscreen. None when one is running already.
inline std::unique_ptr<QGuiApplication> fontApplication()
{
    if (QGuiApplication::instance() != nullptr)
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kgtool";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace kg::tool
