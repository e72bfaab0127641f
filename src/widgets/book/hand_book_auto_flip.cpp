#include "widgets/book/hand_book_auto_flip.h"

#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

/// The share of the page's width, and of half its height, that the parabola spans.
constexpr float kReach = 0.9f;
/// The corner is lifted this many steps at once.
constexpr int kSkippedSteps = 5;

}  // namespace

void HandBookAutoFlip::OnWake() {
    if (!ControledBook) ControledBook = GetComponent<HandBookFlip>();
    ControledBook->OnFlip.AddListener(Bind(this, &HandBookAutoFlip::PageFlipped));
}

void HandBookAutoFlip::FlipRightPage() {
    if (isFlipping) return;
    // Disabling unlocks the page but lets its turn run on.
    m_Turn.Stop();
    // On an inactive object no turn starts, so nothing would unlock the page again.
    isFlipping = GetGameObject().ActiveInHierarchy();
    m_Turn = StartRoutine(Turn());
}

Routine HandBookAutoFlip::Turn() {
    const Vector3 corner = ControledBook->EndBottomRight();
    const float pageWidth = (corner.x - ControledBook->EndBottomLeft().x) / 2;
    const float spine = corner.x - pageWidth;
    const float halfSpan = kReach * pageWidth;
    const float depth = kReach * std::abs(corner.y);
    const auto pointAt = [=](float x) {
        return Vector3(x, DivideOrZero(-depth * (x - spine) * (x - spine), halfSpan * halfSpan), 0);
    };
    const float frameTime = DivideOrZero(PageFlipTime, AnimationFramesCount);
    const float step = DivideOrZero(2 * halfSpan, AnimationFramesCount);

    float x = spine + halfSpan;
    ControledBook->DragRightPageToPoint(pointAt(x));
    x -= kSkippedSteps * step;
    for (int frame = kSkippedSteps + 1; frame < AnimationFramesCount; ++frame, x -= step) {
        ControledBook->UpdateBookRTLToPoint(pointAt(x));
        co_await Seconds(frameTime);
    }
    ControledBook->ReleasePage();
}

void HandBookAutoFlip::Describe(Class<HandBookAutoFlip>& type) {
    type.Summary("Turns a book's right page by itself: along a parabola, and then back to rest.")
        .StoredField("PageFlipTime", &HandBookAutoFlip::PageFlipTime)
        .Doc("Seconds for the parabola.")
        .StoredField("AnimationFramesCount", &HandBookAutoFlip::AnimationFramesCount)
        .Doc("Steps of the parabola.")
        .StoredField("ControledBook", &HandBookAutoFlip::ControledBook)
        .Doc("The one on this object, unless it is set.")
        .Field("isFlipping", &HandBookAutoFlip::isFlipping)
        .Doc("Whether a turn is under way.")
        .Method("FlipRightPage", &HandBookAutoFlip::FlipRightPage)
        .Doc("Does nothing while a turn is under way.")
        .Method("PageFlipped", &HandBookAutoFlip::PageFlipped)
        .Doc("Marks the turn as over, so that the next may start.");
}

KILN_CLASS(HandBookAutoFlip, Behaviour);

}  // namespace zib
