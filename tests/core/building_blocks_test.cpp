#include "core/serializable_dictionary.h"
#include "core/simple_object_pool.h"
#include "core/singleton.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

class Dealer final : public SingletonBehaviour<Dealer> {};

class Seats final : public Component {
public:
    static void Describe(Class<Seats>& type) { type.StoredField("byName", &Seats::byName); }

    SerializableDictionaryRef byName;
};

KILN_CLASS(Dealer, Behaviour);
KILN_CLASS(Seats, Component);

using BuildingBlocks = test::CoreTest;

TEST_F(BuildingBlocks, ASingletonComponentIsTheFirstToWakeOrIsMade) {
    const auto first = GameObject::Create("First")->AddComponent<Dealer>();
    const auto second = GameObject::Create("Second")->AddComponent<Dealer>();
    EXPECT_EQ(Dealer::Instance(), first);
    DestroyImmediate(first);
    EXPECT_EQ(Dealer::Instance(), second);
    DestroyImmediate(second);

    const auto made = Lua("return Dealer.Instance").As<Handle<Dealer>>();
    EXPECT_EQ(made->Name(), "Dealer");
    EXPECT_EQ(World::SceneOf(made->GetGameObject()), "");
    EXPECT_EQ(Dealer::Instance(), made);
}

TEST_F(BuildingBlocks, APoolIsBoundedAndNeverHoldsAnObjectTwice) {
    using Counter = std::shared_ptr<int>;
    SimpleObjectPool<Counter> pool(
        3, [](const Counter& counter) { *counter += 1; }, [](const Counter& counter) { *counter += 10; });
    const Counter a = pool.Get();
    const Counter b = pool.Get();
    for (const Counter& counter : {a, b, a}) EXPECT_TRUE(pool.Release(counter));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already released to pool")));
    EXPECT_EQ(pool.Get(), b);

    pool.PreCreate(3);
    EXPECT_FALSE(pool.Release(b));
    EXPECT_EQ(pool.GetPoolSize(), 3);
    EXPECT_EQ(std::pair(*a, *b), std::pair(11, 12));
}

TEST_F(BuildingBlocks, AStoredDictionaryFollowsItsTemplateIntoCopies) {
    const auto table = [](std::string_view lists) {
        return Format(R"({{"children": [{{"name": "N"}}], "components": [{{"type": "Seats", "byName": {0}}}]}})",
                      lists);
    };
    const auto original = Spawn(table(R"({"keys": ["north"], "values": ["#N"]})"));
    original->GetComponent<Seats>()->byName.entries["self"] = original;
    const auto copy = Instantiate(*original);
    EXPECT_THAT(copy->GetComponent<Seats>()->byName.entries,
                ElementsAre(Pair("north", copy->FindChild("N")), Pair("self", copy)));

    EXPECT_THAT([&] { Spawn(table(R"({"keys": ["a", "b"], "values": ["#N"]})")); },
                ThrowsMessage<ContentError>(HasSubstr("there are 2 keys and 1 values after deserialization")));
    EXPECT_THROW(Spawn(table(R"({"keys": ["a", "a"], "values": ["#N", "#"]})")), ContentError);
}

}  // namespace
}  // namespace zib
