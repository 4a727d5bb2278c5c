#pragma once
// The load path of the save slots driven by arbitrary bytes. The libFuzzer target and the test that
// replays the committed corpus share it, so a crash once found stays a regression case.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/tarragon_app.h"
#include "model/cafe.h"
#include "model/record_json.h"
#include "platform/headless/headless_host.h"

namespace tarragon::fuzzing {

// Empty when the input kept every promise of the loader, else what broke. Memory faults and
// undefined behaviour are the sanitizers' to report.
inline std::string LoadPath(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // As the current save and as the oldest one, which goes through the legacy import.
  for (const char* key : {TarragonApp::Key, TarragonApp::LegacyKey}) {
    headless::HeadlessHost host("");
    host.prefs[key] = text;
    TarragonApp app(host);
    std::unique_ptr<Cafe> cafe = app.LoadSaves();
    if (!cafe) continue;

    // What was adopted once must be adopted again after the next save.
    Cafe again;
    std::string error;
    if (!ReadRecord(SaveText(*cafe), again, error)) {
      return std::string("an adopted record does not read back: ") + error;
    }
    if (!again.Valid() || !again.CampaignValid()) return "an adopted record fails after a save";

    // Play on from the loaded state: no rule may step outside its arrays on an adopted record.
    for (int i = 0; i < 40 && !cafe->done; i++) cafe->Tick(0.1f, nullptr, nullptr, nullptr);
    cafe->coins = 100000;
    cafe->Furnish(1, 360, 700, 290, 700);
    cafe->Furnish(6, 470, 880, 0, 0);
    cafe->Move(0, 330, 600, 15, 255, 562);
    cafe->UpgradeSeat(cafe->capacity - 1);
    cafe->Expand();
    for (int i = 0; i < 10 && !cafe->done; i++) cafe->Tick(0.1f, nullptr, nullptr, nullptr);
    SaveText(*cafe);
  }
  return {};
}

}  // namespace tarragon::fuzzing
