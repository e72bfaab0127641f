#include "platform/toolkit/controls/selectable.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/events/event_system.h"
#include "platform/toolkit/graphics/image.h"

namespace kiln {

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) == interactable) return;
    const Handle<EventSystem> events = EventSystem::Current();
    if (!interactable && events && events->CurrentSelectedGameObject() == &GetGameObject()) {
        events->SetSelectedGameObject(nullptr);
    }
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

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
    if (IsActiveAndEnabled()) ShowState(CurrentState(), instant);
}

void Selectable::ShowState(SelectionState state, bool instant) {
    const int index = static_cast<int>(state);
    if (m_Transition == Transition::ColorTint && m_TargetGraphic) {
        const std::array tints{m_Colors.normalColor, m_Colors.highlightedColor, m_Colors.pressedColor,
                               m_Colors.disabledColor};
        m_TargetGraphic->SetTint(tints[index], instant ? 0 : m_Colors.fadeDuration);
    } else if (const auto image = m_TargetGraphic.As<Image>(); image && m_Transition == Transition::SpriteSwap) {
        const std::array sprites{Ref<Sprite>(), m_Sprites.highlightedSprite, m_Sprites.pressedSprite,
                                 m_Sprites.disabledSprite};
        image->SetOverrideSprite(sprites[index]);
    }
}

void Selectable::ClearState() {
    if (m_Transition == Transition::ColorTint && m_TargetGraphic) m_TargetGraphic->SetTint(Color::White());
    if (m_Transition == Transition::SpriteSwap) Selectable::ShowState(SelectionState::Normal, true);
}

void Selectable::OnWake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    m_Hovered = m_Pressed = false;
    ClearState();
}

void ColorBlock::Describe(Class<ColorBlock>& type) {
    type.Summary("A control's tint in each state.")
        .Constructor<>()
        .StoredField("normalColor", &ColorBlock::normalColor)
        .StoredField("highlightedColor", &ColorBlock::highlightedColor)
        .StoredField("pressedColor", &ColorBlock::pressedColor)
        .StoredField("disabledColor", &ColorBlock::disabledColor)
        .StoredField("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Describe(Class<SpriteState>& type) {
    type.Summary("A control's sprite in each state but the normal one.")
        .Constructor<>()
        .StoredField("highlightedSprite", &SpriteState::highlightedSprite)
        .StoredField("pressedSprite", &SpriteState::pressedSprite)
        .StoredField("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::Describe(Class<Selectable>& type) {
    type.Summary("The base of the controls: follows the pointer, and shows its state on a graphic.")
        .StoredProperty("interactable", &Selectable::m_Interactable, &Selectable::SetInteractable)
        .StoredProperty("targetGraphic", &Selectable::m_TargetGraphic, &Selectable::SetTargetGraphic)
        .StoredProperty("transition", &Selectable::m_Transition, &Selectable::SetTransition)
        .StoredProperty("colors", &Selectable::m_Colors, &Selectable::SetColors)
        .StoredProperty("spriteState", &Selectable::m_Sprites, &Selectable::SetSpriteState)
        .Property("image", [](Selectable& self) { return self.m_TargetGraphic.As<Image>(); })
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Doc("The flag, and that of the canvas groups above.")
        .Method("Select", &Selectable::Select)
        .Doc("Makes this the event system's selected object.");
}

KILN_CLASS(ColorBlock);
KILN_CLASS(SpriteState);
KILN_CLASS(Selectable, Behaviour);
KILN_ENUM(Selectable::Transition, None, ColorTint, SpriteSwap);
KILN_ENUM_SUMMARY(Selectable::Transition, "How a selectable shows its state.");

}  // namespace kiln
