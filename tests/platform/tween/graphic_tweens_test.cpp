#include "platform/tween/graphic_tweens.h"

#include "platform/toolkit/graphics/text.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

class GraphicTweensTest : public test::EngineTest {
protected:
    Handle<Text> text = GameObject::Create()->AddComponent<Text>();
};

TEST_F(GraphicTweensTest, FadingLeavesTheOtherChannelsAlone) {
    TweenAlpha(*text, 0, 1).SetEase(Ease::Linear);
    Step(1, 0.25f);
    text->SetColor({1, 0, 0, 1});
    Step(1, 0.25f);
    EXPECT_EQ(text->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Tween::KillAllOf(text), 1);
}

TEST_F(GraphicTweensTest, TypingSkipsTagsAndClosesTheOpenOnes) {
    TweenTyping(*text, "a<b><color=red>好</b><</color>z", 4).SetEase(Ease::Linear);
    for (const char* typed :
         {"a", "a<b><color=red>好</color></b>", "a<b><color=red>好</b><</color>", "a<b><color=red>好</b><</color>z"}) {
        Step(1, 1);
        EXPECT_EQ(text->GetText(), typed);
    }
}

}  // namespace
}  // namespace kiln
