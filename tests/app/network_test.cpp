/*
 * Runs the whole program against a local game server: the loader script connects, answers each
 * message in upper case under the next message number, and quits on number 0.
 */
#include "support/net/game_server.h"
#include "support/program/program.h"

namespace zib::test {
namespace {

TEST(Program, AScriptTalksToAGameServerAndTheQuitClosesWithoutANotice) {
    const GameServer server;
    const Installation app({{"lua/Loader.lua", "local port = " + std::to_string(server.Port()) + R"(
        SocketMgr.Inst:AsyncConnect("127.0.0.1", port, function(layer)
            TCPLayer.Cipher = 77
            layer:SetNotifyHandler(function() print("a notice") end)
            layer:SetProtocolHandler(function(protos)
                for _, p in ipairs(SocketMgr.Inst:ConvListProto2LuaTable(protos)) do
                    if p.MsgID == 0 then return Application.Quit() end
                    p:GetMsg(p.MsgID + 1, p:GetMsgData():upper())
                    SocketMgr.Inst:SendProtocol(p, layer)
                end
            end)
        end, SocketType.TCP)
        return function() return true end
    )"}});
    Process process = app.Start();
    const ServerConnection peer = server.Accept();
    peer.Write(WireFrame(1, 9, "zib", 77));
    // Message 1 with "zib" comes back as message 2 with "ZIB". The 77 given to both frames has to
    // equal the script's TCPLayer.Cipher, and the 9 is carried over unchanged.
    EXPECT_EQ(peer.Read(15), WireFrame(2, 9, "ZIB", 77));
    peer.Write(WireFrame(0, 10, ""));
    EXPECT_EQ(process.Wait(), 0);
    EXPECT_THAT(process.Output(), testing::Not(testing::HasSubstr("a notice")));
}

}  // namespace
}  // namespace zib::test
