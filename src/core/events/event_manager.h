#pragma once

#include <array>
#include <string>
#include <variant>

#include "platform/reflect/value.h"

namespace zib {

enum class EnumEventType {
    OnExtractABBProcess = 1,
    OnCopyResourceProcess,
    OnPatchStartUpProcess,
    OnLaunchGameProcess,
    OnLoginProcess,
    OnPlatformAuthProcess,
    OnConnectGasProcess,
    OnLoadingSceneProces,
    OnLoadingTextChange,
    GMAddPuzzle,
    TotalCount,
};

/// The bus of the loading events. Those up to `OnLoadingSceneProces` carry a progress, `OnLoadingTextChange` a text,
/// and the rest cannot be used: that, and a handler of the wrong kind, is an `ArgumentError`. Adding and removing
/// during an event's broadcast take effect at its end. Main thread only.
class EventManager {
public:
    using ProgressHandler = kiln::Callback<void(float)>;
    using TextHandler = kiln::Callback<void(const std::string&)>;
    using Handler = std::variant<ProgressHandler, TextHandler>;

    static void Describe(kiln::Class<EventManager>& type);

    /// Adding a handler that is there does nothing.
    static void AddListener(EnumEventType type, Handler handler);
    static void RemoveListener(EnumEventType type, const Handler& handler);
    static void RemoveAllListener(EnumEventType type);

    /// A handler's exception is logged, as are arguments that do not fit it. Throws inside the same event's broadcast.
    static void Broadcast(EnumEventType type, kiln::Arguments arguments = {});
    static void Broadcast(EnumEventType type, float progress) { Broadcast(type, std::array{kiln::Value(progress)}); }
    static void Broadcast(EnumEventType type, const std::string& text) {
        Broadcast(type, std::array{kiln::Value(text)});
    }
};

}  // namespace zib
