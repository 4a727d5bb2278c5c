// The screens that frame a shift: the mode select, the night briefing, the pause menu, leaving a
// shift, the guide and the results.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/content.h"
#include "screens/diner.h"

namespace tarragon {

namespace {

std::string Num(int v) {
  return std::to_string(v);
}

// A shift length as the player reads it: no decimal point when it is whole.
std::string Plain(float v) {
  // 90.0 reads "90" and 92.5 reads "92.5". The limit keeps the cast within the range of long long
  // and sends infinity to the "%g" branch.
  if (std::floor(v) == v && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// An unknown kind counts as Story, so the result can index ModeNames and the other tables by kind.
int Kind(const Cafe& g) {
  return g.kind >= 0 && g.kind < RunKindCount ? g.kind : Run::Story;
}

int Best(const Progress& b, int k) {
  return k >= 0 && k < RunKindCount ? b.bestRuns[k] : 0;
}

// Today's index into the six daily rules; a date is never negative, but a host might say 0.
int DayRule(int today) {
  // The second % brings a negative remainder back into range: with six rules, -1 becomes 5 and 13
  // becomes 1.
  return ((today % DailyRule::Count) + DailyRule::Count) % DailyRule::Count;
}

}  // namespace

// Draws one card for each kind of run, and the whole card is the button. Story leads to the map to
// pick a night, while the other kinds start at night 1.
void Diner::Modes() {
  Top("حالت بازی");
  const int today = Today();
  const int rule = DayRule(today);
  static const char* const Icons[RunKindCount] = {"plan", "moon", "flame", "gift"};
  for (int k = 0; k < RunKindCount; ++k) {
    // Spreads the extra height between the cards: card k moves down by (k + 1) fifths of it, so 50
    // extra gives shifts of 10, 20, 30 and 40, with the last fifth left below.
    offset = extra * (k + 1) / 5.0f;
    const float y = static_cast<float>(282 + 265 * k);
    Frame(360, y, 666, 235);
    Pic(Icons[k], 122, y - 22, 111, White);
    Label(Content::ModeNames[k], 441, y - 60, 34, Gold, 398);
    std::string about, status;
    switch (k) {
      case Run::Story:
        about = "۶۰ مرحله • ۱۲ باس • ۶ شعبه";
        status = "ادامه از شب " + Num(game.book.frontier);
        break;
      case Run::Endless:
        about = "تا آخرین قلب، بدون پایان زمانی";
        status = "رکورد  " + Num(Best(game.book, k));
        break;
      case Run::Survival:
        about = "۳ قلب و موج‌های سریع‌تر و سخت‌تر";
        status = "رکورد  " + Num(Best(game.book, k));
        break;
      default:
        about = Content::DailyRules[rule];
        // dailyClaim holds the day of the last claim, so it is compared with today. The prize
        // grows with the rule's index, from 135 for rule 0 to 165 for rule 3.
        status = game.book.dailyClaim == today ? std::string("جایزهٔ امروز دریافت شد")
                                               : "جایزهٔ امروز  " + Num(rule * 10 + 135) + " سکه";
        break;
    }
    Label(about, 437, y, 24, Cream, 416);
    Label(status, 425, y + 59, 24, Mint, 400);
    Pic("foodPrev", 119, y + 68, 43, White);
    LinkAt(360, y, 660, 235, [this, k] {
      if (k == Run::Story)
        Home();
      else
        Go(1, k);
    });
  }
  Bottom();
}

// The most pressing hint wins: the boss first, then the very first night, then the trait of a
// guest.
std::string Diner::GuestHint() const {
  if (game.boss > 0)
    return game.Triple()
               ? "اول هر سه غذا را آماده کن، بعد کارت‌ها را "
                 "لمس "
                 "کن."
               : "برای تحویل، کارت غذای باس را لمس کن.";
  if (game.night == 1) return "اولین غذا را خودت از منو انتخاب کن.";
  // The loop runs to the end without a break, so g is the highest index whose unlock night has
  // been reached, or 0 when there is none.
  int g = 0;
  for (int i = 0; i < 9; ++i)
    if (Cafe::UnlockGuest[i] <= game.night) g = i;
  return Content::Specials[g][0] + " • " + Content::Specials[g][2];
}

// Describes the shift already prepared in game. A difficulty button has the same night prepared
// again through Enter, and the clock stays under the control of the start button.
void Diner::Brief() {
  pen->RoomShows(RoomShownWidth(), RoomShownHeight());
  pen->Prepare(PicId("room", game.scene));
  const int kind = Kind(game);
  const int z = Scene();
  // Any boss number outside the table becomes 0, no boss, because boss - 1 indexes Monsters below.
  const int boss = game.boss >= 1 && game.boss <= BossCount ? game.boss : 0;
  Top(Content::ModeNames[kind]);

  if (boss) {
    Pic("boss" + Num(boss), 360, 283 + 6 * std::sin(3 * tick), 360, White);
  } else {
    Pic("bat", 175, 281, 91, White);
    Pic("headChef", 367, 276, 226, White);
    Pic("bat", 548, 285, 91, White);
  }
  Frame(360, 766, 666, 731);

  // A boss takes the title and story whatever the kind of run; only then does the kind decide. A
  // daily rule outside its table gives an empty story instead of an index out of range.
  std::string title, story, figures;
  if (boss)
    title = Content::Monsters[boss - 1][0];
  else if (kind == Run::Daily)
    title = "چالش امروز";
  else
    title = Content::Realms[z][0];
  if (boss)
    story = Content::Monsters[boss - 1][1];
  else if (kind == Run::Daily)
    story = game.mod >= 0 && game.mod < DailyRule::Count ? Content::DailyRules[game.mod] : "";
  else if (kind == Run::Endless || kind == Run::Survival)
    story = Content::Realms[z][3];
  else
    story = Content::Dispatch(game.night);
  // LossCap is the number of guests that may leave without ending the run, as the test in Results
  // shows. The one after that ends it, so a cap of 2 is shown as 3.
  if (kind == Run::Endless || kind == Run::Survival)
    figures = "فرصت تا خروج " + Num(game.LossCap() + 1) + " مهمان";
  else if (kind == Run::Story)
    figures = "شب " + Num(game.night) + "   •   " + Plain(game.time) + " ثانیه";
  else
    figures = Plain(game.time) + " ثانیه";
  Label(title, 360, 464, 38, Gold, 594);
  Label(story, 360, 529, 24, Cream, 590);
  Label(figures, 360, 596, 25, Mint, 640);

  std::string goals[3];
  // Runs without an end have no targets to meet, so the record to beat and two notes on scoring
  // take the place of the three star goals.
  if (kind == Run::Endless || kind == Run::Survival) {
    goals[0] = "رکورد قبلی  " + Num(Best(game.book, kind));
    goals[1] =
        "هرچه بیشتر دوام بیاوری مهمان‌ها سریع‌تر "
        "می‌شوند.";
    goals[2] = "رکورد با تعداد تحویل ثبت می‌شود.";
  } else {
    goals[0] = "تحویل " + Num(game.Goal()) + " سفارش";
    goals[1] = "فروش " + Num(game.SalesGoal()) + " سکه";
    goals[2] = "بدون سوختگی و از دست دادن مشتری";
  }
  // A goal's star leads its line where the reader starts: mirrored for left-to-right readers.
  const bool rtl = RightToLeft(lang);
  // The two sides mirror each other across the 720 wide layout: the star at 606 or 114, the text
  // at 329 or 391.
  for (int k = 0; k < 3; ++k) {
    float y = static_cast<float>(660 + 58 * k);
    Pic("star", rtl ? 606.0f : 114.0f, y, 36, White);
    Label(goals[k], rtl ? 329.0f : 391.0f, y, 25, Cream, 493);
  }
  Label(GuestHint(), 360, 850, 23, Lavender, 589);

  static const char* const Levels[3] = {"عادی", "سخت", "کابوس"};
  // Copied now, so that the action passes on the values of the shift on screen when the difficulty
  // is tapped.
  const int night = game.night, day = game.runDay;
  for (int k = 0; k < 3; ++k) {
    Btn(
        166 + 194 * k, 935, 174, 76, Levels[k],
        [this, k, night, kind, day] {
          // The choice goes into pendingMode, but the highlight follows game.mode, the difficulty
          // of the prepared shift, so it moves only once that has changed.
          game.pendingMode = k;
          // The result is ignored: the night and kind are those of the prepared shift.
          Enter(night, kind, day);
        },
        k == game.mode ? 2 : 0, 23);
  }
  Btn(
      213, 1050, 267, 76, "تیم  " + Num(static_cast<int>(game.book.team.size())) + " از ۳",
      [this] { Open(Screen::Crew); }, 0, 26);
  Btn(
      506, 1050, 267, 76, "بازار و ارتقا", [this] { Open(Screen::Market); }, 0, 26);

  offset = static_cast<float>(extra);
  Btn(
      360, 1199, 600, 94, "شروع بازی",
      [this, boss] {
        page = Screen::Floor;
        // A boss fight runs its clock at once; a normal shift waits for the first dish.
        game.started = boss != 0;
      },
      1, 34);
  Btn(
      360, 1323, 462, 77, "بازگشت به نقشه", [this] { Home(); }, 0, 26);
}

void Diner::Pause() {
  pen->RoomShows(RoomShownWidth(), RoomShownHeight());
  pen->Prepare(PicId("room", game.scene));
  Top("توقف بازی");
  Frame(360, 702, 666, 998);
  Label(Content::Realms[Scene()][0], 360, 296, 37, Gold, 640);
  static const char* const Music[3] = {"موسیقی • روشن", "موسیقی • آرام", "موسیقی • خاموش"};
  // Brings a stored value of any sign into 0 to 2 before it indexes Music. Each tap then steps
  // from on to soft to off and back to on.
  const int music = ((game.music % 3) + 3) % 3;
  Btn(
      360, 414, 514, 83, "ادامهٔ بازی", [this] { Back(); }, 2, 26);
  Btn(
      360, 524, 514, 83, "تیم و استراحت", [this] { Open(Screen::Crew); }, 0, 26);
  Btn(
      360, 634, 514, 83, "بازار و ارتقا", [this] { Open(Screen::Market); }, 0, 26);
  Btn(
      360, 744, 514, 83, "راهنمای بازی",
      [this] {
        manual = 0;
        Open(Screen::Guide);
      },
      0, 26);
  Btn(
      360, 854, 514, 83, Music[music], [this, music] { game.music = (music + 1) % 3; }, 0, 26);
  // The label names the present state, not what a tap will do.
  Btn(
      360, 964, 514, 83, game.mute ? "صدا • خاموش" : "صدا • روشن",
      [this] { game.mute = !game.mute; }, 0, 26);
  // Goes through the confirmation screen, since leaving gives up the progress of this round.
  Btn(
      360, 1074, 514, 83, "ترک این دور", [this] { Open(Screen::Confirm); }, 3, 26);
  Label("با بستن برنامه، همین دور ذخیره می‌شود.", 360, 1167, 22,
        Lavender, 540);
  offset = static_cast<float>(extra);
  LocaleBar(1290, false);
}

// Asks before a round is given up: one button returns straight to the dining room, the other goes
// to the map.
void Diner::Leave() {
  Frame(360, 691, 666, 531);
  Label("از این دور خارج می‌شوی؟", 360, 521, 34, Gold, 640);
  Label(
      "سکه‌ها و خریدها می‌مانند. این دور از ابتدا شروع "
      "می‌شود.",
      360, 625, 23, Cream, 606);
  Btn(
      360, 741, 549, 78, "ادامهٔ بازی",
      [this] {
        // The pause and confirmation screens passed on the way here are dropped, so a later Back
        // does not lead into them.
        history.clear();
        page = Screen::Floor;
      },
      2, 26);
  Btn(
      360, 867, 549, 78, "بازگشت به نقشه", [this] { Home(); }, 3, 26);
}

// Draws one of the five guide pages. The first string of a page is its heading and the rest are
// rows; a page with no strings shows just the frame.
void Diner::Guide() {
  Top("دفترچهٔ کافه");
  // Wraps manual into 0 to 4, and the two buttons store values worked out from this wrapped page.
  const int p = ((manual % 5) + 5) % 5;
  const std::vector<std::string>& lines = Content::GuidePages[p];
  Frame(360, 653, 666, 983);
  if (!lines.empty()) Label(lines[0], 360, 239, 36, Gold, 640);
  for (size_t e = 1; e < lines.size(); ++e) {
    // Row e = 1 starts at the top and each next one is 81 lower. A box is 66 high from 309, so its
    // text is centred at 342.
    const float row = 81.0f * static_cast<float>(e - 1);
    const bool odd = e % 2 == 1;
    Rect(60, 309 + row, 601, 66, odd ? 0x313B32 : 0x232D26, 11, 1);
    Label(lines[e], 358, 342 + row, 23, odd ? Cream : Mint, 566);
  }
  // Adding 4 is one step back modulo 5 without going negative: page 0 leads to page 4.
  Btn(
      173, 1095, 197, 67, "قبلی", [this, p] { manual = (p + 4) % 5; }, 0, 23);
  Label(Num(p + 1) + " / ۵", 360, 1094, 23, Gold, 640);
  Btn(
      546, 1095, 197, 67, "بعدی", [this, p] { manual = (p + 1) % 5; }, 1, 23);
  Bottom();
}

// Shows the outcome in one of three forms: a record for a run without an end, a win, or a loss
// with its reason and a tip. The buttons at the bottom depend on the kind, the night and the
// venues owned.
void Diner::Results() {
  const int kind = Kind(game);
  const bool endless = game.Infinite();
  const bool won = game.Won();
  Top(endless ? "ثبت رکورد" : won ? "پایان موفق" : "پایان شیفت");

  Frame(360, 657, 666, 975);
  Pic(endless ? "heart" : won ? "moon" : "wisp", 360, 298, 143, White);
  std::string headline;
  if (endless)
    headline = Content::ModeNames[kind];
  else if (won)
    headline =
        kind == Run::Story && game.night == Cafe::Nights ? "طلسم سپیده شکست!" : "آفرین، سرآشپز!";
  else
    headline = game.foe >= 1 ? "رقیب زودتر تمام کرد" : "یک بار دیگر تلاش کن";
  Label(headline, 360, 425, 36, won ? Mint : Gold, 603);
  if (endless)
    Label("بهترین رکورد  " + Num(Best(game.book, kind)), 360, 524, 29, Gold, 640);
  else
    Stars(360, 524, game.starCount, 78);

  // Matched by index with values and failedRow, so a new or moved row must change in all three.
  const std::string names[5] = {"سفارش", "فروش", "غذای سوخته", "مشتری ناراضی", "پاداش"};
  const std::string values[5] = {
      endless ? Num(game.served) : Num(game.served) + " / " + Num(game.Goal()),
      endless ? Num(game.income) : Num(game.income) + " / " + Num(game.SalesGoal()),
      Num(game.burns),
      Num(game.lost),
      Num(game.Bonus() + game.questCoins + game.extraPay),
  };
  // What lost the shift: the rows that failed turn rose, and the first reason is named with a
  // tip from the guide that answers it.
  const bool lost = !endless && !won;
  const bool rival = lost && game.foe >= 1;
  const bool burnt = lost && game.failed;
  // A negative LossCap means there is no limit, and boss fights ignore it. With a cap of 3 the
  // fourth lost guest fails the row.
  const bool guests = lost && game.boss == 0 && game.LossCap() >= 0 && game.lost > game.LossCap();
  const bool shortGoal = lost && game.served < game.GoalFor(game.mode);
  // Sales and bonus are never marked as failed, since neither is among the reasons tested above.
  const bool failedRow[5] = {shortGoal, false, burnt, guests, false};
  for (int k = 0; k < 5; ++k) {
    const float y = static_cast<float>(638 + 80 * k);
    Rect(82, y - 33, 555, 65, failedRow[k] ? 0x4A2F2B : 0x30392F, 16, 1);
    // The name comes first in the reader's direction, its value after it.
    Label(names[k], RightToLeft(lang) ? 488.0f : 232.0f, y, 25, Cream, 235);
    Label(values[k], RightToLeft(lang) ? 219.0f : 501.0f, y, 26, failedRow[k] ? Rose : Gold, 217);
  }
  const int n = game.night;
  std::string note;
  // The order matters: extra pay means the prize came with this run, so a daily win without it
  // means it was claimed before.
  if (kind == Run::Daily && game.extraPay > 0)
    note = "جایزهٔ روزانه دریافت شد";
  else if (kind == Run::Daily && won)
    note = "جایزهٔ امروز قبلاً دریافت شده";
  else if (kind == Run::Daily)
    note = "فرصت دوباره داری";
  else if (game.boss > 0 && won)
    note = "پاداش ویژهٔ باس دریافت شد";
  else if (kind == Run::Story && won)
    note =
        "بهترین نتیجه  " + Num(n >= 1 && n <= Cafe::Nights ? game.book.stars[n - 1] : 0) + " ستاره";
  else if (!lost)
    note = "خریدها و سکه‌ها ذخیره شدند";
  if (lost) {
    // Several conditions can hold at once and the first one wins: burnt food, then lost guests,
    // then the missed goal. That last one is left out when a rival won, and the reason is then
    // empty.
    const char* reason = burnt    ? "غذاهای سوخته از حد گذشت"
                         : guests ? "مهمان‌های زیادی بی‌غذا رفتند"
                         : shortGoal && !rival ? "به هدف تحویل نرسیدی"
                                               : "";
    // Here the rival comes first, so after a lost duel the tip is about the duel even when the
    // reason above names burnt food.
    const char* tip = rival ? "در نبرد، خودت کارت سفارش باس را لمس کن."
                      : burnt ? "با لمس اجاق، غذا را به موجودی امن منتقل کن."
                      : guests
                          ? "چند غذا را با هم به یک مشتری تحویل بده."
                          : "با ۶ تحویل، نیروی ماهتاب شارژ می‌شود.";
    if (*reason) Label(reason, 360, 1016, 25, Rose, 600);
    // Without a reason line the tip moves up from 1060 to 1030 to close the gap.
    Label(tip, 360, *reason ? 1060.0f : 1030.0f, 21, Cream, 600);
    Label(note.empty() ? std::string("خریدها و سکه‌ها ذخیره شدند") : note,
          360, 1104, 20, Lavender, 592);
  } else if (!note.empty()) {
    Label(note, 360, 1060, 24, Lavender, 592);
  }

  offset = static_cast<float>(extra);
  // Lost shifts and all runs outside the story offer the same night and kind again.
  if (kind != Run::Story || !won) {
    Btn(
        360, 1204, 593, 91, "دوباره بازی کن", [this, n, kind] { Go(n, kind); }, 1, 31);
    Btn(
        360, 1323, 523, 78, "نقشهٔ شب‌ها", [this] { Home(); }, 2, 26);
  } else if (n < Cafe::Nights && n < 10 * game.book.venues) {
    Btn(
        360, 1204, 593, 91, "شب بعد", [this, n] { Go(n + 1, 0); }, 1, 31);
    Btn(
        360, 1323, 523, 78, "نقشهٔ شب‌ها", [this] { Home(); }, 2, 26);
  } else {
    // Reached after the last night or the last one the owned venues allow. It leads to the map,
    // because that is where the next venue is bought.
    Btn(
        360, 1204, 593, 91, n == 60 ? "پایان داستان • نقشه" : "افتتاح شعبهٔ بعد", [this] { Home(); },
        1, 31);
    Btn(
        360, 1323, 523, 78, "تکرار نبرد", [this, n] { Go(n, 0); }, 2, 26);
  }
}

}  // namespace tarragon
