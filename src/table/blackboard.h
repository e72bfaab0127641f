#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/error.h"
#include "table/card.h"
#include "table/card_data.h"
#include "table/card_settings.h"

namespace zib {

namespace detail {
template <class T, class Variant>
struct IsAlternative : std::false_type {};
template <class T, class... Kinds>
struct IsAlternative<T, std::variant<Kinds...>> : std::bool_constant<(std::is_same_v<T, Kinds> || ...)> {};
}  // namespace detail

/// The names of the blackboard's fixed keys. Each holds its own name. Code names keys through these, never through a
/// literal, so that a misspelt key fails to compile.
struct EffectArgName {
    static constexpr std::string_view CurPlayerIdx = "CurPlayerIdx";
    static constexpr std::string_view NextPlayerIdx = "NextPlayerIdx";
    static constexpr std::string_view AddCardPlayerIdx = "AddCardPlayerIdx";
    static constexpr std::string_view AddCardCount = "AddCardCount";
    static constexpr std::string_view ColorType = "ColorType";
    static constexpr std::string_view ChooseColor = "ChooseColor";
    static constexpr std::string_view Direction = "Direction";
    static constexpr std::string_view CardUID = "CardUID";
    static constexpr std::string_view IsStacking = "IsStacking";
    static constexpr std::string_view StackCount = "StackCount";
    static constexpr std::string_view WinSiteIdxes = "WinSiteIdxes";
    static constexpr std::string_view FailSiteIdxes = "FailSiteIdxes";
    static constexpr std::string_view LastPlaySiteIdx = "LastPlaySiteIdx";
    static constexpr std::string_view CardObjectList = "CardObjectList";
    static constexpr std::string_view LastPlayCard = "LastPlayCard";
    static constexpr std::string_view CardType = "CardType";
    static constexpr std::string_view PipeTrapCt = "PipeTrapCt";
    static constexpr std::string_view BuffList = "BuffList";
    static constexpr std::string_view SelfWin = "SelfWin";
    static constexpr std::string_view MyTeamWin = "MyTeamWin";
    static constexpr std::string_view IsBon = "IsBon";
    static constexpr std::string_view LastBon = "LastBon";
    static constexpr std::string_view ScoutChooseIdx = "ScoutChooseIdx";
    static constexpr std::string_view NextTurnPlayerIdx = "NextTurnPlayerIdx";
    static constexpr std::string_view IsPvpveType = "IsPvpveType";
    static constexpr std::string_view Statistics = "Statistics";
    static constexpr std::string_view PassColorCardList = "PassColorCardList";
    static constexpr std::string_view PlayerCrapState = "PlayerCrapState";
    static constexpr std::string_view AlivePlayerIdxList = "AlivePlayerIdxList";
    static constexpr std::string_view PlaySkipAllEffectFrame_EffectInsListKey =
        "PlaySkipAllEffectFrame_EffectInsListKey";
    static constexpr std::string_view PlayClownEffectFrame_EffectIns = "PlayClownEffectFrame_EffectIns";
    static constexpr std::string_view PlayEffectFrame_EffectIns = "PlayEffectFrame_EffectIns";
    static constexpr std::string_view PlayReboundEffectFrame_EffectIns = "PlayReboundEffectFrame_EffectIns";
    static constexpr std::string_view BossSkillTimeline_OctopusesChangeCard = "BossSkillTimeline_OctopusesChangeCard";
    static constexpr std::string_view BossSkillTimeline_SeagullsAddCard = "BossSkillTimeline_SeagullsAddCard";
    static constexpr std::string_view BossSkillTimeline_CrapsStealCard = "BossSkillTimeline_CrapsStealCard";
};

/// The facts of the current table effect, written just before its timeline starts and read by the timeline's steps
/// while it plays. A key is absent, holds none, or holds one value of one kind.
///
/// Numbers and flags are copied. Lists are shared: whoever reads one gets the stored list itself, and a change made
/// through it is seen by every later reader, which is how the steps pass effect ids to one another. A null list or
/// card is stored as none.
///
/// Reading an absent key gives 0, false or null. A stored none reads as null for a list or a card, and is an error for
/// a number or a flag. Reading a value as another kind than the one it holds is an error too.
class TableBlackboard {
public:
    using IntList = std::shared_ptr<std::vector<int>>;
    using CardList = std::shared_ptr<std::vector<kiln::Handle<Card>>>;
    using BuffList = std::shared_ptr<std::vector<EnumBuff>>;
    using OctopusRecords = std::shared_ptr<std::vector<OctopusesSkillTimelineInfo>>;
    using SeagullRecords = std::shared_ptr<std::vector<SeagullSkillTimelineInfo>>;

    /// What one key holds; `std::monostate` is a stored none.
    using Value = std::variant<std::monostate, int, bool, IntList, kiln::Handle<Card>, CardList, BuffList,
                               OctopusRecords, SeagullRecords>;

    template <class T>
    void Set(std::string_view key, T value) {
        static_assert(IsKind<T>, "the blackboard holds no value of this kind");
        if constexpr (IsReference<T>) {
            if (!value) {
                Store(key, std::monostate{});
                return;
            }
        }
        Store(key, Value(std::move(value)));
    }

    /// Stores none under key.
    void SetNone(std::string_view key) { Store(key, std::monostate{}); }

    /// Throws `ArgumentError` when key holds another kind, or none read as a number or a flag.
    template <class T>
    T Get(std::string_view key) const {
        static_assert(IsKind<T>, "the blackboard holds no value of this kind");
        const Value* value = Find(key);
        if (value == nullptr) return T{};
        if (const T* held = std::get_if<T>(value)) return *held;
        if constexpr (IsReference<T>) {
            if (std::holds_alternative<std::monostate>(*value)) return T{};
        }
        throw kiln::ArgumentError("the table argument \"{0}\" holds {1}, not {2}", key, KindName(*value),
                                  KindName(Value(std::in_place_type<T>)));
    }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// True when key is present and holds none.
    bool HoldsNone(std::string_view key) const;
    void Clear() { _values.clear(); }
    size_t Size() const { return _values.size(); }

    void SetLastPlayCard(kiln::Handle<Card> card) { Set(EffectArgName::LastPlayCard, std::move(card)); }
    /// Logs when no card was stored.
    kiln::Handle<Card> GetLastPlayCard() const;

private:
    template <class T>
    static constexpr bool IsReference = !std::is_same_v<T, int> && !std::is_same_v<T, bool>;

    template <class T>
    static constexpr bool IsKind = detail::IsAlternative<T, Value>::value && !std::is_same_v<T, std::monostate>;

    static std::string_view KindName(const Value& value);

    const Value* Find(std::string_view key) const;
    void Store(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace zib
