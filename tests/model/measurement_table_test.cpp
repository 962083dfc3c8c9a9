#include "model/chromosome_deletion.h"
#include "model/completion.h"
#include "model/measurement_table.h"
#include "model/point_marking.h"
#include "support/engine_fixture.h"

namespace kg::test {
namespace {

class MeasurementTableTest : public EngineFixture {
protected:
    // A vertical chromosome at x: `first` pixels, of which the last `firstHet` heterochromatin,
    // then the centromere (unless `second` is 0) and `second` pixels of euchromatin.
    void trace(double x, double first, double firstHet, double second)
    {
        click(x, 0);
        click(x, first - firstHet);
        if (firstHet > 0) {
            heterochromatinSwitch(ctx);
            click(x, first);
            euchromatinSwitch(ctx);
        }
        if (second > 0) {
            markCentromere(ctx);
            click(x, first + second);
        }
        finishCommand(ctx);
    }

    struct Expected {
        int number;
        int rank;
        double length;
        std::optional<double> shortArm, longArm, r, CI;
        std::optional<CentromereClass> centromereClass;
        std::optional<double> heterochromatinPercent;
    };

    void expectRows(const std::vector<Expected>& expected)
    {
        const MeasurementTable table = measurementTable(set);
        ASSERT_EQ(table.rows.size(), expected.size());
        const auto near = [](std::optional<double> a, std::optional<double> b) {
            return a.has_value() == b.has_value() && (!a || std::abs(*a - *b) < 1e-9);
        };
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const MeasurementRow& row = table.rows[i];
            const Expected& e = expected[i];
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(row.number, e.number);
            EXPECT_EQ(row.rank, e.rank);
            EXPECT_NEAR(row.length, e.length, 1e-9);
            EXPECT_TRUE(near(row.shortArm, e.shortArm));
            EXPECT_TRUE(near(row.longArm, e.longArm));
            EXPECT_TRUE(near(row.r, e.r));
            EXPECT_TRUE(near(row.CI, e.CI));
            EXPECT_EQ(row.centromereClass, e.centromereClass);
            EXPECT_TRUE(near(row.heterochromatinPercent, e.heterochromatinPercent));
        }
    }
};

using C = CentromereClass;

TEST_F(MeasurementTableTest, RowsFollowFinishRemeasureAndDelete)
{
    EXPECT_TRUE(measurementTable(set).rows.empty());
    trace(10, 10, 6, 30); // traced from the short arm: 10 (6 het) and 30
    trace(20, 25, 0, 0);  // no centromere
    trace(30, 20, 0, 20);
    expectRows({{1, 1, 40, 10, 30, 3, 25, C::sm, 15},
                {2, 3, 25, {}, {}, {}, {}, {}, 0},
                {3, 2, 40, 20, 20, 1, 50, C::M, 0}});
    EXPECT_EQ(measurementTable(set).unit, LengthUnit::Pixels);

    // While chromosome 1 is remeasured it is no finished chromosome.
    dialogs.answerInput(std::string("1"));
    restartChromosome(ctx);
    expectRows({{2, 2, 25, {}, {}, {}, {}, {}, 0}, {3, 1, 40, 20, 20, 1, 50, C::M, 0}});
    trace(40, 45, 0, 5);
    expectRows({{1, 1, 50, 5, 45, 9, 10, C::t, 0},
                {2, 3, 25, {}, {}, {}, {}, {}, 0},
                {3, 2, 40, 20, 20, 1, 50, C::M, 0}});

    deleteChromosome(ctx, 1);
    expectRows({{1, 2, 25, {}, {}, {}, {}, {}, 0}, {2, 1, 40, 20, 20, 1, 50, C::M, 0}});
}

TEST_F(MeasurementTableTest, CalibratedLengthsAreMicrometres)
{
    trace(10, 10, 6, 30);
    set.Magnification = 100;
    set.ImageResolution = 10000; // 1 pixel is 0.01 micrometre
    const MeasurementTable table = measurementTable(set);
    EXPECT_EQ(table.unit, LengthUnit::Micrometres);
    expectRows({{1, 1, 0.4, 0.1, 0.3, 3, 25, C::sm, 15}});
    set.ImageResolution = 0;
    EXPECT_EQ(measurementTable(set).unit, LengthUnit::Pixels);
}

} // namespace
} // namespace kg::test
