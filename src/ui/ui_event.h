#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace kiln {
class Dropdown;
class InputField;
class Toggle;
}  // namespace kiln

namespace zib {

/// One listener that was added for the scripts.
class KilnActionDataBase : public kiln::Object {
public:
    virtual void RegistAction() = 0;
    virtual void UnregistAction() = 0;
};

/// The event holds a forwarder instead of the callback, so that a listener which is removed while the event is firing
/// is not called any more.
template <class... Args>
class KilnActionData final : public KilnActionDataBase {
public:
    /// `event` is a field of `source`, or null for a record that listens to nothing.
    KilnActionData(kiln::Component* source, kiln::Signal<Args...>* event, kiln::Callback<void(Args...)> callback)
        : m_Source(source), m_Event(event), m_Callback(std::move(callback)) {}

    void RegistAction() override {
        if (m_Source && m_Event) m_Event->AddListener(RealCallback());
    }

    void UnregistAction() override {
        if (m_Source && m_Event) m_Event->RemoveListener(RealCallback());
        m_Event = nullptr;
        m_Callback = nullptr;
    }

private:
    auto RealCallback() { return kiln::Bind(this, &KilnActionData::Forward); }

    void Forward(Args... args) {
        if (m_Callback) m_Callback(args...);
    }

    kiln::Handle<kiln::Component> m_Source;
    kiln::Signal<Args...>* m_Event;
    kiln::Callback<void(Args...)> m_Callback;
};

/// The scripts' listeners on the toolkit's own events. Each registration returns a handle, counting from 1 and never
/// used again, which stays valid until it is removed, also when the widget is destroyed.
class UIEvent {
public:
    using TextCallback = kiln::Callback<void(std::string)>;

    static void Describe(kiln::Class<UIEvent>& type);

    /// For a button or a `ChooseColor`. Anything else gets a handle, and nothing listens.
    static int32_t ButtonOnClick(kiln::Component* btn, kiln::Action callback);
    static int32_t InputOnValueChanged(kiln::InputField& input, TextCallback callback);
    static int32_t InputOnSubmit(kiln::InputField& input, TextCallback callback);
    static int32_t ToggleOnValueChanged(kiln::Toggle& toggle, kiln::Callback<void(bool)> callback);
    static int32_t DropdownOnValueChanged(kiln::Dropdown& dropdown, kiln::Callback<void(int)> callback);
    static int32_t TabButtonOnValueChanged(kiln::Component& tabButton, kiln::Callback<void(bool)> callback);

    template <class... Args>
    static int32_t RegKilnAction(kiln::Component* source, kiln::Signal<Args...>* objEvent,
                                 std::type_identity_t<kiln::Callback<void(Args...)>> action) {
        return Register(kiln::Make<KilnActionData<Args...>>(source, objEvent, std::move(action)));
    }

    /// Warns about a handle that is not registered.
    static void UnRegEventLuaFun(int32_t n);
    static void UnRegAll();

private:
    static int32_t Register(const kiln::Ref<KilnActionDataBase>& record);
};

}  // namespace zib
