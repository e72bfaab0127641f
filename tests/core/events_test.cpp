#include "core/events/events.h"

#include "core/events/event_manager.h"
#include "core/events/event_post_manager.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StrEq;
using testing::ThrowsMessage;

using Buses = test::CoreTest;

TEST_F(Buses, ChangesDuringABroadcastWaitForItsEnd) {
    Lua(R"(
        local event, heard = EnumEventType.OnLoadingSceneProces, {}
        local function broadcast(value)
            heard = {}
            EventManager.Broadcast(event, value)
            return table.concat(heard, " ")
        end
        local function late(value) heard[#heard + 1] = "late" .. value end
        local function steady(value) heard[#heard + 1] = "steady" .. value end
        local function once(value)
            EventManager.RemoveListener(event, once)
            EventManager.AddListener(event, late)
            EventManager.AddListener(event, steady)
            heard[#heard + 1] = "once" .. value
            EventManager.Broadcast(event, 0)
        end
        for _, handler in ipairs {once, steady, steady} do EventManager.AddListener(event, handler) end
        assert(broadcast(0.5) == "once0.5 steady0.5")
        assert(broadcast(1) == "steady1.0 late1.0")

        EventManager.AddListener(event, function()
            EventManager.RemoveAllListener(event)
            EventManager.AddListener(event, once)
        end)
        assert(broadcast(1) == "steady1.0 late1.0")
        assert(broadcast(1) == "")
    )");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CEventManager.Broadcast recursive broadcast is now allowed")));
}

TEST_F(Buses, EachLoadingEventHasOneSignature) {
    std::string shown;
    EventManager::AddListener(EnumEventType::OnLoadingTextChange, [&](const std::string& text) { shown += text; });
    EventManager::Broadcast(EnumEventType::OnLoadingTextChange, "Patching");
    EventManager::Broadcast(EnumEventType::OnLoadingTextChange);
    EXPECT_EQ(shown, "Patching");
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    EXPECT_THAT([] { EventManager::AddListener(EnumEventType::OnLoadingTextChange, [](float) {}); },
                ThrowsMessage<ArgumentError>(StrEq("CEventManager.AddListener got wrong delegate type")));
    EXPECT_THAT(LuaError("EventManager.AddListener(EnumEventType.GMAddPuzzle, print)"),
                HasSubstr("CEventManager.AddListener got unknown event type"));
    EXPECT_THAT(LuaError("EventManager.RemoveAllListener(0)"),
                HasSubstr("CEventManager.RemoveListener got unknown event type"));
    EXPECT_THAT(LuaError("EventManager.Broadcast(-1)"), HasSubstr("CEventManager.Broadcast got unknown event type"));
}

TEST_F(Buses, TypedEventsReachTheirExactClassAndLetExceptionsThrough) {
    struct Dealt : GameEvent {};
    struct DealtFaceUp : Dealt {};
    int heard = 0;
    const EventDelegate<Dealt> count = [&](const Dealt&) { ++heard; };
    Events& events = Events::Instance();
    events.AddListener(count);
    events.AddListener(count);
    events.Raise(Dealt());
    events.Raise(DealtFaceUp());
    events.RemoveListener(count);
    events.AddListener<Dealt>([](const Dealt&) { throw RangeError("no cards"); });
    EXPECT_THROW(events.Raise(Dealt()), RangeError);
    EXPECT_EQ(heard, 1);
}

TEST_F(Buses, PlayerEventsWantTheSharedBody) {
    EventPostManager& post = EventPostManager::Inst();
    post.RequestWriteClientPlayerEventForCSharp("shared", post.GetCacheDict());
    post.RequestWriteClientPlayerEventForCSharp("own", Table::NewMap());
    EXPECT_THAT(TakeErrors(), ElementsAre("RequestWriteClientPlayerEventForCSharp use not cached dict eventName: own"));
    EXPECT_EQ(Lua("return EventPostManager.Inst:GetMemoryTimeUUID()"), post.GetMemoryTimeUUID());
}

}  // namespace
}  // namespace zib
