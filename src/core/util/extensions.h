#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/key_info.h"
#include "platform/scene/game_object.h"

namespace zib {

/// Operations on URLs, scene objects and transforms. Scripts also see the latter two kinds as methods.
class Extensions {
public:
    static void Describe(kiln::Class<Extensions>& type);

    /// The prefixes of the URLs that take no time stamp; at first the setting "web.unstampedOrigins".
    static std::vector<std::string>& URL_EXCEPTIONS();
    /// Adds the time to an HTTP URL's query, so that no cache on the way answers it.
    static std::string MakeTimestampURL(const std::string& url);
    static bool IsExceptURL(std::string_view url);
    static bool IsParameterURL(std::string_view url) { return url.find('?') != std::string_view::npos; }

    /// True only for a live scene object, component or asset.
    static bool IsKilnObjectValid(const kiln::Value& rawObj);

    /// `obj` is a scene object, which gets a `KeyInfo` when it has none, or a `KeyInfo`. Anything else, or an empty
    /// path, gives null.
    static kiln::Handle<KeyInfo> SetKeyInfo(const kiln::Handle<kiln::Object>& obj, const std::string& assetPath,
                                            KeyInfoType type);
    /// Nothing for an object that is not live, and the empty text for a scene object without a `KeyInfo`. Any other
    /// kind of object is an `ArgumentError`.
    static std::optional<std::string> GetKeyInfo(const kiln::Handle<kiln::Object>& obj, KeyInfoType type);

    static void SetLayerRecursively(kiln::GameObject& go, int layer);
    /// On materials of the renderers' own.
    static void SetRenderQueueRecursively(kiln::GameObject* go, int queue);
    /// The children leave at once, and are destroyed at the end of the frame.
    static void DestroyChildren(kiln::Transform& t);
};

}  // namespace zib
