/*
 * Drives the game between a Host and the Diner view over one shared record. StartUp must run
 * before RunFrame, which uses record and view without checking them. A frame maps the first touch
 * or the mouse onto the canvas through the shared layout, advances the view, then lets the music,
 * the store watch and the autosave follow from the new state. Painting is a separate call that
 * uses the same layout, and pausing stops the frames and saves.
 */
#include "app/tarragon_app.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/links.h"
#include "locale/locale.h"
#include "music/score.h"

namespace tarragon {

TarragonApp::TarragonApp(Host& h) : host(h) {}

TarragonApp::~TarragonApp() {
  if (variation) host.DestroyClip(variation);
}

void TarragonApp::StartUp() {
  // The callbacks stored here and below capture this, so the app must stay at one address while
  // painter and view live.
  painter = std::make_unique<CanvasPainter>(
      host.Drawing(),
      [this](const std::string& name, std::string& out) { return host.LoadText(name, out); },
      [this](const std::string& message) { host.Warn(message); });
  record = LoadSaves();
  std::string dictionary, forms;
  if (!host.LoadText("Dictionary", dictionary)) host.Warn("resource Dictionary is missing");
  if (!host.LoadText("Forms", forms)) host.Warn("resource Forms is missing");
  Locale::Init(dictionary, forms);
  // Damaged tables still start the game: untranslated or unshaped text beats no game at all.
  if (!dictionary.empty() && Locale::Display("@liftFood", 1) == "@liftFood") {
    host.Warn("resource Dictionary holds no usable row: the texts show untranslated");
  }
  // Two joined letters beh, made from their bytes: a probe, no text the player sees.
  const std::string probe = std::string{'\xd8', '\xa8', '\xd8', '\xa8'};
  if (!forms.empty() && Locale::Shape(probe) == probe) {
    host.Warn("resource Forms holds no usable letter: Arabic-script text is drawn unshaped");
  }
  // A stored save wins over the handed-in record; a fresh Cafe is the last resort, so record is
  // set before view takes its reference.
  if (!record) record = handed ? std::move(handed) : std::make_unique<Cafe>();
  // A missing key gives -1, which reaches Diner as it is; a stored 7 would become 3.
  int language = std::clamp(host.GetInt(LanguageKey, -1), -1, 3);
  view = std::make_unique<Diner>(*record, language);
  std::string contacts;
  if (host.LoadText("Contacts", contacts)) view->LoadContacts(contacts);
  view->languageChanged = [this](int index) { host.SetInt(LanguageKey, index); };
  view->coached = host.GetInt(CoachKey, 0) != 0;
  view->coachDismissed = [this] { host.SetInt(CoachKey, 1); };
  view->contact = [this](const std::string& value, bool copy) {
    if (copy) {
      host.SetClipboard(value);
    } else if (OpenableLink(value)) {
      host.OpenUrl(value);
    } else {
      host.Warn("refused to open a link that is neither mailto: nor https:");
    }
  };
  // Each row is start frequency, end frequency and seconds, as Tone takes them; the row number is
  // the index view->sound receives, so reordering rows changes which event plays which chime.
  static constexpr float Chimes[Sound::Count][3] = {{305, 450, 0.10f},
                                                    {520, 781, 0.22f},
                                                    {740, 1108, 0.18f},
                                                    {244, 146, 0.24f},
                                                    {660, 1320, 0.45f}};
  clips.clear();
  for (const auto& c : Chimes)
    clips.push_back(host.CreateClip("Cafe chime", Tone(c[0], c[1], c[2])));
  view->sound = [this](int i) {
    if (i >= 0 && i < static_cast<int>(clips.size())) host.PlayOnce(clips[i], 0.32f);
  };
  view->save = [this] { Save(); };
  // The daily challenge is the same for everyone on a date: the date is the host's local one.
  view->date = [this] { return host.LocalDate(); };
  baseSong = host.LoadClip("VuzaVizuz");
  if (!baseSong)
    host.Warn("song VuzaVizuz is missing or cannot be decoded: the first realm is quiet");
  // Music starts silent and MusicStep fades it in. tuneId starts at 0, the base song's number, so
  // the first step doesn't restart it.
  host.MusicSetVolume(0);
  host.MusicSetLoop(true);
  host.MusicSetClip(baseSong);
  if (baseSong) host.MusicPlay();
}

void TarragonApp::RunFrame() {
  if (background) return;
  Bounds();
  if (host.BackPressed()) view->Back();
  if (host.TouchCount() > 0) {
    TouchPoint t = host.FirstTouch();
    switch (t.phase) {
      case TouchPhase::Began:
        TouchAt(t.x, t.y, 0);
        break;
      case TouchPhase::Moved:
        TouchAt(t.x, t.y, 1);
        break;
      case TouchPhase::Ended:
        TouchAt(t.x, t.y, 2);
        break;
      case TouchPhase::Cancelled:
        view->CancelPointer();
        break;
      case TouchPhase::Stationary:
        break;
    }
  } else {
    MouseButton m = host.Mouse();
    if (m.pressed) {
      TouchAt(m.x, m.y, 0);
    } else if (m.held) {
      TouchAt(m.x, m.y, 1);
    } else if (m.released) {
      TouchAt(m.x, m.y, 2);
    }
  }
  // A three-second stall advances the game by only 0.2 s, and a negative frame time by nothing.
  float delta = std::min(0.2f, std::max(0.0f, host.FrameTime()));
  view->Update(delta);
  MusicStep(delta);
  WatchStore(delta);
  if (view->page == Screen::Floor && record->started) {
    autosave += delta;
    // Save sets autosave back to 0, so the next one comes after four more seconds on the floor.
    if (autosave >= 4) Save();
  }
}

// Phase 0 presses, 1 drags, 2 releases. Only a press must fall on the canvas, so a drag that
// leaves it still gets its release. With a full 1080 x 2400 screen the scale is 1.5, and a touch
// at (540, 600) from the bottom lands on (360, 1200).
void TarragonApp::TouchAt(float px, float py, int phase) {
  float x = frame.LocalX(px);
  float y = frame.LocalY(static_cast<float>(host.ScreenHeight()) - py);
  if (phase == 1) {
    view->Drag(x, y);
  } else if (phase == 2) {
    view->Release(x, y);
  } else if (x >= 0 && x <= PortraitLayout::Width && y >= 0 && y <= frame.Height()) {
    view->Press(x, y);
  }
}

void TarragonApp::Bounds() {
  float sw = static_cast<float>(host.ScreenWidth());
  float sh = static_cast<float>(host.ScreenHeight());
  PixelRect safe = host.SafeArea();
  // The negated comparisons also reject NaN, which would pass a plain "less than" test.
  if (!(safe.width >= 1) || !(safe.height >= 1) || !(safe.x >= 0) || !(safe.y >= 0) ||
      safe.x + safe.width > sw || safe.y + safe.height > sh) {
    safe = {0, 0, sw, sh};
  }
  // PortraitLayout counts from the top: on a 2400-pixel screen, a safe area with y 60 and height
  // 2200 starts at 140. The minimum of 1 keeps Scale above zero, since LocalX and LocalY divide by
  // it.
  PortraitLayout next(safe.x, sh - (safe.y + safe.height), std::max(safe.width, 1.0f),
                      std::max(safe.height, 1.0f));
  if (next.Scale != frame.Scale || next.Left != frame.Left || next.Top != frame.Top ||
      next.Extra != frame.Extra) {
    if (view) view->Resize(next.Extra);
    frame = next;
  }
}

void TarragonApp::PaintFrame(bool repaint) {
  Bounds();
  if (!repaint || !view || !painter) return;
  Surface& s = host.Drawing();
  Transform matrix = s.GetTransform();
  Rgba tint = s.GetTint();
  // The backdrop is drawn in raw screen pixels, so it also covers the margins outside the canvas.
  s.SetTransform({});
  painter->Backdrop(view->Zone(), !view->IsJourney(), static_cast<float>(host.ScreenWidth()),
                    static_cast<float>(host.ScreenHeight()));
  s.SetTransform({frame.Left, frame.Top, frame.Scale, frame.Scale});
  s.BeginClip(0, 0, PortraitLayout::Width, frame.Height());
  try {
    Painter& pen = drawThrough ? *drawThrough : *painter;
    view->Draw(pen);
    DrawStoreNotice(pen);
  } catch (...) {
    // The same clean-up as on the normal path, so a throwing draw leaves no open clip or changed
    // transform on the host's surface.
    s.EndClip();
    s.SetTransform(matrix);
    s.SetTint(tint);
    throw;
  }
  s.EndClip();
  s.SetTransform(matrix);
  s.SetTint(tint);
}

void TarragonApp::PauseChanged(bool paused) {
  background = paused;
  if (paused) {
    host.MusicPause();
  } else {
    host.MusicResume();
    return;
  }
  if (!view) return;
  view->CancelPointer();
  // Suspend comes before Save, so whatever it changes in the record is stored too.
  if (view->page == Screen::Floor && record->started) view->Suspend();
  Save();
}

void TarragonApp::Quit() {
  Save();
}

std::vector<float> TarragonApp::Tone(float f, float end, float length) {
  int n = static_cast<int>(length * 22050);
  std::vector<float> samples(static_cast<size_t>(std::max(0, n)));
  float phase = 0;
  for (int i = 0; i < n; i++) {
    float b = static_cast<float>(i) / n;
    // Phase accumulates instead of being computed from i, so the wave stays continuous when the
    // frequency switches at 42% of the length.
    phase += (b < 0.42f ? f : end) * 2 * std::numbers::pi_v<float> / 22050;
    // The rise takes the first 1/40 of the tone, about 55 of 2205 samples for 0.10 s, and the
    // linear fall reaches almost zero at the end, which avoids clicks.
    samples[i] = (1 - b) * std::min(1.0f, 40 * b) * std::sin(phase) * 0.38f;
  }
  return samples;
}

void TarragonApp::MusicStep(float delta) {
  // A script may set any boss id; the tunes exist for 1..12 only.
  int boss = record->live ? std::clamp(record->boss, 0, 12) : 0;
  // Boss stays below 16, so each pair has its own number: zone 2 with boss 5 gives 37. Only zone 0
  // without a boss gives 0, the base song.
  int tune = boss + 16 * view->Zone();
  if (tune != tuneId) {
    tuneId = tune;
    if (variation) host.DestroyClip(variation);
    // Cleared because tune 0 creates no replacement, and the destructor would otherwise destroy
    // the same clip again.
    variation = 0;
    if (tuneId != 0) {
      variation = host.CreateClip("Tarragon score", Score::Render(view->Zone(), boss));
    }
    ClipHandle clip = tuneId != 0 ? variation : baseSong;
    host.MusicSetClip(clip);
    if (clip) host.MusicPlay();
  }
  bool closing = record->live && record->started && record->kind != Run::Endless &&
                 record->kind != Run::Survival && record->time <= 15 && !record->done;
  host.MusicSetPitch(closing ? 1.26f : 1.0f);
  float target = record->music == 1 ? 0.115f : record->music == 2 ? 0.0f : 0.335f;
  float volume = host.MusicVolume();
  float stepSize = 1.35f * delta;
  // Snapping within one step stops the volume from swinging around its target. At 1/60 s a step is
  // 0.0225, so going from 0.335 to 0.115 takes ten frames.
  if (std::fabs(volume - target) <= stepSize) {
    volume = target;
  } else {
    volume += volume < target ? stepSize : -stepSize;
  }
  host.MusicSetVolume(volume);
}

}  // namespace tarragon
