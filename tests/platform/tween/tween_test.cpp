#include <array>
#include <cstdint>

#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using test::IsNear;
using testing::ElementsAre;

class TweenTest : public test::EngineTest {
protected:
    void Advance(float seconds) { Step(1, seconds); }
    float X() const { return transform.LocalPosition().x; }
    Tween MoveTo(float x, float seconds) {
        return TweenLocalPosition(transform, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }

    Handle<GameObject> object = GameObject::Create();
    Transform& transform = object->GetTransform();
};

TEST(EaseTest, NumbersNameTheUsualShapes) {
    const std::tuple<int, float, float> cases[] = {
        {0, 0.5f, 0.75f},     {1, 0.3f, 0.3f},      {2, 0.5f, 0.2929f},  {7, 0.25f, 0.125f},  {9, 0.5f, 0.875f},
        {17, 0.5f, 0.03125f}, {24, 0.15f, 1.3536f}, {27, 0.5f, 1.0877f}, {30, 0.5f, 0.7656f}, {30, 0.95f, 0.9845f},
    };
    for (const auto& [number, t, expected] : cases) EXPECT_NEAR(Eased(Ease(number), t), expected, 1e-3) << number;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    int completions = 0;
    const Tween tween = MoveTo(0.7f, 1).SetDelay(1).OnComplete([] { FAIL(); }).OnComplete([&] { ++completions; });
    Advance(0.5f);
    transform.SetLocalPosition({100.7f, 0, 0});
    Advance(1);
    EXPECT_NEAR(X(), 50.7f, 1e-3);
    EXPECT_FLOAT_EQ(tween.Duration() - tween.Elapsed(), 0.5f);
    Advance(5);
    EXPECT_EQ(X(), 0.7f);
    tween.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensOfOneValueRunInTheOrderOfTheirMakingAndTheLastWriterWins) {
    MoveTo(10, 1);
    MoveTo(-10, 1);
    Advance(0.5f);
    // The second began where the first had just put it.
    EXPECT_FLOAT_EQ(X(), -2.5f);
    Advance(1);
    EXPECT_EQ(X(), -10);
}

TEST_F(TweenTest, LoopsOfEachKind) {
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 2.5f}, {LoopType::Yoyo, 7.5f}, {LoopType::Incremental, 12.5f}}) {
        transform.SetLocalPosition({});
        const Tween tween = MoveTo(10, 1).SetLoops(-1, type);
        Advance(1.25f);
        EXPECT_FLOAT_EQ(X(), expected);
        tween.Kill(true);
    }
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAskedAndADeadSubjectNever) {
    std::vector<int> completed;
    const auto start = [&](int id) {
        return MoveTo(static_cast<float>(id), 1).OnComplete([&, id] { completed.push_back(id); });
    };
    start(1);
    const Tween untargeted = start(2).SetTarget(nullptr);
    EXPECT_EQ(Tween::KillAllOf(transform), 1);
    start(3);
    Tween::KillAllOf(transform, true);
    EXPECT_EQ(X(), 3);
    EXPECT_TRUE(untargeted.IsActive());
    DestroyImmediate(object);
    Advance(2);
    EXPECT_THAT(completed, ElementsAre(3));
    EXPECT_FALSE(untargeted.IsActive());
}

TEST_F(TweenTest, AScriptsCompletionMayStartAndKillTweens) {
    SetGlobal("first", MoveTo(1, 0));
    SetGlobal("second", MoveTo(2, 0));
    SetGlobal("start", Action([this] { MoveTo(3, 0); }));
    Lua("first:OnComplete(function() second:Kill() start() error('late') end)");
    Step();
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
    Step();
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, ASequencePlaysEverythingThatAFrameCrosses) {
    std::vector<float> seen;
    const Ref<Sequence> sequence = Sequence::Create();
    sequence->Append(MoveTo(10, 1)).Append(MoveTo(30, 1).SetDelay(1)).InsertCallback(1.5f, [&] {
        seen.push_back(X());
    });
    Tween(sequence).SetLoops(2).OnComplete([&] { seen.push_back(X()); });
    Advance(2.5f);
    EXPECT_FLOAT_EQ(X(), 20);
    Advance(1);
    EXPECT_FLOAT_EQ(X(), 5);
    Advance(10);
    EXPECT_THAT(seen, ElementsAre(10, 10, 30));
}

TEST_F(TweenTest, AStepMayCompleteItsOwnTween) {
    SetGlobal("tween", MoveTo(10, 1));
    Lua(R"(completions = 0
           tween:OnUpdate(function() tween:Kill(true) end):OnComplete(function() completions = completions + 1 end))");
    Advance(0.5f);
    EXPECT_EQ(X(), 10);
    Lua("assert(completions == 1 and not tween:IsActive())");
}

TEST_F(TweenTest, ASequenceStartsOverInSilenceAndThenPlaysEverythingAgain) {
    std::string heard;
    const auto say = [&](char letter) { return [&heard, letter] { heard += letter; }; };
    const Ref<Sequence> inner = Sequence::Create();
    inner->InsertCallback(0, say('a')).Append(MoveTo(10, 1)).InsertCallback(0.5f, say('b'));
    const Ref<Sequence> outer = Sequence::Create();
    outer->Append(Tween(inner)).Append(MoveTo(20, 0).OnComplete(say('c'))).InsertCallback(2, say('d'));
    const Tween whole = Tween(outer).SetLoops(2).SetAutoKill(false);
    Step(20, 0.25f);
    EXPECT_EQ(std::exchange(heard, ""), "abcdabcd");

    whole.SetLoops(1).Restart();
    Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    Step(10, 0.25f);
    whole.Restart();
    Step(10, 0.25f);
    EXPECT_EQ(heard, "abcdabcd");
}

TEST_F(TweenTest, RotationModes) {
    const std::pair<RotateMode, float> cases[] = {
        {RotateMode::Fast, 0}, {RotateMode::FastBeyond360, 180}, {RotateMode::LocalAxisAdd, 185}};
    for (const auto& [mode, halfway] : cases) {
        transform.SetLocalEulerAngles({0, 0, 10});
        const Tween tween = TweenLocalRotation(transform, {0, 0, 350}, 1, mode).SetEase(Ease::Linear);
        Advance(0.5f);
        EXPECT_NEAR(transform.LocalEulerAngles().z, halfway, 1e-3);
        tween.Kill();
    }
}

TEST_F(TweenTest, AWorldRotationTakesTheShortWayUnderATurnedParent) {
    const Handle<GameObject> parent = GameObject::Create();
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    transform.SetParent(parent->GetTransform(), false);
    const Tween tween = TweenRotation(transform, {0, 0, 60}, 1).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(transform.EulerAngles().z, 75, 1e-3);
    Advance(0.5f);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 330, 1e-3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OneCoordinateAndWholeNumbers) {
    transform.SetLocalPosition({3, 10, 4});
    TweenLocalMoveY(transform, 20, 1).SetEase(Ease::Linear);
    std::vector<int> counted;
    Tween::Count(2, 5, 1, [&](int number) { counted.push_back(number); }).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_THAT(transform.LocalPosition(), IsNear(Vector3(3, 15, 4)));
    Advance(0.1f);
    Advance(0.5f);
    EXPECT_THAT(counted, ElementsAre(4, 5)) << "3.5 rounds to 4, and nothing repeats";
}

TEST_F(TweenTest, PathsKeepAnEvenSpeedAndReportEveryWaypoint) {
    std::vector<int> waypoints;
    TweenLocalPath(transform, std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {2, 8, 0}}, 1)
        .SetEase(Ease::Linear)
        .OnWaypoint([&](int i) { waypoints.push_back(i); });
    Advance(0.5f);
    EXPECT_THAT(transform.LocalPosition(), IsNear(Vector3(2, 3, 0)));
    EXPECT_THAT(waypoints, ElementsAre(0, 1, 2));
    Advance(1);

    TweenLocalPath(transform, std::vector<Vector3>{{12, 18, 0}, {22, 8, 0}}, 1, PathType::CatmullRom)
        .SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_THAT(transform.LocalPosition(), IsNear(Vector3(12, 18, 0)));
    Advance(0.1f);
    EXPECT_GT(X() - 12, 18 - transform.LocalPosition().y) << "a curve is still flat after its top";
}

TEST_F(TweenTest, PunchAndShakeComeBack) {
    TweenPunchScale(transform, Vector3(1), 1, 10);
    TweenShakePosition(transform, 1, {5, 5, 0}, 10);
    Advance(0.1f);
    EXPECT_THAT(transform.LocalScale(), IsNear(Vector3(2)));
    EXPECT_NEAR(glm::length(transform.LocalPosition()), 5, 1e-3);
    Advance(1);
    EXPECT_EQ(transform.LocalScale(), Vector3(1));
    EXPECT_EQ(transform.LocalPosition(), Vector3());
}

/// A kind of tween that needs more alignment than the pool's pieces have.
class alignas(64) WideTweener final : public Tweener {
public:
    WideTweener() : Tweener(1) {}

private:
    void Apply(float, int) override {}

    std::array<std::byte, 64> m_Bytes{};
};

TEST(TweenerTest, AKindThatNeedsMoreAlignmentGetsIt) {
    std::vector<Ref<WideTweener>> made;
    for (int i = 0; i < 8; ++i) {
        made.push_back(Make<WideTweener>());
        EXPECT_EQ(reinterpret_cast<uintptr_t>(made.back().Get()) % alignof(WideTweener), 0u);
    }
}

}  // namespace
}  // namespace kiln
