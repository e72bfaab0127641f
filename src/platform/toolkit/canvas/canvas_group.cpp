/*
 * Works out the alpha and interactability that an object gets from the groups on and above it,
 * walking up the hierarchy at each question rather than caching an answer. The setters here report
 * real changes by two routes: alpha goes to the canvas batches and interactability to the
 * listeners below. Ignoring the parent groups takes both, as it alters both answers.
 */
#include "platform/toolkit/canvas/canvas_group.h"

#include "platform/reflect/class.h"
#include "platform/toolkit/canvas/canvas_batch.h"

namespace kiln {
namespace {

const CanvasGroup* NearestGroup(const GameObject* object) {
    for (; object; object = object->Parent()) {
        if (const CanvasGroup* const group = CanvasParts::Of(*object).group) return group;
    }
    return nullptr;
}

const CanvasGroup* OuterGroup(const CanvasGroup& group) {
    // The walk ends at a group that ignores its parents. Otherwise it goes on from the parent
    // object, since starting at the group's own object would find the same group again.
    return group.IgnoreParentGroups() ? nullptr : NearestGroup(group.GetGameObject().Parent());
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    const CanvasGroup* group = NearestGroup(&object);
    while (group && group->m_Interactable) group = OuterGroup(*group);
    return group == nullptr;
}

float CanvasGroup::InheritedAlpha(const GameObject* object) {
    float alpha = 1;
    // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if the inner one ignores its
    // parents.
    for (const CanvasGroup* group = NearestGroup(object); group; group = OuterGroup(*group)) alpha *= group->m_Alpha;
    return alpha;
}

void CanvasGroup::SetAlpha(float alpha) {
    // Compared after clamping, so setting 1.5 on a group at 1 notes no change.
    if (std::exchange(m_Alpha, Clamp01(alpha)) != Clamp01(alpha)) CanvasBatch::NoteChange();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) != interactable) NotifyListeners();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignores) {
    if (std::exchange(m_IgnoreParentGroups, ignores) == ignores) return;
    CanvasBatch::NoteChange();
    NotifyListeners();
}

void CanvasGroup::OnEnable() {
    CanvasElement::OnEnable();
    // A group that is interactable and lets its parents count changes no answer about interaction,
    // so the search for listeners is spared.
    if (!m_Interactable || m_IgnoreParentGroups) NotifyListeners();
}

void CanvasGroup::OnDisable() {
    CanvasElement::OnDisable();
    if (!m_Interactable || m_IgnoreParentGroups) NotifyListeners();
}

void CanvasGroup::ListIn(CanvasParts& parts) {
    if (IsActiveAndEnabled()) parts.group = this;
}

void CanvasGroup::NotifyListeners() const {
    for (const Handle<ICanvasGroupListener>& listener : GetComponentsInChildren<ICanvasGroupListener>()) {
        // Each handle is checked just before its call, because an earlier callback may have
        // destroyed that listener.
        if (listener) listener->OnCanvasGroupChanged();
    }
}

void CanvasGroup::Describe(Class<CanvasGroup>& type) {
    type.Summary(
            "Fades everything on and below its object, and can take it out of the pointer's reach or disable its "
            "controls.")
        .StoredProperty("alpha", &CanvasGroup::m_Alpha, &CanvasGroup::SetAlpha)
        .Doc("A factor on the opacity of everything below, multiplied with the groups above; 0..1.")
        .StoredProperty("interactable", &CanvasGroup::m_Interactable, &CanvasGroup::SetInteractable)
        .Doc("Whether the controls below can be used; false in any group that holds for them disables them.")
        .StoredField("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts)
        .Doc(
            "Whether the pointer hits what is below; without it the pointer passes through, except below a canvas that "
            "overrides the sorting.")
        .StoredProperty("ignoreParentGroups", &CanvasGroup::m_IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups)
        .Doc("Whether the groups above stop counting for what is below.");
}

KILN_CLASS(CanvasGroup, Behaviour);

}  // namespace kiln
