// Boss battles played only by taps, the way a player plays them: through the scripting protocol
// of tarragon-headless, first in process to choose each tap from what the record shows, then the
// same script again through the real binary, which must end on the same page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/headless/protocol.h"

using namespace tarragon;

namespace {

std::string DataDir() {
  const char* d = std::getenv("TARRAGON_DATA");
  return d ? d : "";
}

struct Player {
  headless::Session s{DataDir()};
  std::vector<std::string> script;
  int foodPage = 0;
  int dialogs = 0;  // two-step dishes made through the preparation dialog
  int handed = 0;   // cards handed in
  int cooked = 0;   // dishes started from the dish cards

  Json Do(const Json& line) {
    script.push_back(line.dump());
    Json answer = Json::parse(headless::Handle(s, script.back()));
    EXPECT_FALSE(answer.contains("error")) << script.back() << " -> " << answer.dump();
    return answer;
  }
  Json Get(const std::string& path) { return Do({{"op", "get"}, {"path", path}})["value"]; }
  void Set(const std::string& path, const Json& value) {
    Do({{"op", "set"}, {"path", path}, {"value", value}});
  }
  Json Call(const std::string& name, const Json& args) {
    return Do({{"op", "call"}, {"name", name}, {"args", args}})["result"];
  }
  std::string Tap(float x, float y) {
    return Do({{"op", "tap"}, {"x", x}, {"y", y}})["page"].get<std::string>();
  }
  std::string Frame(float dt) {
    return Do({{"op", "frame"}, {"dt", dt}})["page"].get<std::string>();
  }
  std::string Page() { return Do({{"op", "page"}})["page"].get<std::string>(); }

  // A campaign that has reached night `frontier` with the third realm open, set on the running
  // game's record.
  void Campaign(int frontier, bool licence) {
    Do({{"op", "today"}, {"date", 20261229}});
    Set("book.frontier", frontier);
    Set("book.venues", 3);
    Set("coins", 500);
    // By the third realm a cook has bought all three stoves and a hotter flame.
    Set("perks", {0, 3, 2, 0, 0});
    if (licence) Set("book.licenses.2", true);
  }

  // Boots the game on a 720 x 1400 screen (canvas units are pixels) in English, on the map.
  void Boot() {
    Json a = Do({{"op", "start"}, {"screen", {720, 1400}}, {"prefs", {{"tarragon.language", 1}}}});
    ASSERT_EQ(a["page"], "Map");
    Frame(0);
  }

  // From the map showing realm 0 to the briefing of night n, then the start of the fight.
  void EnterBoss(int n) {
    Frame(0);
    for (int z = 0; z < (n - 1) / 10; ++z) {
      Tap(643, 192);
      Frame(0);
    }
    int j = (n - 1) % 10;
    static const int NodeX[10] = {535, 339, 149, 204, 443, 565, 352, 141, 217, 476};
    static const int NodeY[10] = {340, 368, 408, 576, 529, 697, 735, 781, 946, 943};
    ASSERT_EQ(Tap(static_cast<float>(NodeX[j]), static_cast<float>(NodeY[j])), "Brief");
    ASSERT_EQ(Get("night"), n);
    for (int k = 0; k < 4; ++k) Frame(0.2f);  // the briefing takes no press in its first moment
    ASSERT_EQ(Tap(360, 1199), "Floor");
    ASSERT_TRUE(Get("started").get<bool>());
    Frame(0);
    ASSERT_GT(Get("entry").get<float>(), 0);
    Tap(500, 40);  // any tap ends the introduction
    ASSERT_EQ(Get("entry").get<float>(), 0);
    Frame(0);
  }

  // One decision from what the record shows; false when the fight is over.
  bool Step() {
    if (Page() != "Floor") return false;
    Json r = Do({{"op", "save"}})["record"];
    std::vector<int> queue = r["queue"].get<std::vector<int>>();
    std::vector<int> pans = r["pans"].get<std::vector<int>>();
    std::vector<float> cook = r["cook"].get<std::vector<float>>();
    std::vector<int> dirty = r["dirty"].get<std::vector<int>>();
    std::vector<bool> rune = r["rune"].get<std::vector<bool>>();
    std::vector<int> stock = r["stock"].get<std::vector<int>>();
    int stoves = Call("Stoves", Json::array()).get<int>();
    int fault = r["fault"].get<int>();

    // Stoves first: sauce, lift, wash.
    for (int k = 0; k < stoves; ++k) {
      bool finished = pans[k] >= 0 && cook[k] <= 0 && k != fault;
      bool washable = pans[k] < 0 && dirty[k] != 0;
      if (finished || washable) {
        Tap(88.0f + 138 * k, 974);
        Frame(0);
        return true;
      }
    }

    // Hand in what can be handed in.
    const bool triple = Call("Triple", Json::array()).get<bool>();
    const bool ordered = Call("Ordered", Json::array()).get<bool>();
    const int count = static_cast<int>(queue.size());
    bool anyHanded = std::find(queue.begin(), queue.end(), -1) != queue.end();
    bool allReady = true;
    for (int d : queue)
      if (d >= 0 && stock[d] == 0) allReady = false;
    for (int i = 0; i < count; ++i) {
      int d = queue[i];
      if (d < 0) continue;
      bool can = stock[d] > 0 && (!triple || anyHanded || allReady);
      if (can) {
        Tap(465.0f - 105 * count + 210 * i, 725);
        handed++;
        Frame(0);
        return true;
      }
      if (ordered) break;  // the first open card blocks the rest
    }

    // Cook what the cards still need, on a free clean stove.
    bool freeStove = false;
    for (int k = 0; k < stoves; ++k) freeStove |= pans[k] < 0 && dirty[k] == 0 && k != fault;
    if (freeStove) {
      for (int d : queue) {
        if (d < 0) continue;
        int need = static_cast<int>(std::count(queue.begin(), queue.end(), d));
        int have = stock[d] + Call("InProgress", {d}).get<int>();
        if (have >= need) continue;
        if (d / 4 != foodPage) {
          Tap(d / 4 ? 680 : 40, 1080);
          foodPage = d / 4;
          Frame(0);
        }
        bool complex = Call("Complex", {d}).get<bool>();
        Tap(10.0f + 175 * (d % 4) + 87, 1200);
        Frame(0);
        if (complex) {
          EXPECT_EQ(Get("pans.0"), pans[0]) << "the dialog opens before anything cooks";
          Tap(209, 793);
          Frame(0);
          Tap(508, 793);
          Frame(0);
          dialogs++;
        }
        cooked++;
        return true;
      }
    }
    Frame(0.2f);
    return true;
  }

  void Fight() {
    for (int i = 0; i < 4000 && Step(); ++i) {
    }
  }

  std::string Shown(const std::string& text) {
    return Do({{"op", "display"}, {"text", text}, {"lang", 1}})["text"].get<std::string>();
  }
  bool Drawn(const std::string& text) {
    std::string want = Shown(text);
    Json draws = Do({{"op", "draws"}})["draws"];
    for (const Json& d : draws)
      if (d[0] == "Text" && d[1] == want) return true;
    return false;
  }

  // The whole script again through the real binary; the answer to its last line.
  Json Replay() {
    // Named by process: ctest runs the battles side by side.
    std::string in = testing::TempDir() + "boss_battle_" + std::to_string(getpid()) + ".jsonl";
    {
      std::ofstream f(in);
      for (const std::string& line : script) f << line << "\n";
      f << R"({"op":"page"})"
        << "\n";
    }
    std::string cmd = std::string(TARRAGON_HEADLESS) + " --data '" + DataDir() + "' < '" + in + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return Json();
    std::string last, line;
    char buf[1 << 16];
    while (fgets(buf, sizeof buf, p)) {
      line += buf;
      if (!line.empty() && line.back() == '\n') {
        last = line;
        line.clear();
      }
    }
    EXPECT_EQ(pclose(p), 0);
    return last.empty() ? Json() : Json::parse(last);
  }
};

}  // namespace

TEST(BossBattle, TheTripleHeadedBossOfNightTwentyIsBeatenByTaps) {
  Player p;
  p.Boot();
  p.Campaign(20, false);
  p.EnterBoss(20);
  EXPECT_EQ(p.Get("boss"), 4);
  p.Fight();
  ASSERT_EQ(p.Page(), "Results");
  EXPECT_TRUE(p.Call("Won", Json::array()).get<bool>());
  EXPECT_GE(p.handed, 3);
  EXPECT_GE(p.cooked, 3);
  p.Frame(0);
  EXPECT_TRUE(p.Drawn("پاداش ویژهٔ باس دریافت شد"));
  EXPECT_EQ(p.Replay()["page"], "Results");
}

TEST(BossBattle, TheBloodMoonOfNightThirtyWithTwoStepBurgers) {
  Player p;
  p.Boot();
  p.Campaign(30, true);
  // A seed whose first round asks for the realm's two-step burger, so the dialog is used.
  int seed = 1;
  for (; seed < 400; ++seed) {
    p.Set("seed", seed);
    p.Call("Enter", {30, 0, 0});
    std::vector<int> q = p.Get("queue").get<std::vector<int>>();
    if (std::find(q.begin(), q.end(), 0) != q.end()) break;
  }
  ASSERT_LT(seed, 400);
  p.Set("live", false);
  p.Set("seed", seed);
  p.EnterBoss(30);
  EXPECT_EQ(p.Get("boss"), 6);
  EXPECT_TRUE(p.Call("Races", Json::array()).get<bool>());
  EXPECT_TRUE(p.Call("Magic", Json::array()).get<bool>());
  p.Fight();
  ASSERT_EQ(p.Page(), "Results");
  EXPECT_TRUE(p.Call("Won", Json::array()).get<bool>());
  EXPECT_GE(p.dialogs, 1);
  EXPECT_LT(p.Get("foe").get<float>(), 1);
  EXPECT_EQ(p.Replay()["page"], "Results");
}

TEST(BossBattle, LostToTheRival) {
  Player p;
  p.Boot();
  p.Campaign(30, false);
  p.EnterBoss(30);
  std::string page = "Floor";
  for (int i = 0; i < 2000 && page == "Floor"; ++i) page = p.Frame(0.2f);
  ASSERT_EQ(page, "Results");
  EXPECT_GE(p.Get("foe").get<float>(), 1);
  EXPECT_FALSE(p.Call("Won", Json::array()).get<bool>());
  p.Frame(0);
  EXPECT_TRUE(p.Drawn("رقیب زودتر تمام کرد"));
  EXPECT_TRUE(p.Drawn("دوباره بازی کن"));
  EXPECT_EQ(p.Replay()["page"], "Results");
}
