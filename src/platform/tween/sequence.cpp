/*
 * Plays tweens and callbacks from one clock. Items are put in, sorted by start, before the
 * sequence begins; after that `Apply` turns progress and cycle into a time, and `MoveTo` takes the
 * items reached to that time by seeking them. `m_Time` and `m_Cycle` remember the last position,
 * from which crossed callbacks and finished turns are worked out.
 */
#include "platform/tween/sequence.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace kiln {

// Starts with no length, which `Add` extends. The even ease keeps the inner tweens at their own
// pace.
Sequence::Sequence() : Tweener(0) {
    m_Ease = Ease::Linear;
}

Ref<Sequence> Sequence::Create() {
    auto sequence = Make<Sequence>();
    Tween::Start(sequence);
    return sequence;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (m_Begun || m_Killed || m_Nested || !tween.IsActive()) return *this;
    Tweener& inner = *tween.State();
    // A tween belongs to one time line at most, and a refused one is left unchanged.
    if (&inner == this || inner.m_Begun || inner.m_Nested) return *this;
    inner.m_Nested = true;
    // The sequence needs a finite length, so a loop count below 1 becomes 1.
    inner.m_Loops = std::max(inner.m_Loops, 1);
    Add({.start = atSeconds + inner.m_Delay, .tweener = inner}, inner.TotalDuration());
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Action callback) {
    if (callback && !m_Begun && !m_Killed && !m_Nested) Add({.start = atSeconds, .callback = std::move(callback)}, 0);
    return *this;
}

void Sequence::Add(Item item, double length) {
    // The negated test also turns a NaN into 0, which keeps the list sortable.
    if (!(item.start > 0)) item.start = 0;
    m_Duration = std::max(m_Duration, static_cast<float>(item.start + length));
    // An equal start goes after those already there, so ties play in the order in which they were
    // put in.
    m_Items.insert(std::ranges::upper_bound(m_Items, item.start, {}, &Item::start), std::move(item));
}

void Sequence::Apply(float progress, int cycle) {
    const bool isYoyo = m_LoopType == LoopType::Yoyo;
    // Progress of 2.3 in cycle 2 becomes 0.3.
    if (m_LoopType == LoopType::Incremental) progress -= static_cast<float>(cycle);
    if (const int last = m_Cycle; cycle != last) {
        // The turn that the frame has crossed is played to its end first.
        if (cycle > last) MoveTo(isYoyo && last % 2 == 1 ? 0 : m_Duration);
        // A yoyo going forward carries on from where the last turn ended; any other change of
        // cycle begins from the start state.
        if (!isYoyo || cycle < last) ShowStart();
        // Has to follow `ShowStart`, which sets the cycle to 0.
        m_Cycle = cycle;
    }
    MoveTo(Clamp01(progress) * m_Duration);
}

void Sequence::ShowStart() {
    // Lies before every start, so that a callback at 0 still counts as crossed by the next move.
    m_Time = kBeforeStart;
    m_Cycle = 0;
    // Last first, so that of two tweens on one value the earlier has the last word.
    for (size_t step = 0; step < m_Items.size(); ++step) {
        if (const Ref<Tweener> tweener = m_Items[m_Items.size() - 1 - step].tweener) tweener->Rewind();
    }
}

void Sequence::MoveTo(float time) {
    const float previous = std::exchange(m_Time, time);
    const bool forward = time >= previous;
    // A callback may kill the sequence, which empties the list.
    for (size_t step = 0; step < m_Items.size(); ++step) {
        // A copy, so that the callback or tweener outlives a list emptied while it runs.
        const Item item = m_Items[forward ? step : m_Items.size() - 1 - step];
        // Neither the old time nor the new one has reached it.
        if (item.start > std::max(time, previous)) continue;
        if (!item.tweener) {
            // The earlier time is left out and the later one counts: a callback at 2 runs on the
            // move from 1 to 2, but not again from 2 to 3. Moving back from 3 to 1 runs it too.
            if (item.callback && item.start > std::min(time, previous)) Guarded(item.callback);
        } else if (!forward || !item.tweener->m_Complete) {
            // Rounding must not keep the last tween from its exact end.
            item.tweener->Seek(time >= m_Duration ? item.tweener->TotalDuration() : std::max(time - item.start, 0.0f));
        }
    }
}

void Sequence::OnKilled() {
    // The list is emptied before the first kill, so nothing that happens during the kills finds
    // the old items.
    for (const Item& item : std::exchange(m_Items, {})) Tween(item.tweener).Kill();
}

void Sequence::Describe(Class<Sequence>& type) {
    type.Summary("Tweens and calls on one time line. `Tween(sequence)` loops, delays, completes and kills it.")
        .Method("Append", &Sequence::Append)
        .Doc("Puts the tween after everything in the sequence so far, and answers the `Sequence`.", {"tween"})
        .Method("Insert", &Sequence::Insert)
        .Doc("Puts the tween in at that second of the sequence, beside what is there, and answers the `Sequence`.",
             {"atSeconds", "tween"})
        .Method("InsertCallback", &Sequence::InsertCallback)
        .Doc("Calls this at that second of the sequence, and answers the `Sequence`.", {"atSeconds", "callback"});
}

KILN_CLASS(Sequence, Tweener);

}  // namespace kiln
