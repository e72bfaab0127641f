/*
 * Implements the two scrolling lists that scripts use and the base they share. A change of the
 * count runs the package's own change, which asks the list for views through `CreateViewsHolder`,
 * or through `IsRecyclable` for old ones, and fills them through `UpdateViewsHolder`. A fill runs
 * the script functions held by `notifyCallback` and then schedules a visibility pass. In the list
 * of several templates, an item's type must be set before a view is made for it, since making and
 * reusing views both look it up. Script functions can destroy a list while it is working, so some
 * methods keep a handle to it and test that afterwards.
 */
#include "widgets/lists/bound_loop_lists.h"

#include <cmath>

#include "core/log/debugger.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

// Marked noreturn, so `TypeOf` can read its iterator straight after the check.
[[noreturn]] void ThrowUnknownType() {
    throw kiln::Error("Unrecognized model type: " + std::to_string(0));
}

// Component 0 is the width and 1 the height: a template 300 wide and 80 high gives 80 in a
// vertical list. A null rect gives 0.
float AlongOf(const kiln::Handle<kiln::RectTransform>& rect, bool horizontal) {
    return rect ? rect->GetRect().Size()[horizontal ? 0 : 1] : 0;
}

}  // namespace

// Both lists

void BoundLoopListView::Fill(int32_t count) {
    // Holds only until a drag, whose handlers choose the mode again. `Fill` is not virtual, so a
    // call through an `AbstractLoopListView` reference skips this step.
    SetElasticMovement(false);
    AbstractLoopListView::Fill(count);
}

// Assigns the same member as `UIMutableLoopListView::CreateViewsHolder` does, so the later of the
// two assignments counts. Without a snapper the function is dropped.
void BoundLoopListView::SetSnapperFunc(kiln::Callback<void(int32_t)> func) {
    if (const kiln::Handle<kiln::Snapper> snapper = Parameters().snapper) snapper->SnappingEndedOrCancelled = func;
}

void BoundLoopListView::ChangeItemsCount(kiln::ItemCountChangeMode changeMode, int32_t itemsCount,
                                         int32_t indexIfInsertingOrRemoving, bool contentPanelEndEdgeStationary,
                                         bool keepVelocity) {
    // The change can fill views and so run scripts that destroy this list; the handle is then null
    // and the event, a member, is not touched.
    const kiln::Handle<BoundLoopListView> self(this);
    RecyclingView::ChangeItemsCount(changeMode, itemsCount, indexIfInsertingOrRemoving, contentPanelEndEdgeStationary,
                                    keepVelocity);
    if (self) OnItemsUpdated.Invoke();
}

// Sets the mode only when it differs from the wanted one. With elastic off, a delta of -3 switches
// it on and a following +2 switches it off again; 0 leaves it as it was. Only y counts, whatever
// the list's axis.
void BoundLoopListView::SetElasticMovementByScrollDirection(const kiln::PointerEventData& eventData) {
    const bool elastic = Parameters().elasticMovement;
    if (eventData.delta.y < 0 && !elastic) SetElasticMovement(true);
    if (eventData.delta.y > 0 && elastic) SetElasticMovement(false);
}

void BoundLoopListView::OnBeginDrag(kiln::PointerEventData& event) {
    // The mode is settled before the base handles the event, so the drag begins under it.
    if (DisableBottomPullElasticity) {
        SetElasticMovementByScrollDirection(event);
    } else {
        SetElasticMovement(true);
    }
    AbstractLoopListView::OnBeginDrag(event);
}

void BoundLoopListView::OnDrag(kiln::PointerEventData& event) {
    // Chosen again at every move, so a finger that turns round in mid-drag changes the mode at
    // once.
    SetElasticMovementByScrollDirection(event);
    AbstractLoopListView::OnDrag(event);
}

// Several templates

int32_t UIMultiplePrefabLoopListView::TypeOf(int32_t itemIndex) const {
    // Uses `find` so that asking for an unknown item adds no entry. Types stay through changes of
    // the count, until `SetTypeData` overwrites them or the list is destroyed.
    const auto type = TypeDataDic.find(itemIndex);
    if (type == TypeDataDic.end()) ThrowUnknownType();
    return type->second;
}

kiln::Ref<kiln::ItemViewsHolder> UIMultiplePrefabLoopListView::CreateViewsHolder(int32_t itemIndex) {
    const int32_t type = TypeOf(itemIndex);
    // Types count from 1 and entries from 0, so type 3 takes the third template, at entry 2. An
    // entry that was left null raises the error below.
    const kiln::Handle<kiln::RectTransform> prefab = kiln::At(m_Params.PrefabList, type - 1);
    if (!prefab) throw kiln::Error("Unrecognized PrefabList type: " + std::to_string(type));
    const auto views = kiln::Make<MultiplePrefabLoopListItemViewsHolder>();
    views->Init(prefab->GetGameObject(), *content, itemIndex);
    // Stamps the view with its template's type, which `IsRecyclable` compares later; without it a
    // view could not be matched to items.
    views->SetMyType(type);
    return views;
}

// A view made for type 2 is refused for an item of type 1, because its objects come from another
// template. The cast relies on `CreateViewsHolder` making only holders of this class. An item
// without a type raises here as well.
bool UIMultiplePrefabLoopListView::IsRecyclable(kiln::ItemViewsHolder& potentiallyRecyclable,
                                                int32_t indexOfItemThatWillBecomeVisible,
                                                double /*sizeOfItemThatWillBecomeVisible*/) {
    return static_cast<MultiplePrefabLoopListItemViewsHolder&>(potentiallyRecyclable).myType ==
           TypeOf(indexOfItemThatWillBecomeVisible);
}

void UIMultiplePrefabLoopListView::NotifyUpdateView(LoopListItemViewsHolder& holder, UpdateReason /*reason*/) {
    // Returns before `HasInit` is set, so the bind function still runs at the view's first real
    // fill.
    if (_inInitialState) return;
    // This reference keeps the helper in use for the whole call, even when a script gives the list
    // another one meanwhile.
    const kiln::Ref<UGUILoopListViewHelper> callbacks = notifyCallback;
    const auto bind = callbacks->BindListItem;
    if (bind && !holder.HasInit) bind(holder.UIMeta, TypeOf(holder.ItemIndex));
    // Read after the bind call, so an update function that the bind function has just installed is
    // used at once.
    const auto update = callbacks->UpdateListItem;
    if (update) update(holder.ItemIndex, holder.UIMeta);
    // Set last: if a script function raises, the view counts as not yet bound and the next fill
    // binds it again.
    holder.HasInit = true;
}

void UIMultiplePrefabLoopListView::UpdateViewsHolder(kiln::ItemViewsHolder& newOrRecycled) {
    AbstractLoopListView::UpdateViewsHolder(newOrRecycled);
    // Templates can differ in size, so each fill asks for another pass over what is visible.
    ScheduleComputeVisibilityTwinPass(true);
}

// The first template stands for all types here, whatever type the items have; an empty list gives
// 0.
float UIMultiplePrefabLoopListView::DefaultItemSizeFromTemplate() const {
    return m_Params.PrefabList.empty() ? 0 : AlongOf(m_Params.PrefabList.front(), IsHorizontal());
}

void UIMultiplePrefabLoopListView::OnWake() {
    // Only logs, and the list wakes all the same. The number in the message is `i + 1`, which
    // equals the type that uses the template.
    for (size_t i = 0; i < m_Params.PrefabList.size(); ++i) {
        const kiln::Handle<kiln::RectTransform>& prefab = m_Params.PrefabList[i];
        if (!prefab || prefab->GetRect().width <= 0 || prefab->GetRect().height <= 0) {
            Debugger::LogErrorFormat("[UIMultiplePrefabLoopListView] template {0} of {1} has no size", i + 1,
                                     GetGameObject().Path());
        }
    }
    AbstractLoopListView::OnWake();
}

void UIMultiplePrefabLoopListView::OnDestroy() {
    // From here on `TypeOf` raises for every index, unless a type is set anew.
    TypeDataDic.clear();
    AbstractLoopListView::OnDestroy();
}

// Sized by their content

kiln::Ref<kiln::ItemViewsHolder> UIMutableLoopListView::CreateViewsHolder(int32_t itemIndex) {
    if (!m_Params.itemPrefab) throw kiln::Error("{0} has no item template", GetGameObject().Path());
    const auto views = kiln::Make<MutableLoopListItemViewsHolder>();
    views->Init(m_Params.itemPrefab->GetGameObject(), *content, itemIndex);
    const kiln::Handle<kiln::Snapper> snapper = m_Params.snapper;
    // Hooked while a view is made, so a helper function set after the last view was made is not
    // hooked until another is made.
    if (snapper && notifyCallback->OnSnapperEndCallback) {
        snapper->SnappingEndedOrCancelled = kiln::Bind(this, [](UIMutableLoopListView& self, int32_t index) {
            // Looked up at each snap rather than captured, so a function replaced or removed since
            // then is respected.
            const auto ended = self.notifyCallback->OnSnapperEndCallback;
            if (ended) ended(index);
        });
    }
    return views;
}

void UIMutableLoopListView::UpdateViewsHolder(kiln::ItemViewsHolder& newOrRecycled) {
    // The fill runs script functions that may destroy the list, and the steps after it use its
    // members.
    const kiln::Handle<UIMutableLoopListView> self(this);
    AbstractLoopListView::UpdateViewsHolder(newOrRecycled);
    if (!self) return;
    // New content can change the fitted size, so the layout is marked stale before the pass is
    // scheduled.
    newOrRecycled.MarkForRebuild();
    ScheduleComputeVisibilityTwinPass(true);
}

// Takes back the flag that a reset raises in `ChangeItemsCount`.
void UIMutableLoopListView::OnItemSizeChangedPreTwinPass(kiln::ItemViewsHolder& viewsHolder) {
    static_cast<MutableLoopListItemViewsHolder&>(viewsHolder).HasPendingVisualSizeChange = false;
}

void UIMutableLoopListView::ChangeItemsCount(kiln::ItemCountChangeMode changeMode, int32_t itemsCount,
                                             int32_t indexIfInsertingOrRemoving, bool contentPanelEndEdgeStationary,
                                             bool keepVelocity) {
    // Only a reset gives every visible view new content. The flags go up before the base call,
    // which may recycle those views.
    if (changeMode == kiln::ItemCountChangeMode::RESET) {
        for (const auto& views : VisibleViews()) {
            static_cast<MutableLoopListItemViewsHolder&>(*views).HasPendingVisualSizeChange = true;
        }
    }
    BoundLoopListView::ChangeItemsCount(changeMode, itemsCount, indexIfInsertingOrRemoving,
                                        contentPanelEndEdgeStationary, keepVelocity);
}

// With a viewport of 550, items of 90 and spacing of 10, the pitch is 100 and 5.5 + 2 is cut to 7,
// so 7 items loop and 6 do not. A pitch of 0 divides to infinity or NaN, and the comparison is
// then false.
bool UIMutableLoopListView::CanLoop(int32_t newItemsCount) const {
    const double pitch = static_cast<double>(Items().DefaultSize()) + m_Params.contentSpacing;
    return newItemsCount >= std::trunc(static_cast<double>(ViewportSize()) / pitch + 2);
}

void UIMutableLoopListView::ManageLoopingOnItemCountOrLayoutChanges(int32_t newItemsCount) {
    const bool can = CanLoop(newItemsCount);
    // Padding and layout are touched only when looping switches on or off.
    if (m_Params.loopItems == can) return;
    m_Params.loopItems = can;
    const float spacing = m_Params.contentSpacing;
    // Not looping, a viewport of 500 and items of 100 give 250 - 50 = 200 above and below, which
    // centres one item. An item larger than the viewport gives negative padding. Looping, the
    // padding is just the spacing, cut to a whole number.
    const int32_t padding =
        static_cast<int32_t>(can ? std::trunc(spacing) : std::trunc(ViewportSize() / 2 - Items().DefaultSize() / 2));
    m_Params.contentPadding.top = padding;
    m_Params.contentPadding.bottom = padding;
    ScheduleForceRebuildLayout();
}

void UIMutableLoopListView::PostRebuildLayoutDueToScrollViewSizeChange() {
    // A resized viewport needs a different number of items to fill it, so the choice is made again
    // for the present count.
    ManageLoopingOnItemCountOrLayoutChanges(GetItemsCount());
}

float UIMutableLoopListView::DefaultItemSizeFromTemplate() const {
    return AlongOf(m_Params.itemPrefab, IsHorizontal());
}

void BoundLoopListView::Describe(kiln::Class<BoundLoopListView>& type) {
    type.Summary(
        "What the two bound recycling lists share: the binding, an event after every change of the count, and "
        "overscroll that gives only while the finger moves down, so that a list pulled up past its end stops there.");
    // The three defaults of `ChangeItemsCount` cover its last arguments, so a script may pass just
    // the mode and the count.
    DescribeBinding(type)
        .Field("OnItemsUpdated", &BoundLoopListView::OnItemsUpdated)
        .Doc("Fires after every change of the number of items.")
        .StoredField("DisableBottomPullElasticity", &BoundLoopListView::DisableBottomPullElasticity)
        .Doc("Overscroll gives only while the finger moves down, so that a list pulled up past its end stops there.")
        .Method("Fill", &BoundLoopListView::Fill)
        .Doc("Switches elastic movement off first.", {"count"})
        .Method("SetSnapperFunc", &BoundLoopListView::SetSnapperFunc)
        .Doc("When the list has a snapper, `func` hears the item's index whenever a snap ends or is cut short.",
             {"func"})
        .Method("ChangeItemsCount", &BoundLoopListView::ChangeItemsCount, {-1, false, false})
        .Doc("The package's change, then `OnItemsUpdated`.", {"changeMode", "itemsCount", "indexIfInsertingOrRemoving",
                                                              "contentPanelEndEdgeStationary", "keepVelocity"});
}

void UIMultiplePrefabLoopListView::Describe(kiln::Class<UIMultiplePrefabLoopListView>& type) {
    type.Summary(
            "A recycling list whose items come from several templates. The script gives each item its type with "
            "`SetTypeData`; type t uses template t - 1, and a view is reused only for items of its own type.")
        .StoredField("m_Params", &UIMultiplePrefabLoopListView::m_Params)
        .Doc("The list's settings, with its templates by type.")
        .Method("SetTypeData", &UIMultiplePrefabLoopListView::SetTypeData)
        .Doc("Gives the item at the index, from 0, its type, which picks its template.", {"itemIndex", "type"})
        .Method("DragEnabled", &UIMultiplePrefabLoopListView::DragEnabled)
        .Doc("Lets drags scroll the list, or not.", {"enabled"});
}

void UIMutableLoopListView::Describe(kiln::Class<UIMutableLoopListView>& type) {
    type.Summary(
            "A recycling list of one template whose items take the size that their content size fitter gives them. It "
            "loops only when there are enough items to fill the viewport; otherwise its padding centres a single item.")
        .StoredField("m_Params", &UIMutableLoopListView::m_Params)
        .Doc("The list's settings: its item template, spacing and padding.")
        .Method("CanLoop", &UIMutableLoopListView::CanLoop)
        .Doc("Enough items to fill the viewport and two more.", {"newItemsCount"});
}

// Each list names its direct base here as in its class declaration, so a change of inheritance has
// to be made in both places.
KILN_CLASS(BoundLoopListView, AbstractLoopListView);
KILN_CLASS(UIMultiplePrefabLoopListView::MyParams);
KILN_SUMMARY(UIMultiplePrefabLoopListView::MyParams,
             "The settings of a common recycling list, with its templates by type.");
KILN_CLASS(UIMultiplePrefabLoopListView, BoundLoopListView);
KILN_CLASS(UIMutableLoopListView, BoundLoopListView);

}  // namespace zib
