#pragma once

#include "platform/toolkit/canvas/canvas_element.h"

namespace kiln {

/// Fades everything on and below its object, and can take it out of the pointer's reach or disable its controls.
class CanvasGroup final : public CanvasElement {
public:
    static void Describe(Class<CanvasGroup>& type);

    /// Whether every group that holds for the object is interactable.
    static bool AllowsInteraction(const GameObject& object);
    /// The product of the alphas of the groups that hold for the object; 1 for null.
    static float InheritedAlpha(const GameObject* object);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Without it the pointer passes through, except below a canvas that overrides the sorting.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignores);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ListIn(CanvasParts& parts) override;
    void NotifyListeners() const;

    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

/// For a component that needs to know when the groups above it may have changed their `Interactable`.
class ICanvasGroupListener {
public:
    virtual void OnCanvasGroupChanged() = 0;

protected:
    ~ICanvasGroupListener() = default;
};

}  // namespace kiln
