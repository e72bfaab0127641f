/*
 * Passes vibration requests from C++ to two global script functions. Vibrate and SequenceVibrate
 * each give Forward their own cache slot, the name of the global and the arguments. Forward finds
 * the function on demand and calls it if there is one.
 */
#include "effects/vibrate_effect_proxy.h"

#include "core/scripts/lua_host_manager.h"
#include "platform/base/immortal.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

/// The scripts' functions, looked up once in the environment that first asks: a new environment is asked again.
struct Found {
    Function vibrate;
    Function sequence;
};

template <class... Args>
void Forward(Function& cached, std::string_view global, const Args&... args) {
    // A global that is not there yet becomes a null function, so the lookup is repeated at the
    // next request until the scripts define it. While the cached function is set, the global is
    // not read again, and a script that reassigns it has no effect here.
    if (!cached && LuaHostManager::m_LuaEnv) cached = LuaHostManager::m_LuaEnv->Globals()[global].Or<Function>(nullptr);
    if (cached) cached.Call(args...);
}

}  // namespace

void VibrateEffectProxy::Vibrate(int type, int count, int interapt, int delay) {
    Forward(ProcessState<Found>().vibrate, "g_VibrateTrigFunc", type, count, interapt, delay);
}

void VibrateEffectProxy::SequenceVibrate(const std::string& seqStr) {
    Forward(ProcessState<Found>().sequence, "g_SequenceVibrateTrigFunc", seqStr);
}

void VibrateEffectProxy::Describe(Class<VibrateEffectProxy>& type) {
    type.Summary(
            "Hands vibration requests to the scripts, which carry them out. Until they have defined their functions, "
            "requests are dropped.")
        .Static("Vibrate", &Vibrate)
        .Doc("`count` pulses of one `EnumVibrateType`, `interapt` apart, after `delay`.",
             {"type", "count", "interapt", "delay"})
        .Static("SequenceVibrate", &SequenceVibrate)
        .Doc("Only the scripts read the text.", {"seqStr"});
}

// The values are 1, 2 and 3. Vibrate takes the type as a plain int and hands it on without a range
// check.
KILN_ENUM(VibrateEffectProxy::EnumVibrateType, Light, Medium, Heavy);
KILN_ENUM_SUMMARY(VibrateEffectProxy::EnumVibrateType, "The kinds of vibration.", "Light: The weakest pulse.",
                  "Medium: A pulse of middle strength.", "Heavy: The strongest pulse.");
KILN_CLASS(VibrateEffectProxy);

}  // namespace zib
