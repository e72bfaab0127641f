/*
 * Measures the way of network frames from raw bytes to a handler: deciphering alone, cutting and
 * deciphering from a buffer, and the whole path over a local socket into Lua. The frames are built
 * beforehand with one key, and TCPLayer::Cipher is set to that key before the client code parses
 * them. In the socket benchmarks a second thread writes while this one updates the socket manager
 * and steps the engine, until a counter kept in Lua reaches the number sent.
 */
#include "net/game_data_protocol.h"
#include "net/socket_mgr.h"
#include "support/bench/bench.h"
#include "support/net/game_server.h"

namespace zib::test {
namespace {

using namespace Corvane::Engine::Network;
using Corvane::Engine::CBuffer;

constexpr int kPayloadSize = 1024;
constexpr int kFramesPerRead = 64;
constexpr uint8_t kKey = 0x5A;

std::string Frames(int count) {
    std::string stream;
    // Sequence numbers start at 1, which the Lua handler below relies on, as it waits for `count +
    // 1` from a count of 0.
    for (int i = 1; i <= count; ++i) stream += WireFrame(1, i, std::string(kPayloadSize, 'x'), kKey);
    return stream;
}

void BareCipherLoop(benchmark::State& state) {
    std::string stream = Frames(kFramesPerRead);
    for (auto _ : state) {
        // Begins at the first payload and moves on by a whole frame, so the headers are never
        // deciphered.
        for (size_t at = CBuffer::kFrameHeaderSize; at < stream.size();
             at += CBuffer::kFrameHeaderSize + kPayloadSize) {
            // Works in place, so each iteration deciphers what the one before left behind. The
            // amount of work stays the same, and the content is not looked at.
            GameDataProtocol::Decrypt({&stream[at], kPayloadSize});
        }
        benchmark::DoNotOptimize(stream);
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerRead);
}
BENCHMARK(BareCipherLoop);

/// The goal: at least half the speed of the bare loop.
void CutAndDecipher(benchmark::State& state) {
    TCPLayer::Cipher = kKey;
    const std::string stream = Frames(kFramesPerRead);
    // Lasts through all iterations, while the list of protocols is made anew in each and so
    // belongs to the time.
    CBuffer buffer;
    for (auto _ : state) {
        // Whole frames only, so no iteration leaves part of a frame for the next.
        buffer.Write(stream);
        ProtocolList protos;
        Protocol::ParserAllProtocol(buffer, protos);
        for (const auto& proto : protos) benchmark::DoNotOptimize(static_cast<GameDataProtocol&>(*proto).GetMsgData());
    }
    state.SetItemsProcessed(state.iterations() * kFramesPerRead);
}
BENCHMARK(CutAndDecipher);

void FramesToALuaHandler(benchmark::State& state) {
    constexpr int kFrames = 100'000;
    kiln::test::Engine& engine = kiln::test::BenchEngine();
    TCPLayer::Cipher = kKey;
    const std::string stream = Frames(kFrames);
    const GameServer server;
    SocketMgr::Inst().Init();
    engine.SetGlobal("layer", SocketMgr::Inst().Connect("127.0.0.1", server.Port()));
    // The count moves on only for the next number in order with an intact payload. If frame 5 were
    // lost, it would stay at 4 and the wait below would not succeed.
    engine.Lua(R"(
        local payload = ('x'):rep(1024)
        count = 0
        layer:SetProtocolHandler(function(protos)
            for _, p in ipairs(SocketMgr.Inst:ConvListProto2LuaTable(protos)) do
                if p.SeqID == count + 1 and p:GetMsgData() == payload then count = count + 1 end
            end
        end))");
    const ServerConnection peer = server.Accept();
    for (auto _ : state) {
        // The stream holds more than 100 MB, far more than a socket takes in at once, so it is
        // written on a thread of its own while this one reads. The jthread joins at the end of the
        // iteration, before `peer` and `stream` go.
        const std::jthread writer([&] { peer.Write(stream); });
        const bool isComplete = engine.StepUntil([&] {
            SocketMgr::Inst().Update();
            return engine.Lua("return count") == kFrames;
        });
        if (!isComplete) state.SkipWithError("frames were lost or out of order");
    }
    SocketMgr::Inst().Destory();
    state.SetItemsProcessed(kFrames);
}
// A single iteration, because `count` is not set back in the loop: a second one would find it at
// 100'000 already.
BENCHMARK(FramesToALuaHandler)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A server that floods the client with empty frames, to a handler that keeps nothing. The goal: a peak within 50 MB of
/// a run that receives none, whatever the count.
void AFloodOfEmptyFrames(benchmark::State& state) {
    constexpr int64_t kFramesPerWrite = 200'000;
    constexpr double kMegabyte = 1 << 20;
    const int64_t frames = state.range(0);
    kiln::test::Engine& engine = kiln::test::BenchEngine();
    TCPLayer::Cipher = kKey;
    std::string stream;
    for (int64_t i = 0; i < kFramesPerWrite; ++i) stream += WireFrame(1, static_cast<int>(i), "", kKey);
    const GameServer server;
    SocketMgr::Inst().Init();
    engine.SetGlobal("layer", SocketMgr::Inst().Connect("127.0.0.1", server.Port()));
    engine.Lua("count = 0 layer:SetProtocolHandler(function(protos) count = count + #protos end)");
    const ServerConnection peer = server.Accept();
    // Taken once the stream is built and the connection stands, so neither counts as memory added
    // by the flood.
    const int64_t before = kiln::test::PeakResidentBytes();
    for (auto _ : state) {
        const std::jthread writer([&] {
            // The counts given are multiples of 200'000, so exactly that many frames are sent: 5
            // writes for 1'000'000 and 100 for 20'000'000.
            for (int64_t written = 0; written < frames; written += kFramesPerWrite) peer.Write(stream);
        });
        // Asks Lua for the count only at every hundredth step, to keep the question itself out of
        // the measured time as far as possible.
        for (int step = 0; step % 100 != 0 || engine.Lua("return count").As<int64_t>() < frames; ++step) {
            SocketMgr::Inst().Update();
            engine.Step(1, 0.001f);
        }
    }
    state.counters["added_MB"] = static_cast<double>(kiln::test::PeakResidentBytes() - before) / kMegabyte;
    SocketMgr::Inst().Destory();
    state.SetItemsProcessed(frames);
}
BENCHMARK(AFloodOfEmptyFrames)
    ->Arg(1'000'000)
    ->Arg(20'000'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zib::test
