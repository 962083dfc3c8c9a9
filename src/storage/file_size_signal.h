#pragma once

namespace kg {

// A write beyond the file-size limit raises SIGXFSZ, whose default action ends the
// process and every unsaved change with it. Ignored, the write fails with "File too
// large" and is reported, and the previous file stays. Every writer calls this before
// its first byte goes to a file, temporary ones included.
void ignoreFileSizeSignal();

} // namespace kg
