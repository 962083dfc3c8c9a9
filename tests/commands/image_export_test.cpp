#include "commands/image_export.h"

#include "command_fixture.h"
#include "commands/repaint.h"
#include "support/file_size_limit.h"
#include "view/image_file_facts.h"
#include "view/image_loading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace kg {
namespace {

using test::FileSizeLimit;

// Its file, like that of a real spread, is larger than a file write buffer (16 KiB).
constexpr int width = 120;
constexpr int height = 60;
const QRgb grey = qRgb(128, 128, 128);
const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);
const QRect textArea(5, 20, 40, 20);

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the view looked like at each redraw.
struct Redraw {
    int level;
    bool tracingOnly;
    bool pictureShown;
    bool operator==(const Redraw&) const = default;
};

// A grey bitmap with chromosome 1 traced in red along row 10 and a green annotation
// below it, shown at 3:1 while chromosome 2 is being traced.
class ImageExport : public test::CommandFixture {
protected:
    ImageExport()
    {
        project.ImageOpen = true;
        project.ProjectName = "cell 7";
        prefs.ImagesDir = dir.path().toStdString();
        // What the view looked like at each redraw: its zoom, the copy's kind, picMain shown.
        window.onPictureChanged = [this] {
            const std::vector<bool>& shown = window.pictureShown;
            redraws.push_back(
                {static_cast<int>(view.ZoomFactor), view.TracingOnly, shown.empty() || shown.back()});
        };
        view.Bitmap = QImage(width, height, QImage::Format_Indexed8);
        view.Bitmap.setColorTable({grey});
        view.Bitmap.fill(0);
        // 10000 and 3937 pixels per metre, unlike anything Qt writes.
        view.BitmapHeader.bytes[0] = 'B';
        view.BitmapHeader.bytes[1] = 'M';
        for (const auto& [offset, value] : {std::pair{38, 10000}, std::pair{42, 3937}}) {
            for (int i = 0; i < 4; ++i)
                view.BitmapHeader.bytes[static_cast<std::size_t>(offset + i)] =
                    static_cast<std::uint8_t>(value >> (8 * i));
        }
        view.BitmapHeader.length = BitmapHeader::size;

        set.appendMark(markAt(codes::chromosomeStart, 10));
        set.appendMark(markAt(0, 50));
        set.ChromosomeNumber = 2;
        TextNote note;
        note.Text = "WW";
        note.FontSize = 14;
        note.Bold = true;
        note.Color = static_cast<std::int32_t>(rgb(0, 255, 0));
        note.X = static_cast<float>(textArea.x());
        note.Y = static_cast<float>(textArea.y());
        set.TextNotes.push_back(note);

        view.ZoomLevel = 3;
        repaint(doc, services);
        redraws.clear();
    }

    static Mark markAt(int code, float x)
    {
        Mark mark;
        mark.Chromosome = 1;
        mark.Code = static_cast<std::int16_t>(code);
        mark.Color = static_cast<std::int32_t>(colors::red);
        mark.X = x;
        mark.Y = 10;
        return mark;
    }

    void setOverlay(const char* item, bool hide, bool& flag)
    {
        menus.setChecked(item, hide);
        flag = hide;
    }

    void exportTo(ImageCopy copy, const QString& path)
    {
        dialogs.answerSaveFile(path.toStdString());
        saveImageCopy(doc, services, copy);
    }

    QImage written() const { return QImage(target).convertToFormat(QImage::Format_RGB32); }

    static bool showsText(const QImage& picture)
    {
        for (int y = textArea.top(); y <= textArea.bottom(); ++y) {
            for (int x = textArea.left(); x <= textArea.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qGreen(pixel) - qRed(pixel) > 60)
                    return true;
            }
        }
        return false;
    }

    void expectViewBackAtTheUsersZoom() const
    {
        EXPECT_EQ(view.ZoomLevel, 3);
        EXPECT_EQ(view.ZoomFactor, 3.0f);
        EXPECT_FALSE(view.TracingOnly);
        EXPECT_TRUE(canvas.showsBitmap());
        ASSERT_FALSE(redraws.empty());
        EXPECT_EQ(redraws.back(), (Redraw{3, false, false}));
        ASSERT_FALSE(window.pictureShown.empty());
        EXPECT_TRUE(window.pictureShown.back());
    }

    QString target = dir.filePath(QStringLiteral("copy.bmp"));
    const Canvas& canvas = doc.canvas;
    std::vector<Redraw> redraws;
};

struct CopyCase {
    ImageCopy copy;
    const char* filter;
    const char* presetName;
    QRgb background;
    // GoogleTest would otherwise print the bytes, padding included, which valgrind flags.
    friend void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.presetName; }
};

class ImageCopies : public ImageExport, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(ImageCopies, WriteTheWholePictureAtOneToOneWithTheProjectsResolution)
{
    const CopyCase& c = GetParam();
    exportTo(c.copy, target);

    ASSERT_EQ(dialogs.prompts().size(), 1u);
    const FileDialogRequest& request = dialogs.prompts()[0].file;
    EXPECT_EQ(request.title, "Please choose a folder and enter a file name:");
    EXPECT_EQ(request.filter, c.filter);
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.initialFolder, dir.path().toStdString());
    EXPECT_EQ(request.presetName, c.presetName);
    EXPECT_TRUE(request.confirmOverwrite);

    const QByteArray file = fileBytes(target);
    ASSERT_GE(file.size(), 54);
    EXPECT_TRUE(file.startsWith("BM"));
    EXPECT_EQ(file.mid(30, 4), QByteArray(4, '\0')) << "compressed";
    EXPECT_EQ(file.mid(38, 8), QByteArray(reinterpret_cast<const char*>(&view.BitmapHeader.bytes[38]), 8));
    const QImage picture = written();
    ASSERT_EQ(picture.size(), QSize(width, height));
    EXPECT_EQ(picture.pixel(30, 10), red);
    EXPECT_EQ(picture.pixel(30, 5), c.background);
    EXPECT_TRUE(showsText(picture));

    EXPECT_EQ(redraws.front(), (Redraw{1, c.copy == ImageCopy::Tracing, false}));
    EXPECT_EQ(redraws.size(), 2u);
    expectViewBackAtTheUsersZoom();
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ImageCopies,
                         ::testing::Values(CopyCase{ImageCopy::Composite,
                                                    "Windows Bitmap (*.bmp)|*.bmp|PNG Image (*.png)|*.png|"
                                                    "TIFF Image (*.tif;*.tiff)|*.tif;*.tiff",
                                                    "Copy of cell 7", grey},
                                           CopyCase{ImageCopy::Tracing,
                                                    "Bitmap Image (*.bmp)|*.bmp|PNG Image (*.png)|*.png|"
                                                    "TIFF Image (*.tif;*.tiff)|*.tif;*.tiff",
                                                    "Tracing of cell 7", white}));

// A white 5 µm scale bar at the bottom right: 50 image pixels at 10 pixels to the µm, in
// row 46 from column 58 to 107, on black.
TEST_F(ImageExport, TheScaleBarAndLengthsAreInTheCompositeCopyOnlyWhenShownAndCalibrated)
{
    view.Overlays.ScaleBar = {true, 5, ScaleBarCorner::BottomRight, colors::white};
    const auto barRow = [](const QImage& picture) {
        int white = 0;
        for (int x = 0; x < picture.width(); ++x)
            white += picture.pixel(x, 46) == qRgb(255, 255, 255) ? 1 : 0;
        return white;
    };
    exportTo(ImageCopy::Composite, target);
    EXPECT_EQ(written().pixel(80, 46), grey) << "no magnification, so no bar";

    set.Magnification = 100;
    set.ImageResolution = 1000;
    exportTo(ImageCopy::Composite, target);
    QImage picture = written();
    EXPECT_EQ(barRow(picture), 50);
    EXPECT_EQ(picture.pixel(58, 46), white);
    EXPECT_EQ(picture.pixel(107, 46), white);
    EXPECT_EQ(picture.pixel(57, 46), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(108, 46), qRgb(0, 0, 0));
    expectViewBackAtTheUsersZoom();

    // The lengths' white box lies above chromosome 1's start at (10, 10), where the image is grey.
    EXPECT_EQ(picture.pixel(12, 6), grey);
    view.Overlays.ShowLengths = true;
    exportTo(ImageCopy::Composite, target);
    EXPECT_EQ(written().pixel(12, 6), white);

    exportTo(ImageCopy::Tracing, dir.filePath(QStringLiteral("tracing.bmp")));
    target = dir.filePath(QStringLiteral("tracing.bmp"));
    picture = written();
    EXPECT_EQ(picture.pixel(57, 46), white) << "the tracing copy has no bar";
    EXPECT_EQ(barRow(picture), picture.width());
    EXPECT_EQ(picture.pixel(30, 10), red);
}

// A 16-bit microscope image is written as the user sees it, with its resolution.
TEST_F(ImageExport, ACompositeOfA16BitTiffShowsItsContrastInThePngOrTiffChosen)
{
    set.ImagePath = test::fixturePath("grey16.tif");
    loadImageIntoView(set.ImagePath, view, set);
    view.ZoomLevel = 3;
    repaint(doc, services);
    for (const char* name : {"copy.png", "copy.tif"}) {
        target = dir.filePath(QString::fromLatin1(name));
        exportTo(ImageCopy::Composite, target);
        const QByteArray file = fileBytes(target);
        const std::optional<FileResolution> stated =
            fileResolutionOf(std::string_view(file.constData(), static_cast<std::size_t>(file.size())));
        ASSERT_TRUE(stated) << name;
        EXPECT_NEAR(stated->horizontal, 118.11, 1e-6);
        const QImage picture = written();
        EXPECT_EQ(picture.pixel(0, 20), qRgb(0, 0, 0)) << name;        // 1000, the darkest
        EXPECT_EQ(picture.pixel(39, 20), qRgb(255, 255, 255)) << name; // 5000, the brightest
        EXPECT_EQ(picture.pixel(30, 10), red) << name;
    }
}

struct OverlayCase {
    ImageCopy copy;
    bool hideText;
    bool textInCopy;
    bool textStaysHidden;
    friend void PrintTo(const OverlayCase& c, std::ostream* os)
    {
        *os << (c.copy == ImageCopy::Composite ? "composite" : "tracing")
            << (c.hideText ? ", text hidden" : "");
    }
};

class CopyOverlays : public ImageExport, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(CopyOverlays, EveryOldTracingGoesIntoACopyAndEveryTextIntoTheComposite)
{
    const OverlayCase& c = GetParam();
    setOverlay("mnuImageHideTracing", true, view.HideOldTracing);
    setOverlay("mnuImageHideText", c.hideText, view.HideOldText);
    exportTo(c.copy, target);

    const QImage picture = written();
    EXPECT_EQ(picture.pixel(30, 10), red);
    EXPECT_EQ(showsText(picture), c.textInCopy);
    EXPECT_FALSE(menus.item("mnuImageHideTracing").checked);
    EXPECT_FALSE(view.HideOldTracing);
    EXPECT_EQ(menus.item("mnuImageHideText").checked, c.textStaysHidden);
    EXPECT_EQ(view.HideOldText, c.textStaysHidden);
    expectViewBackAtTheUsersZoom();
}

INSTANTIATE_TEST_SUITE_P(TextOptionByKind, CopyOverlays,
                         ::testing::Values(OverlayCase{ImageCopy::Composite, true, true, false},
                                           OverlayCase{ImageCopy::Tracing, true, false, true},
                                           OverlayCase{ImageCopy::Tracing, false, true, false}));

TEST_F(ImageExport, CancellingTheDialogWritesAndChangesNothing)
{
    setOverlay("mnuImageHideTracing", true, view.HideOldTracing);
    setOverlay("mnuImageHideText", true, view.HideOldText);
    const std::size_t ops = canvas.size();
    dialogs.answerSaveFile(std::nullopt);
    saveImageCopy(doc, services, ImageCopy::Composite);

    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(redraws.empty());
    EXPECT_TRUE(window.pictureShown.empty());
    EXPECT_TRUE(menus.item("mnuImageHideTracing").checked && view.HideOldTracing);
    EXPECT_TRUE(menus.item("mnuImageHideText").checked && view.HideOldText);
    EXPECT_EQ(canvas.size(), ops);
}

TEST_F(ImageExport, WithoutAnImageThereIsNothingToSave)
{
    project.ImageOpen = false;
    dialogs.answerMessage();
    saveImageCopy(doc, services, ImageCopy::Tracing);

    ASSERT_EQ(dialogs.prompts().size(), 1u);
    const Message& message = dialogs.prompts()[0].message;
    EXPECT_EQ(message.title, "Karyographer");
    EXPECT_EQ(message.text, "There is no image to save.");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_TRUE(redraws.empty());
}

TEST_F(ImageExport, AFailedWriteIsReportedLeavesTheOldFileAndRestoresTheView)
{
    const QByteArray old("an older copy");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    const QString missingFolder = dir.filePath(QStringLiteral("no such folder/copy.bmp"));
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "disk full" : "missing folder");
        redraws.clear();
        dialogs.clearPrompts();
        dialogs.answerSaveFile((full ? target : missingFolder).toStdString()).answerMessage();
        std::optional<FileSizeLimit> limit;
        if (full)
            limit.emplace(1000);
        saveImageCopy(doc, services, ImageCopy::Tracing);
        limit.reset();

        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].title, "Error encountered");
        EXPECT_TRUE(dialogs.messages()[0].text.starts_with("Form 'frmMain' caused an error:  75\n"));
        EXPECT_EQ(fileBytes(target), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("copy.bmp")});
        expectViewBackAtTheUsersZoom();
    }
}

} // namespace
} // namespace kg
