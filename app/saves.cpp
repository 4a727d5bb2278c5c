// The save slots: which stored copy of the record is adopted at start-up, and how it is written.
#include <algorithm>
#include <exception>

#include "app/tarragon_app.h"
#include "locale/locale.h"
#include "model/json_nesting.h"
#include "model/record_json.h"

namespace tarragon {

namespace {

bool Adoptable(const std::string& text) {
  try {
    Cafe cafe;
    std::string error;
    return NestingWithin(text) && ReadRecord(text, cafe, error) && cafe.Valid() &&
           cafe.CampaignValid();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::unique_ptr<Cafe> TarragonApp::LoadSaves() {
  // Newest first; the last two were written by older versions and need their campaign rebuilt.
  const char* const keys[] = {Key, BackupKey, OlderKey, LegacyKey};
  for (int k = 0; k < 4; k++) {
    std::string text = host.GetString(keys[k], "");
    if (text.empty()) continue;
    try {
      auto cafe = std::make_unique<Cafe>();
      std::string error = "nested more than " + std::to_string(MaxNesting) + " levels deep";
      if (!NestingWithin(text) || !ReadRecord(text, *cafe, error, k >= 2)) {
        host.Warn(std::string("save ") + keys[k] + " is unreadable: " + error);
        continue;
      }
      if (k >= 2) cafe->ImportLegacy();
      if (cafe->Valid() && cafe->CampaignValid()) return cafe;
    } catch (const std::exception& e) {
      host.Warn(std::string("save ") + keys[k] + " could not be loaded: " + e.what());
    }
  }
  return nullptr;
}

void TarragonApp::Save() {
  if (!view || !record) return;
  autosave = 0;
  std::string text;
  try {
    text = SaveText(*record);
  } catch (const std::exception&) {
    // Only a text that is not UTF-8 (a flash message cut inside a letter) fails to encode; a save
    // with that letter replaced beats losing every later save of the session.
    try {
      text = ToJson(*record).dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
      host.Warn(std::string("the game could not be saved: ") + e.what());
      return;
    }
  }
  // The backup is the generation to fall back to: a rejected record (the reason the game may
  // have started from the backup) must never take the place of the one good copy.
  std::string previous = host.GetString(Key, "");
  if (!previous.empty() && (previous == passed || Adoptable(previous))) {
    passed = previous;
    host.SetString(BackupKey, previous);
  }
  host.SetString(Key, text);
  host.Flush();
}

// A read-only or full save folder fails every save the same way: the player is told once, the
// saves go on trying quietly, and a new reason (or the same one after a recovery) is told again.
void TarragonApp::WatchStore(float delta) {
  troubleTime -= delta;
  StoreTrouble now = host.SaveTrouble();
  if (now == told) return;
  told = now;
  troubleTime = now == StoreTrouble::None ? 0 : 6;
}

void TarragonApp::DrawStoreNotice(Painter& pen) {
  if (troubleTime <= 0 || told == StoreTrouble::None) return;
  const char* key = told == StoreTrouble::ReadOnly ? "@saveReadOnly"
                    : told == StoreTrouble::Full   ? "@saveFull"
                                                   : "@saveFailed";
  pen.Box(30, 150, 660, 84, 0xE0A040, 16, 1);
  pen.Box(33, 153, 654, 78, 0x3A1518, 14, 1);
  pen.Text(Locale::Display(key, std::clamp(view->lang, 0, 3)), 360, 192, 24, 0xFFF1DC, 620);
}

}  // namespace tarragon
