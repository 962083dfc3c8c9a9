#include "reports/measurement_text.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

MeasurementTable twoRows(LengthUnit unit)
{
    MeasurementTable table;
    table.unit = unit;
    table.rows.push_back({1, 2, 12.3f, {}, {}, {}, {}, {}, 0});
    table.rows.push_back({2, 1, 40, 10, 30, 3, 25, CentromereClass::sm, 100.0 / 3});
    return table;
}

TEST(MeasurementText, CopiedRowsAreTabSeparatedWithTheirHeading)
{
    const std::string heading = "Chromosome\tRank\tLength (px)\tShort arm (px)\tLong arm (px)\tr\tCI\tClass\t"
                                "Heterochromatin (%)\n";
    // Pixel lengths read as the floats they are; the share in full double precision.
    EXPECT_EQ(measurementsTabText(twoRows(LengthUnit::Pixels), {1, 0}),
              heading + "2\t1\t40\t10\t30\t3\t25\tsm\t33.333333333333336\n" + "1\t2\t12.3\t\t\t\t\t\t0\n");
    EXPECT_EQ(measurementsTabText(twoRows(LengthUnit::Pixels), {}), heading);

    // Micrometres are doubles, written with "." whatever the locale.
    MeasurementTable calibrated = twoRows(LengthUnit::Micrometres);
    calibrated.rows[0].length = 0.123;
    EXPECT_EQ(
        measurementsTabText(calibrated, {0}),
        "Chromosome\tRank\tLength (\xC2\xB5m)\tShort arm (\xC2\xB5m)\tLong arm (\xC2\xB5m)\tr\tCI\tClass\t"
        "Heterochromatin (%)\n1\t2\t0.123\t\t\t\t\t\t0\n");
}

TEST(MeasurementText, CsvHoldsEveryRowInNumberOrder)
{
    EXPECT_EQ(measurementsCsv(twoRows(LengthUnit::Pixels)),
              "Chromosome,Rank,Length (px),Short arm (px),Long arm (px),r,CI,Class,Heterochromatin (%)\r\n"
              "1,2,12.3,,,,,,0\r\n2,1,40,10,30,3,25,sm,33.333333333333336\r\n");
}

} // namespace
} // namespace kg
