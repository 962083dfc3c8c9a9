#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kg {

// The tab an element's box stands on.
enum class ElementGroup {
    General,     // "Lengths": GeneralSelection
    HetEu,       // "Eu- and Heterochromatin": HetEuSelection
    PointType,   // a point type's tab: its TypeSelection entry
    SegmentType, // a segment type's tab: its TypeSelection entry
};

// The boxes of the data dialog, each an element of the spreadsheet report.
enum class Element {
    LenEach,
    LenLongArm,
    LenShortArm,
    ArmRatio,
    CentIndex,
    PercentOfSet,
    TotalLen,
    HetEuEach,
    PercentHetEuEach,
    HetEuArm,
    PercentHetEuArm,
    HetEuSet,
    PercentHetEuSet,
    SingleNumPerChrom,
    SingleTotalNum,
    SingleDist,
    SingleRelDist,
    SingleDistanceOff,
    PairedNumPerChrom,
    PairedTotalNum,
    PairedLenPerChrom,
    PairedRelLenPerChrom,
    PairedLenPerSet,
    PairedRelLenPerSet,
    PairedStartEnd,
    PairedRelStartEnd,
};

constexpr int elementCount = static_cast<int>(Element::PairedRelStartEnd) + 1;

// One element: its box, caption, bit in its group's mask, status text (empty: none) and
// the boxes that are checked and greyed while it is checked.
struct DataElement {
    Element element;
    std::string_view control;
    ElementGroup group;
    std::uint8_t bit;
    std::string_view caption;
    std::string_view statusText;
    std::span<const Element> required;
};

// Every element, in the order of its tab.
std::span<const DataElement> dataElements();
const DataElement& dataElement(Element element);

// Whether an element stands on a type's tab rather than on one of the two fixed tabs.
constexpr bool isTypeElement(Element element)
{
    return element >= Element::SingleNumPerChrom;
}

} // namespace kg
