#pragma once

#include <string>
#include <vector>

#include "platform/physics/box_collider_2d.h"

namespace kiln {
class Animation;
}  // namespace kiln

namespace zib {

class StormCard;
class UIText;

/// The caption that scrolls between two stages of a Storm course, and plays its entry clip at the show line.
class StormLine final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<StormLine>& type);

    void UpdateTips(const std::string& tips);
    void UpdatePos(kiln::Vector3 pos);
    /// Shows the line and plays its entry clip from the start.
    void ShowTipsAnim();
    /// The same, then the manager's guarantee check.
    void ShowEnterAnim();

    kiln::Handle<UIText> TipsText;
    kiln::Handle<kiln::Animation> TipsAnim;
    std::string EnterAnimName;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override;
};

/// The card that the collider belongs to when it has not been taken; null otherwise.
kiln::Handle<StormCard> UntakenCardOf(kiln::BoxCollider2D& collider);

/// Where a card is shown and starts its stage, and a stage line plays its entry.
class StormShowLineTrigger final : public kiln::Behaviour, public kiln::ITriggerHandler2D {
public:
    static void Describe(kiln::Class<StormShowLineTrigger>& type);

private:
    void OnTriggerEnter2D(kiln::BoxCollider2D& other) override;
};

/// Shows the manager's warning while an untaken card is inside it: a card leaves the set when it goes out, is taken,
/// or is switched off or destroyed.
class StormWarningLineTrigger final : public kiln::Behaviour, public kiln::ITriggerHandler2D {
public:
    static void Describe(kiln::Class<StormWarningLineTrigger>& type);

    /// The untaken cards inside.
    int TirggerWarningNum = 0;

private:
    void OnTriggerEnter2D(kiln::BoxCollider2D& other) override;
    void OnTriggerExit2D(kiln::BoxCollider2D& other) override;
    void Refresh();

    std::vector<kiln::Handle<StormCard>> m_Inside;
};

/// An untaken card that reaches it loses the game.
class StormLoseLineTrigger final : public kiln::Behaviour, public kiln::ITriggerHandler2D {
public:
    static void Describe(kiln::Class<StormLoseLineTrigger>& type);

private:
    void OnTriggerEnter2D(kiln::BoxCollider2D& other) override;
};

/// Asks the scripts for the guide of each untaken card that reaches it.
class StormGuideLineTrigger final : public kiln::Behaviour, public kiln::ITriggerHandler2D {
public:
    static void Describe(kiln::Class<StormGuideLineTrigger>& type);

private:
    void OnTriggerEnter2D(kiln::BoxCollider2D& other) override;
};

}  // namespace zib
