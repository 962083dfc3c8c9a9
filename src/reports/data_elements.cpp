#include "reports/data_elements.h"

#include <array>

namespace kg {

namespace {

using E = Element;
using G = ElementGroup;

constexpr std::array<E, 2> armLengths{E::LenLongArm, E::LenShortArm};
constexpr std::array<E, 2> eachAndShort{E::LenEach, E::LenShortArm};
constexpr std::array<E, 2> eachAndTotal{E::LenEach, E::TotalLen};
constexpr std::array<E, 1> each{E::LenEach};
constexpr std::array<E, 2> hetEuAndLength{E::HetEuEach, E::LenEach};
constexpr std::array<E, 3> armHetEuAndLengths{E::HetEuArm, E::LenLongArm, E::LenShortArm};
constexpr std::array<E, 1> hetEuEach{E::HetEuEach};
constexpr std::array<E, 3> setHetEu{E::HetEuSet, E::HetEuEach, E::TotalLen};
constexpr std::array<E, 1> singleNum{E::SingleNumPerChrom};
constexpr std::array<E, 1> singleDist{E::SingleDist};
constexpr std::array<E, 1> pairedNum{E::PairedNumPerChrom};
constexpr std::array<E, 1> pairedLen{E::PairedLenPerChrom};
constexpr std::array<E, 3> pairedSet{E::PairedLenPerSet, E::LenEach, E::TotalLen};
constexpr std::array<E, 1> pairedStartEnd{E::PairedStartEnd};
constexpr std::span<const E> none{};

const std::array<DataElement, elementCount> elements{{
    {E::LenEach, "chkLenEach", G::General, 0x01, "Total length of each chromosome",
     "Displays the length of each chromosome.", none},
    {E::LenLongArm, "chkLenLongArm", G::General, 0x02, "Length of long arm (when applicable)",
     "Displays the length of the long arm for each chromosome with a marked centromere.", none},
    {E::LenShortArm, "chkLenShortArm", G::General, 0x04, "Length of short arm (when applicable)",
     "Displays the length of the short arm for each chromosome with a marked centromere.", none},
    {E::ArmRatio, "chkArmRatio", G::General, 0x08, "Arm Ratio (Long/Short)",
     "Displays the ratio of long arm to short arm for each chromosome with a marked centromere.", armLengths},
    {E::CentIndex, "chkCentIndex", G::General, 0x10, "Centromere index (Short/(Long+Short))", "",
     eachAndShort},
    {E::PercentOfSet, "chkPercentOfSet", G::General, 0x20, "Percent of entire set",
     "Shows proportion of length of chromosome set in each chromosome.", eachAndTotal},
    {E::TotalLen, "chkTotalLen", G::General, 0x40, "Length of entire chromosome set",
     "Sum of lengths of all measured chromosomes in set.", each},
    {E::HetEuEach, "chkHetEuEach", G::HetEu, 0x01, "Length in each chromosome",
     "Shows total length of each chromosome in euchromatic and heterochromatic blocks.", none},
    {E::PercentHetEuEach, "chkPercentHetEuEach", G::HetEu, 0x02, "Percent in each chromosome",
     "Shows the percent of each chromosome in euchromatic and heterochromatic blocks.", hetEuAndLength},
    {E::HetEuArm, "chkHetEuArm", G::HetEu, 0x04, "Length in each arm (when applicable)",
     "Shows total length of each chromosome arm in euchromatic and heterochromatic blocks.", none},
    {E::PercentHetEuArm, "chkPercentHetEuArm", G::HetEu, 0x08, "Percent in each arm (when applicable)",
     "Shows the percent of each chromosome arm in euchromatic and heterochromatic blocks.",
     armHetEuAndLengths},
    {E::HetEuSet, "chkHetEuSet", G::HetEu, 0x10, "Length in entire chromosome set",
     "Shows total length of the set that is in euchromatic and heterochromatic blocks.", hetEuEach},
    {E::PercentHetEuSet, "chkPercentHetEuSet", G::HetEu, 0x20, "Percent in entire chromosome set",
     "Shows the percent of the entire set in euchromatic and heterochromatic blocks.", setHetEu},
    {E::SingleNumPerChrom, "chkSingleNumPerChrom", G::PointType, 0x01, "Number of points per chromosome",
     "Shows total number of these points on each chromosome.", none},
    {E::SingleTotalNum, "chkSingleTotalNum", G::PointType, 0x02, "Number of points in set",
     "Shows total number of these points in the entire set.", singleNum},
    {E::SingleDist, "chkSingleDist", G::PointType, 0x04, "Distance from centromere (when applicable)",
     "Shows arm location and distance from centromere for each point.", none},
    {E::SingleRelDist, "chkSingleRelDist", G::PointType, 0x08,
     "Relative distance from centromere (when applicable)",
     "Shows arm location and distance from centromere, expressed as a percentage, for each point.",
     singleDist},
    {E::SingleDistanceOff, "chkSingleDistanceOff", G::PointType, 0x10,
     "Distance from neighboring point to chromosome", "", none},
    {E::PairedNumPerChrom, "chkPairedNumPerChrom", G::SegmentType, 0x01, "Number of segments per chromosome",
     "Shows the total number of marked segments per chromosome.", none},
    {E::PairedTotalNum, "chkPairedTotalNum", G::SegmentType, 0x02, "Number of segments in the set",
     "Shows the total number of marked segments in the set.", pairedNum},
    {E::PairedLenPerChrom, "chkPairedLenPerChrom", G::SegmentType, 0x04,
     "Total length of segments in chromosome",
     "Calculates the combined lengths of each of the marked segments in a chromosome.", none},
    {E::PairedRelLenPerChrom, "chkPairedRelLenPerChrom", G::SegmentType, 0x08,
     "Percent of chromosome length in segments",
     "Calculates a percent of the length of each chromosome that is marked between points.", pairedLen},
    {E::PairedLenPerSet, "chkPairedLenPerSet", G::SegmentType, 0x10, "Total length of segments in set",
     "Calculates the combined lengths of each of the marked segments in the set.", pairedLen},
    {E::PairedRelLenPerSet, "chkPairedRelLenPerSet", G::SegmentType, 0x20,
     "Percent of set length in segments",
     "Calculates a percent of the length of the entire set that is marked between points.", pairedSet},
    {E::PairedStartEnd, "chkPairedStartEnd", G::SegmentType, 0x40, "Locations of segment ends",
     "Gives the start and end point position for each segment as a distance from the centromere.", none},
    {E::PairedRelStartEnd, "chkPairedRelStartEnd", G::SegmentType, 0x80, "Relative locations of segment ends",
     "Gives the start and end point position for each segment as a relative distance from the centromere.",
     pairedStartEnd},
}};

} // namespace

std::span<const DataElement> dataElements()
{
    return elements;
}

const DataElement& dataElement(Element element)
{
    return elements[static_cast<std::size_t>(element)];
}

} // namespace kg
