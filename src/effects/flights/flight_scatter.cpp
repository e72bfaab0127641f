#include "effects/flights/flight_scatter.h"

#include "core/log/debugger.h"
#include "effects/flights/obj_flight_entity.h"
#include "platform/base/immortal.h"
#include "platform/base/math/random.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

constexpr int kQuadrants = 4;
constexpr int kMostChildren = 1 << 16;

struct Shared {
    Random s_Random{static_cast<uint32_t>(Time::UtcMilliseconds())};
    std::unordered_map<int, std::vector<int>> s_BornQuadrantData;
};

Random& Generator() {
    return Immortal<Shared>().s_Random;
}

std::vector<int>& QuadrantsOf(int group) {
    return Immortal<Shared>().s_BornQuadrantData[group];
}

template <class Swap>
void Shuffle(size_t count, Swap swap) {
    for (int index = static_cast<int>(count) - 1; index > 0; --index)
        swap(index, FlightScatter::RandomIntRange(index + 1));
}

}  // namespace

void FlightScatter::InitRandomSeed(int seed) {
    Generator() = Random(seed);
}

int FlightScatter::RandomInt() {
    return RandomIntRange(INT32_MAX);
}

int FlightScatter::RandomIntRange(int m) {
    return static_cast<int>(Generator().NextInt(0, m));
}

int FlightScatter::RandomIntRange(int n, int m) {
    return static_cast<int>(Generator().NextInt(n, m + int64_t{1}));
}

float FlightScatter::RandomFloat() {
    // Narrowing would turn the largest doubles into 1.
    return std::min(static_cast<float>(Generator().NextDouble()), std::nextafter(1.0f, 0.0f));
}

void FlightScatter::ShuffleList(const Table& values) {
    Shuffle(values.Length(), [&](int a, int b) {
        const Value held = values[a + 1];
        values.Set(a + 1, values[b + 1]);
        values.Set(b + 1, held);
    });
}

const std::vector<int>& FlightScatter::_GenBornQuadrantData(int groupIdx, int childCount) {
    if (childCount > kMostChildren) throw ArgumentError("a group cannot have {0} children", childCount);
    std::vector<int>& quadrants = QuadrantsOf(groupIdx);
    if (quadrants.size() > 1) {
        Debugger::LogWarningFormat("[ObjFlightEntity]_GenBornQuadrantData Gen Data Repeat! groupIdx={0}", groupIdx);
    }
    quadrants.clear();
    for (int child = 0; child < childCount; ++child) quadrants.push_back(child % kQuadrants + 1);
    Shuffle(quadrants.size(), [&](int a, int b) { std::swap(quadrants[a], quadrants[b]); });
    return quadrants;
}

void FlightScatter::_ClearBornQuadrantData(int groupIdx) {
    QuadrantsOf(groupIdx).clear();
}

const std::vector<int>& FlightScatter::_GetBornQuadrantData(int groupIdx, int childCount) {
    const std::vector<int>& quadrants = QuadrantsOf(groupIdx);
    return quadrants.size() > 1 ? quadrants : _GenBornQuadrantData(groupIdx, childCount);
}

void FlightScatter::DescribeScatter(Class<ObjFlightEntity>& type) {
    type.Static("InitRandomSeed", &InitRandomSeed)
        .Doc("Seeds the one generator that all entities share, so that bursts repeat.", {"seed"})
        .Static("RandomInt", &RandomInt)
        .Doc("A random integer of the shared generator, 0 or more.")
        .Static("RandomIntRange", Overload<int>(&RandomIntRange))
        .Doc("From 0 up to, but without, `m`.", {"m"})
        .Static("RandomIntRange", Overload<int, int>(&RandomIntRange))
        .Doc("A random integer from `n` to `m`, both included.", {"n", "m"})
        .Static("RandomFloat", &RandomFloat)
        .Doc("From 0 up to, but without, 1.")
        .Static("ShuffleList", &ShuffleList)
        .Doc("Puts the table's list in a random order, in place.", {"values"})
        .Static("_GenBornQuadrantData", &_GenBornQuadrantData)
        .Doc("Shares out the group's children evenly over the four quadrants, in shuffled order, and answers the list.",
             {"groupIdx", "childCount"})
        .Static("_ClearBornQuadrantData", &_ClearBornQuadrantData)
        .Doc("Forgets the group's quadrants.", {"groupIdx"})
        .Static("_GetBornQuadrantData", [](int groupIdx, int childCount,
                                           bool /*autoGen*/) { return _GetBornQuadrantData(groupIdx, childCount); })
        .Doc("The group's quadrants, made anew unless there are more than one.", {"groupIdx", "childCount", "autoGen"});
}

}  // namespace zib
