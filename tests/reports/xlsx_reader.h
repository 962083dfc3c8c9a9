#pragma once

// Reads back what a test needs of an .xlsx file: the cells of its first sheet with their
// formulas, values and number formats, its shared strings, defined names, frozen pane and
// column widths. The archive is opened with the unzip command.

#include <QProcess>
#include <QString>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kg::test {

struct XlsxCell {
    std::string
        type; // the "t" attribute: "s" for a shared string, empty or "n" for a number, "e" for an error
    int style = 0;
    bool hasFormula = false;
    std::string formula;
    std::string value;
};

struct XlsxWorkbook {
    std::map<std::string, XlsxCell> cells; // by A1 reference
    std::vector<std::string> sharedStrings;
    std::map<std::string, std::string> definedNames;
    std::vector<std::string> styleFormats; // the number format code of each cell style
    std::map<int, std::string> formatCodes;
    std::map<int, double> columnWidths; // by column from 1
    std::string frozenTopLeft;          // the first cell below and right of the frozen pane

    // The shared string of a text cell; throws for any other cell.
    std::string text(const std::string& cell) const
    {
        const XlsxCell& c = cells.at(cell);
        if (c.type != "s")
            throw std::runtime_error(cell + " is no text");
        return sharedStrings.at(std::stoul(c.value));
    }

    // The number a cell holds; not a number when it holds a text, an error or nothing.
    double number(const std::string& cell) const
    {
        const auto found = cells.find(cell);
        if (found == cells.end() || (found->second.type != "" && found->second.type != "n"))
            return std::nan("");
        const std::string& value = found->second.value;
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        return value.empty() || *end != '\0' ? std::nan("") : number;
    }

    // The error a cell holds ("#DIV/0!"); empty when it holds none.
    std::string error(const std::string& cell) const
    {
        const auto found = cells.find(cell);
        return found != cells.end() && found->second.type == "e" ? found->second.value : std::string();
    }

    std::string numberFormat(const std::string& cell) const { return styleFormats.at(cells.at(cell).style); }
};

// The bytes of `entry`, empty when the archive has no such entry.
inline std::string xlsxEntry(const QString& xlsx, const QString& entry)
{
    constexpr int noSuchEntry = 11;
    QProcess unzip;
    unzip.start("unzip", {"-p", xlsx, entry});
    if (!unzip.waitForFinished(30000) || (unzip.exitCode() != 0 && unzip.exitCode() != noSuchEntry))
        throw std::runtime_error("unzip -p " + xlsx.toStdString() + " " + entry.toStdString() +
                                 " failed: " + unzip.readAllStandardError().toStdString());
    return unzip.readAllStandardOutput().toStdString();
}

namespace xlsx_detail {

inline std::string attribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QString::fromLatin1(name)).toString().toStdString();
}

inline bool opens(const QXmlStreamReader& xml, const char* name)
{
    return xml.isStartElement() && xml.name() == QString::fromLatin1(name);
}

inline std::string textOf(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
}

inline void readSheet(const std::string& bytes, XlsxWorkbook& book)
{
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    XlsxCell* cell = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "c")) {
            cell = &book.cells[attribute(xml, "r")];
            cell->type = attribute(xml, "t");
            const std::string style = attribute(xml, "s");
            cell->style = style.empty() ? 0 : std::stoi(style);
        } else if (opens(xml, "f") && cell) {
            cell->hasFormula = true;
            cell->formula = textOf(xml);
        } else if (opens(xml, "v") && cell) {
            cell->value = textOf(xml);
        } else if (opens(xml, "pane") && attribute(xml, "state") == "frozen") {
            book.frozenTopLeft = attribute(xml, "topLeftCell");
        } else if (opens(xml, "col")) {
            for (int column = std::stoi(attribute(xml, "min")); column <= std::stoi(attribute(xml, "max"));
                 ++column)
                book.columnWidths[column] = std::stod(attribute(xml, "width"));
        }
    }
}

inline void readStyles(const std::string& bytes, XlsxWorkbook& book)
{
    // Built-in codes the tests meet; the others are declared in the file.
    book.formatCodes = {{0, "General"}, {9, "0%"}, {10, "0.00%"}};
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    bool inCellStyles = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "numFmt"))
            book.formatCodes[std::stoi(attribute(xml, "numFmtId"))] = attribute(xml, "formatCode");
        else if (opens(xml, "cellXfs"))
            inCellStyles = true;
        else if (xml.isEndElement() && xml.name() == QString::fromLatin1("cellXfs"))
            inCellStyles = false;
        else if (opens(xml, "xf") && inCellStyles)
            book.styleFormats.push_back(book.formatCodes[std::stoi(attribute(xml, "numFmtId"))]);
    }
}

inline void readSharedStrings(const std::string& bytes, XlsxWorkbook& book)
{
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "si"))
            book.sharedStrings.push_back(textOf(xml));
    }
}

inline void readDefinedNames(const std::string& bytes, XlsxWorkbook& book)
{
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "definedName")) {
            const std::string name = attribute(xml, "name");
            book.definedNames[name] = textOf(xml);
        }
    }
}

} // namespace xlsx_detail

inline XlsxWorkbook readXlsx(const QString& path)
{
    XlsxWorkbook book;
    xlsx_detail::readSheet(xlsxEntry(path, "xl/worksheets/sheet1.xml"), book);
    xlsx_detail::readStyles(xlsxEntry(path, "xl/styles.xml"), book);
    xlsx_detail::readDefinedNames(xlsxEntry(path, "xl/workbook.xml"), book);
    xlsx_detail::readSharedStrings(xlsxEntry(path, "xl/sharedStrings.xml"), book);
    return book;
}

} // namespace kg::test
