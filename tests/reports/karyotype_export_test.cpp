#include "reports/karyotype_export.h"

#include "support/c_locale.h"

#include "platform/app_error.h"
#include "support/fixture_files.h"
#include "xlsx_reader.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kg {
namespace {

HomologueGroup group(int firstRank, int lastRank, std::vector<int> chromosomes, double L, double S,
                     std::optional<double> r, double RL, CentromereClass centromereClass)
{
    HomologueGroup g;
    g.firstRank = firstRank;
    g.lastRank = lastRank;
    g.chromosomes = std::move(chromosomes);
    g.L = L;
    g.S = S;
    g.C = L + S;
    g.r = r;
    g.CI = 100 * S / (L + S);
    g.RL = RL;
    g.centromereClass = centromereClass;
    return g;
}

// A cell whose file name needs quoting in CSV, with a group without a short arm (no r)
// and an odd chromosome left in a group of its own.
CellKaryotype firstCell()
{
    CellKaryotype cell;
    cell.file = "cell \"1\", left.kgx";
    cell.excluded = {6};
    cell.groups = {group(1, 2, {3, 1}, 3, 1, 3.0, 50, CentromereClass::sm),
                   group(3, 4, {2, 4}, 2.4, 0, std::nullopt, 30, CentromereClass::T),
                   group(5, 5, {5}, 0.8, 0.8, 1.0, 20, CentromereClass::M)};
    cell.remainderNote = "5 chromosomes are not a multiple of 2; the last group has 1";
    cell.formula = "2n = 5 = 1M + 2sm + 2T";
    cell.indices[static_cast<std::size_t>(KaryotypeIndex::TF)] = 22.5;
    cell.stebbins = "3B";
    return cell;
}

CellKaryotype secondCell()
{
    CellKaryotype cell;
    cell.file = "b.kgx";
    cell.groups = {group(1, 2, {1, 2}, 4.5, 1.5, 3.0, 60, CentromereClass::sm),
                   group(3, 4, {3, 4}, 2.4, 0, std::nullopt, 24, CentromereClass::T),
                   group(5, 5, {5}, 0.8, 0.8, 1.0, 16, CentromereClass::M)};
    cell.formula = "2n = 5 = 1M + 2sm + 2T";
    cell.indices[static_cast<std::size_t>(KaryotypeIndex::TF)] = 27.5;
    cell.stebbins = "3B";
    return cell;
}

TEST(KaryotypeCsv, QuotesFieldsLeavesAbsentValuesEmptyAndUsesAPointInEveryLocale)
{
    const std::string expected = "file,group,ranks,chromosomes,L,S,C,r,CI,RL,class\r\n"
                                 "\"cell \"\"1\"\", left.kgx\",1,1-2,\"3, 1\",3,1,4,3,25,50,sm\r\n"
                                 "\"cell \"\"1\"\", left.kgx\",2,3-4,\"2, 4\",2.4,0,2.4,,0,30,T\r\n"
                                 "\"cell \"\"1\"\", left.kgx\",3,5,5,0.8,0.8,1.6,1,50,20,M\r\n"
                                 "b.kgx,1,1-2,\"1, 2\",4.5,1.5,6,3,25,60,sm\r\n"
                                 "b.kgx,2,3-4,\"3, 4\",2.4,0,2.4,,0,24,T\r\n"
                                 "b.kgx,3,5,5,0.8,0.8,1.6,1,50,16,M\r\n";
    for (const char* locale : {"C", test::commaLocale}) {
        SCOPED_TRACE(locale);
        const test::CLocale set(locale);
        ASSERT_TRUE(set.active()) << locale << " is not installed";
        EXPECT_EQ(karyotypeCsv({firstCell(), secondCell()}), expected);
    }
    EXPECT_EQ(karyotypeCsv({}), "file,group,ranks,chromosomes,L,S,C,r,CI,RL,class\r\n");
}

// Values computed in double precision keep every digit: each reads back as the same double,
// as the workbook holds it, not as the nearest 32-bit float.
TEST(KaryotypeCsv, EveryValueReadsBackAsTheSameDouble)
{
    CellKaryotype cell;
    cell.file = "c.kgx";
    const HomologueGroup g =
        group(1, 1, {1}, 10.0 / 3.0, 2.0 / 7.0, (10.0 / 3.0) / (2.0 / 7.0), 100.0 / 3.0, CentromereClass::st);
    cell.groups = {g};
    const std::string csv = karyotypeCsv({cell});
    const std::string row = csv.substr(csv.find("\r\n") + 2);
    std::vector<std::string> fields;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = row.find_first_of(",\r", start);
        fields.push_back(row.substr(start, end == std::string::npos ? end : end - start));
    }
    ASSERT_GE(fields.size(), 10u) << row;
    const double values[] = {g.L, g.S, g.C, g.r.value(), g.CI.value(), g.RL};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const std::string& text = fields[4 + i];
        double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        EXPECT_EQ(read, values[i]) << text;
        EXPECT_NE(read, static_cast<double>(static_cast<float>(values[i]))) << text << " is a float's text";
    }
}

std::vector<std::string> sheetNames(const QString& xlsx)
{
    std::vector<std::string> names;
    QXmlStreamReader xml(QByteArray::fromStdString(test::xlsxEntry(xlsx, "xl/workbook.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (test::xlsx_detail::opens(xml, "sheet"))
            names.push_back(test::xlsx_detail::attribute(xml, "name"));
    }
    return names;
}

// The cells of sheet `number` (from 1), with the workbook's shared strings.
test::XlsxWorkbook sheet(const QString& xlsx, int number)
{
    test::XlsxWorkbook book;
    test::xlsx_detail::readSheet(test::xlsxEntry(xlsx, QString("xl/worksheets/sheet%1.xml").arg(number)),
                                 book);
    test::xlsx_detail::readSharedStrings(test::xlsxEntry(xlsx, "xl/sharedStrings.xml"), book);
    return book;
}

TEST(KaryotypeWorkbook, OneCellHasItsGroupsAndIndicesWithFormulasAndCitations)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("karyotype.xlsx");
    saveKaryotypeWorkbook(path.toStdString(), {firstCell()});
    EXPECT_EQ(sheetNames(path), (std::vector<std::string>{"Groups", "Indices"}));

    const test::XlsxWorkbook groups = sheet(path, 1);
    EXPECT_EQ(groups.text("A1"), "File");
    EXPECT_EQ(groups.text("K1"), "Class");
    EXPECT_EQ(groups.text("A2"), "cell \"1\", left.kgx");
    EXPECT_EQ(groups.text("C2"), "1-2");
    EXPECT_EQ(groups.text("D2"), "3, 1");
    EXPECT_DOUBLE_EQ(groups.number("G2"), 4);
    EXPECT_DOUBLE_EQ(groups.number("F3"), 0) << "a zero is a value";
    EXPECT_FALSE(groups.cells.contains("H3")) << "no r without a short arm";
    EXPECT_EQ(groups.text("K4"), "M");
    EXPECT_FALSE(groups.cells.contains("A5"));

    const test::XlsxWorkbook indices = sheet(path, 2);
    const KaryotypeIndexDefinition& tf = karyotypeIndexDefinitions()[0];
    EXPECT_EQ(indices.text("A2"), tf.name);
    EXPECT_EQ(indices.text("B2"), tf.formula);
    EXPECT_EQ(indices.text("C2"), tf.citation);
    EXPECT_EQ(indices.text("D1"), "cell \"1\", left.kgx");
    EXPECT_DOUBLE_EQ(indices.number("D2"), 22.5);
    EXPECT_FALSE(indices.cells.contains("D3")) << "an absent index is left empty";
    EXPECT_FALSE(indices.cells.contains("E1")) << "no mean of one cell";
    const int formulaRow = 2 + static_cast<int>(karyotypeIndexCount);
    EXPECT_EQ(indices.text("A" + std::to_string(formulaRow)), "Karyotype formula");
    EXPECT_EQ(indices.text("D" + std::to_string(formulaRow)), "2n = 5 = 1M + 2sm + 2T");
    EXPECT_EQ(indices.text("D" + std::to_string(formulaRow + 1)), "3B");
}

TEST(KaryotypeWorkbook, SeveralCellsAddTheirMeanAndSdAndTheCellsSheet)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("karyotype.xlsx");
    saveKaryotypeWorkbook(path.toStdString(), {firstCell(), secondCell()});
    EXPECT_EQ(sheetNames(path), (std::vector<std::string>{"Groups", "Indices", "Cells"}));

    EXPECT_EQ(sheet(path, 1).text("A5"), "b.kgx") << "the second cell's groups follow the first's";

    const test::XlsxWorkbook indices = sheet(path, 2);
    EXPECT_EQ(indices.text("F1"), "Mean");
    EXPECT_EQ(indices.text("G1"), "SD");
    EXPECT_DOUBLE_EQ(indices.number("F2"), 25);
    EXPECT_NEAR(indices.number("G2"), std::sqrt(12.5), 1e-9);

    const test::XlsxWorkbook cells = sheet(path, 3);
    EXPECT_EQ(cells.text("C1"), "C mean (µm)");
    EXPECT_EQ(cells.text("B2"), "1-2");
    EXPECT_DOUBLE_EQ(cells.number("C2"), 5);
    EXPECT_NEAR(cells.number("D2"), std::sqrt(2.0), 1e-9);
    EXPECT_DOUBLE_EQ(cells.number("E2"), 55) << "RL";
    EXPECT_DOUBLE_EQ(cells.number("G2"), 3) << "r";
    EXPECT_DOUBLE_EQ(cells.number("H2"), 0) << "the same r in both cells";
    EXPECT_FALSE(cells.cells.contains("G3")) << "no r in either cell";
    EXPECT_EQ(cells.text("B4"), "5");
}

TEST(KaryotypeWorkbook, AFailedSaveSaysWhyAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    const std::string old = folder.filePath("old.xlsx").toStdString();
    test::writeBytes(old, "before");

    CellKaryotype tooLong = firstCell();
    tooLong.file = std::string(40000, 'x'); // more than a cell holds
    try {
        saveKaryotypeWorkbook(old, {tooLong});
        ADD_FAILURE() << "saved a text of 40000 characters";
    } catch (const FileAccessError& error) {
        ADD_FAILURE() << error.what();
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), errorNumbers::internalError);
        EXPECT_TRUE(
            std::string(error.what()).starts_with("Could not make the workbook: Groups row 2 column 1: "))
            << error.what();
    }
    EXPECT_EQ(test::fileBytes(old), "before");

    CellKaryotype fewer = secondCell();
    fewer.groups.pop_back();
    EXPECT_THROW(saveKaryotypeWorkbook(old, {firstCell(), fewer}), KaryotypeError);
    EXPECT_EQ(test::fileBytes(old), "before");

    const std::string missingFolder = folder.filePath("gone/karyotype.xlsx").toStdString();
    try {
        saveKaryotypeWorkbook(missingFolder, {firstCell()});
        ADD_FAILURE() << "saved " << missingFolder;
    } catch (const FileAccessError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Could not save " + missingFolder)) << error.what();
    }
}

} // namespace
} // namespace kg
