// `call` entries for the shift clock, the kitchen and serving, and the economy and crew. The
// private helpers (the generator, seating a guest, tips, emptying a stove, paying) stay out of
// reach, as the protocol says; `tick` drives them.
#include "platform/headless/protocol.h"

namespace tarragon::headless {

namespace {

template <typename F>
void Query(const char* name, F f) {
  RegisterCall(name, [f](Cafe& c, const Json&) { return Json(f(c)); });
}

template <typename F>
void Indexed(const char* name, F f) {
  RegisterCall(name, [f](Cafe& c, const Json& a) { return Json(f(c, Int(a, 0))); });
}

}  // namespace

static Registrar rules([] {
  // Shift clock and guest flow.
  Query("ReadySeat", [](Cafe& c) { return c.ReadySeat(); });
  Query("Crowd", [](Cafe& c) { return c.Crowd(); });
  Query("Dawn", [](Cafe& c) { return c.Dawn(); });

  // Kitchen and serving.
  Indexed("InProgress", [](Cafe& c, int d) { return c.InProgress(d); });
  Indexed("IsHot", [](Cafe& c, int p) { return c.IsHot(p); });
  Indexed("PanFor", [](Cafe& c, int d) { return c.PanFor(d); });
  Indexed("CountReady", [](Cafe& c, int d) { return c.CountReady(d); });
  Indexed("Complete", [](Cafe& c, int s) { return c.Complete(s); });
  Indexed("Complex", [](Cafe& c, int d) { return c.Complex(d); });
  Indexed("Demand", [](Cafe& c, int d) { return c.Demand(d); });
  RegisterCall("Cook", [](Cafe& c, const Json& a) { return Json(c.Cook(Int(a, 0), Bool(a, 1))); });
  Indexed("Instant", [](Cafe& c, int d) { return c.Instant(d); });
  Indexed("CollectPan", [](Cafe& c, int p) { return c.CollectPan(p); });
  Indexed("CleanPan", [](Cafe& c, int p) { return c.CleanPan(p); });
  Indexed("Sauce", [](Cafe& c, int p) { return c.Sauce(p); });
  Query("Moon", [](Cafe& c) { return c.Moon(); });
  Indexed("Serve", [](Cafe& c, int s) { return c.Serve(s); });

  // Economy, crew and upgrades.
  Indexed("Cost", [](Cafe& c, int i) { return c.Cost(i); });
  Indexed("Active", [](Cafe& c, int id) { return c.Active(id); });
  Query("HasChef", [](Cafe& c) { return c.HasChef(); });
  Query("Waiters", [](Cafe& c) { return c.Waiters(); });
  Indexed("Buy", [](Cafe& c, int i) { return c.Buy(i); });
  Indexed("Hire", [](Cafe& c, int id) { return c.Hire(id); });
  Indexed("Toggle", [](Cafe& c, int id) { return c.Toggle(id); });
  Indexed("Train", [](Cafe& c, int i) { return c.Train(i); });
  Indexed("Drink", [](Cafe& c, int i) { return c.Drink(i); });
  Indexed("Improve", [](Cafe& c, int d) { return c.Improve(d); });
  Indexed("BuyVenue", [](Cafe& c, int i) { return c.BuyVenue(i); });
  Indexed("BuyLicense", [](Cafe& c, int i) { return c.BuyLicense(i); });
  Query("Pet", [](Cafe& c) { return c.Pet(); });
});

}  // namespace tarragon::headless
