/*
 * Feeds a recycling list from a script table and passes the list's events on to script functions.
 * TransferLuaListDataToOSA wraps the table's entries as rows and hands them to Data, which is
 * bound to this list. When the base view then calls the overrides here, they look up the row by
 * index with RowOf where the script needs it, and call the function stored for that step if one is
 * set. OnWake must have made Data before rows are handed over, and an item template must be set
 * before the first view is made.
 */
#include "widgets/lists/ui_osa_common.h"

#include "platform/reflect/class.h"

namespace zib {

// Rows are numbered by their place among the kept entries, not by their keys. A table with 1 = a,
// name = b and 2 = "x", walked in that order, gives row 0 with a and row 1 with an empty table. A
// null table gives no rows, and the reset still runs, so the old rows go.
void UIOSACommon::TransferLuaListDataToOSA(const kiln::Table& luaTbData) {
    // OnStart leaves a list without a template uninitialized, so the setup has to happen here
    // before rows arrive.
    if (!IsInitialized()) Init();
    std::vector<kiln::Ref<LuaDataWrapper>> rows;
    if (luaTbData) {
        for (const kiln::TableEntry& entry : luaTbData.Entries()) {
            if (!entry.key.IsInteger()) continue;
            const auto row = kiln::Make<LuaDataWrapper>();
            // A value that is not a table still takes up a row, so the rows after it keep their
            // numbers.
            row->luaTbData = entry.value.Or(kiln::Table());
            rows.push_back(row);
        }
    }
    Data->ResetItems(std::move(rows));
}

void UIOSACommon::ChangeItemsCount(kiln::ItemCountChangeMode changeMode, int32_t itemsCount,
                                   int32_t indexIfInsertingOrRemoving, bool contentPanelEndEdgeStationary,
                                   bool keepVelocity) {
    // The base call can reach script functions through the overrides below, and one of them may
    // destroy this list. The handle is tested afterwards, so the event is not touched on a list
    // that is gone.
    const kiln::Handle<UIOSACommon> self(this);
    RecyclingView::ChangeItemsCount(changeMode, itemsCount, indexIfInsertingOrRemoving, contentPanelEndEdgeStationary,
                                    keepVelocity);
    if (self) OnItemsUpdated.Invoke();
}

// Gives an empty table when Data is not made yet or the index is out of range, so the callbacks
// can pass the result on without a test. With 3 rows, index 2 gives the last row's table and index
// 3 an empty one.
kiln::Table UIOSACommon::RowOf(int32_t index) const {
    const kiln::Ref<LuaDataWrapper> row = Data ? Data->Get(index) : nullptr;
    return row ? row->luaTbData : kiln::Table();
}

kiln::Ref<kiln::ItemViewsHolder> UIOSACommon::CreateViewsHolder(int32_t itemIndex) {
    // A list may be initialized with no template, so its absence is caught here, when the first
    // view is needed, and the error names the object.
    if (!m_Params.itemPrefab) throw kiln::Error("{0} has no item template", GetGameObject().Path());
    const kiln::Ref<kiln::ItemViewsHolder> views = NewViewsHolder(itemIndex, m_Params.itemPrefab->GetGameObject());
    // The function is copied and the copy is called, here and in the other overrides, so that a
    // script may replace or clear the field while its function is still running.
    const auto created = onCreateViewHolderCb;
    if (created) created(views, RowOf(itemIndex), itemIndex);
    return views;
}

// Serves new and reused views alike. A reused view still carries what its former row left on it,
// so the script has to set everything that can differ between rows.
void UIOSACommon::UpdateViewsHolder(kiln::ItemViewsHolder& newOrRecycled) {
    const auto update = onUpdateViewsHolderCb;
    const int32_t index = newOrRecycled.ItemIndex;
    if (update) update(kiln::Ref<kiln::ItemViewsHolder>(&newOrRecycled), RowOf(index), index);
}

void UIOSACommon::OnBeforeRecycleOrDisableViewsHolder(kiln::ItemViewsHolder& inRecycleBinOrVisible,
                                                      int32_t newItemIndex) {
    const auto recycle = onBeforeRecycleOrDisableViewsHolderCb;
    if (recycle) recycle(kiln::Ref<kiln::ItemViewsHolder>(&inRecycleBinOrVisible), newItemIndex);
}

// ItemIndex already holds the new number here, so RowOf gives the row the view stands for after
// the shift. The old index and the place of the change are not passed on to the script.
void UIOSACommon::OnItemIndexChangedDueInsertOrRemove(kiln::ItemViewsHolder& shiftedViewsHolder, int32_t /*oldIndex*/,
                                                      bool /*wasInsert*/, int32_t /*removeOrInsertIndex*/) {
    const auto shifted = onItemIndexChangedDueInsertOrRemoveCb;
    const int32_t index = shiftedViewsHolder.ItemIndex;
    if (shifted) shifted(kiln::Ref<kiln::ItemViewsHolder>(&shiftedViewsHolder), RowOf(index), index);
}

// The mode goes out as a plain integer. The descriptor is handed over by reference, so sizes that
// the script writes into it reach the base view.
void UIOSACommon::CollectItemsSizes(kiln::ItemCountChangeMode changeMode, int32_t count,
                                    int32_t indexIfInsertingOrRemoving, kiln::ItemsDescriptor& itemsDesc) {
    const auto collect = collectItemsSizesCb;
    if (collect && count != 0) {
        collect(static_cast<int32_t>(changeMode), count, indexIfInsertingOrRemoving,
                kiln::Ref<kiln::ItemsDescriptor>(&itemsDesc));
    }
}

void UIOSACommon::OnScrollPositionChanged(double normPos) {
    const auto changed = onScrollPositionChangedCb;
    if (changed) changed(normPos);
}

// The script function runs before the base tears the list down, so it can still use the list while
// it is whole.
void UIOSACommon::Dispose() {
    const auto dispose = onDisposeCb;
    if (dispose) dispose();
    RecyclingView::Dispose();
}

// Picks the side of the template that lies along the scroll direction: a template of 200 by 80
// gives 200 in a horizontal list and 80 in a vertical one. Without a template the size is 0.
float UIOSACommon::DefaultItemSizeFromTemplate() const {
    return m_Params.itemPrefab ? m_Params.itemPrefab->GetRect().Size()[IsHorizontal() ? 0 : 1] : 0;
}

void UIOSACommon::OnWake() {
    Data = kiln::Make<LuaDataList>(*this);
}

void UIOSACommon::OnStart() {
    // Without a template the list waits for its first rows.
    if (m_Params.itemPrefab) Init();
}

void LuaDataWrapper::Describe(kiln::Class<LuaDataWrapper>& type) {
    type.Summary("One row of a `UIOSACommon`: the script's table.")
        .Field("luaTbData", &LuaDataWrapper::luaTbData)
        .Doc("The script's table of the row.");
}

// Of the fields, m_Params is the one registered as stored; Data, the event and the callbacks are
// set at run time. The three values given with ChangeItemsCount are defaults for its last three
// parameters, so a script may pass just the mode and the count.
void UIOSACommon::Describe(kiln::Class<UIOSACommon>& type) {
    type.Summary(
            "A recycling list whose every step is a script function stored on it: the script hands it the rows of a "
            "table, and hears when a view is made, filled, recycled or renumbered, when sizes are collected, when the "
            "position changes and when the list goes. Rows count from 0, as the views' indices do; a view of an index "
            "beyond the rows gets nil.")
        .StoredField("m_Params", &UIOSACommon::m_Params)
        .Doc("The list's settings: its item template, spacing and padding.")
        .Field("Data", &UIOSACommon::Data)
        .Doc("The rows, from 0.")
        .Field("OnItemsUpdated", &UIOSACommon::OnItemsUpdated)
        .Doc("Fires after every change of the number of rows.")
        .Field("onCreateViewHolderCb", &UIOSACommon::onCreateViewHolderCb)
        .Doc("Called with the new view, its row's table (nil beyond the rows) and its index, from 0.")
        .Field("onUpdateViewsHolderCb", &UIOSACommon::onUpdateViewsHolderCb)
        .Doc("Called with a view to fill, its row's table (nil beyond the rows) and its index, from 0.")
        .Field("onBeforeRecycleOrDisableViewsHolderCb", &UIOSACommon::onBeforeRecycleOrDisableViewsHolderCb)
        .Doc("Called with a view about to be recycled or hidden, and the index it gets next, -1 for none.")
        .Field("onItemIndexChangedDueInsertOrRemoveCb", &UIOSACommon::onItemIndexChangedDueInsertOrRemoveCb)
        .Doc("Called with a view renumbered by an insert or a removal, its row's table and its new index.")
        .Field("collectItemsSizesCb", &UIOSACommon::collectItemsSizesCb)
        .Doc(
            "Called with the change's mode, the number of rows, the insert or removal index and the sizes to fill in; "
            "not for a count of 0.")
        .Field("onDisposeCb", &UIOSACommon::onDisposeCb)
        .Doc("Called when the list goes.")
        .Field("onScrollPositionChangedCb", &UIOSACommon::onScrollPositionChangedCb)
        .Doc("Called with the normalized scroll position, from 0 to 1, whenever it changes.")
        .Method("TransferLuaListDataToOSA", &UIOSACommon::TransferLuaListDataToOSA)
        .Doc("Replaces every row with the table's integer-keyed entries, in the table's own order.", {"luaTbData"})
        .Method("ChangeItemsCount", &UIOSACommon::ChangeItemsCount, {-1, false, false})
        .Doc("The package's change, then `OnItemsUpdated`.", {"changeMode", "itemsCount", "indexIfInsertingOrRemoving",
                                                              "contentPanelEndEdgeStationary", "keepVelocity"});
}

// LuaDataList is an alias of a library template and has no Describe of its own to extend, so this
// free function describes it and is named in its registration below.
void DescribeLuaDataList(kiln::Class<LuaDataList>& type) {
    type.Property("Count", &LuaDataList::Count)
        .Doc("How many tables the list holds.")
        .Method("Get", &LuaDataList::Get)
        .Doc("The wrapper of the table at `index`, from 0; nil out of range.", {"index"});
}

KILN_CLASS(LuaDataWrapper);
KILN_CLASS(MyItemViewsHolder, kiln::ItemViewsHolder);
KILN_SUMMARY(MyItemViewsHolder, "A view of a `UIOSACommon`, whose parts the scripts find for themselves.");
KILN_CLASS_WITH(DescribeLuaDataList, LuaDataList);
KILN_SUMMARY(LuaDataList, "The list of script tables that a recycling list shows, one item each.");
KILN_CLASS(UIOSACommon, kiln::RecyclingView);

}  // namespace zib
