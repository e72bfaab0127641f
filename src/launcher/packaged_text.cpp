/*
 * Stores the loaded string through the caller's pointer, which must stay valid until the routine
 * ends.
 */
#include "launcher/packaged_text.h"

#include "core/files/file_util.h"

namespace zib {

kiln::Routine ReadPackagedText(std::string path, std::string* text) {
    return FileUtil::LoadStreamingAssetsStringImpl(std::move(path), [text](const std::string& read) { *text = read; });
}

}  // namespace zib
