#include "figures/karyotype_idiogram_layout.h"

#include "figures/figure_text.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace kg {

namespace {

constexpr double margin = 3;
constexpr double tickLength = 1;
constexpr double tickLabelGap = 0.8;
constexpr double firstBarFromAxis = 5;
constexpr double dotRadius = 0.8;
// The centromere narrows the bar to this share of its width over up to this length either side.
constexpr double constrictionShare = 1.0 / 3.0;
constexpr double constrictionReach = 0.8;
constexpr double minimumCaptionWidth = 80;

// A round step for a ruler reaching `extent`: 1, 2 or 5 times a power of ten, about four a side.
double tickStepFor(double extent)
{
    if (!(extent > 0))
        return 1;
    const double rough = extent / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0})
        if (multiple * power >= rough)
            return multiple * power;
    return 10 * power;
}

int decimalsFor(double step)
{
    return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

// The bar's half width at height y, narrowed towards the centromere line.
class BarProfile {
public:
    BarProfile(double centromere, double up, double down, double halfWidth)
        : m_centromere(centromere), m_up(up), m_down(down), m_half(halfWidth)
    {
    }
    double halfWidthAt(double y) const
    {
        const double narrow = m_half * constrictionShare;
        if (y < m_centromere && m_up > 0 && y > m_centromere - m_up)
            return narrow + (m_half - narrow) * (m_centromere - y) / m_up;
        if (y >= m_centromere && m_down > 0 && y < m_centromere + m_down)
            return narrow + (m_half - narrow) * (y - m_centromere) / m_down;
        return y == m_centromere ? narrow : m_half;
    }
    // The part of the bar between two heights, following the narrowing.
    QPolygonF between(double centreX, double from, double to) const
    {
        std::vector<double> ys{from};
        for (const double corner : {m_centromere - m_up, m_centromere, m_centromere + m_down})
            if (corner > from && corner < to)
                ys.push_back(corner);
        ys.push_back(to);
        QPolygonF polygon;
        for (const double y : ys)
            polygon << QPointF(centreX - halfWidthAt(y), y);
        for (auto y = ys.rbegin(); y != ys.rend(); ++y)
            polygon << QPointF(centreX + halfWidthAt(*y), *y);
        return polygon;
    }

private:
    double m_centromere;
    double m_up;
    double m_down;
    double m_half;
};

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Greedy word wrap to `width` mm.
std::vector<QString> wrapped(const QString& text, double points, double width)
{
    std::vector<QString> lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && FigureText(longer, points).width() > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.push_back(line);
    return lines;
}

QString joinedNumbers(const std::vector<int>& numbers)
{
    QStringList texts;
    for (const int n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

QString markTypeName(const IdiogramKaryotype& row, int type)
{
    for (const IdiogramMarkType& t : row.markTypes)
        if (t.type == type)
            return type == heterochromatinMark ? QStringLiteral("heterochromatin") : qs(t.name);
    return QString::number(type);
}

// The row's caption: formula and cells, what the bars are, and where marks are one chromosome's.
QString captionOf(const IdiogramKaryotype& row, bool labelled)
{
    QString text = labelled && !row.label.empty() ? qs(row.label) + QStringLiteral(": ") : QString();
    text += qs(row.formula) + QStringLiteral("; ") + QString::number(row.cells) +
            (row.cells == 1 ? QStringLiteral(" cell. ") : QStringLiteral(" cells. "));
    std::vector<int> counts;
    for (const IdiogramGroup& g : row.groups)
        counts.push_back(g.chromosomes);
    const bool sameCount =
        std::adjacent_find(counts.begin(), counts.end(), std::not_equal_to<>()) == counts.end();
    const bool spread = std::any_of(counts.begin(), counts.end(), [](int n) { return n >= 2; });
    text += spread ? QStringLiteral("Mean \u00b1 SD of ") : QStringLiteral("Length of ");
    if (sameCount && !counts.empty())
        text += QString::number(counts.front()) + (counts.front() == 1
                                                       ? QStringLiteral(" chromosome per group")
                                                       : QStringLiteral(" chromosomes per group"));
    else
        text += QStringLiteral("chromosomes per group ") + joinedNumbers(counts);
    text +=
        row.relative ? QStringLiteral(", in % of the haploid set length.") : QStringLiteral(", in \u00b5m.");
    QStringList nearest;
    for (const IdiogramGroup& g : row.groups) {
        if (g.typesFromNearest.empty())
            continue;
        QStringList names;
        for (const int type : g.typesFromNearest)
            names << markTypeName(row, type);
        nearest << QStringLiteral("group ") + QString::number(g.number) + QStringLiteral(" (") +
                       names.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    if (!nearest.isEmpty())
        text +=
            QStringLiteral(" Marks whose count differs between the chromosomes are those of the chromosome "
                           "nearest the mean length: ") +
            nearest.join(QStringLiteral(", ")) + QStringLiteral(".");
    return text;
}

struct Extent {
    double up = 0;
    double down = 0;
};

Extent extentOf(const IdiogramKaryotype& row)
{
    Extent extent;
    for (const IdiogramGroup& g : row.groups) {
        extent.up = std::max(extent.up, g.S + g.sdS.value_or(0));
        extent.down = std::max(extent.down, g.L + g.sdL.value_or(0));
    }
    return extent;
}

class Layouter {
public:
    Layouter(const KaryotypeIdiogramStyle& style, KaryotypeIdiogramLayout& out)
        : m_style(style), m_out(out), m_lineHeight(FigureText(QStringLiteral("0"), style.points).height())
    {
    }

    void text(const QString& text, QPointF at, Qt::Alignment anchor, bool bold = false)
    {
        m_out.labels.push_back({text, at, anchor, m_style.points, bold});
        const QRectF box = FigureText(text, m_style.points, bold).box(anchor).translated(at);
        m_right = std::max(m_right, box.right());
    }

    void row(const IdiogramKaryotype& karyotype, bool labelled, const QString& unit, double step,
             int decimals)
    {
        const double k = m_out.mmPerUnit;
        if (labelled && !karyotype.label.empty()) {
            text(qs(karyotype.label), {margin, m_y}, Qt::AlignLeft | Qt::AlignTop, true);
            m_y += m_lineHeight + 0.5;
        }
        const Extent extent = extentOf(karyotype);
        const double up = std::ceil(extent.up / step - 1e-9) * step;
        const double down = std::ceil(extent.down / step - 1e-9) * step;

        IdiogramRowLayout row;
        std::vector<QString> tickTexts;
        double widest = 0;
        const int below = static_cast<int>(std::lround(up / step));
        const int above = static_cast<int>(std::lround(down / step));
        for (int i = -below; i <= above; ++i) {
            const double value = i * step;
            row.tickValues.push_back(value);
            tickTexts.push_back(qs(fixedText(std::abs(value), decimals)));
            widest = std::max(widest, FigureText(tickTexts.back(), m_style.points).width());
        }
        const double axisX = margin + widest + tickLabelGap + tickLength;
        text(unit, {axisX, m_y}, Qt::AlignHCenter | Qt::AlignTop);
        // The top tick's label stands half a line above the ruler.
        m_y += 1.5 * m_lineHeight + 0.5;

        const double centromere = m_y + up * k;
        row.centromere = centromere;
        row.axis = QLineF(axisX, centromere - up * k, axisX, centromere + down * k);
        m_out.lines.push_back(row.axis);
        for (std::size_t i = 0; i < row.tickValues.size(); ++i) {
            const double y = centromere + row.tickValues[i] * k;
            row.tickYs.push_back(y);
            m_out.lines.emplace_back(axisX - tickLength, y, axisX, y);
            text(tickTexts[i], {axisX - tickLength - tickLabelGap, y}, Qt::AlignRight | Qt::AlignVCenter);
        }

        const double labelsY = centromere + down * k + 1.5;
        const double half = m_style.barWidthMm / 2;
        for (std::size_t i = 0; i < karyotype.groups.size(); ++i) {
            const IdiogramGroup& group = karyotype.groups[i];
            const double x = axisX + firstBarFromAxis + static_cast<double>(i) * m_style.barPitchMm;
            bar(karyotype, group, x, centromere, row);
            text(QString::number(group.number), {x, labelsY}, Qt::AlignHCenter | Qt::AlignTop);
            text(qs(std::string(classText(group.centromereClass))), {x, labelsY + m_lineHeight},
                 Qt::AlignHCenter | Qt::AlignTop);
            m_right = std::max(m_right, x + half);
        }
        m_out.rows.push_back(std::move(row));
        m_y = labelsY + 2 * m_lineHeight + 3;
    }

    void captions(const std::vector<IdiogramKaryotype>& rows)
    {
        const double width = std::max(m_right - margin, minimumCaptionWidth);
        for (const IdiogramKaryotype& row : rows) {
            for (const QString& line : wrapped(captionOf(row, rows.size() > 1), m_style.points, width)) {
                text(line, {margin, m_y}, Qt::AlignLeft | Qt::AlignTop);
                m_y += m_lineHeight;
            }
            m_y += 1;
        }
    }

    void legend(const std::vector<IdiogramKaryotype>& rows)
    {
        std::vector<IdiogramMarkType> types;
        std::set<int> seen;
        for (const IdiogramKaryotype& row : rows)
            for (const IdiogramMarkType& t : row.markTypes)
                if (t.drawn && seen.insert(t.type).second)
                    types.push_back(t);
        if (types.empty())
            return;
        const double width = std::max(m_right, margin + minimumCaptionWidth);
        double x = margin;
        m_y += 1;
        for (const IdiogramMarkType& t : types) {
            const double entry = 3 + 1 + FigureText(qs(t.name), m_style.points).width() + 4;
            if (x > margin && x + entry > width) {
                x = margin;
                m_y += m_lineHeight + 0.5;
            }
            const double middle = m_y + m_lineHeight / 2;
            m_out.swatches.push_back({QRectF(x, middle - 1, 3, 2), t.color, !t.stretch});
            text(qs(t.name), {x + 4, middle}, Qt::AlignLeft | Qt::AlignVCenter);
            x += entry;
        }
        m_y += m_lineHeight;
    }

    void title(const std::string& title)
    {
        if (title.empty())
            return;
        text(qs(title), {margin, m_y}, Qt::AlignLeft | Qt::AlignTop, true);
        m_y += m_lineHeight + 2;
    }

    void finish() { m_out.size = FigureSize{m_right + margin, m_y + margin - 1}; }

    double y() const { return m_y; }

private:
    void bar(const IdiogramKaryotype& karyotype, const IdiogramGroup& group, double x, double centromere,
             IdiogramRowLayout& row)
    {
        const double k = m_out.mmPerUnit;
        const double half = m_style.barWidthMm / 2;
        const double top = centromere - group.S * k;
        const double bottom = centromere + group.L * k;
        const BarProfile profile(centromere, std::min(constrictionReach, group.S * k),
                                 std::min(constrictionReach, group.L * k), half);
        row.bars.push_back({group.number, x, top, centromere, bottom, profile.between(x, top, bottom)});

        const auto yOf = [&](double share) {
            return share < 0 ? centromere + share * group.S * k : centromere + share * group.L * k;
        };
        for (const ChromosomeMark& mark : group.marks) {
            const auto type =
                std::find_if(karyotype.markTypes.begin(), karyotype.markTypes.end(),
                             [&mark](const IdiogramMarkType& t) { return t.type == mark.type; });
            const Color color = type != karyotype.markTypes.end() ? type->color : colors::black;
            if (mark.stretch)
                m_out.shapes.push_back({profile.between(x, yOf(mark.from), yOf(mark.to)), color});
            else
                m_out.dots.push_back({QPointF(x, yOf(mark.from)), dotRadius, color});
        }

        const double cap = half / 2;
        const auto whisker = [&](bool shortArm, double tip, double sd) {
            const double from = tip - sd * k;
            const double to = tip + sd * k;
            row.whiskers.push_back({group.number, shortArm, x, from, to});
            m_out.lines.emplace_back(x, from, x, to);
            m_out.lines.emplace_back(x - cap, from, x + cap, from);
            m_out.lines.emplace_back(x - cap, to, x + cap, to);
        };
        if (group.sdS)
            whisker(true, top, *group.sdS);
        if (group.sdL)
            whisker(false, bottom, *group.sdL);
    }

    const KaryotypeIdiogramStyle& m_style;
    KaryotypeIdiogramLayout& m_out;
    double m_lineHeight;
    double m_y = margin;
    double m_right = margin;
};

} // namespace

KaryotypeIdiogramLayout layoutKaryotypeIdiogram(const std::vector<IdiogramKaryotype>& rows,
                                                const std::string& title, const KaryotypeIdiogramStyle& style)
{
    KaryotypeIdiogramLayout layout;
    double longest = 0;
    double reach = 0;
    for (const IdiogramKaryotype& row : rows) {
        for (const IdiogramGroup& g : row.groups)
            longest = std::max(longest, g.S + g.L);
        const Extent extent = extentOf(row);
        reach = std::max({reach, extent.up, extent.down});
    }
    layout.mmPerUnit = longest > 0 ? style.longestBarMm / longest : 0;
    layout.tickStep = tickStepFor(reach);
    const bool relative = !rows.empty() && rows.front().relative;
    const QString unit = relative ? QStringLiteral("%") : QStringLiteral("\u00b5m");

    Layouter layouter(style, layout);
    layouter.title(title);
    for (const IdiogramKaryotype& row : rows)
        layouter.row(row, rows.size() > 1, unit, layout.tickStep, decimalsFor(layout.tickStep));
    layouter.captions(rows);
    layouter.legend(rows);
    layouter.finish();
    return layout;
}

} // namespace kg
