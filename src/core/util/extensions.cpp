#include "core/util/extensions.h"

#include <algorithm>

#include <malloc.h>

#include "platform/base/asset.h"
#include "platform/base/clock.h"
#include "platform/device/settings.h"
#include "platform/reflect/class.h"
#include "platform/render/renderer.h"
#include "platform/web/web_request.h"

namespace zib {
namespace {

using namespace kiln;

/// Prefixes of the URLs that get no time stamp.
const Setting<std::vector<std::string>> kUnstampedOrigins(
    "web.unstampedOrigins", {}, "prefixes of the URLs that get no time stamp, such as signed profile pictures");

template <int kAxis>
void SetLocalPosition(Transform& t, float value) {
    t.SetLocalPosition(WithAxis(t.LocalPosition(), kAxis, value));
}

template <int kAxis>
void SetPosition(Transform& t, float value) {
    t.SetPosition(WithAxis(t.Position(), kAxis, value));
}

/// The other two angles become 0.
template <int kAxis>
void SetLocalRotation(Transform& t, float angle) {
    t.SetLocalEulerAngles(WithAxis(Vector3(0), kAxis, angle));
}

/// Objects go as soon as nothing refers to them, so all that is left to do is to hand free memory to the system.
void ForceGC() {
    malloc_trim(0);
}

}  // namespace

std::vector<std::string>& Extensions::URL_EXCEPTIONS() {
    static auto prefixes = kUnstampedOrigins.Get();
    return prefixes;
}

std::string Extensions::MakeTimestampURL(const std::string& url) {
    if (IsExceptURL(url) || !(url.starts_with("http://") || url.starts_with("https://"))) return url;
    return url + (IsParameterURL(url) ? "&timestamp=" : "?timestamp=") + ToText(DateTime::Local().Ticks());
}

bool Extensions::IsExceptURL(std::string_view url) {
    return std::ranges::any_of(URL_EXCEPTIONS(), [url](const std::string& prefix) { return url.starts_with(prefix); });
}

bool Extensions::IsKilnObjectValid(const Value& rawObj) {
    const Object* const object = rawObj.GetObject();
    return dynamic_cast<const GameObject*>(object) || dynamic_cast<const Component*>(object) ||
           dynamic_cast<const Asset*>(object);
}

Handle<KeyInfo> Extensions::SetKeyInfo(const Handle<Object>& obj, const std::string& assetPath, KeyInfoType type) {
    if (assetPath.empty()) return nullptr;
    const auto sceneObject = obj.As<GameObject>();
    const auto info = sceneObject ? sceneObject->GetOrAddComponent<KeyInfo>() : obj.As<KeyInfo>();
    if (info) info->SetKeyValue(assetPath, type);
    return info;
}

std::optional<std::string> Extensions::GetKeyInfo(const Handle<Object>& obj, KeyInfoType type) {
    if (!obj) return std::nullopt;
    const auto sceneObject = obj.As<GameObject>();
    const auto info = sceneObject ? sceneObject->GetComponent<KeyInfo>() : obj.As<KeyInfo>();
    if (!sceneObject && !info) throw ArgumentError("{0} is neither a scene object nor a KeyInfo", obj);
    return std::string(info ? info->GetKeyValue(type) : "");
}

void Extensions::SetLayerRecursively(GameObject& go, int layer) {
    go.SetLayer(layer);
    for (const Ref<GameObject>& child : go.Children()) SetLayerRecursively(*child, layer);
}

void Extensions::SetRenderQueueRecursively(GameObject* go, int queue) {
    if (!go) return;
    for (const auto& renderer : go->GetComponentsInChildren<Renderer>(/*includeInactive=*/true)) {
        if (const Ref<Material> material = renderer->OwnMaterial()) material->SetRenderQueue(queue);
    }
}

void Extensions::DestroyChildren(Transform& t) {
    for (const Ref<GameObject>& child : std::vector(t.GetGameObject().Children())) {
        if (child) child->GetTransform().SetParent(nullptr);
        Destroy(child);
    }
}

void Extensions::Describe(Class<Extensions>& type) {
    type.Summary("Operations on URLs, scene objects and transforms. Scripts also see the latter two kinds as methods.")
        .StaticProperty(
            "URL_EXCEPTIONS", [] { return URL_EXCEPTIONS(); },
            [](std::vector<std::string> prefixes) { URL_EXCEPTIONS() = std::move(prefixes); })
        .Doc("The prefixes of the URLs that take no time stamp; at first the setting \"web.unstampedOrigins\".")
        .Static("MakeTimestampURL", &MakeTimestampURL)
        .Doc("Adds the time to an HTTP URL's query, so that no cache on the way answers it.", {"url"})
        .Static("IsExceptURL", &IsExceptURL)
        .Doc("Whether the URL begins with one of `URL_EXCEPTIONS`, so that it takes no time stamp.", {"url"})
        .Static("IsParameterURL", &IsParameterURL)
        .Doc("Whether the URL has a query.", {"url"})
        .Static("IsKilnObjectValid", &IsKilnObjectValid)
        .Doc("True only for a live scene object, component or asset.", {"rawObj"})
        .Extension("SetKeyInfo", &SetKeyInfo)
        .Doc(
            "`obj` is a scene object, which gets a `KeyInfo` when it has none, or a `KeyInfo`. Anything else, or an "
            "empty path, gives nil.",
            {"obj", "assetPath", "type"})
        .Extension("GetKeyInfo", &GetKeyInfo)
        .Doc(
            "Nothing for an object that is not live, and the empty text for a scene object without a `KeyInfo`. Any "
            "other kind of object is an `ArgumentError`.",
            {"obj", "type"})
        .Extension("SetLayerRecursively", &SetLayerRecursively)
        .Doc("Puts the object and everything below it on the layer of that number.", {"go", "layer"})
        .Extension("SetLayer", &SetLayerRecursively)
        .Doc("Puts the object and everything below it on the layer of that number.", {"go", "layer"})
        .Extension("SetLocalPositionX", &SetLocalPosition<0>)
        .Doc("Sets the position's x in the parent.", {"t", "value"})
        .Extension("SetLocalPositionY", &SetLocalPosition<1>)
        .Doc("Sets the position's y in the parent.", {"t", "value"})
        .Extension("SetLocalPositionZ", &SetLocalPosition<2>)
        .Doc("Sets the position's z in the parent.", {"t", "value"})
        .Extension("SetPositionX", &SetPosition<0>)
        .Doc("Sets the world position's x.", {"t", "value"})
        .Extension("SetPositionY", &SetPosition<1>)
        .Doc("Sets the world position's y.", {"t", "value"})
        .Extension("SetPositionZ", &SetPosition<2>)
        .Doc("Sets the world position's z.", {"t", "value"})
        .Extension("SetLocalRotationX", &SetLocalRotation<0>)
        .Doc("The other two angles become 0.", {"t", "angle"})
        .Extension("SetLocalRotationY", &SetLocalRotation<1>)
        .Doc("The other two angles become 0.", {"t", "angle"})
        .Extension("SetLocalRotationZ", &SetLocalRotation<2>)
        .Doc("The other two angles become 0.", {"t", "angle"})
        .Extension("DestroyChildren", &DestroyChildren)
        .Doc("The children leave at once, and are destroyed at the end of the frame.", {"t"})
        .Extension<GameObject>("SetGoRenderQueue", &SetRenderQueueRecursively)
        .Doc("On materials of the renderers' own.", {"go", "queue"})
        .Extension<GameObject>("SetRenderQueueRecursively", &SetRenderQueueRecursively)
        .Doc("On materials of the renderers' own.", {"go", "queue"})
        .Extension("IsOK", [](WebRequest& www) { return www.ErrorText().empty(); })
        .Doc("Whether the request ended without an error of the connection, whatever its status.", {"www"})
        .Static("ForceGC3", &ForceGC)
        .Doc(
            "Objects go as soon as nothing refers to them, so all that is left to do is to hand free memory to the "
            "system.")
        .Static("ForceGC", &ForceGC)
        .Doc(
            "Objects go as soon as nothing refers to them, so all that is left to do is to hand free memory to the "
            "system.");
}

KILN_CLASS(Extensions);

}  // namespace zib
