#pragma once

#include <vector>

#include "platform/base/callback.h"
#include "platform/scene/component.h"

namespace zib {

/// Runs, in its next update, the actions that any thread has posted, in the order of posting; in a scripted run, in the
/// first update of a frame that began after the posting, so that a result comes in the same frame in every run. An
/// action's exception is logged. The queue belongs to the process, so a thread that posts never touches the component.
class MainThreadTask final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<MainThreadTask>& type);

    static void RunOnMainThread(kiln::Action action);
    /// The same, but an empty action is no error.
    static void RunOnMainThreadFromMobile(kiln::Action action);

    static inline kiln::Handle<MainThreadTask> Inst;

private:
    void OnWake() override;
    void OnUpdate() override;

    std::vector<kiln::Action> m_CurActionList;
};

}  // namespace zib
