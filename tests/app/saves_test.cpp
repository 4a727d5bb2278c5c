/*
 * Runs the app on an in-memory store to check how saves are chosen, written and reported. Loading
 * tries the newest key, its backup, then two older keys, and stops at the first usable record; the
 * older keys pass through an import. Saving moves the previous sound text to the backup before the
 * new one takes its place. The fixture builds records as text, puts them into the host's prefs,
 * and reads the outcome from the returned record, the keys read, the warnings and the flush count.
 * The last tests look at the painted notice for a store that cannot be written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/tarragon_app.h"
#include "model/record_json.h"
#include "platform/headless/headless_host.h"
#include "tests/support/recording_painter.h"

using namespace tarragon;

namespace {

std::string DataDir() {
  const char* env = std::getenv("TARRAGON_DATA");
  // An empty variable counts as unset, and the folder fixed at build time is used.
  return env && *env ? env : TARRAGON_DATA_DIR;
}

// The headless host's in-memory store, noting which keys are read.
struct WatchedHost : headless::HeadlessHost {
  WatchedHost() : HeadlessHost(DataDir()) {}
  std::string GetString(const std::string& key, const std::string& fallback) override {
    reads.push_back(key);
    return HeadlessHost::GetString(key, fallback);
  }
  // Calls the base class directly, so that looking at the store from a test does not add to reads.
  std::string Text(const char* key) { return HeadlessHost::GetString(key, ""); }
  std::vector<std::string> reads;
};

struct Saves : ::testing::Test {
  // Must be declared before app, which is constructed from it; members are built in this order and
  // destroyed in reverse.
  WatchedHost host;
  TarragonApp app{host};

  // A sound record that a legacy import would visibly change (it rebuilds `book`).
  static std::string Record(int night, int frontier) {
    // The fields have to agree with each other: frontier 12 gives (12 - 1) / 10 + 1 = 2 venues and
    // scene 1.
    Cafe c;
    c.night = night;
    c.book.frontier = frontier;
    c.book.venues = (frontier - 1) / 10 + 1;
    c.scene = (frontier - 1) / 10;
    return SaveText(c);
  }
  // Well-formed text with correct types but a negative coin count, so it parses and is then turned
  // down for its value.
  static std::string Rejected() {
    Cafe c;
    c.coins = -5;
    return SaveText(c);
  }
};

}  // namespace

TEST_F(Saves, FirstKeyValidIsUsedAndNothingElseRead) {
  host.prefs[TarragonApp::Key] = Record(4, 12);
  // This text would cause a warning if it were parsed, so the empty warning list also shows that
  // loading stopped at the first key.
  host.prefs[TarragonApp::BackupKey] = "not json";
  host.prefs[TarragonApp::LegacyKey] = Record(9, 9);
  auto cafe = app.LoadSaves();
  ASSERT_TRUE(cafe);
  EXPECT_EQ(cafe->night, 4);
  EXPECT_EQ(cafe->book.frontier, 12);
  EXPECT_EQ(host.reads, std::vector<std::string>{TarragonApp::Key});
  EXPECT_TRUE(host.warnings.empty());
}

TEST_F(Saves, UnreadableFirstKeyFallsBackOneGenerationWithAWarning) {
  host.prefs[TarragonApp::Key] = "{\"coins\":12,";
  host.prefs[TarragonApp::BackupKey] = Record(4, 12);
  auto cafe = app.LoadSaves();
  ASSERT_TRUE(cafe);
  // The import would have rebuilt the book from night 4 and given frontier 4, as the next test
  // shows for the older key.
  EXPECT_EQ(cafe->book.frontier, 12) << "the backup is not a legacy record";
  ASSERT_EQ(host.warnings.size(), 1u);
  EXPECT_NE(host.warnings[0].find(TarragonApp::Key), std::string::npos) << host.warnings[0];
}

TEST_F(Saves, RejectedRecordIsSkippedSilently) {
  host.prefs[TarragonApp::Key] = Rejected();
  host.prefs[TarragonApp::BackupKey] = R"({"coins":"lots"})";
  host.prefs[TarragonApp::OlderKey] = Record(4, 12);
  auto cafe = app.LoadSaves();
  ASSERT_TRUE(cafe);
  EXPECT_EQ(cafe->book.frontier, 4) << "key 3 goes through the legacy import";
  ASSERT_EQ(host.warnings.size(), 1u) << "only the wrong type is worth a warning";
  EXPECT_NE(host.warnings[0].find(TarragonApp::BackupKey), std::string::npos);
}

// Night 7 is marked done, so the import puts both the frontier and the current night at 8. Four
// reads mean that every key was tried on the way.
TEST_F(Saves, OnlyTheOldestKeyIsImported) {
  host.prefs[TarragonApp::LegacyKey] = R"({"night":7,"served":21,"done":true,"started":true})";
  auto cafe = app.LoadSaves();
  ASSERT_TRUE(cafe);
  EXPECT_EQ(cafe->book.frontier, 8);
  EXPECT_EQ(cafe->night, 8);
  EXPECT_EQ(host.reads.size(), 4u);
}

TEST_F(Saves, MissingNewerFieldsKeepTheirDefaults) {
  host.prefs[TarragonApp::Key] = R"({"night":6,"coins":300})";
  auto cafe = app.LoadSaves();
  ASSERT_TRUE(cafe);
  Cafe fresh;
  EXPECT_EQ(cafe->coins, 300);
  EXPECT_EQ(cafe->eating, fresh.eating);
  EXPECT_EQ(cafe->layout, fresh.layout);
}

// Covers bytes that are not text, a refused value, the wrong top-level type and very deep nesting.
// Three of the four warn; the refused record stays silent.
TEST_F(Saves, NothingUsableGivesNoRecord) {
  host.prefs[TarragonApp::Key] = "\xff\xfe";
  host.prefs[TarragonApp::BackupKey] = Rejected();
  host.prefs[TarragonApp::OlderKey] = "[]";
  host.prefs[TarragonApp::LegacyKey] = std::string(5000, '[');
  EXPECT_FALSE(app.LoadSaves());
  EXPECT_EQ(host.warnings.size(), 3u);
  host.prefs.clear();
  EXPECT_FALSE(app.LoadSaves());
}

TEST_F(Saves, TwoSavesInARowKeepOneGeneration) {
  app.Save();
  EXPECT_TRUE(host.prefs.empty()) << "no controller yet: nothing is written";
  app.StartUp();
  app.record->coins = 111;
  // Set to a nonzero value so that the check below proves that saving restarts the autosave count.
  app.autosave = 3;
  app.Save();
  std::string first = host.Text(TarragonApp::Key);
  EXPECT_EQ(app.autosave, 0);
  EXPECT_EQ(host.flushes, 1);
  EXPECT_TRUE(host.Text(TarragonApp::BackupKey).empty()) << "nothing to back up at first";
  app.record->coins = 222;
  app.Save();
  EXPECT_EQ(host.Text(TarragonApp::BackupKey), first);
  EXPECT_EQ(host.flushes, 2);
  Cafe now;
  std::string error;
  ASSERT_TRUE(ReadRecord(host.Text(TarragonApp::Key), now, error)) << error;
  EXPECT_EQ(now.coins, 222);
  EXPECT_EQ(host.Text(TarragonApp::Key), SaveText(*app.record));
}

// Started from the backup because the first key was rejected or unreadable: saving must not put
// that text over the one good generation. Once the first key holds a sound record again, the
// backup follows as usual.
TEST_F(Saves, FallbackStartThenSaveKeepsTheGoodBackup) {
  for (const std::string& bad : {Rejected(), std::string("{\"night\":"), std::string(9, '['),
                                 std::string(100000, '[') + std::string(100000, ']')}) {
    // A new host and app for each bad text, so that nothing stored in one round helps the next.
    // They are used instead of the fixture's own.
    WatchedHost h;
    TarragonApp a{h};
    std::string good = Record(4, 12);
    h.prefs[TarragonApp::Key] = bad;
    h.prefs[TarragonApp::BackupKey] = good;
    a.StartUp();
    ASSERT_EQ(a.record->book.frontier, 12) << bad;
    a.record->coins = 50;
    a.Save();
    EXPECT_EQ(h.Text(TarragonApp::BackupKey), good) << bad;
    std::string first = h.Text(TarragonApp::Key);
    EXPECT_EQ(first, SaveText(*a.record));
    // The first key now holds a sound record, so this second save may move it over the old backup.
    a.record->coins = 60;
    a.Save();
    EXPECT_EQ(h.Text(TarragonApp::BackupKey), first) << bad;
  }
}

// Night 15 lies in the second group of ten, hence 2 venues. Saving twice also covers the save that
// writes a backup.
TEST_F(Saves, OlderKeysAreNeverWritten) {
  host.prefs[TarragonApp::LegacyKey] = R"({"night":15})";
  app.StartUp();
  EXPECT_EQ(app.record->book.venues, 2);
  app.Save();
  app.Save();
  EXPECT_EQ(host.Text(TarragonApp::LegacyKey), R"({"night":15})");
  EXPECT_FALSE(host.HasKey(TarragonApp::OlderKey));
}

TEST_F(Saves, TextThatIsNotUtf8StillSaves) {
  app.StartUp();
  app.record->flashText = "\xd8";  // half of an Arabic-script letter
  app.record->coins = 77;
  app.Save();
  Cafe back;
  std::string error;
  ASSERT_TRUE(ReadRecord(host.Text(TarragonApp::Key), back, error)) << error;
  EXPECT_EQ(back.coins, 77);
}

TEST_F(Saves, StoredLanguageIsClamped) {
  // Languages are numbered 0 to 3, so 9 comes down to 3.
  host.prefs[TarragonApp::LanguageKey] = 9;
  app.StartUp();
  EXPECT_EQ(app.view->lang, 3);
}

TEST_F(Saves, AutosavePausesOffTheFloorWithoutReset) {
  app.StartUp();
  host.frameTime = 0.2f;
  app.view->page = Screen::Floor;
  app.record->started = true;
  app.record->live = true;
  app.record->time = 80;
  // Ten frames of 0.2 s bring the count to 2 s, half of the 4 s an autosave needs.
  for (int i = 0; i < 10; i++) app.RunFrame();
  ASSERT_EQ(app.view->page, Screen::Floor);
  EXPECT_NEAR(app.autosave, 2.0f, 1e-4f);
  EXPECT_FALSE(host.HasKey(TarragonApp::Key));

  app.view->page = Screen::Shop;
  for (int i = 0; i < 30; i++) app.RunFrame();
  EXPECT_NEAR(app.autosave, 2.0f, 1e-4f) << "off the floor the count neither grows nor resets";

  app.view->page = Screen::Floor;
  // Nine frames reach 3.8 s and must not save yet; the tenth reaches 4 s and does.
  for (int i = 0; i < 9; i++) app.RunFrame();
  EXPECT_FALSE(host.HasKey(TarragonApp::Key));
  app.RunFrame();
  EXPECT_TRUE(host.HasKey(TarragonApp::Key)) << "4 s of a running shift";
  EXPECT_LT(app.autosave, 0.01f);
}

// A store that cannot be written is told once on screen, in the player's language, for a few
// seconds; the same trouble again says nothing, a new one (or a relapse after a recovery) is told.
TEST_F(Saves, TheNoticeNamesTheTroubleOnceUntilItChanges) {
  test_support::RecordingPainter pen;
  app.drawThrough = &pen;
  host.prefs[TarragonApp::LanguageKey] = 1;
  app.StartUp();
  // Paints one fresh frame and returns the notice if it is there, or an empty string. It looks for
  // the English wording, which is why the language is set to 1 above.
  auto shown = [&] {
    pen.calls.clear();
    app.PaintFrame(true);
    for (const auto& c : pen.calls) {
      if (c.op == 'T' && c.s.rfind("Progress is not being saved", 0) == 0) return c.s;
    }
    return std::string();
  };
  // Steps in tenths of a second, so run(0.1f) is exactly one frame, enough for a change of trouble
  // to be noticed.
  auto run = [&](float seconds) {
    host.frameTime = 0.1f;
    for (float t = 0; t < seconds; t += 0.1f) app.RunFrame();
  };
  run(1);
  EXPECT_EQ(shown(), "");
  host.trouble = StoreTrouble::ReadOnly;
  run(0.1f);
  EXPECT_EQ(shown(), "Progress is not being saved: the save folder is read-only");
  run(7);
  EXPECT_EQ(shown(), "") << "the notice goes away while the saves keep trying";
  // Saving again under the same trouble must not bring the notice back.
  app.Save();
  run(1);
  EXPECT_EQ(shown(), "");
  host.trouble = StoreTrouble::Full;
  run(0.1f);
  EXPECT_EQ(shown(), "Progress is not being saved: the disk is full");
  host.trouble = StoreTrouble::None;
  run(0.1f);
  EXPECT_EQ(shown(), "") << "saving again";
  // The same trouble as before, but after a recovery, so it is told again.
  host.trouble = StoreTrouble::Full;
  run(0.1f);
  EXPECT_NE(shown(), "");
}

// Every notice reads in all four languages: none falls back to its key.
TEST(SaveNotice, EveryTroubleHasItsTextInEveryLanguage) {
  WatchedHost host;
  TarragonApp app{host};
  test_support::RecordingPainter pen;
  app.drawThrough = &pen;
  app.StartUp();
  for (StoreTrouble t : {StoreTrouble::ReadOnly, StoreTrouble::Full, StoreTrouble::Failed}) {
    for (int lang = 0; lang < 4; lang++) {
      app.view->lang = lang;
      // Sets the notice state directly, without a failing store, so that each trouble can be
      // painted in each language.
      app.told = t;
      app.troubleTime = 1;
      pen.calls.clear();
      app.PaintFrame(true);
      // Relies on the notice being the last thing painted in the frame.
      const auto& text = pen.calls.back();
      ASSERT_EQ(text.op, 'T');
      EXPECT_EQ(text.s.rfind("Progress", 0) == 0, lang == 1) << text.s;
      EXPECT_EQ(text.s.find('@'), std::string::npos) << text.s;
    }
  }
}
