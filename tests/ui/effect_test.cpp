/*
 * Pins how effects are timed, masked and animated through the UIManager calls that scripts use.
 * Each test builds objects from JSON, drives them from C++ or Lua and compares the answers with
 * figures worked out by hand. Lua chunks within a test share globals such as window and ani, so a
 * later chunk relies on what an earlier one set.
 */
#include "platform/render/material.h"
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;
using kiln::test::IsNear;

using EffectLibraryTest = zib::test::UiTest;

TEST_F(EffectLibraryTest, AnEffectLastsAsLongAsItsLongestEmittingPart) {
    // Row one is 0.5 delay + 2 lifetime = 2.5, longer than its duration of 1. A lifetime given as
    // a curve is not counted, so row two stays at its duration. A looping system answers -1, or 0
    // when its emission is off. For the Animator, Fly's key at 3 decides; the clip without tracks
    // is passed over despite its length of 9.
    const std::pair<const char*, float> rows[] = {
        {R"("type": "ParticleSystem", "main": {"loop": false, "startDelay": [0.5], "duration": 1, "startLifetime": [2]})",
         2.5f},
        {R"("type": "ParticleSystem", "main": {"loop": false, "duration": 1, "startLifetime": {"curve": [[0, 9]]}})",
         1},
        {R"("type": "ParticleSystem", "main": {"loop": true})", -1},
        {R"("type": "ParticleSystem", "main": {"loop": true}, "emission": {"enabled": false})", 0},
        {R"("type": "Animator", "controller": {"layers": [{"states": [{"name": "Empty", "clip": {"length": 9}},
            {"name": "Fly", "clip": {"tracks": [{"field": "localScale.x", "keys": [[3, 1]]}]}}]}]})",
         3},
    };
    for (const auto& [component, seconds] : rows) {
        // The component goes on a child of the spawned object, so the length has to be found below
        // the object that is asked.
        const auto effect = Spawn(Format(R"({{"children": [{{"components": [{{{0}}}]}}]}})", component));
        EXPECT_EQ(UIManager::Kiln_GetParticleSystemLength(effect.Get()), seconds) << component;
    }
}

TEST_F(EffectLibraryTest, TheMaskTextureSpansTheRect) {
    const auto window = Show(R"({"rect": {"pivot": [0, 1], "sizeDelta": [100, 50], "localScale": [2, 2, 2]},
        "children": [{"components": [{"type": "ParticleSystem"}]}, {"rect": {}, "components": [{"type": "Image"}]}]})");
    const auto masked = Make<Material>(Shader::Parse("#pragma shader \"FX/Alpha Masked\"\nvoid main() {}", "test"));
    SetGlobal("masked", masked);
    Lua("window:GetComponentInChildren(Renderer).sharedMaterial = masked "
        "UIManager.Kiln_SetMaskUVOffsetAndTile(window)");
    // Scale 2 makes the rect 200 by 100 in the world, so the tiling must be 1/200 and 1/100, with
    // an offset that brings the first corner to 0.
    const auto uvAt = [&](Vector3 world) {
        return Vector2(world) * masked->GetTextureScale("_AlphaTex") + masked->GetTextureOffset("_AlphaTex");
    };
    const auto corners = window->GetRectTransform().WorldCorners();
    EXPECT_THAT(uvAt(corners[0]), IsNear(Vector2(0)));
    EXPECT_THAT(uvAt(corners[2]), IsNear(Vector2(1)));
    // The Image still draws with the built-in material, which other widgets share, so the call
    // must leave its tiling at 1.
    EXPECT_EQ(Material::Builtin("UI/Default")->GetTextureScale("_AlphaTex"), Vector2(1));
}

TEST_F(EffectLibraryTest, AnimatorsAreDrivenAndAsked) {
    Show(R"({"components": [{"type": "Animator", "controller": {"parameters": [["Go", "Trigger"], ["Seat", "Int"]],
        "layers": [{"states": [{"name": "Idle"}, {"name": "Fly", "clip": {"name": "Flight", "length": 2}}],
                    "anyState": [{"to": "Fly", "conditions": [["Go"], ["Seat", "Equals", 3]]}]}]}}],
        "children": [{"name": "Wave", "active": false, "children": [
            {"components": [{"type": "Animation", "clip": {"name": "Waving", "length": 1.5}}]}]}]})");
    Lua(R"(
        UI, ani = UIManager, window:GetAnimator()
        assert(UI.Kiln_GetAnimatorFirstClipLenth(window) == 0 and UI.Kiln_GetAnimatorFirstClipName(UI.GetEventObj()) == '')
        assert(UI.Kiln_GetAnimationClipLenth(window) == 1.5 and UI.Kiln_GetAnimationClipLenth(UI.GetEventObj()) == 0)
        UI.Kiln_SetAnimatorInteger(ani, 'Seat', 3)
        UI.Kiln_SetAnimatorTrigger(ani, 'Go', true)
        UI.Kiln_SetAnimatorSpeed(ani, 2)
    )");
    // At speed 2 this plays 1.6 of the clip's 2 seconds; the next 0.4 brings it to 2.4, past the
    // end.
    StepSeconds(0.8f);
    Lua(R"(
        assert(UI.Kiln_CheckAnimatorPlaying(window, 0))
        assert(UI.Kiln_GetAnimatorFirstClipLenth(uiRoot) == 2 and UI.Kiln_GetAnimatorFirstClipName(uiRoot) == 'Flight')
    )");
    StepSeconds(0.4f);
    Lua("assert(not UI.Kiln_CheckAnimatorPlaying(ani, 0))");
    // Only the clip length asked of the event object logs a miss. The clip name asked of it comes
    // back without a message.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                  "sub transform in _Kiln_GetUGUIElementInChildren is null, please check,Animation")));
}

}  // namespace
}  // namespace zib
