#pragma once

#include "platform/recycling/views_holder.h"
#include "platform/toolkit/layout/fitters.h"
#include "ui/binding/ui_meta.h"

namespace zib {

/// Why a list fills a view again. Scripts hear it with every fill, though the lists here do nothing with it.
enum class UpdateReason { eRefresh = 1, eScroll };

/// An item view of the recycling lists: the copy of a template with its meta.
class LoopListItemViewsHolder : public kiln::ItemViewsHolder {
public:
    static void Describe(kiln::Class<LoopListItemViewsHolder>& type);

    void CollectViews() override;
    bool CanPresentModelType(int32_t /*modelType*/) const override { return false; }

    /// Filled at least once.
    bool HasInit = false;
    kiln::Handle<zib::UIMeta> UIMeta;
};

/// A cell of a recycling grid.
class LoopGridItemViewsHolder final : public kiln::ItemViewsHolder {
public:
    static void Describe(kiln::Class<LoopGridItemViewsHolder>& type);

    /// The cell's child "Views", else its child "ScalePivot", when that is a UI element.
    kiln::Handle<kiln::RectTransform> GetViews() const;

    bool HasInit = false;
};

/// A view of the multi-template list, made from the template of one type and reused only for items of that type.
class MultiplePrefabLoopListItemViewsHolder final : public LoopListItemViewsHolder {
public:
    static void Describe(kiln::Class<MultiplePrefabLoopListItemViewsHolder>& type);

    void SetMyType(int32_t TypeNum) { myType = TypeNum; }
    bool CanPresentModelType(int32_t modelType) const override { return modelType == myType; }

    int32_t myType = 0;
};

/// A view of the resizing list, whose content size fitter works only while the list measures it.
class MutableLoopListItemViewsHolder final : public LoopListItemViewsHolder {
public:
    static void Describe(kiln::Class<MutableLoopListItemViewsHolder>& type);

    void CollectViews() override;
    void MarkForRebuild() override;
    void UnmarkForRebuild() override;

    bool HasPendingVisualSizeChange = false;
    kiln::Handle<kiln::ContentSizeFitter> ContentSizeFitter;
};

}  // namespace zib
