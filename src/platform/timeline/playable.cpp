#include "platform/timeline/playable.h"

#include "platform/reflect/class.h"
#include "platform/timeline/playable_director.h"

namespace kiln {

Handle<GameObject> ExposedReference::Resolve(const PlayableDirector& director) const {
    return GameObjectOf(director.GetReferenceValue(key));
}

KILN_CLASS(PlayableAsset, Asset);

}  // namespace kiln
