#pragma once

#include "model/measuring_set.h"
#include "model/report_format.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kg {

namespace pointsListFormat {
constexpr std::string_view magic = "KaryographerPoints";
constexpr float version = 3.0f;
// Text items are quoted without escaping and stand one to a line.
constexpr std::u32string_view unstorable = U"\"\r\n";
// The first item as the file holds it.
constexpr std::string_view firstLine = "\"KaryographerPoints\"";
// Nine types and twenty-five formats fit many times over.
constexpr std::uint64_t largestFile = std::uint64_t{1} << 20;
} // namespace pointsListFormat

// The content of a points-list file.
struct PointsListFile {
    std::vector<PointType> PointTypes; // user types 1 to n, in order
    std::vector<ReportFormat> ReportFormats;
};

// Decodes a whole points-list file; throws FormatError for anything that is not one.
PointsListFile decodePointsList(std::string_view bytes);

// Makes `types` the set's user types 1 to n; the records beyond n stay as they are.
void applyPointTypes(const std::vector<PointType>& types, MeasuringSet& set);

// The points-list file of the set's user types with `formats`; a copy passes none.
// Throws SaveRefusedError for content the file cannot hold or read back.
std::string encodePointsList(const MeasuringSet& set, std::span<const ReportFormat> formats);

// What saving a points list with its formats writes right after it was read.
// Throws FormatError or SaveRefusedError.
std::string resavedPointsList(std::string_view bytes);

} // namespace kg
