#include "platform/base/math/random.h"
#include "platform/render/camera.h"
#include "platform/toolkit/graphics/graphic.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/step.h"
#include "table/player_table.h"
#include "ui/library/graphic_library.h"
#include "ui/library/tween_library.h"
#include "ui/ui_manager.h"

// The effect steps that tween a property of the bound object over their clip, move it toward the played card, or
// shake the camera or an object.

namespace zib {

using namespace kiln;
using Tweens = UITweenLibrary;

/// A tween from a start to an end value over the clip. Its undo kills the tween, and with `RestorValue` puts the start
/// value back, whether or not the step played.
template <class Settings>
class PropertyTweenFrame : public Step<Settings> {
protected:
    /// Starts the tween; the tween functions write the start value first.
    virtual Tween Begin() = 0;
    virtual void Restore() = 0;

    void OnPlay() override {
        this->LogStart();
        m_Twenner = Begin();
    }

    void OnStop() override {
        if (m_Twenner.IsActive()) Tweens::Kiln_KillTweener(std::exchange(m_Twenner, {}), false);
        if (this->RestorValue) Restore();
    }

    float Length() const { return static_cast<float>(this->Duration()); }

    Tween m_Twenner;
};

/// A property tween of the bound object's UI graphic, found when the timeline is built.
template <class Settings>
class GraphicTweenFrame : public PropertyTweenFrame<Settings> {
protected:
    void OnCreate() override {
        if (this->Bound()) m_BindGraphic = this->Bound()->template GetComponent<Graphic>();
    }

    Handle<Graphic> m_BindGraphic;
};

struct TwynAlphaSettings : TweenFields, BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        TweenFields::Describe(type);
        BindObjectField::Describe(type);
        type.Stored("StartA", &TwynAlphaSettings::StartA)
            .Doc("The opacity at the start, from 0 to 1.")
            .Stored("EndA", &TwynAlphaSettings::EndA)
            .Doc("The opacity at the end, from 0 to 1.");
    }

    float StartA = 0;
    float EndA = 0;
};

class TwynAlphaFrame final : public GraphicTweenFrame<TwynAlphaSettings> {
    Tween Begin() override { return Tweens::Kiln_TwynAlpha(m_BindGraphic, StartA, EndA, Length(), 0, Curve, EaseMode); }
    void Restore() override { UIGraphicLibrary::Kiln_UGUISetGraphicAlpha(m_BindGraphic, StartA); }
};

struct TwynColorSettings : TweenFields, BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        TweenFields::Describe(type);
        BindObjectField::Describe(type);
        type.Stored("StartColor", &TwynColorSettings::StartColor)
            .Doc("The colour at the start.")
            .Stored("EndColor", &TwynColorSettings::EndColor)
            .Doc("The colour at the end.");
    }

    Color StartColor;
    Color EndColor;
};

class TwynColorFrame final : public GraphicTweenFrame<TwynColorSettings> {
    Tween Begin() override {
        return Tweens::Kiln_TwynColor(m_BindGraphic, StartColor, EndColor, Length(), Curve, EaseMode, 1, true, true);
    }
    void Restore() override {
        if (m_BindGraphic) m_BindGraphic->SetColor(StartColor);
    }
};

/// The move, turn and scale tweens: local values of the bound object's transform.
struct TransformTweenSettings : TweenFields, BindObjectField {
    template <class T>
    static void Describe(Class<T>& type, std::string_view start, std::string_view end, const char* startMeaning,
                         const char* endMeaning) {
        TweenFields::Describe(type);
        BindObjectField::Describe(type);
        type.Stored(start, &TransformTweenSettings::StartValue)
            .Doc(startMeaning)
            .Stored(end, &TransformTweenSettings::EndValue)
            .Doc(endMeaning);
    }

    Vector3 StartValue{};
    Vector3 EndValue{};
};

struct TwynMoveSettings : TransformTweenSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        TransformTweenSettings::Describe(type, "StartPos", "EndPos", "The local position it starts from.",
                                         "The local position it ends at; a clip cut short stops before it.");
    }
};

struct TwynValueSettings : TransformTweenSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        TransformTweenSettings::Describe(
            type, "StartValue", "EndValue",
            "The start: local Euler angles in degrees for a turn, a local scale for a scale.",
            "The end, of the same kind; a clip cut short stops before it.");
    }
};

/// One tween function and the transform's setter for the start value, for each of the three kinds.
template <class Settings, auto TweenFunction, auto Setter>
class TransformTweenFrame : public PropertyTweenFrame<Settings> {
    Tween Begin() override {
        return TweenFunction(this->Bound(), this->StartValue, this->EndValue, this->Length(), this->Curve,
                             this->EaseMode, 1, true, true);
    }
    void Restore() override {
        if (this->Bound()) (this->Bound()->GetTransform().*Setter)(this->StartValue);
    }
};

class TwynMoveFrame final
    : public TransformTweenFrame<TwynMoveSettings, &Tweens::Kiln_TwynMove, &Transform::SetLocalPosition> {};
class TwynRotateFrame final
    : public TransformTweenFrame<TwynValueSettings, &Tweens::Kiln_TwynRotate, &Transform::SetLocalEulerAngles> {};
class TwynScaleFrame final
    : public TransformTweenFrame<TwynValueSettings, &Tweens::Kiln_TwynScale, &Transform::SetLocalScale> {};

struct ChangeCardMoveSettings : EaseFields, BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        EaseFields::Describe(type);
        BindObjectField::Describe(type);
        type.Stored("isUp", &ChangeCardMoveSettings::isUp)
            .Doc("Up from where the object is to a turning point beside the card; else from there down onto the card.");
    }

    /// Up from where the object is to a turning point beside the card; else from there down onto the card.
    bool isUp = false;
};

/// Moves the bound object toward or onto the card just played, between two points fixed when the timeline is built.
class ChangeCardMoveFrame final : public Step<ChangeCardMoveSettings> {
    void OnCreate() override {
        isPlaying = false;
        const Handle<PlayerTable> seat =
            PlayerTable::GetPlayerTabBySiteId(Context().Arg<int>(EffectArgName::CurPlayerIdx));
        if (!seat || !Bound()) return;
        const Handle<Card> card = seat->PeekCard(Context().Arg<int>(EffectArgName::CardUID));
        if (!card) return;
        staPos = Bound()->GetTransform().Position();
        endPos = card->GetTransform().Position();
        // As authored: the turning point lies at four fifths of the sum, not of the way.
        const Vector2 turn((staPos.x + endPos.x) / 5 * 4, endPos.y + 0.12f);
        Vector3& moved = isUp ? endPos : staPos;
        moved.x = turn.x;
        moved.y = turn.y;
        m_HasCard = true;
    }

    void OnPlay() override {
        isPlaying = true;
        LogStart();
        // Without a seat or a card there is nowhere to go.
        if (!m_HasCard) return;
        m_Twenner = Tweens::Kiln_TwynMoveWorldPosition(Bound(), staPos, endPos, static_cast<float>(Duration()), Curve,
                                                       EaseMode, 1, true, true);
    }

    void OnStop() override {
        if (!isPlaying) return;
        if (!isUp && Bound()) Bound()->GetTransform().SetLocalPosition({});
        if (m_Twenner.IsActive()) Tweens::Kiln_KillTweener(std::exchange(m_Twenner, {}), false);
    }

    Tween m_Twenner;
    Vector3 staPos{};
    Vector3 endPos{};
    bool m_HasCard = false;
    bool isPlaying = false;
};

struct CameraShakeSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("ShakeLevel", &CameraShakeSettings::ShakeLevel)
            .Doc("How far the viewport's edges jump, in steps of half a percent.")
            .Stored("FPS", &CameraShakeSettings::FPS)
            .Doc("Jolts a second.");
    }

    float ShakeLevel = 3;
    /// Jolts a second.
    int32_t FPS = 30;
};

/// Shakes the UI's main camera by moving the left and bottom edges of its viewport, about `FPS` times a second; both
/// ends of the shake give it the full viewport back.
class CameraShakeFrame final : public Step<CameraShakeSettings> {
    static constexpr float kShakeDelta = 0.005f;

    void OnCreate() override {
        const Handle<UIManager> ui = UIManager::Instance();
        if (ui) selfCamera = ui->MainCamera;
        changeRect = Rect(0, 0, 1, 1);
    }

    void OnPlay() override {
        if (!selfCamera) return;
        shakeTime = static_cast<float>(Duration());
        LogStart();
        isShaking = true;
        frameTime = 0;
        shakeDelta = kShakeDelta;
    }

    void OnProcessFrame(float delta) override {
        if (!isShaking || shakeTime <= 0) return;
        shakeTime -= delta;
        if (shakeTime <= 0) {
            EndShake();
            return;
        }
        frameTime += delta;
        if (frameTime * static_cast<float>(FPS) <= 1) return;
        frameTime = 0;
        Random& random = Random::Shared();
        changeRect.SetXMin(shakeDelta * (ShakeLevel * random.NextFloat() - 1));
        changeRect.SetYMin(shakeDelta * (ShakeLevel * random.NextFloat() - 1));
        if (selfCamera) selfCamera->rect = changeRect;
    }

    void OnStop() override {
        if (isShaking) EndShake();
    }

    void EndShake() {
        changeRect.SetXMin(0);
        changeRect.SetYMin(0);
        if (selfCamera) selfCamera->rect = changeRect;
        isShaking = false;
        shakeTime = 0;
        frameTime = 0;
        shakeDelta = kShakeDelta;
    }

    Handle<Camera> selfCamera;
    Rect changeRect{0, 0, 1, 1};
    float shakeTime = 0;
    float frameTime = 0;
    float shakeDelta = kShakeDelta;
    bool isShaking = false;
};

struct CameraDoShakeSettings : BindObjectField {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = CameraDoShakeSettings;
        BindObjectField::Describe(type);
        type.Stored("ShakeLevel", &S::ShakeLevel)
            .Doc("How far the object moves, in its parent's units, on x and y.")
            .Stored("Vibrato", &S::Vibrato)
            .Doc("How many jolts the shake makes.")
            .Stored("Randomness", &S::Randomness)
            .Doc("Degrees.");
    }

    float ShakeLevel = 3;
    int32_t Vibrato = 20;
    /// Degrees.
    float Randomness = 10;
};

/// Shakes the bound object's position over the clip; the shake ends where it began, and nothing is undone.
class CameraDoShakeFrame final : public Step<CameraDoShakeSettings> {
    void OnPlay() override {
        LogStart();
        if (!Bound()) {
            LogStepError("BindObject is null!");
            return;
        }
        TweenShakePosition(Bound()->GetTransform(), static_cast<float>(Duration()), {ShakeLevel, ShakeLevel, 0},
                           Vibrato, Randomness);
    }
};

ZIB_STEP(TwynAlphaFrame, EffectFrameAssetBase,
         "Tweens the bound graphic's opacity from `StartA` to `EndA` over the clip.");
ZIB_STEP(TwynColorFrame, EffectFrameAssetBase,
         "Tweens the bound graphic's colour from `StartColor` to `EndColor` over the clip.");
ZIB_STEP(TwynMoveFrame, EffectFrameAssetBase,
         "Tweens the bound object's local position from `StartPos` to `EndPos` over the clip.");
ZIB_STEP(TwynRotateFrame, EffectFrameAssetBase,
         "Tweens the bound object's local rotation, in degrees, from `StartValue` to `EndValue` over the clip.");
ZIB_STEP(TwynScaleFrame, EffectFrameAssetBase,
         "Tweens the bound object's local scale from `StartValue` to `EndValue` over the clip.");
ZIB_STEP(
    ChangeCardMoveFrame, EffectFrameAssetBase,
    "Moves the bound object toward or onto the card just played, between two points fixed when the timeline is built.");
ZIB_STEP(CameraShakeFrame, EffectFrameAssetBase,
         "Shakes the UI's main camera by moving the left and bottom edges of its viewport, about `FPS` times a second; "
         "both ends of the shake give it the full viewport back.");
ZIB_STEP(CameraDoShakeFrame, EffectFrameAssetBase,
         "Shakes the bound object's position over the clip; the shake ends where it began, and nothing is undone.");

}  // namespace zib
