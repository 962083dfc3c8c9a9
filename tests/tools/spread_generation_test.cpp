#include "spread_generation.h"
#include "spread_truth.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace kg::spread {
namespace {

struct Box {
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
};

Box boxOf(const std::vector<AxisPoint>& points)
{
    Box box;
    for (const AxisPoint p : points)
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    return box;
}

// The distance between the nearest points of two axes, or any more than `enough`.
double closest(const std::vector<AxisPoint>& a, const std::vector<AxisPoint>& b, double enough)
{
    const Box p = boxOf(a);
    const Box q = boxOf(b);
    const double across = std::max({0.0, q.left - p.right, p.left - q.right});
    const double down = std::max({0.0, q.top - p.bottom, p.top - q.bottom});
    if (std::hypot(across, down) > enough)
        return std::hypot(across, down);
    double nearest = 1e18;
    for (const AxisPoint u : a)
        for (const AxisPoint v : b)
            nearest = std::min(nearest, (u.x - v.x) * (u.x - v.x) + (u.y - v.y) * (u.y - v.y));
    return std::sqrt(nearest);
}

int countOf(const GeneratedSpread& spread, bool TrueChromosome::*flag)
{
    return static_cast<int>(
        std::ranges::count_if(spread.chromosomes, [flag](const auto& c) { return c.*flag; }));
}

// What the truth says of each chromosome must hold in the drawing's geometry, since the
// scorer judges every proposal by it.
TEST(SpreadGeneration, TruthHoldsForEveryCondition)
{
    for (const std::string& condition : conditionNames()) {
        for (const unsigned long long seed : {3ULL, 40ULL}) {
            SCOPED_TRACE(condition + " seed " + std::to_string(seed));
            const GeneratedSpread spread = generateSpread(seed, condition);
            EXPECT_EQ(spread.condition, condition);
            EXPECT_GE(spread.width, 1600);
            EXPECT_LE(spread.width, 4000);
            EXPECT_EQ(spread.height, spread.width * 3 / 4);
            const auto n = static_cast<int>(spread.chromosomes.size());
            EXPECT_GE(n, 20);
            EXPECT_LE(n, 60);
            const double touching = double(countOf(spread, &TrueChromosome::touching)) / n;
            const double crossing = double(countOf(spread, &TrueChromosome::crossing)) / n;
            const bool related = condition != "isolated";
            EXPECT_EQ(touching > 0, related && condition != "crossing");
            EXPECT_EQ(crossing > 0, related && condition != "touching");
            EXPECT_LE(touching, 0.3);
            EXPECT_LE(crossing, 0.2);
            for (const TrueChromosome& c : spread.chromosomes) {
                EXPECT_GE(c.length, 30);
                EXPECT_LE(c.length, 750);
                EXPECT_GE(c.width, 6);
                EXPECT_LE(c.width, 60);
                double arc = 0;
                for (std::size_t i = 0; i + 1 < c.axis.size(); ++i)
                    arc += std::hypot(c.axis[i + 1].x - c.axis[i].x, c.axis[i + 1].y - c.axis[i].y);
                EXPECT_NEAR(arc, c.length, 1e-6 * c.length);
                for (const AxisPoint p : {c.axis.front(), c.axis.back()}) {
                    EXPECT_GT(std::min(p.x, p.y), c.width);
                    EXPECT_LT(p.x, spread.width - c.width);
                    EXPECT_LT(p.y, spread.height - c.width);
                }
                for (const Distractor& d : spread.distractors) {
                    EXPECT_GT(closest(c.axis, {d.centre}, 1e9), d.radius * d.elongation + c.width / 2)
                        << "a distractor on a chromosome";
                }
                const double shortArm = std::min(c.centromereAt, c.length - c.centromereAt) / c.length;
                if (c.armClass == "t") {
                    EXPECT_GE(shortArm, 0.045);
                    EXPECT_LE(shortArm, 0.075);
                }
            }
            for (std::size_t i = 0; i < spread.chromosomes.size(); ++i) {
                const TrueChromosome& c = spread.chromosomes[i];
                for (std::size_t j = 0; j < spread.chromosomes.size(); ++j) {
                    if (j == i)
                        continue;
                    const TrueChromosome& other = spread.chromosomes[j];
                    const double reach = (c.width + other.width) / 2;
                    if (static_cast<int>(j) == c.partner) {
                        EXPECT_EQ(other.partner, static_cast<int>(i));
                        EXPECT_LT(closest(c.axis, other.axis, reach + 3), c.crossing ? 1.0 : reach)
                            << "a pair that does not meet";
                    } else {
                        EXPECT_GT(closest(c.axis, other.axis, reach + 3), reach + 3)
                            << "chromosomes " << i << " and " << j << " meet";
                    }
                }
            }
        }
    }
}

TEST(SpreadGeneration, EveryArmClassAppears)
{
    const GeneratedSpread spread = generateSpread(7, "isolated");
    for (const char* armClass : {"m", "sm", "st", "t"})
        EXPECT_TRUE(std::ranges::any_of(spread.chromosomes, [&](const auto& c) {
            return c.armClass == armClass;
        })) << armClass;
}

// Bands as shares of the length, from the short arm's tip, so a homologue drawn turned round
// or stretched compares alike.
std::vector<std::pair<double, double>> bandShares(const TrueChromosome& c)
{
    std::vector<std::pair<double, double>> shares;
    const bool flipped = c.centromereAt > c.length / 2;
    for (const ArcBand& band : c.bands)
        shares.emplace_back(flipped ? 1 - band.to / c.length : band.from / c.length, band.level);
    std::ranges::sort(shares);
    return shares;
}

TEST(SpreadGeneration, HomologuesShareTheirBandsAndVaryInLength)
{
    for (unsigned long long seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_FALSE(truthJson(generateSpread(seed), "a.png").contains("homologue"));
        const GeneratedSpread spread = generateSpread(seed, {}, {true});
        int paired = 0;
        for (std::size_t i = 0; i < spread.chromosomes.size(); ++i) {
            const TrueChromosome& c = spread.chromosomes[i];
            if (c.homologue < 0)
                continue;
            ++paired;
            const TrueChromosome& h = spread.chromosomes[static_cast<std::size_t>(c.homologue)];
            EXPECT_EQ(h.homologue, static_cast<int>(i));
            EXPECT_EQ(h.armClass, c.armClass);
            EXPECT_LE(std::max(c.length, h.length) / std::min(c.length, h.length), 1.1 / 0.9 + 1e-9);
            const auto mine = bandShares(c), theirs = bandShares(h);
            ASSERT_EQ(mine.size(), theirs.size());
            for (std::size_t b = 0; b < mine.size(); ++b) {
                EXPECT_NEAR(mine[b].first, theirs[b].first, 0.02);
                EXPECT_DOUBLE_EQ(mine[b].second, theirs[b].second);
            }
        }
        EXPECT_GE(paired, static_cast<int>(spread.chromosomes.size()) * 3 / 4);
    }
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program as a user runs it: the same seed writes the same bytes, and the truth names
// the image beside it.
TEST(SpreadGeneration, SameSeedWritesTheSameFiles)
{
    QTemporaryDir first;
    QTemporaryDir second;
    for (const QTemporaryDir* folder : {&first, &second}) {
        QProcess program;
        program.start(KG_MAKE_SPREAD_PATH, {"--seed", "10", "--condition", "mixed", "--out", folder->path()});
        ASSERT_TRUE(program.waitForFinished(120000));
        ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }
    const QStringList names = QDir(first.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names, QDir(second.path()).entryList(QDir::Files, QDir::Name));
    for (const QString& name : names)
        EXPECT_EQ(contents(first.filePath(name)), contents(second.filePath(name))) << name.toStdString();

    const QJsonObject truth =
        QJsonDocument::fromJson(contents(first.filePath("spread_10.truth.json"))).object();
    EXPECT_TRUE(names.contains(truth.value("image").toString()));
    EXPECT_EQ(truth.value("condition").toString(), "mixed");
    EXPECT_FALSE(truth.value("chromosomes").toArray().isEmpty());
}

TEST(SpreadGeneration, RefusesWhatItCannotDo)
{
    EXPECT_THROW(generateSpread(1, "sunny"), std::invalid_argument);
    QTemporaryDir folder;
    for (const QStringList& arguments :
         {QStringList{"--seed", "1", "--out", folder.path(), "--condition", "sunny"},
          QStringList{"--seed", "-1", "--out", folder.path()}, QStringList{"--out", folder.path()}}) {
        QProcess program;
        program.start(KG_MAKE_SPREAD_PATH, arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 2) << arguments.join(' ').toStdString();
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
} // namespace kg::spread
