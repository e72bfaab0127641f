#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/reflect/type.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_log.h"

// How the UI's script functions get from what a script passed to the thing they work on.

namespace zib {

/// A target that scripts may give as an object of any class, or as nil.
using AnyObject = const kiln::Handle<kiln::Object>&;

/// `target` itself when it is a `T`, or the `T` on it when it is a scene object; else null.
template <class T>
kiln::Handle<T> ComponentOf(AnyObject target) {
    const kiln::Handle<kiln::GameObject> object = target.As<kiln::GameObject>();
    return object ? object->GetComponent<T>() : target.As<T>();
}

/// Gives `found`, and says so in the name of `caller` when that is nothing.
template <class T>
kiln::Handle<T> Expect(const kiln::Handle<T>& found, std::string_view caller) {
    if (!found) kiln::TweenLog::Error("{0}: Can't find {1}", caller, kiln::TypeOf<T>().Name());
    return found;
}

/// For the classes of higher folders, which are known here only by their registered names. Null when there is none.
inline kiln::Handle<kiln::Component> FindComponentNamed(const kiln::GameObject* object, std::string_view className) {
    return object ? object->FindComponent(kiln::TypeInfo::Find(className)) : nullptr;
}

/// A registered class name as a template argument, so that one template makes a whole family of typed getters.
template <size_t kSize>
struct ClassNamed {
    constexpr ClassNamed(const char (&name)[kSize]) { std::copy_n(name, kSize, text); }

    char text[kSize];
};

/// The scripts' call stack, for the end of a message.
std::string LuaTrace();

}  // namespace zib
