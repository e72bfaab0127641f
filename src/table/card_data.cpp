/*
 * Turns a card's number code into a sort key, into image file names and into the path of an image.
 * SetType keeps a card's code and its sort key in step. CardResHelper looks a wild code up in a
 * table, or splits any other code into colour and face, and gives back bare file names. Such a
 * name then goes with a style folder to GetUseCardRes, which lets CardResConfigData pick the
 * folder. That asset is loaded on first need and shared through one static reference, so a path
 * lookup may wait for a load, while sort keys and file names need no asset.
 */
#include "table/card_data.h"

#include <array>
#include <ranges>

#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/base/ordered_map.h"
#include "platform/base/strings.h"
#include "resources/resource_manager.h"

namespace zib {

using namespace kiln;

namespace {

constexpr int kWildCardCount = 13;
// Lifts the action faces 1 to 4 to 21 to 24, above the number faces 10 to 19 and still below the
// next colour's codes.
constexpr int kActionSortShift = 20;
// Faces from here up are numbers, and face % 10 is the digit: face 17 is the 7.
constexpr int kNumberFace = 10;
constexpr int kJellyfishColour = 5;

// The views point at string literals, so they stay valid. The {0} in the corner name is filled
// with the size, 1 or 2.
struct WildFace {
    std::string_view background;
    std::string_view function;
    std::string_view corner;
};

/// The wild cards 1 to 13, in code order.
constexpr std::array<WildFace, kWildCardCount> kWildFaces{{
    {"card_front_Bg_Black.png", "card_function_add4.png", "Card_Function_Add4_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_trasformcorlor.png", "Card_Function_TrasFormCorlor_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_wildskipall.png", "Card_Function_WildSkipall_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_wilddiscardall.png", "Card_Function_WildDiscardall_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_wildclown.png", "Card_Function_WildClown_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_wildnumdiscardall.png", "Card_Function_WildNumDiscardall_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_wilddrawcolorcard.png", "Card_Function_WildDrawColorCard_{0}.png"},
    {"card_front_Bg_8.png", "card_function_MirrorCard.png", "Card_Function_MirrorCard_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_superreverse.png", "Card_Function_SuperReverse_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_parrotcard.png", "Card_Function_ParrotCard_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_wildicecream.png", "Card_Function_WildIcecream_{0}.png"},
    {"card_front_Bg_Black.png", "card_function_wildreturn.png", "Card_Function_WildReturn_{0}.png"},
    {"card_front_Bg_Black.png", "card_WildPassColor.png", "Card_WildPassColor_{0}.png"},
}};

// Has no background, since a coloured card takes its background from its colour.
struct ActionFace {
    std::string_view function;
    std::string_view corner;
};

/// Draw two, skip, reverse and discard-all of a colour.
constexpr std::array<ActionFace, 4> kActionFaces{{
    {"card_function_add2.png", "Card_Function_Add2_{0}.png"},
    {"card_function_stop.png", "Card_Function_Stop_{0}.png"},
    {"card_function_anticlockwise.png", "Card_Function_Anticlockwise_{0}.png"},
    {"card_function_discardall.png", "Card_Function_Discardall_{0}.png"},
}};

// Doubles as the bounds check for kWildFaces: code 1 is entry 0 and code 13 is entry 12.
bool IsWild(int cardType) {
    return cardType >= 1 && cardType <= kWildCardCount;
}

// Expects the face, not the whole code, and guards the index face - 1 into kActionFaces.
bool IsActionFace(int face) {
    return face >= 1 && face <= static_cast<int>(kActionFaces.size());
}

void ReportMissingFace(int cardType) {
    Debugger::LogErrorFormat("GetCardFrontRes Error: {0} cant find funcRes", cardType);
}

}  // namespace

// SetType runs in the body, so a new card has a matching sort key from the start. CardMirrorType
// and CardJellyColor keep their 0.
CardInfo::CardInfo(int cardType, std::vector<EnumBuff> buffList, int cardUid, int playerIdx)
    : CardUid(cardUid), PlayerIdx(playerIdx), BuffList(std::move(buffList)) {
    SetType(cardType);
}

// Change a card's type through here, because a write to CardType alone leaves CardSort at the old
// key. Type 302 gets the key 322, after the green 9 (319) and before the blue 0 (410), while type
// 315 is its own key.
void CardInfo::SetType(int cardType) {
    CardType = cardType;
    // The test against 100 keeps out the wild codes 1 to 4, whose remainder would pass for an
    // action face.
    const bool isAction = cardType > 100 && IsActionFace(cardType % 100);
    // The comparison keeps the sum within int: a code too near INT32_MAX is its own key.
    CardSort = isAction && cardType <= INT32_MAX - kActionSortShift ? cardType + kActionSortShift : cardType;
}

// The names come without a folder. Code 312 gives card_front_Bg_3.png and card_2.png, 304 gives
// card_function_discardall.png, and 517 gives the jellyfish image whatever its digit.
bool CardResHelper::GetCardFrontRes(int cardType, std::string& funcRes, std::string& frontRes) {
    // Wild codes are tested first, because 10 to 13 would otherwise read as number faces: 12 would
    // become card_2.png.
    if (IsWild(cardType)) {
        const WildFace& wild = kWildFaces[static_cast<size_t>(cardType - 1)];
        frontRes = wild.background;
        funcRes = wild.function;
        return true;
    }
    const int colour = cardType / 100;
    const int face = cardType % 100;
    frontRes = Format("card_front_Bg_{0}.png", colour);
    if (face >= kNumberFace) {
        funcRes = colour == kJellyfishColour ? "card_function_jellyfish.png" : Format("card_{0}.png", face % 10);
        return true;
    }
    if (IsActionFace(face)) {
        funcRes = kActionFaces[static_cast<size_t>(face - 1)].function;
        return true;
    }
    // Code 305 ends here, as no face has the number 5. Clearing funcRes keeps a name from an
    // earlier call from being taken for this card's.
    ReportMissingFace(cardType);
    funcRes.clear();
    return false;
}

// Tests the cases in the same order as GetCardFrontRes, but a jellyfish card shows its digit here:
// 517 with isBig gives card_7_2.png. A code without a face leaves the name empty.
bool CardResHelper::GetCardCornerRes(int cardType, bool isBig, std::string& cornelRes) {
    const int size = isBig ? 2 : 1;
    const int face = cardType % 100;
    if (IsWild(cardType)) {
        cornelRes = Format(kWildFaces[static_cast<size_t>(cardType - 1)].corner, size);
    } else if (face >= kNumberFace) {
        cornelRes = Format("card_{0}_{1}.png", face % 10, size);
    } else if (IsActionFace(face)) {
        cornelRes = Format(kActionFaces[static_cast<size_t>(face - 1)].corner, size);
    } else {
        ReportMissingFace(cardType);
        cornelRes.clear();
        return false;
    }
    return true;
}

std::string CardResHelper::GetUseCardRes(const std::string& res, const std::string& cardUsePrefix) {
    return CardResConfigData::GetCardResPath(res, cardUsePrefix);
}

Ref<CardResConfigData> CardResConfigData::GetInstance() {
    // A failed load leaves the reference null, so the next call tries again. The load is
    // synchronous, so the caller waits for it.
    if (!s_Instance) {
        s_Instance =
            ResourceManager::Instance().GetAssetSync<CardResConfigData>(CARD_RES_CONFIG_DATA_PATH, "CardResConfigData");
    }
    return s_Instance;
}

std::string CardResConfigData::GetCardResPath(std::string_view cardResName, std::string_view resUsePath) {
    // The map's keys are lower case, so the name is lowered before the lookup, and the returned
    // path carries the lowered name too. Folder names are compared exactly as given.
    const std::string name = ToLower(cardResName);
    // This reference keeps the asset alive while found points into its map.
    const Ref<CardResConfigData> config = GetInstance();
    const CardResConfig* const found = config ? FindIn(config->CardResConfigDataDicRef, name) : nullptr;
    if (!found) return std::string(CARD_RES_DEFAULT_PATH) + name;
    const auto holds = [&](std::string_view folder) {
        return std::ranges::find(found->CardResList, folder) != found->CardResList.end();
    };
    if (holds(resUsePath)) return Format("{0}{1}/{2}", Default_Card_Folder_Path, resUsePath, name);
    if (holds(DEFAULT_CARD_BASIC)) return std::string(CARD_RES_DEFAULT_PATH) + name;
    // A listed image that neither folder holds is taken to be in the common one, without a check
    // of the list.
    return std::string(CARD_FRONT_DEFAULT_COMMON_PATH) + name;
}

// Registers the members under the names that scripts use. The parameter names after each text
// follow the order of the C++ parameters, so a changed signature needs its list changed too.
void CardInfo::Describe(Class<CardInfo>& type) {
    type.Summary("One card at the table, as the scripts describe it.")
        .Constructor<int, std::vector<EnumBuff>, int, int>()
        .Doc("A card of that type, buffs, uid and seat; its sort key follows from its type.",
             {"cardType", "buffList", "cardUid", "playerIdx"})
        .Constant("MIRROR_CARD_TYPE", MIRROR_CARD_TYPE)
        .Doc("The mirror card's type, 8.")
        .Field("CardType", &CardInfo::CardType)
        .Doc("The card's code: colour × 100 plus its face, or 1 for the draw-four and 2 for the colour change.")
        .Field("CardMirrorType", &CardInfo::CardMirrorType)
        .Doc("0 or less: the card shows its own type.")
        .Field("CardSort", &CardInfo::CardSort)
        .Doc("The card's key in a sorted hand.")
        .Field("CardUid", &CardInfo::CardUid)
        .Doc("The card's id in this game.")
        .Field("PlayerIdx", &CardInfo::PlayerIdx)
        .Doc("The seat, 1 to 4; seat 1 is the local player.")
        .Field("CardJellyColor", &CardInfo::CardJellyColor)
        .Doc("The colour 1 to 4 that a jellyfish card shows; 0 for none.")
        .Field("BuffList", &CardInfo::BuffList)
        .Doc("The card's buffs, as `EnumBuff`s.")
        .Method("SetType", &CardInfo::SetType)
        .Doc("Also sets the sort key: a coloured action card sorts after the numbers of its colour.", {"cardType"})
        .Method("GetCardViewType", &CardInfo::GetCardViewType)
        .Doc("The code that the face shows: a mirror card shows the type it mirrors.")
        .Method("CheckIsJellyFishCard", &CardInfo::CheckIsJellyFishCard)
        .Doc("Whether the card is a jellyfish card, of types 510 to 519.")
        .Method("CheckIdMirrorCard", &CardInfo::CheckIdMirrorCard)
        .Doc("Whether the card is the mirror card.");
}

void CardResHelper::Describe(Class<CardResHelper>& type) {
    type.Summary("The names of a card's face images, and their paths for a card-face style.")
        .Static("GetCardFrontRes", &CardResHelper::GetCardFrontRes)
        .Doc("False, with an error, for a code that names no function image; the background is set even then.",
             {"cardType", "funcRes", "frontRes"})
        .Static("GetCardCornerRes", &CardResHelper::GetCardCornerRes)
        .Doc("`isBig` picks the big version.", {"cardType", "isBig", "cornelRes"})
        .Static("GetUseCardRes", &CardResHelper::GetUseCardRes)
        .Doc("`cardUsePrefix` is the style's atlas folder, \"Atlas_\" and the style's name.", {"res", "cardUsePrefix"});
}

void CardResConfig::Describe(Class<CardResConfig>& type) {
    type.Summary("The atlas folders that hold their own version of one face image.")
        .StoredField("CardResList", &CardResConfig::CardResList)
        .Doc("The atlas folders that hold their own version of the image.");
}

// GetCardResPath looks names up in the map described here and lowers them first, so a key with a
// capital letter would not be found.
void CardResConfigData::Describe(Class<CardResConfigData>& type) {
    type.Summary("In which atlas folder each face image lies. Loaded once, and kept for the life of the process.")
        .StoredField("CardResConfigDataDicRef", &CardResConfigData::CardResConfigDataDicRef)
        .Doc("By the image's file name, lower case, with its extension.")
        .Static("GetInstance", &CardResConfigData::GetInstance)
        .Doc("Loads the asset while it has not been loaded; nil while that fails.")
        .Static("GetCardResPath", &CardResConfigData::GetCardResPath)
        .Doc(
            "The image's own style folder when the style has it, else the basic one, else the common one. Without the "
            "asset every image is taken from the basic folder.",
            {"cardResName", "resUsePath"});
}

KILN_ENUM(EnumBuff, None, Chain, Mirror, Devour);
KILN_ENUM_SUMMARY(EnumBuff, "The marks that a card may wear; the keys of a card's buffs table.", "None: No mark.",
                  "Chain: The chain, a dandelion that grows on the card and sends its seed off when the card is "
                  "played.",
                  "Mirror: The mirror, on a mirror card, which shows the face of the card it mirrors.",
                  "Devour: The shark's mark, on a card whose play lets the shark devour the middle pile.");
// The header numbers these from 1, so 0 is no kind of flight, unlike EnumBuff, where 0 is None.
KILN_ENUM(MoveToTableType, PipeToHand, PipeToMid, MidToHand, HandToMid);
KILN_ENUM_SUMMARY(MoveToTableType, "Where a card flies as it is drawn or handed over.",
                  "PipeToHand: From the draw pile straight into a hand.",
                  "PipeToMid: From the draw pile to the middle, face up, to be seen before it goes on.",
                  "MidToHand: From the middle into a hand.", "HandToMid: From a hand to the middle.");
KILN_CLASS(CardInfo);
KILN_CLASS(CardResHelper);
KILN_CLASS(CardResConfig);
KILN_CLASS(CardResConfigData, Asset);

}  // namespace zib
