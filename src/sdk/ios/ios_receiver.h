#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/guid.h"
#include "platform/reflect/json.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

// The iOS path of the SDKs: the native side names a receiver object and one of its methods, and the engine calls that
// method with one text, a command message. Nothing makes a receiver on Android, so the path is inert there.

namespace zib::sdk::ios {

/// A receiver: the one component of its class, on an object of its own that outlives scenes and is named by a fresh
/// identifier, by which the native side reaches it. Destroyed, it is made again under a new name on the next use.
template <class T>
class IosReceiver : public kiln::Behaviour {
public:
    static T& Instance() {
        if (!s_Instance) {
            const kiln::Handle<kiln::GameObject> object = kiln::GameObject::Create(kiln::NewGuid());
            kiln::World::KeepAcrossScenes(*object);
            s_Instance = object->template AddComponent<T>();
        }
        return *s_Instance;
    }

private:
    static inline kiln::Handle<T> s_Instance;
};

/// A command message: its code, under the member that the receiver names, and its content. Throws `FormatError` for a
/// text that is no JSON object or has no integer code.
struct ReceivedCommand {
    int32_t code = 0;
    std::optional<std::string> content;
};
ReceivedCommand ParseCommand(std::string_view message, std::string_view codeMember = "command");

/// A content's result record, by member name; missing members keep their defaults. Throws `FormatError` for a content
/// that is no JSON object.
template <class Record>
Record ParseContent(const std::optional<std::string>& content) {
    const kiln::Value json = kiln::ParseJson(content.value_or(""));
    // An array is a table too, but no record.
    if (!json.IsTable() || (json.As<kiln::Table>().IsList() && json.As<kiln::Table>().Length() > 0)) {
        throw kiln::FormatError("the content {0} is no object", content.value_or(""));
    }
    return kiln::ReadLenient<Record>(json);
}

/// Calls a one-shot callback: it is taken out of its slot first, so that a request made while it runs is kept.
template <class Callback, class... Args>
void CallOnce(Callback& slot, Args&&... args) {
    if (Callback action = std::exchange(slot, {})) action(std::forward<Args>(args)...);
}

}  // namespace zib::sdk::ios
