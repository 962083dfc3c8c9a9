#include "storage/file_bytes.h"

#include "platform/app_error.h"

#include "storage/storage_errors.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace kg {

std::string readOwnFile(const std::string& path, std::string_view magic, std::uint64_t largest)
{
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists())
        throw FileNotFoundError(path);
    if (!info.isFile())
        throw FormatError("not a regular file", 0);
    if (static_cast<std::uint64_t>(info.size()) > largest)
        throw FormatError("larger than any such file can be", 0);
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError("Could not open " + path + ": " + file.errorString().toStdString());
    const QByteArray start = file.read(static_cast<qint64>(magic.size()));
    if (std::string_view(start.constData(), static_cast<std::size_t>(start.size())) != magic)
        throw FormatError("the file does not start with the magic of its kind", 0);
    std::string bytes(start.constData(), static_cast<std::size_t>(start.size()));
    bytes.reserve(static_cast<std::size_t>(info.size()));
    std::array<char, 1 << 16> chunk{};
    for (;;) {
        const qint64 got = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0)
            throw FileAccessError("Could not read " + path + ": " + file.errorString().toStdString());
        if (got == 0)
            return bytes;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
        // The file may have grown since its size was seen.
        if (bytes.size() > largest)
            throw FormatError("larger than any such file can be", largest);
    }
}

} // namespace kg
