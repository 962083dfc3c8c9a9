#include "storage/save_file.h"

#include "storage/file_size_signal.h"
#include "storage/storage_errors.h"

#include <QSaveFile>
#include <cerrno>
#include <system_error>

namespace kg {

namespace {

// Why a step failed: the system's own words for the error the step left ("No space
// left on device"), which Qt reports as "Unknown error" after some writes; else Qt's.
[[noreturn]] void fail(const std::string& path, const QSaveFile& file, int systemError)
{
    const std::string cause =
        systemError != 0 ? std::generic_category().message(systemError) : file.errorString().toStdString();
    throw FileAccessError("Could not save " + path + ": " + cause);
}

} // namespace

void saveFile(const std::string& path, std::string_view bytes)
{
    ignoreFileSizeSignal();
    QSaveFile file(QString::fromStdString(path));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file, errno);
    errno = 0;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        fail(path, file, errno);
    // A failure of the last buffered write would go unnoticed inside commit(), which
    // would then rename a cut-short file over the old one.
    errno = 0;
    if (!file.flush())
        fail(path, file, errno);
    // commit() syncs to disk and renames; on failure it removes the temporary file.
    errno = 0;
    if (!file.commit())
        fail(path, file, errno);
}

} // namespace kg
