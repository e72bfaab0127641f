/*
 * Checks how an integer card code becomes a sort key, a view type and image names, how an image
 * name becomes an asset path, and what the settings records return. The tests on plain records
 * build their values directly. Those on images run on the TableTest fixture, which gives them the
 * captured errors, the content files and the Lua state.
 */
#include "table/card_data.h"

#include "support/table/table.h"
#include "table/card_settings.h"
#include "table/card_table_mgr.h"

namespace zib::test {
namespace {

using kiln::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(CardInfoTest, SortKeysPutActionCardsAfterTheNumbersOfTheirColour) {
    // Each pair is a type and its expected key. 101 and 104 gain 20, so 101 becomes 121 and sorts
    // behind 119, while 105 and 110 keep their own number.
    const std::pair<int, int> keys[] = {{1, 1},     {13, 13},   {110, 110}, {119, 119},
                                        {101, 121}, {104, 124}, {105, 105}, {510, 510}};
    for (const auto& [type, key] : keys)
        EXPECT_EQ(kiln::Make<CardInfo>(type, std::vector<EnumBuff>(), 1, 1)->CardSort, key) << type;

    CardInfo mirror(8, {}, 1, 1);
    EXPECT_EQ(mirror.GetCardViewType(), 8);
    mirror.CardMirrorType = 312;
    EXPECT_EQ(mirror.GetCardViewType(), 312);
    EXPECT_TRUE(mirror.CheckIdMirrorCard());
    // The range is 510 to 519 with both ends included; 509 and 520 are the nearest types outside
    // it.
    for (const auto& [type, jellyfish] : {std::pair{509, false}, {510, true}, {519, true}, {520, false}}) {
        EXPECT_EQ(CardInfo(type, {}, 1, 1).CheckIsJellyFishCard(), jellyfish) << type;
    }
}

class CardResTest : public TableTest {};

TEST_F(CardResTest, CodesNameTheirFaceImages) {
    struct Case {
        int code;
        const char* background;
        const char* function;
        const char* corner;
    };
    // The hundreds pick the background and the last digit the number: 215 gives Bg_2 and card_5,
    // 14 gives Bg_0 and card_4. 513 swaps its face for the jellyfish but keeps the 3 in its
    // corner.
    const Case cases[] = {
        {215, "card_front_Bg_2.png", "card_5.png", "card_5_2.png"},
        {513, "card_front_Bg_5.png", "card_function_jellyfish.png", "card_3_2.png"},
        {8, "card_front_Bg_8.png", "card_function_MirrorCard.png", "Card_Function_MirrorCard_2.png"},
        {13, "card_front_Bg_Black.png", "card_WildPassColor.png", "Card_WildPassColor_2.png"},
        {14, "card_front_Bg_0.png", "card_4.png", "card_4_2.png"},
        {302, "card_front_Bg_3.png", "card_function_stop.png", "Card_Function_Stop_2.png"},
    };
    for (const Case& c : cases) {
        std::string function, background, corner;
        EXPECT_TRUE(CardResHelper::GetCardFrontRes(c.code, function, background));
        EXPECT_TRUE(CardResHelper::GetCardCornerRes(c.code, true, corner));
        EXPECT_EQ(background, c.background);
        EXPECT_EQ(function, c.function);
        EXPECT_EQ(corner, c.corner);
    }
    std::string small;
    // The flag picks the suffix of the corner image: true gave the _2 files above, false gives _1.
    CardResHelper::GetCardCornerRes(13, false, small);
    EXPECT_EQ(small, "Card_WildPassColor_1.png");

    // A failed lookup overwrites "old" with an empty string, yet still fills in the background, so
    // false does not mean that the outputs are untouched.
    std::string function = "old", background, corner;
    EXPECT_FALSE(CardResHelper::GetCardFrontRes(205, function, background));
    EXPECT_FALSE(CardResHelper::GetCardCornerRes(0, false, corner));
    EXPECT_EQ(function, "");
    EXPECT_EQ(background, "card_front_Bg_2.png");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("205 cant find funcRes"), HasSubstr("0 cant find funcRes")));
}

TEST_F(CardResTest, AnImageComesFromItsStyleTheBasicStyleOrTheCommonFolder) {
    content.Boot(Files());
    const std::pair<std::string_view, std::string_view> paths[] = {
        {"card_5.png", "Assets/Res/UI/UIAtlas/Atlas_CardFront_0/card_5.png"},
        {"card_function_MirrorCard.png", "Assets/Res/UI/UIAtlas/Atlas_CardFront_0/card_function_mirrorcard.png"},
        {"card_front_Bg_Black.png", "Assets/Res/UI/UIAtlas/Atlas_CardFront_Sea/card_front_bg_black.png"},
    };
    for (const auto& [name, path] : paths)
        EXPECT_EQ(CardResConfigData::GetCardResPath(name, "Atlas_CardFront_Sea"), path);
    // The Sea style has this image in its own folder; asked for in the Dive style, it comes from
    // Common.
    EXPECT_EQ(CardResConfigData::GetCardResPath("card_front_Bg_Black.png", "Atlas_CardFront_Dive"),
              "Assets/Res/UI/UIAtlas/Atlas_CardFront_Common/card_front_bg_black.png");
    EXPECT_EQ(Lua("return CardResHelper.GetUseCardRes('Card_3.png', 'Atlas_CardFront_Sea')").ToString(),
              "Assets/Res/UI/UIAtlas/Atlas_CardFront_0/card_3.png");
}

TEST(CardSettingsTest, RecordsKeepTheirDefaultsAndCheckTheirIndices) {
    CacthTimeInfo times;
    times.expandTime = 1;
    times.quickExpandTime = 2;
    // 3 is the last index with the normal time; from 4 the quick one applies.
    EXPECT_EQ(times.GetExpandTime(3), 1);
    EXPECT_EQ(times.GetExpandTime(4), 2);
    EXPECT_FLOAT_EQ(LastCardMoveConfigData().GetAllTime(), 0.4f);
    const CardBezierFlyCtrlData points;
    EXPECT_EQ(points[1], Vector3());
    EXPECT_THROW(points[2], kiln::RangeError);
}

}  // namespace
}  // namespace zib::test
