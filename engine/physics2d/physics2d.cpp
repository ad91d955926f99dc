/*
 * Tests pairs of enabled colliders each frame and keeps the overlaps in contacts_, so that a
 * change between frames becomes an enter or exit call. Handlers may disable or destroy colliders,
 * which comes back in through EndContactsOf while the list is being walked. Contacts are therefore
 * only marked as ended, and Compact erases them once walking_ is back to zero. OverlapPoint is
 * separate from this and picks the top collider at a point.
 */
#include "engine/physics2d/physics2d.h"

#include <climits>
#include <memory>

#include "engine/app/app.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_handlers.h"
#include "engine/render/draw.h"

namespace engine {

namespace {

// What decides which of several colliders under a point is on top.
struct Depth {
  // The lowest key, so a collider with no drawable ranks below those whose drawable has a higher
  // one.
  SortKey key{INT_MIN, INT_MIN};
  float z = 0;
};

Depth DepthOf(const Collider2D &c) {
  Depth d;
  d.z = c.transform()->position().z;
  if (const auto *drawable = c.gameObject()->GetComponentInChildren<WorldDrawable>())
    d.key = drawable->sortKey();
  return d;
}

bool Above(const Depth &a, const Depth &b) {
  if (a.key != b.key) return a.key > b.key;
  return a.z <= b.z; // equal: the later one, which the caller visits last
}

bool Live(const Collider2D *c) { return c && c->isActiveAndEnabled(); }

// `other` is read again for each handler, since an earlier one may have destroyed it.
void TellEnter(Collider2D &self, const Ref<Collider2D> &other) {
  CallHandlers<TriggerHandler>(*self.gameObject(), [&](TriggerHandler &h) {
    if (Collider2D *o = other.get()) h.OnTriggerEnter2D(*o);
  });
}

void TellExit(Collider2D &self, const Ref<Collider2D> &other) {
  CallHandlers<TriggerHandler>(*self.gameObject(), [&](TriggerHandler &h) {
    if (Collider2D *o = other.get()) h.OnTriggerExit2D(*o);
  });
}

} // namespace

Physics2D &Physics2D::Install(App &app) {
  if (Physics2D *existing = app.FindService<Physics2D>()) return *existing;
  return app.AddService(std::make_unique<Physics2D>());
}

Physics2D *Physics2D::Current() {
  return App::Exists() ? App::Current().FindService<Physics2D>() : nullptr;
}

Collider2D *Physics2D::OverlapPoint(Vec2 world, bool (*accept)(const Collider2D &)) {
  Collider2D *best = nullptr;
  Depth bestDepth;
  for (const Ref<Collider2D> &ref : Collider2D::Enabled()) {
    Collider2D *c = ref.get();
    // Enabled() can still hold destroyed entries, so Live comes before anything touches the
    // collider.
    if (!Live(c) || !c->OverlapPoint(world) || (accept && !accept(*c))) continue;
    const Depth d = DepthOf(*c);
    if (!best || Above(d, bestDepth)) {
      best = c;
      bestDepth = d;
    }
  }
  return best;
}

size_t Physics2D::contactCount() const {
  size_t n = 0;
  for (const Contact &c : contacts_) n += c.ended ? 0 : 1;
  return n;
}

void Physics2D::EarlyUpdate() {
  // Held for the whole step, so that contacts ended by handlers stay in place until the end.
  ++walking_;
  colliders_.clear();
  for (const Ref<Collider2D> &c : Collider2D::Enabled())
    if (Live(c.get())) colliders_.push_back(c);
  for (Contact &c : contacts_) c.seen = false;

  // Starting j after i visits each pair once and never pairs a collider with itself. No handler
  // runs in this loop, the only place where contacts are added.
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D *a = colliders_[i].get();
    if (!Live(a)) continue;
    // Stays valid through the inner loop, because each b writes to its own buffers.
    const Shape2D &shapeA = a->WorldShape();
    for (size_t j = i + 1; j < colliders_.size(); ++j) {
      Collider2D *b = colliders_[j].get();
      if (!Live(b) || !(a->isTrigger || b->isTrigger) || a->gameObject() == b->gameObject())
        continue;
      if (!ShapesOverlap(shapeA, b->WorldShape())) continue;
      Contact *found = nullptr;
      for (Contact &c : contacts_)
        if (!c.ended && ((c.a == a && c.b == b) || (c.a == b && c.b == a))) found = &c;
      // A new contact starts out as seen, or the exit loop below would end it before its enter.
      if (found) found->seen = true;
      else contacts_.push_back({colliders_[i], colliders_[j], true});
    }
  }

  // Handlers may disable colliders (ending contacts) while these loops run: walk by index.
  for (size_t i = 0; i < contacts_.size(); ++i)
    if (!contacts_[i].seen && !contacts_[i].ended) End(contacts_[i]);
  for (size_t i = 0; i < contacts_.size(); ++i) {
    if (contacts_[i].ended || !contacts_[i].fresh) continue;
    contacts_[i].fresh = false;
    const Ref<Collider2D> a = contacts_[i].a, b = contacts_[i].b;
    if (!a || !b) continue;
    // Set before the call: if a's handler ends this contact, End must still tell a of the exit.
    contacts_[i].aEntered = true;
    TellEnter(*a, b);
    // If a's handler ended the contact, b hears neither enter nor exit.
    if (contacts_[i].ended || !a || !b) continue;
    contacts_[i].bEntered = true;
    TellEnter(*b, a);
  }
  --walking_;
  Compact();
}

void Physics2D::End(Contact &contact) {
  // Marked before the handlers run, so a nested EndContactsOf skips this contact instead of
  // telling its exit twice.
  contact.ended = true;
  const Ref<Collider2D> a = contact.a, b = contact.b;
  if (contact.aEntered && a && b) TellExit(*a, b);
  // Both are checked again, since a's exit handler may have destroyed either one.
  if (contact.bEntered && a && b) TellExit(*b, a);
}

void Physics2D::EndContactsOf(const Collider2D &collider) {
  ++walking_;
  for (size_t i = 0; i < contacts_.size(); ++i) {
    Contact &c = contacts_[i];
    if (!c.ended && (c.a == &collider || c.b == &collider)) End(c);
  }
  --walking_;
  Compact();
}

// If an exit handler in EarlyUpdate disables a collider, walking_ goes from 1 to 2 and back to 1,
// so the nested call erases nothing and EarlyUpdate's own call does it at 0.
void Physics2D::Compact() {
  // Never under a walk of the list: an exit handler may disable another collider, whose ending
  // contacts must not move the ones being walked.
  if (walking_ > 0) return;
  std::erase_if(contacts_, [](const Contact &c) { return c.ended; });
}

} // namespace engine
