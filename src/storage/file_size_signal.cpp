#include "storage/file_size_signal.h"

#include <csignal>
#include <mutex>

namespace kg {

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
#endif
}

} // namespace kg
