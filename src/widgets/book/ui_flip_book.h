#pragma once

#include "platform/render/camera.h"
#include "platform/toolkit/graphics/mesh_modifier.h"
#include "platform/toolkit/graphics/raw_image.h"

namespace zib {

/// Turns a book's page. The page on screen is a raw image cut into ten upright strips, which the page-turn shader bends
/// by one value, "_CurPageAngle", from 0 (flat) to `maxAngle` (turned). What the page shows is not drawn live: the
/// scene's "FlipBook Camera" draws the page content once into the page's texture, and once into that of the sibling
/// "FakeCurPage", which holds the current page under a turn backward.
class UIFlipBook final : public kiln::MeshEffect, public kiln::IMaterialModifier {
public:
    static constexpr int VERTEX_NUM = 10;

    static void Describe(kiln::Class<UIFlipBook>& type);

    /// Ends a running turn first, which calls its callback.
    void Play(kiln::Action finishCb);
    void PlayReverse(kiln::Action finishCb);
    /// Pauses the turn.
    void Stop() { isFliping = false; }
    /// Only from strictly between flat and turned.
    void Continue();
    /// Ends a running turn.
    void ResetAll();

    /// Draws the page content into the turning page.
    void SetCurPageToFlipPage();
    /// Shows the fake current page, and draws the page content into it.
    void SetCurPageToFakePage();

    void ModifyMesh(kiln::VertexHelper& vh) override;
    kiln::Ref<kiln::Material> GetModifiedMaterial(const kiln::Ref<kiln::Material>& baseMaterial) override;

    float duration = 1;  ///< Seconds for the angle to grow by 1.
    float maxAngle = 1;
    float offsetX = 0;
    float waveLength = -0.005f;
    float waveIntensity = 120;
    float xRotationIntensity = 0.5f;
    float waveDetail1 = 0.01f;
    float waveDetail2 = 1;
    float waveDetail3 = 1.5f;
    float curPageAngle = 0;
    kiln::Ref<kiln::Texture> backTexture;
    kiln::Handle<kiln::Transform> renderPage;
    kiln::Handle<kiln::Transform> noOffsetTrans;
    kiln::Ref<kiln::Material> commonNormalMat;
    kiln::Ref<kiln::Material> commonReverseMat;

    bool isFliping = false;
    bool isReverse = false;
    float passTime = 0;

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void StartFlip(kiln::Action finishCb, bool reverse);
    void EndFlip();
    void InitMaterial(kiln::Material& material) const;
    void SetAngle(float angle);
    /// False, with an error, when the image's rectangle is less than a pixel.
    kiln::Ref<kiln::RenderTexture> MakeTarget(kiln::RawImage& image) const;
    void RenderInto(const kiln::Ref<kiln::RenderTexture>& target);
    void MarkMaterial();

    kiln::Handle<kiln::Camera> cameraRT;
    kiln::Handle<kiln::Transform> canvasTrans;
    kiln::Handle<kiln::RawImage> flipPage;
    kiln::Handle<kiln::RawImage> fakeCurPage;
    kiln::Ref<kiln::RenderTexture> flipPageRT;
    kiln::Ref<kiln::RenderTexture> fakeCurPageRT;
    kiln::Ref<kiln::Material> normalMat;
    kiln::Ref<kiln::Material> reverseMat;
    kiln::Handle<kiln::Material> curMat;
    float realWaveLength = 0;
    kiln::Action onFinish;
    kiln::Handle<kiln::Transform> initRenderPageParent;
    kiln::Vector3 initRenderPagePosition;
    kiln::Quaternion initRenderPageRotation;
    kiln::Vector3 initRenderPageScale{1};
};

}  // namespace zib
