#include <algorithm>

#include "core/log/debugger.h"
#include "core/util/scene_object_ext.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/toolkit/graphics/text.h"
#include "sequencing/steps/families.h"
#include "sequencing/steps/table_step.h"

// The card table's steps at the seats' heads, and the turn indicator in the middle of the table.

namespace zib {

using namespace kiln;

namespace {

/// The seat whose turn comes: the next turn's, or the next player's.
int NextSeat(const StepContext& context, bool isNextTurnPlayer) {
    return context.Arg<int>(isNextTurnPlayer ? EffectArgName::NextTurnPlayerIdx : EffectArgName::NextPlayerIdx);
}

/// "+n", with the count capped at 99, on the effect's text "Text" when it has one.
void ShowCount(const Handle<GameObject>& effect, int count) {
    if (!effect) return;
    const auto text = SceneObjectExt::GetComponentAtPath(effect->GetTransform(), TypeOf<Text>(), "Text").As<Text>();
    if (text) text->SetText(Format("+{0}", std::min(count, 99)));
}

}  // namespace

struct PlayHeadAnimSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("AutoStop", &PlayHeadAnimSettings::AutoStop)
            .Doc("The clip's end stops the animation.")
            .Stored("isNextTurnPlayer", &PlayHeadAnimSettings::isNextTurnPlayer)
            .Doc("The seat of the next turn rather than the next player.");
    }

    bool AutoStop = false;
    bool isNextTurnPlayer = false;
};

/// Plays the head animation of the seat whose turn comes; with `AutoStop` its clip's end stops it.
class PlayHeadAnimFrame final : public TableStep<PlayHeadAnimSettings> {
    void OnCreate() override { m_StartPlay = false; }

    void OnPlay() override {
        LogStart();
        const Handle<GameObject> pivot =
            SeatPivot(Effects().PlayerHeadAnimPivots, NextSeat(Context(), isNextTurnPlayer));
        if (!pivot) return;
        m_BindAnim = pivot->GetComponent<Animation>();
        if (!m_BindAnim) return LogStepError("the head has no animation");
        m_BindAnim->Play();
        m_StartPlay = true;
    }

    void OnStop() override {
        if (!AutoStop || !m_StartPlay || !m_BindAnim) return;
        m_BindAnim->Stop();
        m_StartPlay = false;
    }

    Handle<Animation> m_BindAnim;
    bool m_StartPlay = false;
};

/// What both kinds of head effect show: an effect by the played colour at a seat's head, and with `IsAddCard` the
/// number of cards that seat draws. The kinds differ in how they choose their paths when the timeline is built.
///
/// The draw count on the blackboard is used once: the first such step that sees it sets it back to 0.
template <class Settings>
class HeadEffectStep : public TableStep<Settings> {
protected:
    /// Both kinds report as this one.
    static constexpr std::string_view kName = "PlayHeadEffectFrame";

    void OnPlay() override {
        using Name = EffectArgName;
        Debugger::LogFormat("[{0}] Start {1}", kName, this->Duration());
        const size_t count = NewFxPathes.size();
        if (count == 0 || count == 2 || count == 3) {
            return Debugger::LogErrorFormat("[{0}] Error: fxPathes count={1} is wrong!", kName, count);
        }
        int seat = NextSeat(this->Context(), this->isNextTurnPlayer);
        tmpAddCt = this->Context().template Arg<int>(Name::AddCardCount);
        if (tmpAddCt > 0 && this->IsAddCard) {
            seat = this->Context().template Arg<int>(Name::AddCardPlayerIdx);
            this->Context().SetArg(Name::AddCardCount, 0);
        }
        if (this->IsCurPlayer) seat = this->Context().template Arg<int>(Name::CurPlayerIdx);

        const Handle<GameObject> parent = this->SeatPivot(this->Effects().PlayerHeadFxPivots, seat);
        if (!parent) return;
        const std::string* path =
            count == 1 ? &NewFxPathes[0]
                       : this->Numbered(NewFxPathes, this->Context().template Arg<int>(Name::ColorType), "colour");
        if (!path) return;
        const int id = FXEffectManager::Instance().GetNewInstanceId();
        if (id == 0) return Debugger::LogErrorFormat("[{0}] Error: GetNewInstanceId Fail!", kName);
        CSFxLoadedCallback onLoaded;
        if (this->IsAddCard) {
            onLoaded = [count = tmpAddCt](int, const Handle<GameObject>& effect) { ShowCount(effect, count); };
        }
        _fxInstanceId = this->Load(id, *path, parent, this->PosOffset, Vector3(0), EffectScale(), LayerDefine::UIFX,
                                   std::move(onLoaded));
    }

    void OnStop() override { this->Unload(_fxInstanceId); }

    virtual Vector3 EffectScale() const { return Vector3(1); }

    /// The paths by colour that the build chose.
    std::vector<std::string> NewFxPathes;
    int _fxInstanceId = 0;
    int tmpAddCt = 0;
};

/// The fields of both kinds of head effect.
template <class Kind>
void DescribeHeadEffect(Class<Kind>& type) {
    type.Stored("IsAddCard", &Kind::IsAddCard)
        .Doc("At the seat that draws, while a draw count is waiting, with \"+n\" on the effect.")
        .Stored("IsCurPlayer", &Kind::IsCurPlayer)
        .Doc("At the acting seat, whatever the others say.")
        .Stored("PosOffset", &Kind::PosOffset)
        .Doc("From the seat's head.")
        .Stored("isNextTurnPlayer", &Kind::isNextTurnPlayer)
        .Doc("The seat of the next turn rather than the next player.");
}

struct PlayHeadEffectSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("FrameType", &PlayHeadEffectSettings::FrameType)
            .Doc("The frame skin that the scripts' \"GetFrameResIndex\" turns into a group of `FxPathes`.")
            .Stored("FxPathes", &PlayHeadEffectSettings::FxPathes)
            .Doc("By colour, in groups of ten for the frame skins after the first.");
        DescribeHeadEffect(type);
    }

    int32_t FrameType = 0;
    /// By colour, in groups of ten for the frame skins after the first.
    std::vector<std::string> FxPathes = std::vector<std::string>(5);
    bool IsAddCard = false;
    bool IsCurPlayer = false;
    Vector3 PosOffset{};
    bool isNextTurnPlayer = false;
};

/// A head effect whose paths follow the frame skin that the scripts name when the timeline is built.
class PlayHeadEffectFrame final : public HeadEffectStep<PlayHeadEffectSettings> {
    bool OnBuild() override {
        const int group = std::max(Context().CallAndRetInt("GetFrameResIndex", FrameType) - 1, 0);
        if (group < 1) {
            NewFxPathes = FxPathes;
        } else if (const size_t first = static_cast<size_t>(group) * 10; first + 10 <= FxPathes.size()) {
            NewFxPathes.assign(FxPathes.begin() + static_cast<ptrdiff_t>(first),
                               FxPathes.begin() + static_cast<ptrdiff_t>(first + 10));
        } else {
            Debugger::LogErrorFormat("[{0}] Error: frame group {1} is out of range!", kName, group);
        }
        return true;
    }
};

struct PlayHeadEffectDynamicSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        using S = PlayHeadEffectDynamicSettings;
        type.Stored("SiteId", &S::SiteId)
            .Doc("The seat for which the scripts' \"GetZIBEffectPath\" gives the path.")
            .Stored("DefaultPathes", &S::DefaultPathes)
            .Doc("By colour, when the scripts give no path; one entry serves every colour.")
            .Stored("Scale", &S::Scale)
            .Doc("The effect's local scale.");
        DescribeHeadEffect(type);
    }

    int32_t SiteId = 2;
    std::vector<std::string> DefaultPathes = std::vector<std::string>(5);
    bool IsAddCard = false;
    bool IsCurPlayer = false;
    Vector3 PosOffset{};
    bool isNextTurnPlayer = false;
    Vector3 Scale{1, 1, 1};
};

/// A head effect whose path the scripts give when the timeline is built, or else the default paths by colour.
class PlayHeadEffectDynamic final : public HeadEffectStep<PlayHeadEffectDynamicSettings> {
    bool OnBuild() override {
        std::string path = Context().CallAndRet("GetZIBEffectPath", SiteId);
        NewFxPathes = path.empty() ? DefaultPathes : std::vector<std::string>{std::move(path)};
        return true;
    }

    Vector3 EffectScale() const override { return Scale; }
};

struct PlayHeadScoutEffectSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("FxPath", &PlayHeadScoutEffectSettings::FxPath)
            .Doc("The effect's template, by asset path.")
            .Stored("AutoStop", &PlayHeadScoutEffectSettings::AutoStop)
            .Doc("The clip's end unloads the effect.");
    }

    std::string FxPath;
    bool AutoStop = false;
};

/// Shows an effect at the head of the seat that the scout chose; with `AutoStop` its clip's end removes it.
class PlayHeadScoutEffectFrame final : public TableStep<PlayHeadScoutEffectSettings> {
    void OnCreate() override { m_StartPlay = false; }

    void OnPlay() override {
        LogStart();
        const Handle<GameObject> parent =
            SeatPivot(Effects().PlayerHeadAnimPivots, Context().Arg<int>(Name::ScoutChooseIdx));
        if (!parent) return;
        _fxInstanceId = Spawn(FxPath, parent, Vector3(0));
        m_StartPlay = _fxInstanceId != 0;
    }

    void OnStop() override {
        if (!AutoStop || !m_StartPlay || _fxInstanceId == 0) return;
        m_StartPlay = false;
        Unload(_fxInstanceId);
    }

    bool m_StartPlay = false;
    int _fxInstanceId = 0;
};

struct PlayTurnTriangleSettings {
    template <class T>
    static void Describe(Class<T>& type) {
        type.Stored("arrowCols", &PlayTurnTriangleSettings::arrowCols)
            .Doc("By seat, an index into the effect player's `TriangleFxPath`.")
            .Stored("assignCol", &PlayTurnTriangleSettings::assignCol)
            .Doc("Takes the seat's own colour from `arrowCols` rather than the played colour.")
            .Stored("isNextTurnPlayer", &PlayTurnTriangleSettings::isNextTurnPlayer)
            .Doc("Points at the seat of the next turn rather than the next player.");
    }

    /// By seat, an index into the effect player's `TriangleFxPath`.
    std::vector<int32_t> arrowCols = std::vector<int32_t>(4);
    bool assignCol = false;
    bool isNextTurnPlayer = false;
};

/// Shows the turn indicator in the middle of the table, in the played colour or the seat's own, pointing at the seat
/// whose turn comes.
class PlayTurnTriangleFrame final : public TableStep<PlayTurnTriangleSettings> {
public:
    static constexpr bool kConsultsCanCreate = true;

private:
    void OnPlay() override {
        LogStart();
        const int id = NewEffectId();
        if (id == 0) return;
        const int seat = NextSeat(Context(), isNextTurnPlayer);
        int colour = Context().Arg<int>(Name::ColorType);
        if (assignCol) {
            const int32_t* assigned = Numbered(arrowCols, seat, "seat");
            if (!assigned) return;
            colour = *assigned + 1;
        }
        CardEffect& effects = Effects();
        const std::string* path = Numbered(effects.TriangleFxPath, colour, "colour");
        if (!path) return;
        _fxInstanceId = Load(id, *path, effects.TriangleFxPivot, Vector3(0), Vector3(0), Vector3(1), LayerDefine::UIFX,
                             [seat](int, const Handle<GameObject>& effect) {
                                 static constexpr AnimatorId kTowards[] = {"Bottom", "Left", "Top", "Right"};
                                 if (!effect || seat < 1 || seat > 4) return;
                                 if (const auto animator = effect->GetComponent<Animator>()) {
                                     animator->SetTrigger(kTowards[seat - 1]);
                                 }
                             });
    }

    void OnStop() override { Unload(_fxInstanceId); }

    int _fxInstanceId = 0;
};

ZIB_STEP(PlayHeadAnimFrame, GameplayFrameAssetBase,
         "Plays the head animation of the seat whose turn comes; with `AutoStop` its clip's end stops it.");
ZIB_STEP(PlayHeadEffectFrame, GameplayFrameAssetBase,
         "A head effect whose paths follow the frame skin that the scripts name when the timeline is built.");
ZIB_STEP(PlayHeadEffectDynamic, GameplayFrameAssetBase,
         "A head effect whose path the scripts give when the timeline is built, or else the default paths by colour.");
ZIB_STEP(PlayHeadScoutEffectFrame, GameplayFrameAssetBase,
         "Shows an effect at the head of the seat that the scout chose; with `AutoStop` its clip's end removes it.");
ZIB_STEP(PlayTurnTriangleFrame, GameplayFrameAssetBase,
         "Shows the turn indicator in the middle of the table, in the played colour or the seat's own, pointing at the "
         "seat whose turn comes.");

}  // namespace zib
