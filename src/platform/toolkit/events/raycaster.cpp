/*
 * Keeps one shared list of the enabled raycasters, to which OnEnable appends and from which
 * OnDisable erases.
 */
#include "platform/toolkit/events/raycaster.h"

#include "platform/base/immortal.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

std::vector<Handle<Raycaster>>& EnabledRaycasters() {
    return Immortal<std::vector<Handle<Raycaster>>>();
}

}  // namespace

// Gives the live list, not a copy, so enabling or disabling a raycaster while walking it can
// invalidate the walk.
const std::vector<Handle<Raycaster>>& Raycaster::All() {
    return EnabledRaycasters();
}

void Raycaster::OnEnable() {
    EnabledRaycasters().push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(EnabledRaycasters(), this);
}

void Raycaster::Describe(Class<Raycaster>& type) {
    type.Summary("Finds what lies under a screen point, for the event system. Each kind hits its own sort of thing.");
}

KILN_CLASS(Raycaster, Behaviour);

}  // namespace kiln
