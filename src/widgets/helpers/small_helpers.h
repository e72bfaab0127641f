#pragma once

#include <vector>

#include "platform/reflect/value.h"
#include "platform/scene/component.h"

namespace kiln {
class Button;
class Text;
}  // namespace kiln

namespace zib {

/// Switches each of its objects to the opposite of its own state when its button is clicked.
class BtnSwitchActive final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<BtnSwitchActive>& type);

    void OnSwitchClick();

    std::vector<kiln::Handle<kiln::GameObject>> SwitchGo;
};

/// Shows its object exactly while it has a child.
class ParentCtrl final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<ParentCtrl>& type);

private:
    void OnStart() override { Refresh(); }
    void OnChildrenChanged() override { Refresh(); }
    void Refresh();
};

/// The developer's dialog that asks to update the data and then quits. It shows only in develop builds.
class DialogUI final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<DialogUI>& type);

    static void TryUpdatePBVersion();
    static void SetLuaFunc(kiln::Function func1);

private:
    void OnStart() override;
    void OnYes();

    static inline kiln::Handle<kiln::GameObject> BtnMask;
    static inline kiln::Handle<kiln::Text> Title;
    static inline kiln::Handle<kiln::Text> Content;
    static inline kiln::Handle<kiln::Button> YesBtn;
    static inline kiln::Function luaFunc;
};

}  // namespace zib
