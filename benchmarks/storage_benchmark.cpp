#include "storage/file_bytes.h"
#include "storage/file_json.h"
#include "storage/project_file.h"
#include "storage/save_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <streambuf>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kg {
namespace {

// The largest project the limits allow, with the journal of a long session.
MeasuringSet maximalProject()
{
    MeasuringSet set;
    set.ImagePath = "C:\\cells\\a large spread.bmp";
    set.SetID = "maximal";
    set.PointsFilePath = "C:\\cells\\types.pnt";
    set.ImageResolution = 118.11f;
    set.Magnification = 1000;
    set.ChromosomeNumber = limits::maxChromosomes + 1;
    for (int c = 1; c <= limits::maxChromosomes; ++c) {
        ChromosomeRecord& record = set.Chromosomes[static_cast<std::size_t>(c)];
        record.TotalLength = 100.0f + static_cast<float>(c) / 7;
        record.CentromereMarked = 1;
        record.CentromerePos = 40.5f;
        record.FirstEvent = static_cast<float>(c * 99);
        record.LastEvent = static_cast<float>(c * 99 + 98);
        record.LongEu = 60.25f;
    }
    set.TraceEventCount = limits::maxTraceEvents;
    for (int e = 1; e <= limits::maxTraceEvents; ++e)
        set.event(e) = TraceEvent{static_cast<std::int16_t>(e % 10 - 3), static_cast<float>(e) / 3, 0, 0, 0};
    for (int m = 1; m <= 200000; ++m)
        set.appendMark(Mark{static_cast<std::int16_t>(m % 101 + 1), static_cast<std::int16_t>(m % 5 - 4), 0,
                            false, markColors::euchromatin, static_cast<float>(m % 4000) / 3,
                            static_cast<float>(m / 4000)});
    for (int t = 1; t <= 1000; ++t)
        set.TextNotes.push_back(TextNote{"note " + std::to_string(t), "Arial", false, 0, false, 12, false,
                                         false, static_cast<float>(t), static_cast<float>(t)});
    return set;
}

const CommentsBlock& comments()
{
    static const CommentsBlock block{CommentsBlock::Kind::RichText, std::string(2000, 'x')};
    return block;
}

// The maximal project saved once into a folder that lives as long as the process.
class SavedProject {
public:
    static SavedProject& instance()
    {
        static SavedProject saved;
        return saved;
    }
    const std::string& path() const { return m_path; }
    // Where the write benchmarks write, so that the saved project stays as it is.
    const std::string& scratchPath() const { return m_scratchPath; }
    const std::string& bytes() const { return m_bytes; }

private:
    SavedProject()
        : m_path(m_dir.filePath("maximal.kgx").toStdString()),
          m_scratchPath(m_dir.filePath("written.kgx").toStdString()),
          m_bytes(encodeProject(maximalProject(), &comments()))
    {
        saveFile(m_path, m_bytes);
    }
    QTemporaryDir m_dir;
    std::string m_path;
    std::string m_scratchPath;
    std::string m_bytes;
};

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The floor for reading: the file's bytes into fresh memory by one read() call.
void BM_ReadFileInOneCall(benchmark::State& state)
{
    const SavedProject& saved = SavedProject::instance();
    for (auto _ : state) {
        const int fd = ::open(saved.path().c_str(), O_RDONLY);
        struct stat facts {};
        if (fd < 0 || ::fstat(fd, &facts) != 0) {
            state.SkipWithError("cannot open the project");
            break;
        }
        const auto size = static_cast<std::size_t>(facts.st_size);
        const auto bytes = std::make_unique_for_overwrite<char[]>(size);
        if (::read(fd, bytes.get(), size) != static_cast<ssize_t>(size))
            state.SkipWithError("cannot read the project");
        ::close(fd);
        benchmark::DoNotOptimize(bytes.get());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(saved.bytes().size()));
}
BENCHMARK(BM_ReadFileInOneCall)->Unit(benchmark::kMillisecond);

// ReadProject's first step: the file into memory as the program's own reader takes it.
void BM_ReadOwnFile(benchmark::State& state)
{
    const SavedProject& saved = SavedProject::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(readOwnFile(saved.path(), projectFormat::magic, projectFormat::largestFile));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(saved.bytes().size()));
}
BENCHMARK(BM_ReadOwnFile)->Unit(benchmark::kMillisecond);

// Reading as opening a project does it: the file into memory, decoded, moved into the set.
void BM_ReadProject(benchmark::State& state)
{
    const SavedProject& saved = SavedProject::instance();
    MeasuringSet set;
    for (auto _ : state) {
        applyProjectFile(
            decodeProject(readOwnFile(saved.path(), projectFormat::magic, projectFormat::largestFile), true),
            set);
        benchmark::DoNotOptimize(set.Marks.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(saved.bytes().size()));
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

// ReadProject's decoding alone, from bytes already in memory.
void BM_DecodeProject(benchmark::State& state)
{
    const SavedProject& saved = SavedProject::instance();
    for (auto _ : state) {
        const ProjectFile file = decodeProject(saved.bytes(), true);
        benchmark::DoNotOptimize(file.Marks.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(saved.bytes().size()));
}
BENCHMARK(BM_DecodeProject)->Unit(benchmark::kMillisecond);

bool writeInOneCall(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && written;
}

// The floor for writing: the encoded bytes into a file by one write() call, not synced.
void BM_WriteBytesInOneCall(benchmark::State& state)
{
    const SavedProject& saved = SavedProject::instance();
    for (auto _ : state) {
        if (!writeInOneCall(saved.scratchPath(), saved.bytes()))
            state.SkipWithError("cannot write the project");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(saved.bytes().size()));
}
BENCHMARK(BM_WriteBytesInOneCall)->Unit(benchmark::kMillisecond);

// Encoding the set and writing what it gives by the same one call.
void BM_EncodeAndWriteProject(benchmark::State& state)
{
    const SavedProject& saved = SavedProject::instance();
    const MeasuringSet set = maximalProject();
    for (auto _ : state) {
        if (!writeInOneCall(saved.scratchPath(), encodeProject(set, &comments())))
            state.SkipWithError("cannot write the project");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(saved.bytes().size()));
}
BENCHMARK(BM_EncodeAndWriteProject)->Unit(benchmark::kMillisecond);

void BM_EncodeProject(benchmark::State& state)
{
    const MeasuringSet set = maximalProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeProject(set, &comments()));
}
BENCHMARK(BM_EncodeProject)->Unit(benchmark::kMillisecond);

// Saving as the Save command does it: encoded, written beside the old file, synced, renamed.
void BM_WriteProject(benchmark::State& state)
{
    const MeasuringSet set = maximalProject();
    const std::string& path = SavedProject::instance().path();
    for (auto _ : state)
        saveFile(path, encodeProject(set, &comments()));
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

// The same safe save of bytes already in memory: the floor for WriteProject.
void BM_SaveBytesInOneCall(benchmark::State& state)
{
    const SavedProject& saved = SavedProject::instance();
    for (auto _ : state)
        saveFile(saved.path(), saved.bytes());
}
BENCHMARK(BM_SaveBytesInOneCall)->Unit(benchmark::kMillisecond);

// Standard output sent nowhere, counting what reaches it.
class NullBuffer : public std::streambuf {
public:
    std::int64_t written = 0;

protected:
    int_type overflow(int_type c) override
    {
        ++written;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        written += count;
        return count;
    }
};

// What `kgtool info` does with the maximal project, its output discarded. Run alone, its
// peak is what the subcommand costs beside the saved project this process holds.
void BM_KgtoolInfo(benchmark::State& state)
{
    const SavedProject& saved = SavedProject::instance();
    NullBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        const ProjectFile file =
            decodeProject(readOwnFile(saved.path(), projectFormat::magic, projectFormat::largestFile), true);
        writeProjectJson(out, file);
    }
    state.SetBytesProcessed(sink.written);
    state.counters["json_MB"] =
        static_cast<double>(sink.written) / static_cast<double>(state.iterations()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_KgtoolInfo)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kg

BENCHMARK_MAIN();
