#pragma once

#include "platform/base/strings.h"
#include "support/content/content.h"
#include "support/core/core.h"
#include "support/sound/wave.h"

namespace zib::test {

using kiln::test::IsNear;
using kiln::test::WaveFile;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A sound manager, effect ids that count from 1, and for the scripts a journal: `note(...)` writes an entry, and
/// `noter(name)` is a callback that notes its name and its arguments.
class EffectsTest : public CoreTest {
protected:
    void Boot(const ContentFiles& files) {
        content.Boot(files);
        Spawn(R"({"components": [{"type": "SoundManager"}]})");
        Lua(R"(notes = {}
               function note(...)
                   local words = table.pack(...)
                   for i = 1, words.n do words[i] = tostring(words[i]) end
                   notes[#notes + 1] = table.concat(words, ':')
               end
               function noter(name) return function(...) note(name, ...) end end

               effects, zero, one = FXEffectManager.Instance, Vector3(0, 0, 0), Vector3(1, 1, 1)
               local lastId = 0
               function nextId() lastId = lastId + 1 return lastId end
               effects:SetGetInstanceIdFunc(nextId)

               SoundManager_NotifySoundPlayEnd = noter('end')
               SoundManager.RegLuaGlobalFunctions())");
    }

    /// The entries since the last call.
    std::string Notes() { return Lua("local all = table.concat(notes, ' ') notes = {} return all").ToString(); }

    std::string NotesAfter(float seconds) {
        StepSeconds(seconds);
        return Notes();
    }

    std::string NotesOf(std::string_view source) {
        Lua(source);
        return Notes();
    }

    std::string NotesOnceLoaded() {
        content.FinishLoads();
        return Notes();
    }

    /// Also gives the scripts the object as `go`.
    kiln::Handle<kiln::GameObject> SpawnGo(std::string_view json, const kiln::Handle<kiln::Transform>& parent = {}) {
        const auto object = Spawn(json, parent);
        SetGlobal("go", object);
        return object;
    }

    void ExpectNothingHeld() {
        content.FinishLoads();
        Step();
        EXPECT_THAT(Content::LoadedBundles(), IsEmpty());
    }

    Content content{*this};
};

}  // namespace zib::test
