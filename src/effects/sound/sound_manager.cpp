/*
 * Owns the pool of sound events and the two groups that draw on it, and passes the end of a sound
 * on to the scripts. `OnWake` publishes the manager as `Inst` and fills the pool. A group takes an
 * event with `FetchEvent` and gives it back with `PutbackEvent` once it has stopped. The static
 * methods work through `Inst`, and `RegLuaGlobalFunctions` has to run before the scripts can hear
 * of any end.
 */
#include "effects/sound/sound_manager.h"

#include "core/scripts/lua_host_manager.h"
#include "core/util/utilities.h"
#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

constexpr int kEventsAtStart = 10;
constexpr int kEventsPerGrowth = 2;
// Bounds a single call of `GrowEventCache`, not the size of the pool, which may pass it in several
// steps.
constexpr int kMostEventsPerGrowth = 1024;

}  // namespace

int SoundManager::PlayEffect(const std::string& clipResPath, float volume, bool loop) {
    // 0 is no sound's handle, as handles count from 1, so passing this result to `StopEffect`
    // stops nothing.
    if (!Inst || !Inst->GetGameObject().ActiveInHierarchy()) return 0;
    return freeSoundGroup().Play2DSound(static_cast<int>(SoundType::SFX), clipResPath,
                                        static_cast<int>(SoundEventPriority::NORMAL), loop, nullptr, volume);
}

void SoundManager::StopEffect(int handle) {
    // Unlike `PlayEffect`, this does not ask whether the manager's object is active, so a sound
    // can still be stopped while it is not.
    if (Inst) freeSoundGroup().StopSound(handle);
}

void SoundManager::RegLuaGlobalFunctions() {
    if (!LuaHostManager::m_LuaEnv) return;
    // The notice belongs to the run of the scripts that set it: a new environment starts without one.
    AtProcessStateReset([] {
        // The reset may come when there is no manager any more, hence the check.
        if (Inst) Inst->m_NotifySoundPlayEnd = {};
    });
    // If the scripts define no such function, the callback falls back to null, and
    // `NotifySoundPlayEnd` then does nothing. The global is read at this moment; a function
    // assigned to it later is not noticed until this method runs again.
    const Value notify = LuaHostManager::m_LuaEnv->Globals()["SoundManager_NotifySoundPlayEnd"];
    Inst->m_NotifySoundPlayEnd = notify.Or<Callback<void(int)>>(nullptr);
}

void SoundManager::NotifySoundPlayEnd(int handle) {
    // Guarded, because `SoundEvent::StopSound` calls this halfway through its work: an exception
    // from the scripts would keep it from giving back the clip and returning the event to the
    // pool.
    if (Inst && Inst->m_NotifySoundPlayEnd) Guarded([&] { Inst->m_NotifySoundPlayEnd(handle); });
}

Handle<SoundEvent> SoundManager::FetchEvent() {
    // Growing only when the pool is empty means that idle events are used first. With the first 10
    // all playing, the next request makes 2 more, takes one and leaves one idle.
    if (m_ListCacheSoundEvent.empty()) GrowEventCache(kEventsPerGrowth);
    const Handle<SoundEvent> event = m_ListCacheSoundEvent.front();
    m_ListCacheSoundEvent.pop_front();
    return event;
}

void SoundManager::GrowEventCache(int cnt) {
    // Checked before the loop, so a refused call adds nothing at all. A count of 0 or less passes
    // and adds nothing either.
    if (cnt > kMostEventsPerGrowth) throw ArgumentError("cannot make {0} sound events at once", cnt);
    // The new events are created under the manager's own transform, as its children.
    for (int i = 0; i < cnt; ++i) PutbackEvent(*SoundEvent::CreateTemplate(GetTransform()));
}

void SoundManager::OnWake() {
    // Has to come before the assignment: afterwards `Inst` would be this manager, and an earlier
    // one could no longer be noticed.
    Utilities::CheckMultipleInst(Inst);
    Inst = this;
    GrowEventCache(kEventsAtStart);
}

void SoundManager::OnDestroy() {
    // Stopping goes the usual way, so the scripts are told of the sounds that end here, and their
    // clips are given back.
    m_FreeSoundGroup->Destroy();
    m_LimitSoundGroup->Destroy();
}

// The two switches appear twice: `Stored` uses the names `m_EnableSFX` and `m_EnableMusic`,
// `Field` the names `EnableSfx` and `EnableMusic`, for the same members. Renaming one side does
// not rename the other.
void SoundManager::Describe(Class<SoundManager>& type) {
    type.Summary(
            "Plays sounds from asset paths, in two groups, on pooled events that are its child objects. The scripts "
            "are told the handle of every sound that ends. Main thread only.")
        .StaticField("Inst", &Inst)
        .Doc("The manager at work; nil before one has woken.")
        .Constant("SOUND_MANAGER_OWNER_NAME", SOUND_MANAGER_OWNER_NAME)
        .Doc("The owner of every clip that sounds load: \"SoundManager\".")
        .Constant("LIMIT_SOUND_GROUP_MAX_COUNT", LIMIT_SOUND_GROUP_MAX_COUNT)
        .Doc("How many sounds the limited group plays at once: 10.")
        .StaticProperty("freeSoundGroup", &freeSoundGroup)
        .Doc("The `SoundGroup` without a limit.")
        .StaticProperty("limitSoundGroup", &limitSoundGroup)
        .Doc("The `SoundGroup` of at most `LIMIT_SOUND_GROUP_MAX_COUNT` sounds.")
        .StaticProperty("SoundHandle", &SoundHandle)
        .Doc("A new sound handle, from 1 up, each time it is read.")
        .Static("RegLuaGlobalFunctions", &RegLuaGlobalFunctions)
        .Doc("Takes the scripts' \"SoundManager_NotifySoundPlayEnd\" as the end notification.")
        .Stored("m_EnableSFX", &SoundManager::EnableSfx)
        .Stored("m_EnableMusic", &SoundManager::EnableMusic)
        .Field("EnableSfx", &SoundManager::EnableSfx)
        .Doc("Whether effect sounds are heard; off, they play muted.")
        .Field("EnableMusic", &SoundManager::EnableMusic)
        .Doc("Whether music is heard; off, it plays muted.")
        .Field("m_NotifySoundPlayEnd", &SoundManager::m_NotifySoundPlayEnd)
        .Doc("The function that hears the handle of every sound that ends.")
        .Method("FetchEvent", &SoundManager::FetchEvent)
        .Doc("An idle `SoundEvent` from the pool, which grows when it is empty.")
        .Method("PutbackEvent", &SoundManager::PutbackEvent)
        .Doc("Gives an idle event back to the pool.", {"event"})
        .Method("GrowEventCache", &SoundManager::GrowEventCache)
        .Doc("Adds that many idle events to the pool; throws `ArgumentError` for too many at once.", {"cnt"});
}

// `SoundGroup::Play2DSound` accepts these two values and treats whatever is not `SFX` as music
// when it picks the switch. A further type would need a change in both places.
KILN_ENUM(SoundManager::SoundType, MUSIC, SFX);
KILN_ENUM_SUMMARY(SoundManager::SoundType, "Music or sound effect.",
                  "MUSIC: Music: played muted while `EnableMusic` is off.",
                  "SFX: A sound effect: played muted while `EnableSfx` is off.");
// Priorities are passed as ints and compared with `<` and `==` in `SoundGroup::FindSoundToEvict`,
// so the numeric order of the enumerators decides which sound gives way.
KILN_ENUM(SoundManager::SoundEventPriority, LOWER, NORMAL, HIGH);
KILN_ENUM_SUMMARY(
    SoundManager::SoundEventPriority, "How much a sound event matters when too many play.",
    "LOWER: Stopped first when a group has more sounds than it may play; a new sound of any priority takes its place.",
    "NORMAL: The priority of `PlayEffect`: stopped for a new normal or high sound once no lower one plays, the oldest "
    "first.",
    "HIGH: Stopped only for a new high sound, once no lower one plays, the oldest first.");
// These come back through the same int as a handle, so a caller has to compare the result with
// them before using it as one.
KILN_ENUM(SoundManager::SoundErrorCode, SOUND_ERROR_SWITCHER_OFF, SOUND_ERROR_TYPE_NOT_MATCH, SOUND_ERROR_UNKNOWN);
KILN_ENUM_SUMMARY(
    SoundManager::SoundErrorCode, "Why a sound did not play.",
    "SOUND_ERROR_SWITCHER_OFF: Never given: a sound whose switch is off plays muted, with a handle of its own.",
    "SOUND_ERROR_TYPE_NOT_MATCH: Given in place of a handle when the sound type is neither `MUSIC` nor `SFX`.",
    "SOUND_ERROR_UNKNOWN: Given in place of a handle when no clip path was given.");
KILN_CLASS(SoundManager, Behaviour);

}  // namespace zib
