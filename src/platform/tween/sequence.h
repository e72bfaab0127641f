#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace kiln {

/// Tweens and calls on one time line. `Tween(sequence)` loops, delays, completes and kills it.
///
/// A tween that is put in no longer runs by itself: its delay counts, and an endless one plays once. Nothing can be put
/// in once the sequence, or that tween, has begun.
class Sequence final : public Tweener {
public:
    static void Describe(Class<Sequence>& type);

    /// An empty sequence, already playing.
    static Ref<Sequence> Create();

    Sequence& Append(const Tween& tween) { return Insert(m_Duration, tween); }
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& InsertCallback(float atSeconds, Action callback);

private:
    template <class T, class... Args>
    friend Ref<T> Make(Args&&... args);

    static constexpr float kBeforeStart = -1;

    struct Item {
        float start;
        Ref<Tweener> tweener;
        Action callback;
    };

    Sequence();

    void Add(Item item, double length);
    void Apply(float progress, int cycle) override;
    void ShowStart() override;
    void OnKilled() override;
    void MoveTo(float time);

    std::vector<Item> m_Items;  ///< By start.
    float m_Time = kBeforeStart;
    int m_Cycle = 0;
};

}  // namespace kiln
