#pragma once

#include <string>

#include "platform/base/signal.h"
#include "platform/render/material.h"

namespace kiln {

class Camera;

/// Turns draws into pixels. While a window shows the screen, a frame draws it where its picture would differ from the
/// last one (what a shader reads, its time included), and whole after the window was covered. When the screen has the
/// window's size and the window's buffer tells how old its picture is, the frame goes straight into it, where its
/// picture differs from that one. Otherwise the last picture is kept in the screen's texture, which the window is given
/// at each swap; a frame that changes most of it draws whole, and two in a row go straight into the window's buffer
/// when the screen has the window's size. Without a window the screen is drawn only when it is read. The graphics
/// device is opened at the first need, so whatever draws nothing needs none.
class Rendering {
public:
    static constexpr int kAllPasses = -1;

    static void Describe(Class<Rendering>& type);

    /// Raised before drawing outside the frame's `Draw` stage, so that layouts and meshes can be brought up to date.
    static Signal<>& BeforeImmediateRender();

    static void RenderCamera(const Camera& camera);
    /// Covers `target` with `source` as "_MainTex" of `material`. Without a material it copies.
    static void Blit(const Handle<Texture>& source, RenderTexture& target, const Handle<Material>& material = {},
                     int pass = kAllPasses);

    /// The pixels of a render texture.
    static Ref<Texture2D> ReadBack(const RenderTexture& texture);
    /// Draws the screen as things stand now, and returns its pixels.
    static Ref<Texture2D> CaptureScreen();
    static void SaveScreenshot(const std::string& path);

    // Since the start.
    static int64_t DrawCallCount();
    /// Pixels of the window's picture drawn again: only those where it changed, unless it changed almost everywhere.
    static int64_t PixelsRedrawn();
    /// Pixels read from the graphics device.
    static int64_t BytesReadBack();
    /// Texels of pictures sent to it.
    static int64_t BytesUploaded();
    static std::string DeviceName();
};

}  // namespace kiln
