#include "client.h"
#include "platform/device/screen.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/layout/fitters.h"
#include "support/pointer/pointer.h"
#include "widgets/scroll/ui_list_view.h"

namespace zib {
namespace {

using kiln::GameObject;
using kiln::Handle;

/// A list view of that many items of 100 by 60 in a row or a column, behind a view of 400 by 400.
class Row {
public:
    Row(int64_t count, bool horizontal) {
        kiln::Screen::SetNativeSize(800, 800);
        const Handle<GameObject> view = Node("View", m_Root, {400, 400});
        scroll = view->AddComponent<kiln::ScrollRect>();
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        const Handle<GameObject> content = Node("Content", view, {});
        kiln::RectTransform& rect = content->GetRectTransform();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        scroll->content = rect;
        if (horizontal) {
            content->AddComponent<kiln::HorizontalLayoutGroup>()->SetSpacing(4);
        } else {
            content->AddComponent<kiln::VerticalLayoutGroup>()->SetSpacing(4);
        }
        const auto fitter = content->AddComponent<kiln::ContentSizeFitter>();
        fitter->SetHorizontalFit(kiln::ContentSizeFitter::FitMode::PreferredSize);
        fitter->SetVerticalFit(kiln::ContentSizeFitter::FitMode::PreferredSize);
        const Handle<GameObject> item = Node("Item", m_Root, {100, 60});
        item->SetActive(false);
        list = content->AddComponent<UIListView>();
        list->m_ScrollRect = scroll;
        list->m_ItemTemplate = item;
        list->itemRect = item->GetRectTransform();
        int32_t index = 0;
        for (int64_t i = 0; i < count; ++i) list->AddItemFromTemplate(index);
        m_Engine.Step();
    }

    ~Row() { kiln::DestroyImmediate(m_Root); }

    static Handle<GameObject> Node(std::string name, const Handle<GameObject>& parent, kiln::Vector2 size) {
        const Handle<GameObject> node = GameObject::Create(std::move(name), parent->GetTransform());
        node->AddComponent<kiln::RectTransform>()->SetSizeDelta(size);
        return node;
    }

    kiln::test::Engine& m_Engine = test::Client();
    Handle<GameObject> m_Root = kiln::test::CreateCanvas();
    Handle<kiln::ScrollRect> scroll;
    Handle<UIListView> list;
};

/// A jump to the last item and back, at once. A column measures by the template's height; a row adds up the widths of
/// the items before the target, which grows with the count but lays nothing out.
void GotoItemPosToTheLast(benchmark::State& state) {
    const int64_t count = state.range(0);
    Row row(count, state.range(1) != 0);
    for (auto _ : state) {
        row.list->GotoItemPos(static_cast<int32_t>(count - 1), 0);
        row.list->GotoItemPos(0, 0);
    }
    state.counters["per jump"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(GotoItemPosToTheLast)
    ->ArgNames({"items", "horizontal"})
    ->Args({1'000, 0})
    ->Args({100'000, 0})
    ->Args({1'000, 1})
    ->Args({100'000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zib
