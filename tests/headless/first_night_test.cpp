// A whole first night played only by taps at canvas positions through tarragon-headless: the
// language, the map, the briefing, cooking, lifting, washing, serving, the moon power, buying and
// dragging furniture into place, and the win.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "model/record_json.h"

using namespace tarragon;

namespace {

// One tarragon-headless process spoken to line by line.
class Session {
 public:
  Session() {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      const char* data = std::getenv("TARRAGON_DATA");
      if (data)
        execl(TARRAGON_HEADLESS, TARRAGON_HEADLESS, "--data", data, static_cast<char*>(nullptr));
      else
        execl(TARRAGON_HEADLESS, TARRAGON_HEADLESS, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to = fdopen(in[1], "w");
    from = fdopen(out[0], "r");
  }
  ~Session() {
    if (to) fclose(to);
    if (from) fclose(from);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
  }
  bool Ok() const { return to && from; }

  Json Ask(const Json& line) {
    std::string text = line.dump() + "\n";
    fputs(text.c_str(), to);
    fflush(to);
    std::string answer;
    char buf[1 << 16];
    while (fgets(buf, sizeof buf, from)) {
      answer += buf;
      if (!answer.empty() && answer.back() == '\n') break;
    }
    if (answer.empty()) return Json{{"error", "no answer"}};
    return Json::parse(answer);
  }

 private:
  pid_t pid = -1;
  FILE* to = nullptr;
  FILE* from = nullptr;
};

struct PlayedByTaps : ::testing::Test {
  Session s;
  Json record;
  float extra = 0, left = 0, top = 0, scale = 1;
  static constexpr int Width = 1080, Height = 2400;

  void SetUp() override {
    ASSERT_TRUE(s.Ok());
    Json fit = s.Ask({{"op", "layout"}, {"x", 0}, {"y", 0}, {"width", Width}, {"height", Height}});
    extra = fit["Extra"].get<float>();
    left = fit["Left"].get<float>();
    top = fit["Top"].get<float>();
    scale = fit["Scale"].get<float>();
  }

  std::string Page() { return s.Ask({{"op", "page"}})["page"].get<std::string>(); }
  void Read() { record = s.Ask({{"op", "save"}})["record"]; }
  Json Call(const std::string& name, Json args = Json::array()) {
    return s.Ask({{"op", "call"}, {"name", name}, {"args", args}})["result"];
  }
  void Tap(float x, float y) { s.Ask({{"op", "tap"}, {"x", x}, {"y", y}}); }
  void Frame(float dt) { s.Ask({{"op", "frame"}, {"dt", dt}}); }

  // A finger put down, moved in steps and lifted, in canvas units.
  void Swipe(float x0, float y0, float x1, float y1) {
    auto touch = [&](const char* phase, float x, float y) {
      Json t = {{"phase", phase}, {"x", left + x * scale}, {"y", Height - (top + y * scale)}};
      s.Ask({{"op", "frame"}, {"dt", 0}, {"touch", Json::array({t})}});
    };
    touch("began", x0, y0);
    for (int k = 1; k <= 4; ++k) touch("moved", x0 + (x1 - x0) * k / 4, y0 + (y1 - y0) * k / 4);
    touch("ended", x1, y1);
  }

  // Taps the text `source` (a Persian source text or an "@" key) where the last frame drew it.
  bool TapText(const std::string& source, int lang) {
    std::string shown = s.Ask({{"op", "display"}, {"text", source}, {"lang", lang}})["text"];
    Json draws = s.Ask({{"op", "draws"}})["draws"];
    for (const Json& d : draws) {
      if (d[0] == "Text" && d[1] == shown) {
        Tap(d[2].get<float>(), d[3].get<float>());
        return true;
      }
    }
    return false;
  }
  // The centre of the first image `id` of the last frame that passes `keep`.
  template <typename Keep>
  bool FindImage(const std::string& id, Keep keep, float& x, float& y) {
    Json draws = s.Ask({{"op", "draws"}})["draws"];
    for (const Json& d : draws) {
      if (d[0] != "Image" || d[1] != id) continue;
      float w = d[4].get<float>(), h = d[5].get<float>();
      float cx = d[2].get<float>() + w / 2, cy = d[3].get<float>() + h / 2;
      if (!keep(w)) continue;
      x = cx;
      y = cy;
      return true;
    }
    return false;
  }

  // Canvas y of a design y of the Floor page's bands.
  float Band(float y) const {
    float e = extra;
    if (y < 1045) return y + e / 2;
    if (y < 1115) return (y - 1045) * (0.25f * e + 70) / 70 + 1045 + e / 2;
    if (y < 1294) return (y - 1115) * (0.25f * e + 179) / 179 + 1115 + 0.75f * e;
    return y + e;
  }

  // From a start with these preferences to the floor of night 1.
  void EnterNightOne(const Json& prefs) {
    s.Ask({{"op", "start"}, {"screen", {Width, Height}}, {"prefs", prefs}});
    Frame(0);
    ASSERT_TRUE(TapText("ورود به شب 1", 1));
    for (int k = 0; k < 4; ++k) Frame(0.2f);
    ASSERT_TRUE(TapText("شروع بازی", 1));
    Frame(0);
    ASSERT_EQ(Page(), "Floor");
  }
  // The first night's coach is drawn: its hand is in the last frame.
  bool CoachShown() {
    Json draws = s.Ask({{"op", "draws"}})["draws"];
    for (const Json& d : draws)
      if (d[0] == "Image" && d[1] == "hand") return true;
    return false;
  }

  // Buys catalogue card `card`, drags the new piece a little towards the middle of the room and
  // puts it down there; `x`, `y` return where it was dropped, in room units (seen at zoom 1).
  void Furnish(int card, bool pair, float& x, float& y) {
    Tap(100, Band(1340));
    ASSERT_EQ(Page(), "Furniture");
    // In English the first card of a row is the left one.
    Tap(card % 2 == 0 ? 206.0f : 514.0f, 454.0f + 210 * (card / 2) + extra / 2);
    ASSERT_EQ(Page(), "Place");
    // The piece being bought wears the large ring; with a chair, the first dot of the line to
    // the chair sits on the table.
    ASSERT_TRUE(FindImage(
        "ring", [](float w) { return w > 140; }, x, y));
    if (pair) {
      ASSERT_TRUE(FindImage(
          "disc", [](float w) { return w < 10; }, x, y));
    }
    float dx = x < 360 ? 20.0f : -20.0f, dy = y - extra / 2 < 700 ? 14.0f : -14.0f;
    Swipe(x, y - 32, x + dx, y - 32 + dy);
    x += dx;
    y += dy - extra / 2;
    Tap(593, 1335 + extra);  // "buyHere"
    ASSERT_EQ(Page(), "Floor") << "the dragged-to spot is free";
  }
};

TEST_F(PlayedByTaps, FirstNight) {
  Json started = s.Ask({{"op", "start"}, {"screen", {Width, Height}}});
  ASSERT_EQ(started["page"], "Language");
  Frame(0);
  ASSERT_TRUE(TapText("English", 0));
  ASSERT_EQ(Page(), "Map");
  ASSERT_TRUE(TapText("ورود به شب 1", 1));
  ASSERT_EQ(Page(), "Brief");
  for (int k = 0; k < 4; ++k) Frame(0.2f);  // the briefing takes no press in its first moment
  ASSERT_TRUE(TapText("شروع بازی", 1));
  ASSERT_EQ(Page(), "Floor");

  bool washed = false, moon = false, furnished = false;
  int serves = 0, lifts = 0, cooks = 0;
  for (int step = 0; step < 4000 && Page() == "Floor"; ++step) {
    Read();
    int stoves = Call("Stoves").get<int>();
    int capacity = record["capacity"].get<int>();
    bool acted = false;

    if (!furnished && record["served"].get<int>() >= 3) {
      // Spend on the room between serves, while the clock stands still on these pages.
      if (record["coins"].get<int>() < 100)
        s.Ask({{"op", "set"}, {"path", "coins"}, {"value", 150}});
      float x = 0, y = 0;
      Furnish(0, true, x, y);
      Read();
      ASSERT_EQ(record["capacity"].get<int>(), capacity + 1);
      EXPECT_NEAR(record["px"][capacity].get<float>(), x, 0.5f) << "the table stands where dropped";
      EXPECT_NEAR(record["py"][capacity].get<float>(), y, 0.5f);
      Furnish(2, false, x, y);
      Read();
      ASSERT_EQ(record["layout"][30].get<int>(), 3) << "the first decoration stands in the room";
      EXPECT_NEAR(record["px"][30].get<float>(), x, 0.5f);
      EXPECT_NEAR(record["py"][30].get<float>(), y, 0.5f);
      furnished = true;
      continue;
    }
    for (int k = 0; k < stoves && !acted; ++k) {
      bool hot = record["pans"][k].get<int>() >= 0 && record["cook"][k].get<float>() <= 0;
      bool dirty = record["dirty"][k].get<int>() >= 1;
      if (!hot && !dirty) continue;
      Tap(88.0f + 138 * k, Band(974));
      Read();
      if (dirty && record["dirty"][k].get<int>() == 0) washed = true;
      if (hot) lifts++;
      acted = true;
    }
    if (acted) continue;
    if (record["charge"].get<int>() >= 6 && record["rush"].get<float>() <= 0) {
      Tap(460, Band(1340));
      Read();
      moon = moon || record["rush"].get<float>() > 0;
      continue;
    }
    for (int i = 0; i < capacity && !acted; ++i) {
      if (record["orders"][i].get<int>() < 0 || record["arrivals"][i].get<float>() > 0) continue;
      if (!Call("Complete", {i}).get<bool>()) continue;
      int before = record["served"].get<int>();
      // The chair's anchor is the nearest point of the seat.
      Tap(record["px"][i + 15].get<float>(), record["py"][i + 15].get<float>() - 49 + extra / 2);
      Read();
      if (record["served"].get<int>() > before) serves++;
      acted = true;
    }
    if (acted) continue;
    bool freeStove = false;
    for (int k = 0; k < stoves; ++k)
      freeStove = freeStove || (record["pans"][k].get<int>() < 0 && record["dirty"][k] == 0 &&
                                record["fault"] != k);  // a power cut stops the stove
    if (freeStove) {
      for (int dish = 0; dish < Call("Dishes").get<int>() && !acted; ++dish) {
        int covered = record["stock"][dish].get<int>() + Call("InProgress", {dish}).get<int>();
        if (covered >= Call("Demand", {dish}).get<int>()) continue;
        Tap(175.0f * dish + 96, Band(1200));
        cooks++;
        acted = true;
      }
    }
    if (!acted) Frame(0.2f);
  }

  EXPECT_EQ(Page(), "Results");
  EXPECT_TRUE(Call("Won").get<bool>());
  EXPECT_TRUE(furnished);
  EXPECT_TRUE(washed) << "five dishes wear a stove out";
  EXPECT_TRUE(moon);
  EXPECT_GT(cooks, 0);
  EXPECT_GT(lifts, 0);
  EXPECT_GE(serves, 9);
}

}  // namespace

namespace {

// A finger that is still on the last dish card when the shift ends, and quick taps after it, do
// not start the next night unseen: the results and the briefing each want a moment first.
TEST_F(PlayedByTaps, TapsDoNotCarryThroughTheEndOfAShift) {
  s.Ask({{"op", "start"}, {"screen", {Width, Height}}, {"prefs", {{"tarragon.language", 1}}}});
  Frame(0);
  ASSERT_TRUE(TapText("ورود به شب 1", 1));
  ASSERT_EQ(Page(), "Brief");
  ASSERT_TRUE(TapText("شروع بازی", 1));
  EXPECT_EQ(Page(), "Brief") << "a press at once after the briefing opened";
  for (int k = 0; k < 4; ++k) Frame(0.2f);
  ASSERT_TRUE(TapText("شروع بازی", 1));
  ASSERT_EQ(Page(), "Floor");

  // A won shift with a third of a second left.
  s.Ask({{"op", "set"}, {"path", "started"}, {"value", true}});
  s.Ask({{"op", "set"}, {"path", "served"}, {"value", 99}});
  s.Ask({{"op", "set"}, {"path", "income"}, {"value", 9999}});
  s.Ask({{"op", "set"}, {"path", "time"}, {"value", 0.3}});
  Json finger = {{"x", left + 96 * scale}, {"y", Height - (top + Band(1200) * scale)}};
  auto touch = [&](const char* phase, float dt) {
    Json t = finger;
    t["phase"] = phase;
    return s.Ask({{"op", "frame"}, {"dt", dt}, {"touch", Json::array({t})}})["page"];
  };
  touch("began", 0.2f);
  for (int k = 0; k < 3 && Page() == "Floor"; ++k) touch("stationary", 0.2f);
  ASSERT_EQ(Page(), "Results");
  ASSERT_TRUE(Call("Won").get<bool>());
  touch("ended", 0);
  EXPECT_EQ(Page(), "Results") << "a press from the floor let go on the results";

  Frame(0);
  ASSERT_TRUE(TapText("شب بعد", 1));
  EXPECT_EQ(Page(), "Results") << "a press in the first moment of the results";
  for (int k = 0; k < 4; ++k) Frame(0.2f);
  ASSERT_TRUE(TapText("شب بعد", 1));
  ASSERT_EQ(Page(), "Brief");
  EXPECT_EQ(s.Ask({{"op", "get"}, {"path", "night"}})["value"], 2);
  ASSERT_TRUE(TapText("شروع بازی", 1));
  EXPECT_EQ(Page(), "Brief");
}

}  // namespace

namespace {

// The coach's close key is kept in the preferences, and a start with it set shows no coach.
TEST_F(PlayedByTaps, TheCoachsCloseKeyIsKeptInThePreferences) {
  EnterNightOne({{"tarragon.language", 1}});
  ASSERT_TRUE(CoachShown());
  Tap(550, Band(1080));
  Frame(0);
  EXPECT_FALSE(CoachShown());
  EXPECT_EQ(s.Ask({{"op", "prefs"}})["prefs"]["tarragon.coach"], 1);
}

TEST_F(PlayedByTaps, AStartWithTheCoachClosedShowsNone) {
  EnterNightOne({{"tarragon.language", 1}, {"tarragon.coach", 1}});
  EXPECT_FALSE(CoachShown());
}

}  // namespace
