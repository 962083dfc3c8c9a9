#include "spread_truth.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace kg::spread {

namespace {

// A thousandth of a pixel is far below any error that matters, and keeps the files small.
double rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

QJsonArray point(AxisPoint p)
{
    return {rounded(p.x), rounded(p.y)};
}

// The point `arc` along the axis.
AxisPoint pointAlong(const std::vector<AxisPoint>& axis, double arc)
{
    for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
        const double step = std::hypot(axis[i + 1].x - axis[i].x, axis[i + 1].y - axis[i].y);
        if (arc <= step || i + 2 == axis.size()) {
            const double t = step > 0 ? std::clamp(arc / step, 0.0, 1.0) : 0;
            return {axis[i].x + t * (axis[i + 1].x - axis[i].x), axis[i].y + t * (axis[i + 1].y - axis[i].y)};
        }
        arc -= step;
    }
    return axis.front();
}

} // namespace

QByteArray truthJson(const GeneratedSpread& spread, const QString& imageName)
{
    QJsonArray chromosomes;
    for (const TrueChromosome& c : spread.chromosomes) {
        QJsonArray axis;
        for (const AxisPoint p : c.axis)
            axis.append(point(p));
        QJsonObject chromosome{{"axis", axis},
                               {"length", rounded(c.length)},
                               {"centromere", point(pointAlong(c.axis, c.centromereAt))},
                               {"centromere_at", rounded(c.centromereAt)},
                               {"width", rounded(c.width)},
                               {"class", QString::fromStdString(c.armClass)},
                               {"touching", c.touching},
                               {"crossing", c.crossing}};
        if (c.partner >= 0)
            chromosome.insert("partner", c.partner);
        if (c.homologue >= 0)
            chromosome.insert("homologue", c.homologue);
        chromosomes.append(chromosome);
    }
    QJsonArray distractors;
    for (const Distractor& d : spread.distractors) {
        distractors.append(QJsonObject{{"kind", distractorKindName(d.kind)},
                                       {"center", point(d.centre)},
                                       {"radius", rounded(d.radius * d.elongation)}});
    }
    const bool fluorescence = spread.imaging.polarity == Polarity::Fluorescence;
    const QJsonObject truth{{"image", imageName},
                            {"seed", QString::number(spread.seed)},
                            {"width", spread.width},
                            {"height", spread.height},
                            {"condition", QString::fromStdString(spread.condition)},
                            {"polarity", fluorescence ? "fluorescence" : "bright-field"},
                            {"bits", spread.imaging.bits},
                            {"chromosomes", chromosomes},
                            {"distractors", distractors}};
    return QJsonDocument(truth).toJson(QJsonDocument::Compact);
}

} // namespace kg::spread
