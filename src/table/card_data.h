#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/reflect/class.h"

namespace zib {

/// The buffs that a card can carry.
enum class EnumBuff { None = 0, Chain = 1, Mirror = 2, Devour = 3 };

/// The kinds of flight into or out of a hand.
enum class MoveToTableType { PipeToHand = 1, PipeToMid = 2, MidToHand = 3, HandToMid = 4 };

/// One card at the table, as the scripts describe it.
///
/// A type code is a wild card (1 to 13) or colour × 100 + face. The colours are 1 red, 2 yellow, 3 green, 4 blue and
/// 5 jellyfish; the faces are 1 draw two, 2 skip, 3 reverse, 4 discard-all and 10 to 19 the numbers 0 to 9.
class CardInfo final : public kiln::Object {
public:
    static constexpr int MIRROR_CARD_TYPE = 8;

    static void Describe(kiln::Class<CardInfo>& type);

    CardInfo() = default;
    CardInfo(int cardType, std::vector<EnumBuff> buffList, int cardUid, int playerIdx);

    /// Also sets the sort key: a coloured action card sorts after the numbers of its colour.
    void SetType(int cardType);
    /// The code that the face shows: a mirror card shows the type it mirrors.
    int GetCardViewType() const { return CardMirrorType > 0 ? CardMirrorType : CardType; }
    bool CheckIsJellyFishCard() const { return CardType >= 510 && CardType <= 519; }
    bool CheckIdMirrorCard() const { return CardType == MIRROR_CARD_TYPE; }

    int CardType = 0;
    int CardMirrorType = 0;  ///< 0 or less: the card shows its own type.
    int CardSort = 0;
    int CardUid = 0;
    int PlayerIdx = 0;       ///< The seat, 1 to 4; seat 1 is the local player.
    int CardJellyColor = 0;  ///< The colour 1 to 4 that a jellyfish card shows; 0 for none.
    std::vector<EnumBuff> BuffList;
};

/// The names of a card's face images, and their paths for a card-face style.
class CardResHelper {
public:
    static void Describe(kiln::Class<CardResHelper>& type);

    /// False, with an error, for a code that names no function image; the background is set even then.
    static bool GetCardFrontRes(int cardType, std::string& funcRes, std::string& frontRes);
    /// `isBig` picks the big version.
    static bool GetCardCornerRes(int cardType, bool isBig, std::string& cornelRes);
    /// `cardUsePrefix` is the style's atlas folder, "Atlas_" and the style's name.
    static std::string GetUseCardRes(const std::string& res, const std::string& cardUsePrefix);
};

/// The atlas folders that hold their own version of one face image.
struct CardResConfig {
    static void Describe(kiln::Class<CardResConfig>& type);

    std::vector<std::string> CardResList;
};

/// In which atlas folder each face image lies. Loaded once, and kept for the life of the process.
class CardResConfigData final : public kiln::Asset {
public:
    static constexpr std::string_view CARD_RES_CONFIG_DATA_PATH = "Assets/Res/Gameplay/CardResConfigData.asset";
    static constexpr std::string_view CARD_RES_DEFAULT_PATH = "Assets/Res/UI/UIAtlas/Atlas_CardFront_0/";
    static constexpr std::string_view CARD_FRONT_DEFAULT_COMMON_PATH = "Assets/Res/UI/UIAtlas/Atlas_CardFront_Common/";
    static constexpr std::string_view Default_Card_Folder_Path = "Assets/Res/UI/UIAtlas/";
    static constexpr std::string_view DEFAULT_CARD_BASIC = "Atlas_CardFront_0";

    static void Describe(kiln::Class<CardResConfigData>& type);

    /// Loads the asset while it has not been loaded; null while that fails.
    static kiln::Ref<CardResConfigData> GetInstance();
    /// The image's own style folder when the style has it, else the basic one, else the common one. Without the asset
    /// every image is taken from the basic folder.
    static std::string GetCardResPath(std::string_view cardResName, std::string_view resUsePath);

    /// By the image's file name, lower case, with its extension.
    std::map<std::string, CardResConfig> CardResConfigDataDicRef;

private:
    static inline kiln::Ref<CardResConfigData> s_Instance;
};

}  // namespace zib
