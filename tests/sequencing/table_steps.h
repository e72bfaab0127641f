#pragma once

#include <string>
#include <vector>

#include "platform/base/strings.h"
#include "step_table.h"
#include "table/card_table_mgr.h"

namespace zib::test {

/// The step table with timelines of table steps to play on the effect player's hosts as well, effects for them to load,
/// the diving course's piles and a sound manager. What the scripts hear is the table's `Asked()`: each query as
/// "name:arguments", and a timeline's end as "done".
///
/// The effects are named after their templates, and carry what the steps drive: "Head" and "Stack" a text "Text",
/// "Turn" (at every entry of the turn indicator's paths) and "SkipAll" an animator, "Rebound", "Clown", "Spine" and
/// "Shark" a skeleton where the steps look for one.
class TableSteps : public StepTable {
public:
    /// A timeline asset of one table track. Each clip is [start, duration, asset]; `references` pairs a key with a node
    /// path under the table.
    static std::string Timeline(std::string_view clips, std::string_view references = "") {
        return StepTable::Timeline("GameplayTrack", clips, references);
    }

    /// Opens the table with the effects and these timelines, and a sound manager.
    void OpenSteps(const ContentFiles& timelines);

    using StepTable::Play;
    /// Plays the timeline on the effect player's host of that name, and lets its effects load.
    void Play(std::string_view host, std::string_view path);
    /// What the scripts heard since the last call, joined by blanks.
    std::string Asked() { return Lua("return Asked()").ToString(); }
    std::string AskedAfter(float seconds) {
        StepSeconds(seconds);
        content.FinishLoads();
        return Asked();
    }

    static CardEffect& Effects() { return *CardTableMgr::GetCardEffectIns(); }
    template <class T>
    static void Set(std::string_view key, T value) {
        CardTableMgr::SetTimelineArg(key, std::move(value));
    }
    template <class T>
    static T Get(std::string_view key) {
        return CardTableMgr::GetTimelineArg<T>(key);
    }
    static TableBlackboard::IntList Ints(std::vector<int> values) {
        return std::make_shared<std::vector<int>>(std::move(values));
    }

    /// The node under the table at the path.
    kiln::Handle<kiln::GameObject> Node(std::string_view path) const;
    /// The names of the effects under the node, in order; the effects are the node's children that are no part of it.
    std::string EffectsAt(std::string_view path) const { return EffectsUnder(Node(path)); }
    static std::string EffectsUnder(const kiln::Handle<kiln::GameObject>& node);
    /// How many effects of the template are anywhere under the table.
    int CountEffects(std::string_view name) const;
    /// The effect object of an id; null when there is none.
    static kiln::Handle<kiln::GameObject> Effect(int id);
    /// The animation on track 0 of the first skeleton in or under the object; empty for none.
    static std::string Animation(const kiln::Handle<kiln::GameObject>& object);
};

using TableStepsTest = kiln::test::Fixture<TableSteps>;

}  // namespace zib::test
