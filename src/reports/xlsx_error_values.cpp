#include "reports/xlsx_error_values.h"

#include "platform/app_error.h"

namespace kg {

std::string withErrorValues(std::string sheetXml, const std::vector<std::string>& cells)
{
    constexpr std::string_view stringResult = " t=\"str\"";
    constexpr std::string_view errorResult = " t=\"e\"";
    std::size_t from = 0;
    for (const std::string& cell : cells) {
        // The reference's closing quote keeps "A1" from matching "A10".
        const std::size_t start = sheetXml.find("<c r=\"" + cell + "\"", from);
        const std::size_t end = start == std::string::npos ? start : sheetXml.find('>', start);
        const std::size_t type = end == std::string::npos ? end : sheetXml.find(stringResult, start);
        if (type == std::string::npos || type > end)
            throw AppError(errorNumbers::internalError, "Could not make the workbook: cell " + cell +
                                                            " holds no formula with a text result");
        sheetXml.replace(type, stringResult.size(), errorResult);
        from = type;
    }
    return sheetXml;
}

} // namespace kg
