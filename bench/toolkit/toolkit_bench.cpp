#include "platform/device/screen.h"
#include "platform/render/draw_list.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/events/event_system.h"
#include "platform/toolkit/events/graphic_raycaster.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"
#include "support/bench/bench.h"

namespace kiln {
namespace {

/// A canvas of images on one texture, and of texts. Its frames are built up to the list of draws, and not rasterised.
class Page {
public:
    Page(int64_t imageCount, int textCount) {
        m_Root->AddComponent<GraphicRaycaster>();
        m_Root->AddComponent<EventSystem>();
        const Ref<Sprite> sprite = Sprite::Create(Make<Texture2D>(16, 16));
        for (int i = 0; i < imageCount; ++i) {
            const auto image = GameObject::Create("", m_Root->GetTransform())->AddComponent<Image>();
            image->SetSprite(sprite);
            images.push_back(&image->GetRectTransform());
        }
        for (int i = 0; i < textCount; ++i) {
            texts.push_back(GameObject::Create("", m_Root->GetTransform())->AddComponent<Text>());
            texts.back()->SetText("0123456789");
        }
        for (int i = 0; i < 3; ++i) BuildFrame();
    }

    ~Page() { DestroyImmediate(m_Root); }

    /// Times frames that each begin with `change`, and counts what they rebuild.
    template <class Change>
    void Run(benchmark::State& state, Change change) {
        const uint64_t meshes = Graphic::MeshRebuildCount();
        const uint64_t layouts = Layout::RebuildCount();
        {
            const test::AllocationCounter allocations(state);
            int frame = 0;
            for (auto _ : state) {
                change(++frame);
                BuildFrame();
            }
        }
        constexpr auto kPerFrame = benchmark::Counter::kAvgIterations;
        state.counters["meshes"] = {static_cast<double>(Graphic::MeshRebuildCount() - meshes), kPerFrame};
        state.counters["layouts"] = {static_cast<double>(Layout::RebuildCount() - layouts), kPerFrame};
        state.counters["draws"] = static_cast<double>(m_Draws.Draws().size());
    }

    std::vector<RectTransform*> images;
    std::vector<Handle<Text>> texts;

private:
    void BuildFrame() {
        m_Engine.Step();
        m_Draws.Collect(nullptr);
    }

    test::Engine& m_Engine = test::BenchEngine();
    Handle<GameObject> m_Root = GameObject::Create();
    DrawList m_Draws;
};

void UnchangedScreen(benchmark::State& state) {
    Page(1'500, 500).Run(state, [](int) {});
}
BENCHMARK(UnchangedScreen);

/// The instructions for each image are the same at both sizes, but only the smaller page fits a core's own cache.
void MovingImages(benchmark::State& state) {
    Page page(state.range(0), 0);
    page.Run(state, [&](int frame) {
        for (RectTransform* image : page.images) image->SetAnchoredPosition({frame % 100, 0});
    });
}
BENCHMARK(MovingImages)->Arg(1'000)->Arg(10'000);

/// The same moves as `MovingImages`, each made by a script with a new vector.
void MovingImagesFromLua(benchmark::State& state) {
    Page page(state.range(0), 0);
    std::vector<Handle<RectTransform>> images(page.images.begin(), page.images.end());
    test::BenchEngine().SetGlobal("images", images);
    const auto move = test::BenchEngine()
                          .Lua(R"(local list = {}
                                  for i, image in ipairs(images) do list[i] = image end
                                  return function(frame)
                                    local x = frame % 100
                                    for i = 1, #list do list[i].anchoredPosition = Vector2(x, 0) end
                                  end)")
                          .As<Function>();
    page.Run(state, [&](int frame) { move.Call(frame); });
}
BENCHMARK(MovingImagesFromLua)->Arg(1'000);

/// A change to one graphic among many costs what it changes, and not what the canvas holds.
void OneImageRecoloured(benchmark::State& state) {
    Page page(state.range(0), 0);
    Image& image = page.images[page.images.size() / 2]->GetGameObject().GetComponent<Image>().operator*();
    page.Run(state, [&](int frame) { image.SetColor(frame % 2 == 0 ? Color::White() : Color(1, 0, 0, 1)); });
}
BENCHMARK(OneImageRecoloured)->Arg(100)->Arg(1'000)->Arg(10'000);

void OneImageMoved(benchmark::State& state) {
    Page page(state.range(0), 0);
    RectTransform& image = *page.images[page.images.size() / 2];
    page.Run(state, [&](int frame) { image.SetAnchoredPosition({frame % 100, 0}); });
}
BENCHMARK(OneImageMoved)->Arg(100)->Arg(1'000)->Arg(10'000);

void OneImageOfManySwitchedOnAndOff(benchmark::State& state) {
    Page page(state.range(0), 0);
    GameObject& image = page.images[page.images.size() / 2]->GetGameObject();
    page.Run(state, [&](int frame) { image.SetActive(frame % 2 == 0); });
}
BENCHMARK(OneImageOfManySwitchedOnAndOff)->Arg(100)->Arg(1'000)->Arg(10'000);

void OneChangingText(benchmark::State& state) {
    Page page(1'500, 500);
    page.Run(state, [&](int frame) { page.texts[250]->SetText(std::to_string(frame)); });
}
BENCHMARK(OneChangingText);

void OneImageSwitchedOnAndOff(benchmark::State& state) {
    Page page(1'500, 500);
    page.Run(state, [&](int frame) { page.images[750]->GetGameObject().SetActive(frame % 2 == 0); });
}
BENCHMARK(OneImageSwitchedOnAndOff);

/// A fast mouse reports many times in each frame. One graphic in twenty lies under it.
void MovingMouse(benchmark::State& state) {
    Page page(2'000, 0);
    for (size_t i = 0; i < page.images.size(); ++i) page.images[i]->SetAnchoredPosition({i % 20 * 100, 0});
    page.Run(state, [](int) {
        for (int i = 0; i < 16; ++i) Input::Inject({InputEventType::MouseMove, Screen::Size() / 2.0f + Vector2(i)});
    });
}
BENCHMARK(MovingMouse);

}  // namespace
}  // namespace kiln
