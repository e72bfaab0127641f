/*
 * Pins down how the blackboard stores and reads values by key: defaults for absent keys, stored
 * nones, one kind for each key, shared lists and keys made from data. The first tests need only a
 * board of their own. The last one opens a table, because it needs a real card that can be
 * destroyed.
 */
#include "table/blackboard.h"

#include "support/table/table.h"
#include "table/card_table_mgr.h"

namespace zib::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Board = TableBlackboard;

TEST(BlackboardTest, AbsentKeysReadAsTheirKindsDefault) {
    Board board;
    EXPECT_EQ(board.Get<int>(EffectArgName::ColorType), 0);
    EXPECT_FALSE(board.Get<bool>(EffectArgName::Direction));
    EXPECT_EQ(board.Get<Board::IntList>(EffectArgName::CardUID), nullptr);
    EXPECT_FALSE(board.Get<kiln::Handle<Card>>(EffectArgName::LastPlayCard));
    EXPECT_FALSE(board.Has(EffectArgName::ColorType));
    EXPECT_EQ(board.Size(), 0) << "reading writes nothing";
}

// None and absence part ways when read as a plain value: a number read from a none throws, where
// an absent key gives 0. Lists read as null in both cases, so only `Has` or `HoldsNone` tells them
// apart.
TEST(BlackboardTest, AStoredNoneDiffersFromAnAbsentKey) {
    Board board;
    board.Set(EffectArgName::CardObjectList, Board::CardList());
    board.SetNone(EffectArgName::StackCount);
    EXPECT_TRUE(board.Has(EffectArgName::CardObjectList));
    EXPECT_TRUE(board.HoldsNone(EffectArgName::CardObjectList)) << "a null list is stored as none";
    EXPECT_EQ(board.Get<Board::CardList>(EffectArgName::CardObjectList), nullptr);
    EXPECT_EQ(board.Get<Board::IntList>(EffectArgName::CardObjectList), nullptr) << "none reads as any list";
    EXPECT_THROW(board.Get<int>(EffectArgName::StackCount), kiln::ArgumentError);
    EXPECT_THROW(board.Get<bool>(EffectArgName::StackCount), kiln::ArgumentError);
    EXPECT_FALSE(board.HoldsNone(EffectArgName::IsStacking));
}

// A read must name the kind last written. After 17 is stored, reading a list throws; after the
// list 4, 2, 9 is stored under the same key, reading a number throws, and so does reading a list
// of cards.
TEST(BlackboardTest, AKeyHoldsOneKindAtATime) {
    Board board;
    board.Set(EffectArgName::CardUID, 17);
    EXPECT_EQ(board.Get<int>(EffectArgName::CardUID), 17);
    EXPECT_THAT([&] { board.Get<Board::IntList>(EffectArgName::CardUID); },
                testing::ThrowsMessage<kiln::ArgumentError>(HasSubstr("\"CardUID\" holds a number, not a list")));
    EXPECT_THROW(board.Get<bool>(EffectArgName::CardUID), kiln::ArgumentError);

    board.Set(EffectArgName::CardUID, std::make_shared<std::vector<int>>(std::vector{4, 2, 9}));
    EXPECT_THAT(*board.Get<Board::IntList>(EffectArgName::CardUID), ElementsAre(4, 2, 9));
    EXPECT_THROW(board.Get<int>(EffectArgName::CardUID), kiln::ArgumentError) << "a later write replaces the kind";
    EXPECT_THROW(board.Get<Board::CardList>(EffectArgName::CardUID), kiln::ArgumentError);

    board.Set(EffectArgName::Direction, true);
    EXPECT_TRUE(board.Get<bool>(EffectArgName::Direction));
    EXPECT_THROW(board.Get<int>(EffectArgName::Direction), kiln::ArgumentError) << "a flag is not a number";
}

TEST(BlackboardTest, ListsAreSharedSoAChangeReachesLaterReaders) {
    Board board;
    // The parentheses make four zeros, not a list holding 4, so writing 31 at index 2 gives 0, 0,
    // 31, 0.
    board.Set(EffectArgName::PlayClownEffectFrame_EffectIns, std::make_shared<std::vector<int>>(4));
    board.Get<Board::IntList>(EffectArgName::PlayClownEffectFrame_EffectIns)->at(2) = 31;
    EXPECT_THAT(*board.Get<Board::IntList>(EffectArgName::PlayClownEffectFrame_EffectIns), ElementsAre(0, 0, 31, 0));

    board.Clear();
    EXPECT_FALSE(board.Has(EffectArgName::PlayClownEffectFrame_EffectIns));
}

TEST(BlackboardTest, DataNamedKeysWorkLikeTheFixedOnes) {
    Board board;
    // The key is put together at run time and read back through a literal, so the lookup has to go
    // by the text and not by the address.
    const std::string key = std::string("Recovered") + "FxId";
    board.Set(key, 12);
    EXPECT_EQ(board.Get<int>("RecoveredFxId"), 12);
}

class BlackboardCardTest : public TableTest {
protected:
    void SetUp() override { OpenTable(); }
};

TEST_F(BlackboardCardTest, TheLastPlayedCardIsKeptUntilItIsDestroyed) {
    Board board;
    EXPECT_FALSE(board.GetLastPlayCard());
    // Taking the errors here also empties the list, so the check at the end sees only what came
    // later.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[GetLastPlayCard]Fail: cannt find card!")));

    const auto card = Lua("return mgr:InstantiateCard(Card(110, 5, 1), false)").As<kiln::Handle<Card>>();
    board.SetLastPlayCard(card);
    EXPECT_EQ(board.GetLastPlayCard(), card);
    EXPECT_THROW(board.Get<int>(EffectArgName::LastPlayCard), kiln::ArgumentError);
    // Destroyed at once, so the handle reads as empty without a frame step.
    kiln::DestroyImmediate(card->GetGameObject());
    EXPECT_FALSE(board.GetLastPlayCard()) << "a destroyed card reads as none";
    EXPECT_THAT(TakeErrors(), ElementsAre()) << "the key is present";
}

}  // namespace
}  // namespace zib::test
