#include "reports/karyotype_export.h"

#include "model/number_text.h"
#include "reports/workbook_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <xlsxwriter.h>

namespace kg {
namespace {

std::string ranksText(const HomologueGroup& group)
{
    // Consecutive ranks as a range; a pairing's ranks one by one ("1 4").
    const bool consecutive =
        group.ranks.empty() || group.lastRank - group.firstRank + 1 == static_cast<int>(group.ranks.size());
    if (!consecutive) {
        std::string text;
        for (const int rank : group.ranks)
            text += (text.empty() ? "" : " ") + std::to_string(rank);
        return text;
    }
    return group.firstRank == group.lastRank
               ? std::to_string(group.firstRank)
               : std::to_string(group.firstRank) + "-" + std::to_string(group.lastRank);
}

std::string numbersText(const std::vector<int>& numbers)
{
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    return text;
}

// Computed in double precision: the text that reads back as the same double, as the
// workbook holds it.
std::string csvNumber(std::optional<double> value)
{
    return value && std::isfinite(*value) ? roundTripText(*value) : std::string();
}

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A sheet as rows of cells: nothing, a number or a text.
using SheetValue = std::variant<std::monostate, double, std::string>;
using SheetRow = std::vector<SheetValue>;

struct SheetTable {
    const char* name;
    std::vector<SheetRow> rows; // the first row is the heading
};

SheetValue valueOf(std::optional<double> value)
{
    if (value && std::isfinite(*value))
        return *value;
    return {};
}

const char* const groupHeadings[] = {"File",   "Group", "Ranks", "Chromosomes", "L (µm)", "S (µm)",
                                     "C (µm)", "r",     "CI",    "RL",          "Class"};

SheetTable groupsTable(const std::vector<CellKaryotype>& cells)
{
    SheetTable table{"Groups", {}};
    table.rows.emplace_back(std::begin(groupHeadings), std::end(groupHeadings));
    for (const CellKaryotype& cell : cells) {
        for (std::size_t g = 0; g < cell.groups.size(); ++g) {
            const HomologueGroup& group = cell.groups[g];
            table.rows.push_back({cell.file, static_cast<double>(g + 1), ranksText(group),
                                  numbersText(group.chromosomes), group.L, group.S, group.C, valueOf(group.r),
                                  valueOf(group.CI), group.RL,
                                  std::string(classText(group.centromereClass))});
        }
    }
    return table;
}

SheetTable indicesTable(const std::vector<CellKaryotype>& cells, const std::optional<CellsSummary>& summary)
{
    SheetTable table{"Indices", {}};
    SheetRow heading{std::string("Index"), std::string("Formula"), std::string("Citation")};
    for (const CellKaryotype& cell : cells)
        heading.emplace_back(cell.file);
    if (summary) {
        heading.emplace_back(std::string("Mean"));
        heading.emplace_back(std::string("SD"));
    }
    table.rows.push_back(std::move(heading));

    for (const KaryotypeIndexDefinition& definition : karyotypeIndexDefinitions()) {
        const auto index = static_cast<std::size_t>(definition.index);
        SheetRow row{std::string(definition.name), std::string(definition.formula),
                     std::string(definition.citation)};
        for (const CellKaryotype& cell : cells)
            row.push_back(valueOf(cell.indices[index]));
        if (summary) {
            row.push_back(valueOf(summary->indices[index].mean));
            row.push_back(valueOf(summary->indices[index].sd));
        }
        table.rows.push_back(std::move(row));
    }

    const auto textRow = [&](const char* caption, const char* formula, const char* citation,
                             std::string CellKaryotype::*member) {
        SheetRow row{std::string(caption), std::string(formula), std::string(citation)};
        for (const CellKaryotype& cell : cells)
            row.emplace_back(cell.*member);
        table.rows.push_back(std::move(row));
    };
    textRow("Karyotype formula", "2n = count per class", "", &CellKaryotype::formula);
    textRow("Stebbins class", "share of r > 2; longest / shortest", "Stebbins 1971",
            &CellKaryotype::stebbins);

    SheetRow excluded{std::string("Excluded chromosomes"), std::string("finished, without a centromere"),
                      std::string()};
    SheetRow notes{std::string("Note"), std::string(), std::string()};
    for (const CellKaryotype& cell : cells) {
        excluded.emplace_back(numbersText(cell.excluded));
        notes.emplace_back(cell.remainderNote);
    }
    table.rows.push_back(std::move(excluded));
    table.rows.push_back(std::move(notes));
    return table;
}

SheetTable cellsTable(const std::vector<CellKaryotype>& cells, const CellsSummary& summary)
{
    SheetTable table{"Cells", {}};
    table.rows.push_back({std::string("Group"), std::string("Ranks"), std::string("C mean (µm)"),
                          std::string("C SD (µm)"), std::string("RL mean"), std::string("RL SD"),
                          std::string("r mean"), std::string("r SD"), std::string("CI mean"),
                          std::string("CI SD")});
    for (std::size_t g = 0; g < summary.groups.size(); ++g) {
        const GroupAcrossCells& group = summary.groups[g];
        SheetRow row{static_cast<double>(g + 1), ranksText(cells.front().groups[g])};
        for (const MeanSd* values : {&group.C, &group.RL, &group.r, &group.CI}) {
            row.push_back(valueOf(values->mean));
            row.push_back(valueOf(values->sd));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::size_t charactersIn(const std::string& utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void writeSheet(lxw_workbook* workbook, lxw_format* heading, const SheetTable& table)
{
    constexpr double defaultColumnWidth = 8.43;
    constexpr double widestColumn = 40; // longer texts overflow into the empty cells beside them
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, table.name);
    if (!sheet)
        checkWorkbook(LXW_ERROR_MEMORY_MALLOC_FAILED, std::string("sheet ") + table.name);
    std::vector<double> widths;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const SheetRow& row = table.rows[r];
        widths.resize(std::max(widths.size(), row.size()), defaultColumnWidth);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const auto rowIndex = static_cast<lxw_row_t>(r);
            const auto column = static_cast<lxw_col_t>(c);
            lxw_format* format = r == 0 ? heading : nullptr;
            lxw_error error = LXW_NO_ERROR;
            if (const double* number = std::get_if<double>(&row[c])) {
                error = worksheet_write_number(sheet, rowIndex, column, *number, format);
            } else if (const std::string* text = std::get_if<std::string>(&row[c]); text && !text->empty()) {
                error = worksheet_write_string(sheet, rowIndex, column, text->c_str(), format);
                widths[c] = std::max(widths[c], std::min(charactersIn(*text) + 1.0, widestColumn));
            }
            checkWorkbook(error, std::string(table.name) + " row " + std::to_string(r + 1) + " column " +
                                     std::to_string(c + 1));
        }
    }
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const auto column = static_cast<lxw_col_t>(c);
        if (widths[c] > defaultColumnWidth)
            checkWorkbook(worksheet_set_column(sheet, column, column, widths[c], nullptr), "column width");
    }
    worksheet_freeze_panes(sheet, 1, 0);
}

// The sheets hold numbers and texts only, no formulas, so no cell shows an error.
ErrorCells fillWorkbook(lxw_workbook& workbook, const std::vector<SheetTable>& tables)
{
    lxw_format* heading = workbook_add_format(&workbook);
    if (!heading)
        checkWorkbook(LXW_ERROR_MEMORY_MALLOC_FAILED, "heading format");
    format_set_bold(heading);
    for (const SheetTable& table : tables)
        writeSheet(&workbook, heading, table);
    return {};
}

} // namespace

std::string karyotypeCsv(const std::vector<CellKaryotype>& cells)
{
    std::string csv = "file,group,ranks,chromosomes,L,S,C,r,CI,RL,class\r\n";
    for (const CellKaryotype& cell : cells) {
        for (std::size_t g = 0; g < cell.groups.size(); ++g) {
            const HomologueGroup& group = cell.groups[g];
            const std::string fields[] = {csvField(cell.file),
                                          std::to_string(g + 1),
                                          ranksText(group),
                                          csvField(numbersText(group.chromosomes)),
                                          csvNumber(group.L),
                                          csvNumber(group.S),
                                          csvNumber(group.C),
                                          csvNumber(group.r),
                                          csvNumber(group.CI),
                                          csvNumber(group.RL),
                                          std::string(classText(group.centromereClass))};
            for (const std::string& field : fields)
                csv += (&field == fields ? "" : ",") + field;
            csv += "\r\n";
        }
    }
    return csv;
}

void saveKaryotypeWorkbook(const std::string& path, const std::vector<CellKaryotype>& cells)
{
    // Summarised first, so that cells that cannot be compared leave no file at all.
    std::optional<CellsSummary> summary;
    if (cells.size() >= 2)
        summary = summariseCells(cells);
    std::vector<SheetTable> tables{groupsTable(cells), indicesTable(cells, summary)};
    if (summary)
        tables.push_back(cellsTable(cells, *summary));

    saveWorkbook(path, [&tables](lxw_workbook& workbook) { return fillWorkbook(workbook, tables); });
}

} // namespace kg
