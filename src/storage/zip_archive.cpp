#include "storage/zip_archive.h"

#include "storage/byte_reader.h"
#include "storage/byte_writer.h"
#include "storage/storage_errors.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <zlib.h>

namespace kg {

namespace {

constexpr std::uint32_t localSignature = 0x04034b50;
constexpr std::uint32_t directorySignature = 0x02014b50;
constexpr std::uint32_t endSignature = 0x06054b50;
constexpr std::size_t localHeaderSize = 30;
constexpr std::size_t directoryHeaderSize = 46;
constexpr std::size_t endRecordSize = 22;
constexpr std::size_t largestComment = 0xFFFF;
constexpr std::uint16_t stored = 0;
constexpr std::uint16_t deflated = 8;
constexpr std::uint16_t encryptedFlag = 0x0001;
constexpr std::uint16_t dataDescriptorFlag = 0x0008;
constexpr std::uint32_t zip64Marker = 0xFFFFFFFF;

std::uint16_t u16(ByteReader& reader)
{
    return static_cast<std::uint16_t>(reader.i16());
}

std::uint32_t u32(ByteReader& reader)
{
    return static_cast<std::uint32_t>(reader.i32());
}

// The end record is the last thing in the archive, followed only by its own comment.
std::size_t endRecordPosition(std::string_view bytes)
{
    if (bytes.size() >= endRecordSize) {
        const std::size_t last = bytes.size() - endRecordSize;
        const std::size_t first = last > largestComment ? last - largestComment : 0;
        for (std::size_t at = last + 1; at-- > first;) {
            if (loadLittleEndian<std::uint32_t>(bytes.data() + at) == endSignature &&
                at + endRecordSize + loadLittleEndian<std::uint16_t>(bytes.data() + at + 20) == bytes.size())
                return at;
        }
    }
    throw FormatError("the archive has no end record", bytes.size());
}

std::uint32_t crcOf(std::string_view data)
{
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<z_size_t>(data.size())));
}

// A zlib stream that is ended however its use ends.
using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Raw deflate data, as zip entries hold them, back to the `size` bytes they stand for.
// The output never grows past `size`, whatever the data claim.
std::string inflated(std::string_view data, std::uint32_t size, std::size_t position)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    std::string content(size, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(content.data());
    stream.avail_out = static_cast<uInt>(content.size());
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END || stream.total_out != size)
        throw FormatError("an entry's data do not inflate to its size", position);
    return content;
}

std::string deflatedData(std::string_view content)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamEnd end(&stream, deflateEnd);
    std::string data(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::logic_error("deflate stopped before the end of its input");
    data.resize(stream.total_out);
    return data;
}

} // namespace

ZipArchive ZipArchive::read(std::string_view bytes)
{
    const std::size_t endPosition = endRecordPosition(bytes);
    ByteReader end(bytes.substr(endPosition), endPosition);
    end.bytes(4);
    const std::uint16_t disk = u16(end);
    const std::uint16_t directoryDisk = u16(end);
    const std::uint16_t entriesOnDisk = u16(end);
    const std::uint16_t entries = u16(end);
    const std::uint32_t directorySize = u32(end);
    const std::uint32_t directoryOffset = u32(end);
    if (disk != 0 || directoryDisk != 0 || entriesOnDisk != entries)
        end.fail("the archive spans several disks");
    if (directorySize == zip64Marker || directoryOffset == zip64Marker)
        end.fail("the archive needs zip64");
    if (directoryOffset > endPosition || directorySize > endPosition - directoryOffset)
        end.fail("the directory lies outside the archive");

    ZipArchive archive;
    ByteReader directory(bytes.substr(directoryOffset, directorySize), directoryOffset);
    directory.requireRecords(entries, directoryHeaderSize);
    for (std::uint16_t i = 0; i < entries; ++i) {
        if (u32(directory) != directorySignature)
            directory.fail("a directory entry has no signature");
        Entry entry;
        entry.versionMadeBy = u16(directory);
        entry.versionNeeded = u16(directory);
        entry.flags = u16(directory);
        entry.method = u16(directory);
        entry.time = u16(directory);
        entry.date = u16(directory);
        entry.crc = u32(directory);
        const std::uint32_t storedSize = u32(directory);
        entry.size = u32(directory);
        const std::uint16_t nameLength = u16(directory);
        const std::uint16_t extraLength = u16(directory);
        const std::uint16_t commentLength = u16(directory);
        directory.bytes(2); // the start disk
        entry.internalAttributes = u16(directory);
        entry.externalAttributes = u32(directory);
        const std::uint32_t localOffset = u32(directory);
        entry.name = directory.bytes(nameLength);
        directory.bytes(std::size_t{extraLength} + commentLength);
        if ((entry.flags & encryptedFlag) != 0)
            directory.fail("an entry is encrypted");
        if (entry.method != stored && entry.method != deflated)
            directory.fail("an entry is compressed in a way other than deflate");
        if (storedSize == zip64Marker || entry.size == zip64Marker || localOffset == zip64Marker)
            directory.fail("an entry needs zip64");

        ByteReader local(bytes.substr(0, directoryOffset));
        local.bytes(localOffset);
        if (u32(local) != localSignature)
            local.fail("an entry has no local header");
        local.bytes(localHeaderSize - 8);
        const std::uint16_t localNameLength = u16(local);
        const std::uint16_t localExtraLength = u16(local);
        local.bytes(std::size_t{localNameLength} + localExtraLength);
        entry.position = local.position();
        entry.stored = local.bytes(storedSize);
        archive.m_entries.push_back(std::move(entry));
    }
    return archive;
}

std::size_t ZipArchive::indexOf(std::string_view name) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [name](const Entry& entry) { return entry.name == name; });
    if (found == m_entries.end())
        throw FormatError("the archive has no entry " + std::string(name), 0);
    return static_cast<std::size_t>(found - m_entries.begin());
}

std::string ZipArchive::content(std::string_view name) const
{
    const Entry& found = m_entries[indexOf(name)];
    std::string content =
        found.method == stored ? found.stored : inflated(found.stored, found.size, found.position);
    if (content.size() != found.size || crcOf(content) != found.crc)
        throw FormatError("the data of " + found.name + " do not match their CRC", found.position);
    return content;
}

void ZipArchive::replace(std::string_view name, std::string_view content)
{
    Entry& changed = m_entries[indexOf(name)];
    changed.method = deflated;
    changed.versionNeeded = std::max<std::uint16_t>(changed.versionNeeded, 20);
    changed.crc = crcOf(content);
    changed.size = static_cast<std::uint32_t>(content.size());
    changed.stored = deflatedData(content);
}

std::string ZipArchive::bytes() const
{
    std::uint64_t size = endRecordSize;
    for (const Entry& entry : m_entries)
        size += localHeaderSize + directoryHeaderSize + 2 * entry.name.size() + entry.stored.size();
    if (size > zip64Marker - 1 || m_entries.size() > std::numeric_limits<std::uint16_t>::max())
        throw SaveRefusedError("The archive would need zip64, which it is not written with.");

    ByteWriter writer(static_cast<std::size_t>(size));
    const auto field16 = [&writer](std::size_t value) { writer.i16(static_cast<std::int16_t>(value)); };
    const auto field32 = [&writer](std::size_t value) { writer.i32(static_cast<std::int32_t>(value)); };
    // From the version needed to the name's length, both headers hold the same fields. The
    // sizes stand in the local header, so no data descriptor follows the data.
    const auto sharedFields = [&](const Entry& entry) {
        field16(entry.versionNeeded);
        field16(static_cast<std::uint16_t>(entry.flags & ~dataDescriptorFlag));
        field16(entry.method);
        field16(entry.time);
        field16(entry.date);
        field32(entry.crc);
        field32(entry.stored.size());
        field32(entry.size);
        field16(entry.name.size());
    };
    std::vector<std::size_t> offsets;
    std::size_t offset = 0;
    for (const Entry& entry : m_entries) {
        offsets.push_back(offset);
        field32(localSignature);
        sharedFields(entry);
        field16(0);
        writer.bytes(entry.name);
        writer.bytes(entry.stored);
        offset += localHeaderSize + entry.name.size() + entry.stored.size();
    }
    const std::size_t directoryOffset = offset;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        field32(directorySignature);
        field16(entry.versionMadeBy);
        sharedFields(entry);
        for (int field = 0; field < 3; ++field)
            field16(0); // the extra field, comment and start disk
        field16(entry.internalAttributes);
        field32(entry.externalAttributes);
        field32(offsets[i]);
        writer.bytes(entry.name);
        offset += directoryHeaderSize + entry.name.size();
    }
    field32(endSignature);
    field16(0);
    field16(0);
    field16(m_entries.size());
    field16(m_entries.size());
    field32(offset - directoryOffset);
    field32(directoryOffset);
    field16(0);
    return writer.take();
}

} // namespace kg
