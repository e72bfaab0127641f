/*
 * Blurs a URL image's picture every frame by drawing it back and forth between two temporary
 * render textures, then has the image's material show the result. DirectionBlur holds shared
 * settings, which each DirectionBlurItem below it copies before drawing. Init finds the components
 * and, if a picture is there, makes the textures; OnUpdate catches up when the picture or material
 * comes later. DestorRT gives the textures back and drops the image, after which OnUpdate does
 * nothing until Init runs again.
 */
#include "widgets/image_fx/direction_blur.h"

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/render/rendering.h"
#include "platform/render/shader.h"
#include "widgets/image/ui_web_texture_image.h"

namespace zib {

using namespace kiln;

namespace {

const PropertyId kSrcBlend("_SrcBlend");
const PropertyId kDstBlend("_DstBlend");
const PropertyId kDirection("_Direction");
const PropertyId kBlurRadius("_BlurRadius");
const PropertyId kTmpTex("_TmpTex");
// Must match the shader's keyword letter for letter, so the spelling cannot be changed here alone.
constexpr std::string_view kShowBlurred = "USE_PASS_REDNER";
constexpr int kCopyPass = 0;
constexpr int kBlurPass = 1;

}  // namespace

void DirectionBlurItem::Init() {
    directionBlur = GetComponentInParent<DirectionBlur>();
    // A missing parent is logged but does not stop the setup: the item then blurs with its own
    // field values.
    if (directionBlur) {
        CopySettings();
    } else {
        Log::Error("DirectionBlurItem finds no DirectionBlur above {0}", GetGameObject().Name());
    }
    uiWebTextureImage = GetComponent<UIWebTextureImage>();
    if (!uiWebTextureImage || !uiWebTextureImage->HasOwnMaterial()) {
        return Log::Error("DirectionBlurItem finds no UIWebTextureImage with a material on {0}",
                          GetGameObject().Name());
    }
    material = uiWebTextureImage->GetMaterial();
    if (!HasBlurPasses(*material)) {
        Log::Error("DirectionBlurItem {0}: the material has no blurring pass", GetGameObject().Name());
    }
    const Ref<Texture> picture = material->MainTexture();
    // Not final: OnUpdate makes the textures once a picture is there.
    if (!picture) return Log::Error("UIWebTextureImage {0} has no picture to blur yet", GetGameObject().Name());
    HasTargets(*picture);
}

// Makes the two textures on the first call and keeps them until DestorRT, so their size follows
// the picture and downSample of that moment.
bool DirectionBlurItem::HasTargets(const Texture& mainTexture) {
    if (rt1 && rt2) return true;
    // Each step halves the size: 1024 by 512 with downSample 2 gives 256 by 128. The clamp keeps
    // the shift within what an int allows, and the lower bound of 1 covers small pictures, as 3 >>
    // 2 is 0.
    const int width = std::max(mainTexture.Width() >> std::clamp(downSample, 0, 30), 1);
    const int height = std::max(mainTexture.Height() >> std::clamp(downSample, 0, 30), 1);
    rt1 = RenderTexture::GetTemporary(width, height);
    rt2 = RenderTexture::GetTemporary(width, height);
    return true;
}

bool DirectionBlurItem::HasBlurPasses(const Material& candidate) {
    // kBlurPass is an index, so index 1 needs at least two passes.
    return candidate.GetShader() && candidate.GetShader()->Passes().size() > kBlurPass;
}

void DirectionBlurItem::DestorRT() {
    // Goes through the members' addresses so that each is set to null as it is released; a
    // repeated call then releases nothing.
    for (Ref<RenderTexture>* target : {&rt1, &rt2}) {
        if (*target) RenderTexture::ReleaseTemporary(std::exchange(*target, nullptr));
    }
    uiWebTextureImage = nullptr;
    material = nullptr;
}

// Needs directionBlur to be set, which both callers check.
void DirectionBlurItem::CopySettings() {
    direction = directionBlur->direction;
    iteration = directionBlur->iteration;
    downSample = directionBlur->downSample;
    blurRadius = directionBlur->blurRadius;
}

void DirectionBlurItem::OnUpdate() {
    // Copied every frame, so changes on the parent show at once and overwrite values set on the
    // item itself.
    if (directionBlur) CopySettings();
    // The image's own material only: the default one is every image's.
    const Ref<Material> current =
        uiWebTextureImage && uiWebTextureImage->HasOwnMaterial() ? uiWebTextureImage->GetMaterial() : nullptr;
    // UIWebTextureImage swaps in a copy of its material when a picture arrives and removes it
    // again in DestroyMaterial, so a material kept from Init can be outdated.
    if (current != material) material = current;
    if (!material || !HasBlurPasses(*material)) return;
    const Ref<Texture> picture = material->MainTexture();
    // A picture that came after the item was enabled, from a URL, gets its textures now.
    if (!picture || !HasTargets(*picture)) return;

    // One and Zero make each pass overwrite its target; with alpha blending, the previous frame's
    // contents would show through.
    material->SetInt(kSrcBlend, static_cast<int>(BlendMode::One));
    material->SetInt(kDstBlend, static_cast<int>(BlendMode::Zero));
    // The blurring pass draws nothing while this keyword is on, and the previous frame left it on.
    material->DisableKeyword(kShowBlurred);
    Rendering::Blit(picture, *rt1, material, kCopyPass);
    material->SetFloat(kDirection, direction);
    material->SetFloat(kBlurRadius, blurRadius);
    // Each round goes from rt1 to rt2 and back, so the result ends in rt1: 3 rounds make 6
    // blurring passes, and 0 leaves the plain copy. "_TmpTex" is set before each pass to the
    // texture being read, never to the one being drawn into.
    for (int round = 0; round < iteration; ++round) {
        material->SetTexture(kTmpTex, rt1);
        Rendering::Blit(rt1, *rt2, material, kBlurPass);
        material->SetTexture(kTmpTex, rt2);
        Rendering::Blit(rt2, *rt1, material, kBlurPass);
    }
    // Back to normal transparency for drawing the image itself: at alpha 0.25 it adds a quarter of
    // its colour to three quarters of what lies behind.
    material->SetFloat(kSrcBlend, static_cast<float>(BlendMode::SrcAlpha));
    material->SetFloat(kDstBlend, static_cast<float>(BlendMode::OneMinusSrcAlpha));
    material->EnableKeyword(kShowBlurred);
    // The loop leaves "_TmpTex" on rt2, or untouched with no rounds, while the finished picture is
    // in rt1.
    material->SetTexture(kTmpTex, rt1);
}

void DirectionBlur::Describe(Class<DirectionBlur>& type) {
    type.Summary("The settings of the directional blurs below it.")
        .StoredField("direction", &DirectionBlur::direction)
        .Doc("The blur's direction, in turns from the right.")
        .StoredField("iteration", &DirectionBlur::iteration)
        .Doc("Rounds of two blurring passes.")
        .StoredField("downSample", &DirectionBlur::downSample)
        .Doc("Blurs at the picture's size halved that many times.")
        .StoredField("blurRadius", &DirectionBlur::blurRadius)
        .Doc("The spread of the samples, in texels.");
}

void DirectionBlurItem::Describe(Class<DirectionBlurItem>& type) {
    type.Summary(
            "Blurs the picture of the URL image on its object along one direction, anew in every frame, in two render "
            "textures. The image's material is the blur shader's: pass 0 copies, pass 1 blurs \"_TmpTex\" along "
            "\"_Direction\" by \"_BlurRadius\"; with \"USE_PASS_REDNER\" on, the image shows \"_TmpTex\" and the "
            "blurring pass draws nothing.")
        .StoredField("direction", &DirectionBlurItem::direction)
        .Doc("The blur's direction, in turns from the right.")
        .StoredField("iteration", &DirectionBlurItem::iteration)
        .Doc("Rounds of two blurring passes.")
        .StoredField("downSample", &DirectionBlurItem::downSample)
        .Doc("Blurs at the picture's size halved that many times.")
        .StoredField("blurRadius", &DirectionBlurItem::blurRadius)
        .Doc("The spread of the samples, in texels.")
        .Method("Init", &DirectionBlurItem::Init)
        .Doc("Makes the blur's textures and material; enabling does it.")
        .Method("DestorRT", &DirectionBlurItem::DestorRT)
        .Doc("Destroys the blur's textures; disabling does it.");
}

KILN_CLASS(DirectionBlur, Behaviour);
KILN_CLASS(DirectionBlurItem, Behaviour);

}  // namespace zib
