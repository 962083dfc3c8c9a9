// Draws test spreads with their ground truth, to measure how well chromosomes are found:
// spread_N.png (8-bit) or spread_N.tif (16-bit) and spread_N.truth.json for each seed N.

#include "spread_drawing.h"
#include "spread_generation.h"
#include "spread_truth.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <limits>
#include <string>

namespace {

using namespace kg::spread;

void usage()
{
    std::string names;
    for (const std::string& name : conditionNames())
        names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr,
                 "usage: make_spread --seed N --out DIR [--condition NAME] [--count K] [--homologues]\n"
                 "  writes DIR/spread_N.png (or .tif when 16-bit) and DIR/spread_N.truth.json for the\n"
                 "  seeds N to N+K-1; the condition is the seed's own unless named: %s\n"
                 "  --homologues draws each pair with one band pattern and lengths +-10 %%, and the\n"
                 "  truth names each chromosome's homologue\n",
                 names.c_str());
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool writeImage(const QString& path, const QImage& image, const char* format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    return writer.write(image) && file.commit();
}

bool parseCount(const char* text, unsigned long long& value)
{
    try {
        std::size_t used = 0;
        const std::string s = text;
        if (s.empty() || s[0] == '-')
            return false;
        value = std::stoull(s, &used);
        return used == s.size();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    unsigned long long seed = 0;
    unsigned long long count = 1;
    bool seedGiven = false;
    QString out;
    std::string condition;
    SpreadOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--homologues") {
            options.homologues = true;
            continue;
        }
        if (option == "--seed" && hasValue && parseCount(argv[i + 1], seed)) {
            seedGiven = true;
        } else if (option == "--count" && hasValue && parseCount(argv[i + 1], count) && count > 0) {
        } else if (option == "--out" && hasValue) {
            out = QString::fromLocal8Bit(argv[i + 1]);
        } else if (option == "--condition" && hasValue) {
            condition = argv[i + 1];
        } else {
            usage();
            return 2;
        }
        ++i;
    }
    if (!seedGiven || out.isEmpty() || count > std::numeric_limits<unsigned long long>::max() - seed) {
        usage();
        return 2;
    }
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "make_spread: cannot make the folder %s\n", qPrintable(out));
        return 1;
    }
    try {
        for (unsigned long long n = seed; n < seed + count; ++n) {
            const GeneratedSpread spread = generateSpread(n, condition, options);
            const bool deep = spread.imaging.bits == 16;
            const QString name = QString("spread_%1.%2").arg(n).arg(deep ? "tif" : "png");
            const QString image = QDir(out).filePath(name);
            const QString truth = QDir(out).filePath(QString("spread_%1.truth.json").arg(n));
            if (!writeImage(image, drawSpread(spread), deep ? "tiff" : "png") ||
                !writeFile(truth, truthJson(spread, name))) {
                std::fprintf(stderr, "make_spread: cannot write spread %llu into %s\n", n, qPrintable(out));
                return 1;
            }
        }
    } catch (const std::invalid_argument& unknown) {
        std::fprintf(stderr, "make_spread: %s\n", unknown.what());
        usage();
        return 2;
    }
    return 0;
}
