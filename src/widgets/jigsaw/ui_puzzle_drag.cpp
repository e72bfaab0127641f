/*
 * Lets the player pull a jigsaw piece out of a scrolling strip and drop it into its slot. A press
 * claims the one shared pointer holder; then a long press in OnUpdate or a steep drag in
 * OnBeginDrag leads to PullOut, while other drags are passed to the strip. From then on OnDrag
 * moves the piece, closes the gap behind it and calls Adsorption when the slot is covered; a
 * release before that sends the moved pieces home. The pieces work together through the static
 * list, whose order has to match their idx, counted from 1.
 */
#include "widgets/jigsaw/ui_puzzle_drag.h"

#include "core/tasks/tick_mgr.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "ui/ui_manager.h"
#include "widgets/pointer/overlap.h"

namespace zib {

using namespace kiln;

namespace {

constexpr float kCloseGapSeconds = 0.2f;
constexpr float kGoHomeSeconds = 0.2f;
constexpr float kSnapSeconds = 0.1f;
/// How far above the finger a piece rides, in world units per unit of the icon's height.
constexpr float kRideAbove = 1.0f / 1000;

const AnimatorId kComplete("Complete");
const AnimatorId kIdle("Idle");

/// A copy, because pieces leave the list while it is walked.
std::vector<Handle<UIPuzzleDrag>> Snapshot(const std::vector<Handle<UIPuzzleDrag>>& list) {
    return list;
}

}  // namespace

// Pieces join in the order they are enabled, while CloseGap looks up neighbours by idx. So they
// have to be enabled in strip order, with idx 1 at list position 0.
std::vector<Handle<UIPuzzleDrag>>& UIPuzzleDrag::PuzzleList() {
    static std::vector<Handle<UIPuzzleDrag>> list;
    return list;
}

// Shared by all pieces. OnPointerUp and OnDisable empty it; until then presses on other pieces are
// ignored.
Handle<UIPuzzleDrag>& UIPuzzleDrag::UsingComp() {
    static Handle<UIPuzzleDrag> holder;
    return holder;
}

// Any of these may be missing; the code that uses them tests for it.
void UIPuzzleDrag::OnWake() {
    animator = GetComponent<Animator>();
    itemRect = GetGameObject().FindRectTransform();
    iconRect = iconImg ? &iconImg->GetRectTransform() : nullptr;
    scroRect = scrollRect ? scrollRect->GetGameObject().FindRectTransform() : nullptr;
    horizontal =
        scrollRect && scrollRect->content ? scrollRect->content->GetComponent<HorizontalLayoutGroup>() : nullptr;
    partPictureShowUtil = iconImg ? iconImg->GetComponent<PartPictureShowUtil>() : nullptr;
    if (partPictureShowUtil) {
        partPictureShowUtil->FixStandardFrameSize = FrameStandardSize;
        // Zero makes the helper fall back to the reference picture size, which is what the strip
        // uses.
        partPictureShowUtil->FixSourceSize = {};
    }
    GetTransform().SetLocalEulerAngles(originalAngle);
    // Without a slot the piece can be dragged but does not snap; SetPuzzleInfo supplies one.
    tarRect = nullptr;
}

// Starts from a clean state, because a piece that has snapped is switched off and may be enabled
// again for another round.
void UIPuzzleDrag::OnEnable() {
    canDrag = exceedBound = adsorptioned = false;
    offestY = curClickTime = 0;
    PuzzleList().emplace_back(this);
}

void UIPuzzleDrag::OnDisable() {
    Tween::KillAllOf(&GetTransform());
    // Finds nothing if the piece has snapped, since Adsorption has already removed it.
    std::erase(PuzzleList(), this);
    // The id is zeroed as it is handed over, so the same tick is not unregistered twice.
    if (animWaitTick != 0) TickMgr::UnRegisterTick(std::exchange(animWaitTick, 0));
    // Else every piece would go on ignoring presses.
    if (HoldsPointer()) {
        UsingComp() = nullptr;
        curClickTime = 0;
    }
}

void UIPuzzleDrag::OnDestroy() {
    OnAdsorptionedPuzzle = nullptr;
    UsePuzzleResult = nullptr;
}

void UIPuzzleDrag::SetPuzzleInfo(int32_t id, int32_t position, const Handle<GameObject>& tarObj) {
    puzzleId = id;
    idx = position;
    tarRect = tarObj ? tarObj->FindRectTransform() : nullptr;
    // The strip may still be off if a piece was disabled in the middle of a drag, as OnDisable
    // does not switch it on again.
    if (scrollRect && !scrollRect->Enabled()) RestoreStrip();
}

void UIPuzzleDrag::SetLuaFunction(Report onAdsorptionedPuzzle, Report usePuzzleResult) {
    OnAdsorptionedPuzzle = std::move(onAdsorptionedPuzzle);
    UsePuzzleResult = std::move(usePuzzleResult);
}

// Another piece's hold wins, so a second finger cannot start a second drag. The press is timed in
// unscaled seconds, so a changed time scale does not stretch it.
void UIPuzzleDrag::OnPointerDown(PointerEventData& event) {
    if (UsingComp() && !HoldsPointer()) return;
    UsingComp() = this;
    canDrag = false;
    curClickTime = Time::Unscaled();
    m_PointerPosition = event.position;
}

void UIPuzzleDrag::OnUpdate() {
    // Zero means that no press is timed. A press begun at 10.0 with a longClickTime of 0.5 pulls
    // the piece out in the first frame at 10.5 or later. PullOut zeroes the time, so this happens
    // once for a press.
    if (curClickTime > 0 && Time::Unscaled() - curClickTime >= longClickTime) PullOut(m_PointerPosition);
}

void UIPuzzleDrag::OnBeginDrag(PointerEventData& event) {
    if (!HoldsPointer() || canDrag) return;
    // A drag ends the timing, so a slow scroll does not become a long press.
    curClickTime = 0;
    m_PointerPosition = event.position;
    // Compares sizes without signs: a delta of (3, 5) or (3, -5) pulls the piece out, while (5, 3)
    // and an even (4, 4) scroll the strip.
    if (std::abs(event.delta.x) < std::abs(event.delta.y)) return PullOut(event.position);
    if (scrollRect) scrollRect->OnBeginDrag(event);
}

// The order matters. The strip and its layout group go off first, or the group would put the
// pieces back in their row. Then all homes are recorded, before this piece changes its look,
// sibling index and position.
void UIPuzzleDrag::PullOut(Vector2 screenPoint) {
    curClickTime = 0;
    if (newImg) newImg->SetEnabled(false);
    if (scrollRect) scrollRect->SetEnabled(false);
    if (horizontal) horizontal->SetEnabled(false);
    canDrag = true;
    for (const Handle<UIPuzzleDrag>& piece : Snapshot(PuzzleList())) {
        if (piece) piece->RecordHome();
    }
    SetStripLook(false);
    // Last among its siblings, so it draws over the others.
    GetTransform().SetAsLastSibling();
    // An icon 200 units high rides 0.2 world units above the finger.
    offestY = iconRect ? iconRect->GetRect().height * kRideAbove : 0;
    // A long press has no event to take a camera from, so the main camera is used.
    const Handle<Camera> camera = UIManager::GetMainCamera();
    FollowPointer(screenPoint, camera.Get());
    // -1 tells of the pull; a snap reports the piece's id instead.
    if (OnAdsorptionedPuzzle) OnAdsorptionedPuzzle(-1);
}

// Runs for each listed piece, not just the dragged one, because the pieces behind it will move as
// well and need a way back.
void UIPuzzleDrag::RecordHome() {
    curClickTime = 0;
    exceedBound = adsorptioned = false;
    defPos = GetTransform().Position();
    defSize = iconRect ? iconRect->GetRect().Size() : Vector2();
    defSiblingIdx = GetTransform().SiblingIndex();
}

void UIPuzzleDrag::SetStripLook(bool inStrip) {
    GetTransform().SetLocalEulerAngles(inStrip ? originalAngle : Vector3());
    if (!partPictureShowUtil) return;
    // In the strip upright and of the standard size; out of it, at its size and turn in the picture.
    partPictureShowUtil->FixSourceSize = inStrip ? Vector2() : PuzzleImgSize;
    // Lays out at once, so FixSourceSize has to be set before it.
    partPictureShowUtil->SetFrameShowStyle(inStrip, inStrip, false);
}

void UIPuzzleDrag::FollowPointer(Vector2 screenPoint, const Camera* camera) {
    const std::optional<Vector3> world =
        RectTransformUtility::ScreenPointToWorldPoint(GetTransform(), screenPoint, camera);
    // If the screen point has no counterpart on the piece's plane, the piece stays where it is.
    if (world) GetTransform().SetPosition({world->x, world->y + offestY, 0});
}

void UIPuzzleDrag::OnDrag(PointerEventData& event) {
    if (!HoldsPointer()) return;
    m_PointerPosition = event.position;
    if (!canDrag) {
        // The piece receives the pointer events, so the strip scrolls only if they are passed on.
        if (scrollRect) scrollRect->OnDrag(event);
        return;
    }
    // The snap animation moves the piece now; following the pointer would fight it.
    if (adsorptioned) return;
    const Camera* const camera = event.PressEventCamera();
    FollowPointer(event.position, camera);
    if (!exceedBound && scroRect) {
        const std::optional<Vector2> inStrip =
            RectTransformUtility::ScreenPointToLocalPoint(*scroRect, event.position, camera);
        // The local point is measured from the rect's pivot, so with a pivot in the middle the top
        // lies at half the height: 150 for a strip 300 high. exceedBound lets the gap close once
        // per pull.
        if (inStrip && inStrip->y > scroRect->GetRect().height / 2) {
            exceedBound = true;
            for (const Handle<UIPuzzleDrag>& piece : Snapshot(PuzzleList())) {
                if (piece) piece->CloseGap(idx);
            }
        }
    }
    // Tested after the move, so the overlap is that of the new position.
    if (iconRect && tarRect && OverlapShare(*iconRect, *tarRect) >= autoValue) Adsorption();
}

// Moves the pieces behind the dragged one a place forward without touching their defPos, so GoHome
// can still undo it.
void UIPuzzleDrag::CloseGap(int32_t dragged) {
    Tween::KillAllOf(&GetTransform());
    const std::vector<Handle<UIPuzzleDrag>>& list = PuzzleList();
    // To the home of the piece before it.
    const int32_t before = idx - 2;
    // idx counts from 1 and the list from 0, so the piece before sits at idx - 2. When piece 2 is
    // dragged out, piece 3 reads entry 1 and flies to the home of piece 2, and piece 4 reads entry
    // 2.
    if (idx <= dragged || before < 0 || before >= std::ssize(list) || !list[before]) return;
    TweenPosition(GetTransform(), list[before]->defPos, kCloseGapSeconds);
}

// Takes the piece out of the list and lowers the idx of those behind it, which keeps idx and list
// position in step. If piece 2 of 4 snaps, pieces 3 and 4 become 2 and 3. OnDrag calls this with
// tarRect already tested.
void UIPuzzleDrag::Adsorption() {
    std::erase(PuzzleList(), this);
    for (const Handle<UIPuzzleDrag>& piece : PuzzleList()) {
        if (piece && piece->idx > idx) --piece->idx;
    }
    adsorptioned = true;
    if (PuzzleTopFxPivot && iconRect) {
        // Fits the effect to the piece: an icon 240 wide against a standard 192 gives a scale of
        // 1.25.
        PuzzleTopFxPivot->SetLocalScale({iconRect->GetRect().Size() / FrameStandardSize, 1});
    } else {
        Log::Error("UIPuzzleDrag.OnDrag error: PuzzleTopFxPivot is null");
    }
    if (scrollRect) scrollRect->SetEnabled(true);
    if (horizontal) horizontal->SetEnabled(true);
    // Moves the piece out of the strip's content, since the layout group just switched on would
    // otherwise place it in the row.
    if (scrollRect) GetTransform().SetParent(scrollRect->GetTransform().Parent(), true);
    TweenPosition(GetTransform(), tarRect->Position(), kSnapSeconds).OnComplete(Bind(this, &UIPuzzleDrag::OnAdsorbed));
}

void UIPuzzleDrag::OnAdsorbed() {
    if (OnAdsorptionedPuzzle) OnAdsorptionedPuzzle(puzzleId);
    GetTransform().SetSiblingIndex(defSiblingIdx);
    if (animator) animator->SetTrigger(kComplete);
    // The piece now covers the slot, so the slot's own object is hidden.
    if (tarRect) tarRect->GetGameObject().SetActive(false);
    animWaitTick = TickMgr::RegisterTick(Bind(this,
                                              [](UIPuzzleDrag& self, int) {
                                                  // Cleared first, because switching the object off
                                                  // below leads to OnDisable, which would unregister a
                                                  // tick that is already running.
                                                  self.animWaitTick = 0;
                                                  if (self.animator) self.animator->SetTrigger(kIdle);
                                                  if (self.UsePuzzleResult) self.UsePuzzleResult(self.puzzleId);
                                                  // Comes last, after the report, as it ends the
                                                  // piece's part in the round.
                                                  self.GetGameObject().SetActive(false);
                                              }),
                                         static_cast<uint32_t>(std::max(animWait, 0)), EnumTickType::Once);
}

void UIPuzzleDrag::OnPointerUp(PointerEventData& /*event*/) {
    if (!HoldsPointer()) return;
    // Given up before anything flies home, so another piece can be pressed straight away.
    UsingComp() = nullptr;
    // A tap or a scroll has moved no piece, and a snapped one stays in its slot. In both cases
    // there is nothing to send home.
    if (canDrag && !adsorptioned) {
        for (const Handle<UIPuzzleDrag>& piece : Snapshot(PuzzleList())) {
            if (piece) piece->GoHome(idx, this);
        }
    }
    canDrag = false;
    curClickTime = 0;
}

void UIPuzzleDrag::OnEndDrag(PointerEventData& event) {
    // Passed on without testing for the hold, so the strip can finish its scroll even if
    // OnPointerUp has already given the hold up.
    if (scrollRect) scrollRect->OnEndDrag(event);
}

// Pieces before the released one have not moved and stay put. If piece 3 of 5 is let go, pieces 3,
// 4 and 5 fly home.
void UIPuzzleDrag::GoHome(int32_t released, const Handle<UIPuzzleDrag>& releasedPiece) {
    Tween::KillAllOf(&GetTransform());
    if (idx < released) return;
    // Done before the look is restored, since that layout may set the frame's size from the
    // piece's own numbers.
    if (iconRect) iconRect->SetSizeDelta(defSize);
    SetStripLook(true);
    // The strip comes back on arrival, not sooner, because its layout group would interfere with
    // the flight. Each arriving piece asks for it, and repeats change nothing.
    TweenPosition(GetTransform(), defPos, kGoHomeSeconds).OnComplete(Bind(this, [releasedPiece](UIPuzzleDrag& self) {
        if (releasedPiece) releasedPiece->RestoreStrip();
        // The old sibling index returns after the flight, so the piece stays on top on its way,
        // and the layout group finds it in its former place.
        self.GetTransform().SetSiblingIndex(self.defSiblingIdx);
    }));
}

// Undoes what PullOut switched off. newImg belongs to a single piece, so this has to be called on
// the one that was pulled out.
void UIPuzzleDrag::RestoreStrip() {
    if (newImg) newImg->SetEnabled(true);
    if (scrollRect) scrollRect->SetEnabled(true);
    if (horizontal) horizontal->SetEnabled(true);
}

void UIPuzzleDrag::Describe(Class<UIPuzzleDrag>& type) {
    type.Summary(
            "A jigsaw piece waiting in a strip of pieces that scrolls sideways. A long press, or a drag that sets out "
            "more upward than sideways, pulls it out; once it leaves the strip through its top the pieces behind it "
            "close up; when it covers its slot on the board by `autoValue` it snaps there, plays \"Complete\" and "
            "reports. Released before that, the moved pieces fly home. One piece at a time has the pointer.")
        .StoredField("iconImg", &UIPuzzleDrag::iconImg)
        .Doc("The piece's picture, whose picture helper shows its part of the whole.")
        .StoredField("scrollRect", &UIPuzzleDrag::scrollRect)
        .Doc("The strip that scrolls sideways; it takes the drags that do not pull the piece out.")
        .StoredField("newImg", &UIPuzzleDrag::newImg)
        .Doc("A mark on the piece, hidden while a piece is out of the strip.")
        .StoredField("PuzzleTopFxPivot", &UIPuzzleDrag::PuzzleTopFxPivot)
        .Doc("Scaled with the piece's picture while it is dragged, for the effect above it.")
        .StoredField("originalAngle", &UIPuzzleDrag::originalAngle)
        .Doc("The piece's turn in the strip, in degrees; out of it, it stands upright.")
        .StoredField("longClickTime", &UIPuzzleDrag::longClickTime)
        .Doc("Seconds of pressing that pull the piece out.")
        .StoredField("FrameStandardSize", &UIPuzzleDrag::FrameStandardSize)
        .Doc("The size of a piece's frame in the strip, in pixels.")
        .StoredField("PuzzleImgSize", &UIPuzzleDrag::PuzzleImgSize)
        .Doc("The size of the whole picture on the board, in pixels.")
        .StoredField("autoValue", &UIPuzzleDrag::autoValue)
        .Doc("How much of its slot the piece must cover to snap there, from 0 to 1.")
        .StoredField("animWait", &UIPuzzleDrag::animWait)
        .Doc("Milliseconds.")
        .Field("idx", &UIPuzzleDrag::idx)
        .Doc("The piece's place in the strip, from 1.")
        .Field("puzzleId", &UIPuzzleDrag::puzzleId)
        .Doc("The piece's id in the jigsaw, which the reports give.")
        .Field("canDrag", &UIPuzzleDrag::canDrag)
        .Doc("Whether the piece is out of the strip and follows the pointer.")
        .Field("exceedBound", &UIPuzzleDrag::exceedBound)
        .Doc("Whether the dragged piece has left the strip through its top.")
        .Field("adsorptioned", &UIPuzzleDrag::adsorptioned)
        .Doc("Whether the piece has snapped into its slot.")
        .Field("canShowMaskLight", &UIPuzzleDrag::canShowMaskLight)
        .Doc("A flag the scripts set with `SetMaskLightFlag`; the piece does not read it.")
        .Field("curClickTime", &UIPuzzleDrag::curClickTime)
        .Doc("When the press began, in unscaled seconds; 0 when no press is timed.")
        .Field("defPos", &UIPuzzleDrag::defPos)
        .Doc("The piece's place in the strip, to fly home to.")
        .Field("defSiblingIdx", &UIPuzzleDrag::defSiblingIdx)
        .Doc("The piece's place among its siblings in the strip.")
        .Method("SetPuzzleInfo", &UIPuzzleDrag::SetPuzzleInfo)
        .Doc("Gives the piece its id, its place in the strip, from 1, and its slot on the board.",
             {"puzzleId", "idx", "tarObj"})
        .Method("SetLuaFunction", &UIPuzzleDrag::SetLuaFunction)
        .Doc(
            "-1 to the first when the piece comes out of the strip and the piece's id when it snaps; the piece's id to "
            "the second when its completion has played.",
            {"onAdsorptionedPuzzle", "usePuzzleResult"})
        .Method("SetMaskLightFlag", &UIPuzzleDrag::SetMaskLightFlag)
        .Doc("Sets `canShowMaskLight`.", {"canShow"})
        .Method("GetDefPos", &UIPuzzleDrag::GetDefPos)
        .Doc("The piece's place in the strip, to fly home to.");
}

KILN_CLASS(UIPuzzleDrag, Behaviour);

}  // namespace zib
