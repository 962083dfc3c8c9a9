#include "view/decoder_messages.h"

#include <QString>
#include <array>
#include <atomic>
#include <cstdarg>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <string_view>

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

// Qt's TIFF reader of this system leaves the TIFF library printing its messages itself;
// the library is found among those loaded, as the reader loaded it.
void* loadedTiffLibrary()
{
    std::string path;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("/libtiff.so") == std::string_view::npos)
                return 0;
            *static_cast<std::string*>(found) = name;
            return 1;
        },
        &path);
    return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

} // namespace

DecoderMessages::DecoderMessages()
{
    active = this;
    previousQtHandler = qInstallMessageHandler(onQtMessage);
    m_tiffLibrary = loadedTiffLibrary();
    if (!m_tiffLibrary)
        return;
    m_setTiffError = reinterpret_cast<TiffHandlerSetter>(dlsym(m_tiffLibrary, "TIFFSetErrorHandler"));
    m_setTiffWarning = reinterpret_cast<TiffHandlerSetter>(dlsym(m_tiffLibrary, "TIFFSetWarningHandler"));
    if (m_setTiffError && m_setTiffWarning) {
        m_previousTiffError = m_setTiffError(onTiffError);
        m_previousTiffWarning = m_setTiffWarning(onTiffWarning);
    }
}

DecoderMessages::~DecoderMessages()
{
    if (m_setTiffError && m_setTiffWarning) {
        m_setTiffError(m_previousTiffError);
        m_setTiffWarning(m_previousTiffWarning);
    }
    if (m_tiffLibrary)
        dlclose(m_tiffLibrary);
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
