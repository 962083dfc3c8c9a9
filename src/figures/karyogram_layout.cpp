#include "figures/karyogram_layout.h"

#include "view/scale_bar.h"

#include "figures/figure_text.h"

#include <algorithm>
#include <cmath>

namespace kg {

namespace {

// A group, or a chromosome no group holds, as it stands in a row.
struct Block {
    std::vector<const KaryogramStrip*> strips;
    std::string number;
    std::string centromereClass;
    bool hangsFromTop = false;
};

std::vector<Block> blocksOf(const Karyogram& karyogram)
{
    std::vector<Block> blocks;
    for (const KaryogramGroup& group : karyogram.groups) {
        Block block;
        for (const KaryogramStrip& strip : group.strips)
            block.strips.push_back(&strip);
        block.number = std::to_string(group.number);
        block.centromereClass = group.centromereClass;
        blocks.push_back(std::move(block));
    }
    for (const KaryogramStrip& strip : karyogram.unplaced)
        blocks.push_back({{&strip}, "(" + std::to_string(strip.chromosome) + ")", {}, true});
    return blocks;
}

// How far a strip reaches above its row's centromere line, and below it.
double aboveLine(const KaryogramStrip& strip, bool hangsFromTop)
{
    return hangsFromTop || !strip.centromereRow ? 0 : *strip.centromereRow;
}

double belowLine(const KaryogramStrip& strip, bool hangsFromTop)
{
    return strip.picture.height() - aboveLine(strip, hangsFromTop);
}

// In figure pixels: the text's width in mm where a pixel is a millimetre.
double textWidth(const std::string& text, double size)
{
    return FigureText(QString::fromStdString(text), karyogramTextPoints(size, 1)).width();
}

// Spaces between strips, groups and rows, and around them, grow with the strips.
struct Spacing {
    double strip;
    double margin;
    double homologueGap;
    double groupGap;

    explicit Spacing(const Karyogram& karyogram)
        : strip(std::max(1, karyogram.stripWidth)), margin(std::max(8.0, strip)),
          homologueGap(std::max(2.0, std::round(strip / 6))), groupGap(std::max(8.0, std::round(strip * 0.8)))
    {
    }

    double groupWidth(std::size_t strips) const
    {
        return static_cast<double>(strips) * strip +
               static_cast<double>(std::max<std::size_t>(strips, 1) - 1) * homologueGap;
    }
};

} // namespace

double karyogramTextPoints(double pixels, double mmPerPixel)
{
    return pixels * mmPerPixel * 72 / 25.4;
}

double scaleBarMicrometres(double pixelsPerMicrometre, double longestPixels)
{
    double chosen = 0.1;
    for (double decade = 0.1; decade <= 10000; decade *= 10)
        for (const double step : {1.0, 2.0, 5.0})
            if (step * decade * pixelsPerMicrometre <= longestPixels)
                chosen = step * decade;
    return chosen;
}

int defaultRowWidth(const Karyogram& karyogram)
{
    constexpr int groupsPerRow = 8;
    const Spacing spacing(karyogram);
    std::size_t largest = 1;
    for (const KaryogramGroup& group : karyogram.groups)
        largest = std::max(largest, group.strips.size());
    return static_cast<int>(std::ceil(2 * spacing.margin + groupsPerRow * spacing.groupWidth(largest) +
                                      (groupsPerRow - 1) * spacing.groupGap));
}

KaryogramLayout layoutKaryogram(const Karyogram& karyogram, int rowWidth)
{
    KaryogramLayout layout;
    const Spacing spacing(karyogram);
    const double strip = spacing.strip;
    const double margin = spacing.margin;
    const double homologueGap = spacing.homologueGap;
    const double groupGap = spacing.groupGap;
    layout.textSize = std::clamp(std::round(strip * 0.5), 10.0, 40.0);
    const double line = std::round(layout.textSize * 1.3);
    const double rowGap = std::round(line * 0.8);

    const std::vector<Block> blocks = blocksOf(karyogram);
    double longest = 0;
    double right = 0;
    double top = margin;
    std::size_t next = 0;
    while (next < blocks.size()) {
        // The row: as many blocks as fit, one at least, the unplaced chromosomes apart.
        std::size_t end = next;
        double x = margin;
        while (end < blocks.size()) {
            const Block& block = blocks[end];
            if (end > next && block.hangsFromTop != blocks[next].hangsFromTop)
                break;
            const double width = spacing.groupWidth(block.strips.size());
            if (end > next && x + width > rowWidth - margin)
                break;
            x += width + groupGap;
            ++end;
        }
        double above = 0;
        double below = 0;
        for (std::size_t b = next; b < end; ++b)
            for (const KaryogramStrip* s : blocks[b].strips) {
                above = std::max(above, aboveLine(*s, blocks[b].hangsFromTop));
                below = std::max(below, belowLine(*s, blocks[b].hangsFromTop));
                longest = std::max(longest, static_cast<double>(s->axisRows));
            }
        const double centromereLine = top + above;
        const double labels = centromereLine + below + rowGap / 2;
        x = margin;
        for (std::size_t b = next; b < end; ++b) {
            const Block& block = blocks[b];
            const double left = x;
            for (const KaryogramStrip* s : block.strips) {
                if (!s->picture.isNull())
                    // On whole pixels, so that a raster copies each strip pixel for pixel.
                    layout.strips.push_back(
                        {s->picture,
                         QPointF(x, std::round(centromereLine - aboveLine(*s, block.hangsFromTop)))});
                x += strip + homologueGap;
            }
            x -= homologueGap;
            const double width = std::max(x - left, 1.0);
            layout.labels.push_back({QRectF(left, labels, width, line), block.number});
            if (!block.centromereClass.empty())
                layout.labels.push_back({QRectF(left, labels + line, width, line), block.centromereClass});
            right = std::max(right, x);
            x += groupGap;
        }
        top = labels + 2 * line + rowGap;
        next = end;
    }

    layout.scaleBarMicrometres =
        scaleBarMicrometres(karyogram.pixelsPerMicrometre, std::max(1.0, longest / 2));
    const double bar = layout.scaleBarMicrometres * karyogram.pixelsPerMicrometre;
    layout.scaleBarThickness = std::max(2.0, std::round(strip / 8));
    std::string caption = karyogram.caption;
    if (!karyogram.unplaced.empty())
        caption += caption.empty() ? "(n): no centromere, as traced" : "; (n): no centromere, as traced";
    const double captionWidth = textWidth(caption, layout.textSize);
    const std::string barText = scaleBarLabel(layout.scaleBarMicrometres);
    const double barWidth = std::max(bar, textWidth(barText, layout.textSize));
    const double width = std::max(right + margin, margin + captionWidth + groupGap + barWidth + margin);

    const double band = line + layout.scaleBarThickness;
    layout.caption = {QRectF(margin, top + (band - line) / 2, captionWidth, line), caption};
    const double barRight = width - margin;
    layout.scaleBarLabel = {QRectF(barRight - barWidth, top, barWidth, line), barText};
    const double barY = top + line + layout.scaleBarThickness / 2;
    layout.scaleBar = QLineF(barRight - bar, barY, barRight, barY);
    layout.size = QSizeF(std::ceil(width), std::ceil(top + band + margin));
    return layout;
}

} // namespace kg
