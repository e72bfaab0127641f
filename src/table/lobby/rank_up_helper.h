#pragma once

#include <vector>

#include "platform/base/callback.h"
#include "platform/base/math/math.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace kiln {
class Animation;
}

namespace zib {

/// Plays the rise of the player's own entry in a ranking list when the rank improves: the entry is lifted, moves to
/// its new place inside the list or to the top of the panel, and settles. The scripts hear of the preparation, the
/// start of the move and the end.
class RankUpHelper final : public kiln::Behaviour {
public:
    enum class EnumRankUpMoveType { eInScroll = 1, eBottomToTop = 2 };

    static void Describe(kiln::Class<RankUpHelper>& type);

    void SetRankUpCfg(int32_t beforeRankIdx, int32_t myRankIdx, int32_t rankUpMoveType,
                      kiln::Handle<kiln::GameObject> targetObj, kiln::Handle<kiln::GameObject> startObj);
    void SetCallback(kiln::Action onPlayPrepare, kiln::Action onPlayStart, kiln::Action onPlayEnd);
    /// Puts the entry on its start row; a missing configuration, or a row of a move inside the list, is logged.
    void OnShowRankUpPrepare();
    /// Plays only when the new rank is better (smaller) than the old one.
    void ShowRankUpEffect();
    float GetFinalYOffsetByType(int32_t rankUpMoveType, const kiln::Handle<kiln::GameObject>& obj) const;
    /// The object's local position read in `ItemContent`'s space and brought into this component's own.
    kiln::Vector3 GetPosByDiffParent(const kiln::Handle<kiln::GameObject>& obj) const;
    void TweenMoveScroll() {}

    kiln::Handle<kiln::GameObject> MyContentInfo;
    kiln::Handle<kiln::GameObject> ItemContent;
    float TopYNum = 760;
    /// One duration for each move type, from the first.
    std::vector<float> DoMoveTypeTime{0.3f, 0.3f};
    kiln::Ease MoveCurveEaseType = kiln::Ease::InOutQuad;
    float AfterStartAnimationWaitTime = 0;
    float AfterMovePlayWaitTime = 0;
    float AfterEndAnimationWaitTime = 0.53f;
    float FinalYOffset = 0;

private:
    static constexpr int32_t kNotConfigured = 3;

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void ClearConfig();
    kiln::Routine PlayEffect(int32_t moveType);
    void PlayClip(std::string_view name);

    int32_t _beforeRankIdx = -1;
    int32_t _myRankIdx = -1;
    int32_t _rankUpMoveType = kNotConfigured;
    bool _hadSetRankUpCfg = false;
    kiln::Action _onPlayPrepare;
    kiln::Action _onPlayStart;
    kiln::Action _onPlayEnd;
    kiln::Handle<kiln::GameObject> m_TargetObj;
    kiln::Handle<kiln::GameObject> m_StartObj;
    kiln::Handle<kiln::Animation> m_Animation;
};

}  // namespace zib
