#pragma once

#include <string>
#include <string_view>

#include "platform/base/strings.h"
#include "support/content/content.h"
#include "support/table/table.h"
#include "table/card_effect.h"
#include "table/card_table_mgr.h"

namespace zib::test {

/// The test table with a timeline host of its own, "Hosts/Steps", whose timelines name the table's objects by their
/// paths below the table. Timelines are files of the test's own, added before the table opens:
///
///     Open({{"Assets/Res/Steps/Spawn.asset", Timeline("GroupEffectTrack", R"([0, 1, {"type": ...}])")}});
///     Play("Steps/Spawn");   // what the scripts heard: Asked(), from the table's gateway
class StepTable : public Table {
public:
    /// A timeline of one track of that type, its clips given as [start, length, asset]; `refs` names the objects
    /// that clips bind, as ["Name", "path"] pairs.
    static std::string Timeline(std::string_view track, std::string_view clips, std::string_view refs = "",
                                std::string_view wrap = "None") {
        return kiln::Format(R"({{"type": "TimelineScriptObject", "m_WrapMode": "{3}", "m_ExpLst": [{2}],
                                "m_Playable": {{"tracks": [{{"type": "{0}", "name": "Steps", "clips": [{1}]}}]}}}})",
                            track, clips, refs, wrap);
    }

    void Open(const ContentFiles& timelines) {
        content.Add(timelines);
        OpenTable();
        Lua(R"(stepHost = GameObject('Steps')
               stepHost.transform:SetParent(window.transform:Find('Hosts'))
               stepHost:AddComponent(PlayableDirectorListener).BindRoot = window.transform
               function place(path) return window.transform:Find(path) end)");
    }

    /// Plays "Assets/Res/{name}.asset" on the host; the scripts hear "done" at its end.
    void Play(std::string_view name) {
        Lua(kiln::Format(R"(stepHost:PlayTimeline('CardEffect', 'Assets/Res/{0}.asset',
                                                  function() asked[#asked + 1] = 'done' end))",
                         name));
        content.FinishLoads();
    }
    void Stop() { Lua("stepHost:StopTimeline()"); }

    /// What the scripts heard since the last call.
    std::string Heard() { return Lua("return Asked()").ToString(); }
    std::string HeardAfter(float seconds) {
        StepSeconds(seconds);
        return Heard();
    }

    template <class T>
    static T Arg(std::string_view key) {
        return CardTableMgr::GetTimelineArg<T>(key);
    }
    /// The names of the children of the object at that path below the table, without " (Clone)".
    std::string ChildrenOf(std::string_view path) {
        return Lua(kiln::Format(R"(local names = {{}}
                                   local parent = place('{0}')
                                   for i = 0, parent.childCount - 1 do
                                       names[#names + 1] = parent:GetChild(i).name:gsub('%(Clone%)$', '')
                                   end
                                   return table.concat(names, ' '))",
                                path))
            .ToString();
    }
};

using StepTableTest = kiln::test::Fixture<StepTable>;

}  // namespace zib::test
