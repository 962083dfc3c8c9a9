#pragma once

#include <string>

namespace kg {

// The project's comments, the last item of a project file.
struct CommentsBlock {
    enum class Kind {
        None,     // no block: a new project, or a file that ends where the block would start
        RichText, // ours: `bytes` is the UTF-8 rich text of the comment document
        Foreign,  // a block this program cannot show: `bytes` is kept verbatim and written back
    };
    Kind kind = Kind::None;
    std::string bytes;
};

} // namespace kg
