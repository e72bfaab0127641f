#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/toolkit/controls/scroll_rect.h"
#include "platform/toolkit/events/handlers.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/layout/linear_layout_group.h"
#include "widgets/jigsaw/part_picture_show_util.h"

namespace zib {

/// A jigsaw piece waiting in a strip of pieces that scrolls sideways. A long press, or a drag that sets out more
/// upward than sideways, pulls it out; once it leaves the strip through its top the pieces behind it close up; when it
/// covers its slot on the board by `autoValue` it snaps there, plays "Complete" and reports. Released before that, the
/// moved pieces fly home. One piece at a time has the pointer.
///
/// The strip's pieces are those enabled, in the order in which they were; `idx` counts them from 1.
class UIPuzzleDrag final : public kiln::Behaviour,
                           public kiln::IPointerDownHandler,
                           public kiln::IBeginDragHandler,
                           public kiln::IDragHandler,
                           public kiln::IEndDragHandler,
                           public kiln::IPointerUpHandler {
public:
    using Report = kiln::Callback<void(int32_t)>;

    static void Describe(kiln::Class<UIPuzzleDrag>& type);

    void SetPuzzleInfo(int32_t puzzleId, int32_t idx, const kiln::Handle<kiln::GameObject>& tarObj);
    /// -1 to the first when the piece comes out of the strip and the piece's id when it snaps; the piece's id to the
    /// second when its completion has played.
    void SetLuaFunction(Report onAdsorptionedPuzzle, Report usePuzzleResult);
    void SetMaskLightFlag(bool canShow) { canShowMaskLight = canShow; }
    kiln::Vector3 GetDefPos() const { return defPos; }

    void OnPointerDown(kiln::PointerEventData& event) override;
    void OnBeginDrag(kiln::PointerEventData& event) override;
    void OnDrag(kiln::PointerEventData& event) override;
    void OnEndDrag(kiln::PointerEventData& event) override;
    void OnPointerUp(kiln::PointerEventData& event) override;

    kiln::Handle<kiln::Image> iconImg;
    kiln::Handle<kiln::ScrollRect> scrollRect;
    kiln::Handle<kiln::Image> newImg;
    kiln::Handle<kiln::RectTransform> PuzzleTopFxPivot;
    kiln::Vector3 originalAngle{0, 0, 6};
    float longClickTime = 0.5f;
    kiln::Vector2 FrameStandardSize{172, 221.36f};
    kiln::Vector2 PuzzleImgSize{856, 1032};
    float autoValue = 0.5f;
    int32_t animWait = 1400;  ///< Milliseconds.

    int32_t idx = 0;
    int32_t puzzleId = 0;
    bool canDrag = false;
    bool exceedBound = false;
    bool adsorptioned = false;
    bool canShowMaskLight = false;
    float curClickTime = 0;
    float offestY = 0;
    kiln::Vector3 defPos;
    kiln::Vector2 defSize;
    int32_t defSiblingIdx = 0;
    int32_t animWaitTick = 0;

private:
    static std::vector<kiln::Handle<UIPuzzleDrag>>& PuzzleList();
    static kiln::Handle<UIPuzzleDrag>& UsingComp();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    bool HoldsPointer() const { return UsingComp() == this; }
    void PullOut(kiln::Vector2 screenPoint);
    void RecordHome();
    void FollowPointer(kiln::Vector2 screenPoint, const kiln::Camera* camera);
    void CloseGap(int32_t dragged);
    void Adsorption();
    void OnAdsorbed();
    void GoHome(int32_t released, const kiln::Handle<UIPuzzleDrag>& releasedPiece);
    /// The strip takes the pointer back, and lays its pieces out again.
    void RestoreStrip();
    void SetStripLook(bool inStrip);

    kiln::Handle<kiln::Animator> animator;
    kiln::Handle<kiln::RectTransform> itemRect;
    kiln::Handle<kiln::RectTransform> iconRect;
    kiln::Handle<kiln::RectTransform> scroRect;
    kiln::Handle<kiln::HorizontalLayoutGroup> horizontal;
    kiln::Handle<PartPictureShowUtil> partPictureShowUtil;
    kiln::Handle<kiln::RectTransform> tarRect;
    Report OnAdsorptionedPuzzle;
    Report UsePuzzleResult;
    /// Where the pointer was last seen, for a long press that pulls the piece out.
    kiln::Vector2 m_PointerPosition;
};

}  // namespace zib
