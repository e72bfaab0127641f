/*
 * Describes a small class and a subclass through the Class builder, then checks what comes out of
 * the description. Describe fills a TypeInfo whose instance and static scopes hold what scripts
 * see, while StoredFields lists what templates keep. The tests read those tables directly and then
 * drive the same members from Lua, so both views must agree. The last test fills a builder by hand
 * with parameter names that do not fit, and expects it to throw.
 */
#include "platform/reflect/class.h"

#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

enum class Seat { North, South };

/// One member of each kind.
class Dealer : public Object {
public:
    // The order of the chain matters: Doc applies to the entry added just before it, and
    // StoredFields is expected to list the stored entries as they are added here. m_Deck is stored
    // under that name but reaches scripts as the read-only deck, while name is shown to scripts
    // and not stored.
    static void Describe(Class<Dealer>& type) {
        type.Summary("Deals the cards.")
            .Stored("m_Deck", &Dealer::m_Deck)
            .Field("name", &Dealer::name)
            .StoredField("seat", &Dealer::seat)
            .StoredProperty("hands", &Dealer::m_Hands, [](Dealer& self, int hands) { self.m_Hands = hands * 2; })
            .Property("deck", [](Dealer& self) { return self.m_Deck; })
            .Property(
                "hand", [](Dealer& self) { return self.m_Hands; },
                [](Dealer& self, int hands) { self.m_Hands = hands; })
            .StaticField("tables", &tables)
            .Constant("kMost", 8)
            .Doc("The most hands at one table.")
            .Method("Deal", [](Dealer&, int) { return "one"; })
            .Doc("Deals to one seat.", {"seat: counted from 0"})
            .Method("Deal", [](Dealer&, int, int) { return "two"; })
            .Static("Count", [] { return 1; })
            .Extension("Deals", [](GameObject&) { return true; })
            .Constructor<>();
    }

    // Being static, this outlives a single test: the script test leaves it at 2, so a test that
    // reads it should set it first.
    static inline int tables = 0;
    std::string name;
    Seat seat = Seat::North;

private:
    int m_Deck = 52;
    // Written in two ways: hands goes through a setter that doubles, hand assigns directly.
    // Writing 3 to hands leaves 6 here and writing 3 to hand leaves 3, which shows whether the
    // setter ran.
    int m_Hands = 0;
};

/// Its method hides the base's field of the same name.
class HouseDealer final : public Dealer {
public:
    static void Describe(Class<HouseDealer>& type) {
        type.Method("name", [](HouseDealer&) { return "house"; }).Constructor<>();
    }
};

KILN_ENUM(Seat, North, South);
KILN_CLASS(Dealer);
KILN_CLASS(HouseDealer, Dealer);

std::vector<std::string> Names(const auto& scope) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : scope) names.push_back(name);
    return names;
}

// Keeps the order of the span, so callers can check the order of stored fields and not just their
// presence.
std::vector<std::string> NamesOf(std::span<const Member* const> members) {
    std::vector<std::string> names;
    for (const Member* member : members) names.push_back(member->name);
    return names;
}

using ClassTest = test::EngineTest;

TEST_F(ClassTest, ScriptsSeeWhatTheDescriptionShowsThemAndTemplatesWhatItStores) {
    const TypeInfo& dealer = *TypeInfo::Find("Dealer");
    EXPECT_THAT(Names(dealer.Instance().members), UnorderedElementsAre("name", "seat", "hands", "deck", "hand"));
    EXPECT_THAT(Names(dealer.Instance().methods), AllOf(Contains("Deal"), Contains("GetType"), Not(Contains("Count"))));
    // Overloads share one entry, so two Deal registrations give one name with two methods.
    EXPECT_EQ(dealer.Instance().methods.at("Deal").methods.size(), 2u);
    EXPECT_THAT(Names(dealer.Static().members), UnorderedElementsAre("tables", "kMost"));
    // An extension is listed twice: as a static of the class that declares it, and as an instance
    // method of its first parameter's type, here GameObject.
    EXPECT_THAT(Names(dealer.Static().methods), AllOf(Contains("Count"), Contains("Deals"), Contains("Destroy")));
    EXPECT_THAT(NamesOf(dealer.StoredFields()), ElementsAre("m_Deck", "seat", "hands"));
    EXPECT_FALSE(dealer.Instance().members.at("deck")->IsWritable());
    EXPECT_TRUE(dealer.Instance().members.at("hand")->IsWritable());
    EXPECT_TRUE(dealer.Instance().members.at("hands")->setter);
    EXPECT_TRUE(TypeOf<GameObject>().Instance().methods.contains("Deals"));

    const TypeInfo& house = *TypeInfo::Find("HouseDealer");
    // The subclass's method must remove the inherited field from the member table, or a script's
    // lookup of name would be ambiguous.
    EXPECT_FALSE(house.Instance().members.contains("name"));
    EXPECT_THAT(Names(house.Instance().methods), AllOf(Contains("Deal"), Contains("name")));
    EXPECT_EQ(house.StoredFields().size(), 3u);
    EXPECT_THAT(Names(house.Static().members), UnorderedElementsAre("tables", "kMost"));
}

TEST_F(ClassTest, ScriptsReachEachKindOfMemberAsDescribed) {
    // Reading the hidden m_Deck gives nil, whereas writing it is an error, as the last check of
    // this test shows.
    Lua(R"(
        local d = Dealer()
        assert(d.m_Deck == nil and d.deck == 52 and Dealer.kMost == 8 and Dealer.Count() == 1)
        d.hands, d.seat, Dealer.tables = 3, Seat.South, 2
        assert(d.hand == 6 and d.seat == Seat.South and Dealer.tables == 2)
        d.hand = 3
        assert(d.hands == 3 and d:Deal(1) == 'one' and d:Deal(1, 2) == 'two')
        assert(HouseDealer():name() == 'house' and GameObject():Deals())
    )");
    EXPECT_THAT(LuaError("Dealer().deck = 1"), HasSubstr("deck"));
    EXPECT_THAT(LuaError("Dealer().m_Deck = 1"), HasSubstr("m_Deck"));
}

TEST_F(ClassTest, ADescriptionCarriesTheMeaningsOfTheClassItsMembersAndItsParameters) {
    const TypeInfo& type = TypeOf<Dealer>();
    EXPECT_EQ(type.Summary(), "Deals the cards.");
    EXPECT_EQ(type.SourceFile(), "tests/platform/reflect/class_test.cpp");
    EXPECT_EQ(type.Static().members.at("kMost")->meaning, "The most hands at one table.");
    // Overloads keep the order of their registration, so index 0 is the one that takes a single
    // int. The Dealer& receiver is not counted as a parameter, hence index 0 is the seat.
    const Method& one = *type.Instance().methods.at("Deal").methods.at(0);
    EXPECT_EQ(one.meaning, "Deals to one seat.");
    EXPECT_EQ(one.parameters.at(0).name, "seat");
    EXPECT_EQ(one.parameters.at(0).meaning, "counted from 0");
    // Each overload has its own; this one says nothing.
    const Method& two = *type.Instance().methods.at("Deal").methods.at(1);
    EXPECT_EQ(two.meaning, "");
    EXPECT_EQ(two.parameters.at(0).name, "");
}

/// Described only by the test below, which expects the description to be refused.
class Miscounted final : public Object {};

TEST_F(ClassTest, NamesThatDoNotMatchTheParametersAreRefused) {
    // Built directly instead of through KILN_CLASS, so that the exceptions surface inside this
    // test.
    Class<Miscounted> type;
    type.Method("Deal", [](Miscounted&, int, int) {});
    EXPECT_THROW(type.Doc({"seat"}), std::logic_error);
    // A field takes no parameters, so even one name is too many.
    type.StaticField("seat", &Dealer::tables);
    EXPECT_THROW(type.Doc("The seat.", {"seat"}), std::logic_error);
}

}  // namespace
}  // namespace kiln
