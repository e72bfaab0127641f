/*
 * Holds hand-set sizes for one object and asks for a new layout when they change. Setters go
 * through `Change`, and it and the enable and disable callbacks end in `Layout::MarkForRebuild`,
 * which climbs to the outermost group, so siblings are laid out again too. `CalculateLayout` keeps
 * its empty default, as there is nothing to measure.
 */
#pragma once

#include "platform/toolkit/layout/layout.h"

namespace kiln {

/// Overrules the sizes that its object asks for, or takes it out of its parent's layout. A negative size is not set.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    static void Describe(Class<LayoutElement>& type);

    bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignores) { Change(m_IgnoreLayout, ignores); }
    float MinWidth() const { return m_MinWidth; }
    void SetMinWidth(float width) { Change(m_MinWidth, width); }
    float MinHeight() const { return m_MinHeight; }
    void SetMinHeight(float height) { Change(m_MinHeight, height); }
    float PreferredWidth() const { return m_PreferredWidth; }
    void SetPreferredWidth(float width) { Change(m_PreferredWidth, width); }
    float PreferredHeight() const { return m_PreferredHeight; }
    void SetPreferredHeight(float height) { Change(m_PreferredHeight, height); }
    float FlexibleWidth() const { return m_FlexibleWidth; }
    void SetFlexibleWidth(float weight) { Change(m_FlexibleWidth, weight); }
    float FlexibleHeight() const { return m_FlexibleHeight; }
    void SetFlexibleHeight(float weight) { Change(m_FlexibleHeight, weight); }
    int LayoutPriority() const override { return m_Priority; }
    void SetLayoutPriority(int priority) { Change(m_Priority, priority); }

    LayoutSizes GetLayoutSizes(LayoutAxis axis) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty() { Layout::MarkForRebuild(GetGameObject()); }

    // Does for this class what `ChangeLayout` does for controllers, from which it does not derive.
    template <class T>
    void Change(T& field, T value) {
        // The exchange returns the old value, so setting the same value again costs no rebuild.
        if (std::exchange(field, value) != value) SetDirty();
    }

    bool m_IgnoreLayout = false;
    // Each size starts as not set, so a new component changes nothing until one is given.
    float m_MinWidth = -1;
    float m_MinHeight = -1;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
    float m_FlexibleWidth = -1;
    float m_FlexibleHeight = -1;
    // One above the default of `ILayoutElement`, so that sizes set here win over those of elements
    // that keep that default.
    int m_Priority = 1;
};

}  // namespace kiln
