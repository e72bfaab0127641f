/*
 * Loads sprites, materials, textures, fonts and skeleton data by path and puts them into interface
 * components. Each public loader hands its arguments to one of the constant `Binder` objects,
 * which differ in the asset type, the component type and a few flags. `Binder::Load` notes the
 * path on the widget's object before it asks the resource manager, and when the answer comes it
 * applies the asset only if that path is still the one noted. After that it calls the caller's
 * completion and may wake one waiter from a list shared by the whole process, which
 * `RegisterResLoad` fills and `OnResLoadComplete` empties.
 */
#include "ui/keyed_binders.h"

#include <deque>

#include "core/log/debugger.h"
#include "core/util/extensions.h"
#include "platform/base/immortal.h"
#include "platform/reflect/class.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/raw_image.h"
#include "platform/toolkit/graphics/text.h"
#include "resources/resource_manager.h"
#include "ui/ui_manager_helper.h"

namespace zib {

using namespace kiln;

namespace {

// Reached through `ProcessState`, so the loaders and the waiting code share one instance. Because
// no list is empty, `OnResLoadComplete` can take the front element without a test.
struct Waiters {
    /// By path, the longest waiting first. No list is empty.
    TextMap<std::deque<Action>> loadCompleteMap;
};

/// How one kind of asset gets into one kind of component.
template <class Widget, class Content>
struct Binder {
    // Starts one load. Once the request is answered, `done` is called one time: true when the
    // asset was applied, false when it was outdated, unusable or failed, or the widget was gone.
    void Load(Widget& widget, const std::string& path, const Owner& owner, const Callback<void(bool)>& done) const {
        // An empty path asks for nothing and leaves the widget and its noted path alone, so an
        // earlier load that is still under way can yet be applied.
        if (path.empty()) {
            if (done) Guarded([&] { done(false); });
            return;
        }
        // Must come before the request. A held asset can be answered at once, and
        // `IsLatestRequest` would then still see the previous path and turn the new asset away.
        Extensions::SetKeyInfo(widget.GetGameObject(), path, slot);
        // The answer may come long after this call has returned, so it keeps copies of the binder
        // and of `done`, and a handle to the widget that can be tested for its destruction.
        ResourceManager& resources = ResourceManager::Instance();
        // One body for the arrival and the failure, which holds the path in the copy that the resource manager keeps.
        // Where the widget lies is worked out only for a failure's message.
        const Callback<void(const Ref<Content>&, const std::exception_ptr&)> answer =
            [*this, target = Handle<Widget>(widget), &path = resources.KeptPath(path), done](
                const Ref<Content>& asset, const std::exception_ptr& error) {
                // Comes first because a failure brings a null asset, which a binder without
                // `needsAsset` would otherwise apply as a cleared component.
                if (error) return Fail(target, path, done, error);
                // The handle is tested before it is used to reach the object. If an image asks for
                // A and then for B, the noted path is B: A's arrival is not applied and reports
                // false, B's is applied and reports true, whichever comes first.
                const bool applies = target && (asset || !needsAsset) &&
                                     KeyedBinders::IsLatestRequest(target->GetGameObject(), slot, path);
                // A held asset mostly carries that name from its first load already.
                if (applies && namesAsset && asset->Name() != path) asset->SetName(path);
                // Applied before `done` runs, so the callback finds the component already changed.
                if (applies) apply(*target, asset);
                // Guarded: a script's error there is its own, and must not come back as a failed load.
                if (done) Guarded([&] { done(applies); });
                // Guarded apart from `done`, so an error in the one does not keep the other from
                // running. An outdated or unusable asset wakes nobody, and the waiter stays in its
                // list.
                if (applies && wakesWaiter) Guarded([&] { KeyedBinders::OnResLoadComplete(path); });
            };
        // `Catch` follows `Then`, so it also receives what the first handler throws. If `apply`
        // throws, the request ends in `Fail`, and `done`, which had not run yet, gets its false
        // there.
        resources.GetAsset<Content>(path, owner)
            .Then([answer](const Ref<Content>& asset) { answer(asset, nullptr); })
            .Catch([answer](const std::exception_ptr& error) { answer(nullptr, error); });
    }

    // Whether the request is still the latest is not asked here, so the failure of an outdated one
    // is logged too.
    static void Fail(const Handle<Widget>& target, const std::string& path, const Callback<void(bool)>& done,
                     const std::exception_ptr& error) {
        // Called before the test for cancellation, so the caller hears of a cancelled load as
        // well, though nothing is logged for it.
        if (done) Guarded([&] { done(false); });
        if (IsErrorOf<ResourceCancelException>(error)) return;
        // What the script asked for, and where, says more to its writer than the bundle's file does.
        const std::string place = target ? target->GetGameObject().Path() : "a destroyed object";
        // An `exception_ptr` cannot be read directly; throwing it again is the way to its message.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            Debugger::LogException(Error("{0}: \"{1}\" cannot be loaded: {2}", place, path, failure.what()));
        }
    }

    /// `noun` is what the message calls the missing component.
    void Load(AnyObject o, std::string_view noun, const std::string& path, const Owner& owner,
              const Callback<void(bool)>& done) const {
        // Finds the component on whatever the script passed. If there is none, the log entry is
        // the only answer: no path is noted, no load starts and `done` is not called.
        const Handle<Widget> widget = ComponentOf<Widget>(o);
        if (!widget) return Debugger::LogErrorFormat("Can't find {0}: {1}", noun, path);
        Load(*widget, path, owner, done);
    }

    // Names the entry under which the path is noted. Loads in different slots do not outdate each
    // other, so an image can wait for a sprite and a material at once. Binders with the same slot
    // do, as `kShownTexture` and `kQuietTexture` do on one object.
    KeyInfoType slot;
    // A plain function pointer, which lambdas without captures convert to; this lets the binders
    // be compile-time constants.
    void (*apply)(Widget& widget, const Ref<Content>& asset);
    /// Otherwise a file that holds no such asset clears the component's.
    bool needsAsset = false;
    // Set this only together with `needsAsset`, because the asset's name is then read without a
    // test for null.
    bool namesAsset = false;
    bool wakesWaiter = true;
};

// A missing sprite leaves both the old picture and the enabled state as they were, since
// `needsAsset` stops it before `apply`.
constexpr Binder<Image, Sprite> kSprite{
    .slot = KeyInfoType::Sprite,
    .apply =
        [](Image& image, const Ref<Sprite>& sprite) {
            image.SetSprite(sprite);
            image.SetEnabled(true);
        },
    .needsAsset = true,
    .namesAsset = true,
};

// Without `needsAsset`, a null material is applied too, and the image is enabled even then.
constexpr Binder<Image, Material> kImageMaterial{
    .slot = KeyInfoType::Material,
    .apply =
        [](Image& image, const Ref<Material>& material) {
            image.SetMaterial(material);
            image.SetEnabled(true);
        },
};

// Unlike `kImageMaterial`, this leaves the component's enabled state alone.
constexpr Binder<RawImage, Material> kRawImageMaterial{
    .slot = KeyInfoType::Material,
    .apply = [](RawImage& image, const Ref<Material>& material) { image.SetMaterial(material); },
};

constexpr Binder<RawImage, Texture> kShownTexture{
    .slot = KeyInfoType::Texture,
    .apply =
        [](RawImage& image, const Ref<Texture>& texture) {
            image.SetTexture(texture);
            image.SetEnabled(true);
        },
    .needsAsset = true,
};

// Differs from `kShownTexture` in three ways: it does not enable the image, it names the texture
// after its path, and it wakes no waiter. Code that waits for a path through `RegisterResLoad` is
// therefore not served by this binder.
constexpr Binder<RawImage, Texture> kQuietTexture{
    .slot = KeyInfoType::Texture,
    .apply = [](RawImage& image, const Ref<Texture>& texture) { image.SetTexture(texture); },
    .needsAsset = true,
    .namesAsset = true,
    .wakesWaiter = false,
};

constexpr Binder<Text, Font> kFont{
    .slot = KeyInfoType::Font,
    .apply = [](Text& text, const Ref<Font>& font) { text.SetFont(font); },
};

constexpr Binder<SkeletonGraphic, SkeletonDataAsset> kSkeleton{
    .slot = KeyInfoType::Spine,
    .apply = [](SkeletonGraphic& skeleton, const Ref<SkeletonDataAsset>& data) { skeleton.SetDataAsset(data); },
};

}  // namespace

void KeyedBinders::UGUIImageLoadSprite(Target o, Path spritePath, const Owner& owner, Completion onLoadComplete) {
    kSprite.Load(o, "Image", spritePath, owner, onLoadComplete);
}

void KeyedBinders::UGUIImageLoadUIMaterial(Target o, Path path, const Owner& owner, Completion onLoadComplete) {
    kImageMaterial.Load(o, "Image", path, owner, onLoadComplete);
}

void KeyedBinders::UGUIRawImageLoadUIMaterial(Target o, Path path, const Owner& owner, Completion onLoadComplete) {
    kRawImageMaterial.Load(o, "Image", path, owner, onLoadComplete);
}

// Works on a `RawImage` despite its name. An object that has only an `Image` gets the message
// "Can't find Image" with the path.
void KeyedBinders::UGUIImageLoadTexture(Target o, Path texturePath, const Owner& owner, Completion onLoadComplete) {
    kShownTexture.Load(o, "Image", texturePath, owner, onLoadComplete);
}

void KeyedBinders::UGUIRawImageLoadTexture(Target o, Path texturePath, const Owner& owner, Completion onLoadComplete) {
    kQuietTexture.Load(o, "Texture", texturePath, owner, onLoadComplete);
}

void KeyedBinders::UGUITextLoadUIFont(Target o, Path path, const Owner& owner, Completion onLoadComplete) {
    kFont.Load(o, "Text", path, owner, onLoadComplete);
}

void KeyedBinders::UGUISpineLoadAssetData(Target o, Path dataPath, const Owner& owner, Completion onLoadComplete) {
    kSkeleton.Load(o, "SkeletonGraphic", dataPath, owner, onLoadComplete);
}

// This and the loaders below take the component itself, so they skip the lookup and its message
// and go straight to the same binder.
void KeyedBinders::LoadSprite(Image& image, Path path, const Owner& owner, Completion onLoadComplete) {
    kSprite.Load(image, path, owner, onLoadComplete);
}

void KeyedBinders::LoadMaterial(Image& image, Path path, const Owner& owner, Completion onLoadComplete) {
    kImageMaterial.Load(image, path, owner, onLoadComplete);
}

void KeyedBinders::LoadMaterial(RawImage& image, Path path, const Owner& owner, Completion onLoadComplete) {
    kRawImageMaterial.Load(image, path, owner, onLoadComplete);
}

void KeyedBinders::LoadTexture(RawImage& image, Path path, const Owner& owner, Completion onLoadComplete) {
    kShownTexture.Load(image, path, owner, onLoadComplete);
}

void KeyedBinders::LoadRawImageTexture(RawImage& image, Path path, const Owner& owner, Completion onLoadComplete) {
    kQuietTexture.Load(image, path, owner, onLoadComplete);
}

void KeyedBinders::LoadFont(Text& text, Path path, const Owner& owner, Completion onLoadComplete) {
    kFont.Load(text, path, owner, onLoadComplete);
}

void KeyedBinders::LoadSpineAssetData(SkeletonGraphic& skeleton, Path path, const Owner& owner,
                                      Completion onLoadComplete) {
    kSkeleton.Load(skeleton, path, owner, onLoadComplete);
}

// False for an empty path and for an object that has no `KeyInfo`. It compares paths, not
// requests: after A, B and A again, both answers for A count as the latest.
bool KeyedBinders::IsLatestRequest(GameObject& object, KeyInfoType slot, Path path) {
    // Read in place: a card asks this for each of its faces whenever it is drawn.
    const Handle<KeyInfo> info = object.GetComponent<KeyInfo>();
    return !path.empty() && info && info->GetKeyValue(slot) == path;
}

// Register before the load can finish, because a completion that finds no waiter is not
// remembered. The wait is for the path and not for a certain widget, so any waking binder that
// applies this path will serve it.
void KeyedBinders::RegisterResLoad(Path path, Action loadComplete) {
    ProcessState<Waiters>().loadCompleteMap[path].push_back(std::move(loadComplete));
}

// Each call wakes one waiter. With three waiting for a path and two images receiving it, the first
// two run and the third waits for another load.
void KeyedBinders::OnResLoadComplete(Path path) {
    auto& lists = ProcessState<Waiters>().loadCompleteMap;
    const auto list = lists.find(path);
    if (list == lists.end()) return;
    // Out of the list before it runs, because it may bind the same path, which then completes at once.
    const Action waiter = std::move(list->second.front());
    list->second.pop_front();
    // Keeps the rule that no list is empty. From here on `list` must not be used, as the waiter
    // may change the map as well.
    if (list->second.empty()) lists.erase(list);
    // An empty action may have been registered; it uses up this completion without doing anything.
    if (waiter) waiter();
}

// Offers the loaders to scripts as additions to `UIManagerHelper`: those that search an object as
// extensions, those that take a component as static functions. `LoadMaterial` exists for two
// component types, so `Overload` has to say which one is meant.
void KeyedBinders::DescribeBinders(Class<UIManagerHelper>& type) {
    type.Extension("UGUIImageLoadSprite", &UGUIImageLoadSprite)
        .Doc("Loads the picture at `spritePath` into the image on `o`; the latest request for the image wins.",
             {"o", "spritePath", "owner", "onLoadComplete"})
        .Extension("UGUIImageLoadUIMaterial", &UGUIImageLoadUIMaterial)
        .Doc("Loads the material at `path` into the image on `o`; the latest request wins.",
             {"o", "path", "owner", "onLoadComplete"})
        .Extension("UGUIRawImageLoadUIMaterial", &UGUIRawImageLoadUIMaterial)
        .Doc("Loads the material at `path` into the raw image on `o`; the latest request wins.",
             {"o", "path", "owner", "onLoadComplete"})
        .Extension("UGUIImageLoadTexture", &UGUIImageLoadTexture)
        .Doc("For a raw image, which it enables.", {"o", "texturePath", "owner", "onLoadComplete"})
        .Extension("UGUIRawImageLoadTexture", &UGUIRawImageLoadTexture)
        .Doc("Neither enables the raw image nor wakes a waiter.", {"o", "texturePath", "owner", "onLoadComplete"})
        .Extension("UGUITextLoadUIFont", &UGUITextLoadUIFont)
        .Doc("Loads the font at `path` into the text on `o`; the latest request wins.",
             {"o", "path", "owner", "onLoadComplete"})
        .Extension("UGUISpineLoadAssetData", &UGUISpineLoadAssetData)
        .Doc("Loads the skeleton data at `dataPath` into the skeleton graphic on `o`; the latest request wins.",
             {"o", "dataPath", "owner", "onLoadComplete"})
        .Static("LoadSprite", &LoadSprite)
        .Doc("Loads the picture at `path` into the image; the latest request for the image wins.",
             {"image", "path", "owner", "onLoadComplete"})
        .Static("LoadMaterial", Overload<Image&, Path, const Owner&, Completion>(&LoadMaterial))
        .Doc("Loads the material at `path` into the image; the latest request wins.",
             {"image", "path", "owner", "onLoadComplete"})
        .Static("LoadMaterial", Overload<RawImage&, Path, const Owner&, Completion>(&LoadMaterial))
        .Doc("Loads the material at `path` into the raw image; the latest request wins.",
             {"image", "path", "owner", "onLoadComplete"})
        .Static("LoadTexture", &LoadTexture)
        .Doc("Loads the texture at `path` into the raw image and enables it; the latest request wins.",
             {"image", "path", "owner", "onLoadComplete"})
        .Static("LoadRawImageTexture", &LoadRawImageTexture)
        .Doc(
            "Loads the texture at `path` into the raw image, leaving it as enabled as it was; the latest request wins.",
            {"image", "path", "owner", "onLoadComplete"})
        .Static("LoadFont", &LoadFont)
        .Doc("Loads the font at `path` into the text; the latest request wins.",
             {"text", "path", "owner", "onLoadComplete"})
        .Static("LoadSpineAssetData", &LoadSpineAssetData)
        .Doc("Loads the skeleton data at `path` into the skeleton graphic; the latest request wins.",
             {"skeleton", "path", "owner", "onLoadComplete"})
        .Static("RegisterResLoad", &RegisterResLoad)
        .Doc("Waits for a binder to apply the asset at `path`.", {"path", "loadComplete"})
        .Static("OnResLoadComplete", &OnResLoadComplete)
        .Doc("Wakes the one waiter that has waited longest.", {"path"});
}

}  // namespace zib
