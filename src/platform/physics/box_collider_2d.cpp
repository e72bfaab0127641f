/*
 * Finds which box colliders meet and tells the trigger handlers on their objects. Enabling a
 * collider enters it in the shared `Physics2DWorld`, disabling it takes it out, and a frame task
 * steps the world in the simulation stage. A step measures the colliders, tests triggers against
 * the rest, updates the contacts and queues reports; handlers are called last, because they may
 * switch colliders on or off and so change the lists. Point tests go by the transform as it is
 * now, `Bounds` of an enabled collider by the last step.
 */
#include "platform/physics/box_collider_2d.h"

#include <algorithm>
#include <vector>

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/toolkit/enabled_components.h"

namespace kiln {

/// The enabled colliders and their contacts. Main thread only.
class Physics2DWorld {
public:
    static Physics2DWorld& Get() { return Immortal<Physics2DWorld>(); }

    // Starts at 1 and is drawn once per collider, at construction, so a collider that is enabled
    // again returns to its old place in the order.
    uint64_t NextSerial() { return ++m_LastSerial; }
    std::span<BoxCollider2D* const> Colliders() const { return m_Colliders; }
    Rect PlaceOf(const BoxCollider2D& collider) const;

    void Add(BoxCollider2D& collider);
    /// Ends its contacts, and tells both sides.
    void Remove(BoxCollider2D& collider);
    void Step();

private:
    struct Body {
        Rect before;
        Rect now;
        /// Until its first step a collider sweeps nothing: where it was put before then is where it begins.
        bool stepped = false;
    };

    struct Contact {
        uint64_t key;     ///< The two serials, the lower one high.
        uint64_t serial;  ///< Of its beginning.
        BoxCollider2D* a;
        BoxCollider2D* b;
        uint64_t stamp;  ///< The last step that found the two overlapping.
        bool announced;  ///< Its beginning has been reported.
    };

    // Pass is a meeting that began and ended between two steps: it is told as an enter and an
    // exit, and leaves no contact.
    enum class Kind : uint8_t { Enter, Exit, Pass };

    // Holds handles, not pointers, since a handler that hears an earlier report may destroy a
    // collider named in a later one.
    struct Report {
        Kind kind;
        uint64_t key;
        uint64_t serial;
        Handle<BoxCollider2D> a;
        Handle<BoxCollider2D> b;
    };

    // The order of the arguments does not matter: serials 3 and 7 give 3 * 2^32 + 7 both ways.
    // Keys are unique as long as serials stay below 2^32.
    static uint64_t KeyOf(const BoxCollider2D& a, const BoxCollider2D& b) {
        const uint64_t low = std::min(a.Serial(), b.Serial());
        const uint64_t high = std::max(a.Serial(), b.Serial());
        return low << 32 | (high & 0xFFFFFFFF);
    }

    static bool Overlap(const Rect& a, const Rect& b) { return a.Overlaps(b); }
    /// Whether the two rectangles, each moving evenly from its first place to its second, meet on the way.
    static bool MeetOnTheWay(const Body& a, const Body& b);
    static void Tell(BoxCollider2D& hearer, BoxCollider2D& other, bool enter);
    static void Deliver(const Report& report, bool enter);

    std::vector<Contact>::iterator FindContact(uint64_t key);
    void Send(std::vector<Report>& reports);

    uint64_t m_LastSerial = 0;
    uint64_t m_LastContact = 0;
    uint64_t m_Steps = 0;
    /// By serial, with the bodies alongside.
    std::vector<BoxCollider2D*> m_Colliders;
    std::vector<Body> m_Bodies;
    /// By key.
    std::vector<Contact> m_Contacts;
    std::vector<Report> m_Reports;
    std::vector<Report> m_Sending;
    std::vector<Report> m_Ended;
};

namespace {

void StepPhysics() {
    Physics2DWorld::Get().Step();
}

const FrameTask kStep(Stage::Simulation, &StepPhysics);

}  // namespace

Rect Physics2DWorld::PlaceOf(const BoxCollider2D& collider) const {
    const auto found = std::ranges::lower_bound(m_Colliders, collider.Serial(), {}, &BoxCollider2D::Serial);
    // The search stops at the first serial not below the wanted one, which may be another
    // collider's, hence the pointer check.
    if (found != m_Colliders.end() && *found == &collider) return m_Bodies[found - m_Colliders.begin()].now;
    return collider.Measure();
}

void Physics2DWorld::Add(BoxCollider2D& collider) {
    const auto at = std::ranges::lower_bound(m_Colliders, collider.Serial(), {}, &BoxCollider2D::Serial);
    const Rect place = collider.Measure();
    // Goes before the insertion into `m_Colliders`, which may invalidate `at`. Both lists must
    // change at the same index, as a body is found by its collider's position.
    m_Bodies.insert(m_Bodies.begin() + (at - m_Colliders.begin()), Body{place, place, false});
    m_Colliders.insert(at, &collider);
}

void Physics2DWorld::Remove(BoxCollider2D& collider) {
    const auto at = std::ranges::lower_bound(m_Colliders, collider.Serial(), {}, &BoxCollider2D::Serial);
    if (at == m_Colliders.end() || *at != &collider) return;
    m_Bodies.erase(m_Bodies.begin() + (at - m_Colliders.begin()));
    m_Colliders.erase(at);

    // Borrowed, since a handler may switch off another collider, whose removal then needs a list of its own.
    std::vector<Report> ended = std::move(m_Ended);
    ended.clear();
    // The contacts go before a handler is called, so a handler that disables the other collider
    // does not end them a second time. One that is not yet announced goes silently, and `Send`
    // then finds no contact for its enter and drops it.
    std::erase_if(m_Contacts, [&](const Contact& contact) {
        if (contact.a != &collider && contact.b != &collider) return false;
        if (contact.announced) ended.push_back({Kind::Exit, contact.key, contact.serial, contact.a, contact.b});
        return true;
    });
    // Contacts are stored by key, so their exits need sorting to be told oldest first.
    std::ranges::sort(ended, {}, &Report::serial);
    for (const Report& report : ended) Deliver(report, false);
    ended.clear();
    // A nested removal may have put its own list back meanwhile; the one with more memory is kept
    // for next time.
    if (ended.capacity() > m_Ended.capacity()) m_Ended = std::move(ended);
}

// For each axis it finds the part of the step, within 0..1, in which the gap is small enough, and
// keeps what the axes share. With half sizes summing to 1, a start of -5 and a relative move of
// 10, an axis gives 0.4 to 0.6. If the other gives 0.7 to 0.9, the boxes are never close on both
// at once, and the answer is false.
bool Physics2DWorld::MeetOnTheWay(const Body& a, const Body& b) {
    // In the frame of b: a moves from r0 by d, and meets b while each gap is within the two half sizes.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        // A box that changed size during the step counts with its larger size for the whole way.
        const float halves = (std::max(a.before.Size()[axis], a.now.Size()[axis]) +
                              std::max(b.before.Size()[axis], b.now.Size()[axis])) /
                             2;
        const float r0 = a.before.Center()[axis] - b.before.Center()[axis];
        const float d =
            (a.now.Center()[axis] - a.before.Center()[axis]) - (b.now.Center()[axis] - b.before.Center()[axis]);
        // Without relative motion there is nothing to divide by: the axis either rules a meeting
        // out or sets no limit on its time.
        if (d == 0) {
            if (std::abs(r0) >= halves) return false;
            continue;
        }
        float t1 = (-halves - r0) / d;
        float t2 = (halves - r0) / d;
        // A negative `d` yields the two times in reverse.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter >= leave) return false;
    }
    return true;
}

std::vector<Physics2DWorld::Contact>::iterator Physics2DWorld::FindContact(uint64_t key) {
    const auto found = std::ranges::lower_bound(m_Contacts, key, {}, &Contact::key);
    return found != m_Contacts.end() && found->key == key ? found : m_Contacts.end();
}

void Physics2DWorld::Step() {
    ++m_Steps;
    for (size_t i = 0; i < m_Colliders.size(); ++i) {
        Body& body = m_Bodies[i];
        const Rect measured = m_Colliders[i]->Measure();
        body.before = body.stepped ? body.now : measured;
        body.now = measured;
        body.stepped = true;
    }

    m_Reports.clear();
    // No handler runs inside these loops, so the count and the indices hold until `Send`.
    const size_t count = m_Colliders.size();
    for (size_t i = 0; i < count; ++i) {
        BoxCollider2D& trigger = *m_Colliders[i];
        if (!trigger.isTrigger) continue;
        for (size_t j = 0; j < count; ++j) {
            BoxCollider2D& other = *m_Colliders[j];
            // A pair of triggers is tested once.
            if (j == i || (other.isTrigger && j < i)) continue;
            if (&other.GetGameObject() == &trigger.GetGameObject()) continue;
            const uint64_t key = KeyOf(trigger, other);
            const bool overlap = Overlap(m_Bodies[i].now, m_Bodies[j].now);
            const auto contact = FindContact(key);
            // A known contact that still overlaps gets this step's stamp; one that does not keeps
            // its old stamp and is ended below. Neither is swept.
            if (contact != m_Contacts.end()) {
                if (overlap) contact->stamp = m_Steps;
                continue;
            }
            // `a` has the lower index and so the lower serial, whichever of the two is the
            // trigger. It is told first.
            BoxCollider2D* const a = i < j ? &trigger : &other;
            BoxCollider2D* const b = i < j ? &other : &trigger;
            if (overlap) {
                const uint64_t serial = ++m_LastContact;
                // Inserted in place, since `FindContact` needs the keys sorted for its binary
                // search. `contact` must not be used after this.
                m_Contacts.insert(std::ranges::lower_bound(m_Contacts, key, {}, &Contact::key),
                                  Contact{key, serial, a, b, m_Steps, false});
                m_Reports.push_back({Kind::Enter, key, serial, a, b});
            } else if (MeetOnTheWay(m_Bodies[i], m_Bodies[j])) {
                m_Reports.push_back({Kind::Pass, key, ++m_LastContact, a, b});
            }
        }
    }

    // The contacts that ended go first, oldest first; the new ones follow in the order found.
    const size_t found = m_Reports.size();
    // An old stamp also marks pairs that were not tested in this step, as when the trigger of the
    // two has ceased to be one.
    for (const Contact& contact : m_Contacts) {
        if (contact.stamp != m_Steps)
            m_Reports.push_back({Kind::Exit, contact.key, contact.serial, contact.a, contact.b});
    }
    std::erase_if(m_Contacts, [&](const Contact& contact) { return contact.stamp != m_Steps; });
    std::ranges::sort(m_Reports.begin() + static_cast<ptrdiff_t>(found), m_Reports.end(), {}, &Report::serial);
    // For example, enter 8, enter 9, exit 2, exit 5 becomes exit 2, exit 5, enter 8, enter 9.
    std::ranges::rotate(m_Reports, m_Reports.begin() + static_cast<ptrdiff_t>(found));
    Send(m_Reports);
}

void Physics2DWorld::Send(std::vector<Report>& reports) {
    // A handler may step nothing, but it may switch colliders off, which ends their contacts at once.
    m_Sending.swap(reports);
    for (const Report& report : m_Sending) {
        switch (report.kind) {
            case Kind::Enter: {
                const auto contact = FindContact(report.key);
                // A handler called earlier in this loop may have disabled one of the two
                // colliders, which removed the contact; its enter is then no longer told.
                if (contact == m_Contacts.end() || contact->serial != report.serial) break;
                // Set before the delivery, since a handler may disable one of the two there and
                // then, and `Remove` sends exits for announced contacts alone.
                contact->announced = true;
                Deliver(report, true);
                break;
            }
            case Kind::Exit: Deliver(report, false); break;
            case Kind::Pass:
                Deliver(report, true);
                Deliver(report, false);
                break;
        }
    }
    m_Sending.clear();
}

void Physics2DWorld::Deliver(const Report& report, bool enter) {
    if (!report.a || !report.b) return;
    // Exits are not held to this, because `Remove` sends them out of `OnDisable`.
    if (enter && !(report.a->IsActiveAndEnabled() && report.b->IsActiveAndEnabled())) return;
    Tell(*report.a, *report.b, enter);
    // Asked again, since a handler called by the first `Tell` may have destroyed either collider.
    if (report.a && report.b) Tell(*report.b, *report.a, enter);
}

void Physics2DWorld::Tell(BoxCollider2D& hearer, BoxCollider2D& other, bool enter) {
    // Follows `other` through the calls: once a handler has destroyed it, the remaining handlers
    // are passed over.
    const Handle<BoxCollider2D> others(&other);
    ForEachEnabled<ITriggerHandler2D>(hearer.GetGameObject(), [&](ITriggerHandler2D& handler) {
        if (!others) return;
        Guarded([&] { enter ? handler.OnTriggerEnter2D(*others) : handler.OnTriggerExit2D(*others); });
    });
}

BoxCollider2D::BoxCollider2D() : m_Serial(Physics2DWorld::Get().NextSerial()) {}

// A view of the world's own list, so enabling or disabling a collider may invalidate it; copy it
// before doing so in a loop.
std::span<BoxCollider2D* const> BoxCollider2D::All() {
    return Physics2DWorld::Get().Colliders();
}

void BoxCollider2D::OnEnable() {
    Physics2DWorld::Get().Add(*this);
}

void BoxCollider2D::OnDisable() {
    Physics2DWorld::Get().Remove(*this);
}

// Gives the upright rectangle around the four transformed corners, which is larger than a turned
// box: one of 2 by 2 turned by 45 degrees measures about 2.83 a side. Steps compare these
// rectangles, not the turned boxes. A negative `size` measures like a positive one.
Rect BoxCollider2D::Measure() const {
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    const Vector2 half = glm::abs(size) / 2.0f;
    Vector2 low(std::numeric_limits<float>::infinity());
    Vector2 high(-std::numeric_limits<float>::infinity());
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 1), Vector2(1, 1)}) {
        const Vector2 point(MultiplyPoint(toWorld, Vector3(offset + corner * half, 0)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

Rect BoxCollider2D::Bounds() const {
    return IsActiveAndEnabled() ? Physics2DWorld::Get().PlaceOf(*this) : Measure();
}

// Works in the object's own space, so a turned box is tested exactly, unlike in `Bounds`. Edges
// count as inside: size (2, 4) with offset (1, 0) covers x from 0 to 2 and y from -2 to 2.
bool BoxCollider2D::ContainsLocalPoint(Vector2 point) const {
    if (!IsActiveAndEnabled()) return false;
    const Vector2 half = glm::abs(size) / 2.0f;
    const Vector2 from = point - offset;
    return std::abs(from.x) <= half.x && std::abs(from.y) <= half.y;
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform& transform = GetTransform();
    // The point is given the object's own z before it is taken into local space, where its z is
    // dropped.
    return ContainsLocalPoint(Vector2(transform.InverseTransformPoint({worldPoint, transform.Position().z})));
}

bool BoxCollider2D::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const auto point = RectTransformUtility::ScreenPointToLocalPoint(GetTransform(), screenPoint, camera);
    return point && ContainsLocalPoint(*point);
}

void BoxCollider2D::Describe(Class<BoxCollider2D>& type) {
    type.Summary(
            "A rectangle in its object's plane that follows the object's transform. There are no dynamics: colliders "
            "only report that they meet, and only where one of the two is a trigger.")
        .StoredField("size", &BoxCollider2D::size)
        .Doc("In the object's own units, about `offset`.")
        .StoredField("offset", &BoxCollider2D::offset)
        .Doc("Where the box's centre lies from its object's origin, in the object's own units.")
        .StoredField("isTrigger", &BoxCollider2D::isTrigger)
        .Doc("Whether it reports the colliders that it meets; two colliders that are not triggers never meet.")
        .Property("bounds", &BoxCollider2D::Bounds)
        .Doc(
            "Where it stood at the last step, as a world rectangle that holds the turned box; its object's own place "
            "until the first step.")
        .Method("OverlapPoint", &BoxCollider2D::OverlapPoint)
        .Doc("Only the point's x and y count.", {"worldPoint"});
}

KILN_CLASS(BoxCollider2D, Behaviour);

}  // namespace kiln
