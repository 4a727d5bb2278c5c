// The desktop pieces that need no display: the fonts against every text of the game, the
// preference file and silent audio.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "locale/locale.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/prefs_file.h"
#include "platform/desktop/sdl_host.h"
#include "platform/gles2/glyph_cache.h"
#include "platform/openal/al_audio.h"
#include "render/text_runs.h"

using namespace tarragon;
namespace fs = std::filesystem;

namespace {

std::string DataDir() {
  const char* d = std::getenv("TARRAGON_DATA");
  return d ? d : "";
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Invisible(char32_t c) {
  return (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || c == 0x00AD;
}

}  // namespace

TEST(Fonts, EveryDisplayedCharacterIsInTheFontItsRunChooses) {
  std::string data = DataDir();
  ASSERT_FALSE(data.empty()) << "TARRAGON_DATA names the built resources";
  GlyphCache cache;
  std::string moonFile = Slurp(data + "/moon.ttf"), latinFile = Slurp(data + "/Latin.ttf");
  int moon = cache.Load({moonFile.begin(), moonFile.end()});
  int latin = cache.Load({latinFile.begin(), latinFile.end()});
  ASSERT_NE(moon, 0);
  ASSERT_NE(latin, 0);
  std::string dictionary = Slurp(data + "/Dictionary.txt");
  Locale::Init(dictionary, Slurp(data + "/Forms.txt"));
  std::istringstream lines(dictionary);
  std::string line;
  int texts = 0;
  std::vector<std::string> missing;
  while (std::getline(lines, line)) {
    std::string key = line.substr(0, line.find('\t'));
    if (key.empty() || !Locale::Row(key)) continue;
    for (int lang = 0; lang < 4; ++lang) {
      std::string shown = Locale::Display(key, lang);
      ++texts;
      Runs runs(shown, IsRightToLeft(shown));
      TextRun run;
      while (runs.Next(run)) {
        Font* font = cache.Get(run.arabic ? moon : latin);
        for (size_t i = 0; i < run.text.size();) {
          char32_t c = NextCodePoint(run.text, i);
          if (Invisible(c) || font->Get(c).glyph != 0) continue;
          std::ostringstream m;
          m << "U+" << std::hex << static_cast<unsigned>(c) << " in "
            << (run.arabic ? "moon" : "Latin") << " (" << key << ", language " << lang << ")";
          missing.push_back(m.str());
        }
      }
    }
  }
  EXPECT_GT(texts, 100);
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
  // Digits of both Arabic families and the presentation forms the shaper produces.
  for (char32_t c : {U'\u0660', U'\u0669', U'\u06F0', U'\u06F9', U'\uFB56', U'\uFE8E', U'\uFEFB'})
    EXPECT_NE(cache.Get(moon)->Get(c).glyph, 0) << std::hex << static_cast<unsigned>(c);
  for (char32_t c : MissingInMoon) EXPECT_NE(cache.Get(latin)->Get(c).glyph, 0);
}

TEST(Fonts, AMissingOrBrokenFileIsNoFont) {
  GlyphCache cache;
  EXPECT_EQ(cache.Load({}), 0);
  std::string junk = "not a font at all";
  EXPECT_EQ(cache.Load({junk.begin(), junk.end()}), 0);
  // A cut font is refused, with the reason, before the rasteriser reads past its end.
  std::string moon = Slurp(DataDir() + "/moon.ttf");
  std::string problem;
  EXPECT_EQ(cache.Load({moon.begin(), moon.begin() + 28949}, &problem), 0);
  EXPECT_NE(problem.find("past the end"), std::string::npos) << problem;
  EXPECT_EQ(cache.Get(1), nullptr);
  DataFolder folder("/nonexistent", nullptr);
  std::vector<unsigned char> bytes;
  EXPECT_FALSE(folder.FontBytes("font", bytes));
  // A font that is there comes whole, byte for byte.
  ASSERT_TRUE(DataFolder(DataDir(), nullptr).FontBytes("moon", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), moon);
}

struct Prefs : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("tarragon-prefs-" + std::to_string(getpid()));
  fs::path file = dir / "prefs.json";
  std::vector<std::string> warnings;
  PrefsFile::Warner warn = [this](const std::string& m) { warnings.push_back(m); };
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Prefs, ValuesSurviveAFlushAndTheTemporaryFileIsGone) {
  {
    PrefsFile p(file.string(), warn);
    p.SetString("tarragon.ember.chronicle10", "{\"night\":3}");
    p.SetInt("tarragon.language", 2);
    p.SetString("bad", "\xFF\xFE");  // invalid UTF-8 must not cost the other values
    EXPECT_TRUE(p.Flush());
  }
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
  PrefsFile again(file.string(), warn);
  EXPECT_EQ(again.GetString("tarragon.ember.chronicle10", ""), "{\"night\":3}");
  EXPECT_EQ(again.GetInt("tarragon.language", -1), 2);
  EXPECT_EQ(again.GetInt("tarragon.ember.chronicle10", -7), -7) << "a string is no integer";
  EXPECT_EQ(again.GetString("tarragon.language", "none"), "none");
  EXPECT_FALSE(again.HasKey("tarragon.cafe.v5"));
  EXPECT_TRUE(warnings.empty());
}

// Three bad stores in a row: each keeps its bytes under a name of its own, named in its warning.
// The last is nested too deep for the writer to follow, so it must be refused at reading.
TEST_F(Prefs, EachUnreadableFileIsKeptAsideUnderItsOwnName) {
  const std::string bad[] = {"{\"tarragon.language\": 1, trunc", "[1, 2]",
                             "{\"k\":" + std::string(200000, '[')};
  const char* names[] = {"prefs.json.unreadable", "prefs.json.unreadable.2",
                         "prefs.json.unreadable.3"};
  for (int i = 0; i < 3; i++) {
    std::ofstream(file) << bad[i];
    PrefsFile p(file.string(), warn);
    EXPECT_FALSE(p.HasKey("tarragon.language")) << i;
    ASSERT_EQ(warnings.size(), i + 1u);
    EXPECT_NE(warnings[i].find((dir / names[i]).string()), std::string::npos) << warnings[i];
    p.SetInt("tarragon.language", i);
    EXPECT_TRUE(p.Flush()) << i;
    fs::remove(file);
  }
  for (int i = 0; i < 3; i++) EXPECT_EQ(Slurp(dir / names[i]), bad[i]) << i;
}

TEST_F(Prefs, AnUnreadableFileThatCannotBeKeptAsideIsNeverOverwritten) {
  std::ofstream(file) << "garbage";
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  bool readOnly = !std::ofstream(dir / "probe");  // root writes anyway
  {
    PrefsFile p(file.string(), warn);
    p.SetInt("tarragon.language", 1);
    p.Flush();
  }
  fs::permissions(dir, fs::perms::owner_all);
  if (!readOnly) GTEST_SKIP() << "running as root: the folder stays writable";
  EXPECT_EQ(Slurp(file), "garbage");
  ASSERT_FALSE(warnings.empty());
}

// Every autosave retries; the log hears of the failure once and of the recovery once.
TEST_F(Prefs, AnUnwritableFolderFailsTheFlushWithOneWarning) {
  PrefsFile p((dir / "missing" / "prefs.json").string(), warn);
  for (int i = 0; i < 3; i++) {
    p.SetInt("k", i);
    EXPECT_FALSE(p.Flush());
    EXPECT_EQ(p.LastError(), ENOENT);
  }
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(p.GetInt("k", 0), 2) << "the value stays in memory";
  fs::create_directories(dir / "missing");
  EXPECT_TRUE(p.Flush());
  EXPECT_EQ(p.LastError(), 0);
  EXPECT_EQ(warnings.size(), 2u);
}

TEST(Audio, WithoutADeviceEverythingStillAnswers) {
  AlAudio audio(nullptr, false);
  EXPECT_FALSE(audio.Audible());
  int a = audio.CreateClip(std::vector<float>(2205, 0.5f));
  int b = audio.CreateClip({});
  EXPECT_NE(a, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(audio.LoadSong(DecodeSong("/nonexistent/VuzaVizuz.ogg")), 0);
  audio.MusicSetClip(a);
  audio.MusicSetLoop(true);
  audio.MusicPlay();
  audio.MusicSetVolume(0.335f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.335f);
  audio.PlayOnce(b, 0.32f);
  audio.PlayOnce(12345, 0.32f);  // an unknown clip plays nothing
  audio.MusicPause();
  audio.MusicResume();
  audio.DestroyClip(a);
  audio.DestroyClip(a);
  int later = audio.CreatePending();
  EXPECT_NE(later, b);
  EXPECT_FALSE(audio.FillSong(later, DecodedSong{})) << "an empty song fills nothing";
  EXPECT_FALSE(audio.FillSong(999, DecodedSong{}));
}

namespace {

// OpenAL Soft's wave writer stands in for a sound card: what plays ends up in a file. The
// configuration is read once a process, so every test that plays uses the same file.
struct WaveDevice {
  fs::path dir = fs::temp_directory_path() / ("tarragon-al-" + std::to_string(getpid()));
  fs::path wav = dir / "out.wav";
  WaveDevice() {
    fs::create_directories(dir);
    std::ofstream(dir / "alsoft.conf")
        << "[general]\ndrivers=wave\n[wave]\nfile=" << wav.string() << "\n";
    setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
  }
  ~WaveDevice() {
    unsetenv("ALSOFT_CONF");
    fs::remove_all(dir);
  }
  // The share of the written bytes past the header that are not silence.
  double Loud() const {
    std::string bytes = Slurp(wav);
    if (bytes.size() <= 1000) return 0;
    size_t loud = 0;
    for (size_t i = 100; i < bytes.size(); ++i) loud += bytes[i] != 0;
    return static_cast<double>(loud) / static_cast<double>(bytes.size());
  }
};

std::vector<float> Tone() {
  std::vector<float> tone(4410);
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = 0.38f * std::sin(static_cast<float>(i) * 0.09f);
  return tone;
}

DecodedSong SongOf(const std::vector<float>& tone) {
  DecodedSong song;
  song.channels = 1, song.rate = 22050, song.frames = static_cast<int>(tone.size());
  song.samples.reset(static_cast<short*>(std::malloc(tone.size() * sizeof(short))));
  for (size_t i = 0; i < tone.size(); ++i) song.samples[i] = static_cast<short>(tone[i] * 32767);
  return song;
}

}  // namespace

TEST(Audio, OneShotsAndMusicReachTheDevice) {
  WaveDevice device;
  std::vector<std::string> warnings;
  {
    AlAudio audio([&](const std::string& m) { warnings.push_back(m); });
    ASSERT_TRUE(audio.Audible());
    const std::vector<float> tone = Tone();
    int clip = audio.CreateClip(tone);
    for (int k = 0; k < AlAudio::EffectSources + 2; ++k) audio.PlayOnce(clip, 0.32f);  // overlap
    int music = audio.CreateClip(tone);
    audio.MusicSetClip(music);
    audio.MusicSetLoop(true);
    audio.MusicSetVolume(0.335f);
    audio.MusicPlay();
    usleep(250000);
    audio.DestroyClip(music);  // while it plays: taken off its source first
    // A song that arrives after the music was asked to play starts then, once.
    int later = audio.CreatePending();
    audio.MusicSetClip(later);
    audio.MusicPlay();
    DecodedSong song = SongOf(tone);
    EXPECT_TRUE(audio.FillSong(later, song));
    EXPECT_FALSE(audio.FillSong(later, song)) << "a clip is filled once";
    usleep(150000);
  }
  EXPECT_TRUE(warnings.empty());
  EXPECT_GT(device.Loud(), 0.25) << "the file holds sound, not silence";
}

// A browser opens the device on the first gesture: what the shell set up before that (the
// chimes, the music asked to play, a song that arrived early) is heard once it opens.
TEST(Audio, ADeviceOpenedLaterTakesWhatWasSetUpBefore) {
  WaveDevice device;
  std::vector<std::string> warnings;
  {
    AlAudio audio([&](const std::string& m) { warnings.push_back(m); }, true, false);
    const std::vector<float> tone = Tone();
    int chime = audio.CreateClip(tone);
    int gone = audio.CreateClip(tone);
    audio.DestroyClip(gone);
    int song = audio.CreatePending();
    audio.MusicSetClip(song);
    audio.MusicSetLoop(true);
    audio.MusicSetVolume(0.335f);
    audio.MusicPlay();
    audio.MusicPause();
    audio.MusicResume();  // still wanted once the device opens
    DecodedSong decoded = SongOf(tone);
    EXPECT_TRUE(audio.FillSong(song, decoded));
    EXPECT_FALSE(audio.FillSong(song, decoded)) << "a clip is filled once, opened or not";
    audio.PlayOnce(chime, 0.32f);  // before the device: heard by nobody, and no fault
    EXPECT_FALSE(audio.Audible());
    EXPECT_FALSE(audio.Opened());
    EXPECT_FALSE(fs::exists(device.wav)) << "no device before Open";

    audio.Open();
    ASSERT_TRUE(audio.Audible());
    audio.Open();  // a second gesture changes nothing
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.335f);
    usleep(250000);
  }
  EXPECT_TRUE(warnings.empty());
  EXPECT_GT(device.Loud(), 0.25) << "the music asked for before the device opened plays";
}

// The first window fits the display both ways, in the canvas proportions where it can.
TEST(DesktopWindow, TheFirstSizeFitsTheDisplayBothWays) {
  struct Case {
    int uw, uh;
  } cases[] = {{1920, 1040}, {1080, 2340}, {1080, 1920}, {720, 1400}, {600, 500}, {200, 320}};
  for (const Case& c : cases) {
    int w = 0, h = 0;
    FirstWindowSize(c.uw, c.uh, w, h);
    EXPECT_LE(w, c.uw) << c.uw << "x" << c.uh;
    EXPECT_LE(h, c.uh) << c.uw << "x" << c.uh;
    EXPECT_GT(w, 0);
    EXPECT_NEAR(static_cast<float>(w) / h, 720.0f / 1400, 0.01f) << c.uw << "x" << c.uh;
  }
  int w = 0, h = 0;
  FirstWindowSize(1920, 1040, w, h);
  EXPECT_EQ(h, 936) << "a landscape display: nine tenths of its height";
}
