/*
 * Animates a page turn by feeding an angle to a shader over a mesh cut into upright strips.
 * `OnWake` finds the camera and images, and `OnStart` builds the render textures and material
 * copies from them. Callers then draw the page content into a texture with `SetCurPageToFlipPage`
 * or `SetCurPageToFakePage`, and start a turn with `Play` or `PlayReverse`. `OnUpdate` advances
 * the angle until `EndFlip` hides both images and calls back. Both textures are drawn by one scene
 * camera, which is pointed at whichever is needed.
 */
#include "widgets/book/ui_flip_book.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace zib {

using namespace kiln;

namespace {

const PropertyId kHalfWidth("_HalfWidth");
const PropertyId kCanvasToLocal("_CanvasToLocalMatrix");
const PropertyId kLocalToCanvas("_LocalToCanvasMatrix");
const PropertyId kOffsetX("_OffsetX");
const PropertyId kWaveIntensity("_WaveIntensity");
const PropertyId kWaveDetail1("_WaveDetail1");
const PropertyId kWaveDetail2("_WaveDetail2");
const PropertyId kWaveDetail3("_WaveDetail3");
const PropertyId kXRotationIntensity("_XRotationIntensity");
const PropertyId kBackTex("_BackTex");
const PropertyId kWaveLength("_WaveLength");
const PropertyId kCurPageAngle("_CurPageAngle");

// The part of the texture's width that one strip shows: 0.1 with ten strips.
constexpr float kStripShare = 1.0f / UIFlipBook::VERTEX_NUM;

}  // namespace

void UIFlipBook::OnWake() {
    const Handle<GameObject> camera = World::Find("FlipBook Camera");
    // Without the camera the rest is skipped, so neither page image is looked up here.
    if (!camera) return Log::Error("场景缺失 FlipBook Camera");
    camera->SetActive(true);
    cameraRT = camera->GetComponent<Camera>();
    canvasTrans = camera->GetTransform().Find("Canvas");
    flipPage = GetComponent<RawImage>();
    if (const Handle<Transform> parent = GetTransform().Parent()) {
        if (const Handle<Transform> sibling = parent->Find("FakeCurPage"))
            fakeCurPage = sibling->GetComponent<RawImage>();
    }
    // The parent stands in when nothing is set. For a book without a parent this stays empty, and
    // `InitMaterial` falls back on the book's own transform.
    if (!noOffsetTrans) {
        Log::Error("未设置 noOffsetTrans");
        noOffsetTrans = GetTransform().Parent();
    }
}

void UIFlipBook::OnStart() {
    if (!commonNormalMat || !commonReverseMat) return Log::Error("{0} 缺失材质球!", Name());
    if (!renderPage) return Log::Error("{0} 缺失renderPage", Name());
    if (!fakeCurPage) return Log::Error("{0} 缺失fakeCurPage", Name());
    if (!flipPage) return;
    // Copies, because the angle, matrices and wave length written during a turn would otherwise
    // show on every book that uses the templates.
    normalMat = commonNormalMat->Copy();
    reverseMat = commonReverseMat->Copy();

    // Each image gets a texture of its own size and stays hidden until a turn, or
    // `SetCurPageToFakePage`, shows it.
    for (const auto& [image, target] : {std::pair(flipPage, &flipPageRT), std::pair(fakeCurPage, &fakeCurPageRT)}) {
        *target = MakeTarget(*image);
        image->SetTexture(*target);
        image->SetEnabled(false);
    }
    if (cameraRT) {
        cameraRT->targetTexture = flipPageRT;
        // A disabled camera does not draw by itself each frame; it draws when `RenderInto` calls
        // `Render`.
        cameraRT->SetEnabled(false);
    }
    // `RenderInto` borrows the page content and uses these four values to put it back. They are
    // taken once, so a page moved later returns to this place after the next draw.
    initRenderPageParent = renderPage->Parent();
    initRenderPagePosition = renderPage->LocalPosition();
    initRenderPageRotation = renderPage->LocalRotation();
    initRenderPageScale = renderPage->LocalScale();

    curPageAngle = 0;
    // The layout and wave settings are copied into the materials at this moment; changing a field
    // afterwards does not alter them by itself.
    InitMaterial(*normalMat);
    InitMaterial(*reverseMat);
    curMat = normalMat;
}

Ref<RenderTexture> UIFlipBook::MakeTarget(RawImage& image) const {
    const Vector2 size = image.GetRectTransform().GetRect().Size();
    // Fractions are cut off: a rectangle of 512.7 by 300.2 gets a texture of 512 by 300.
    const int width = Truncate(size.x);
    const int height = Truncate(size.y);
    // A side below 1, such as 0.9 truncated to 0, or one above the limit gets no texture. The null
    // is kept, and the methods that draw a page then log an error instead of drawing.
    if (width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
        Log::Error("{0}: a page of {1} by {2} cannot be drawn", image.Name(), size.x, size.y);
        return nullptr;
    }
    Ref<RenderTexture> target = Make<RenderTexture>(width, height);
    target->SetName(std::string(image.Name()));
    return target;
}

void UIFlipBook::InitMaterial(Material& material) const {
    if (!flipPage) return;
    const std::array<Vector3, 4> corners = flipPage->GetRectTransform().WorldCorners();
    // The corners run round the rectangle from the bottom left, so 0 and 2 are opposite ones. They
    // are brought into the book's own space, the same space that `ModifyMesh` builds its vertices
    // in.
    const Vector3 bottomLeft = GetTransform().InverseTransformPoint(corners[0]);
    const Vector3 topRight = GetTransform().InverseTransformPoint(corners[2]);
    material.SetFloat(kHalfWidth, std::abs(topRight.x - bottomLeft.x) / 2);
    const Transform& canvas = noOffsetTrans ? *noOffsetTrans : GetTransform();
    // The right-hand factor applies first: from the canvas's space to the world, then from the
    // world into the page's space. The next matrix is the way back.
    material.SetMatrix(kCanvasToLocal, flipPage->GetTransform().WorldToLocal() * canvas.LocalToWorld());
    material.SetMatrix(kLocalToCanvas, canvas.WorldToLocal() * flipPage->GetTransform().LocalToWorld());
    material.SetFloat(kOffsetX, offsetX);
    material.SetFloat(kWaveIntensity, waveIntensity);
    material.SetFloat(kWaveDetail1, waveDetail1);
    material.SetFloat(kWaveDetail2, waveDetail2);
    material.SetFloat(kWaveDetail3, waveDetail3);
    material.SetFloat(kXRotationIntensity, xRotationIntensity);
    material.SetTexture(kBackTex, backTexture);
}

// Replaces the image's single quad, which has no vertices between its edges for the shader to
// bend. With ten strips on a page 400 wide that starts at -200, strip 3 begins at x -80 with u
// 0.3.
void UIFlipBook::ModifyMesh(VertexHelper& vh) {
    if (!flipPage) return;
    vh.Clear();
    const std::array<Vector3, 4> corners = flipPage->GetRectTransform().WorldCorners();
    const Vector3 bottomLeft = GetTransform().InverseTransformPoint(corners[0]);
    const Vector3 topRight = GetTransform().InverseTransformPoint(corners[2]);
    const float left = std::min(bottomLeft.x, topRight.x);
    const float bottom = std::min(bottomLeft.y, topRight.y);
    const float height = std::abs(topRight.y - bottomLeft.y);
    const float strip = std::abs(topRight.x - bottomLeft.x) / VERTEX_NUM;
    const float depth = bottomLeft.z;
    const Color32 color = Color32::From(flipPage->GetColor());
    for (int i = 0; i < VERTEX_NUM; ++i) {
        const float x0 = left + strip * static_cast<float>(i);
        const float u0 = kStripShare * static_cast<float>(i);
        vh.AddVertex({x0, bottom, depth}, color, {u0, 0});
        vh.AddVertex({x0, bottom + height, depth}, color, {u0, 1});
        vh.AddVertex({x0 + strip, bottom + height, depth}, color, {u0 + kStripShare, 1});
        vh.AddVertex({x0 + strip, bottom, depth}, color, {u0 + kStripShare, 0});
        // Neighbouring strips share no vertices, so strip `i` owns the four from `4 * i`; strip 2
        // uses 8, 9, 10 and 8, 10, 11.
        vh.AddTriangle(4 * i, 4 * i + 1, 4 * i + 2);
        vh.AddTriangle(4 * i, 4 * i + 2, 4 * i + 3);
    }
}

// While this is disabled, or before a material has been made, the image keeps the material it came
// with.
Ref<Material> UIFlipBook::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
    return IsActiveAndEnabled() && curMat ? Ref<Material>(curMat.Get()) : baseMaterial;
}

// Makes the graphic ask for its material again. It is needed wherever the answer of
// `GetModifiedMaterial` changes: on enabling, on disabling and when a turn picks its material.
void UIFlipBook::MarkMaterial() {
    if (const Handle<Graphic> graphic = GetGraphic()) graphic->SetMaterialDirty();
}

void UIFlipBook::OnEnable() {
    MeshEffect::OnEnable();
    MarkMaterial();
}

void UIFlipBook::OnDisable() {
    MeshEffect::OnDisable();
    MarkMaterial();
    // A disabled book gets no updates to finish the turn, so it ends here and its callback still
    // runs.
    if (isFliping) EndFlip();
}

void UIFlipBook::OnDestroy() {
    if (cameraRT) {
        // The camera belongs to the scene and can outlive the book, so it must let go of the
        // texture before that is destroyed. The images let go for the same reason.
        cameraRT->targetTexture = nullptr;
        cameraRT->SetEnabled(false);
    }
    for (const Handle<RawImage>& image : {flipPage, fakeCurPage}) {
        if (image) image->SetTexture(nullptr);
    }
    for (Ref<RenderTexture>* target : {&flipPageRT, &fakeCurPageRT}) {
        if (!*target) continue;
        (*target)->Release();
        // The member is emptied as its texture is handed over, so nothing can reach the destroyed
        // object through it.
        Destroy(std::exchange(*target, nullptr));
    }
    for (Ref<Material>* material : {&normalMat, &reverseMat}) {
        if (*material) Destroy(std::exchange(*material, nullptr));
    }
}

void UIFlipBook::Play(Action finishCb) {
    StartFlip(std::move(finishCb), false);
}

void UIFlipBook::PlayReverse(Action finishCb) {
    StartFlip(std::move(finishCb), true);
}

void UIFlipBook::StartFlip(Action finishCb, bool reverse) {
    // Comes before the new callback is stored, so that the old turn calls its own.
    if (isFliping) EndFlip();
    onFinish = std::move(finishCb);
    isReverse = reverse;
    passTime = 0;
    // The material is chosen before the wave length and angle are set, because both are written to
    // `curMat`.
    curMat = reverse ? reverseMat : normalMat;
    realWaveLength = reverse ? -waveLength : waveLength;
    if (curMat) curMat->SetFloat(kWaveLength, realWaveLength);
    SetAngle(reverse ? maxAngle : 0);
    // Only a backward turn needs the current page lying underneath.
    if (fakeCurPage) fakeCurPage->SetEnabled(reverse);
    MarkMaterial();
    if (flipPage) flipPage->SetEnabled(true);
    isFliping = true;
}

void UIFlipBook::SetAngle(float angle) {
    curPageAngle = angle;
    if (curMat) curMat->SetFloat(kCurPageAngle, angle);
}

void UIFlipBook::OnUpdate() {
    if (!curMat || !isFliping) return;
    // Unscaled time keeps the page turning while the game's time is slowed or paused.
    passTime += Time::UnscaledDelta();
    // `duration` is the time per unit of angle, so a whole turn takes `duration * maxAngle`
    // seconds. With 0.5 and 2, the angle is 0.5 after a quarter of a second, and the turn ends
    // just after 1 second.
    const float turned = passTime / duration;
    curPageAngle = isReverse ? maxAngle - turned : turned;
    // The last angle of a turn may lie past its end.
    const bool hasEnded = isReverse ? curPageAngle < 0 : curPageAngle > maxAngle;
    if (hasEnded) EndFlip();
    // Reads the field again after `EndFlip`, whose callback may have started another turn; the
    // starting angle and material of that turn are then the ones written.
    SetAngle(curPageAngle);
}

void UIFlipBook::EndFlip() {
    if (fakeCurPage) fakeCurPage->SetEnabled(false);
    if (flipPage) flipPage->SetEnabled(false);
    // Cleared before the callback runs, so that a `Play` inside it does not end this turn a second
    // time.
    isFliping = false;
    // Taken first, so that a turn started by the callback keeps its own.
    if (const Action done = std::exchange(onFinish, {})) done();
}

void UIFlipBook::Continue() {
    // A turn that ran its course stops past its end, at 2.03 of 2 or at -0.03, so it is not
    // resumed. A paused one goes on from the same angle, as `passTime` is not reset.
    if (curPageAngle > 0 && curPageAngle < maxAngle) isFliping = true;
}

void UIFlipBook::ResetAll() {
    if (isFliping) EndFlip();
}

void UIFlipBook::SetCurPageToFlipPage() {
    if (!flipPageRT) return Log::Error("flipPageRT is null");
    RenderInto(flipPageRT);
}

void UIFlipBook::SetCurPageToFakePage() {
    if (!fakeCurPageRT) return Log::Error("fakeCurPageRT is null");
    fakeCurPage->SetEnabled(true);
    RenderInto(fakeCurPageRT);
}

// Moves the page content under the camera's canvas, draws it once and puts it back, all within one
// call, so the content never stays away from its own parent.
void UIFlipBook::RenderInto(const Ref<RenderTexture>& target) {
    if (!renderPage || !canvasTrans || !cameraRT || !initRenderPageParent) return;
    cameraRT->targetTexture = target;
    // With `false` the local values are kept instead of the place in the world; they are then
    // reset, so that the page sits at the canvas's origin, unturned and at full scale.
    renderPage->SetParent(canvasTrans, false);
    renderPage->SetLocalPosition({});
    renderPage->SetLocalRotation({});
    renderPage->SetLocalScale(Vector3(1));
    // Draws immediately, which is why the page can be moved back on the next line.
    cameraRT->Render();
    // The parent comes first, because the saved position, rotation and scale are relative to it.
    renderPage->SetParent(initRenderPageParent, false);
    renderPage->SetLocalPosition(initRenderPagePosition);
    renderPage->SetLocalRotation(initRenderPageRotation);
    renderPage->SetLocalScale(initRenderPageScale);
}

void UIFlipBook::Describe(Class<UIFlipBook>& type) {
    type.Summary(
            "Turns a book's page. The page on screen is a raw image cut into ten upright strips, which the page-turn "
            "shader bends by one value, \"_CurPageAngle\", from 0 (flat) to `maxAngle` (turned). What the page shows "
            "is not drawn live: the scene's \"FlipBook Camera\" draws the page content once into the page's texture, "
            "and once into that of the sibling \"FakeCurPage\", which holds the current page under a turn backward.")
        .StoredField("duration", &UIFlipBook::duration)
        .Doc("Seconds for the angle to grow by 1.")
        .StoredField("maxAngle", &UIFlipBook::maxAngle)
        .Doc("The page-turn shader's value of a page fully turned; 0 is flat.")
        .StoredField("offsetX", &UIFlipBook::offsetX)
        .Doc("Across, for the page-turn shader: where the bend lies.")
        .StoredField("waveLength", &UIFlipBook::waveLength)
        .Doc("The length of the page's wave, for the page-turn shader; a backward turn uses it negated.")
        .StoredField("waveIntensity", &UIFlipBook::waveIntensity)
        .Doc("How strongly the page waves, for the page-turn shader.")
        .StoredField("xRotationIntensity", &UIFlipBook::xRotationIntensity)
        .Doc("How far the page tilts as it turns, for the page-turn shader.")
        .StoredField("waveDetail1", &UIFlipBook::waveDetail1)
        .Doc("The first fine setting of the page's wave, for the page-turn shader.")
        .StoredField("waveDetail2", &UIFlipBook::waveDetail2)
        .Doc("The second fine setting of the page's wave, for the page-turn shader.")
        .StoredField("waveDetail3", &UIFlipBook::waveDetail3)
        .Doc("The third fine setting of the page's wave, for the page-turn shader.")
        .Field("curPageAngle", &UIFlipBook::curPageAngle)
        .Doc("The page's bend now, from 0 (flat) to `maxAngle` (turned).")
        .StoredField("backTexture", &UIFlipBook::backTexture)
        .Doc("What the back of the turning page shows.")
        .StoredField("renderPage", &UIFlipBook::renderPage)
        .Doc("The page content, drawn once into the pages' textures by the \"FlipBook Camera\".")
        .StoredField("noOffsetTrans", &UIFlipBook::noOffsetTrans)
        .Doc("The canvas's object that the shader's matrices are taken against; the book's parent when unset.")
        .StoredField("commonNormalMat", &UIFlipBook::commonNormalMat)
        .Doc("The material template of a forward turn; each book turns a copy.")
        .StoredField("commonReverseMat", &UIFlipBook::commonReverseMat)
        .Doc("The material template of a backward turn; each book turns a copy.")
        .Field("isFliping", &UIFlipBook::isFliping)
        .Doc("Whether a turn is running.")
        .Field("isReverse", &UIFlipBook::isReverse)
        .Doc("Whether the turn runs backward, from turned to flat.")
        .Field("passTime", &UIFlipBook::passTime)
        .Doc("Unscaled seconds of the turn gone by.")
        .Method("Play", &UIFlipBook::Play)
        .Doc("Ends a running turn first, which calls its callback.", {"finishCb"})
        .Method("PlayReverse", &UIFlipBook::PlayReverse)
        .Doc("Turns the page backward, from turned to flat, and then calls `finishCb`; ends a running turn first.",
             {"finishCb"})
        .Method("Stop", &UIFlipBook::Stop)
        .Doc("Pauses the turn.")
        .Method("Continue", &UIFlipBook::Continue)
        .Doc("Only from strictly between flat and turned.")
        .Method("ResetAll", &UIFlipBook::ResetAll)
        .Doc("Ends a running turn.")
        .Method("SetCurPageToFlipPage", &UIFlipBook::SetCurPageToFlipPage)
        .Doc("Draws the page content into the turning page.")
        .Method("SetCurPageToFakePage", &UIFlipBook::SetCurPageToFakePage)
        .Doc("Shows the fake current page, and draws the page content into it.");
}

KILN_CLASS(UIFlipBook, MeshEffect);

}  // namespace zib
