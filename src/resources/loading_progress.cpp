#include "resources/loading_progress.h"

#include "platform/reflect/class.h"

namespace zib {

void LoadingProgress::Describe(kiln::Class<LoadingProgress>& type) {
    type.Constructor<>().Field("Progress", &LoadingProgress::progress);
}

KILN_CLASS(LoadingProgress);

}  // namespace zib
