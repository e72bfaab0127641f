/*
 * Runs the client's TCP layer and SocketMgr against a real server on the loopback, with Lua
 * handlers as the game's scripts would set them. Bytes are read and written on a socket thread,
 * while messages and the closing notice reach the scripts when SocketMgr is updated, so most tests
 * write at the peer, update until a condition holds and compare what was heard. Tests that need an
 * exact order of reads, writes and dispatches create a TCPLayer themselves and call its steps by
 * hand. The rule throughout is that whole messages come first and in order, then one notice.
 */
#include <chrono>
#include <random>
#include <set>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/resource.h>

#include "core/config/build_config.h"
#include "net/dial_plan.h"
#include "net/game_data_protocol.h"
#include "net/socket_mgr.h"
#include "platform/base/pending_work.h"
#include "support/core/core.h"
#include "support/net/game_server.h"

namespace zib::test {
namespace {

using namespace Corvane::Engine::Network;
using namespace std::string_literals;
using Corvane::Engine::CBuffer;
using kiln::IpAddress;
using kiln::Ref;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// The storage limit covers the header too, so this is the longest payload whose frame still fits
// in one buffer.
constexpr size_t kLargestPayload = CBuffer::MAX_BUFFER_SIZE - CBuffer::kFrameHeaderSize;

/// `Listen(layer)` has a script note in `heard` each message, as "id/sequence/payload", and each notice.
class SocketTest : public CoreTest {
protected:
    // `server` is already listening when this body runs, so its port can be given to Lua. Listen
    // also makes the connection the global `layer`, which Send and the waits below use.
    SocketTest() {
        SocketMgr::Inst().Init();
        SetGlobal("port", server.Port());
        Lua(R"(
            heard = {}
            function Listen(connected)
                layer = connected
                layer:SetProtocolHandler(function(protos)
                    for _, p in ipairs(SocketMgr.Inst:ConvListProto2LuaTable(protos)) do
                        heard[#heard + 1] = p.MsgID .. '/' .. p.SeqID .. '/' .. p:GetMsgData()
                        if OnMessage then OnMessage(p) end
                    end
                end)
                layer:SetNotifyHandler(function(notice) heard[#heard + 1] = 'notice ' .. notice end)
            end
            function Send(id, payload)
                local p = GameDataProtocol()
                p:GetMsg(id, payload)
                return SocketMgr.Inst:SendProtocol(p, layer)
            end)");
    }

    // A destructor's body runs before the members are destroyed, so the connections are closed
    // while `server` still exists.
    ~SocketTest() override { SocketMgr::Inst().Destory(); }

    ServerConnection Connect() {
        Lua("Listen(SocketMgr.Inst:Connect('127.0.0.1', port, SocketType.TCP))");
        return server.Accept();
    }

    // Messages are handed to the scripts by Update, so it is called in each step before the
    // condition is looked at. A failed ASSERT here leaves this helper alone, and the calling test
    // goes on.
    void DispatchUntil(const kiln::Callback<bool()>& condition) {
        ASSERT_TRUE(StepUntil([&] {
            SocketMgr::Inst().Update();
            return condition();
        }));
    }

    // The condition is a Lua expression, evaluated again in each step.
    void DispatchUntil(const std::string& condition) {
        DispatchUntil([&] { return Lua("return " + condition).IsTruthy(); });
    }

    /// All that was heard by the time the socket thread has let go of the layer.
    Texts HeardToTheEnd() {
        // `layer` may still be nil while an asynchronous connect is under way. Taking the list and
        // leaving an empty one lets tests that use several connections compare each on its own.
        DispatchUntil("layer and layer:Handle() < 0");
        return Lua("local all = heard heard = {} return all").As<Texts>();
    }

    GameServer server;
};

TEST_F(SocketTest, TheBytesOnTheWireAreExact) {
    ServerConnection peer = Connect();
    // payload:byte() == 97 shows that ciphering works on a copy: the script's own string still
    // begins with 'a' after the send.
    Lua(R"(
        layer:SetCipher(0xF0)
        local payload = 'ab\0\255'
        p = GameDataProtocol()
        p.SeqID = -2
        p:GetMsg(0x01020304, payload)
        assert(layer:Send(p) and payload:byte() == 97 and p.MsgDataLen == 4))");
    // The header is three big-endian words that stay readable: length 4, the id, and -2 as FF FF
    // FF FE. The four ciphered bytes of the payload follow.
    EXPECT_EQ(peer.Read(16), "\0\0\0\4\1\2\3\4\xFF\xFF\xFF\xFE\x91\x33\xB3\x4C"s);
    // The key itself stays out of the log.
    EXPECT_THAT(Logged(), Contains("[TCPLayer]SetCipher"));

    // Neither reading a message nor filling it again may leave it the wrong way round.
    Lua(R"(
        assert(p:GetMsgData() == 'ab\0\255' and layer:Send(p) and p:GetMsgData() == 'ab\0\255')
        p:SetMsgData('again')
        assert(layer:Send(p) and p:GetMsgData() == 'again'))");
    // The same message sent twice must give the same bytes, and a refilled one must be ciphered
    // from the start, whatever went over the layer before.
    const std::string both = WireFrame(0x01020304, -2, "ab\0\xFF"s, 0xF0) + WireFrame(0x01020304, -2, "again", 0xF0);
    EXPECT_EQ(peer.Read(both.size()), both);

    peer.Write(WireFrame(7, 9, "ciphered", 0xF0) + WireFrame(8, 10, ""));
    DispatchUntil("#heard == 2");
    // The switch wins over the cipher that the layer was given: from here on payloads go out and
    // come in as they are.
    GameChannelConfig::RPCEnableEncrypt = false;
    Lua("Send(1, 'plain')");
    // 12 bytes of header and 5 of "plain". The same bytes are then sent back to show that reading
    // honours the switch too.
    const std::string plain = peer.Read(17);
    EXPECT_EQ(plain.substr(12), "plain");
    peer.Write(plain);
    peer.Close();
    EXPECT_THAT(HeardToTheEnd(), ElementsAre("7/9/ciphered", "8/10/", "1/0/plain", "notice 0"));
    EXPECT_THAT(Logged(), Contains("[network] have error!").Times(1));
}

TEST_F(SocketTest, SendRefusesWhatItCannotCarry) {
    const ServerConnection peer = Connect();
    // 32769 bytes is the first size refused, since the frames below carry 32768. Sending a message
    // that was never filled raises an error instead of returning false, hence the pcall.
    Lua("assert(not Send(5, ('x'):rep(32769)) and not pcall(layer.Send, layer, GameDataProtocol()))");
    EXPECT_THAT(TakeErrors(), ElementsAre("[TCPLayer]Send rpc fail by oversize, size=32769, msgId=5"));

    // The peer does not read, so the socket and then the buffer fill up. All that was accepted arrives.
    Lua("sent = 0 function Flood() if not Send(sent, ('x'):rep(32768)) then return true end sent = sent + 1 end");
    // `sent` goes up after a successful send only, so it ends as the number of frames accepted,
    // whose ids run from 0 to sent - 1.
    DispatchUntil("Flood()");
    EXPECT_THAT(TakeErrors(), ElementsAre("buffer resize fail!"));
    for (int id = 0, sent = Lua("return sent").As<int>(); id < sent; ++id) {
        ASSERT_TRUE(peer.Read(32780) == WireFrame(id, 0, std::string(32768, 'x'))) << id;
    }

    Lua("layer:Close() assert(not Send(6, ''))");
    EXPECT_THAT(Logged(), Contains("network disconnect!"));
    EXPECT_THAT(HeardToTheEnd(), ElementsAre("notice 0"));
    // An empty read is the end of the stream, so neither refused message left any bytes behind.
    EXPECT_EQ(peer.Read(1), "");
}

TEST_F(SocketTest, ACloseDropsTheFramesNotWrittenYet) {
    // Driven by hand, so that the frame is surely still queued at the close.
    Lua("Listen(TCPLayer()) assert(layer:Connect('127.0.0.1', port))");
    const ServerConnection peer = server.Accept();
    // Send merely queues the frame. Update and OnSend are the steps that could still write it, and
    // they run here after the close to show that they do not.
    Lua(R"(
        assert(Send(1, 'never'))
        layer:Close()
        layer:Update()
        assert(not layer:CanSend())
        layer:OnSend()
        layer:OnDispatch()
        layer:Destory())");
    EXPECT_EQ(peer.Read(1), "");
    EXPECT_THAT(HeardToTheEnd(), ElementsAre("notice 0"));
}

TEST_F(SocketTest, TheLargestFramesAndBurstsOfSmallOnesKeepFlowing) {
    // Each small frame is 13 bytes, 650,000 in all, so the burst leaves many frames to be cut out
    // of whatever a read returns, with a frame of 300,000 bytes behind it.
    constexpr int kSmallFrames = 50'000;
    std::string stream = WireFrame(-1, 0, std::string(kLargestPayload, 'L'));
    for (int i = 0; i < kSmallFrames; ++i) stream += WireFrame(i, 0, "s");
    stream += WireFrame(-2, 0, std::string(300'000, 'M'));
    ServerConnection peer = Connect();
    peer.Write(stream);
    peer.Close();

    const Texts heard = HeardToTheEnd();
    // The small frames, the two large ones and the notice.
    ASSERT_EQ(heard.size(), kSmallFrames + 3u);
    EXPECT_TRUE(heard.front() == "-1/0/" + std::string(kLargestPayload, 'L'));
    for (int i = 0; i < kSmallFrames; ++i) ASSERT_EQ(heard[i + 1], std::to_string(i) + "/0/s");
    EXPECT_TRUE(heard[kSmallFrames + 1] == "-2/0/" + std::string(300'000, 'M'));
}

TEST_F(SocketTest, WithoutDispatchesReadingPausesAndLosesNothing) {
    ServerConnection peer = Connect();
    // Writing needs a thread of its own, because it can block once the client has stopped reading.
    // The jthread is declared after `peer` and so is joined before `peer` goes.
    const std::jthread flood([&] {
        for (int i = 0; i < 24; ++i) peer.Write(WireFrame(i, 0, std::string(kLargestPayload, 'x')));
        peer.Close();
    });
    // Update is not called in this wait, so nothing takes messages away, and the layer must stop
    // reading by itself. It has to stay connected while it does.
    ASSERT_TRUE(StepUntil([&] { return Lua("return not layer:CanRecv()").IsTruthy(); }));
    Lua("assert(not layer:IsDisconnect())");
    EXPECT_EQ(HeardToTheEnd().size(), 25u);
}

TEST_F(SocketTest, AFloodOfEmptyFramesPausesReadingByItsCount) {
    // An empty frame is 12 bytes of header and no payload, so a limit on payload bytes would not
    // stop these. Three times the allowed count makes sure that reading has to pause.
    constexpr int kFrames = 3 * TCPLayer::kMaxUndispatchedMessages;
    ServerConnection peer = Connect();
    std::string stream;
    for (int i = 0; i < kFrames; ++i) stream += WireFrame(i, 0, "");
    const std::jthread flood([&] {
        peer.Write(stream);
        peer.Close();
    });
    ASSERT_TRUE(StepUntil([&] { return Lua("return not layer:CanRecv()").IsTruthy(); }));
    Lua("assert(not layer:IsDisconnect())");
    EXPECT_EQ(HeardToTheEnd().size(), kFrames + 1u);
}

TEST_F(SocketTest, AHandlerHasItsMessagesOnlyWhileItRuns) {
    // Listen is not used, as this handler has to keep the list itself. The table made from the
    // list has its own life, but `kept` must raise an error once the handler is over.
    Lua(R"(layer = nil
           SocketMgr.Inst:Connect('127.0.0.1', port, SocketType.TCP):SetProtocolHandler(function(protos)
               kept, count = protos, #SocketMgr.Inst:ConvListProto2LuaTable(protos)
           end))");
    ServerConnection peer = server.Accept();
    peer.Write(WireFrame(1, 0, "a") + WireFrame(2, 0, "b"));
    DispatchUntil("kept ~= nil");
    EXPECT_EQ(Lua("return count"), 2);
    EXPECT_THAT(LuaError("return #kept"), HasSubstr("only while its handler runs"));
}

TEST_F(SocketTest, TheCollectorKeepsPaceWithWhatTheScriptsMessagesHold) {
    constexpr int kBatches = 1000;
    constexpr int kPerBatch = 20;
    const std::string payload(2048, 'x');
    Lua("received = 0  function Handle(protos) received = received + #protos end");
    const int64_t before = kiln::Object::Count();
    int64_t mostAlive = 0;
    for (int batch = 0; batch < kBatches; ++batch) {
        // The host's list lives for one round and is cleared once Lua has its table, so from then
        // on only Lua's collector decides how long the messages stay.
        ProtocolList protos;
        for (int i = 0; i < kPerBatch; ++i) {
            const auto message = kiln::Make<GameDataProtocol>();
            message->GetMsg(i, payload);
            protos.push_back(message);
        }
        // As a handler does: each batch becomes a list of boxed messages, and is dropped.
        SetGlobal("batch", SocketMgr::Inst().ConvListProto2LuaTable(protos));
        protos.clear();
        Lua("Handle(batch)");
        mostAlive = std::max(mostAlive, kiln::Object::Count() - before);
    }
    EXPECT_EQ(Lua("return received").As<int>(), kBatches * kPerBatch);
    // Each box is small to Lua, and its message more than 2 KB to the host.
    EXPECT_LT(mostAlive, kBatches * kPerBatch / 10) << "messages wait for a collection that Lua sees no need for";
}

TEST_F(SocketTest, WhatArrivesBeforeTheConnectCallbackWaitsForIt) {
    Lua("SocketMgr.Inst:AsyncConnect('127.0.0.1', port, Listen, SocketType.TCP)");
    ServerConnection peer = server.Accept();
    peer.Write(WireFrame(1, 2, "welcome"));
    peer.Close();
    // No frame runs here, and so no callback.
    const auto hasFaulted = [&] { return std::ranges::count(Logged(), "[network] have error!") > 0; };
    while (!hasFaulted()) std::this_thread::yield();
    // The layer has no handlers yet, and updating it over and over must not use up the message or
    // the notice.
    for (int i = 0; i < 1000; ++i) SocketMgr::Inst().Update();
    EXPECT_THAT(HeardToTheEnd(), ElementsAre("1/2/welcome", "notice 0"));
}

TEST_F(SocketTest, AFaultDuringTheHandlerLosesNeitherMessagesNorTheNotice) {
    ServerConnection peer = Connect();
    SetGlobal("HangUp", kiln::Action([&] {
                  peer.Write(WireFrame(2, 0, "last"));
                  peer.Close();
              }));
    // The first message makes the peer send "last" and close, then spins until the layer is
    // disconnected. The second message and the fault thus arrive while a handler is running, and
    // the error raised for the second must not cost the notice.
    Lua(R"(function OnMessage(p)
               if p.MsgID == 2 then error('clumsy') end
               HangUp()
               while not layer:IsDisconnect() do end
           end)");
    peer.Write(WireFrame(1, 0, "first"));
    EXPECT_THAT(HeardToTheEnd(), ElementsAre("1/0/first", "2/0/last", "notice 0"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clumsy")));
}

TEST_F(SocketTest, AFailedWriteStillDeliversWhatHadArrived) {
    // Driven by hand, so that the write meets the reset before any read does.
    Lua("Listen(TCPLayer()) assert(layer:Connect('127.0.0.1', port))");
    ServerConnection peer = server.Accept();
    peer.Write(WireFrame(1, 0, "kicked"));
    // The message has to be at the client before the peer closes, or there would be nothing for
    // the failed write to lose.
    peer.AwaitDelivery();
    peer.Close();
    // The first write after a close can still succeed, as the reset comes in answer to it, so
    // sending is repeated until the layer notices.
    DispatchUntil("(function() Send(1, 'x') layer:Update() layer:OnSend() return layer:IsDisconnect() end)()");
    Lua("layer:OnDispatch() layer:OnDispatch() layer:Destory()");
    EXPECT_THAT(HeardToTheEnd(), ElementsAre("1/0/kicked", "notice 0"));
}

TEST_F(SocketTest, AHandlerMaySendConnectAndClose) {
    const ServerConnection first = Connect();
    // For message 2 the handler closes its own layer, calls Update from within an Update and
    // connects anew. OnMessage is cleared so that "moved" is merely noted on the new connection.
    Lua(R"(function OnMessage(p)
               if p.MsgID == 1 then return layer:Send(p) end
               layer:Close()
               SocketMgr.Inst:Update()
               OnMessage = nil
               Listen(SocketMgr.Inst:Connect('127.0.0.1', port))
           end)");
    first.Write(WireFrame(1, 5, "echo"));
    DispatchUntil("#heard == 1");
    EXPECT_EQ(first.Read(16), WireFrame(1, 5, "echo"));
    first.Write(WireFrame(2, 0, "move"));
    // The echo, the move and the old layer's notice, which still arrives although `layer` is
    // already the new connection.
    DispatchUntil("#heard == 3");
    server.Accept().Write(WireFrame(3, 0, "moved"));
    EXPECT_THAT(HeardToTheEnd(), ElementsAre("1/5/echo", "2/0/move", "notice 0", "3/0/moved", "notice 0"));
}

// A scripted run awaits the connect and the server's first answer at the frame's end, so the script hears the answer at
// the same frame however long the server takes.
TEST_F(SocketTest, InAScriptedRunTheFirstAnswerComesAtTheSameFrameEveryTime) {
    kiln::PendingWork::AwaitFrom(10);
    Lua(R"(function OnMessage() answeredAt = Time.frameCount - startedAt end
           function Start()
               startedAt = Time.frameCount
               SocketMgr.Inst:AsyncConnect('127.0.0.1', port, function(connected)
                   Listen(connected)
                   Send(7, 'login')
               end, SocketType.TCP)
           end)");
    const std::string login = WireFrame(7, 0, "login");
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> milliseconds(0, 200);
    std::set<int64_t> frames;
    for (int run = 0; run < 5; ++run) {
        // The delay is drawn in the capture, on the test's thread, so the generator is not shared
        // with the thread that answers.
        std::jthread answering([&, delay = milliseconds(random)] {
            const ServerConnection peer = server.Accept();
            EXPECT_EQ(peer.Read(login.size()), login);
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            peer.Write(WireFrame(8, 0, "welcome"));
        });
        // Started from a timer, inside a frame, as a script starts it.
        Lua("answeredAt = nil TickMgr.RegisterTick(Start, 1, EnumTickType.Once)");
        // More frames than the answer needs, with an Update after each, since that is what hands
        // it to the script.
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            SocketMgr::Inst().Update();
        }
        const kiln::Value answeredAt = Lua("return answeredAt");
        ASSERT_TRUE(answeredAt.IsNumber()) << "run " << run;
        frames.insert(answeredAt.Integer());
    }
    // The connect reports in the next frame, whose callback sends; the answer is there at that frame's end.
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(SocketTest, AConnectThatFailsGivesNil) {
    server.Jam();
    // `note` has a parameter named layer, so the global `layer` stays nil. Four asynchronous
    // connects are started here, and three nils are expected.
    Lua(R"(
        TCPLayer.WaitConnectTime = 50
        local function note(layer) heard[#heard + 1] = tostring(layer) end
        SocketMgr.Inst:AsyncConnect('127.0.0.1', port, note, SocketType.UDP)
        SocketMgr.Inst:AsyncConnect('127.0.0.1', port, note, SocketType.TCP)
        SocketMgr.Inst:AsyncConnect('127.0.0.1', 1, note, SocketType.TCP)
        SocketMgr.Inst:AsyncConnect('no..name', port, note, SocketType.TCP)
        assert(SocketMgr.Inst:Connect('127.0.0.1', port, 2) == nil))");
    DispatchUntil("#heard == 3");
    EXPECT_THAT(LuaError("SocketMgr.Inst:CreateIOMultiplex(IOMultiplexType.POLL)"), HasSubstr("Not Imp POLL"));
    // Destory runs again in the fixture's destructor, so it has to bear being called twice. After
    // it no further callback may come, and the list keeps its three entries.
    SocketMgr::Inst().Destory();
    Step();
    EXPECT_EQ(Lua("return table.concat(heard, ' ')"), "nil nil nil");
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(HasSubstr("Not Imp UDP"), HasSubstr("url:no..name")));
}

TEST_F(SocketTest, TheQuitClosesConnectionsAndAbandonsConnectsInSilence) {
    const ServerConnection active = Connect();
    active.Write(WireFrame(1, 0, ""));
    DispatchUntil("#heard == 1");
    // No Update comes between this connect and Destory, so the quit must also close a connection
    // that has only just been made.
    const ServerConnection justAdded = Connect();
    server.Jam();
    // The long wait keeps the connect pending until the quit, and `error` as its callback would
    // raise if the abandoned connect still reported.
    Lua("TCPLayer.WaitConnectTime = 1e9 SocketMgr.Inst:AsyncConnect('127.0.0.1', port, error)");
    SocketMgr::Inst().Destory();
    Step();
    EXPECT_EQ(active.Read(1) + justAdded.Read(1), "");
    EXPECT_THAT(HeardToTheEnd(), ElementsAre("1/0/"));
}

TEST_F(SocketTest, ReachesBothFamiliesEvenWithHighDescriptors) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    // A new descriptor takes the lowest free number, so after FD_SETSIZE of them the sockets below
    // lie beyond what select() can hold. It is skipped where the limit leaves too little room.
    for (int i = 0; i < FD_SETSIZE && limit.rlim_cur > 2 * FD_SETSIZE; ++i) open("/dev/null", O_RDONLY);

    std::vector routes{std::pair("127.0.0.1", "127.0.0.1")};
    // The last pair dials an IPv4 listener by its mapped IPv6 address.
    if (GameServer::HasV6Loopback()) routes.insert(routes.end(), {{"::1", "::1"}, {"127.0.0.1", "::ffff:127.0.0.1"}});
    for (const auto& [listening, dialled] : routes) {
        const GameServer other(listening);
        Lua(kiln::Format("Listen(SocketMgr.Inst:Connect('{0}', {1}))", dialled, other.Port()));
        other.Accept().Write(WireFrame(1, 0, dialled));
        EXPECT_THAT(HeardToTheEnd(), ElementsAre("1/0/"s + dialled, "notice 0"));
    }
}

TEST_F(SocketTest, DialsAnAddressOfTheSocketsFamily) {
    const auto parse = [](std::initializer_list<const char*> texts) {
        std::vector<IpAddress> addresses;
        for (const char* text : texts) addresses.push_back(*IpAddress::Parse(text));
        return addresses;
    };
    EXPECT_FALSE(NeedsV6Socket("localhost", parse({"192.0.2.1", "::1", "fe80::1"})));
    EXPECT_TRUE(NeedsV6Socket("127.0.0.1", parse({"fe80::1", "2001:db8::1"})));
    EXPECT_TRUE(NeedsV6Socket("::1", {}));

    EXPECT_EQ(kiln::ToText(PickForFamily(parse({"::1", "127.0.0.1"}), false)), "127.0.0.1");
    EXPECT_EQ(kiln::ToText(PickForFamily(parse({"127.0.0.1", "::1"}), true)), "::1");
    // An IPv6 socket can reach an IPv4 address in its mapped form. The other way round has no such
    // form, so the next line expects an error.
    EXPECT_EQ(kiln::ToText(PickForFamily(parse({"127.0.0.1"}), true)), "::ffff:127.0.0.1");
    EXPECT_THROW(AddressToDial("::1", false), kiln::IoError);
    EXPECT_TRUE(AddressToDial("localhost", true).IsV6());

    // By hand, because a layer's family depends on the machine's interfaces. The name may well list "::1" first.
    StreamSocket v4(false);
    v4.BeginConnect(AddressToDial("localhost", false), server.Port());
    EXPECT_TRUE(v4.AwaitConnect(std::chrono::minutes(1)));
}

/// What the client must hear of a stream, before the notice.
Texts WholeMessagesIn(std::string_view stream) {
    Texts messages;
    while (stream.size() >= 12) {
        uint32_t header[3];
        std::memcpy(header, stream.data(), sizeof header);
        const size_t length = ntohl(header[0]);
        // The length is unsigned here, so -1 reads as 4294967295 and is refused as too long. A
        // payload of 5 needs 17 bytes, and with 16 the reading ends.
        if (length > kLargestPayload || stream.size() < 12 + length) break;
        const auto [id, sequence] = std::pair<int32_t, int32_t>(ntohl(header[1]), ntohl(header[2]));
        messages.push_back(kiln::Format("{0}/{1}/{2}", id, sequence, stream.substr(12, length)));
        stream.remove_prefix(12 + length);
    }
    return messages;
}

TEST_F(SocketTest, AMutatedStreamEndsInWholeMessagesAndOneNotice) {
    GameChannelConfig::RPCEnableEncrypt = false;
    // The seed is fixed, so a failing round comes out the same on the next run.
    std::mt19937 random(20240309);
    // These sit where adding the 12 bytes of header goes wrong: -12 gives 0, -13 gives -1, and
    // INT32_MAX - 11 gives 2147483648, one more than an int32_t holds. The last is the first
    // length above the limit.
    const int32_t badLengths[] = {-1, -8, -12, -13, INT32_MIN, INT32_MAX, INT32_MAX - 11, kLargestPayload + 1};

    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        std::string stream;
        std::vector<size_t> starts;
        for (int i = 0; i < 6; ++i) {
            starts.push_back(stream.size());
            stream += WireFrame(round, i, std::string(random() % 4 == 0 ? 0 : random() % 1500, 'a' + i));
        }
        const bool hasBadLength = round % 4 == 0;
        if (hasBadLength) {
            // Every fourth round has a bad length, 30 of the 120, so each of the eight values is
            // used at least three times.
            const uint32_t length = htonl(badLengths[round / 4 % std::size(badLengths)]);
            std::memcpy(&stream[starts[random() % starts.size()]], &length, sizeof length);
        } else if (round % 4 == 1) {
            // Cuts off at least one byte and possibly the whole stream, since the new size runs
            // from 0 to one below the old.
            stream.resize(random() % stream.size());
        } else if (round % 4 == 2) {
            // The random bytes begin inside a frame's header, 0 to 11 bytes in, and may run on
            // over the frames behind it. The remaining rounds send the stream as it is.
            const size_t first = starts[random() % starts.size()] + random() % 12;
            std::generate_n(&stream[first], 1 + random() % (stream.size() - first), std::ref(random));
        }

        // Driven by hand, so that each piece is a read of its own.
        Lua("Listen(TCPLayer()) layer:Connect('127.0.0.1', port)");
        const auto layer = Lua("return layer").As<Ref<TCPLayer>>();
        ServerConnection peer = server.Accept();
        // One byte at a time, pieces of up to 30 that split headers and payloads, or pieces of any
        // size. As 3 and 4 have no common factor, each piece size meets each kind of change, ten
        // rounds for each pair.
        const size_t longestPiece = round % 3 == 0 ? 1 : round % 3 == 1 ? 30 : stream.size() + 1;
        for (size_t sent = 0, piece = 0; sent < stream.size(); sent += piece) {
            piece = 1 + random() % longestPiece;
            peer.Write(std::string_view(stream).substr(sent, piece));
            layer->OnRecv();
        }
        // A bad length must be enough on its own.
        if (!hasBadLength) {
            // The end must not overtake bytes still on their way, or the client would rightly hear
            // fewer messages than expected.
            peer.AwaitDelivery();
            random() % 2 == 0 ? peer.Close() : peer.Reset();
        }
        DispatchUntil([&] {
            layer->OnRecv();
            layer->OnDispatch();
            return !layer->Valid();
        });
        layer->Destory();

        // Worked out from the changed stream, so random bytes that happen to form a valid frame
        // are expected as a message too.
        Texts expected = WholeMessagesIn(stream);
        expected.push_back("notice 0");
        ASSERT_TRUE(HeardToTheEnd() == expected);
        // Holds for an empty list as well: a round may log nothing, but no other kind of error.
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("create protocol failed")));
    }
}

}  // namespace
}  // namespace zib::test
