#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/base/callback.h"
#include "platform/render/texture.h"
#include "platform/toolkit/graphics/image.h"

namespace zib {

/// Shows an animated emoji on an image: each emoji is a material of frames, which an animator plays and resets. Each
/// emoji holds its materials under an owner of its own, and gives them back when it is cleared, switched off or
/// destroyed.
///
/// It also keeps textures by size for the scripts, for the whole process.
class EmojiControl final : public kiln::Behaviour {
public:
    static constexpr std::string_view FrameEmojiPath = "Assets/Res/UI/Texture/FrameAnimation/Material/{0}.mat";

    static void Describe(kiln::Class<EmojiControl>& type);

    /// Switches the object on and shows the emoji. `loadBack` hears whether its material was applied.
    void SetEmojiName(const std::string& EmojiName, const kiln::Callback<void(bool)>& loadBack);
    /// Binds the emoji's material, whether the object is on or not.
    void SetFrameEmoji(const std::string& EmojiName, const kiln::Callback<void(bool)>& loadBack);
    void PlayAnim();
    void ResetAnim();
    void ClearAll();

    /// The owner of what this emoji holds.
    std::string Owner() const;

    /// One of exactly that size from the pool, or a new one.
    static kiln::Ref<kiln::Texture2D> GetTexture2DFromPool(int width, int height);
    static void ReleaseTexture2DToPool(const kiln::Ref<kiln::Texture2D>& tex);
    static void DestroyTexPool();

    kiln::Handle<kiln::Image> frameImage;
    kiln::Handle<kiln::Animator> mAnimator;
    bool mEnableAnimator = true;
    std::string mEmojiUrl;

private:
    void OnDisable() override { ClearAll(); }
    void OnDestroy() override { ClearAll(); }

    static inline auto& texure2DPool = *new std::vector<kiln::Ref<kiln::Texture2D>>();
};

}  // namespace zib
