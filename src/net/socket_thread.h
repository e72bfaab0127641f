#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "net/io_multiplex.h"

namespace zib::Corvane::Engine::Network {

/// Runs a multiplexer's turns back to back, from its making until it is stopped or destroyed.
class SocketThread {
public:
    explicit SocketThread(std::shared_ptr<IOMultiplex> multiplex);

    /// Returns within one turn.
    void WaitStop() { m_RunThread = {}; }

    /// Only kept: the turns go on regardless.
    std::atomic<bool> Pause = false;

private:
    std::jthread m_RunThread;
};

}  // namespace zib::Corvane::Engine::Network
