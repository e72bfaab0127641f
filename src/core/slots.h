#pragma once

#include <atomic>
#include <string>
#include <utility>

#include "platform/base/callback.h"
#include "platform/reflect/fwd.h"

namespace zib {

template <class Signature>
class Slot;

/// A function that a higher folder provides. Until it is filled, calling it does nothing and gives a default value.
template <class R, class... Args>
class Slot<R(Args...)> {
public:
    void Fill(kiln::Callback<R(Args...)> target) { m_Target = std::move(target); }
    R operator()(Args... args) const { return m_Target ? m_Target(std::forward<Args>(args)...) : R(); }

private:
    kiln::Callback<R(Args...)> m_Target;
};

enum class ZephFileType { JPG, JPEG, PNG };

/// All that the lower folders need of the higher ones. `app/wiring.cpp` fills the slots before the first frame, and
/// they are called on the main thread.
struct Slots {
    /// Set by the entry object; any thread may read it.
    static inline std::atomic<bool> IsEntryObjectAwake = false;

    // The platform SDK.
    /// Sends an analytics event. The fields are read before it returns.
    static inline Slot<void(const std::string& logType, const kiln::Table& fields)> LogGameBI;
    /// Sends an analytics event whose body is JSON already.
    static inline Slot<void(const std::string& eventName, const std::string& json)> CustomEventForBI;
    /// Has the system open a web page, a store page or another app. The callback may be empty.
    static inline Slot<void(const std::string& url, const kiln::Callback<void(bool)>& onResult)> OpenSchemeUrl;
    static inline Slot<void(const std::string& bytes, ZephFileType type)> UploadFile;

    // The entry object.
    /// Whether a development build takes hot patches.
    static inline Slot<bool()> PatchesDevelopmentBuild;

    // The launcher.
    /// The version of the installed resources.
    static inline Slot<std::string()> ResSVNVersion;
    /// Moves the boot screen's loading bar to `progress` in `seconds`, as long as there is a boot screen.
    static inline Slot<void(float progress, float seconds)> MoveBootLoadingBar;

    // The resources.
    static inline Slot<void(const std::string& bundlePath)> RecordResourceUsage;

    // The widgets.
    /// Forgets the materials that outlined texts share, whose shader depends on the quality level.
    static inline Slot<void()> ClearSharedFontMaterials;
};

}  // namespace zib
