#include "resources/loading_progress.h"

#include "platform/reflect/class.h"

namespace zib {

void LoadingProgress::Describe(kiln::Class<LoadingProgress>& type) {
    type.Constructor<>().Property("Progress", &LoadingProgress::Progress, &LoadingProgress::SetProgress);
}

KILN_CLASS(LoadingProgress);

}  // namespace zib
