#include "platform/render/rendering.h"

#include <algorithm>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/bytes/fingerprint.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/reflect/class.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_target.h"
#include "platform/render/gl/gl_texture.h"
#include "platform/render/screen_damage.h"

namespace kiln {
namespace {

/// How far in front of the overlay's plane, and behind it, things still show.
constexpr float kOverlayDepth = 100'000;

struct State {
    Signal<> beforeImmediateRender;
    /// Holds the last picture that the window showed, unless `isKept` is false; let go while the window's buffer keeps
    /// it.
    Ref<RenderTexture> screen;
    Ref<Mesh> fullQuad;
    DrawList list;
    std::vector<const Camera*> cameras;
    /// The screen's, in drawing order; only the first `viewCount` are this frame's.
    std::vector<ScreenView> views;
    size_t viewCount = 0;
    ScreenDamage damage;
    std::optional<bool> windowHasStencil;
    bool drawsToWindow = false;
    bool isPresentDue = false;
    bool isKept = false;
    bool wasWhole = true;
    int64_t pixelsRedrawn = 0;
};

State& TheState() {
    return Immortal<State>();
}

/// The screen is a texture too, so that it can have another size than the window and can be read at any time.
RenderTexture& ScreenTexture() {
    Ref<RenderTexture>& screen = TheState().screen;
    if (!screen || screen->Size() != Screen::Size()) screen = Make<RenderTexture>(Screen::Width(), Screen::Height());
    return *screen;
}

void DrawView(const GlTarget& target, const DrawList& list, const Matrix4& viewProjection,
              const std::function<bool(size_t)>& reaches = {}) {
    // Clearing costs as much as drawing a whole screen, so only a list with masks in it pays for it.
    const auto usesStencil = [](const Draw& draw) { return draw.stencil != StencilState(); };
    const std::span<const Draw> draws = list.Draws();
    if (std::ranges::any_of(draws, usesStencil)) target.ClearStencil();
    for (size_t i = 0; i < draws.size(); ++i) {
        if (!reaches || reaches(i)) target.Execute(draws[i], viewProjection);
    }
}

void DrawCamera(const Camera& camera) {
    if (!camera.targetTexture && !camera.targetTexture.IsNull()) return;
    const GlTarget target(camera.targetTexture ? *camera.targetTexture : ScreenTexture(), camera.PixelRect());
    if (camera.clearFlags == CameraClearFlags::SolidColor) target.Clear(camera.backgroundColor);
    DrawList& list = TheState().list;
    list.Collect(&camera);
    DrawView(target, list, camera.Projection() * camera.WorldToView());
}

/// Those that draw onto the screen, or else those that draw into textures, in order of depth.
const std::vector<const Camera*>& CamerasOnto(bool screen) {
    std::vector<const Camera*>& cameras = TheState().cameras;
    cameras.clear();
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera->targetTexture.IsNull() != screen) continue;
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera.Get());
    }
    return cameras;
}

void DrawIntoTextures() {
    for (const Camera* camera : CamerasOnto(false)) DrawCamera(*camera);
}

ScreenView& NextView(const Camera* camera, const Matrix4& viewProjection) {
    State& state = TheState();
    if (state.viewCount == state.views.size()) state.views.emplace_back();
    ScreenView& view = state.views[state.viewCount++];
    view.camera = camera;
    view.viewProjection = viewProjection;
    view.list.Collect(camera);
    return view;
}

/// Asks every source for what it shows on the screen, without drawing it yet.
std::span<ScreenView> CollectScreen() {
    TheState().viewCount = 0;
    for (const Camera* camera : CamerasOnto(true)) NextView(camera, camera->Projection() * camera->WorldToView());
    const Vector2 size = Screen::Size();
    NextView(nullptr, glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth));
    return std::span(TheState().views).first(TheState().viewCount);
}

bool CoversScreen(const Camera& camera) {
    const Rect rect = camera.PixelRect();
    return camera.clearFlags == CameraClearFlags::SolidColor && rect.Min().x <= 0 && rect.Min().y <= 0 &&
           rect.Max().x >= Screen::Width() && rect.Max().y >= Screen::Height();
}

/// Into the window's own buffer, which saves a copy, or else into `texture`. With a scissor, only there, and only the
/// draws that reach into it.
void DrawScreen(std::span<ScreenView> views, RenderTexture* texture, std::optional<Rect> scissor = {}) {
    const auto targetOf = [&](std::optional<Rect> viewport) {
        return texture ? GlTarget(*texture, viewport, scissor) : GlTarget::Window(Screen::Size(), viewport, scissor);
    };
    // Black shows where no camera draws, unless the first one clears all of it anyway.
    if (!views.front().camera || !CoversScreen(*views.front().camera)) targetOf({}).Clear(Color::Black());
    for (ScreenView& view : views) {
        const GlTarget target = targetOf(view.camera ? std::optional(view.camera->PixelRect()) : std::nullopt);
        if (view.camera && view.camera->clearFlags == CameraClearFlags::SolidColor)
            target.Clear(view.camera->backgroundColor);
        const auto reaches = [&](size_t index) { return ScreenDamage::Reaches(view, index, *scissor); };
        DrawView(target, view.list, view.viewProjection, scissor ? reaches : std::function<bool(size_t)>());
    }
}

bool CanDrawIntoWindow() {
    State& state = TheState();
    if (!state.windowHasStencil) state.windowHasStencil = GlTarget::WindowHasStencil();
    return *state.windowHasStencil && Screen::Size() == Vector2(Screen::NativeWidth(), Screen::NativeHeight());
}

/// Whole, or only in the rectangles, into the window's buffer or into `texture`.
void DrawArea(std::span<ScreenView> views, bool isWhole, std::span<const Rect> rects, RenderTexture* texture) {
    State& state = TheState();
    if (isWhole) {
        state.pixelsRedrawn += static_cast<int64_t>(Screen::Width()) * Screen::Height();
        return DrawScreen(views, texture);
    }
    for (const Rect& rect : rects) {
        state.pixelsRedrawn += static_cast<int64_t>(rect.width * rect.height);
        DrawScreen(views, texture, rect);
    }
}

/// When the window's buffer tells how old its picture is, only where this one differs from it, straight into the
/// buffer; the window keeps the pictures, and the screen's texture is let go. Otherwise only where the picture changed,
/// into the kept one; or, when it changed almost everywhere, whole. Whole twice in a row, the picture goes straight
/// into the window's buffer, which saves a copy, and the next partial one starts whole again.
void DrawDamaged(std::span<ScreenView> views) {
    State& state = TheState();
    if (const std::optional<int> age = CanDrawIntoWindow() ? GlTarget::WindowBufferAge() : std::nullopt) {
        state.screen = {};
        state.isKept = false;
        state.drawsToWindow = true;
        const ScreenDamage::Area& since = state.damage.Since(*age);
        return DrawArea(views, since.isWhole, since.rects, nullptr);
    }
    const ScreenDamage::Area& damage = state.damage.Damaged();
    state.drawsToWindow = damage.isWhole && std::exchange(state.wasWhole, damage.isWhole) && CanDrawIntoWindow();
    state.wasWhole = damage.isWhole;
    const bool isWhole = damage.isWhole || !state.isKept;
    state.isKept = !state.drawsToWindow;
    DrawArea(views, isWhole, damage.rects, state.drawsToWindow ? nullptr : &ScreenTexture());
}

// A window whose picture would not change is left as it is: nothing is drawn, copied or swapped.
const FrameTask kDraw(Stage::Draw, [] {
    DrawIntoTextures();
    if (!Window::IsShown()) return;
    State& state = TheState();
    const std::span<ScreenView> views = CollectScreen();
    if (Window::TakeDamage()) state.damage.Forget();
    state.damage.Compare(views);
    state.isPresentDue = !state.damage.Damaged().IsNone();
    if (state.isPresentDue) DrawDamaged(views);
});

const FrameTask kPresent(Stage::Present, [] {
    State& state = TheState();
    if (!Window::IsShown() || !std::exchange(state.isPresentDue, false)) return;
    if (!state.drawsToWindow) GlTarget(ScreenTexture()).CopyToWindow({Screen::NativeWidth(), Screen::NativeHeight()});
    Window::SwapBuffers();
});

}  // namespace

Signal<>& Rendering::BeforeImmediateRender() {
    return TheState().beforeImmediateRender;
}

void Rendering::RenderCamera(const Camera& camera) {
    BeforeImmediateRender().Invoke();
    DrawCamera(camera);
}

void Rendering::Blit(const Handle<Texture>& source, RenderTexture& target, const Handle<Material>& material, int pass) {
    Ref<Mesh>& quad = TheState().fullQuad;
    if (!quad) {
        quad = Make<Mesh>();
        quad->AddRect({-1, -1, 2, 2}, {0, 0, 1, 1}, Color32::From(Color::White()));
    }
    Draw draw{.mesh = quad, .material = material, .texture = source};
    if (material.IsNull()) draw.material = Material::Builtin("Hidden/Copy");
    GlTarget(target).Execute(draw, Matrix4(), pass == kAllPasses ? std::nullopt : std::optional(pass));
}

Ref<Texture2D> Rendering::ReadBack(const RenderTexture& texture) {
    return GlTarget(texture).Read();
}

Ref<Texture2D> Rendering::CaptureScreen() {
    BeforeImmediateRender().Invoke();
    // Into a texture of its own, which leaves the window's kept picture as the window shows it.
    const Ref<RenderTexture> capture = Make<RenderTexture>(Screen::Width(), Screen::Height());
    DrawScreen(CollectScreen(), capture.Get());
    Ref<Texture2D> picture = ReadBack(*capture);
    // A display has nothing behind it, whatever alpha was drawn.
    const std::span<uint8_t> texels = picture->Texels();
    for (size_t alpha = offsetof(Color32, a); alpha < texels.size(); alpha += sizeof(Color32)) texels[alpha] = 255;
    return picture;
}

void Rendering::SaveScreenshot(const std::string& path) {
    WriteFile(path, CaptureScreen()->EncodeToPng());
}

int64_t Rendering::DrawCallCount() {
    return GlTarget::DrawCallCount();
}

int64_t Rendering::PixelsRedrawn() {
    return TheState().pixelsRedrawn;
}

int64_t Rendering::BytesReadBack() {
    return GlTarget::BytesRead();
}

int64_t Rendering::BytesUploaded() {
    return GlTexture::BytesUploaded();
}

std::string Rendering::DeviceName() {
    return GlTarget::DeviceName();
}

void Rendering::Describe(Class<Rendering>& type) {
    type.Summary(
            "Turns draws into pixels. While a window shows the screen, a frame draws it where its picture would differ "
            "from the last one (what a shader reads, its time included), and whole after the window was covered. When "
            "the screen has the window's size and the window's buffer tells how old its picture is, the frame goes "
            "straight into it, where its picture differs from that one. Otherwise the last picture is kept in the "
            "screen's texture, which the window is given at each swap; a frame that changes most of it draws whole, "
            "and two in a row go straight into the window's buffer when the screen has the window's size. Without a "
            "window the screen is drawn only when it is read. The graphics device is opened at the first need, so "
            "whatever draws nothing needs none.")
        .Static("Blit", &Blit, {nullptr, kAllPasses})
        .Doc("Covers `target` with `source` as \"_MainTex\" of `material`. Without a material it copies.",
             {"source", "target", "material", "pass"})
        .StaticProperty("deviceName", &DeviceName)
        .Doc("The name of the graphics device, as its driver gives it.");
}

KILN_CLASS(Rendering);

}  // namespace kiln
