/*
 * Keeps a record of each script listener under a number, so that scripts can remove it without
 * holding the widget or the callback. The typed functions choose the widget's signal and hand it
 * to RegKilnAction, which wraps the callback in a KilnActionData; Register then stores the record
 * and attaches it. Removal runs the other way: the record leaves the Registry first and is
 * detached after that. The Registry is shared by all of these functions.
 */
#include "ui/ui_event.h"

#include <map>

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/event.h"
#include "platform/toolkit/controls/button.h"
#include "platform/toolkit/controls/dropdown.h"
#include "platform/toolkit/controls/input_field.h"
#include "platform/toolkit/controls/toggle.h"

namespace zib {
namespace {

using namespace kiln;

struct Registry {
    // Returns the number and then raises it: the first handle is 1, the next 2. UnRegAll empties
    // the map but leaves this counter, so an old handle cannot hit a newer listener.
    int32_t GenNewFuncIndex() { return m_FuncIndex++; }

    std::map<int32_t, Ref<KilnActionDataBase>> DictRegFuns;
    int32_t m_FuncIndex = 1;
};

/// An event of a class from a higher folder. Null when the component is of another class.
template <class... Args>
Signal<Args...>* FindEvent(Component* source, std::string_view className, std::string_view field) {
    const TypeInfo* const type = TypeInfo::Find(className);
    if (!source || !type || !type->IsInstance(*source)) return nullptr;
    const Member* const member = type->FindMember(field);
    // The shape must match before the cast at the end: with other argument types the address would
    // be read as the wrong kind of signal.
    if (!member || !member->locate || member->shape != &shapeOf<Event<Args...>>) {
        throw Error("{0} has no event {1} of the expected kind", className, field);
    }
    return static_cast<Event<Args...>*>(member->AddressIn(static_cast<Object*>(source)));
}

}  // namespace

int32_t UIEvent::ButtonOnClick(Component* btn, Action callback) {
    auto* const button = dynamic_cast<Button*>(btn);
    // A null `btn` passes through both lookups as null, and the record is stored with no event.
    // The script still gets a handle that it can remove later.
    Signal<>* const click = button ? &button->onClick : FindEvent<>(btn, "ChooseColor", "onClick");
    return RegKilnAction(btn, click, std::move(callback));
}

int32_t UIEvent::InputOnValueChanged(InputField& input, TextCallback callback) {
    return RegKilnAction(&input, &input.onValueChanged, std::move(callback));
}

int32_t UIEvent::InputOnSubmit(InputField& input, TextCallback callback) {
    return RegKilnAction(&input, &input.onEndEdit, std::move(callback));
}

int32_t UIEvent::ToggleOnValueChanged(Toggle& toggle, Callback<void(bool)> callback) {
    return RegKilnAction(&toggle, &toggle.onValueChanged, std::move(callback));
}

int32_t UIEvent::DropdownOnValueChanged(Dropdown& dropdown, Callback<void(int)> callback) {
    return RegKilnAction(&dropdown, &dropdown.onValueChanged, std::move(callback));
}

int32_t UIEvent::TabButtonOnValueChanged(Component& tabButton, Callback<void(bool)> callback) {
    Signal<bool>* const change = FindEvent<bool>(&tabButton, "UITabButton", "onValueChanged");
    // Unlike ButtonOnClick, this refuses a wrong component instead of handing out a handle without
    // a listener.
    if (!change) throw ArgumentError("expected UITabButton, got {0}", tabButton.ClassName());
    return RegKilnAction(&tabButton, change, std::move(callback));
}

int32_t UIEvent::Register(const Ref<KilnActionDataBase>& record) {
    const int32_t handle = ProcessState<Registry>().GenNewFuncIndex();
    ProcessState<Registry>().DictRegFuns.emplace(handle, record);
    record->RegistAction();
    return handle;
}

void UIEvent::UnRegEventLuaFun(int32_t n) {
    // Taken out of the map before it is detached, so a second call with the same handle ends in
    // the warning.
    const auto entry = ProcessState<Registry>().DictRegFuns.extract(n);
    if (!entry) return Log::Warning("cannot find {0}", n);
    entry.mapped()->UnregistAction();
}

void UIEvent::UnRegAll() {
    // The map is swapped for an empty one first. A registration or removal made while the loop
    // runs then works on the new map and does not disturb the iteration.
    for (const auto& [handle, record] : std::exchange(ProcessState<Registry>().DictRegFuns, {}))
        record->UnregistAction();
}

void UIEvent::Describe(Class<UIEvent>& type) {
    type.Summary(
            "The scripts' listeners on the toolkit's own events. Each registration returns a handle, counting from 1 "
            "and never used again, which stays valid until it is removed, also when the widget is destroyed.")
        .Static("ButtonOnClick", &ButtonOnClick)
        .Doc("For a button or a `ChooseColor`. Anything else gets a handle, and nothing listens.", {"btn", "callback"})
        .Static("InputOnValueChanged", &InputOnValueChanged)
        .Doc("Listens to every change of the input field's text; answers the handle.", {"input", "callback"})
        .Static("InputOnSubmit", &InputOnSubmit)
        .Doc("Listens to the end of an edit of the input field, with its text; answers the handle.",
             {"input", "callback"})
        .Static("ToggleOnValueChanged", &ToggleOnValueChanged)
        .Doc("Listens to the toggle's changes, with its new state; answers the handle.", {"toggle", "callback"})
        .Static("DropdownOnValueChanged", &DropdownOnValueChanged)
        .Doc("Listens to the dropdown's choices, with the index chosen from 0; answers the handle.",
             {"dropdown", "callback"})
        .Static("TabButtonOnValueChanged", &TabButtonOnValueChanged)
        .Doc(
            "Listens to a `UITabButton`'s changes, with its new state; answers the handle. Throws for another "
            "component.",
            {"tabButton", "callback"})
        .Static("UnRegEventLuaFun", &UnRegEventLuaFun)
        .Doc("Warns about a handle that is not registered.", {"n"});
}

KILN_CLASS(UIEvent);

}  // namespace zib
