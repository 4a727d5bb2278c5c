/*
 * Drives the application shell against a headless host and checks what comes out on both sides. A
 * typical test writes host state (preferences, screen, touches, frame time), boots the app, runs
 * frames, then reads the app's view and record and what the host has recorded. Boot must come
 * before Frame, because the app pointer is null until then. The link rule is tested alone, then
 * once through the view's contact callback.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/links.h"
#include "app/tarragon_app.h"
#include "model/record_json.h"
#include "platform/headless/headless_host.h"

using namespace tarragon;
using headless::HeadlessHost;

namespace {

// An unset variable becomes an empty string, because a std::string must not be built from a null
// pointer.
std::string DataDir() {
  const char* d = std::getenv("TARRAGON_DATA");
  return d ? d : "";
}

// A controller whose Draw fails, to check that the drawing state survives it.
struct Shell : ::testing::Test {
  // Declared before app, so it is built first and outlives the app that runs on it.
  HeadlessHost host{DataDir()};
  std::unique_ptr<TarragonApp> app;

  // Calling this again replaces the app but keeps the host and its preferences, which acts as a
  // relaunch. Preferences must therefore be set before the call.
  void Boot() {
    app = std::make_unique<TarragonApp>(host);
    app->StartUp();
  }
  void Frame(float dt) {
    host.frameTime = dt;
    app->RunFrame();
  }
};

}  // namespace

TEST_F(Shell, FirstLaunchMakesAFreshGameOnTheLanguageScreen) {
  Boot();
  ASSERT_TRUE(app->record);
  EXPECT_EQ(app->record->night, 1);
  EXPECT_EQ(app->view->page, Screen::Language);
  // Compares addresses: the view must work on the app's own record, not on a copy.
  EXPECT_EQ(&app->view->game, app->record.get());
  EXPECT_EQ(app->clips.size(), 5u);
}

TEST_F(Shell, StoredLanguageIsClamped) {
  // Values above 3 become 3 and open the map. A negative one becomes 0 but opens the language
  // screen, as on a first launch.
  struct Case {
    int stored, lang;
    Screen page;
  } cases[] = {
      {7, 3, Screen::Map}, {9, 3, Screen::Map}, {-5, 0, Screen::Language}, {2, 2, Screen::Map}};
  for (const Case& c : cases) {
    host.prefs[TarragonApp::LanguageKey] = c.stored;
    Boot();
    EXPECT_EQ(app->view->lang, c.lang) << c.stored;
    EXPECT_EQ(app->view->page, c.page) << c.stored;
  }
}

TEST_F(Shell, LayoutFollowsTheSafeAreaAndFallsBackToTheScreen) {
  host.prefs[TarragonApp::LanguageKey] = 1;
  Boot();
  host.screenWidth = 1080;
  host.screenHeight = 2400;
  // In turn: an empty area, one reaching 10 pixels past the right edge, one a pixel too tall, and
  // one starting left of the screen.
  PixelRect bad[] = {{0, 0, 0, 0}, {10, 0, 1080, 2400}, {0, 0, 1080, 2401}, {-1, 0, 100, 100}};
  for (const PixelRect& r : bad) {
    host.safe = r;
    app->Bounds();
    // On a 720 by 1400 canvas, 1080 / 720 gives scale 1.5, and 2400 / 1.5 - 1400 leaves 200 extra
    // units.
    EXPECT_FLOAT_EQ(app->frame.Scale, 1.5f);
    EXPECT_EQ(app->frame.Extra, 200);
    EXPECT_EQ(app->view->extra, 200);
  }
  host.safe = {0, 100, 1080, 2200};  // a bar at the bottom
  app->Bounds();
  // 2200 / 1.5 is 1466.67, so 66 whole units are extra. They cover 2199 pixels, and half of the
  // pixel left over joins the 100 above the area to make 100.5.
  EXPECT_EQ(app->frame.Extra, 66);
  EXPECT_FLOAT_EQ(app->frame.Top, 100.5f) << "the top edge counts from the top of the screen";
  EXPECT_EQ(app->view->extra, app->frame.Extra);
}

TEST_F(Shell, StallAdvancesAtMostAFifthOfASecond) {
  host.prefs[TarragonApp::LanguageKey] = 1;
  Boot();
  Frame(5);
  EXPECT_FLOAT_EQ(app->view->tick, 0.2f);
}

TEST_F(Shell, BackgroundFreezesEverythingAndSaves) {
  host.prefs[TarragonApp::LanguageKey] = 1;
  Boot();
  Frame(0.1f);
  int starts = host.musicStarts;
  app->PauseChanged(true);
  EXPECT_TRUE(host.musicPaused);
  EXPECT_FALSE(host.GetString(TarragonApp::Key, "").empty());
  Frame(0.1f);
  EXPECT_FLOAT_EQ(app->view->tick, 0.1f) << "nothing advanced in the background";
  app->PauseChanged(false);
  EXPECT_FALSE(host.musicPaused);
  EXPECT_EQ(host.musicStarts, starts) << "resumed where it was, not restarted";
  Frame(0.1f);
  EXPECT_FLOAT_EQ(app->view->tick, 0.2f);
}

TEST_F(Shell, GoingToTheBackgroundMidShiftSuspendsIt) {
  host.prefs[TarragonApp::LanguageKey] = 1;
  Boot();
  app->record->live = app->record->started = true;
  app->view->page = Screen::Floor;
  app->PauseChanged(true);
  EXPECT_EQ(app->view->page, Screen::Pause);
  Cafe saved;
  std::string error;
  ASSERT_TRUE(ReadRecord(host.GetString(TarragonApp::Key, ""), saved, error));
  // The stored shift still counts as started, so it was suspended rather than ended.
  EXPECT_TRUE(saved.started);
}

TEST_F(Shell, AutosaveCountsOnlyDuringARunningShift) {
  host.prefs[TarragonApp::LanguageKey] = 1;
  Boot();
  app->record->live = app->record->started = true;
  app->record->time = 500;
  app->view->page = Screen::Floor;
  for (int i = 0; i < 10; i++) Frame(0.2f);
  EXPECT_NEAR(app->autosave, 2.0f, 1e-4);
  app->view->page = Screen::Shop;
  Frame(0.2f);
  EXPECT_NEAR(app->autosave, 2.0f, 1e-4) << "paused, not reset";
  app->view->page = Screen::Floor;
  int before = host.flushes;
  // Ten more frames would bring the counter to 4.0. A new flush and a lower value show that a save
  // restarted the count.
  for (int i = 0; i < 10; i++) Frame(0.2f);
  EXPECT_GT(host.flushes, before);
  EXPECT_LT(app->autosave, 4.0f);
}

TEST_F(Shell, PointerRouting) {
  host.prefs[TarragonApp::LanguageKey] = 1;
  Boot();
  app->Bounds();
  // A touch that begins beside the canvas presses nothing.
  host.screenWidth = 1600;
  host.screenHeight = 2000;
  host.safe = {0, 0, 1600, 2000};
  // Height sets the scale here: 2000 / 1400 is about 1.43, which makes the canvas about 1029
  // pixels wide. So x = 10 lies beside it and x = 800 inside.
  app->Bounds();
  host.touchCount = 1;
  host.touch = {TouchPhase::Began, 10, 1000};
  Frame(0);
  EXPECT_FALSE(app->view->down);
  // Inside the canvas it does, and a cancel ends it without a release.
  host.touch = {TouchPhase::Began, 800, 1000};
  Frame(0);
  EXPECT_TRUE(app->view->down);
  host.touch = {TouchPhase::Stationary, 800, 1000};
  Frame(0);
  EXPECT_TRUE(app->view->down);
  host.touch = {TouchPhase::Cancelled, 800, 1000};
  Frame(0);
  EXPECT_FALSE(app->view->down);
  // With a touch present the mouse is not read.
  host.touch = {TouchPhase::Stationary, 800, 1000};
  // The stationary touch begins no press of its own, so a press seen here could come only from the
  // mouse.
  host.mouse = {800, 1000, true, false, false};
  Frame(0);
  EXPECT_FALSE(app->view->down);
}

TEST_F(Shell, ToneLengthsAndAttack) {
  host.prefs[TarragonApp::LanguageKey] = 1;
  Boot();
  auto click = app->Tone(305, 450, 0.10f);
  EXPECT_EQ(click.size(), 2205u);
  EXPECT_FLOAT_EQ(click[0], 0);
  // 0.45 * 22050 is 9922.5, and the half sample is dropped.
  EXPECT_EQ(app->Tone(660, 1320, 0.45f).size(), 9922u);
  for (float s : app->Tone(520, 781, 0.22f)) EXPECT_LE(std::fabs(s), 0.38f);
  // The pitch switches at the first i with i / n >= 0.42: 927 of 2205. Phase differences tell.
  auto phaseStep = [&](int i) {
    // Dividing by the decay, the attack and the 0.38 peak leaves the bare sine, whose arcsine is
    // the phase. Arcsine folds at a quarter turn, so samples i and i + 1 must lie on the same
    // slope; fabs covers the falling one. Index 0 would divide by zero.
    double a = std::asin(click[i] / ((1 - i / 2205.0) * std::min(1.0, 40 * i / 2205.0) * 0.38));
    double b = std::asin(click[i + 1] /
                         ((1 - (i + 1) / 2205.0) * std::min(1.0, 40 * (i + 1) / 2205.0) * 0.38));
    return std::fabs(b - a);
  };
  // The expected steps are about 0.087 and 0.128 radians, far enough apart for the tolerance to
  // tell the pitches.
  EXPECT_NEAR(phaseStep(900), 305 * 2 * M_PI / 22050, 2e-3);
  EXPECT_NEAR(phaseStep(940), 450 * 2 * M_PI / 22050, 2e-3);
  EXPECT_LT(926.0 / 2205, 0.42);
  EXPECT_GE(927.0 / 2205, 0.42);
}

TEST_F(Shell, MusicSelectionPitchAndRamp) {
  host.prefs[TarragonApp::LanguageKey] = 1;
  Boot();
  Cafe& c = *app->record;
  Frame(0.2f);
  EXPECT_EQ(app->tuneId, 0);
  EXPECT_NEAR(host.musicVolume, 0.27f, 1e-5);
  // The volume moves by 0.27 in 0.2 seconds, so a second full step would reach 0.54; it stops at
  // 0.335 instead. The way down has the same rate: 0.335 - 0.27 is 0.065, then zero.
  Frame(0.2f);
  EXPECT_FLOAT_EQ(host.musicVolume, 0.335f);
  c.music = 2;
  Frame(0.2f);
  EXPECT_FLOAT_EQ(host.musicVolume, 0.065f);
  Frame(0.2f);
  EXPECT_FLOAT_EQ(host.musicVolume, 0);
  app->view->zone = 3;
  Frame(0.01f);
  // The zone change picks and starts a new tune even though the volume is at zero.
  EXPECT_EQ(app->tuneId, 48);
  EXPECT_NE(host.musicClip, 0);
  EXPECT_TRUE(host.musicPlaying);
  ClipHandle first = app->variation;
  c.live = true;
  c.boss = 1;
  app->view->zone = 0;
  Frame(0.01f);
  EXPECT_EQ(app->tuneId, 1);
  EXPECT_EQ(host.liveClips.count(first), 0u) << "the previous tune is destroyed";
  c.started = true;
  c.kind = 0;
  c.time = 10;
  Frame(0.01f);
  EXPECT_FLOAT_EQ(host.musicPitch, 1.26f);
  c.kind = 1;
  Frame(0.01f);
  EXPECT_FLOAT_EQ(host.musicPitch, 1);
  c.kind = 3;
  c.done = true;
  Frame(0.01f);
  EXPECT_FLOAT_EQ(host.musicPitch, 1);
}

// The one rule every host hands links through: the screens, the shell and the window all ask it.
TEST(Links, OnlyCleanMailAndWebAddressesAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The list type is spelled out because a loop cannot deduce it from nested braces.
  for (const Case& c : std::initializer_list<Case>{
           {"mailto:night.cook@tarragon.example", true},
           {"https://messenger.example/night_cook", true},
           {"http://messenger.example/", false},
           {"file:///etc/passwd", false},
           {"javascript:alert(1)", false},
           {"tg://resolve?domain=x", false},
           {"https://a.example/ b", false},
           {"https://a.example/\n--flag", false},
           {"mailto:", false},
           {"", false},
       })
    EXPECT_EQ(OpenableLink(c.url), c.openable) << c.url;
}

TEST_F(Shell, ARefusedLinkReachesNoHost) {
  Boot();
  app->view->contact("javascript:alert(1)", false);
  app->view->contact("https://messenger.example/a", false);
  // A count of one shows the first link was dropped, and stops the test before indexing an empty
  // list.
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0], "https://messenger.example/a");
}
