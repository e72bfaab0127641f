/*
 * Starts a thread that keeps its own share of the multiplexer and looks for a stop request only
 * between turns.
 */
#include "net/socket_thread.h"

#include "platform/base/thread.h"

namespace zib::Corvane::Engine::Network {

SocketThread::SocketThread(std::shared_ptr<IOMultiplex> multiplex)
    : m_RunThread([multiplex = std::move(multiplex)](const std::stop_token& stop) {
          kiln::SetThreadName("socket");
          while (!stop.stop_requested()) multiplex->Update();
      }) {}

}  // namespace zib::Corvane::Engine::Network
