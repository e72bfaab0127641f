#pragma once

#include <cstdint>
#include <span>

#include "platform/render/camera.h"

namespace kiln {

class BoxCollider2D;

/// A behaviour hears the trigger contacts of the colliders on its object while it is active and enabled.
struct ITriggerHandler2D {
    /// The two began to overlap, or swept across each other since the last step.
    virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
    /// They no longer overlap, or one of them was switched off, deactivated or destroyed.
    virtual void OnTriggerExit2D(BoxCollider2D& /*other*/) {}

protected:
    ~ITriggerHandler2D() = default;
};

/// A rectangle in its object's plane that follows the object's transform. There are no dynamics: colliders only
/// report that they meet, and only where one of the two is a trigger.
///
/// Once a frame, after the late update, every enabled collider is placed again and each pair with a trigger in it is
/// tested. The test sweeps both from where they stood at the last step to where they stand now, so one that moves
/// across another within a long frame still meets it: that contact begins and ends in the same step. A step reports
/// the contacts that ended, oldest first, then the new ones in the order in which the colliders were made. A collider
/// that is switched off, deactivated or destroyed ends its contacts there and then, oldest first.
///
/// Scripts and the event system see it as a hit shape too; one that is off is hit by nothing.
class BoxCollider2D final : public Behaviour {
public:
    static void Describe(Class<BoxCollider2D>& type);

    BoxCollider2D();

    /// The enabled colliders, oldest first.
    static std::span<BoxCollider2D* const> All();

    /// Where it stood at the last step, as a world rectangle that holds the turned box; its object's own place until
    /// the first step.
    Rect Bounds() const;
    /// Only the point's x and y count.
    bool OverlapPoint(Vector2 worldPoint) const;
    /// The camera is null in an overlay.
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
    /// The order of making, which decides the order of reports.
    uint64_t Serial() const { return m_Serial; }

    /// In the object's own units, about `offset`.
    Vector2 size{1, 1};
    Vector2 offset;
    bool isTrigger = false;

private:
    friend class Physics2DWorld;

    void OnEnable() override;
    void OnDisable() override;

    bool ContainsLocalPoint(Vector2 point) const;
    /// Where it stands now.
    Rect Measure() const;

    uint64_t m_Serial;
};

}  // namespace kiln
