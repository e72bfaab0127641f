#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/math/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kiln {
class Animator;
class HorizontalOrVerticalLayoutGroup;
}  // namespace kiln

namespace zib {

class PropertyObject;
class ScrollRectExt;
class UIMapLine;
class UIText;

/// The lobby's world map: a scroll view of city rows on which the player's vehicle, a boat, a bus or an airplane,
/// stands at its city and travels along the road lines to the next, with a sound and animator triggers for each
/// vehicle. It shows a jump control while the vehicle is out of view, scrolls to a city or a branch route, lets the
/// player pull past either end to change world or branch, and feeds the vehicle's height to the road lines.
class WorldMapUtil final : public kiln::Behaviour {
public:
    enum class VehicleType { Boat, Bus, Airplane, None };

    struct VehicleInfo {
        static void Describe(kiln::Class<VehicleInfo>& type);

        /// Below the city's anchor.
        kiln::Vector3 pos{0, 0, 0};
        /// Degrees about z.
        float angle = 0;
        VehicleType type = VehicleType::None;
        int32_t cityId = 0;
    };

    static void Describe(kiln::Class<WorldMapUtil>& type);
    /// The boat's animator state for a heading; none outside the five headings it has.
    static std::optional<std::string> HeadingName(float degrees);

    void SetFunc(kiln::Action changeWorld, kiln::Action onVehicleMoveEnd);
    void SetBrFunc(kiln::Action changeBranch, kiln::Action onVehicleMoveEnd);
    /// True stops feeding the road lines and forgets the last height; false starts the feed.
    void SetWorldPosObj(bool reset);
    void CheckJumpContentPosition();
    void CheckBrJumpContentPosition();
    void GotoCityPos(int32_t allCt, const PropertyObject& prop, float duration, bool stopDrag);
    void GotoBrRoutePos(int32_t allCt, const PropertyObject& prop, float duration, bool recordCurRoute, bool stopDrag);
    void SetVehicleInfo(kiln::Vector3 pos, float angle, VehicleType type, int32_t cityId, int32_t idx,
                        const PropertyObject& obj);
    void MoveVehicleInfo(kiln::Vector3 pos, float angle, VehicleType type, int32_t cityId, const PropertyObject& obj);
    void TriggerVehicleFlyEndAnim(VehicleType type, const std::string& animName);
    void ClearVehicleFlyEndAnim(VehicleType type, int32_t idx);
    void SetNotCurWorld();
    /// (−1000, 0, 0) while there is no vehicle, or it is hidden.
    kiln::Vector3 GetVehiclePos() const;
    void AddMapLine(const kiln::Handle<UIMapLine>& mapLine);

    kiln::Handle<kiln::GameObject> JumpContent;
    kiln::Handle<kiln::GameObject> OfflineReward;
    kiln::Handle<ScrollRectExt> ScrollRectCom;
    kiln::Handle<kiln::RectTransform> CityItem;
    kiln::Handle<kiln::HorizontalOrVerticalLayoutGroup> LayouGroup;
    float MidPosOffset = 350;
    kiln::Handle<kiln::GameObject> SignBoat;
    kiln::Handle<kiln::GameObject> SignBus;
    kiln::Handle<kiln::GameObject> SignAirplane;
    kiln::Handle<kiln::GameObject> SignBoatFx;
    kiln::Handle<kiln::GameObject> SignBusFx;
    kiln::Handle<kiln::GameObject> WaterObj;
    kiln::Handle<kiln::Animator> WaterFxAnim;
    kiln::Handle<kiln::GameObject> DolphinObj;
    kiln::Handle<kiln::Transform> TopStartTrans;
    kiln::Handle<kiln::Transform> TopEndTrans;
    kiln::Handle<kiln::Transform> DownStartTrans;
    kiln::Handle<kiln::Transform> DownEndTrans;
    kiln::Handle<UIText> TopFlagTxt;
    kiln::Handle<UIText> DownFlagTxt;
    kiln::Handle<ScrollRectExt> BrMapScroll;
    kiln::Handle<kiln::RectTransform> BrPanel;
    kiln::Handle<kiln::RectTransform> BrSectionItem;
    kiln::Handle<kiln::RectTransform> BrRouteItem;
    kiln::Handle<kiln::HorizontalOrVerticalLayoutGroup> BrLayouGroup;
    kiln::Handle<UIText> BrTopFlagTxt;
    kiln::Handle<UIText> BrDownFlagTxt;
    float MoveRate = 3;

private:
    void OnWake() override;
    void OnUpdate() override;

    void OnValueChanged(kiln::Vector2 position);
    void OnBrValueChanged(kiln::Vector2 position);
    void OnEndDrag();
    void OnBrEndDrag();
    /// Places the captions past an end of the view, and reports whether each has crossed its end mark.
    void PullPastEnd(kiln::Vector2 position);
    void FadeCaptions(UIText* first, UIText* second);
    /// Hides the jump control while the object lies inside the view.
    void CheckInView(const kiln::GameObject* target, ScrollRectExt* scroll, kiln::Vector2 size);
    kiln::Routine GotoPos(kiln::Handle<ScrollRectExt> scroll, float height, float tolerance,
                          kiln::Handle<kiln::Transform> target, float duration, bool stopDrag);

    void ShowOnly(VehicleType type);
    kiln::GameObject* SignOf(VehicleType type) const;
    void ApplyDolphinRule(int32_t cityId);
    std::optional<std::vector<kiln::Vector3>> PathTo(std::vector<float>& angles);
    void MoveBoat(bool changed);
    void MoveBus(bool changed);
    void MoveAirplane(bool changed);
    /// Puts the moving sign at the end, then ends the move.
    void EndWithoutPath();
    void EndMove();

    float scrollWidth = 0;
    float scrollHeight = 0;
    float brScrollWidth = 0;
    float brScrollHeight = 0;
    kiln::Handle<kiln::Animator> SignBotAnim;
    kiln::Handle<kiln::Animator> SignBusAnim;
    kiln::Color TarCol;
    float TarTopDis = 0;
    float TarDownDis = 0;
    bool isShowFlag = false;
    bool CanChangeWorld = false;
    bool CanChangeBranch = false;
    kiln::Action ChangeWorld;
    kiln::Action OnVehicleMoveEnd;
    kiln::Action ChangeBranchAction;
    kiln::Action OnBrVehicleMoveEndAction;
    VehicleType lastMoveGoType = VehicleType::None;
    kiln::Handle<kiln::GameObject> CurrentMoveGo;
    bool canChangeWorldPos = false;
    float lastBoatPosY = kNoHeight;
    kiln::Handle<kiln::GameObject> CurBranchRouteGo;
    std::vector<kiln::Handle<UIMapLine>> mapLines;
    VehicleInfo StartVehice;
    VehicleInfo EndVehice;
    kiln::Tween m_Move;

    static constexpr float kNoHeight = -8888;
};

}  // namespace zib
