#include "model/measuring_set.h"

#include <stdexcept>

namespace kg {

namespace {
constexpr int lowestPointTypeCode = -4;

std::size_t pointTypeSlot(int code)
{
    if (code < lowestPointTypeCode || code > limits::maxPointTypes)
        throw std::out_of_range("point-type code");
    return static_cast<std::size_t>(code - lowestPointTypeCode);
}
} // namespace

MeasuringSet::MeasuringSet() : TraceEvents(limits::maxTraceEvents + 1), Marks(1) {}

PointType& MeasuringSet::pointType(int code)
{
    return m_pointTypes[pointTypeSlot(code)];
}

const PointType& MeasuringSet::pointType(int code) const
{
    return m_pointTypes[pointTypeSlot(code)];
}

void installBuiltInPointTypes(MeasuringSet& set)
{
    const std::pair<int, const char*> builtIn[] = {
        {codes::heterochromatinBegins, "Begin heterochromatin"},
        {codes::euchromatinBegins, "Begin euchromatin"},
        {codes::centromere, "Centromere"},
    };
    for (const auto& [code, name] : builtIn) {
        PointType& type = set.pointType(code);
        type = PointType{};
        type.Name = name;
    }
}

} // namespace kg
