#include "reports/xlsx_sink.h"

#include "platform/app_error.h"
#include "reports/r1c1_formula.h"
#include "reports/workbook_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <xlsxwriter.h>

namespace kg {
namespace {

constexpr int maxRow = 1048576;
constexpr int maxColumn = 16384;
constexpr const char* sheetName = "Sheet1";
constexpr const char* sheetPart = "xl/worksheets/sheet1.xml";
constexpr lxw_row_t frozenRows = 7;         // the header, down to the column headings
constexpr double defaultColumnWidth = 8.43; // the spreadsheet's own
constexpr double widestColumn = 24;         // longer texts overflow into the empty cells beside them

using CellKey = std::pair<int, int>; // row, column

struct SheetCell {
    std::optional<CellWrite> content; // the last Value, Formula or FormulaR1C1 write
    std::string numberFormat;
};

struct Sheet {
    std::map<CellKey, SheetCell> cells;
    std::map<std::string, CellKey> names;
};

Sheet sheetOf(const std::vector<CellWrite>& writes)
{
    Sheet sheet;
    for (const CellWrite& write : writes) {
        const CellKey key{write.row, write.column};
        switch (write.property) {
        case CellProperty::Value:
        case CellProperty::Formula:
        case CellProperty::FormulaR1C1:
            sheet.cells[key].content = write;
            break;
        case CellProperty::NumberFormat:
            sheet.cells[key].numberFormat = write.text;
            break;
        case CellProperty::Name:
            sheet.names[write.text] = key;
            break;
        }
    }
    return sheet;
}

bool isText(const std::optional<CellWrite>& content)
{
    return content && content->property == CellProperty::Value && !content->number;
}

size_t charactersIn(const std::string& utf8)
{
    return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

// Wide enough for the longest text of each column, within bounds; columns that need no
// more than the default are left alone.
std::map<int, double> columnWidthsOf(const Sheet& sheet)
{
    std::map<int, double> widths;
    for (const auto& [key, cell] : sheet.cells) {
        if (!isText(cell.content))
            continue;
        const double width = std::min(charactersIn(cell.content->text) + 1.0, widestColumn);
        if (width > defaultColumnWidth)
            widths[key.second] = std::max(widths[key.second], width);
    }
    return widths;
}

std::string cellText(CellKey key)
{
    return "cell (" + std::to_string(key.first) + ", " + std::to_string(key.second) + ")";
}

class SheetWriter {
public:
    SheetWriter(lxw_workbook* workbook, lxw_worksheet* worksheet)
        : m_workbook(workbook), m_worksheet(worksheet)
    {
    }

    void write(CellKey key, const SheetCell& cell)
    {
        const auto row = static_cast<lxw_row_t>(key.first - 1);
        const auto column = static_cast<lxw_col_t>(key.second - 1);
        lxw_format* format = formatOf(cell.numberFormat);
        lxw_error error = LXW_NO_ERROR;
        if (!cell.content) {
            error = worksheet_write_blank(m_worksheet, row, column, format);
        } else if (cell.content->property == CellProperty::Value) {
            error =
                cell.content->number
                    ? worksheet_write_number(m_worksheet, row, column, *cell.content->number, format)
                    : worksheet_write_string(m_worksheet, row, column, cell.content->text.c_str(), format);
        } else {
            const std::string formula = cell.content->property == CellProperty::FormulaR1C1
                                            ? a1FormulaOf(cell.content->text)
                                            : cell.content->text;
            if (cell.content->error) {
                const std::string text(formulaErrorText(*cell.content->error));
                error = worksheet_write_formula_str(m_worksheet, row, column, formula.c_str(), format,
                                                    text.c_str());
                std::array<char, LXW_MAX_CELL_NAME_LENGTH> reference{};
                lxw_rowcol_to_cell(reference.data(), row, column);
                m_errorCells.emplace_back(reference.data());
            } else {
                error = worksheet_write_formula_num(m_worksheet, row, column, formula.c_str(), format,
                                                    *cell.content->number);
            }
        }
        checkWorkbook(error, cellText(key));
    }

    // The cells written with an error, in sheet order.
    const std::vector<std::string>& errorCells() const { return m_errorCells; }

private:
    lxw_format* formatOf(const std::string& numberFormat)
    {
        if (numberFormat.empty())
            return nullptr;
        lxw_format*& format = m_formats[numberFormat];
        if (!format) {
            format = workbook_add_format(m_workbook);
            if (!format)
                checkWorkbook(LXW_ERROR_MEMORY_MALLOC_FAILED, "number format " + numberFormat);
            format_set_num_format(format, numberFormat.c_str());
        }
        return format;
    }

    lxw_workbook* m_workbook;
    lxw_worksheet* m_worksheet;
    std::map<std::string, lxw_format*> m_formats;
    std::vector<std::string> m_errorCells;
};

ErrorCells fillWorkbook(lxw_workbook& workbook, const Sheet& sheet)
{
    lxw_worksheet* worksheet = workbook_add_worksheet(&workbook, sheetName);
    if (!worksheet)
        checkWorkbook(LXW_ERROR_MEMORY_MALLOC_FAILED, "new sheet");

    SheetWriter writer(&workbook, worksheet);
    for (const auto& [key, cell] : sheet.cells)
        writer.write(key, cell);
    for (const auto& [name, key] : sheet.names) {
        const std::string cell =
            a1FormulaOf("r" + std::to_string(key.first) + "c" + std::to_string(key.second));
        checkWorkbook(workbook_define_name(&workbook, name.c_str(),
                                           ("=" + std::string(sheetName) + "!" + cell).c_str()),
                      "name " + name);
    }
    for (const auto& [column, width] : columnWidthsOf(sheet)) {
        const auto index = static_cast<lxw_col_t>(column - 1);
        checkWorkbook(worksheet_set_column(worksheet, index, index, width, nullptr), "column width");
    }
    worksheet_freeze_panes(worksheet, frozenRows, 0);
    if (writer.errorCells().empty())
        return {};
    return {{sheetPart, writer.errorCells()}};
}

} // namespace

void XlsxSink::write(const CellWrite& cell)
{
    const CellKey key{cell.row, cell.column};
    if (cell.row < 1 || cell.row > maxRow || cell.column < 1 || cell.column > maxColumn)
        throw AppError(errorNumbers::invalidArgument,
                       "The report writes outside the sheet: " + cellText(key));
    if (cell.number && !std::isfinite(*cell.number))
        throw AppError(errorNumbers::invalidArgument,
                       "The report writes a number that is not finite in " + cellText(key));
    const bool formula = cell.property == CellProperty::Formula || cell.property == CellProperty::FormulaR1C1;
    if (formula && cell.number.has_value() == cell.error.has_value())
        throw AppError(errorNumbers::invalidArgument,
                       "The report writes a formula with neither a value nor an error, or both, in " +
                           cellText(key));
    if (!formula && cell.error)
        throw AppError(errorNumbers::invalidArgument,
                       "The report writes an error without a formula in " + cellText(key));
    m_writes.push_back(cell);
}

void XlsxSink::save(const std::string& path) const
{
    const Sheet sheet = sheetOf(m_writes);
    saveWorkbook(path, [&sheet](lxw_workbook& workbook) { return fillWorkbook(workbook, sheet); });
}

} // namespace kg
