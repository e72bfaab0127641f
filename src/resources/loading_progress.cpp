/*
 * Registers the progress holder for reflection: a constructor that starts at 0, and one property
 * whose setter stores the value as given.
 */
#include "resources/loading_progress.h"

#include "platform/reflect/class.h"

namespace zib {

void LoadingProgress::Describe(kiln::Class<LoadingProgress>& type) {
    type.Summary("Where a scene load writes how far it has come.")
        .Constructor<>()
        .Doc("A progress of 0.")
        .Property("Progress", &LoadingProgress::Progress, &LoadingProgress::SetProgress)
        .Doc("How far the load has come, from 0 to 1.");
}

KILN_CLASS(LoadingProgress);

}  // namespace zib
