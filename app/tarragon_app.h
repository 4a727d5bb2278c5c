#pragma once
// The game's entry object and its only contact with the host platform.
#include <memory>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/portrait_layout.h"
#include "model/cafe.h"
#include "render/canvas_painter.h"
#include "screens/diner.h"

namespace tarragon {

class TarragonApp {
 public:
  static constexpr const char* Key = "tarragon.ember.chronicle10";
  static constexpr const char* BackupKey = "tarragon.ember.chronicle10.backup";
  static constexpr const char* OlderKey = "tarragon.cafe.v5";
  static constexpr const char* LanguageKey = "tarragon.language";
  // 1 once the player has closed the first night's coach.
  static constexpr const char* CoachKey = "tarragon.coach";
  static constexpr const char* LegacyKey = "tarragon.cafe.v4";

  explicit TarragonApp(Host& host);
  ~TarragonApp();

  // Entry operations, called by the host on its main thread.
  void StartUp();
  void RunFrame();
  void PaintFrame(bool repaint);
  void PauseChanged(bool paused);
  void Quit();

  // Inner operations.
  void Bounds();
  void TouchAt(float px, float py, int phase);
  void Save();
  // The save slots in their order; the first record that passes both checks, or none.
  std::unique_ptr<Cafe> LoadSaves();
  std::vector<float> Tone(float f, float end, float length);
  void MusicStep(float delta);
  // Notices a change in whether progress reaches permanent storage; draws the notice.
  void WatchStore(float delta);
  void DrawStoreNotice(Painter& pen);

  Host& host;
  std::unique_ptr<Cafe> record;  // the one game record; `view` refers to it
  std::unique_ptr<Diner> view;
  std::unique_ptr<CanvasPainter> painter;
  std::vector<ClipHandle> clips;
  ClipHandle baseSong = 0;
  ClipHandle variation = 0;
  int tuneId = 0;
  float autosave = 0;
  PortraitLayout frame;
  bool background = false;
  // When set, the controller draws through this painter instead (the headless host records).
  Painter* drawThrough = nullptr;
  // The save trouble last told to the player, and how long its notice still shows.
  StoreTrouble told = StoreTrouble::None;
  float troubleTime = 0;
  // The last text of the first key found fit to become the backup (a repeated save skips the
  // check).
  std::string passed;
  // A record handed in by the host, taken when no save slot gives one (scripts set one up).
  std::unique_ptr<Cafe> handed;
};

}  // namespace tarragon
