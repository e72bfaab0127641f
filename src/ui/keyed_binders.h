#pragma once

#include <string>

#include "core/util/key_info.h"
#include "platform/reflect/value.h"
#include "resources/owner.h"

namespace kiln {
class GameObject;
class Image;
class RawImage;
class SkeletonGraphic;
class Text;
}  // namespace kiln

namespace zib {

class UIManagerHelper;

/// The part of `UIManagerHelper` that loads an asset into a UI component. For each object and kind of asset the latest
/// request wins: a result that comes after a request for another path is dropped.
///
/// `o` is the component, or a scene object that has one; without it a message is logged and nothing calls back.
/// `onLoadComplete` hears whether the asset was applied. `owner` holds the asset either way.
class KeyedBinders {
public:
    using Target = const kiln::Handle<kiln::Object>&;
    using Path = const std::string&;
    using Completion = const kiln::Callback<void(bool applied)>&;

    static void UGUIImageLoadSprite(Target o, Path spritePath, const Owner& owner, Completion onLoadComplete = {});
    static void UGUIImageLoadUIMaterial(Target o, Path path, const Owner& owner, Completion onLoadComplete = {});
    static void UGUIRawImageLoadUIMaterial(Target o, Path path, const Owner& owner, Completion onLoadComplete = {});
    /// For a raw image, which it enables.
    static void UGUIImageLoadTexture(Target o, Path texturePath, const Owner& owner, Completion onLoadComplete = {});
    /// Neither enables the raw image nor wakes a waiter.
    static void UGUIRawImageLoadTexture(Target o, Path texturePath, const Owner& owner, Completion onLoadComplete = {});
    static void UGUITextLoadUIFont(Target o, Path path, const Owner& owner, Completion onLoadComplete = {});
    static void UGUISpineLoadAssetData(Target o, Path dataPath, const Owner& owner, Completion onLoadComplete = {});

    // The same, for a component that is known.
    static void LoadSprite(kiln::Image& image, Path path, const Owner& owner, Completion onLoadComplete = {});
    static void LoadMaterial(kiln::Image& image, Path path, const Owner& owner, Completion onLoadComplete = {});
    static void LoadMaterial(kiln::RawImage& image, Path path, const Owner& owner, Completion onLoadComplete = {});
    static void LoadTexture(kiln::RawImage& image, Path path, const Owner& owner, Completion onLoadComplete = {});
    static void LoadRawImageTexture(kiln::RawImage& image, Path path, const Owner& owner,
                                    Completion onLoadComplete = {});
    static void LoadFont(kiln::Text& text, Path path, const Owner& owner, Completion onLoadComplete = {});
    static void LoadSpineAssetData(kiln::SkeletonGraphic& skeleton, Path path, const Owner& owner,
                                   Completion onLoadComplete = {});

    /// Whether `path` is what was last asked for on the object, loaded by now or not. In a completion it tells a load
    /// that failed from one that was superseded.
    static bool IsLatestRequest(kiln::GameObject& object, KeyInfoType slot, Path path);

    /// Waits for a binder to apply the asset at `path`.
    static void RegisterResLoad(Path path, kiln::Action loadComplete);
    /// Wakes the one waiter that has waited longest.
    static void OnResLoadComplete(Path path);

protected:
    static void DescribeBinders(kiln::Class<UIManagerHelper>& type);
};

}  // namespace zib
