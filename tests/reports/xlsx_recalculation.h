#pragma once

// Has headless LibreOffice open workbooks and save them again, as workbooks or as CSV,
// either showing the values the workbook stores, as LibreOffice does with its default
// settings, or after recalculating every formula, so that a test can compare what the
// spreadsheet computes with the values the workbook was written with. It runs with a
// profile and a home folder of its own, both temporary: the user's own are never touched,
// and no running instance is joined.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "xlsx_reader.h"

namespace kg::test {

namespace xlsx_detail {

// Without this setting LibreOffice shows the values stored in the file.
constexpr const char* alwaysRecalculate = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)";

inline QString officeProgram()
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    return soffice.isEmpty() ? QStandardPaths::findExecutable("libreoffice") : soffice;
}

} // namespace xlsx_detail

enum class OnLoad {
    ShowStoredValues, // LibreOffice's default for .xlsx files
    Recalculate,
};

// Writes the copy of each of `files` in `format` ("xlsx", "csv") into `outFolder`, under the
// same name with that extension. Returns why it failed, or nothing.
inline std::string convertWithLibreOffice(const QStringList& files, const QString& outFolder,
                                          const QString& format, OnLoad onLoad)
{
    constexpr int timeoutMs = 120000;
    const QString program = xlsx_detail::officeProgram();
    if (program.isEmpty())
        return "neither soffice nor libreoffice is on PATH (scripts/bootstrap installs it)";

    const QTemporaryDir home;
    const QString profile = home.filePath("profile");
    if (!home.isValid())
        return "could not make a temporary folder for LibreOffice";
    if (onLoad == OnLoad::Recalculate) {
        QFile settings(profile + "/user/registrymodifications.xcu");
        if (!QDir().mkpath(profile + "/user") || !settings.open(QIODevice::WriteOnly) ||
            settings.write(xlsx_detail::alwaysRecalculate) < 0 || !settings.flush())
            return "could not make a LibreOffice profile in " + home.path().toStdString();
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("TMPDIR", home.path());

    QProcess office;
    office.setProcessEnvironment(environment);
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(program, QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(),
                                      "--headless", "--norestore", "--nologo", "--nodefault", "--convert-to",
                                      format, "--outdir", outFolder} +
                              files);
    if (!office.waitForStarted(timeoutMs))
        return "could not start " + program.toStdString() + ": " + office.errorString().toStdString();
    if (!office.waitForFinished(timeoutMs)) {
        office.kill();
        office.waitForFinished(5000);
        return program.toStdString() + " did not finish within " + std::to_string(timeoutMs / 1000) + " s";
    }
    const std::string output = office.readAll().toStdString();
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0)
        return program.toStdString() + " failed (" + std::to_string(office.exitCode()) + "): " + output;
    for (const QString& file : files) {
        const QString copy = QDir(outFolder).filePath(QFileInfo(file).completeBaseName() + "." + format);
        if (!QFile::exists(copy))
            return "no converted " + copy.toStdString() + ": " + output;
    }
    return {};
}

// Writes the recalculated copy of each of `files` into `outFolder` under the same name.
inline std::string recalculateWithLibreOffice(const QStringList& files, const QString& outFolder)
{
    return convertWithLibreOffice(files, outFolder, "xlsx", OnLoad::Recalculate);
}

// A formula cell of a recalculated copy holds what the written workbook stores: the same
// error, or the same number to within the last digits.
inline void expectSameResult(const XlsxWorkbook& recalculated, const XlsxWorkbook& written,
                             const std::string& cell)
{
    const std::string formula = " =" + written.cells.at(cell).formula;
    EXPECT_EQ(recalculated.error(cell), written.error(cell)) << cell << formula;
    if (written.error(cell).empty()) {
        const double expected = written.number(cell);
        EXPECT_NEAR(recalculated.number(cell), expected, 1e-9 * std::max(1.0, std::abs(expected)))
            << cell << formula;
    }
}

} // namespace kg::test
