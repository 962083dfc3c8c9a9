#include "storage/save_file.h"

#include "storage/storage_errors.h"

#include <QSaveFile>

namespace kg {

namespace {
[[noreturn]] void fail(const std::string& path, const QSaveFile& file)
{
    throw FileAccessError("Could not save " + path + ": " + file.errorString().toStdString());
}
} // namespace

void saveFile(const std::string& path, std::string_view bytes)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file);
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        fail(path, file);
    // A failure of the last buffered write would go unnoticed inside commit(), which
    // would then rename a cut-short file over the old one.
    if (!file.flush())
        fail(path, file);
    // commit() syncs to disk and renames; on failure it removes the temporary file.
    if (!file.commit())
        fail(path, file);
}

} // namespace kg
