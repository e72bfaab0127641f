#include "resources/loading_progress.h"

#include "platform/reflect/class.h"

namespace zib {

void LoadingProgress::Describe(kiln::Class<LoadingProgress>& type) {
    type.Summary("Where a scene load writes how far it has come.")
        .Constructor<>()
        .Property("Progress", &LoadingProgress::Progress, &LoadingProgress::SetProgress);
}

KILN_CLASS(LoadingProgress);

}  // namespace zib
