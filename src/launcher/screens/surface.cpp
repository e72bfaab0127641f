/*
 * Finds boot screens by name below one remembered root object, and registers the base class that
 * they share. The root is looked up on first need and then kept, so later calls skip the search of
 * the world.
 */
#include "launcher/screens/surface.h"

#include "platform/reflect/class.h"
#include "platform/scene/world.h"
#include "ui/ui_manager_helper.h"

namespace zib {

kiln::Handle<kiln::GameObject> Surface::FindScreen(std::string_view surfaceName) {
    // A failed search leaves the root null, so a call made before "BootUI" exists does no harm to
    // later ones: they search again.
    if (!SurfaceRoot) SurfaceRoot = kiln::World::Find(kRootName);
    return SurfaceRoot ? UIManagerHelper::FindDirect(SurfaceRoot.Get(), surfaceName) : nullptr;
}

kiln::GameObject& Surface::FindObj(std::string_view path) const {
    return *UIManagerHelper::FindDirect(&GetGameObject(), path);
}

void Surface::Describe(kiln::Class<Surface>& type) {
    type.Summary("A boot screen: a child of the scene object \"BootUI\", found there by its name.")
        .Method("Show", &Surface::Show)
        .Doc("Shows or hides the screen.", {"isShown"})
        .Method("FindObj", [](const Surface& self,
                              std::string_view path) { return kiln::Ref<kiln::GameObject>(self.FindObj(path)); })
        .Doc("The object at the path below the screen. Throws when there is no such child.", {"path"});
}
KILN_CLASS(Surface, kiln::Behaviour);

}  // namespace zib
