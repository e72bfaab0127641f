#pragma once

#include "widgets/book/hand_book_flip.h"

namespace zib {

/// Turns a book's right page by itself: along a parabola, and then back to rest.
class HandBookAutoFlip final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<HandBookAutoFlip>& type);

    /// Does nothing while a turn is under way.
    void FlipRightPage();
    void PageFlipped() { isFlipping = false; }

    float PageFlipTime = 1;  ///< Seconds for the parabola.
    int AnimationFramesCount = 40;
    kiln::Handle<HandBookFlip> ControledBook;  ///< The one on this object, unless it is set.
    bool isFlipping = false;

private:
    void OnWake() override;
    void OnDisable() override { isFlipping = false; }

    kiln::Routine Turn();

    kiln::RoutineHandle m_Turn;
};

}  // namespace zib
