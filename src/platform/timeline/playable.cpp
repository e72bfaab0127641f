/*
 * Looks up an exposed reference's key in the director's table to get its game object, and
 * registers the base type of clip assets.
 */
#include "platform/timeline/playable.h"

#include "platform/reflect/class.h"
#include "platform/timeline/playable_director.h"

namespace kiln {

Handle<GameObject> ExposedReference::Resolve(const PlayableDirector& director) const {
    return GameObjectOf(director.GetReferenceValue(key));
}

KILN_CLASS(PlayableAsset, Asset);
KILN_SUMMARY(
    PlayableAsset,
    "The authored half of a clip. A kind of clip is a registered subclass whose stored fields are its settings.");

}  // namespace kiln
