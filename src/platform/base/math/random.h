#pragma once

#include <cstdint>

namespace kiln {

/// A small, fast generator whose sequence follows from its seed alone, on every platform. Not for secrets.
class Random {
public:
    /// Seeded by the system, differently each time.
    Random();
    explicit Random(uint64_t seed) : m_State(seed) {}

    /// The generator for whoever needs no sequence of its own. Main thread only.
    static Random& Shared();

    uint64_t NextBits();
    /// 0 up to, but without, 1.
    double NextDouble();
    /// `min` up to, but without, `limit`; `min` when there is nothing between them.
    int64_t NextInt(int64_t min, int64_t limit);
    /// Between the two, which may come in either order.
    float NextFloat(float from = 0, float to = 1);

private:
    uint64_t m_State;
};

}  // namespace kiln
