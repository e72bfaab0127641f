// The UI knows these classes of higher folders only by name. Each writes down what reaches it.

#include "core/scripts/lua_host_manager.h"
#include "platform/reflect/class.h"
#include "platform/reflect/event.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/toolkit/graphics/text.h"

namespace zib {
namespace {

using namespace kiln;

// Hands the values to the Lua function Note, so calls that arrive in C++ join the same record that
// scripts write to and tests read with Heard.
template <class... Args>
void Note(const Args&... values) {
    LuaHostManager::m_LuaEnv->Globals()["Note"].As<Function>().Call(values...);
}

// Deriving from Text means that a search for Text finds this class too, as the lookup tests
// expect.
struct UIText final : Text {};
struct UIImage final : Image {};
struct PassEventRaycaster final : Behaviour {};

struct ChooseColor final : Behaviour {
    static void Describe(Class<ChooseColor>& type) { type.Field("onClick", &ChooseColor::onClick); }

    // Scripts invoke this directly, and UIEvent.ButtonOnClick accepts it like a button's click.
    Event<> onClick;
};

struct UITabButton final : Behaviour {
    static void Describe(Class<UITabButton>& type) { type.Field("onValueChanged", &UITabButton::onValueChanged); }

    Event<bool> onValueChanged;
};

struct BezierMove final : Behaviour {
    static void Describe(Class<BezierMove>& type) {
        // The target flag is noted as well, so a test sees the value that the caller filled in by
        // itself.
        type.Method("StartMove",
                    [](BezierMove&, Vector3 from, Vector3 to, int time, bool world) { Note(from, to, time, world); })
            .Method("SetCtrlPoints", [](BezierMove&, Vector3 first, Vector3 second) { Note(first, second); });
    }
};

struct UIEffectLayerHelper final : Behaviour {
    static void Describe(Class<UIEffectLayerHelper>& type) {
        type.Method("_DoLayerAutoAdapt", [](UIEffectLayerHelper&) { Note("adapted"); });
    }
};

// Registration makes the classes available by name, which is how the JSON templates and
// AddComponent refer to them.
KILN_CLASS(UIText, Text);
KILN_CLASS(UIImage, Image);
KILN_CLASS(PassEventRaycaster, Behaviour);
KILN_CLASS(ChooseColor, Behaviour);
KILN_CLASS(UITabButton, Behaviour);
KILN_CLASS(BezierMove, Behaviour);
KILN_CLASS(UIEffectLayerHelper, Behaviour);

}  // namespace
}  // namespace zib
