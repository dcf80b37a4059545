/*
 * Finds which trigger colliders of a scene touch and tells the components on their objects about
 * contacts that began or ended. A step hands over colliders whose object changed scene, sweeps the
 * remaining live ones along x for touching pairs, compares these with the previous step's contacts
 * and delivers the differences. The contact list is replaced before the first callback runs, so
 * callbacks already see the new state. Queries walk the same collider list but run their own
 * overlap tests and leave the contacts alone.
 */
#include "engine/physics/trigger_world.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace Engine {

TriggerWorld::~TriggerWorld() {
    // Colliders may outlive the world; with the pointer left set, a later Add elsewhere would call
    // Remove on a destroyed world.
    for (auto& e : _colliders) e.collider->_world = nullptr;
}

void TriggerWorld::Add(Collider2D& collider) {
    if (collider._world == this) return;
    // A collider belongs to at most one world, so it leaves the old one first, which also drops
    // its contacts there.
    if (collider._world) collider._world->Remove(collider);
    collider._world = this;
    collider._resetMotion = false;
    // Starting from the present anchor gives the first step no motion to sweep.
    Entry entry{&collider, collider.Anchor()};
    // Keeps creation order, which queries report in. A collider from another world may be older
    // than some here: sequence 5 goes between 3 and 8.
    auto at = std::upper_bound(_colliders.begin(), _colliders.end(), collider.Sequence(),
                               [](std::uint64_t s, const Entry& e) { return s < e.collider->Sequence(); });
    _colliders.insert(at, entry);
}

void TriggerWorld::Remove(Collider2D& collider) {
    if (collider._world != this) return;
    collider._world = nullptr;
    std::erase_if(_colliders, [&](const Entry& e) { return e.collider == &collider; });
    // Dropped without an exit: the pair enters afresh once both are back.
    std::erase_if(_contacts, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

bool TriggerWorld::Live(const Collider2D& c) const {
    return c._world == this && !c.IsDestroyed() && c.IsActiveAndEnabled();
}

// Answers from the contacts of the last step without testing the shapes again. The casts only fit
// the pair type; nothing is written through them.
bool TriggerWorld::InContact(const Collider2D& a, const Collider2D& b) const {
    return Contains(_contacts, MakePair(const_cast<Collider2D*>(&a), const_cast<Collider2D*>(&b)));
}

namespace {

template <class StillDue>
void Deliver(Collider2D& receiver, Collider2D& other, bool enter, const StillDue& stillDue) {
    GameObject& object = receiver.GetGameObject();
    // Hooks may add or remove components: index, and re-check before every call.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        // This ends the whole delivery, not just one call: when the first component's hook
        // disables the collider, the components after it hear nothing.
        if (!stillDue()) return;
        Component& c = *object.Components()[i];
        if (c.IsDestroyed() || !c.IsActiveAndEnabled()) continue;
        // A hook that throws is logged and the remaining components still get their call.
        try {
            if (enter)
                c.OnTriggerEnter2D(other);
            else
                c.OnTriggerExit2D(other);
        } catch (const std::exception& e) {
            Log::Error("{} of a component on '{}' failed: {}", enter ? "OnTriggerEnter2D" : "OnTriggerExit2D",
                       object.Name(), e.what());
        } catch (...) {
            Log::Error("{} of a component on '{}' failed", enter ? "OnTriggerEnter2D" : "OnTriggerExit2D",
                       object.Name());
        }
    }
}

}  // namespace

void TriggerWorld::Step() {
    // Objects moved to another scene take their colliders to that scene's world.
    std::vector<Collider2D*>& moved = _moved;
    moved.clear();
    // Gathered first, because Remove erases from _colliders and would invalidate this loop.
    for (auto& e : _colliders)
        if (&e.collider->GetGameObject().GetScene() != _scene) moved.push_back(e.collider);
    for (Collider2D* c : moved) {
        Remove(*c);
        // Add takes the present anchor as the starting point, so the jump between scenes is not
        // swept as motion.
        c->GetGameObject().GetScene().Extension<TriggerWorld>().Add(*c);
    }

    std::vector<Candidate>& candidates = _candidates;
    candidates.clear();
    for (auto& e : _colliders) {
        Collider2D& c = *e.collider;
        // A collider left out here loses its contacts in this step, but the exits are dropped
        // before delivery unless a callback makes it live again.
        if (!Live(c)) continue;
        const glm::vec2 anchor = c.Anchor();
        const glm::vec2 motion = c._resetMotion ? glm::vec2(0) : anchor - e.lastAnchor;
        c._resetMotion = false;
        e.lastAnchor = anchor;
        const Bounds2D now = c.WorldBounds();
        // With bounds 4 to 6 on x and a motion of 3, the shape began at 1 to 3, so the swept
        // bounds run from 1 to 6.
        candidates.push_back({&c, now.Union({now.min - motion, now.max - motion}), motion});
    }

    // Sort and sweep along x over the bounds of each shape's whole motion in this step.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.swept.min.x < b.swept.min.x; });
    std::vector<Pair>& touching = _touching;
    touching.clear();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& a = candidates[i];
        // The candidates are sorted by min.x, so the first one beyond a's right edge ends the
        // search. If a spans 1 to 6, those starting at 4 and 6 are looked at and one starting at 7
        // stops the loop.
        for (std::size_t j = i + 1; j < candidates.size() && candidates[j].swept.min.x <= a.swept.max.x; ++j) {
            const Candidate& b = candidates[j];
            if (!a.swept.Overlaps(b.swept)) continue;
            if (&a.collider->GetGameObject() == &b.collider->GetGameObject()) continue;
            const bool still = a.motion == glm::vec2(0) && b.motion == glm::vec2(0);
            const bool hit =
                still ? a.collider->Overlaps(*b.collider) : a.collider->SweptOverlaps(*b.collider, a.motion, b.motion);
            if (hit) touching.push_back(MakePair(a.collider, b.collider));
        }
    }
    // Contains does a binary search, so this list must be sorted before it is compared or kept.
    // The order is by address and has no bearing on delivery.
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());

    std::vector<Change>& changes = _changes;
    changes.clear();
    for (const Pair& p : _contacts)
        if (!Contains(touching, p)) {
            // Each changed pair yields two changes, so both sides are told about the other.
            changes.push_back({p.first, p.second, false});
            changes.push_back({p.second, p.first, false});
        }
    for (const Pair& p : touching)
        if (!Contains(_contacts, p)) {
            changes.push_back({p.first, p.second, true});
            changes.push_back({p.second, p.first, true});
        }
    // Must come before delivery: stillDue and InContact read the new contacts. The old list's
    // storage serves the next step.
    _contacts.swap(touching);
    if (changes.empty()) return;

    // Sequence numbers rather than addresses break ties, so the order does not vary with memory
    // layout.
    auto key = [](const Change& c) {
        return std::make_tuple(c.receiver->DeliveryPriority(), c.receiver->Sequence(), c.other->DeliveryPriority(),
                               c.other->Sequence(), c.enter);
    };
    std::sort(changes.begin(), changes.end(), [&](const Change& a, const Change& b) { return key(a) < key(b); });

    // A callback may take any collider out of the world (nothing is freed before the end of the step): each change
    // is checked against the world again before it is delivered.
    auto registered = [this](const Collider2D* c) {
        // Compares addresses only, so it comes before anything that reads the collider itself,
        // MakePair included.
        return std::any_of(_colliders.begin(), _colliders.end(), [c](const Entry& e) { return e.collider == c; });
    };
    for (const Change& change : changes) {
        if (!registered(change.receiver) || !registered(change.other)) continue;
        Collider2D& r = *change.receiver;
        Collider2D& o = *change.other;
        const Pair pair = MakePair(&r, &o);
        auto stillDue = [&] {
            if (!registered(&r) || !registered(&o) || !Live(r) || !Live(o)) return false;
            // Remove erases the pair from _contacts, so a collider taken out and put back by a
            // callback no longer gets its pending enter.
            return change.enter ? Contains(_contacts, pair) : !Contains(_contacts, pair);
        };
        if (!stillDue()) continue;
        Deliver(r, o, change.enter, stillDue);
    }
}

template <class F>
int TriggerWorld::Query(const ContactFilter2D& filter, std::span<Collider2D*> results, const Collider2D* self,
                        F&& test) const {
    int count = 0;
    for (const Entry& e : _colliders) {
        // Stops as soon as the span is full, so an empty span gives 0 without testing anything.
        if (static_cast<std::size_t>(count) >= results.size()) break;
        Collider2D* c = e.collider;
        if (c == self || !Live(*c) || !filter.Accepts(*c)) continue;
        if (test(*c)) results[count++] = c;
    }
    return count;
}

int TriggerWorld::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                                  std::span<Collider2D*> results) const {
    return Query(filter, results, &collider, [&](const Collider2D& c) { return collider.Overlaps(c); });
}

int TriggerWorld::OverlapPoint(glm::vec2 point, const ContactFilter2D& filter, std::span<Collider2D*> results) const {
    return Query(filter, results, nullptr, [&](const Collider2D& c) { return c.OverlapsPoint(point); });
}

int TriggerWorld::OverlapBox(glm::vec2 center, glm::vec2 size, float angle, const ContactFilter2D& filter,
                             std::span<Collider2D*> results) const {
    return Query(filter, results, nullptr, [&](const Collider2D& c) { return c.OverlapsBox(center, size, angle); });
}

}  // namespace Engine
