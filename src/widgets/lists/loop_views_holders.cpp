/*
 * Finds the parts that lists need in a copied item view, and switches a resizing view's fitter on
 * for measuring and off again. `CollectViews` runs on a holder whose root is set and fills the
 * handles that later calls use; `MarkForRebuild` and `UnmarkForRebuild` then bracket a
 * measurement. `GetViews` keeps nothing and searches the cell's children at each call. The rest
 * registers the types for reflection.
 */
#include "widgets/lists/loop_views_holders.h"

#include "platform/reflect/class.h"

namespace zib {

// Needs `root` to be set, as it is dereferenced without a test. The handle is kept, so a meta put
// on the object later is seen only after the views are collected again.
void LoopListItemViewsHolder::CollectViews() {
    UIMeta = root->GetComponent<zib::UIMeta>();
}

kiln::Handle<kiln::RectTransform> LoopGridItemViewsHolder::GetViews() const {
    if (!root) return {};
    // The order decides: "Views" wins when both children exist. A child without a RectTransform
    // does not end the search, so a plain "Views" beside a UI "ScalePivot" yields the latter.
    for (const std::string_view name : {"Views", "ScalePivot"}) {
        const kiln::Handle<kiln::GameObject> child = root->GetGameObject().FindChild(name);
        if (kiln::RectTransform* rect = child ? child->FindRectTransform() : nullptr) return *rect;
    }
    return {};
}

void MutableLoopListItemViewsHolder::CollectViews() {
    LoopListItemViewsHolder::CollectViews();
    ContentSizeFitter = root->GetComponent<kiln::ContentSizeFitter>();
    // Starts the view in the state that `UnmarkForRebuild` leaves, even if the template's fitter
    // was enabled. A view without a fitter is allowed, hence the test before each use.
    if (ContentSizeFitter) ContentSizeFitter->SetEnabled(false);
}

void MutableLoopListItemViewsHolder::MarkForRebuild() {
    LoopListItemViewsHolder::MarkForRebuild();
    if (ContentSizeFitter) ContentSizeFitter->SetEnabled(true);
}

void MutableLoopListItemViewsHolder::UnmarkForRebuild() {
    // Mirrors `MarkForRebuild`: the fitter goes on after the base call there and off before it
    // here.
    if (ContentSizeFitter) ContentSizeFitter->SetEnabled(false);
    LoopListItemViewsHolder::UnmarkForRebuild();
}

void LoopListItemViewsHolder::Describe(kiln::Class<LoopListItemViewsHolder>& type) {
    type.Summary("An item view of the recycling lists: the copy of a template with its meta.")
        .Field("HasInit", &LoopListItemViewsHolder::HasInit)
        .Doc("Filled at least once.")
        .Field("UIMeta", &LoopListItemViewsHolder::UIMeta)
        .Doc("The view's binding container, whose widgets the scripts fill.");
}

void LoopGridItemViewsHolder::Describe(kiln::Class<LoopGridItemViewsHolder>& type) {
    type.Summary("A cell of a recycling grid.")
        .Field("HasInit", &LoopGridItemViewsHolder::HasInit)
        .Doc("Whether the cell has been filled at least once.")
        .Method("GetViews", &LoopGridItemViewsHolder::GetViews)
        .Doc("The cell's child \"Views\", else its child \"ScalePivot\", when that is a UI element.");
}

// `CanPresentModelType` compares against `myType`: a view set to type 2 accepts items of type 2
// and refuses type 3, while the base class refuses every type.
void MultiplePrefabLoopListItemViewsHolder::Describe(kiln::Class<MultiplePrefabLoopListItemViewsHolder>& type) {
    type.Summary(
            "A view of the multi-template list, made from the template of one type and reused only for items of that "
            "type.")
        .Field("myType", &MultiplePrefabLoopListItemViewsHolder::myType)
        .Doc("The type of the items the view shows.")
        .Method("SetMyType", &MultiplePrefabLoopListItemViewsHolder::SetMyType)
        .Doc("Sets the type of the items the view shows.", {"TypeNum"});
}

void MutableLoopListItemViewsHolder::Describe(kiln::Class<MutableLoopListItemViewsHolder>& type) {
    type.Summary("A view of the resizing list, whose content size fitter works only while the list measures it.")
        .Field("HasPendingVisualSizeChange", &MutableLoopListItemViewsHolder::HasPendingVisualSizeChange)
        .Doc("Whether the view waits to be measured again.")
        .Field("ContentSizeFitter", &MutableLoopListItemViewsHolder::ContentSizeFitter)
        .Doc("The view's content size fitter, which works only while the list measures it.");
}

KILN_CLASS(LoopListItemViewsHolder, kiln::ItemViewsHolder);
KILN_CLASS(LoopGridItemViewsHolder, kiln::ItemViewsHolder);
KILN_CLASS(MultiplePrefabLoopListItemViewsHolder, LoopListItemViewsHolder);
KILN_CLASS(MutableLoopListItemViewsHolder, LoopListItemViewsHolder);
KILN_ENUM(UpdateReason, eRefresh, eScroll);
KILN_ENUM_SUMMARY(
    UpdateReason,
    "Why a list fills a view again. Scripts hear it with every fill, though the lists here do nothing with it.",
    "eRefresh: The script asked to refresh the item that the view shows.",
    "eScroll: The view was made or recycled for another item as the list scrolled.");

}  // namespace zib
