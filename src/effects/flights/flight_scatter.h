#pragma once

#include <vector>

#include "platform/reflect/value.h"

namespace zib {

class ObjFlightEntity;

/// The part of `ObjFlightEntity` that all entities share: one generator, seeded from the clock, and for each group the
/// quadrants (1 to 4) into which its children are born, evenly but in shuffled order.
class FlightScatter {
public:
    static void InitRandomSeed(int seed);
    /// Not negative.
    static int RandomInt();
    /// From 0 up to, but without, `m`.
    static int RandomIntRange(int m);
    /// Both included.
    static int RandomIntRange(int n, int m);
    /// From 0 up to, but without, 1.
    static float RandomFloat();
    /// In place.
    static void ShuffleList(const kiln::Table& values);

    static const std::vector<int>& _GenBornQuadrantData(int groupIdx, int childCount);
    static void _ClearBornQuadrantData(int groupIdx);
    /// Generates the list unless it has more than one entry.
    static const std::vector<int>& _GetBornQuadrantData(int groupIdx, int childCount);

protected:
    /// One draw, within `range` either way.
    static float Jitter(float range) { return 2 * RandomFloat() * range - range; }

    static void DescribeScatter(kiln::Class<ObjFlightEntity>& type);
};

}  // namespace zib
