#pragma once

#include "platform/render/material.h"
#include "widgets/image/ui_web_texture_image.h"

namespace zib {

/// The settings of the directional blurs below it.
class DirectionBlur final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<DirectionBlur>& type);

    float direction = 0.5f;  ///< The blur's direction, in turns from the right.
    int iteration = 1;       ///< Rounds of two blurring passes.
    int downSample = 0;      ///< Blurs at the picture's size halved that many times.
    float blurRadius = 1;    ///< The spread of the samples, in texels.
};

/// Blurs the picture of the URL image on its object along one direction, anew in every frame, in two render textures.
/// The image's material is the blur shader's: pass 0 copies, pass 1 blurs "_TmpTex" along "_Direction" by
/// "_BlurRadius"; with "USE_PASS_REDNER" on, the image shows "_TmpTex" and the blurring pass draws nothing.
class DirectionBlurItem final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<DirectionBlurItem>& type);

    void Init();
    void DestorRT();

    float direction = 0.5f;
    int iteration = 1;
    int downSample = 0;
    float blurRadius = 1;

private:
    void OnEnable() override { Init(); }
    void OnDisable() override { DestorRT(); }
    void OnUpdate() override;
    void CopySettings();
    static bool HasBlurPasses(const kiln::Material& candidate);
    /// Made for the main texture's size when there is one; false when there is none yet.
    bool HasTargets(const kiln::Texture& mainTexture);

    kiln::Handle<DirectionBlur> directionBlur;
    kiln::Handle<UIWebTextureImage> uiWebTextureImage;
    kiln::Ref<kiln::Material> material;
    kiln::Ref<kiln::RenderTexture> rt1;
    kiln::Ref<kiln::RenderTexture> rt2;
};

}  // namespace zib
