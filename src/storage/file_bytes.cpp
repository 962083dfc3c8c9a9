#include "storage/file_bytes.h"

#include "platform/app_error.h"

#include "storage/storage_errors.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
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
    // Unbuffered: the content goes from the file straight into the string that is returned.
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileAccessError("Could not open " + path + ": " + file.errorString().toStdString());
    const QByteArray start = file.read(static_cast<qint64>(magic.size()));
    if (std::string_view(start.constData(), static_cast<std::size_t>(start.size())) != magic)
        throw FormatError("the file does not start with the magic of its kind", 0);
    std::string bytes(std::max(static_cast<std::size_t>(info.size()), magic.size()), '\0');
    std::copy(start.begin(), start.end(), bytes.begin());
    std::size_t filled = magic.size();
    std::array<char, 1 << 12> beyond{};
    for (;;) {
        // Bytes past the size that was seen are appended: the file has grown since.
        const bool full = filled == bytes.size();
        const qint64 got = full
                               ? file.read(beyond.data(), static_cast<qint64>(beyond.size()))
                               : file.read(bytes.data() + filled, static_cast<qint64>(bytes.size() - filled));
        if (got < 0)
            throw FileAccessError("Could not read " + path + ": " + file.errorString().toStdString());
        if (got == 0) {
            bytes.resize(filled);
            return bytes;
        }
        if (full)
            bytes.append(beyond.data(), static_cast<std::size_t>(got));
        filled += static_cast<std::size_t>(got);
        if (filled > largest)
            throw FormatError("larger than any such file can be", largest);
    }
}

} // namespace kg
