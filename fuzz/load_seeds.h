#pragma once
// Saves from several points of a campaign, played by the rules themselves: the seed corpus of the
// load fuzzer, and the inputs that the replay test always runs.
#include <string>
#include <utility>
#include <vector>

#include "model/cafe.h"
#include "model/record_json.h"

namespace tarragon::fuzzing {

inline void Play(Cafe& c, float seconds) {
  for (float t = 0; t < seconds && !c.done; t += 0.2f) {
    c.Tick(0.2f, nullptr, nullptr, nullptr);
    for (int d = 0; d < c.Dishes(); d++) {
      if (c.CountReady(d) < 1) c.Cook(d, false);
    }
    for (int p = 0; p < 3; p++) c.CollectPan(p);
    int seat = c.ReadySeat();
    if (seat >= 0) c.Serve(seat);
  }
}

inline std::vector<std::pair<std::string, std::string>> SeedSaves() {
  std::vector<std::pair<std::string, std::string>> seeds;
  auto keep = [&seeds](const std::string& name, const Cafe& c) {
    seeds.emplace_back(name, SaveText(c));
  };

  Cafe c;
  keep("fresh", c);
  c.Enter(1, 0, 0);
  c.Cook(0, false);
  Play(c, 20);
  keep("night1-shift", c);
  Play(c, 200);
  keep("night1-done", c);

  // Further along: furniture, upgrades and crew bought, a boss night and a realm later.
  c.coins = 20000;
  c.book.frontier = 12;
  c.Enter(5, 0, 0);
  c.Furnish(1, 470, 880, 395, 842);
  c.Furnish(8, 420, 520, 0, 0);
  c.UpgradeSeat(0);
  c.Buy(2);
  c.Buy(4);
  c.Hire(2);
  c.Expand();
  c.Cook(0, false);
  Play(c, 15);
  keep("night5-boss", c);
  Play(c, 200);
  keep("night5-done", c);
  c.book.venues = 2;
  c.Enter(11, 0, 0);
  c.Cook(0, false);
  Play(c, 40);
  keep("night11-incidents", c);

  Cafe late = c;
  late.book.frontier = 48;
  late.book.venues = 5;
  late.Enter(47, 0, 0);
  late.Cook(0, false);
  Play(late, 50);
  keep("night47-shift", late);

  Cafe daily = c;
  daily.Enter(4, 3, 20261229);
  daily.Cook(0, false);
  Play(daily, 30);
  keep("daily", daily);

  Cafe endless = c;
  endless.Enter(1, 1, 0);
  endless.Cook(0, false);
  Play(endless, 60);
  keep("endless", endless);

  seeds.emplace_back("legacy-format4",
                     R"({"version":4,"night":7,"mode":0,"served":21,"done":true,"started":true,)"
                     R"("stock":[1,0,2,0],"perks":[1,0,1,0,1],"coins":310})");
  seeds.emplace_back("legacy-midshift",
                     R"({"version":5,"night":9,"started":true,"time":41.5,"coins":80,)"
                     R"("orders":[0,2,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]})");
  return seeds;
}

}  // namespace tarragon::fuzzing
