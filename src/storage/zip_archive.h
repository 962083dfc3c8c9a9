#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kg {

// A zip archive, as an .xlsx workbook is one, for changing one of its entries: every
// entry is kept as stored, so that the entries left alone are written back byte for
// byte. Reads single-disk archives of stored or deflated entries, without encryption
// and without zip64; anything else, and any field that points outside the archive, is
// a FormatError.
class ZipArchive {
public:
    static ZipArchive read(std::string_view bytes);

    // The content of the entry `name`, inflated and checked against its CRC. Throws
    // FormatError when there is no such entry or its data are damaged.
    std::string content(std::string_view name) const;

    // Gives the entry `name` a new content, deflated. Throws FormatError when there is
    // no such entry.
    void replace(std::string_view name, std::string_view content);

    // The whole archive: the entries in their order, then their directory.
    std::string bytes() const;

private:
    struct Entry {
        std::string name;
        std::uint16_t versionMadeBy = 0;
        std::uint16_t versionNeeded = 0;
        std::uint16_t flags = 0;
        std::uint16_t method = 0;
        std::uint16_t time = 0;
        std::uint16_t date = 0;
        std::uint32_t crc = 0;
        std::uint32_t size = 0; // of the content
        std::uint16_t internalAttributes = 0;
        std::uint32_t externalAttributes = 0;
        std::string stored;       // the data as the archive holds them
        std::size_t position = 0; // of the stored data in the archive read, for messages
    };

    std::size_t indexOf(std::string_view name) const;

    std::vector<Entry> m_entries;
};

} // namespace kg
