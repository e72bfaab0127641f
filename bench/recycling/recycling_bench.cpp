#include "platform/device/screen.h"
#include "platform/recycling/adapter.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/graphics/image.h"
#include "support/bench/bench.h"
#include "support/pointer/pointer.h"

namespace kiln {
namespace {

constexpr int32_t kItems = 100'000;

/// Items of 40 to 119 units, as a feed of messages would have.
float SizeOfItem(int32_t index) {
    return static_cast<float>(40 + index * 37 % 80);
}

/// A list whose views are images, with the sizes given as it is reset.
class Feed final : public RecyclingAdapter<ItemTemplateParams, ItemViewsHolder> {
public:
    int64_t filled = 0;

private:
    Ref<ItemViewsHolder> CreateViewsHolder(int32_t itemIndex) override {
        return NewViewsHolder(itemIndex, m_Params.itemPrefab->GetGameObject());
    }
    void UpdateViewsHolder(ItemViewsHolder&) override { ++filled; }
    void CollectItemsSizes(ItemCountChangeMode, int32_t count, int32_t, ItemsDescriptor& sizes) override {
        for (int32_t i = 0; i < count; ++i) sizes.SetSize(i, SizeOfItem(i));
    }
};

/// A view of 400 by 600 with a feed of a hundred thousand items.
class Page {
public:
    Page() {
        Screen::SetNativeSize(800, 800);
        const Handle<GameObject> view = Node("View", m_Root, {400, 600});
        view->AddComponent<Image>();
        const Handle<GameObject> item = Node("Item", m_Root, {400, 80});
        item->AddComponent<Image>();
        item->SetActive(false);
        feed = view->AddComponent<Feed>();
        feed->content = Node("Content", view, {})->GetRectTransform();
        feed->Params().itemPrefab = item->GetRectTransform();
        feed->Params().contentSpacing = 4;
        feed->Init();
        feed->ResetItems(kItems);
        for (int i = 0; i < 3; ++i) m_Engine.Step();
    }

    ~Page() { DestroyImmediate(m_Root); }

    static Handle<GameObject> Node(std::string name, const Handle<GameObject>& parent, Vector2 size) {
        const Handle<GameObject> node = GameObject::Create(std::move(name), parent->GetTransform());
        node->AddComponent<RectTransform>()->SetSizeDelta(size);
        return node;
    }

    test::Engine& m_Engine = test::BenchEngine();
    Handle<GameObject> m_Root = test::CreateCanvas();
    Handle<Feed> feed;
};

/// Frames of a fast fling down the feed, each with its layout and coasting; the views that leave are handed on.
void FlingFrame(benchmark::State& state) {
    Page page;
    Feed& feed = *page.feed;
    int32_t mostShown = 0;
    const auto fling = [&] {
        if (std::abs(feed.Velocity().y) < 1000) feed.SetVelocity({0, 6000});
        if (feed.ScrollOffset() > 8'000'000) feed.ScrollTo(0);
        page.m_Engine.Step();
        mostShown = std::max(mostShown, feed.VisibleItemsCount());
    };
    // A warm-up, in which the lists that are reused grow to their size.
    for (int i = 0; i < 1000; ++i) fling();
    {
        const test::AllocationCounter allocations(state);
        for (auto _ : state) fling();
    }
    state.counters["most shown"] = mostShown;
    state.counters["views made"] = feed.ViewsHolderCount();
    // How many of the average item fit in the viewport.
    state.counters["viewport in items"] = 600 / (feed.Items().Total() / kItems);
}
BENCHMARK(FlingFrame);

/// A reset of the whole feed, which sizes every item and fills the visible views again.
void ResetToAHundredThousand(benchmark::State& state) {
    Page page;
    for (auto _ : state) page.feed->ResetItems(kItems);
}
BENCHMARK(ResetToAHundredThousand)->Unit(benchmark::kMillisecond);

/// A jump from the first item to the last and back, with the views filled at each end.
void ScrollToTheLastAndBack(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        page.feed->ScrollTo(kItems - 1);
        page.feed->ScrollTo(0);
    }
    state.counters["per jump"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ScrollToTheLastAndBack)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kiln
