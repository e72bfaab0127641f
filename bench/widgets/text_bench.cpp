#include "client.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/events/pointer_event_data.h"
#include "widgets/text/number_effects.h"
#include "widgets/text/rich_text.h"

namespace zib {
namespace {

using namespace kiln;

using test::Client;

/// Words of five letters and a space, of which `links` in even steps are links.
std::string Words(int characters, int links) {
    constexpr int kWord = 6;
    const int words = characters / kWord;
    std::string text;
    for (int word = 0; word < words; ++word) {
        const bool isLink = links > 0 && word % (words / links) == 0 && word / (words / links) < links;
        text += isLink ? Format("<a href=link{0}>words</a> ", word) : "words ";
    }
    return text;
}

Handle<RichText> MakeRichText(Vector2 size) {
    const auto object = GameObject::Create("Rich", Client().uiRoot->GetTransform());
    object->GetOrAddComponent<RectTransform>()->SetSizeDelta(size);
    return object->AddComponent<RichText>();
}

/// Sets the text afresh in each iteration, and rebuilds its mesh and its links.
void RichTextRebuild(benchmark::State& state) {
    const auto rich = MakeRichText({1000, 1600});
    const std::string text = Words(2'000, static_cast<int>(state.range(0)));
    const std::array<std::string, 2> texts = {text, text + "."};
    int turn = 0;
    for (auto _ : state) {
        rich->SetText(texts[++turn % 2]);
        Canvas::ForceUpdateCanvases();
    }
    state.counters["links"] = static_cast<double>(rich->HrefInfos().size());
    DestroyImmediate(rich->GetGameObject());
}
BENCHMARK(RichTextRebuild)->ArgName("links")->Arg(0)->Arg(50);

/// A click that misses every link, which looks at them all.
void RichTextClick(benchmark::State& state) {
    const auto rich = MakeRichText({1000, 1600});
    rich->SetText(Words(static_cast<int>(state.range(1)), static_cast<int>(state.range(0))));
    Canvas::ForceUpdateCanvases();
    const Ref<PointerEventData> click = Make<PointerEventData>();
    click->position = {-1, -1};
    for (auto _ : state) rich->OnPointerClick(*click);
    state.counters["boxes"] = static_cast<double>(rich->HrefInfos().size());
    DestroyImmediate(rich->GetGameObject());
}
BENCHMARK(RichTextClick)->ArgNames({"links", "characters"})->Args({10, 2'000})->Args({10, 20'000})->Args({100, 2'000});

/// Frames in which numbers count, each on its own text, with as many digits all the time.
void CountingNumbers(benchmark::State& state) {
    const int kNumbers = static_cast<int>(state.range(1));
    const auto parent = GameObject::Create("Numbers", Client().uiRoot->GetTransform());
    std::vector<Handle<Pelquin::UI::UGUINumJump>> jumps;
    for (int i = 0; i < kNumbers; ++i) {
        const auto object = GameObject::Create("Number", parent->GetTransform());
        object->GetOrAddComponent<RectTransform>()->SetSizeDelta({200, 40});
        object->AddComponent<Text>();
        jumps.push_back(object->AddComponent<Pelquin::UI::UGUINumJump>());
        jumps.back()->Play(1'000'000, 9'000'000 + i, 1e6f, "", {}, state.range(0) != 0);
    }
    Client().Step(3);
    {
        const kiln::test::AllocationCounter allocations(state);
        for (auto _ : state) Client().Step(1, 1);
    }
    DestroyImmediate(parent);
}
BENCHMARK(CountingNumbers)->ArgNames({"shrink", "numbers"})->Args({0, 200})->Args({1, 200});

}  // namespace
}  // namespace zib
