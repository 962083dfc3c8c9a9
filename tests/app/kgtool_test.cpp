#include "commands/band_profiles.h"
#include "model/homologue_matching.h"
#include "model/karyotype.h"
#include "model/measurement_table.h"
#include "reports/xlsx_reader.h"
#include "storage/groups_file.h"
#include "storage/project_file.h"
#include "support/fixture_files.h"
#include "view/image_loading.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <charconv>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kg {
namespace {

using test::fileBytes;
using test::fixtureBytes;
using test::fixturePath;

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

ToolRun run(QProcess& process, const QStringList& arguments)
{
    process.start(QStringLiteral(KG_KGTOOL_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

ToolRun kgtool(const QStringList& arguments)
{
    QProcess process;
    return run(process, arguments);
}

// kgtool allowed to write files of `bytes` at most, its temporary files in `temporaries`.
// The signal such a write raises has its default action, which ends the process, unless
// kgtool itself keeps it from doing so.
ToolRun kgtoolWithFileSizeLimit(const QStringList& arguments, rlim_t bytes, const QString& temporaries)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporaries);
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    return run(process, arguments);
}

QString fixture(const char* name)
{
    return QString::fromStdString(fixturePath(name));
}

QJsonObject json(const std::string& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// What info prints for the full fixture, byte for byte: scripts read this layout.
constexpr std::string_view fullProjectInfo =
    R"({
  "Magic": "Karyographer",
  "Version": 3.01,
  "ImageResolution": 118.11,
  "Magnification": 630,
  "ImagePath": "C:\\cells\\cell01.bmp",
  "SetID": "cell01",
  "PointsFilePath": "C:\\cells\\types.pnt",
  "ChromosomeNumber": 3,
  "Chromosomes": [
    {"TotalLength": 130.5, "CentromereMarked": 1, "CentromerePos": 40.25, "FirstEvent": 1, "LastEvent": 3, "ShortArmFirst": true, "ShortEu": 30, "ShortHet": 10.25, "LongEu": 80, "LongHet": 10.25},
    {"TotalLength": 61.125, "CentromereMarked": 0, "CentromerePos": 0, "FirstEvent": 4, "LastEvent": 4, "ShortArmFirst": false, "ShortEu": 0, "ShortHet": 0, "LongEu": 50, "LongHet": 11.125}
  ],
  "TraceEventCount": 4,
  "TraceEvents": [
    {"Type": -1, "Position": 40.25, "Kind": 0, "Reserved": 0, "DistanceOff": 0},
    {"Type": -3, "Position": 70, "Kind": 0, "Reserved": 0, "DistanceOff": 0},
    {"Type": 1, "Position": 75.5, "Kind": 0, "Reserved": 0, "DistanceOff": 2.5},
    {"Type": 2, "Position": 20, "Kind": 1, "Reserved": 0, "DistanceOff": 0}
  ],
  "MarkCount": 7,
  "Marks": [
    {"Chromosome": 1, "NoLine": false, "Color": -1, "Code": -4, "Reserved": 0, "X": 10, "Y": 10},
    {"Chromosome": 1, "NoLine": false, "Color": -1, "Code": 0, "Reserved": 0, "X": 30.5, "Y": 12},
    {"Chromosome": 1, "NoLine": false, "Color": 0, "Code": -1, "Reserved": 0, "X": 30.5, "Y": 12},
    {"Chromosome": 1, "NoLine": false, "Color": -2, "Code": -5, "Reserved": 0, "X": 60, "Y": 14},
    {"Chromosome": 1, "NoLine": true, "Color": 8421376, "Code": 1, "Reserved": 0, "X": 61, "Y": 14.5},
    {"Chromosome": 2, "NoLine": false, "Color": -1, "Code": -4, "Reserved": 0, "X": 100, "Y": 10},
    {"Chromosome": 2, "NoLine": false, "Color": -1, "Code": 0, "Reserved": 0, "X": 120, "Y": 30}
  ],
  "TextNoteCount": 2,
  "TextNotes": [
    {"Text": "Spread 1", "FontName": "Arial", "Bold": true, "Color": 255, "Italic": false, "FontSize": 12, "Strikethrough": false, "Underline": true, "X": 5.5, "Y": 200},
    {"Text": "Zo)"
    "\u00eb"
    R"(", "FontName": "Times New Roman", "Bold": false, "Color": 0, "Italic": true, "FontSize": 9, "Strikethrough": true, "Underline": false, "X": 300, "Y": 7.25}
  ],
  "Comments": {
    "kind": "rich-text",
    "size": 35
  }
}
)";

TEST(Kgtool, InfoPrintsEveryRecordWithFloatsThatReadBack)
{
    const ToolRun run = kgtool({"info", fixture("full.kgx")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject project = json(run.out);
    EXPECT_EQ(static_cast<float>(project["Version"].toDouble()), 3.01f);
    EXPECT_EQ(static_cast<float>(project["ImageResolution"].toDouble()), 118.11f);
    EXPECT_EQ(project["SetID"].toString(), "cell01");
    EXPECT_EQ(project["ChromosomeNumber"].toInt(), 3);
    EXPECT_EQ(project["Chromosomes"].toArray().size(), 2);
    EXPECT_EQ(project["Chromosomes"][0]["ShortArmFirst"].toBool(), true);
    EXPECT_EQ(project["TraceEventCount"].toInt(), 4);
    EXPECT_EQ(project["MarkCount"].toInt(), 7);
    EXPECT_EQ(project["Marks"][4]["NoLine"].toBool(), true);
    EXPECT_EQ(project["TextNotes"][1]["Text"].toString(), QString::fromUtf8("Zo\u00eb"));
    EXPECT_EQ(project["Comments"]["kind"].toString(), "rich-text");
    EXPECT_EQ(project["Comments"]["size"].toInt(), 35);
    EXPECT_NE(run.out.find("\"Version\": 3.01,"), std::string::npos);
    EXPECT_EQ(run.out, fullProjectInfo);
}

TEST(Kgtool, PointsPrintsTypesAndFormats)
{
    const ToolRun run = kgtool({"points", fixture("full.pnt")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject list = json(run.out);
    EXPECT_EQ(list["PointTypeCount"].toInt(), 3);
    EXPECT_EQ(list["PointTypes"][1]["EndName"].toString(), "End FISH signal");
    EXPECT_EQ(list["ReportFormats"][0]["TypeSelection"][1].toInt(), -32764);
}

TEST(Kgtool, ResaveWritesBothFormatsByteForByte)
{
    QTemporaryDir dir;
    for (const char* name : {"full.kgx", "full.pnt", "empty.pnt"}) {
        const QString out = dir.filePath(name);
        const ToolRun run = kgtool({"resave", fixture(name), out});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(fileBytes(out.toStdString()), fixtureBytes(name)) << name;
    }
}

TEST(Kgtool, ARefusedFilePrintsTheProgramsMessage)
{
    QTemporaryDir dir;
    const QString cut = dir.filePath("cut.kgx");
    test::writeBytes(cut.toStdString(), fixtureBytes("full.kgx").substr(0, 80));
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"info", cut}, "Problems opening file\nProblems were encountered while attempting\n"},
        {{"resave", cut, dir.filePath("out.kgx")}, "Problems opening file\n"},
        {{"points", fixture("full.kgx")}, "Invalid File Format\nThis file is not a Karyographer points\n"},
        {{"check-bitmap", fixture("full.pnt")},
         "Karyographer\nSorry, this is not a valid Windows bitmap file.\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = kgtool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("out.kgx")));
}

TEST(Kgtool, CheckBitmapGivesTheVerdictAndResolution)
{
    const ToolRun run = kgtool({"check-bitmap", fixture("cell.bmp")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject verdict = json(run.out);
    EXPECT_TRUE(verdict["valid"].toBool());
    EXPECT_EQ(verdict["resolution"].toDouble(), 100.0);
}

TEST(Kgtool, CheckImageDescribesEachKindAndRefusesWhatTheProgramRefuses)
{
    const struct {
        const char* file;
        const char* format;
        int depth;
        double resolution; // 0: null
    } cases[] = {
        {"cell.bmp", "bmp", 24, 100},    {"grey16.tif", "tiff", 16, 118.11}, {"rgb.tif", "tiff", 24, 0},
        {"dense.png", "png", 8, 118.11}, {"rgba.tif", "tiff", 32, 0},        {"dense.jpg", "jpeg", 24, 100},
    };
    for (const auto& c : cases) {
        const ToolRun run = kgtool({"check-image", fixture(c.file)});
        ASSERT_EQ(run.status, 0) << c.file << run.err;
        const QJsonObject image = json(run.out);
        EXPECT_EQ(image["format"].toString().toStdString(), c.format);
        EXPECT_GT(image["width"].toInt(), 0);
        EXPECT_GT(image["height"].toInt(), 0);
        EXPECT_EQ(image["depth"].toInt(), c.depth) << c.file;
        if (c.resolution == 0)
            EXPECT_TRUE(image["resolution"].isNull()) << c.file;
        else
            EXPECT_NEAR(image["resolution"].toDouble(), c.resolution, 1e-4) << c.file;
    }
    for (const char* file : {"cut.tif", "cut.jpg", "full.kgx"}) {
        const ToolRun run = kgtool({"check-image", fixture(file)});
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_EQ(run.out, "") << file;
        EXPECT_NE(run.err.find("Karyographer"), std::string::npos) << run.err;
    }
}

// A file refused for what is wrong inside it gets the program's message alone: no line of
// the library that decoded it, nor the name that library gives the file. A library's
// warning about a file it reads whole is not shown either.
TEST(Kgtool, CheckImageTellsWhatIsWrongWithADamagedFileAndNothingElse)
{
    const std::string incomplete =
        "Karyographer\nThis image file is incomplete: it ends before its picture does.\n"
        "It cannot be opened.\n";
    const auto damaged = [](const std::string& kind) {
        return "Karyographer\nThis " + kind +
               " file is damaged: part of its picture data is missing or corrupt.\nIt cannot be opened.\n";
    };
    const struct {
        const char* file;
        std::string err;
    } cases[] = {
        {"damaged.jpg", damaged("JPEG")}, {"garbled.tif", damaged("TIFF")}, {"garbled.png", damaged("PNG")},
        {"cut.tif", incomplete},          {"notimage.tif", incomplete},     {"claims_huge.jpg", incomplete},
    };
    for (const auto& c : cases) {
        const ToolRun run = kgtool({"check-image", fixture(c.file)});
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_EQ(run.out, "") << c.file;
        EXPECT_EQ(run.err, c.err) << c.file;
    }
    const ToolRun warned = kgtool({"check-image", fixture("private_tag.tif")});
    EXPECT_EQ(warned.status, 0);
    EXPECT_EQ(warned.err, "");
}

TEST(Kgtool, ProposePrintsEveryChromosomeOrThoseAtTheSeeds)
{
    const QString spread = QStringLiteral(KG_EXAMPLES_DIR "/sample_spread.bmp");
    const ToolRun all = kgtool({"propose", spread, "--json"});
    ASSERT_EQ(all.status, 0) << all.err;
    const QJsonArray chromosomes = json(all.out)["chromosomes"].toArray();
    EXPECT_EQ(chromosomes.size(), 46);
    for (const QJsonValue& value : chromosomes) {
        const QJsonObject c = value.toObject();
        EXPECT_EQ(c.keys(),
                  QStringList({"axis", "centromere", "centromere_at", "confidence", "length", "width"}));
        const QJsonArray axis = c["axis"].toArray();
        ASSERT_GE(axis.size(), 2);
        EXPECT_EQ(axis.first().toArray().size(), 2);
        EXPECT_GT(c["length"].toDouble(), 0);
        EXPECT_TRUE(c["centromere"].isNull() || c["centromere"].toArray().size() == 2);
        EXPECT_GE(c["centromere_at"].toDouble(), 0);
        EXPECT_GT(c["width"].toDouble(), 0);
        EXPECT_GE(c["confidence"].toDouble(), 0);
        EXPECT_LE(c["confidence"].toDouble(), 1);
    }

    // On the long arm of the first traced chromosome, and on the bare field.
    const ToolRun seeded =
        kgtool({"propose", spread, "--at", "591,151", "--at", "40,40", "--bright-field", "--json"});
    ASSERT_EQ(seeded.status, 0) << seeded.err;
    const QJsonArray one = json(seeded.out)["chromosomes"].toArray();
    ASSERT_EQ(one.size(), 1);
    EXPECT_NEAR(one.first().toObject()["length"].toDouble(), 191, 4);
}

TEST(Kgtool, ProposeOnAFieldWithoutChromosomesIsEmptyAndOnADamagedImageRefused)
{
    QTemporaryDir dir;
    QImage field(300, 200, QImage::Format_Grayscale8);
    field.fill(180);
    const QString empty = dir.filePath("empty.png");
    ASSERT_TRUE(field.save(empty));
    const ToolRun none = kgtool({"propose", empty, "--json"});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(json(none.out)["chromosomes"].toArray().size(), 0);
    EXPECT_TRUE(json(none.out)["chromosomes"].isArray());

    const ToolRun damaged = kgtool({"propose", fixture("cut.jpg"), "--json"});
    EXPECT_EQ(damaged.status, 2);
    EXPECT_EQ(damaged.out, "");
    EXPECT_NE(damaged.err.find("Karyographer"), std::string::npos) << damaged.err;

    EXPECT_EQ(kgtool({"propose", empty}).status, 1);
    EXPECT_EQ(kgtool({"propose", empty, "--at", "3;4", "--json"}).status, 1);
    EXPECT_EQ(kgtool({"propose", empty, "--bright-field", "--fluorescence", "--json"}).status, 1);
}

TEST(Kgtool, ProposeWritesAProjectWithTheConfidentProposalsTracedAsTheWindowAcceptsThem)
{
    QTemporaryDir dir;
    const QString spread = QStringLiteral(KG_EXAMPLES_DIR "/sample_spread.bmp");
    const std::string out = dir.filePath("cell.kgx").toStdString();
    const ToolRun run = kgtool({"propose", spread, "--project", QString::fromStdString(out), "--mag", "1000",
                                "--min-confidence", "0.9", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<QJsonObject> confident;
    for (const QJsonValue& value : json(run.out)["chromosomes"].toArray()) {
        if (value.toObject()["confidence"].toDouble() >= 0.9)
            confident.push_back(value.toObject());
    }
    ASSERT_FALSE(confident.empty());

    const MeasuringSet set = readProjectSet(out);
    EXPECT_EQ(set.Magnification, 1000);
    EXPECT_NEAR(set.ImageResolution, 118.11, 0.01); // the bitmap's own, in pixels per cm
    ASSERT_EQ(set.finishedChromosomes(), static_cast<int>(confident.size()));
    for (std::size_t i = 0; i < confident.size(); ++i) {
        const ChromosomeRecord& record = set.Chromosomes[i + 1];
        const double length = confident[i]["length"].toDouble();
        EXPECT_NEAR(record.TotalLength, length, 0.001 * length) << i;
        EXPECT_EQ(record.CentromereMarked, confident[i]["centromere"].isNull() ? 0 : 1) << i;
        EXPECT_FLOAT_EQ(record.ShortHet + record.LongHet, 0) << i;
    }

    // Without --project there is nothing to give a magnification or a confidence to.
    EXPECT_EQ(kgtool({"propose", spread, "--mag", "1000", "--json"}).status, 1);
    EXPECT_EQ(
        kgtool({"propose", spread, "--project", QString::fromStdString(out), "--min-confidence", "2"}).status,
        1);
}

TEST(Kgtool, KaryogramWritesTheSampleCellInEachFormatAndRefusesWhatItCannotDraw)
{
    QTemporaryDir dir;
    const QString project = QStringLiteral(KG_EXAMPLES_DIR "/sample_set.kgx");
    for (const char* name : {"k.png", "k.tif", "k.svg", "k.pdf"}) {
        const QString out = dir.filePath(QLatin1String(name));
        const ToolRun run = kgtool({"karyogram", project, "--strip-width", "31", "-o", out});
        ASSERT_EQ(run.status, 0) << name << run.err;
        EXPECT_GT(QFile(out).size(), 1000) << name;
    }
    // The rasters at the image's own resolution, in pixels per centimetre as the project keeps it.
    const QImage png(dir.filePath("k.png"));
    EXPECT_NEAR(png.dotsPerMeterX(), 11811, 1);
    EXPECT_EQ(QImage(dir.filePath("k.tif")).size(), png.size());

    // The project alone, without its image beside it; without its magnification; wrong use.
    const QString alone = dir.filePath("alone.kgx");
    ASSERT_TRUE(QFile::copy(project, alone));
    EXPECT_EQ(kgtool({"karyogram", alone, "-o", dir.filePath("a.png")}).status, 2);
    MeasuringSet set = readProjectSet(project.toStdString());
    set.Magnification = -1;
    const std::string unscaled = dir.filePath("unscaled.kgx").toStdString();
    test::writeBytes(unscaled, encodeProject(set, nullptr));
    const ToolRun refused =
        kgtool({"karyogram", QString::fromStdString(unscaled), "-o", dir.filePath("u.png")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("magnification"), std::string::npos) << refused.err;
    for (const QStringList& wrong :
         {QStringList{"karyogram", project, "-o", dir.filePath("k.bmp")}, QStringList{"karyogram", project},
          QStringList{"karyogram", project, "--strip-width", "wide", "-o", "k.png"},
          QStringList{"karyogram", project, "--mask-threshold", "300", "-o", "k.png"}})
        EXPECT_EQ(kgtool(wrong).status, 1) << wrong.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("k.bmp")));
}

// A path that exists but that no one can open for reading, root included: a socket.
QString unopenableFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("socket.bmp");
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    EXPECT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(socketFd);
    return path;
}

TEST(Kgtool, CheckBitmapCountsAFileItCannotOpenAsValidAndAMissingOneAsNotFound)
{
    QTemporaryDir dir;
    const QString unopenable = unopenableFile(dir);
    const ToolRun unread = kgtool({"check-bitmap", unopenable});
    EXPECT_EQ(unread.status, 0) << unread.err;
    const QJsonObject verdict = json(unread.out);
    EXPECT_EQ(verdict["valid"], QJsonValue(true));
    EXPECT_TRUE(verdict["resolution"].isNull());
    EXPECT_NE(unread.err.find("could not read " + unopenable.toStdString()), std::string::npos) << unread.err;

    const QString missing = dir.filePath("gone.bmp");
    const ToolRun notFound = kgtool({"check-bitmap", missing});
    EXPECT_EQ(notFound.status, 2);
    EXPECT_EQ(notFound.out, "");
    EXPECT_EQ(notFound.err, "kgtool: file not found: " + missing.toStdString() + "\n");
}

TEST(Kgtool, HelpNamesEverySubcommandAndWrongUseFails)
{
    const ToolRun help = kgtool({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"info", "points", "resave", "check-bitmap", "check-image"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    EXPECT_EQ(kgtool({"resave", fixture("full.kgx")}).status, 1);
    EXPECT_EQ(kgtool({"info", fixture("no such file.kgx")}).status, 2);
}

TEST(Kgtool, WrongUseSaysWhatIsWrongBeforeTheUsage)
{
    const struct {
        QStringList arguments;
        const char* problem;
    } cases[] = {
        {{"info", "a.kgx", "b.kgx"}, "kgtool: info takes 1 argument, not 2\n"},
        {{"resave", "a.kgx"}, "kgtool: resave takes 2 arguments, not 1\n"},
        {{"check-bitmap"}, "kgtool: check-bitmap takes 1 argument, not 0\n"},
        {{"x", "a.kgx"}, "kgtool: unknown command 'x'\n"},
        {{"--help", "info"}, "kgtool: --help takes no arguments, not 1\n"},
        {{}, "kgtool: no command given\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = kgtool(c.arguments);
        EXPECT_EQ(run.status, 1) << c.problem;
        EXPECT_EQ(run.err.rfind(std::string(c.problem) + "Usage: kgtool ", 0), 0u) << run.err;
        EXPECT_EQ(run.out, "") << c.problem;
    }
}

} // namespace
} // namespace kg

namespace kg {
namespace {

TEST(Kgtool, ReportWritesTheCellsOrTheWorkbookOfASelection)
{
    const QString project = QStringLiteral(KG_EXAMPLES_DIR "/sample_set.kgx");
    const ToolRun cells = kgtool({"report", project, "--select", "1", "--cells"});
    ASSERT_EQ(cells.status, 0) << cells.err;
    const QStringList lines = QString::fromStdString(cells.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 12);
    const QJsonObject first = json(lines[0].toStdString());
    EXPECT_EQ(first["row"].toInt(), 1);
    EXPECT_EQ(first["prop"].toString(), "Value");
    EXPECT_EQ(first["value"].toString(), "Set ID: Sample spread");
    const QJsonObject length = json(lines.last().toStdString());
    EXPECT_EQ(length["prop"].toString(), "Formula");
    EXPECT_TRUE(length["value"].toString().endsWith("*10000)/(ImageRes*Mag)"));
    EXPECT_GT(length["number"].toDouble(), 0);

    QTemporaryDir dir;
    const QString workbook = dir.filePath("report.xlsx");
    const ToolRun written = kgtool({"report", project, "--select", "127,63", "-o", workbook});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_TRUE(QFile::exists(workbook));

    const struct {
        QStringList arguments;
        const char* message;
    } refused[] = {
        {{"report", project, "--select", "1,x", "--cells"}, "'x' is not a mask"},
        {{"report", project, "--format", "Nope", "--cells"}, "no report format named 'Nope'"},
        {{"report", project, "--points", dir.filePath("gone.pnt"), "--select", "1", "--cells"}, "is missing"},
    };
    for (const auto& c : refused) {
        const ToolRun run = kgtool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_EQ(kgtool({"report", project, "--cells"}).status, 1) << "no selection given";
}

// A project made under Windows names its points list by that machine's path; where no window
// can ask for it, the list is taken from beside the project.
TEST(Kgtool, APointsListNamedByAnotherMachinesPathIsFoundBesideTheProject)
{
    QTemporaryDir dir;
    std::string project = fileBytes(KG_EXAMPLES_DIR "/sample_set.kgx");
    const std::string named = "sample_types.pnt";
    project.replace(project.find(named), named.size(), "C:\\Karyo\\Points\\" + named);
    const QString copy = dir.filePath("copy.kgx");
    test::writeBytes(copy.toStdString(), project);

    const ToolRun missing = kgtool({"report", copy, "--select", "1", "--cells"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("C:\\Karyo\\Points\\sample_types.pnt (nor beside the project as " +
                               dir.filePath("sample_types.pnt").toStdString() + ")"),
              std::string::npos)
        << missing.err;

    test::writeBytes(dir.filePath("sample_types.pnt").toStdString(),
                     fileBytes(KG_EXAMPLES_DIR "/sample_types.pnt"));
    const ToolRun report = kgtool({"report", copy, "--select", "1", "--cells"});
    EXPECT_EQ(report.status, 0) << report.err;
    const ToolRun idiogram = kgtool({"idiogram", copy, "-o", dir.filePath("copy.bmp")});
    EXPECT_EQ(idiogram.status, 0) << idiogram.err;
}

} // namespace
} // namespace kg

namespace kg {
namespace {

// Rank 1 of the fixture has a short arm of length 0; its shares of eu- and heterochromatin
// per arm (columns Q and S) divide by it.
TEST(Kgtool, AShareOfAZeroShortArmCarriesTheDivisionByZero)
{
    const QString project = fixture("zero_short_arm.kgx");
    const ToolRun cells = kgtool({"report", project, "--select", "31,15,0,0,0,0,0,0,0,0,0", "--cells"});
    ASSERT_EQ(cells.status, 0) << cells.err;
    QJsonObject share;
    for (const QString& line : QString::fromStdString(cells.out).split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject write = json(line.toStdString());
        if (write["row"].toInt() == 8 && write["col"].toInt() == 17 && write["prop"] == "FormulaR1C1")
            share = write;
    }
    EXPECT_EQ(share["value"].toString(), "=(r8c16)/(r8c5)");
    EXPECT_EQ(share["error"].toString(), "#DIV/0!");
    EXPECT_FALSE(share.contains("number"));

    QTemporaryDir dir;
    const QString path = dir.filePath("report.xlsx");
    const ToolRun written = kgtool({"report", project, "--select", "31,15,0,0,0,0,0,0,0,0,0", "-o", path});
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string sheet = test::xlsxEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find(R"(<c r="Q8" s="1" t="e"><f>($P$8)/($E$8)</f><v>#DIV/0!</v></c>)"),
              std::string::npos)
        << sheet;
    EXPECT_NE(sheet.find(R"(<c r="S8" s="1" t="e"><f>($R$8)/($E$8)</f><v>#DIV/0!</v></c>)"),
              std::string::npos);
    const test::XlsxWorkbook book = test::readXlsx(path);
    EXPECT_DOUBLE_EQ(book.number("Q9"), 0.75) << "the other chromosome's share";
}

// Every writer of kgtool under a file-size limit: it says why, exits with 2, and leaves
// the old file as it was and no temporary file, neither beside it nor in the temporary folder.
TEST(Kgtool, AFileTooLargeForTheLimitIsReportedAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString temporaries = dir.filePath("temporaries");
    const QString outputs = dir.filePath("outputs");
    ASSERT_TRUE(QDir().mkpath(temporaries) && QDir().mkpath(outputs));
    const QString project = fixture("zero_short_arm.kgx");
    const struct {
        const char* file;
        QStringList arguments;
    } cases[] = {
        {"report.xlsx", {"report", project, "--select", "31,15", "-o"}},
        {"karyotype.xlsx", {"karyotype", project, "-o"}},
        {"karyotype.csv", {"karyotype", project, "-o"}},
    };
    for (const auto& c : cases) {
        const QString path = QDir(outputs).filePath(c.file);
        test::writeBytes(path.toStdString(), "the old file");
    }
    for (const auto& c : cases) {
        const QString path = QDir(outputs).filePath(c.file);
        const ToolRun limited = kgtoolWithFileSizeLimit(c.arguments + QStringList{path}, 0, temporaries);
        EXPECT_EQ(limited.status, 2) << c.file;
        EXPECT_TRUE(
            limited.err.ends_with("kgtool: Could not save " + path.toStdString() + ": File too large\n"))
            << limited.err;
        EXPECT_EQ(test::fileBytes(path.toStdString()), "the old file") << c.file;
    }
    const auto entries = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    EXPECT_EQ(entries(outputs), (QStringList{"karyotype.csv", "karyotype.xlsx", "report.xlsx"}));
    EXPECT_EQ(entries(temporaries), QStringList{});

    // Without the limit the same commands write their files.
    for (const auto& c : cases) {
        const QString path = QDir(outputs).filePath(c.file);
        EXPECT_EQ(kgtoolWithFileSizeLimit(c.arguments + QStringList{path}, RLIM_INFINITY, temporaries).status,
                  0);
        EXPECT_NE(test::fileBytes(path.toStdString()), "the old file") << c.file;
    }
    EXPECT_EQ(entries(temporaries), QStringList{});
}

} // namespace
} // namespace kg

namespace kg {
namespace {

TEST(Kgtool, IdiogramDrawsTheProjectOrABatchAsABitmap)
{
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.bmp");
    const ToolRun project =
        kgtool({"idiogram", QStringLiteral(KG_EXAMPLES_DIR "/sample_set.kgx"), "-o", whole});
    ASSERT_EQ(project.status, 0) << project.err;
    const QImage picture(whole);
    ASSERT_GE(picture.width(), 603);
    EXPECT_EQ(picture.pixel(30, 10), qRgb(0, 255, 255)) << "the first bar stands at x = 30";

    const QString batch = dir.filePath("batch.txt");
    test::writeBytes(batch.toStdString(), "sample_set\n1, 2, 0\nsample_set\n99\n0\n");
    const QString compared = dir.filePath("batch.bmp");
    const ToolRun run = kgtool(
        {"idiogram", "--batch", batch, "--projects-dir", QStringLiteral(KG_EXAMPLES_DIR), "-o", compared});
    EXPECT_EQ(run.status, 2) << "chromosome 99 does not exist";
    EXPECT_NE(run.err.find("line 3 of the batch file: project sample_set has no chromosome 99"),
              std::string::npos)
        << run.err;
    const QImage comparison(compared);
    EXPECT_EQ(comparison.pixel(30, 510), qRgb(0, 255, 255));
    EXPECT_EQ(comparison.pixel(47, 510), qRgb(0, 255, 255));
    const ToolRun nowhere = kgtool({"idiogram", "--batch", batch, "-o", compared});
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_NE(nowhere.err.find("could not be read: file not found: " +
                               dir.filePath("sample_set.kgx").toStdString()),
              std::string::npos)
        << nowhere.err;
    // Without a projects folder, the projects are those beside the batch file.
    for (const char* name : {"sample_set.kgx", "sample_types.pnt"})
        test::writeBytes(dir.filePath(name).toStdString(),
                         fileBytes(std::string(KG_EXAMPLES_DIR "/") + name));
    test::writeBytes(batch.toStdString(), "sample_set, 1, 2, 0\n");
    const ToolRun beside = kgtool({"idiogram", "--batch", batch, "-o", compared});
    EXPECT_EQ(beside.status, 0) << beside.err;

    const QString huge = dir.filePath("huge.txt");
    test::writeBytes(huge.toStdString(), std::string((1 << 20) + 1, ' '));
    const ToolRun tooLarge = kgtool({"idiogram", "--batch", huge, "-o", compared});
    EXPECT_EQ(tooLarge.status, 2);
    EXPECT_EQ(tooLarge.err, "kgtool: The batch file " + huge.toStdString() +
                                " is larger than any batch file can be (1 MB).\n");
}

TEST(Kgtool, IdiogramsAsVectorFiguresAndTheKaryotypeIdiogram)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(KG_EXAMPLES_DIR "/sample_set.kgx");
    const QString drawing = dir.filePath("whole.svg");
    const ToolRun whole = kgtool({"idiogram", sample, "-o", drawing});
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_NE(fileBytes(drawing.toStdString()).find("<svg width=\"159.54mm\""), std::string::npos)
        << "the window's 603 pixels at 96 per inch";

    const QString figure = dir.filePath("karyotype.pdf");
    const ToolRun rows =
        kgtool({"idiogram", "--karyotype", sample, sample, "--label", "Two cells", "--karyotype", sample,
                "--ploidy", "2", "--relative", "--title", "Sample", "-o", figure});
    ASSERT_EQ(rows.status, 0) << rows.err;
    EXPECT_TRUE(fileBytes(figure.toStdString()).starts_with("%PDF"));

    const QString image = dir.filePath("karyotype.png");
    const ToolRun png = kgtool({"idiogram", "--karyotype", sample, "--dpi", "150", "-o", image});
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(QImage(image).dotsPerMeterX(), 5906) << "150 dpi";

    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } refused[] = {
        {{"--karyotype", "-o", image}, 1, "give one or more FILE.kgx after each --karyotype"},
        {{"--karyotype", sample, "-o", dir.filePath("k.jpg")}, 1, "give -o OUT.svg, OUT.pdf, OUT.png"},
        {{"--karyotype", sample, "--dpi", "0", "-o", image}, 1, "--dpi '0' is not a whole number"},
        {{sample, "-o", dir.filePath("k.jpg")}, 1, "ends in none of .bmp, .svg, .pdf, .png, .tif"},
        {{"--karyotype", fixture("empty.kgx"), "-o", image}, 2, "there is no group to draw"},
    };
    for (const auto& c : refused) {
        const ToolRun run = kgtool(QStringList{"idiogram"} + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString() << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace kg

namespace kg {
namespace {

// The karyotype's values are computed in double precision; the JSON and the CSV print each
// so that it reads back as the very double the analysis gave, as the workbook holds it.
TEST(Kgtool, KaryotypeValuesReadBackAsTheSameDoubles)
{
    const std::string project = KG_EXAMPLES_DIR "/sample_set.kgx";
    const CellKaryotype cell = analyseCell(readProjectSet(project), project, 2);
    ASSERT_FALSE(cell.groups.empty());
    const HomologueGroup& first = cell.groups[0];

    const ToolRun run = kgtool({"karyotype", QString::fromStdString(project), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject printed = json(run.out)["cells"].toArray()[0].toObject();
    const QJsonObject group = printed["groups"].toArray()[0].toObject();
    EXPECT_EQ(group["L"].toDouble(), first.L);
    EXPECT_EQ(group["S"].toDouble(), first.S);
    EXPECT_EQ(group["C"].toDouble(), first.C);
    EXPECT_EQ(group["RL"].toDouble(), first.RL);
    EXPECT_EQ(group["CI"].toDouble(), first.CI.value());
    const std::optional<double> tf = cell.indices[static_cast<std::size_t>(KaryotypeIndex::TF)];
    ASSERT_TRUE(tf.has_value());
    EXPECT_EQ(printed["indices"].toObject()["TF"].toDouble(), *tf);
    // Not a float's text that happens to come close.
    EXPECT_NE(first.C, static_cast<double>(static_cast<float>(first.C)));

    QTemporaryDir dir;
    const QString csv = dir.filePath("karyotype.csv");
    ASSERT_EQ(kgtool({"karyotype", QString::fromStdString(project), "-o", csv}).status, 0);
    const std::string rows = fileBytes(csv.toStdString());
    const std::string row = rows.substr(rows.find("\r\n") + 2);
    // file, group, ranks, "chromosomes", L, S, C: C is the third field after the quoted list.
    std::size_t field = row.find('"', row.find('"') + 1) + 2;
    for (int skipped = 0; skipped < 2; ++skipped)
        field = row.find(',', field) + 1;
    double c = 0;
    std::from_chars(row.data() + field, row.data() + row.size(), c);
    EXPECT_EQ(c, first.C) << row.substr(0, row.find("\r\n"));
}

TEST(Kgtool, KaryotypePrintsTheGroupsAndIndicesOrSavesThemAndAveragesSeveralCells)
{
    const QString project = QStringLiteral(KG_EXAMPLES_DIR "/sample_set.kgx");
    const ToolRun one = kgtool({"karyotype", project, "--json"});
    ASSERT_EQ(one.status, 0) << one.err;
    const QJsonObject single = json(one.out);
    EXPECT_FALSE(single.contains("mean")) << "no mean of one cell";
    const QJsonArray cells = single["cells"].toArray();
    ASSERT_EQ(cells.size(), 1);
    const QJsonObject cell = cells[0].toObject();
    EXPECT_EQ(cell["file"].toString(), project);
    EXPECT_TRUE(cell["excluded"].isArray());
    const QJsonArray groups = cell["groups"].toArray();
    ASSERT_FALSE(groups.isEmpty());
    const QJsonObject first = groups[0].toObject();
    EXPECT_EQ(first["ranks"].toArray(), (QJsonArray{1, 2}));
    EXPECT_EQ(first["chromosomes"].toArray().size(), 2);
    EXPECT_NEAR(first["C"].toDouble(), first["L"].toDouble() + first["S"].toDouble(), 1e-4);
    for (const char* key : {"r", "CI", "RL", "class"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_TRUE(cell["formula"].toString().startsWith("2n = ")) << cell["formula"].toString().toStdString();
    const QJsonObject indices = cell["indices"].toObject();
    for (const char* key : {"TF", "AsK", "Syi", "Rec", "A1", "A2", "CVCL", "CVCI", "AI", "A", "MCA"})
        EXPECT_TRUE(indices[key].isDouble() || indices[key].isNull()) << key;
    EXPECT_TRUE(indices["Stebbins"].isString());

    const ToolRun two = kgtool({"karyotype", project, project, "--json"});
    ASSERT_EQ(two.status, 0) << two.err;
    const QJsonObject mean = json(two.out)["mean"].toObject();
    const QJsonArray meanGroups = mean["groups"].toArray();
    ASSERT_EQ(meanGroups.size(), groups.size());
    EXPECT_EQ(meanGroups[0].toObject()["C"].toArray(), (QJsonArray{first["C"].toDouble(), 0}));
    EXPECT_EQ(mean["indices"].toObject()["TF"].toArray(), (QJsonArray{indices["TF"].toDouble(), 0}));

    QTemporaryDir dir;
    const QString csv = dir.filePath("karyotype.csv");
    const QString workbook = dir.filePath("karyotype.xlsx");
    EXPECT_EQ(kgtool({"karyotype", project, "-o", csv}).status, 0);
    EXPECT_TRUE(fileBytes(csv.toStdString()).starts_with("file,group,ranks,chromosomes,"));
    EXPECT_EQ(kgtool({"karyotype", project, project, "--ploidy", "3", "-o", workbook}).status, 0);
    EXPECT_TRUE(fileBytes(workbook.toStdString()).starts_with("PK"));

    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } refused[] = {
        {{"karyotype", project, "--ploidy", "0", "--json"}, 1, "the ploidy '0'"},
        {{"karyotype", project, "-o", dir.filePath("karyotype.txt")}, 1, "neither in .xlsx nor in .csv"},
        {{"karyotype", project}, 1, "give either --json or -o"},
        {{"karyotype", "--json"}, 1, "give one or more FILE.kgx"},
        {{"karyotype", fixture("old_format.kgx"), "--json"}, 2, "image resolution"},
        {{"karyotype", project, fixture("full.kgx"), "--json"}, 2, "different numbers of groups"},
        {{"karyotype", fixture("cell.bmp"), "--json"}, 2, "Problems opening file"},
    };
    for (const auto& c : refused) {
        const ToolRun run = kgtool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

// The same table as the window's: JSON by default, CSV with --csv, in micrometres for a
// calibrated project and in the project's own pixels otherwise.
TEST(Kgtool, MeasurementsPrintTheTableAsJsonOrCsv)
{
    const std::string project = KG_EXAMPLES_DIR "/sample_set.kgx";
    const MeasurementTable table = measurementTable(readProjectSet(project));
    ASSERT_GE(table.rows.size(), 2u);

    const ToolRun printed = kgtool({"measurements", QString::fromStdString(project)});
    ASSERT_EQ(printed.status, 0) << printed.err;
    const QJsonObject root = json(printed.out);
    EXPECT_EQ(root["unit"].toString(), QString::fromUtf8("\xC2\xB5m"));
    const QJsonArray rows = root["chromosomes"].toArray();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(table.rows.size()));
    const QJsonObject first = rows[0].toObject();
    EXPECT_EQ(first.keys(), (QStringList{"CI", "chromosome", "class", "heterochromatinPercent", "length",
                                         "longArm", "r", "rank", "shortArm"}));
    EXPECT_EQ(first["chromosome"].toInt(), 1);
    EXPECT_EQ(first["rank"].toInt(), table.rows[0].rank);
    EXPECT_EQ(first["length"].toDouble(), table.rows[0].length);
    EXPECT_EQ(first["r"].toDouble(), table.rows[0].r.value());

    const ToolRun csv = kgtool({"measurements", QString::fromStdString(project), "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const QStringList lines = QString::fromStdString(csv.out).split("\r\n");
    EXPECT_EQ(lines.front(), QString::fromUtf8("Chromosome,Rank,Length (\xC2\xB5m),Short arm (\xC2\xB5m),"
                                               "Long arm (\xC2\xB5m),r,CI,Class,Heterochromatin (%)"));
    EXPECT_EQ(lines.size(),
              static_cast<qsizetype>(table.rows.size()) + 2); // and the empty one after the last CRLF
    EXPECT_EQ(lines[1].split(',').size(), 9);

    // Without a calibration the lengths stay in pixels.
    const ToolRun old = kgtool({"measurements", fixture("old_format.kgx")});
    ASSERT_EQ(old.status, 0) << old.err;
    EXPECT_EQ(json(old.out)["unit"].toString(), "px");

    EXPECT_EQ(kgtool({"measurements"}).status, 1);
    EXPECT_EQ(kgtool({"measurements", fixture("cell.bmp")}).status, 2);
}

// pair prints the model's suggestion and keeps it as a groups file; karyotype takes a
// groups file named on the command line only when it fits, and the one beside the project
// whenever it fits, as the window does.
TEST(Kgtool, PairSuggestsAndKaryotypeFollowsTheGroupsFile)
{
    QTemporaryDir dir;
    const QString project = dir.filePath("cell.kgx");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KG_EXAMPLES_DIR "/sample_set.kgx"), project));
    const QString image = dir.filePath("sample_spread.bmp");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KG_EXAMPLES_DIR "/sample_spread.bmp"), image));
    const MeasuringSet set = readProjectSet(project.toStdString());

    // The image beside the project gives the bands along the traces to the costs.
    const ToolRun paired = kgtool({"pair", project, "--json"});
    ASSERT_EQ(paired.status, 0) << paired.err;
    EXPECT_EQ(paired.err, "");
    const QJsonArray groups = json(paired.out)["groups"].toArray();
    const std::vector<SuggestedGroup> expected =
        suggestPairing(pairingCandidates(set, bandProfiles(readImage(image.toStdString()).pixels, set)), 2);
    ASSERT_EQ(groups.size(), static_cast<qsizetype>(expected.size()));
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QJsonObject group = groups[g].toObject();
        QJsonArray chromosomes;
        for (const int number : expected[static_cast<std::size_t>(g)].chromosomes)
            chromosomes.append(number);
        EXPECT_EQ(group["chromosomes"].toArray(), chromosomes);
        EXPECT_DOUBLE_EQ(group["cost"].toDouble(), expected[static_cast<std::size_t>(g)].cost.value());
    }
    const ToolRun triples = kgtool({"pair", project, "--ploidy", "3", "--json"});
    EXPECT_EQ(json(triples.out)["groups"].toArray()[0].toObject()["chromosomes"].toArray().size(), 3);

    // Chromosomes 1 and 3 swapped against the suggestion: the karyotype follows the file.
    const QString swapped = dir.filePath("swapped.groups");
    ASSERT_EQ(kgtool({"pair", project, "-o", swapped}).status, 0);
    std::string text = fileBytes(swapped.toStdString());
    ASSERT_NE(text.find("\n1 2\n4 3\n"), std::string::npos) << text;
    text.replace(text.find("\n1 2\n4 3\n"), 9, "\n3 2\n4 1\n");
    test::writeBytes(swapped.toStdString(), text);
    const auto firstGroup = [](const ToolRun& run) {
        return json(run.out)["cells"].toArray()[0].toObject()["groups"].toArray()[0].toObject();
    };
    const ToolRun byFile = kgtool({"karyotype", project, "--groups", swapped, "--json"});
    ASSERT_EQ(byFile.status, 0) << byFile.err;
    EXPECT_TRUE(json(byFile.out)["cells"].toArray()[0].toObject()["paired"].toBool());
    EXPECT_EQ(firstGroup(byFile)["chromosomes"].toArray(), (QJsonArray{1, 4}));
    EXPECT_EQ(firstGroup(byFile)["ranks"].toArray(), (QJsonArray{1, 3}));

    // Beside the project it is used without being named; --no-groups leaves it out.
    const QString beside = dir.filePath("cell.kgx.groups");
    ASSERT_TRUE(QFile::copy(swapped, beside));
    EXPECT_EQ(firstGroup(kgtool({"karyotype", project, "--json"}))["chromosomes"].toArray(),
              (QJsonArray{1, 4}));
    EXPECT_EQ(firstGroup(kgtool({"karyotype", project, "--no-groups", "--json"}))["chromosomes"].toArray(),
              (QJsonArray{1, 2}));

    // A file that does not fit: refused when named, said and passed over when beside.
    test::writeBytes(beside.toStdString(), "1 2\n3 4\n5 6\n7 8\n9 10\n11 13\n");
    const ToolRun unfit = kgtool({"karyotype", project, "--json"});
    EXPECT_EQ(unfit.status, 0);
    EXPECT_NE(unfit.err.find("chromosome 13 is not in the project"), std::string::npos) << unfit.err;
    EXPECT_NE(unfit.err.find("consecutive ranks are used"), std::string::npos) << unfit.err;
    EXPECT_EQ(firstGroup(unfit)["chromosomes"].toArray(), (QJsonArray{1, 2}));
    EXPECT_EQ(fileBytes(beside.toStdString()), "1 2\n3 4\n5 6\n7 8\n9 10\n11 13\n") << "left as it was";

    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } refusals[] = {
        {{"karyotype", project, "--groups", beside, "--json"}, 2, "chromosome 13 is not in the project"},
        {{"karyotype", project, "--groups", dir.filePath("none.groups"), "--json"}, 2, "no such groups file"},
        {{"karyotype", project, "--groups", fixture("cell.bmp"), "--json"}, 2, "holds something other"},
        {{"karyotype", project, project, "--groups", swapped, "--json"},
         1,
         "--groups takes the pairing of one"},
        {{"karyogram", project, "--groups", beside, "-o", dir.filePath("k.png")},
         2,
         "chromosome 13 is not in the project"},
        {{"idiogram", "--karyotype", project, "--groups", beside, "-o", dir.filePath("i.svg")},
         2,
         "chromosome 13 is not in the project"},
        {{"idiogram", "--karyotype", project, project, "--groups", swapped, "-o", dir.filePath("i.svg")},
         1,
         "--groups takes the pairing of one"},
        {{"pair", project}, 1, "give --json, -o FILE.groups or both"},
        {{"pair", project, "--ploidy", "x", "--json"}, 1, "the ploidy 'x'"},
        {{"pair", fixture("cell.bmp"), "--json"}, 2, "Problems opening file"},
    };
    for (const auto& c : refusals) {
        const ToolRun run = kgtool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

} // namespace
} // namespace kg
