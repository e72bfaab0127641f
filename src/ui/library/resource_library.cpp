/*
 * Loads and releases assets for scripts by passing requests on to the `ResourceManager`, and looks
 * through memory for content that is already there. A load names a path and an `Owner`; the owner
 * is also the key for letting go, so a script has to release with the same owner that it loaded
 * with. The typed loads share one template that finds its class by name at run time, while
 * `LoadAssetPrefab` hands out copies instead of the asset. `DescribeResources` binds these
 * functions to the script names on `UIManager`.
 */
#include "ui/library/resource_library.h"

#include <filesystem>

#include "platform/base/asset.h"
#include "platform/base/census.h"
#include "platform/reflect/class.h"
#include "platform/scene/world.h"
#include "resources/resource_manager.h"
#include "ui/ui_manager.h"

namespace zib {

using namespace kiln;

namespace {

/// By `resType`, from 1.
constexpr std::string_view kKnownKinds[] = {"AnimationClip", "Image", "RawImage", "AudioClip", "Material"};

/// No content file is of this class.
struct UnknownAsset final : Asset {};

/// The callback gets nil after a failure, its own included, and nothing when the owner lets go first.
template <ClassNamed kClass>
void LoadResourceInternal(std::string_view path, const Owner& owner, ResourceManager::Arrival<Object> callback) {
    // The class is looked up by name at run time, so a name that the reflection does not know
    // still compiles. `UnknownAsset` then takes its place: no content matches it, so the request
    // fails like any other failed load and the callback still gets its nil.
    const TypeInfo* const type = TypeInfo::Find(kClass.text);
    ResourceManager::Instance().GetAsset(path, owner, type ? *type : TypeOf<UnknownAsset>(), std::move(callback));
}

// Tests one piece of content in one of two ways. An asset has to match by its own name and type. A
// game object matches through a component in its tree, which is how kinds that are components and
// not assets are found. Content that is neither gives false.
bool Holds(const Object& content, const TypeInfo& type, std::string_view name) {
    if (const auto* const asset = dynamic_cast<const Asset*>(&content)) {
        return asset->Name() == name && type.IsInstance(*asset);
    }
    const auto* const tree = dynamic_cast<const GameObject*>(&content);
    return tree && std::ranges::any_of(tree->FindComponents(&type, GameObject::Reach::Children, true),
                                       [name](const Handle<Component>& found) { return found->Name() == name; });
}

}  // namespace

// `GetAsset` delivers the shared template, and `Instantiate` makes the copy that the script gets,
// so changes to the copy leave the template as it was. The lambda holds `callback` by value
// because the load can finish after this call has returned. A failure goes to the log through
// `Catch`, so a script that waits for the callback is not told of it.
void UIResourceLibrary::LoadAssetPrefab(std::string_view path, const Owner& owner, const Function& callback) {
    ResourceManager::Instance()
        .GetAsset<GameObject>(path, owner)
        .Then([callback](const Ref<GameObject>& original) { callback.Call(Instantiate(*original)); })
        .Catch(&ResourceManager::LogException);
}

// The path and the owner together pick what is let go, so the path has to be the one given at
// loading. Other owners of the same asset are not named in the request.
void UIResourceLibrary::Kiln_UnLoadResource(std::string_view path, const Owner& owner) {
    ResourceManager::Instance().DestroyOrCancelAsset(path, owner);
}

void UIResourceLibrary::Kiln_UnLoadResourceAll(const Owner& owner) {
    ResourceManager::Instance().DestroyOrCancelAllAsset(owner);
}

// Goes by the bare name, so two assets of one kind and name in different folders cannot be told
// apart here.
bool UIResourceLibrary::Kiln_HasRes(int32_t resType, std::string_view resPath) {
    // Guards the index below. The kinds count from 1 and the array from 0: `resType` 5 reads entry
    // 4, "Material", while 0 and 6 give false.
    if (resType < 1 || resType > std::ssize(kKnownKinds)) return false;
    const TypeInfo* const type = TypeInfo::Find(kKnownKinds[resType - 1]);
    // The stem drops the folders and the last extension: "UI/Icons/gold.png" becomes "gold", and
    // "gold.v2.png" becomes "gold.v2".
    const std::string shortName = std::filesystem::path(resPath).stem();
    // The lambda refers to `type` and follows the pointer when it is called, not here, so a null
    // `type` does no harm before the test in the next statement.
    const auto holdsIt = [&](const auto& content) { return Holds(*content, *type, shortName); };
    // `type` has to be tested first, as both searches follow it. The scene roots come next, and
    // the census is read when no root matches.
    return type && (std::ranges::any_of(World::Roots(), holdsIt) || std::ranges::any_of(Census::Live(), holdsIt));
}

// Each line makes its own instance of `LoadResourceInternal`, so a further asset class needs a
// line here and no new function. The text in the angle brackets is the class name to look up,
// which can differ from the script name: `Kiln_LoadRuntimeAnimatorController` asks for
// "AnimatorController".
void UIResourceLibrary::DescribeResources(Class<UIManager>& type) {
    type.Static("Kiln_LoadMaterial", &LoadResourceInternal<"Material">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadPrefab", &LoadResourceInternal<"GameObject">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadSprite", &LoadResourceInternal<"Sprite">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadTexture", &LoadResourceInternal<"Texture">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadTexture2D", &LoadResourceInternal<"Texture2D">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadAnimationClip", &LoadResourceInternal<"AnimationClip">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadAudioClip", &LoadResourceInternal<"AudioClip">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadAudioMixer", &LoadResourceInternal<"AudioMixer">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadFont", &LoadResourceInternal<"Font">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadMesh", &LoadResourceInternal<"Mesh">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadPhysicMaterial", &LoadResourceInternal<"PhysicMaterial">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadShader", &LoadResourceInternal<"Shader">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadVideoClip", &LoadResourceInternal<"VideoClip">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadRuntimeAnimatorController", &LoadResourceInternal<"AnimatorController">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("Kiln_LoadTextAsset", &LoadResourceInternal<"TextAsset">)
        .Doc("The callback gets nil after a failure, its own included, and nothing when the owner lets go first.",
             {"path", "owner", "callback"})
        .Static("LoadAssetPrefab", &LoadAssetPrefab)
        .Doc("The callback gets a fresh copy of the template, or is not called.", {"path", "owner", "callback"})
        .Static("Kiln_UnLoadResource", &Kiln_UnLoadResource)
        .Doc("Lets `owner` go of the asset at `path`; a load still on its way is cancelled.", {"path", "owner"})
        .Static("Kiln_UnLoadResourceAll", &Kiln_UnLoadResourceAll)
        .Doc("Lets `owner` go of every asset it holds, and cancels its loads on the way.", {"owner"})
        .Static("Kiln_HasRes", &Kiln_HasRes)
        .Doc(
            "Whether something of that kind is in memory under the path's bare file name. The kinds are 1 animation "
            "clips, 2 images, 3 raw images, 4 audio clips and 5 materials.",
            {"resType", "resPath"});
}

}  // namespace zib
