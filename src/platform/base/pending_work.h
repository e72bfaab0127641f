#pragma once

#include <string>

namespace kiln {

/// Work on another thread whose result the main thread will pick up. A run that replays input or counts frames waits
/// at the end of each frame until no such work is busy, up to a bound of real time, so that each result reaches the
/// main thread in the same frame on every run, however busy the machine. The work holds one while it is under way:
///
///     auto pending = std::make_shared<PendingWork>(Format("the connect to {0}:{1}", ip, port));
///     std::jthread([pending, ...] { PostToMainThread(Connect(ip, port)); pending->Finish(); });
///
/// Finished only once the result is where the main thread looks for it. Work that would next wait for the main thread
/// finishes too, and `Resume`s when the main thread has let it go on. Any thread.
class PendingWork {
public:
    /// `what` names the work in the notice of work that outlived the bound.
    explicit PendingWork(std::string what, bool isBusy = true);
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    /// Finishes.
    ~PendingWork();

    void Finish();
    void Resume();

    /// Whether frames wait for pending work, as in a scripted run. Off until `AwaitFrom`.
    static bool IsAwaited();
    /// From now on, each frame waits up to `patienceSeconds` for the work that is busy; 0 or less turns waiting off.
    static void AwaitFrom(double patienceSeconds);
    /// At the end of a frame, on the main thread: waits until no work is busy, or the patience has run out. Work still
    /// busy then is named in one notice, and no frame waits for it again.
    static void AwaitAll();

private:
    friend struct PendingList;

    std::string m_What;
    bool m_IsBusy;
    bool m_IsGivenUp = false;
};

}  // namespace kiln
