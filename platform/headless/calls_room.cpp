// `call` entries for the dining-room layout (the save checks are registered with the record).
#include "platform/headless/protocol.h"

namespace tarragon::headless {

// Arguments are read by position from the `args` array, so the indices here are the calling
// convention: reordering them breaks existing scripts. The readers throw ProtocolError on a
// missing or mistyped argument before the Cafe method is entered.
static Registrar room([] {
  RegisterCall("Own", [](Cafe& c, const Json& a) { return Json(c.Own(Int(a, 0))); });
  RegisterCall("Quote", [](Cafe& c, const Json& a) { return Json(c.Quote(Int(a, 0))); });
  RegisterCall("Expansion", [](Cafe& c, const Json&) { return Json(c.Expansion()); });
  RegisterCall("Inside",
               [](Cafe& c, const Json& a) { return Json(c.Inside(Float(a, 0), Float(a, 1))); });
  RegisterCall("Near", [](Cafe& c, const Json& a) {
    return Json(c.Near(Float(a, 0), Float(a, 1), Float(a, 2), Float(a, 3), Float(a, 4)));
  });
  // Int refuses 3.0 while Float accepts a plain 3, so arguments 0, 3 and 4 have to be written
  // without a decimal point.
  RegisterCall("Fits", [](Cafe& c, const Json& a) {
    return Json(c.Fits(Int(a, 0), Float(a, 1), Float(a, 2), Int(a, 3), Int(a, 4)));
  });
  RegisterCall("Clear", [](Cafe& c, const Json& a) {
    return Json(c.Clear(Int(a, 0), Float(a, 1), Float(a, 2), Int(a, 3), Float(a, 4), Float(a, 5)));
  });
  RegisterCall("Furnish", [](Cafe& c, const Json& a) {
    return Json(c.Furnish(Int(a, 0), Float(a, 1), Float(a, 2), Float(a, 3), Float(a, 4)));
  });
  // Takes the same six argument types in the same order as Clear.
  RegisterCall("Move", [](Cafe& c, const Json& a) {
    return Json(c.Move(Int(a, 0), Float(a, 1), Float(a, 2), Int(a, 3), Float(a, 4), Float(a, 5)));
  });
  RegisterCall("UpgradeSeat",
               [](Cafe& c, const Json& a) { return Json(c.UpgradeSeat(Int(a, 0))); });
  RegisterCall("Expand", [](Cafe& c, const Json&) { return Json(c.Expand()); });
});

}  // namespace tarragon::headless
