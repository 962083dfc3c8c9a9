#include "storage/file_bytes.h"

#include "platform/app_error.h"

#include <QFile>

#include <algorithm>

namespace kg {

std::string readFileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.exists())
        throw FileNotFoundError(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError("Could not open " + path + ": " + file.errorString().toStdString());

    // The size is a hint only: the file may change while it is read, and special
    // files report none, so read until the end.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const qint64 got = file.read(bytes.data() + filled, static_cast<qint64>(bytes.size() - filled));
        if (got < 0)
            throw FileAccessError("Could not read " + path + ": " + file.errorString().toStdString());
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace kg
