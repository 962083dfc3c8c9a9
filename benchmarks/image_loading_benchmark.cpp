#include "view/image_loading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>
#include <zlib.h>

namespace kg {
namespace {

constexpr double megabyte = 1024.0 * 1024.0;

// The peak is measured from the moment the load starts, so writing the test files and
// the benchmarks before do not count: Linux resets it when "5" is written here.
void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void putBig(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift & 0xFF);
}

void putLittle(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

void pngChunk(std::ofstream& file, const char* type, const std::string& data)
{
    std::string chunk;
    putBig(chunk, static_cast<std::uint32_t>(data.size()));
    chunk += type;
    chunk += data;
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(chunk.size() - 4));
    putBig(chunk, static_cast<std::uint32_t>(crc));
    file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

// A 16-bit RGBA PNG written row by row, so that making it costs no memory: a ramp whose
// rows differ only in blue and alpha, filtered as differences, which deflate packs to a
// few megabytes as a flat camera background does.
void writeWideColourPng(const std::string& path, int side)
{
    std::ofstream file(path, std::ios::binary);
    file.write("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBig(header, static_cast<std::uint32_t>(side));
    putBig(header, static_cast<std::uint32_t>(side));
    header += std::string("\x10\x06\x00\x00\x00", 5); // 16 bits, RGBA, deflate, no interlace
    pngChunk(file, "IHDR", header);

    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    std::vector<unsigned char> row(1 + static_cast<std::size_t>(side) * 8);
    std::vector<unsigned char> packed(1 << 20);
    const auto flush = [&](int mode) {
        do {
            stream.next_out = packed.data();
            stream.avail_out = static_cast<uInt>(packed.size());
            deflate(&stream, mode);
            const std::size_t done = packed.size() - stream.avail_out;
            if (done > 0)
                pngChunk(file, "IDAT", std::string(reinterpret_cast<char*>(packed.data()), done));
        } while (stream.avail_out == 0);
    };
    for (int y = 0; y < side; ++y) {
        row[0] = 1; // each sample less the one of the pixel before
        for (std::size_t x = 0; x < static_cast<std::size_t>(side); ++x) {
            unsigned char* pixel = &row[1 + x * 8];
            const bool first = x == 0;
            pixel[0] = 0;
            pixel[1] = first ? 0 : 3; // red climbs
            pixel[2] = 0;
            pixel[3] = first ? 0 : 1; // green climbs slower
            pixel[4] = first ? static_cast<unsigned char>(y >> 6) : 0;
            pixel[5] = 0;
            pixel[6] = first ? 0xFF : 0;
            pixel[7] = first ? 0xFF : 0;
        }
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        flush(Z_NO_FLUSH);
    }
    flush(Z_FINISH);
    deflateEnd(&stream);
    pngChunk(file, "IEND", "");
}

// The rows of an 8-bit RGB picture, a pattern over the whole range of each sample.
std::string rgbRow(std::uint32_t y, std::uint32_t width)
{
    std::string row(width * 3, '\0');
    for (std::uint32_t x = 0; x < width; ++x) {
        row[x * 3] = static_cast<char>(x);
        row[x * 3 + 1] = static_cast<char>(y);
        row[x * 3 + 2] = static_cast<char>(x ^ y);
    }
    return row;
}

std::string deflated(std::uint32_t firstRow, std::uint32_t rows, std::uint32_t width)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    std::string out;
    std::vector<unsigned char> packed(1 << 20);
    for (std::uint32_t y = firstRow; y < firstRow + rows; ++y) {
        std::string row = rgbRow(y, width);
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        const int mode = y + 1 == firstRow + rows ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = packed.data();
            stream.avail_out = static_cast<uInt>(packed.size());
            deflate(&stream, mode);
            out.append(reinterpret_cast<char*>(packed.data()), packed.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

// An 8-bit RGB TIFF of `side` x `side` pixels in strips of `rowsPerStrip` rows, raw or deflated.
void writeRgbTiff(const std::string& path, std::uint32_t side, std::uint32_t rowsPerStrip, bool deflate)
{
    std::vector<std::string> strips;
    for (std::uint32_t first = 0; first < side; first += rowsPerStrip) {
        const std::uint32_t rows = std::min(rowsPerStrip, side - first);
        if (deflate) {
            strips.push_back(deflated(first, rows, side));
            continue;
        }
        std::string strip;
        for (std::uint32_t y = first; y < first + rows; ++y)
            strip += rgbRow(y, side);
        strips.push_back(std::move(strip));
    }
    const auto count = static_cast<std::uint32_t>(strips.size());
    constexpr std::uint16_t entries = 10;
    constexpr std::uint32_t directory = 8;
    constexpr std::uint32_t bits = directory + 2 + entries * 12 + 4;
    constexpr std::uint32_t offsets = bits + 6;
    const std::uint32_t counts = offsets + 4 * count;
    const std::uint32_t pixels = counts + 4 * count;

    std::string head("II*\0", 4);
    putLittle(head, directory, 4);
    putLittle(head, entries, 2);
    const auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t values, std::uint32_t value) {
        putLittle(head, tag, 2);
        putLittle(head, type, 2);
        putLittle(head, values, 4);
        putLittle(head, value, 4);
    };
    constexpr std::uint16_t shortType = 3;
    constexpr std::uint16_t longType = 4;
    std::vector<std::uint32_t> stripOffsets;
    std::uint32_t at = pixels;
    for (const std::string& strip : strips) {
        stripOffsets.push_back(at);
        at += static_cast<std::uint32_t>(strip.size());
    }
    const auto inline1 = [&](std::uint32_t pointer, std::uint32_t single) {
        return count == 1 ? single : pointer;
    };
    entry(256, longType, 1, side);                                  // ImageWidth
    entry(257, longType, 1, side);                                  // ImageLength
    entry(258, shortType, 3, bits);                                 // BitsPerSample
    entry(259, shortType, 1, deflate ? 8 : 1);                      // Compression
    entry(262, shortType, 1, 2);                                    // RGB
    entry(273, longType, count, inline1(offsets, stripOffsets[0])); // StripOffsets
    entry(277, shortType, 1, 3);                                    // SamplesPerPixel
    entry(278, longType, 1, rowsPerStrip);                          // RowsPerStrip
    entry(279, longType, count,
          inline1(counts, static_cast<std::uint32_t>(strips[0].size()))); // StripByteCounts
    entry(284, shortType, 1, 1);                                          // chunky
    putLittle(head, 0, 4);
    for (int i = 0; i < 3; ++i)
        putLittle(head, 8, 2);
    for (std::uint32_t offset : stripOffsets)
        putLittle(head, offset, 4);
    for (const std::string& strip : strips)
        putLittle(head, static_cast<std::uint32_t>(strip.size()), 4);
    head.resize(pixels, '\0');

    std::ofstream file(path, std::ios::binary);
    file.write(head.data(), static_cast<std::streamsize>(head.size()));
    for (const std::string& strip : strips)
        file.write(strip.data(), static_cast<std::streamsize>(strip.size()));
}

// A camera's 16-bit RGBA PNG; an 8-bit RGB TIFF in raw strips of 16 rows, as most writers
// lay one out; the same deflated into one strip.
enum class Picture { WideColourPng, RgbTiffInStrips, RgbTiffInOneDeflatedStrip };

void writePicture(Picture picture, const std::string& path, int side)
{
    const auto extent = static_cast<std::uint32_t>(side);
    switch (picture) {
    case Picture::WideColourPng:
        writeWideColourPng(path, side);
        break;
    case Picture::RgbTiffInStrips:
        writeRgbTiff(path, extent, 16, false);
        break;
    case Picture::RgbTiffInOneDeflatedStrip:
        writeRgbTiff(path, extent, extent, true);
        break;
    }
}

// Opening the file as New Project does. Each run measures its own peak, which is to stay
// within 1.5 times the held image and 64 MB; a file refused before it is decoded counts
// refused 1, its peak what the refusal cost.
void BM_OpenLargeImage(benchmark::State& state)
{
    const auto picture = static_cast<Picture>(state.range(0));
    QTemporaryDir dir;
    const std::string path =
        dir.filePath(picture == Picture::WideColourPng ? "wide.png" : "rgb.tif").toStdString();
    writePicture(picture, path, static_cast<int>(state.range(1)));
    state.counters["file_MB"] = static_cast<double>(QFile(QString::fromStdString(path)).size()) / megabyte;
    double peak = 0;
    double held = 0;
    bool refused = false;
    for (auto _ : state) {
        resetPeakResident();
        try {
            ViewState view;
            MeasuringSet set;
            loadImageIntoView(path, view, set);
            benchmark::DoNotOptimize(view.Bitmap.constBits());
            held = static_cast<double>(view.Bitmap.sizeInBytes()) / megabyte;
        } catch (const ImageRefused&) {
            refused = true;
        }
        peak = std::max(peak, peakResidentMegabytes());
    }
    state.counters["held_MB"] = held;
    state.counters["peak_rss_MB"] = peak;
    state.counters["goal_MB"] = 1.5 * held + 64;
    state.counters["refused"] = refused ? 1 : 0;
}
BENCHMARK(BM_OpenLargeImage)
    ->ArgNames({"picture", "side"})
    ->Args({static_cast<int>(Picture::WideColourPng), 16384})
    ->Args({static_cast<int>(Picture::RgbTiffInStrips), 16000})
    ->Args({static_cast<int>(Picture::RgbTiffInOneDeflatedStrip), 16000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace kg
