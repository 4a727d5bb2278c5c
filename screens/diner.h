#pragma once
// The screen controller: which of the eighteen screens shows, the dining room's animation timers,
// pointer input turned into game operations, and the drawing of every screen.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/cafe.h"
#include "render/painter.h"
#include "screens/floor_layout.h"

namespace tarragon {

enum class Screen {
  Floor = 0,
  Shop = 1,
  Pause = 2,
  Results = 3,
  Confirm = 4,
  Furniture = 5,
  Place = 6,
  Expand = 7,
  Challenge = 8,
  Difficulty = 9,
  Map = 10,
  Modes = 11,
  Crew = 12,
  Market = 13,
  Brief = 14,
  Guide = 15,
  Language = 16,
  Credits = 17,
};
constexpr int ScreenCount = 18;
const char* ScreenName(Screen s);

// A tappable rectangle registered while a screen draws: centre, full size, and what a tap does.
struct Link {
  float x = 0, y = 0, w = 0, h = 0;
  std::function<void()> action;
};

class Diner {
 public:
  // ---- controller fields (screens/diner.cpp) ----
  Cafe& game;
  std::function<void(int)> sound;
  std::function<void()> save;
  // The device's local date as yyyymmdd, asked of the host; 0 while none is wired.
  std::function<int()> date;
  Screen page = Screen::Map;
  int extra = 0;
  float offset = 0;
  std::vector<float> pops;
  std::vector<float> walks;
  std::vector<int> servedFood;
  std::vector<int> gains;
  std::vector<int> targets;
  PaidFn paid;
  ReadyFn ready;
  LeftFn left;
  float age = 0;
  float notice = 0;
  float chefPop = 0;
  int chefFood = 0;
  bool armed = false;
  std::string message;
  Painter* pen = nullptr;
  float zoom = 1;
  float panX = 0;
  float panY = 0;
  bool world = false;
  bool down = false;
  bool moved = false;
  bool dragging = false;
  bool panning = false;
  bool solo = false;
  int choice = 0;
  int origin = -1;
  int other = -1;
  int tab = 0;
  int foodPage = 0;
  float tx = 0, ty = 0;
  float ax = 0, ay = 0;
  float startX = 0, startY = 0;
  float holdX = 0, holdY = 0;
  float prevX = 0, prevY = 0;
  float celebrate = 0;
  std::vector<int> sorted;
  std::vector<Screen> history;
  std::vector<Link> links;
  int sunkLink = -1;  // the link of a button drawn sunk in this frame, -1 for none
  Screen layoutPage = Screen::Floor;
  int zone = 0;
  int manual = 0;
  int prep = -1;
  bool first = false;
  bool step = false;
  float tick = 0;
  float toastTime = 0;
  std::string toast;
  int lang = 0;
  std::function<void(int)> languageChanged;
  std::function<void(const std::string&, bool)> contact;
  std::vector<int> routeY;
  // Taps that carry across screens: the page the last press was made on and when it opened.
  Screen shown = Screen::Map;
  int openings = 0;
  float openedAt = 0;
  int pressOpening = -1;
  bool stale = false;

  Diner(Cafe& state, int language);
  Diner(const Diner&) = delete;
  Diner& operator=(const Diner&) = delete;

  int Zone() const { return zone; }
  bool IsJourney() const;
  float Middle() const { return extra * 0.5f; }

  void Update(float delta);
  void Back();
  void Home();
  void Go(int n, int kind);
  void Clean();
  void Suspend();
  void Resize(int extraHeight);
  void CancelPointer();
  void Open(Screen next);
  // Notes a page change since the last call: a press made before it must not act on the new page.
  void Settle();
  // How long the results and briefing screens ignore presses after they open.
  static constexpr float Settling = 0.6f;

  int Today() const { return date ? date() : 0; }
  // A run entered from a screen: a daily challenge without a day of its own is today's.
  bool Enter(int n, int kind, int day) { return game.Enter(n, kind, day != 0 ? day : Today()); }

  void Play(int i);
  void Save();
  void Tell(const std::string& key);
  void Toast(const std::string& s);
  void Deal(bool success);

  void Paid(int i, int amount, int staff);
  void Left(int i);
  void Ready(int d);
  // ---- end controller ----

  // Drawing entry (screens/draw.cpp): sets `pen`, empties `links`, draws the page.
  void Draw(Painter& p);

  // ---- camera and coordinates (screens/camera.cpp) ----
  // Room units to design units and back, through the zoom and the pan. Every piece, guest and
  // bubble of the room passes through these several times a frame, so they stay in the header.
  float Scale() const { return zoom * 720.0f / static_cast<float>(game.Width()); }
  // The zoom of the room zoomed in, and how far down it pans then (times zoom - 1).
  static constexpr float ZoomedIn = 1.65f, PanDepth = 840;
  // The room picture is RoomUnits x RoomDepth, centred on the canvas and hung from y = 130.
  // Whatever the zoom and pan, the camera shows the middle game.Width() of it (the wings open)
  // and nothing below the panel at the bottom (PanelTop): that is all it needs held.
  static constexpr float RoomUnits = 1296, RoomDepth = 1512;
  float RoomShownWidth() const {
    return std::min(1.0f, static_cast<float>(game.Width()) / RoomUnits);
  }
  float RoomShownHeight() const {
    float deepest = 0;
    for (float z : {1.0f, ZoomedIn}) {
      float scale = z * 720.0f / static_cast<float>(game.Width());
      deepest = std::max(deepest, (floor_layout::PanelTop - 130 + (z - 1) * PanDepth) / scale);
    }
    return std::min(1.0f, deepest / RoomDepth);
  }
  float SX(float x) const { return panX + (x - 360) * Scale() + 360; }
  float SY(float y) const { return panY + (y - 130) * Scale() + 130; }
  float WX(float x) const { return (x - 360 - panX) / Scale() + 360; }
  float WY(float y) const { return (y - 130 - panY) / Scale() + 130; }
  // Canvas y of a pointer to the design y of the current page.
  float InputY(float y) const;
  // Where the guest of seat i sits (room units).
  float X(int i) const;
  float Y(int i) const;
  // Drawn position of layout slot id: the working positions while arranging.
  float FX(int id) const;
  float FY(int id) const;
  float BubbleX(int i) const;
  static bool Hit(float x, float y, float cx, float cy, float w, float h);
  static bool Hit(float x, float y, const floor_layout::Area& a) {
    return Hit(x, y, a.x, a.y, a.w, a.h);
  }
  void Bound();
  void Fit();
  void Zoom();
  void Shift(float x, float y);
  // ---- end camera ----

  // ---- pointer input and tap dispatch (screens/input.cpp) ----
  void Press(float x, float y);
  void Drag(float x, float y);
  void Release(float x, float y);
  void Tap(float x, float y);
  // The fixed rectangles of one floor page each; y in design units. The Floor page goes through
  // its regions in the order that settles their overlaps.
  void TapFloor(float x, float y);
  void TapShop(float x, float y);
  void TapDifficulty(float x, float y);
  void TapExtra(float x, float y);  // Expand and Challenge
  void TapStrip(float x);
  void TapKeyRow(float x);
  void TapMenuLine(float x);
  void TapCard(float x);
  bool TapStove(float x, float y);  // false lets the tap go on to the chef and the room
  bool TapChef(float x, float y);
  void TapRoom(float x, float y);
  bool JourneyTap(float x, float y);
  int Pick(float x, float y, bool serving) const;
  void Choose(int id);
  // ---- end input ----

  // ---- furniture arranging (screens/arrange.cpp) ----
  bool Good() const;
  float Space(float x, float y) const;
  void Suggest();
  void Browse(float x, float y);
  void Arrange(float x, float y);
  // ---- end arranging ----

  // ---- drawing helpers (screens/helpers.cpp) ----
  static constexpr int Ink = 0x141D1B;
  static constexpr int Purple = 0x39483E;
  static constexpr int Lavender = 0xCCC4AA;
  static constexpr int Cream = 0xEEE6CF;
  static constexpr int Gold = 0xE7B665;
  static constexpr int Rose = 0xF57B5C;
  static constexpr int Mint = 0x9ED49B;
  static constexpr int Night = 0x0D1616;
  static constexpr int White = 0xFFFFFF;
  // A price the player cannot pay now, on the shop and the market alike.
  static constexpr int TooDear = 0xD4A5B2;
  static constexpr const char* Food[8] = {"food0", "food1", "food2", "food3",
                                          "food4", "food5", "food6", "food7"};
  static constexpr const char* Pals[5] = {"pal0", "pal1", "pal2", "pal3", "pal4"};
  static constexpr const char* Goods[5] = {"pal6", "flame", "stove", "heart", "pal7"};
  // Picture of dish d, or an empty name for an index outside the menu.
  static const char* FoodPic(int d) { return d >= 0 && d < 8 ? Food[d] : ""; }
  // A display key or text composed of a prefix and a number, such as "level" + 2 or "/" + 40.
  static std::string Key(const char* prefix, int n);
  // An atlas picture id composed the same way, such as "item" + 4.
  static std::string PicId(const char* prefix, int n) { return Key(prefix, n); }

  void Rect(float x, float y, float w, float h, int col, float r, float opacity = 1);
  void Pic(const std::string& key, float x, float y, float width, int col = White);
  void Label(const std::string& s, float x, float y, float size, int col, float width);
  void T(const std::string& key, float x, float y, float size, int col, float max);
  // Label for a box with room for two lines: a text that would shrink past a readable size is
  // broken into two lines centred on `top` and `bottom` at `lineSize` (Painter::Paragraph). For
  // the panels and pages, never the room: it takes no camera.
  void Lines(const std::string& s, float x, float y, float size, int col, float width, float top,
             float bottom, float lineSize);
  void N(const std::string& value, float x, float y, float size, int col);
  void N(int value, float x, float y, float size, int col);
  void Button(const std::string& key, float cy, int col, int w);
  void Pad(const std::string& key, float x, float y, float width, int color, float size);
  void Meter(float x, float y, float w, float h, float f, int col);
  // The finger rests, unmoved, on the tap rectangle (centre and size in the page's own units).
  bool Held(float cx, float cy, float w, float h) const;
  // Darkens a held button's drawn rectangle; the tap itself fires on release.
  void Dim(float left, float top, float w, float h, float r);
  static int Darker(int col);
  float Wave(float speed, float phase) const;
  // ---- end helpers ----

  // ---- dining room (screens/room.cpp) ----
  void DiningRoom();
  void DrawPiece(int id);
  // Special guests' name tags, over every piece so that no table hides them.
  void NameTags();
  void Order(int i);
  void Weather();
  // The fixed parts of the floor screen around the room (screens/draw.cpp).
  void TopBar();
  void Kitchen();
  void MenuLine();
  void KeyRow();
  void ChefFlight();
  static bool RightToLeft(int language) { return language == 0 || language == 3; }
  // Every array the floor reads has its full length (a script may have cut one short).
  bool Intact() const;
  // ---- end dining room ----

  // ---- kitchen bar and floor overlays (screens/bar.cpp, screens/overlays.cpp) ----
  void Tools();
  void DrawCard(int slot);
  void Placement();
  void Overlay();
  void Furniture();
  void Extra();
  // ---- end overlays ----

  // ---- menu widgets (screens/widgets.cpp) ----
  // Button styles by index: ordinary, main, back or buy, leaving, done.
  static const int Fill[5];
  static const int Border[5];
  // The standard frame of the journey panels.
  static constexpr int FrameFace = 0x111B19;
  static constexpr int FrameEdge = 0x847252;
  static const char* const Names[4];
  static const char* const Dishes[8];
  static const char* const Burgers[6];

  void LinkAt(float x, float y, float w, float h, std::function<void()> action);
  void LinkAt(const floor_layout::Area& a, std::function<void()> action) {
    LinkAt(a.x, a.y, a.w, a.h, std::move(action));
  }
  bool DrawJourney();
  void Panel(float x, float y, float w, float h, int color, int edge, float radius);
  void Frame(float x, float y, float w, float h);  // a Panel in the standard frame
  // `ink` replaces the style's label colour when it is not negative.
  void Btn(int x, int y, int w, int h, const std::string& title, std::function<void()> action,
           int style, int size, int ink = -1);
  void Stars(int x, int y, int n, int w);
  void Top(const std::string& title);
  void Bottom();
  // A line of text on a dark band that keeps it readable over whatever of the backdrop lies
  // behind it (the moon, lit windows).
  void Banded(const std::string& s, float y, float size, int col);
  // A line of text at the foot of a screen, banded over the lit windows of the town.
  void Footnote(const std::string& s, float y, float size) { Banded(s, y, size, Lavender); }
  void LocaleBar(int y, bool header);
  std::string MenuName(int i) const;
  std::string Words(const std::string& fa, const std::string& en, const std::string& tr,
                    const std::string& ar) const;
  // The language index made safe for table lookups.
  int Lang() const { return lang >= 0 && lang < 4 ? lang : 0; }
  // The realm of the record made safe for table lookups.
  int Scene() const { return game.scene >= 0 && game.scene < RealmCount ? game.scene : 0; }
  // ---- end widgets ----

  // ---- journey map (screens/map.cpp) ----
  static const int NodeX[10];
  static const int NodeY[10];
  void Map();
  // ---- end map ----

  // ---- modes, briefing, pause, results, guide (screens/menus.cpp) ----
  void Modes();
  void Brief();
  void Pause();
  void Leave();
  void Guide();
  void Results();
  std::string GuestHint() const;
  // ---- end menus ----

  // ---- crew and market (screens/crew.cpp) ----
  void Crew();
  void Market();
  // ---- end crew ----

  // ---- shift HUD and boss battle (screens/hud.cpp) ----
  void ShiftHud();
  void Battle();
  void Portraits();
  void Banner();
  void StoveBadges();
  void PrepDialog();
  // ---- end hud ----

  // ---- first-night coach (screens/coach.cpp) ----
  struct CoachStep {
    std::string key;     // caption display key; empty when there is nothing to point at
    float x = 0, y = 0;  // the spot to tap, design units
    float band = 0.5f;   // the share of `extra` its band is shifted by
  };
  bool coached = false;   // dismissed for good (kept by the shell in the preferences)
  bool coachOff = false;  // sent away for this shift by a wrong tap's message
  std::function<void()> coachDismissed;
  bool Coaching() const;
  CoachStep NextStep() const;
  void Coach();
  // ---- end coach ----

  // ---- language and credits (screens/language.cpp) ----
  // Where the credits screen sends the player. The shipped values live in the resource
  // "Contacts"; these are used when it is missing or a line of it is unusable.
  struct Contacts {
    std::string email;    // shown as is, opened as "mailto:" + email
    std::string handle;   // messenger handle without the "@"
    std::string profile;  // "https:" prefix the handle is appended to
  };
  static const Contacts ContactDefaults;
  Contacts contacts = ContactDefaults;
  // Reads "key = value" lines (email, handle, profile); returns how many were accepted.
  int LoadContacts(const std::string& text);
  void Languages();
  void Credits();
  // ---- end language ----
};

}  // namespace tarragon
