#include <algorithm>

#include "sequencing/steps/step.h"

// A clip of its own, beside the four families: it carries one object from where a second one is to where a third
// one is, along a curve, frame by frame.

namespace zib {

using namespace kiln;

struct TranMoveSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = TranMoveSettings;
        type.Stored("m_FromObject", &S::m_FromObject)
            .Doc("Where the way starts: the object, as it is on each frame.")
            .Stored("m_ToObject", &S::m_ToObject)
            .Doc("Where the way ends: the object, as it is on each frame.")
            .Stored("m_MyObject", &S::m_MyObject)
            .Doc("The object that moves.")
            .Stored("m_MoveCurve", &S::m_MoveCurve)
            .Doc("From the elapsed share of the move to the share of the way.")
            .Stored("m_Duration", &S::m_Duration)
            .Doc("Seconds; the move's own length, whatever the clip's.");
    }

    ExposedReference m_FromObject;
    ExposedReference m_ToObject;
    /// The object that moves.
    ExposedReference m_MyObject;
    /// From the elapsed share of the move to the share of the way.
    Curve m_MoveCurve;
    /// Seconds; the move's own length, whatever the clip's.
    float m_Duration = 0;
};

/// Puts its object on the way between the two end objects, which may move meanwhile, before each frame is evaluated.
/// The time only grows, across pauses too; past the duration the curve's own end decides. Nothing is undone.
class TranMoveBehaviour final : public Step<TranMoveSettings> {
    void OnCreate() override {
        m_MySceneObject = Context().Resolve(m_MyObject);
        m_From = Context().Resolve(m_FromObject);
        m_To = Context().Resolve(m_ToObject);
        m_ElapsedTime = 0;
    }

    void OnPrepareFrame(float delta) override {
        if (!m_MySceneObject) return;
        m_ElapsedTime += delta;
        // Without both ends, or with no length to share out, there is no place to go.
        const float duration = TranMoveSettings::m_Duration;
        if (!m_From || !m_To || duration == 0) return;
        const float t = std::clamp(m_MoveCurve.Evaluate(m_ElapsedTime / duration), 0.0f, 1.0f);
        const Vector3 from = m_From->GetTransform().Position();
        const Vector3 to = m_To->GetTransform().Position();
        m_MySceneObject->GetTransform().SetPosition(from + (to - from) * t);
    }

    Handle<GameObject> m_MySceneObject;
    Handle<GameObject> m_From;
    Handle<GameObject> m_To;
    float m_ElapsedTime = 0;
};

KILN_CLASS(TranMoveBehaviour);
KILN_SUMMARY(
    TranMoveBehaviour,
    "Puts its object on the way between the two end objects, which may move meanwhile, before each frame is evaluated. "
    "The time only grows, across pauses too; past the duration the curve's own end decides. Nothing is undone.");
ZIB_STEP_ASSET(TranMoveAsset, TranMoveBehaviour, PlayableAsset, TranMoveSettings);
KILN_SUMMARY(TranMoveAsset,
             "A step that moves its object along the way between two objects, which may move meanwhile.");

}  // namespace zib
