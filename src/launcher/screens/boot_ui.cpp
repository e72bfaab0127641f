/*
 * Builds the boot screens from a template compiled into the program and reports a failed start in
 * their message box. The two rounded sprites that the template names are drawn in code, so no
 * image file is read for them.
 */
#include "launcher/screens/boot_ui.h"

#include "launcher/screens/surface_zidare_msg_box.h"
#include "platform/base/builtin.h"
#include "platform/device/application.h"
#include "platform/reflect/json.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"

namespace zib {
namespace {

using namespace kiln;

/// A white disc whose quarters, sliced, are the corners of a rounded rectangle.
Ref<Sprite> RoundedSprite(int radius) {
    constexpr int kTexelsPerUnit = 2;
    const int corner = radius * kTexelsPerUnit;
    // Two more texels in the middle are the part that stretches.
    const int size = 2 * corner + 2;
    // For radius 6 the corner is 12 texels, the size 26 and the half 13.
    const float half = static_cast<float>(size) / 2;
    const auto texture = Make<Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The distance from the nearest corner's centre, zero along an axis within the middle
            // strip. Adding 0.5 measures from the texel's middle.
            const Vector2 offset = glm::max(glm::abs(Vector2(x, y) + 0.5f - half) - 1.0f, 0.0f);
            // Alpha falls from 1 to 0 over one texel at the rim, which smooths the edge. For
            // radius 6, texel (0, 12) is 11.5 away and opaque; texel (0, 0) is about 16.3 away and
            // clear.
            texture->SetPixel(x, y, Color{1, 1, 1, Clamp01(static_cast<float>(corner) + 0.5f - glm::length(offset))});
        }
    }
    texture->Apply();
    return Sprite::Create(texture, {}, Vector2(0.5f), Sprite::kDefaultPixelsPerUnit * kTexelsPerUnit,
                          Vector4(static_cast<float>(corner)));
}

}  // namespace

Handle<GameObject> CreateBootUI() {
    constexpr std::string_view kFile = "launcher/boot_ui.json";
    const std::map<std::string_view, Ref<Sprite>> sprites = {{"pill", RoundedSprite(6)}, {"panel", RoundedSprite(16)}};
    // `at` throws for a sprite name other than the two above, so a new name in the template needs
    // an entry there.
    const auto findSprite = [&](std::string_view name, const TypeInfo&) -> Ref<Object> { return sprites.at(name); };
    const Ref<GameObject> original = ReadTemplate(ParseJson(BuiltinFile::Find(kFile).value()), kFile, findSprite);
    const Handle<GameObject> root = Instantiate(*original);
    // `Surface` finds the root by its name, so the instance must bear the template's own.
    root->SetName(original->Name());
    return root;
}

void ShowStartUpError(const std::string& message) {
    const Handle<SurfaceZidareMsgBox> box = Surface::FindSurface<SurfaceZidareMsgBox>("SurfaceZidareMsgBox");
    if (!box) return;
    // The scripts may have faded the boot screens out already.
    if (GameObject* const root = box->GetGameObject().Parent()) root->SetActive(true);
    box->PopMsgBox("Start-up stopped", message, "Quit", "", &Application::Quit, {}, {});
}

}  // namespace zib
