#pragma once

#include <cstdint>

#include "platform/base/callback.h"
#include "platform/reflect/fwd.h"

namespace zib {

enum class EnumTickType { Loop = 1, Once = 2 };

using TickHandler = kiln::Callback<void(int tickId)>;
using UpdateTickHandler = kiln::Callback<void(uint32_t deltaTime, int tickId)>;

/// Millisecond timers in a timing wheel, and callbacks that run every frame. It has no clock: the entry object advances
/// it. Handlers may register and unregister freely, and their exceptions are logged. A loop made with `Bind` is
/// unregistered when it falls due after its object has gone. Main thread only.
class TickMgr {
public:
    static void Describe(kiln::Class<TickMgr>& type);

    /// Only the first call counts. `interval` is for the timers that name none.
    static void Init(uint32_t interval);
    /// Runs the per-frame callbacks, then the timers that fall due. A late timer does not fire again to catch up.
    static void OnTick(uint32_t deltaTime);

    /// Returns the timer's id, which is above 0. Throws before `Init`.
    static int RegisterTick(TickHandler tickFun, uint32_t interval, EnumTickType nType);
    static int RegisterTick(TickHandler tickFun, EnumTickType nType);
    /// False, with a warning, when no timer has that id.
    static bool UnRegisterTick(int tickId);
    static int RegisterUpdateTick(UpdateTickHandler tickAction, EnumTickType nType);
    static void UnRegisterUpdateTick(int tickId);
    /// An id is known until it is unregistered, even when it was for one shot and that has been fired.
    static bool ContainsTick(int tickId);

    /// The sum of all advances.
    static uint64_t GetFrameTime();
    static float GetFrameTimeSecond() { return static_cast<float>(GetFrameTime()) / 1000; }
    static void PauseTick();
    static void ContinueTick();
    /// The engine's time scale.
    static void SetTimeScale(float value);
};

}  // namespace zib
