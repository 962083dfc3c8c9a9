#include "storage/file_bytes.h"
#include "storage/project_file.h"
#include "storage/save_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
    const std::string& bytes() const { return m_bytes; }

private:
    SavedProject()
        : m_path(m_dir.filePath("maximal.kgx").toStdString()),
          m_bytes(encodeProject(maximalProject(), &comments()))
    {
        saveFile(m_path, m_bytes);
    }
    QTemporaryDir m_dir;
    std::string m_path;
    std::string m_bytes;
};

void BM_ReadFileInOneCall(benchmark::State& state)
{
    const SavedProject& saved = SavedProject::instance();
    std::int64_t read = 0;
    for (auto _ : state) {
        QFile file(QString::fromStdString(saved.path()));
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the project");
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
        read += bytes.size();
    }
    state.SetBytesProcessed(read);
}
BENCHMARK(BM_ReadFileInOneCall)->Unit(benchmark::kMillisecond);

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

} // namespace
} // namespace kg

BENCHMARK_MAIN();
