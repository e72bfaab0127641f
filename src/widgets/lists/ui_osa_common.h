#pragma once

#include "platform/recycling/adapter.h"
#include "platform/recycling/simple_data_list.h"
#include "platform/reflect/event.h"

namespace zib {

/// One row of a `UIOSACommon`: the script's table.
class LuaDataWrapper final : public kiln::Object {
public:
    static void Describe(kiln::Class<LuaDataWrapper>& type);

    kiln::Table luaTbData;
};

using LuaDataList = kiln::SimpleDataList<kiln::Ref<LuaDataWrapper>>;

/// A view of a `UIOSACommon`, whose parts the scripts find for themselves.
class MyItemViewsHolder final : public kiln::ItemViewsHolder {};

/// A recycling list whose every step is a script function stored on it: the script hands it the rows of a table, and
/// hears when a view is made, filled, recycled or renumbered, when sizes are collected, when the position changes and
/// when the list goes. Rows count from 0, as the views' indices do; a view of an index beyond the rows gets nil.
class UIOSACommon final : public kiln::RecyclingAdapter<kiln::ItemTemplateParams, MyItemViewsHolder> {
public:
    using MyParams = kiln::ItemTemplateParams;

    static void Describe(kiln::Class<UIOSACommon>& type);

    /// Replaces every row with the table's integer-keyed entries, in the table's own order.
    void TransferLuaListDataToOSA(const kiln::Table& luaTbData);
    /// The package's change, then `OnItemsUpdated`.
    void ChangeItemsCount(kiln::ItemCountChangeMode changeMode, int32_t itemsCount, int32_t indexIfInsertingOrRemoving,
                          bool contentPanelEndEdgeStationary, bool keepVelocity) override;

    kiln::Ref<LuaDataList> Data;
    kiln::Event<> OnItemsUpdated;
    kiln::Callback<void(kiln::Ref<kiln::ItemViewsHolder>, kiln::Table, int32_t)> onCreateViewHolderCb;
    kiln::Callback<void(kiln::Ref<kiln::ItemViewsHolder>, kiln::Table, int32_t)> onUpdateViewsHolderCb;
    kiln::Callback<void(kiln::Ref<kiln::ItemViewsHolder>, int32_t)> onBeforeRecycleOrDisableViewsHolderCb;
    kiln::Callback<void(kiln::Ref<kiln::ItemViewsHolder>, kiln::Table, int32_t)> onItemIndexChangedDueInsertOrRemoveCb;
    kiln::Callback<void(int32_t, int32_t, int32_t, kiln::Ref<kiln::ItemsDescriptor>)> collectItemsSizesCb;
    kiln::Action onDisposeCb;
    kiln::Callback<void(double)> onScrollPositionChangedCb;

private:
    kiln::Table RowOf(int32_t index) const;

    kiln::Ref<kiln::ItemViewsHolder> CreateViewsHolder(int32_t itemIndex) override;
    void UpdateViewsHolder(kiln::ItemViewsHolder& newOrRecycled) override;
    void OnBeforeRecycleOrDisableViewsHolder(kiln::ItemViewsHolder& inRecycleBinOrVisible,
                                             int32_t newItemIndex) override;
    void OnItemIndexChangedDueInsertOrRemove(kiln::ItemViewsHolder& shiftedViewsHolder, int32_t oldIndex,
                                             bool wasInsert, int32_t removeOrInsertIndex) override;
    void CollectItemsSizes(kiln::ItemCountChangeMode changeMode, int32_t count, int32_t indexIfInsertingOrRemoving,
                           kiln::ItemsDescriptor& itemsDesc) override;
    void OnScrollPositionChanged(double normPos) override;
    void Dispose() override;
    float DefaultItemSizeFromTemplate() const override;
    bool HasItemTemplate() const override { return static_cast<bool>(m_Params.itemPrefab); }

    void OnWake() override;
    void OnStart() override;
};

}  // namespace zib
