#include "commands/check_bitmap_header.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kg {
namespace {

// The first bytes of a file: a two-letter magic and the resolution fields at 38 and 42.
QByteArray headerBytes(const char* magic, std::int32_t horizontal, std::int32_t vertical)
{
    QByteArray bytes(58, '\0');
    bytes[0] = magic[0];
    bytes[1] = magic[1];
    for (int i = 0; i < 4; ++i) {
        bytes[38 + i] = static_cast<char>(horizontal >> (8 * i));
        bytes[42 + i] = static_cast<char>(vertical >> (8 * i));
    }
    return bytes;
}

class CheckBitmapHeaderTest : public ::testing::Test {
protected:
    std::string write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("chosen.bmp"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }

    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    ViewState view;
    bool imageOpen = true;
    float resolution = 55.0f;
};

TEST_F(CheckBitmapHeaderTest, TakesAgreeingResolutionAndKeepsTheHeader)
{
    const QByteArray bytes = headerBytes("BM", 10000, 10000);
    checkBitmapHeader(write(bytes), view, imageOpen, resolution, dialogs);
    EXPECT_TRUE(imageOpen);
    EXPECT_EQ(resolution, 100.0f);
    EXPECT_EQ(view.BitmapHeader.length, 58u);
    EXPECT_EQ(view.BitmapHeader.bytes[38], 0x10);
    EXPECT_TRUE(dialogs.prompts().empty());
}

TEST_F(CheckBitmapHeaderTest, LeavesResolutionWhenTheFieldsDisagreeOrAreMissing)
{
    for (const QByteArray& bytes : {headerBytes("BM", 10000, 9999), headerBytes("BM", 0, 0),
                                    headerBytes("BM", 10000, 10000).left(45)}) {
        checkBitmapHeader(write(bytes), view, imageOpen, resolution, dialogs);
        EXPECT_TRUE(imageOpen);
        EXPECT_EQ(resolution, 55.0f);
    }
    EXPECT_TRUE(dialogs.prompts().empty());
}

TEST_F(CheckBitmapHeaderTest, RefusesAFileThatIsNotABitmap)
{
    dialogs.answerMessage();
    checkBitmapHeader(write(headerBytes("PK", 10000, 10000)), view, imageOpen, resolution, dialogs);
    EXPECT_FALSE(imageOpen);
    EXPECT_EQ(resolution, 55.0f);
    const std::vector<Message> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    const Message& message = messages[0];
    EXPECT_EQ(message.title, "Karyographer");
    EXPECT_EQ(message.text, "Sorry, this is not a valid Windows bitmap file.");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
}

TEST_F(CheckBitmapHeaderTest, AFileThatCannotBeOpenedCountsAsValid)
{
    checkBitmapHeader(dir.filePath(QStringLiteral("gone.bmp")).toStdString(), view, imageOpen, resolution,
                      dialogs);
    EXPECT_TRUE(imageOpen);
    EXPECT_EQ(resolution, 55.0f);
    EXPECT_EQ(view.BitmapHeader.length, 0u);
}

} // namespace
} // namespace kg
