#include "platform/render/rendering.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/reflect/class.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_target.h"
#include "platform/render/gl/gl_texture.h"

namespace kiln {
namespace {

/// How far in front of the overlay's plane, and behind it, things still show.
constexpr float kOverlayDepth = 100'000;

struct State {
    Signal<> beforeImmediateRender;
    Ref<RenderTexture> screen;
    Ref<Mesh> fullQuad;
    DrawList list;
    std::vector<const Camera*> cameras;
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

void DrawView(const GlTarget& target, const Camera* camera, const Matrix4& viewProjection) {
    DrawList& list = TheState().list;
    list.Collect(camera);
    if (list.Draws().empty()) return;
    target.ClearStencil();
    for (const Draw& draw : list.Draws()) target.Execute(draw, viewProjection);
}

void DrawCamera(const Camera& camera) {
    if (!camera.targetTexture && !camera.targetTexture.IsNull()) return;
    const GlTarget target(camera.targetTexture ? *camera.targetTexture : ScreenTexture(), camera.PixelRect());
    if (camera.clearFlags == CameraClearFlags::SolidColor) target.Clear(camera.backgroundColor);
    DrawView(target, &camera, camera.Projection() * camera.WorldToView());
}

/// Those that draw onto the screen, or else those that draw into textures.
void DrawCameras(bool ontoScreen) {
    std::vector<const Camera*>& cameras = TheState().cameras;
    cameras.clear();
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera->targetTexture.IsNull() != ontoScreen) continue;
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera.Get());
    }
    for (const Camera* camera : cameras) DrawCamera(*camera);
}

void DrawScreen() {
    GlTarget(ScreenTexture()).Clear(Color::Black());
    DrawCameras(true);
    const Vector2 size = Screen::Size();
    const Matrix4 pixels = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth);
    DrawView(GlTarget(ScreenTexture()), nullptr, pixels);
}

const FrameTask kDraw(Stage::Draw, [] {
    DrawCameras(false);
    if (Window::IsShown()) DrawScreen();
});

const FrameTask kPresent(Stage::Present, [] {
    if (!Window::IsShown()) return;
    GlTarget(ScreenTexture()).CopyToWindow({Screen::NativeWidth(), Screen::NativeHeight()});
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
    DrawScreen();
    Ref<Texture2D> picture = ReadBack(ScreenTexture());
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
    type.Static("Blit", &Blit, {nullptr, kAllPasses}).StaticProperty("deviceName", &DeviceName);
}

KILN_CLASS(Rendering);

}  // namespace kiln
