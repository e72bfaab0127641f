#pragma once

#include "platform/render/sprite.h"
#include "platform/toolkit/canvas/canvas_group.h"
#include "platform/toolkit/events/handlers.h"
#include "platform/toolkit/graphics/graphic.h"

namespace kiln {

/// A control's tint in each state.
struct ColorBlock {
    static void Describe(Class<ColorBlock>& type);

    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
};

/// A control's sprite in each state but the normal one.
struct SpriteState {
    static void Describe(Class<SpriteState>& type);

    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;
};

/// The base of the controls: follows the pointer, and shows its state on a graphic.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public ICanvasGroupListener {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    static void Describe(Class<Selectable>& type);

    /// The control's own flag.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// The flag, and that of the canvas groups above.
    virtual bool IsInteractable() const;
    /// Active, enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
    SelectionState CurrentState() const;

    /// Unless one is set, the graphic on the object when it wakes.
    Handle<Graphic> TargetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(Handle<Graphic> graphic) { ChangeLook(m_TargetGraphic, graphic); }
    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition) { ChangeLook(m_Transition, transition); }
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(ColorBlock colors) { ChangeLook(m_Colors, colors); }
    const SpriteState& GetSpriteState() const { return m_Sprites; }
    void SetSpriteState(SpriteState sprites) { ChangeLook(m_Sprites, sprites); }

    /// Makes this the event system's selected object.
    void Select();

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect() override {}
    void OnDeselect() override {}

protected:
    virtual void ShowState(SelectionState state, bool instant);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshState(); }
    void OnCanvasGroupChanged() override { RefreshState(); }

private:
    void RefreshState(bool instant = false);
    /// Takes the tint or the sprite off the graphic.
    void ClearState();

    template <class T>
    void ChangeLook(T& field, const T& value) {
        ClearState();
        field = value;
        RefreshState(true);
    }

    bool m_Interactable = true;
    Handle<Graphic> m_TargetGraphic;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_Sprites;
    bool m_Hovered = false;
    bool m_Pressed = false;
};

}  // namespace kiln
