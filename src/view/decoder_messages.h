#pragma once

#include <QtGlobal>
#include <thread>

namespace kg {

// While it lives, what the image decoders say on this thread is kept from standard error
// and weighed instead: Qt's readers speak through Qt's message handler, the TIFF library
// that Qt's TIFF reader loaded through handlers of its own, which it would print itself.
// Messages of other threads go on to the handler there was before. One at a time: the
// TIFF library's handlers are the whole process's.
class DecoderMessages {
public:
    // Create it once the reader has been asked canRead(), so that the plugin of its
    // format, and with it the TIFF library, is loaded.
    DecoderMessages();
    ~DecoderMessages();
    DecoderMessages(const DecoderMessages&) = delete;
    DecoderMessages& operator=(const DecoderMessages&) = delete;

    // True when a decoder said that picture data is missing or corrupt: a JPEG decoder's
    // warning of that, or any error of the TIFF library.
    bool damageReported() const { return m_damage; }

private:
    static void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static void onTiffError(const char* module, const char* format, va_list arguments);
    static void onTiffWarning(const char* module, const char* format, va_list arguments);

    using TiffHandler = void (*)(const char*, const char*, va_list);
    using TiffHandlerSetter = TiffHandler (*)(TiffHandler);

    std::thread::id m_thread = std::this_thread::get_id();
    bool m_damage = false;
    void* m_tiffLibrary = nullptr;
    TiffHandlerSetter m_setTiffError = nullptr;
    TiffHandlerSetter m_setTiffWarning = nullptr;
    TiffHandler m_previousTiffError = nullptr;
    TiffHandler m_previousTiffWarning = nullptr;
};

} // namespace kg
