#include "commands/document.h"
#include "commands/start_up.h"
#include "platform/menus.h"
#include "platform/status_bar.h"
#include "storage/qt_settings_store.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"

#include <QApplication>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr const char* usage = "Usage: karyographer [FILE.kgx]\n"
                              "\n"
                              "Measures chromosomes on a microscope image of a metaphase spread,\n"
                              "starting with the project FILE.kgx when one is given.\n"
                              "\n"
                              "Options:\n"
                              "  -h, --help     Print this text.\n"
                              "  -v, --version  Print the program's version.\n";

// Answers --help and --version on standard output, before any window exists, so they
// work where there is no display; nothing for every other command line.
std::optional<int> answerInformationOption(int argc, char* argv[])
{
    if (argc != 2)
        return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--help" || option == "-h") {
        std::cout << usage;
        return 0;
    }
    if (option == "--version" || option == "-v") {
        std::cout << "karyographer " KG_VERSION "\n";
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = answerInformationOption(argc, argv))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karyographer"));
    QApplication::setApplicationVersion(QStringLiteral(KG_VERSION));

    kg::SplashWindow splash;
    splash.showFor(1500);

    kg::Document document;
    kg::Menus menus;
    kg::StatusBar status;
    const std::unique_ptr<kg::QtSettingsStore> settings = kg::QtSettingsStore::forUser();
    const std::unique_ptr<kg::QtSettingsStore> olderSettings = kg::QtSettingsStore::olderMachineSettings();
    kg::MainWindow window(document, menus, status, *settings, olderSettings.get());
    const kg::ProfileState& profiles = document.profiles;
    if (profiles.CurrentUser >= 1 && profiles.CurrentUser < static_cast<int>(profiles.UserNames.size()))
        splash.showUser(QString::fromStdString(profiles.UserNames[static_cast<std::size_t>(profiles.CurrentUser)]));
    window.show();
    splash.raise();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        kg::openFromCommandLine(document, window.services(), arguments.at(1).toStdString());
    return QApplication::exec();
}
