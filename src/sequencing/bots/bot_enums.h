#pragma once

#include <cstdint>

namespace zib {

// The values that the bots' tasks pass to the scripts, as integers. The scripts give them their meaning.

/// The kinds of card, and the groups of them, that a task asks about.
enum class EnumCardActionType : int32_t {
    All = 0,
    None_R = 1001,
    None_Y = 1002,
    None_G = 1003,
    None_B = 1004,
    DrawTwoCards = 1006,
    SkipCards = 1007,
    ReverseCards = 1008,
    WildCards = 1009,
    DrawFourCards = 1010,
    DiscardAllCards = 1011,
    WildSkipAll = 1012,
    WildDiscardAll = 1013,
    WildClown = 1014,
    WildNumDiscardAll = 1015,
    DrawColorCards = 1016,
    MirrorCards = 1017,
    ReboundCards = 1018,
    ScoutCards = 1019,
    IceCreamCards = 1020,
    JellyFishNumCards = 1021,
    BackCards = 1022,
    WildPassColorCards = 1023,
    None = 2000,
    FunctionCards = 2001,
    NotWild = 2002,
    WildColor = 2003,
    TwoColor = 2004,
    BlackCards = 2005,
    NormalWildColor = 2006,
    NotReverseCards = 3001,
};

/// Whether a check cares that there is a chain, an ice cream or a shark: not at all, that there is, or that there is
/// not.
enum class EnumChainFlag : int32_t { None = 1, Have = 2, No = 3 };
enum class EnumIceCreamFlag : int32_t { None = 1, Have = 2, No = 3 };
enum class EnumSharkFlag : int32_t { None = 1, Have = 2, No = 3 };

enum class EnumCardSortType : int32_t { Mirror = 1, DeMirror = 2, TwoCol = 3, SingleCol = 4, CanBenTeamGrab = 5 };

/// For the scripts only.
enum class ChainPropType : int32_t {
    All = 0,
    None = 2000,
    FunctionCards = 2001,
    NotWild = 2002,
    WildColor = 2003,
    TypeCt = 5,
};

}  // namespace zib
