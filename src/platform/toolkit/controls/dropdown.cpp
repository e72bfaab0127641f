/*
 * Opens a list of options as a copy of a template object, and turns a change of one of its rows
 * into the new value. Show copies the template, lifts the copy above the canvas, fills it with a
 * row for each option and lays an unseen button behind it that closes the list. A picked row goes
 * through Choose, which hides the list and then sets the value. The handle m_List doubles as the
 * open state, so it has to be emptied whenever the list goes away.
 */
#include "platform/toolkit/controls/dropdown.h"

#include "platform/base/log.h"
#include "platform/toolkit/canvas/canvas.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/controls/toggle.h"
#include "platform/toolkit/events/graphic_raycaster.h"

namespace kiln {
namespace {

// The blocker takes the order one below this, so that the list stays in front of it.
constexpr int kListSortingOrder = 30'000;

/// Lifts the object over everything else in the canvas's sorting layer.
void Lift(GameObject& object, const Canvas& over, int order) {
    const Handle<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerId(over.SortingLayerId());
    canvas->SetSortingOrder(order);
    object.GetOrAddComponent<GraphicRaycaster>();
    object.SetLayer(over.GetGameObject().Layer());
}

/// An unseen sheet over the whole canvas, which takes every click that misses the list.
Handle<GameObject> CreateBlocker(const Canvas& canvas, Action onClick) {
    const Handle<GameObject> blocker = GameObject::Create("Blocker", canvas.RootCanvas().GetTransform());
    Lift(*blocker, canvas, kListSortingOrder - 1);
    blocker->GetRectTransform().Stretch();
    blocker->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
    blocker->AddComponent<Graphic>()->SetTint(Color::Clear());
    return blocker;
}

/// Mirrors the list to the other side of its parent when it hangs out of the canvas.
void KeepInside(RectTransform& list, const RectTransform& canvas) {
    const auto corners = list.WorldCorners();
    const float bottom = canvas.InverseTransformPoint(corners[0]).y;
    const float top = canvas.InverseTransformPoint(corners[1]).y;
    if (bottom >= canvas.GetRect().Min().y && top <= canvas.GetRect().Max().y) return;
    const Vector2 min = list.AnchorMin();
    const Vector2 max = list.AnchorMax();
    // The two anchors swap roles, because 1 - max is now the lower one: 0 to 0.25 becomes 0.75 to
    // 1. A list with its anchors at 0, its pivot at 1 and a y of 2 hangs below its parent; it ends
    // with anchors at 1, a pivot of 0 and a y of -2, and so stands above it.
    list.SetAnchorMin({min.x, 1 - max.y});
    list.SetAnchorMax({max.x, 1 - min.y});
    list.SetPivot({list.Pivot().x, 1 - list.Pivot().y});
    list.SetAnchoredPosition(list.AnchoredPosition() * Vector2(1, -1));
}

}  // namespace

void Dropdown::Set(int value, bool notify) {
    // With 3 options, 7 becomes 2 and -1 becomes 0. Without options the upper bound is -1, and the
    // outer max still gives 0; the cast to int matters here, because an unsigned size of 0 less 1
    // would wrap.
    value = std::max(0, std::min(value, static_cast<int>(m_Options.size()) - 1));
    const bool changed = std::exchange(m_Value, value) != value;
    // Refreshed even when the index is the same, because SetOptions comes through here with new
    // texts.
    RefreshCaption();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    // Fits the old choice to the new options without telling the listeners: choice 4 becomes 2
    // when only 3 options are left.
    Set(m_Value, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    // Clamps only what is shown and leaves m_Value alone. The empty case comes first, because
    // size() - 1 would wrap.
    if (captionText)
        captionText->SetText(m_Options.empty() ? "" : m_Options[Clamp<size_t>(m_Value, 0, m_Options.size() - 1)]);
}

void Dropdown::Show() {
    const Handle<Canvas> canvas = Canvas::Above(&GetGameObject());
    // A second call while the list is open must stop here, or it would overwrite the handles and
    // leave the first list and blocker behind.
    if (!IsUsable() || IsExpanded() || !canvas) return;
    const Handle<Toggle> item = listTemplate ? listTemplate->GetComponentInChildren<Toggle>(true) : nullptr;
    // The toggle can't be on the template itself, because FillList puts the rows into the toggle's
    // parent, which would then lie outside the list.
    if (!item || listTemplate == &item->GetTransform()) {
        return Log::Error("{0} needs a list template with a toggle below it", *this);
    }

    m_List = Instantiate(listTemplate->GetGameObject(), listTemplate->Parent());
    m_List->SetName("Dropdown List");
    Lift(*m_List, *canvas, kListSortingOrder);
    FillList(m_List->GetRectTransform());
    KeepInside(m_List->GetRectTransform(), canvas->RootCanvas().GetRectTransform());
    // Needed because OnEnable switched the template off; done once the list is filled and placed.
    m_List->SetActive(true);
    m_Blocker = CreateBlocker(*canvas, Bind(this, &Dropdown::Hide));
}

// Uses the toggle in the copied list as the model for the rows, and the toggle's parent as the
// content that holds them. The model itself shows no option, so it is switched off at the end.
void Dropdown::FillList(RectTransform& list) {
    GameObject& model = list.GetComponentInChildren<Toggle>(true)->GetGameObject();
    RectTransform& content = model.Parent()->GetRectTransform();
    const float rowHeight = model.GetRectTransform().GetRect().height;
    const int count = static_cast<int>(m_Options.size());

    for (int index = 0; index < count; ++index) {
        const Handle<GameObject> row = Instantiate(model, content);
        row->SetName(Format("Item {0}", index));
        row->SetActive(true);
        RectTransform& rect = row->GetRectTransform();
        // Both vertical anchors go to the top edge, so the row no longer stretches with the
        // content, whose height changes below. Its height has to be set after this, since moving
        // the anchors can change it.
        rect.SetAnchorMin({rect.AnchorMin().x, 1});
        rect.SetAnchorMax({rect.AnchorMax().x, 1});
        rect.SetSizeWithCurrentAnchors(LayoutAxis::Vertical, rowHeight);
        // Rows stack downwards from the top. With a height of 20 and a pivot of 0.5, row 0 sits at
        // -10 and row 2 at -50, which spans -40 to -60.
        rect.SetAnchoredPosition(
            {rect.AnchoredPosition().x, -rowHeight * (static_cast<float>(index + 1) - rect.Pivot().y)});

        if (const Handle<Text> label = row->GetComponentInChildren<Text>()) label->SetText(m_Options[index]);
        const Handle<Toggle> toggle = row->GetComponent<Toggle>();
        toggle->Set(index == m_Value, false);
        // The new state of the toggle is ignored: a change either way picks the row, so clicking
        // the current choice also closes the list.
        toggle->onValueChanged.AddListener(Bind(this, [index](Dropdown& self, bool) { self.Choose(index); }));
    }
    model.SetActive(false);

    // The template's height is the most that the list takes.
    const float height = rowHeight * static_cast<float>(count);
    if (height < list.GetRect().height) list.SetSizeWithCurrentAnchors(LayoutAxis::Vertical, height);
    // The content always gets the full height. With rows of 20 and a template 150 high, 3 options
    // shrink the list to 60, while 10 options leave it at 150 around a content of 200.
    content.SetSizeWithCurrentAnchors(LayoutAxis::Vertical, height);
}

void Dropdown::Choose(int index) {
    // Comes first, so that a listener called by SetValue finds the list closed and can open it
    // again.
    Hide();
    SetValue(index);
}

// Empties the handles at once, so IsExpanded is false right after the call although the objects
// still exist until the frame ends.
void Dropdown::Hide() {
    // At the end of the frame, because this may be part of a walk over the tree that holds them.
    Destroy(std::exchange(m_List, {}));
    Destroy(std::exchange(m_Blocker, {}));
}

void Dropdown::OnPointerClick(PointerEventData& event) {
    if (event.IsPrimary()) Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (listTemplate) listTemplate->GetGameObject().SetActive(false);
    RefreshCaption();
}

void Dropdown::OnDisable() {
    // The blocker hangs below the root canvas and not below this object, so it would stay and take
    // clicks if it weren't removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Describe(Class<Dropdown>& type) {
    type.Summary("Chooses one of several texts from a list that opens over everything else.")
        .StoredProperty("value", &Dropdown::m_Value, &Dropdown::SetValue)
        .Doc("The chosen option, from 0; setting it shows the option and tells the listeners.")
        .StoredProperty("options", &Dropdown::m_Options, &Dropdown::SetOptions)
        .Doc("The texts that can be chosen, a list of strings, in order.")
        .StoredField("template", &Dropdown::listTemplate)
        .Doc(
            "The `RectTransform` of the list that opens: an inactive object with one toggle below it, copied for each "
            "option.")
        .StoredField("captionText", &Dropdown::captionText)
        .Doc("The `Text` that shows the chosen option; nil for none.")
        .StoredField("onValueChanged", &Dropdown::onValueChanged)
        .Doc("Calls its listeners with the index of the option chosen, from 0.")
        .Method("SetValueWithoutNotify", [](Dropdown& self, int value) { self.Set(value, false); })
        .Doc("Chooses the option, from 0, without telling the listeners.", {"value"})
        .Method("AddOptions", &Dropdown::AddOptions)
        .Doc("Adds these texts after the options there are.", {"options"})
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Doc("Also goes back to the first option, without a notification.")
        .Method("Show", &Dropdown::Show)
        .Doc("Opens the list of options; logs an error when the template has no toggle below it.")
        .Method("Hide", &Dropdown::Hide)
        .Doc("Closes the list at the end of the frame.");
}

KILN_CLASS(Dropdown, Selectable);

}  // namespace kiln
