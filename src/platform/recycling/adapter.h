#pragma once

#include "platform/recycling/recycling_view.h"

namespace kiln {

/// A recycling view with its own kind of settings and of views. A list derives from it and makes its views from
/// `ItemViewsHolder::Init`:
///
///     class Chat final : public RecyclingAdapter<ItemTemplateParams, LineViews> {
///         Ref<ItemViewsHolder> CreateViewsHolder(int32_t itemIndex) override {
///             return NewViewsHolder(itemIndex, m_Params.itemPrefab->GetGameObject());
///         }
///         void UpdateViewsHolder(ItemViewsHolder& views) override { Fill(Views(views)); }
///     };
template <class TParams, class TItemViewsHolder>
class RecyclingAdapter : public RecyclingView {
public:
    RecyclingParams& Parameters() final { return m_Params; }
    TParams& Params() { return m_Params; }

protected:
    /// A copy of the template under the content, active, with its views collected.
    Ref<TItemViewsHolder> NewViewsHolder(int32_t itemIndex, GameObject& itemTemplate) {
        const Ref<TItemViewsHolder> views = Make<TItemViewsHolder>();
        views->Init(itemTemplate, *content, itemIndex);
        return views;
    }

    static TItemViewsHolder& Views(ItemViewsHolder& views) { return static_cast<TItemViewsHolder&>(views); }

    TParams m_Params;
};

}  // namespace kiln
