#include "reports/data_selection.h"

#include <algorithm>

namespace kg {

namespace {

std::uint8_t& maskOf(ReportSelection& selection, ElementGroup group)
{
    return group == ElementGroup::General ? selection.GeneralSelection : selection.HetEuSelection;
}

bool requiresIt(const DataElement& holder, Element element)
{
    return std::find(holder.required.begin(), holder.required.end(), element) != holder.required.end();
}

// The boxes of the two fixed tabs in the order a report format replays them.
constexpr std::array<Element, 13> replayOrder{
    Element::LenEach,          Element::LenLongArm,   Element::LenShortArm,     Element::ArmRatio,
    Element::CentIndex,        Element::PercentOfSet, Element::TotalLen,        Element::HetEuEach,
    Element::PercentHetEuEach, Element::HetEuArm,     Element::PercentHetEuArm, Element::HetEuSet,
    Element::PercentHetEuSet,
};

} // namespace

std::size_t DataSelection::countIndex(Element element)
{
    switch (element) {
    case Element::LenEach:
        return 0;
    case Element::LenLongArm:
        return 1;
    case Element::LenShortArm:
        return 2;
    case Element::TotalLen:
        return 3;
    case Element::HetEuEach:
        return 4;
    default:
        return noCount;
    }
}

void DataSelection::setTypes(const std::vector<bool>& isSegment)
{
    m_isSegment = isSegment;
    for (int type = 1; type <= limits::maxPointTypes; ++type) {
        std::int16_t& mask = m_selection.TypeSelection[static_cast<std::size_t>(type)];
        const bool segment = type <= typeCount() && isSegmentType(type);
        mask = static_cast<std::int16_t>(segment ? (mask | ReportSelection::segmentTypeBit)
                                                 : (mask & ~ReportSelection::segmentTypeBit));
    }
    m_currentType = std::clamp(m_currentType, 1, std::max(1, typeCount()));
}

bool DataSelection::bit(Element element, int type) const
{
    const DataElement& data = dataElement(element);
    if (!isTypeElement(element)) {
        const std::uint8_t mask =
            data.group == ElementGroup::General ? m_selection.GeneralSelection : m_selection.HetEuSelection;
        return (mask & data.bit) != 0;
    }
    return (m_selection.TypeSelection[static_cast<std::size_t>(type)] & data.bit) != 0;
}

void DataSelection::setBit(Element element, int type, bool on)
{
    const DataElement& data = dataElement(element);
    if (!isTypeElement(element)) {
        std::uint8_t& mask = maskOf(m_selection, data.group);
        mask = static_cast<std::uint8_t>(on ? (mask | data.bit) : (mask & ~data.bit));
        return;
    }
    std::int16_t& mask = m_selection.TypeSelection[static_cast<std::size_t>(type)];
    mask = static_cast<std::int16_t>(on ? (mask | data.bit) : (mask & ~data.bit));
}

void DataSelection::click(Element element, bool checked)
{
    setBox(element, m_currentType, checked);
}

// A box's value set to what it holds already changes nothing and runs no click, so a
// required box that is checked already does not bring its requirements again.
void DataSelection::setBox(Element element, int type, bool on)
{
    if (bit(element, type) == on)
        return;
    setBit(element, type, on);
    for (const Element required : dataElement(element).required) {
        const std::size_t count = countIndex(required);
        if (on) {
            if (count != noCount)
                ++m_holds[count];
            m_greyed[static_cast<std::size_t>(required)] = true;
            setBox(required, type, true);
        } else if (count == noCount) {
            m_greyed[static_cast<std::size_t>(required)] = false;
        } else if (--m_holds[count] <= 0) {
            m_holds[count] = 0;
            m_greyed[static_cast<std::size_t>(required)] = false;
        }
    }
}

bool DataSelection::checked(Element element) const
{
    return bit(element, m_currentType);
}

bool DataSelection::enabled(Element element) const
{
    if (!isTypeElement(element))
        return !m_greyed[static_cast<std::size_t>(element)];
    for (const DataElement& holder : dataElements()) {
        if (isTypeElement(holder.element) && requiresIt(holder, element) && checked(holder.element))
            return false;
    }
    return true;
}

int DataSelection::holdCount(Element element) const
{
    // The segment length box counts itself with the boxes that hold it.
    if (element == Element::PairedLenPerChrom)
        return int{checked(Element::PairedLenPerChrom)} + int{checked(Element::PairedRelLenPerChrom)} +
               int{checked(Element::PairedLenPerSet)};
    const std::size_t count = countIndex(element);
    return count == noCount ? 0 : m_holds[count];
}

void DataSelection::resetFixedBoxes()
{
    m_selection.GeneralSelection = 0;
    m_selection.HetEuSelection = 0;
    m_greyed.fill(false);
    m_holds.fill(0);
}

void DataSelection::clear()
{
    resetFixedBoxes();
    m_selection.TypeSelection.fill(0);
    m_isSegment.clear();
    m_currentType = 1;
}

void DataSelection::apply(const ReportFormat& format)
{
    resetFixedBoxes();
    for (int type = 1; type <= typeCount(); ++type) {
        if (isSegmentType(type))
            m_selection.TypeSelection[static_cast<std::size_t>(type)] = 0;
    }
    for (const Element element : replayOrder) {
        const DataElement& data = dataElement(element);
        const std::uint8_t mask =
            data.group == ElementGroup::General ? format.GeneralSelection : format.HetEuSelection;
        setBox(element, m_currentType, (mask & data.bit) != 0);
    }
    for (int type = 1; type <= typeCount(); ++type)
        m_selection.TypeSelection[static_cast<std::size_t>(type)] =
            format.TypeSelection[static_cast<std::size_t>(type)];
    setTypes(m_isSegment);
}

ReportFormat DataSelection::asFormat(const std::string& name) const
{
    ReportFormat format;
    format.Name = name;
    format.GeneralSelection = m_selection.GeneralSelection;
    format.HetEuSelection = m_selection.HetEuSelection;
    format.TypeSelection = m_selection.TypeSelection;
    return format;
}

} // namespace kg
