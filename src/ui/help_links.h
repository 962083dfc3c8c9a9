#pragma once

namespace kg {

// The program's web page, opened by the Help command and linked from the About window.
inline constexpr const char* programWebPage = "https://karyographer.org/";

} // namespace kg
