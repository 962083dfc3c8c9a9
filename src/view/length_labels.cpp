#include "view/length_labels.h"

#include "model/micrometre_scale.h"
#include "model/number_text.h"

#include <QFontMetricsF>
#include <map>

namespace kg {

namespace {

// The label's bottom-left corner lies this far right of and above the start, clear of
// its circle and of a trace that leaves it sideways or downwards.
constexpr double offsetX = 4;
constexpr double offsetY = 4;
constexpr double labelPointSize = 8;

std::string lengthText(const MeasuringSet& set, float pixels)
{
    if (!missingMicrometreScale(set).empty())
        return fixedText(pixels, 1) + " px";
    const double micrometres = static_cast<double>(pixels) * 10000.0 /
                               (static_cast<double>(set.ImageResolution) * set.Magnification);
    return fixedText(micrometres, 2) + " \u00b5m";
}

} // namespace

std::vector<LengthLabel> lengthLabels(const MeasuringSet& set)
{
    const int finished = set.finishedChromosomes();
    std::map<int, PointF> starts;
    for (int i = 1; i <= set.markCount(); ++i) {
        const Mark& mark = set.Marks[static_cast<std::size_t>(i)];
        if (mark.Code == codes::chromosomeStart && mark.Chromosome >= 1 && mark.Chromosome <= finished)
            starts.try_emplace(mark.Chromosome, PointF{mark.X, mark.Y});
    }
    std::vector<LengthLabel> labels;
    for (const auto& [chromosome, start] : starts) {
        if (set.Remeasuring && chromosome == set.ChromosomeNumber)
            continue;
        const float length = set.Chromosomes[static_cast<std::size_t>(chromosome)].TotalLength;
        labels.push_back({chromosome, std::to_string(chromosome) + ": " + lengthText(set, length), start});
    }
    return labels;
}

void paintLengthLabels(Canvas& canvas, const std::vector<LengthLabel>& labels, float zoomFactor)
{
    TextStyle style;
    style.pointSize = labelPointSize;
    style.color = colors::black;
    const double height = QFontMetricsF(fontOf(style)).height();
    for (const LengthLabel& label : labels)
        canvas.text({label.start.x * zoomFactor + offsetX, label.start.y * zoomFactor - offsetY - height},
                    label.text, style, colors::white);
}

} // namespace kg
