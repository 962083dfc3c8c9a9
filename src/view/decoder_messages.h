#pragma once

#include <QtGlobal>
#include <cstdarg>
#include <thread>

namespace kg {

// While it lives, what the image decoders say on this thread is kept from standard error
// and weighed instead: Qt's readers speak through Qt's message handler, the TIFF library
// through handlers of its own, which would print them itself (where Qt's TIFF reader uses
// the system's TIFF library, as on Linux, that is the library this program links).
// Messages of other threads go on to the handler there was before. One at a time: the
// TIFF library's handlers are the whole process's.
class DecoderMessages {
public:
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

    std::thread::id m_thread = std::this_thread::get_id();
    bool m_damage = false;
    TiffHandler m_previousTiffError = nullptr;
    TiffHandler m_previousTiffWarning = nullptr;
};

} // namespace kg
