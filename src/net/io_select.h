#pragma once

#include <mutex>
#include <vector>

#include <poll.h>

#include "net/io_multiplex.h"

namespace zib::Corvane::Engine::Network {

/// The readiness loop. It waits with `poll`, which unlike `select` takes descriptors of any number.
class IOSelect final : public IOMultiplex {
public:
    void AddLayer(kiln::Ref<Layer> layer) override;
    void RemoveLayer(kiln::Ref<Layer> layer) override;
    void Update() override;
    void Destory() override;
    void DispatchLayer() override;

private:
    using Layers = std::vector<kiln::Ref<Layer>>;

    void ApplyPendingChanges();
    /// False when no socket needs watching.
    bool PrepareWatches();
    void ServeReadyLayers();

    std::mutex pendingLayerLock;
    Layers pendingRemoveLayer;
    Layers pendingAddLayer;
    /// Only the socket thread changes it, so only that thread reads it without the lock.
    Layers listLayer;
    /// One for each of those.
    std::vector<pollfd> m_Watches;
};

}  // namespace zib::Corvane::Engine::Network
