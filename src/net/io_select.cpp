#include "net/io_select.h"

#include <chrono>
#include <thread>

#include "platform/base/enum.h"

namespace zib::Corvane::Engine::Network {
namespace {

using kiln::Ref;

constexpr int kWaitMilliseconds = 10;
constexpr std::chrono::milliseconds kIdleSleep(20);

}  // namespace

void IOSelect::AddLayer(Ref<Layer> layer) {
    const std::scoped_lock lock(pendingLayerLock);
    pendingAddLayer.push_back(std::move(layer));
}

void IOSelect::RemoveLayer(Ref<Layer> layer) {
    const std::scoped_lock lock(pendingLayerLock);
    pendingRemoveLayer.push_back(std::move(layer));
}

void IOSelect::Update() {
    ApplyPendingChanges();
    if (!PrepareWatches()) {
        std::this_thread::sleep_for(kIdleSleep);
    } else if (poll(m_Watches.data(), m_Watches.size(), kWaitMilliseconds) > 0) {
        ServeReadyLayers();
    }
}

void IOSelect::ApplyPendingChanges() {
    const std::scoped_lock lock(pendingLayerLock);
    for (const Ref<Layer>& layer : pendingRemoveLayer) {
        if (std::erase(listLayer, layer) > 0) layer->Destory();
    }
    listLayer.insert(listLayer.end(), pendingAddLayer.begin(), pendingAddLayer.end());
    pendingRemoveLayer.clear();
    pendingAddLayer.clear();
}

bool IOSelect::PrepareWatches() {
    m_Watches.clear();
    bool isAnyWatched = false;
    for (const Ref<Layer>& layer : listLayer) {
        layer->Update();
        const int wanted = (layer->CanRecv() ? POLLIN : 0) | (layer->CanSend() ? POLLOUT : 0);
        // A broken socket is always ready, so one that will be neither read nor written is left out.
        m_Watches.push_back({.fd = wanted ? layer->Handle() : -1, .events = static_cast<short>(wanted | POLLPRI)});
        isAnyWatched |= wanted != 0;
    }
    return isAnyWatched;
}

void IOSelect::ServeReadyLayers() {
    for (size_t i = 0; i < m_Watches.size(); ++i) {
        const pollfd& watch = m_Watches[i];
        Layer& layer = *listLayer[i];
        // A break is left for the read or the write to find, which first takes what arrived before it.
        const int ready = watch.revents & (POLLERR | POLLHUP) ? watch.events & (POLLIN | POLLOUT) : watch.revents;
        if (ready & POLLIN) layer.OnRecv();
        if (ready & POLLOUT) layer.OnSend();
        if (ready & (POLLPRI | POLLNVAL) && !layer.IsDisconnect()) layer.OnError();
    }
}

void IOSelect::Destory() {
    ApplyPendingChanges();
    const std::scoped_lock lock(pendingLayerLock);
    for (const Ref<Layer>& layer : std::exchange(listLayer, {})) layer->Destory();
}

void IOSelect::DispatchLayer() {
    // The handlers run without the lock: they may connect, and the socket thread need not wait for them.
    std::unique_lock lock(pendingLayerLock);
    const Layers layers = listLayer;
    lock.unlock();
    for (const Ref<Layer>& layer : layers) {
        layer->OnDispatch();
        // Not as soon as it is disconnected: that may have happened just now, and the notice is still to be given.
        if (!layer->Valid()) RemoveLayer(layer);
    }
}

KILN_ENUM(IOMultiplexType, SELECT, POLL);
KILN_ENUM_SUMMARY(IOMultiplexType, "How the socket thread waits for its connections.",
                  "SELECT: One thread watches every connection at once; the kind that the manager starts with.",
                  "POLL: Not built: asking for it raises an error and keeps the connections there are.");

}  // namespace zib::Corvane::Engine::Network
