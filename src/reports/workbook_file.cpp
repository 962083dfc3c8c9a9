#include "reports/workbook_file.h"

#include "platform/app_error.h"
#include "reports/xlsx_error_values.h"
#include "storage/file_size_signal.h"
#include "storage/save_file.h"
#include "storage/storage_errors.h"
#include "storage/zip_archive.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <system_error>

namespace kg {

namespace {

// A workbook that is freed without writing anything when making it fails half-way.
struct WorkbookDiscarder {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using Workbook = std::unique_ptr<lxw_workbook, WorkbookDiscarder>;

// The errors of writing the package and its temporary files, which the system's error
// explains better than libxlsxwriter's words for them.
bool isFileError(lxw_error error)
{
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return true;
    default:
        return false;
    }
}

ErrorCells writeWorkbook(const std::string& path, const QTemporaryDir& folder, const QString& file,
                         const std::function<ErrorCells(lxw_workbook&)>& fill)
{
    std::string temporaries = folder.path().toStdString();
    lxw_workbook_options options{};
    options.tmpdir = temporaries.data();
    Workbook workbook(workbook_new_opt(file.toStdString().c_str(), &options));
    if (!workbook)
        checkWorkbook(LXW_ERROR_MEMORY_MALLOC_FAILED, "new workbook");
    ErrorCells errors = fill(*workbook);
    errno = 0;
    const lxw_error error = workbook_close(workbook.release());
    const int cause = errno;
    if (isFileError(error))
        throw FileAccessError("Could not save " + path + ": " +
                              (cause != 0 ? std::generic_category().message(cause) : lxw_strerror(error)));
    checkWorkbook(error, "file");
    return errors;
}

std::string packageWithErrorValues(const std::string& package, const ErrorCells& cells)
{
    try {
        ZipArchive archive = ZipArchive::read(package);
        for (const auto& [part, references] : cells)
            archive.replace(part, withErrorValues(archive.content(part), references));
        return archive.bytes();
    } catch (const FormatError& error) {
        throw AppError(errorNumbers::internalError,
                       std::string("Could not make the workbook: ") + error.what());
    }
}

} // namespace

void checkWorkbook(lxw_error error, const std::string& what)
{
    if (error != LXW_NO_ERROR)
        throw AppError(errorNumbers::internalError,
                       "Could not make the workbook: " + what + ": " + lxw_strerror(error));
}

void saveWorkbook(const std::string& path, const std::function<ErrorCells(lxw_workbook&)>& fill)
{
    ignoreFileSizeSignal();
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw FileAccessError("Could not save " + path + ": " + folder.errorString().toStdString());
    const QString file = folder.filePath("workbook.xlsx");
    const ErrorCells errors = writeWorkbook(path, folder, file, fill);

    QFile made(file);
    if (!made.open(QIODevice::ReadOnly))
        throw FileAccessError("Could not save " + path + ": " + made.errorString().toStdString());
    const QByteArray bytes = made.readAll();
    std::string package(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!errors.empty())
        package = packageWithErrorValues(package, errors);
    saveFile(path, package);
}

} // namespace kg
