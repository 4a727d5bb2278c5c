// `call` entries for the campaign, the run modes and the shift outcome, the incidents and the boss
// battles, and the `today` op that stands in for the device's local date.
#include "platform/headless/protocol.h"

namespace tarragon::headless {

static Registrar campaign([] {
  RegisterCall("Infinite", [](Cafe& c, const Json&) { return Json(c.Infinite()); });
  RegisterCall("GoalFor", [](Cafe& c, const Json& a) { return Json(c.GoalFor(Int(a, 0))); });
  RegisterCall("Goal", [](Cafe& c, const Json&) { return Json(c.Goal()); });
  RegisterCall("LossCap", [](Cafe& c, const Json&) { return Json(c.LossCap()); });
  RegisterCall("Won", [](Cafe& c, const Json&) { return Json(c.Won()); });
  RegisterCall("SalesGoal", [](Cafe& c, const Json&) { return Json(c.SalesGoal()); });
  RegisterCall("Bonus", [](Cafe& c, const Json&) { return Json(c.Bonus()); });
  RegisterCall("Quest", [](Cafe& c, const Json&) { return Json(c.Quest()); });
  RegisterCall("Prize", [](Cafe& c, const Json&) { return Json(c.Prize()); });
  RegisterCall("Collect", [](Cafe& c, const Json&) { return Json(c.Collect()); });
  RegisterDatedCall("Today", [](Cafe&, const Json&, int today) { return Json(today); });
  RegisterCall("DailyPrize", [](Cafe& c, const Json&) { return Json(c.DailyPrize()); });
  RegisterCall("SetMode", [](Cafe& c, const Json& a) {
    c.SetMode(Int(a, 0));
    return Json();
  });
  // A daily challenge entered with day 0 is today's, as from the screens.
  RegisterDatedCall("Enter", [](Cafe& c, const Json& a, int today) {
    int day = Int(a, 2);
    return Json(c.Enter(Int(a, 0), Int(a, 1), day != 0 ? day : today));
  });
  RegisterCall("Finish", [](Cafe& c, const Json&) {
    c.Finish();
    return Json();
  });

  RegisterCall("Forecast", [](Cafe& c, const Json& a) {
    c.Forecast(Int(a, 0));
    return Json();
  });
  RegisterCall("CatchMouse", [](Cafe& c, const Json& a) {
    c.CatchMouse(Int(a, 0));
    return Json();
  });
  RegisterCall("Repair", [](Cafe& c, const Json& a) { return Json(c.Repair(Int(a, 0))); });
  RegisterCall("Spell", [](Cafe& c, const Json&) { return Json(c.Spell()); });
  RegisterCall("EventOn", [](Cafe& c, const Json&) { return Json(c.EventOn()); });
  RegisterCall("BurnDelay", [](Cafe& c, const Json&) { return Json(c.BurnDelay()); });
  RegisterCall("Say", [](Cafe& c, const Json& a) {
    c.Say(Str(a, 0));
    return Json();
  });
  RegisterCall("Hand", [](Cafe& c, const Json& a) { return Json(c.Hand(Int(a, 0))); });
  RegisterCall("Races", [](Cafe& c, const Json&) { return Json(c.Races()); });
  RegisterCall("Ordered", [](Cafe& c, const Json&) { return Json(c.Ordered()); });
  RegisterCall("Triple", [](Cafe& c, const Json&) { return Json(c.Triple()); });
  RegisterCall("Magic", [](Cafe& c, const Json&) { return Json(c.Magic()); });

  RegisterOp("today", [](Session& s, const Json& line) {
    int date = IntField(line, "date");
    if (date < 0) throw ProtocolError("date must be a yyyymmdd key");
    // The session's own host: the shell and the calls read it, no other session sees it.
    s.host->date = date;
    return Ok();
  });
});

}  // namespace tarragon::headless
