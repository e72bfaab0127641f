#include "client.h"
#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/toolkit/events/pointer_event_data.h"
#include "ui/ui_manager.h"
#include "widgets/image/ui_web_texture_image.h"
#include "widgets/scratch/ui_erase_handler.h"

namespace zib {
namespace {

using namespace kiln;

/// A finger that moves 16 times a frame across a scratch-off of 512 by 512, which a camera draws into a texture in
/// every frame. Its brush is the default one, of radius 50; the moves are 12 pixels apart, and so each is a scratch.
void ScratchingAFrame(benchmark::State& state) {
    constexpr int kSide = 512;
    constexpr int kMovesAFrame = 16;
    constexpr float kStep = 12;
    kiln::test::Engine& engine = test::Client();
    const Handle<GameObject> root = engine.Spawn(R"({"children": [
        {"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 256, "clearFlags": "SolidColor"}]},
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera",
                                                       "worldCamera": "#Eye", "planeDistance": 10}],
         "children": [{"name": "Scratch", "active": false, "rect": {"sizeDelta": [512, 512]},
                       "components": [{"type": "RawImage", "material": {"type": "Material", "shaderName": "UI/ScratchOff"}},
                                      {"type": "UIEraseHandler", "image": "#Canvas/Scratch"}]}]}]})");
    const Handle<Camera> eye = root->FindChild("Eye")->GetComponent<Camera>();
    eye->targetTexture = Make<RenderTexture>(kSide, kSide);
    UIManager::SetMainCamera(eye);
    const Handle<GameObject> scratch = root->FindChild("Canvas/Scratch");
    scratch->GetComponent<RawImage>()->SetTexture(Make<Texture2D>(kSide, kSide));
    scratch->SetActive(true);
    const Handle<UIEraseHandler> handler = scratch->GetComponent<UIEraseHandler>();
    handler->finishPercent = 2;  // never finished
    engine.Step();

    const Ref<PointerEventData> finger = Make<PointerEventData>();
    const Vector2 center = Vector2(eye->WorldToScreenPoint(scratch->GetTransform().Position()));
    int64_t moves = 0;
    const int64_t readBefore = Rendering::BytesReadBack();
    const int64_t uploadedBefore = Rendering::BytesUploaded();
    for (auto _ : state) {
        for (int i = 0; i < kMovesAFrame; ++i, ++moves) {
            // Back and forth along rows, down the picture and up again.
            const float along = static_cast<float>(moves % 40) * kStep - 240;
            const float across = static_cast<float>(moves / 40 % 40) * kStep - 240;
            finger->position = center + Vector2((moves / 40) % 2 == 0 ? along : -along, across);
            handler->OnDrag(*finger);
        }
        engine.Step();
    }
    const auto perFrame = benchmark::Counter::kAvgIterations;
    state.counters["readBackBytes"] = {static_cast<double>(Rendering::BytesReadBack() - readBefore), perFrame};
    state.counters["uploadedBytes"] = {static_cast<double>(Rendering::BytesUploaded() - uploadedBefore), perFrame};
    state.counters["erased"] = {handler->eraseLength, perFrame};
    UIManager::SetMainCamera(nullptr);
    Destroy(root);
    engine.Step();
}
BENCHMARK(ScratchingAFrame);

/// The directional blur of a picture of 1280 by 720, redone in every frame: a copy and one round of two blurring
/// passes, at full size. Nothing draws the picture, so what is timed is the blur alone.
void BlurringAFrame(benchmark::State& state) {
    kiln::test::Engine& engine = test::Client();
    const Handle<GameObject> root = engine.Spawn(R"({"rect": {}, "components": [{"type": "DirectionBlur"}],
        "children": [{"name": "Picture", "active": false, "rect": {"sizeDelta": [1280, 720]},
                      "components": [{"type": "UIWebTextureImage", "enabled": false,
                                      "material": {"type": "Material", "shaderName": "UI/DirectionBlur"}},
                                     {"type": "DirectionBlurItem"}]}]})");
    const Handle<GameObject> picture = root->FindChild("Picture");
    picture->GetComponent<UIWebTextureImage>()->GetMaterial()->SetMainTexture(Make<Texture2D>(1280, 720));
    picture->SetActive(true);
    for (int warmUp = 0; warmUp < 10; ++warmUp) engine.Step();
    const int64_t drawsBefore = Rendering::DrawCallCount();
    for (auto _ : state) engine.Step();
    state.counters["passes"] = {static_cast<double>(Rendering::DrawCallCount() - drawsBefore),
                                benchmark::Counter::kAvgIterations};
    DestroyImmediate(root);
}
BENCHMARK(BlurringAFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zib
