/*
 * Turns pointer events, the control's own flag and the canvas groups above into one of four
 * states, and shows it as a tint or a sprite on a target graphic. The handlers only record
 * hovering and pressing; `RefreshState` then derives the state afresh and passes it to the virtual
 * `ShowState`. Changing the graphic or its styling first clears the old look and then shows the
 * new one at once, so no tint or sprite is left behind.
 */
#include "platform/toolkit/controls/selectable.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/events/event_system.h"
#include "platform/toolkit/graphics/image.h"

namespace kiln {

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) == interactable) return;
    const Handle<EventSystem> events = EventSystem::Current();
    // The flag is already off here, so whatever runs on deselection finds the control not
    // interactable. A canvas group that disables the control only refreshes its look and leaves
    // the selection alone.
    if (!interactable && events && events->CurrentSelectedGameObject() == &GetGameObject()) {
        events->SetSelectedGameObject(nullptr);
    }
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

// The order is the priority: disabled hides a press, and a press hides hovering. A control that is
// held down therefore stays pressed when the pointer leaves it, until the release.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_Pressed) return SelectionState::Pressed;
    return m_Hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    if (const Handle<EventSystem> events = EventSystem::Current()) events->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_Hovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_Hovered = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (!event.IsPrimary()) return;
    // Recorded even while the control is not interactable, so the press shows if it becomes so
    // before the release. Only the selection below asks for a usable control.
    m_Pressed = true;
    RefreshState();
    if (IsUsable()) Select();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    if (!event.IsPrimary()) return;
    m_Pressed = false;
    RefreshState();
}

void Selectable::RefreshState(bool instant) {
    // An inactive control shows no state. Changes made meanwhile are kept in the fields, and
    // `OnEnable` shows them.
    if (IsActiveAndEnabled()) ShowState(CurrentState(), instant);
}

void Selectable::ShowState(SelectionState state, bool instant) {
    const int index = static_cast<int>(state);
    if (m_Transition == Transition::ColorTint && m_TargetGraphic) {
        // Indexed by `SelectionState`, so both arrays must keep the order of its enumerators:
        // normal, highlighted, pressed, disabled.
        const std::array tints{m_Colors.normalColor, m_Colors.highlightedColor, m_Colors.pressedColor,
                               m_Colors.disabledColor};
        m_TargetGraphic->SetTint(tints[index], instant ? 0 : m_Colors.fadeDuration);
    } else if (const auto image = m_TargetGraphic.As<Image>(); image && m_Transition == Transition::SpriteSwap) {
        // The empty first entry takes the override away, so the normal state shows the image's own
        // sprite. A graphic that is not an `Image` is left alone.
        const std::array sprites{Ref<Sprite>(), m_Sprites.highlightedSprite, m_Sprites.pressedSprite,
                                 m_Sprites.disabledSprite};
        image->SetOverrideSprite(sprites[index]);
    }
}

void Selectable::ClearState() {
    if (m_Transition == Transition::ColorTint && m_TargetGraphic) m_TargetGraphic->SetTint(Color::White());
    // Named with its class so that the call is not virtual: an override of `ShowState` does not
    // run when the look is only being taken off.
    if (m_Transition == Transition::SpriteSwap) Selectable::ShowState(SelectionState::Normal, true);
}

void Selectable::OnWake() {
    // A graphic that was set before waking is kept.
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    // Without this, enabling the control again could show a hover or a press that ended while it
    // was disabled.
    m_Hovered = m_Pressed = false;
    ClearState();
}

void ColorBlock::Describe(Class<ColorBlock>& type) {
    type.Summary("A control's tint in each state.")
        .Constructor<>()
        .Doc(
            "White when normal, a little darker when highlighted, darker still when pressed, and half transparent when "
            "disabled.")
        .StoredField("normalColor", &ColorBlock::normalColor)
        .Doc("The tint while nothing happens to the control.")
        .StoredField("highlightedColor", &ColorBlock::highlightedColor)
        .Doc("The tint while the pointer is over it.")
        .StoredField("pressedColor", &ColorBlock::pressedColor)
        .Doc("The tint while it is pressed.")
        .StoredField("disabledColor", &ColorBlock::disabledColor)
        .Doc("The tint while it is not interactable.")
        .StoredField("fadeDuration", &ColorBlock::fadeDuration)
        .Doc("The seconds that a change of tint takes, in unscaled time.");
}

void SpriteState::Describe(Class<SpriteState>& type) {
    type.Summary("A control's sprite in each state but the normal one.")
        .Constructor<>()
        .Doc("No sprites: every state shows the graphic's own.")
        .StoredField("highlightedSprite", &SpriteState::highlightedSprite)
        .Doc("The `Sprite` shown while the pointer is over the control; nil keeps the normal one.")
        .StoredField("pressedSprite", &SpriteState::pressedSprite)
        .Doc("The `Sprite` shown while it is pressed; nil keeps the normal one.")
        .StoredField("disabledSprite", &SpriteState::disabledSprite)
        .Doc("The `Sprite` shown while it is not interactable; nil keeps the normal one.");
}

// The properties that affect the look are written through their setters, so a change from a script
// also clears the old look and shows the new one at once.
void Selectable::Describe(Class<Selectable>& type) {
    type.Summary("The base of the controls: follows the pointer, and shows its state on a graphic.")
        .StoredProperty("interactable", &Selectable::m_Interactable, &Selectable::SetInteractable)
        .Doc("The control's own flag: whether it can be used; the canvas groups above may still disable it.")
        .StoredProperty("targetGraphic", &Selectable::m_TargetGraphic, &Selectable::SetTargetGraphic)
        .Doc("The `Graphic` that shows the state; unless one is set, the graphic on the object when it wakes.")
        .StoredProperty("transition", &Selectable::m_Transition, &Selectable::SetTransition)
        .Doc("How the state shows: not at all, by tint or by sprite, a `Selectable.Transition`.")
        .StoredProperty("colors", &Selectable::m_Colors, &Selectable::SetColors)
        .Doc("The tints of the states, a `ColorBlock`.")
        .StoredProperty("spriteState", &Selectable::m_Sprites, &Selectable::SetSpriteState)
        .Doc("The sprites of the states, a `SpriteState`.")
        .Property("image", [](Selectable& self) { return self.m_TargetGraphic.As<Image>(); })
        .Doc("The target graphic as an `Image`; nil when it is of another kind.")
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Doc("The flag, and that of the canvas groups above.")
        .Method("Select", &Selectable::Select)
        .Doc("Makes this the event system's selected object.");
}

KILN_CLASS(ColorBlock);
KILN_CLASS(SpriteState);
KILN_CLASS(Selectable, Behaviour);
KILN_ENUM(Selectable::Transition, None, ColorTint, SpriteSwap);
KILN_ENUM_SUMMARY(
    Selectable::Transition, "How a selectable shows its state.", "None: The graphic shows no state.",
    "ColorTint: Tints the target graphic with the state's colour (normal, highlighted, pressed or disabled), fading "
    "over `fadeDuration`.",
    "SpriteSwap: Shows the state's sprite on the target image; in the normal state the image shows its own sprite.");

}  // namespace kiln
