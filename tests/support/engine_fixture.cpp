#include "support/engine_fixture.h"

#include "model/completion.h"
#include "model/point_marking.h"

namespace kg::test {

EngineFixture::EngineFixture()
{
    installBuiltInPointTypes(set);
    prefs.RMMenu = false;
    prefs.AutoScroll = false;
    prepareChromosome(ctx);
}

void EngineFixture::click(double x, double y, MouseButton button, Modifiers modifiers, KeysHeld keys)
{
    traceClick(ctx, button, modifiers, keys, {x, y});
}

void EngineFixture::skipTo(double x, double y)
{
    Modifiers ctrl;
    ctrl.ctrl = true;
    KeysHeld s;
    s.s = true;
    click(x, y, MouseButton::Left, ctrl, s);
}

void EngineFixture::definePoint(const std::string& description, bool neighboring)
{
    PointTypeDefinition definition;
    definition.description = description;
    definition.neighboring = neighboring;
    dialogs.answerDefinePointType(definition);
    defineType(ctx, DefineOrigin::PointsMenu);
}

void EngineFixture::defineSegment(const std::string& description, bool customColor, Color color)
{
    PointTypeDefinition definition;
    definition.isSegment = true;
    definition.description = description;
    definition.customColor = customColor;
    definition.color = color;
    dialogs.answerDefinePointType(definition);
    defineType(ctx, DefineOrigin::PointsMenu);
}

} // namespace kg::test
