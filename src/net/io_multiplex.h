#pragma once

#include "net/layer.h"

namespace zib::Corvane::Engine::Network {

enum class IOMultiplexType { SELECT, POLL };

/// Serves any number of connections from one thread.
class IOMultiplex {
public:
    virtual ~IOMultiplex() = default;

    // Any thread. They take effect with the next turn.
    virtual void AddLayer(kiln::Ref<Layer> layer) = 0;
    virtual void RemoveLayer(kiln::Ref<Layer> layer) = 0;

    /// One turn of the socket thread. It waits a little when there is nothing to do.
    virtual void Update() = 0;
    /// Destroys every layer. The socket thread must have stopped.
    virtual void Destory() = 0;
    /// The main thread's side, once a frame: runs the handlers, and lets go of the layers that are over.
    virtual void DispatchLayer() = 0;
};

}  // namespace zib::Corvane::Engine::Network
