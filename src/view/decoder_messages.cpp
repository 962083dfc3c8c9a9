#include "view/decoder_messages.h"

#include <QString>
#include <array>
#include <atomic>
#include <cstdarg>
#include <string>
#include <string_view>
#include <tiffio.h>

namespace kg {

namespace {

std::atomic<DecoderMessages*> active = nullptr;
// Kept beyond the scope's end, for a message of another thread that comes as it ends.
std::atomic<QtMessageHandler> previousQtHandler = nullptr;

// The JPEG decoder goes on over missing or corrupt data with a warning and fills in grey.
// Extraneous bytes before a marker and a bad colour profile leave every pixel decoded
// from its own data, so they do not count.
constexpr std::array jpegDamage{
    std::string_view("Corrupt JPEG data: premature end of data segment"),
    std::string_view("Corrupt JPEG data: bad Huffman code"),
    std::string_view("Corrupt JPEG data: bad arithmetic code"),
    std::string_view("Corrupt JPEG data: found marker"),
    std::string_view("Premature end of JPEG file"),
    std::string_view("Invalid SOS parameters for sequential JPEG"),
    std::string_view("Inconsistent progression sequence"),
};

bool tellsOfDamage(const QString& text)
{
    const std::string message = text.toStdString();
    for (std::string_view damage : jpegDamage) {
        if (message.find(damage) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

DecoderMessages::DecoderMessages()
{
    active = this;
    previousQtHandler = qInstallMessageHandler(onQtMessage);
    m_previousTiffError = TIFFSetErrorHandler(onTiffError);
    m_previousTiffWarning = TIFFSetWarningHandler(onTiffWarning);
}

DecoderMessages::~DecoderMessages()
{
    TIFFSetErrorHandler(m_previousTiffError);
    TIFFSetWarningHandler(m_previousTiffWarning);
    qInstallMessageHandler(previousQtHandler);
    active = nullptr;
}

void DecoderMessages::onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    DecoderMessages* const scope = active;
    if (!scope || std::this_thread::get_id() != scope->m_thread)
        previousQtHandler.load()(type, context, text);
    else if (tellsOfDamage(text))
        scope->m_damage = true;
}

void DecoderMessages::onTiffError(const char*, const char*, va_list)
{
    if (DecoderMessages* const scope = active)
        scope->m_damage = true;
}

void DecoderMessages::onTiffWarning(const char*, const char*, va_list) {}

} // namespace kg
