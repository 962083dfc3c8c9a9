#pragma once

#include "figures/figure_output.h"
#include "figures/karyotype_idiogram_data.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

namespace kg {

// The fixed sizes of the figure, in mm and points, so that it fits a journal column unscaled.
struct KaryotypeIdiogramStyle {
    double longestBarMm = 40; // the longest group's bar
    double barWidthMm = 3;
    double barPitchMm = 6; // from one bar's axis to the next
    double points = 8;     // every text
};

struct IdiogramBar {
    int group = 0;
    double centreX = 0;
    double top = 0;        // the short arm's tip
    double centromere = 0; // the row's centromere line
    double bottom = 0;     // the long arm's tip
    QPolygonF outline;     // narrowed at the centromere, which keeps the length
};

// A ± SD whisker at one arm's tip, from tip - SD to tip + SD.
struct IdiogramWhisker {
    int group = 0;
    bool shortArm = false;
    double x = 0;
    double from = 0;
    double to = 0;
};

struct IdiogramShape {
    QPolygonF polygon; // a block or stretch, inside the bar's outline
    Color color = 0;
};

struct IdiogramDot {
    QPointF centre;
    double radius = 0;
    Color color = 0;
};

struct IdiogramLabel {
    QString text;
    QPointF at;
    Qt::Alignment anchor;
    double points = 8;
    bool bold = false;
};

struct IdiogramSwatch {
    QRectF box;
    Color color = 0;
    bool point = false; // a dot rather than a block
};

struct IdiogramRowLayout {
    std::vector<IdiogramBar> bars;
    std::vector<IdiogramWhisker> whiskers;
    double centromere = 0;
    QLineF axis;                    // the ruler
    std::vector<double> tickValues; // signed, negative above the centromere
    std::vector<double> tickYs;
};

// The whole figure, in mm from its top left.
struct KaryotypeIdiogramLayout {
    FigureSize size{0, 0};
    double mmPerUnit = 0; // bar mm per µm or per %
    double tickStep = 0;  // in µm or %
    std::vector<IdiogramRowLayout> rows;
    std::vector<IdiogramShape> shapes;
    std::vector<IdiogramDot> dots;
    std::vector<QLineF> lines; // ruler, ticks and whiskers
    std::vector<IdiogramLabel> labels;
    std::vector<IdiogramSwatch> swatches;
};

// Lays the karyotypes out in rows on one scale: the longest group over every row is
// `style.longestBarMm` long, every row's centromeres on one line with its ruler beside them.
KaryotypeIdiogramLayout layoutKaryotypeIdiogram(const std::vector<IdiogramKaryotype>& rows,
                                                const std::string& title,
                                                const KaryotypeIdiogramStyle& style = {});

} // namespace kg
