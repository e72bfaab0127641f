/*
 * Loads a frame material onto an image through a keyed binder, and fires triggers on an animator
 * to play or reset it. Loads are made under the string that `Owner` builds, and `ClearAll` hands
 * the same string to the resource manager, so both must keep using it. The texture pool is
 * separate: one static list that all emojis share and that outlives each of them, with no tie to
 * an owner.
 */
#include "widgets/animation/emoji_control.h"

#include "platform/reflect/class.h"
#include "resources/resource_manager.h"
#include "ui/keyed_binders.h"

namespace zib {
namespace {

constexpr kiln::AnimatorId _Param_Play = "play";
constexpr kiln::AnimatorId _Param_Reset = "reset";

}  // namespace

// The instance id keeps two emojis from sharing an owner, so that clearing one leaves the other's
// loads alone; instance 42 gives "EmojiControl_42".
std::string EmojiControl::Owner() const {
    return kiln::Format("EmojiControl_{0}", InstanceId());
}

void EmojiControl::SetEmojiName(const std::string& EmojiName, const kiln::Callback<void(bool)>& loadBack) {
    mEmojiUrl = EmojiName;
    // Being switched off clears the material through `OnDisable`, so an object that is switched on
    // again needs the new bind that follows.
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    SetFrameEmoji(EmojiName, loadBack);
}

void EmojiControl::SetFrameEmoji(const std::string& EmojiName, const kiln::Callback<void(bool)>& loadBack) {
    // The name fills the path's only placeholder: "smile" ends the path in "Material/smile.mat".
    const std::string path = kiln::Format(FrameEmojiPath, EmojiName);
    KeyedBinders::UGUIImageLoadUIMaterial(frameImage, path, Owner(), loadBack);
}

void EmojiControl::PlayAnim() {
    if (mEnableAnimator && mAnimator) mAnimator->SetTrigger(_Param_Play);
}

void EmojiControl::ResetAnim() {
    if (mEnableAnimator && mAnimator) mAnimator->SetTrigger(_Param_Reset);
}

void EmojiControl::ClearAll() {
    // The image lets go of the material before the assets are destroyed, so that it never points
    // at a destroyed one. Disabling and destroying both lead here, so this must bear running
    // twice, and running after the image is gone.
    if (frameImage) frameImage->SetMaterial(nullptr);
    ResourceManager::Instance().DestroyOrCancelAllAsset(Owner());
}

// Only the size is compared, and both sides must match: 64 by 32 does not serve a request for 32
// by 64. A pooled texture comes back with the format and pixels it was released with, so the
// caller must fill it afresh.
kiln::Ref<kiln::Texture2D> EmojiControl::GetTexture2DFromPool(int width, int height) {
    const auto found = std::ranges::find_if(texure2DPool, [&](const kiln::Ref<kiln::Texture2D>& texture) {
        return texture && texture->Width() == width && texture->Height() == height;
    });
    if (found == texure2DPool.end()) return kiln::Make<kiln::Texture2D>(width, height, kiln::TextureFormat::RGBA32);
    kiln::Ref<kiln::Texture2D> texture = *found;
    // Taking the entry out gives the texture to one caller alone. The reference is copied first,
    // because erasing invalidates `found`.
    texure2DPool.erase(found);
    return texture;
}

void EmojiControl::ReleaseTexture2DToPool(const kiln::Ref<kiln::Texture2D>& tex) {
    texure2DPool.push_back(tex);
}

void EmojiControl::DestroyTexPool() {
    for (auto texture = texure2DPool.rbegin(); texture != texure2DPool.rend(); ++texture) kiln::Destroy(*texture);
    // The list is emptied too, or a later lookup could hand out a destroyed texture.
    texure2DPool.clear();
}

void EmojiControl::Describe(kiln::Class<EmojiControl>& type) {
    using Self = EmojiControl;
    type.Summary(
            "Shows an animated emoji on an image: each emoji is a material of frames, which an animator plays and "
            "resets. Each emoji holds its materials under an owner of its own, and gives them back when it is cleared, "
            "switched off or destroyed.")
        .StoredField("frameImage", &Self::frameImage)
        .Doc("The image that shows the emoji's frames.")
        .StoredField("mAnimator", &Self::mAnimator)
        .Doc("The animator that plays and resets the frames.")
        .StoredField("mEnableAnimator", &Self::mEnableAnimator)
        .Doc("Whether `PlayAnim` and `ResetAnim` reach the animator.")
        .Field("mEmojiUrl", &Self::mEmojiUrl)
        .Doc("The emoji's name, as last shown.")
        .Method("SetEmojiName", &Self::SetEmojiName)
        .Doc("Switches the object on and shows the emoji. `loadBack` hears whether its material was applied.",
             {"EmojiName", "loadBack"})
        .Method("SetFrameEmoji", &Self::SetFrameEmoji)
        .Doc("Binds the emoji's material, whether the object is on or not.", {"EmojiName", "loadBack"})
        .Method("PlayAnim", &Self::PlayAnim)
        .Doc("Plays the emoji's frames.")
        .Method("ResetAnim", &Self::ResetAnim)
        .Doc("Puts the emoji's frames back to the start.")
        .Static("GetTexture2DFromPool", &Self::GetTexture2DFromPool)
        .Doc("One of exactly that size from the pool, or a new one.", {"width", "height"})
        .Static("ReleaseTexture2DToPool", &Self::ReleaseTexture2DToPool)
        .Doc("Gives a texture to the pool, for a later `GetTexture2DFromPool` of its size.", {"tex"})
        .Static("DestroyTexPool", &Self::DestroyTexPool)
        .Doc("Destroys every texture of the pool.");
}

KILN_CLASS(EmojiControl, kiln::Behaviour);

}  // namespace zib
