// The live layer over a running shift: crew portraits and the wizard's spell, the status banner,
// the streak badge, mice, stove badges, the chef slot, the boss battle, the pause before a boss
// fight and the two-step preparation dialog.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/content.h"
#include "screens/diner.h"
#include "screens/figures.h"

namespace tarragon {

namespace {

std::string Num(int v) {
  return std::to_string(v);
}

// A crew id from the saved line-up, or -1 when the slot is empty or the id is unusable.
int SlotId(const Progress& b, int i) {
  // A saved line-up may hold fewer entries than the screen has slots, so the size is tested before
  // the read.
  if (i >= static_cast<int>(b.team.size())) return -1;
  int id = b.team[i];
  return id >= 0 && id < CrewCount ? id : -1;
}

// Returns a reference, so an incident outside the table needs an empty string that outlives the
// call; hence the static. The banner takes column 0 while a warning counts down and column 1 while
// the hazard runs.
const std::string& IncidentText(int incident, int column) {
  static const std::string none;
  return incident >= 0 && incident < Incident::Count ? Content::Incidents[incident][column] : none;
}

}  // namespace

void Diner::ShiftHud() {
  // The battle panel is drawn first so that the rest of the layer lies on top of it. Battle reads
  // row boss - 1 of Monsters, so only 1 to 12 may enter.
  if (game.boss >= 1 && game.boss <= 12) Battle();
  Portraits();
  Banner();

  if (game.flair > 0 && (game.streak > 1 || game.perfect)) {
    const bool boss = game.boss != 0;
    const float cx = boss ? 583 : 360;
    // The badge rises as flair runs down: without a boss it stands at 360 for flair 1, at 345.5
    // for 0.5, and nears 331 at the end.
    const float cy = (boss ? 340 : 360) - 29 * (1 - game.flair);
    Panel(cx, cy, 223, 52, 0x341841, Gold, 15);
    Label(std::string(game.perfect ? "عالی!  " : "زنجیره  ") + "× " + Num(game.streak), cx, cy, 25,
          Gold, 205);
  }

  // JourneyTap computes the tap rectangle from the same age, so picture and target move together.
  for (const Mouse& m : game.mice) Pic("rat", m.X(age), m.Y(age), 128, White);

  StoveBadges();

  const int chef = game.perks[Perk::Chef];
  if (chef > 0 && !game.HasChef()) {
    // The tap on this plate is the floor's own rectangle, not a link.
    Panel(611, 986, 195, 77, 0x392552, 0xAE8DB8, 15);
    Label("انتخاب از تیم", 611, 986, 24, Cream, 178);
  } else if (game.HasChef()) {
    for (int k = 0; k < std::min(chef, 10); ++k) Pic("star", 610.0f + 22 * k, 931, 24, White);
  }

  // Has to follow Battle and Portraits: their links are already in the list and would still answer
  // if it were not cleared here.
  if (game.entry > 0) {
    // The boss introduction: any tap only ends it.
    links.clear();
    LinkAt(360, 700, 720, 1400, [this] { game.entry = 0; });
  }
  if (prep >= 0) PrepDialog();
}

void Diner::Portraits() {
  for (int i = 0; i < TeamSize; ++i) {
    const float x = static_cast<float>(53 + 78 * i);
    const int id = SlotId(game.book, i);
    const bool active = id >= 0 && game.Active(id);
    Panel(x, 261, 71, 71, Night, active ? 0xA19273 : 0x695B43, 15);
    if (id < 0) {
      Label("+", x, 259, 34, Lavender, 640);
    } else {
      const float energy = game.book.energy[id];
      Pic(Content::Roles[id][3], x, 254, 51, White);
      Meter(x - 30, 280, 60, 11, energy / 100, active ? Mint : Rose);
      // Only the wizard's portrait shows a recharge. The cover prints the delay rounded up, so 2.1
      // reads 3; a sleeping wizard shows the sleep text instead.
      const bool charging = id == Crew::Wizard && game.spellDelay > 0;
      if (!active || charging) {
        Rect(x - 29, 237, 58, 38, Night, 9, 0.88f);
        Label(!active ? std::string("خواب") : Up(game.spellDelay), x, 256, 19, Gold, 53);
      }
    }
    // Decided while drawing and captured by value: the portrait casts the spell only for an active
    // wizard in a started shift, and otherwise opens the crew page. Spell() still has the last
    // word at the tap.
    const bool spell = id == Crew::Wizard && active && game.started;
    LinkAt(x, 261, 76, 73, [this, spell] {
      if (!spell) {
        Open(Screen::Crew);
      } else if (game.Spell()) {
        Play(Sound::Success);
      } else {
        game.Say("جادو در حال شارژ است");
      }
    });
  }
}

// One line serves many states, so the chain is a priority list: a flash message hides a freeze, a
// freeze hides a warning, and so on down to the realm or battle name. The colours are chosen apart
// from the text, so a flash message during a warning keeps the warning's colours.
void Diner::Banner() {
  const bool warn = game.warning > 0;
  const bool dawn = game.Dawn();
  Panel(481, 259, 446, 57, warn ? 0x802849 : 0x0E1713, warn ? 0xFEA878 : 0x786B4F, 15);
  std::string text;
  if (game.flashTime > 0)
    text = game.flashText;
  else if (game.freeze > 0)
    text = "توقف زمان   " + Up(game.freeze);
  else if (warn)
    text = IncidentText(game.incident, 0) + " تا " + Up(game.warning) + " ثانیه";
  else if (game.hazard > 0)
    text = IncidentText(game.incident, 1) + " • " + Up(game.hazard);
  else if (dawn)
    text = "طلوع نزدیک است • درآمد دو برابر";
  else if (game.Infinite())
    text = "فرصت باقی‌مانده  " + Num(game.LossCap() - game.lost + 1);
  else if (game.boss == 0)
    text = Content::Realms[Scene()][0];
  else
    text = "نبرد  " + Num(game.boss) + " از ۱۲";
  Label(text, 481, 259, 24, warn || dawn ? Gold : Cream, 422);
}

void Diner::StoveBadges() {
  int stoves = std::clamp(game.Stoves(), 0, StoveCount);
  const int flame = std::clamp(game.perks[Perk::Speed], 0, 10);
  for (int p = 0; p < stoves; ++p) {
    const float x = static_cast<float>(88 + 138 * p);
    // Centres the row on the stove: three stars stand at x - 22, x and x + 22.
    for (int k = 0; k < flame; ++k) Pic("star", x - 11.0f * (flame - 1) + 22 * k, 1025, 22, White);
    if (game.smoke[p] > 0) {
      // Eight puffs share one cycle, an eighth apart. As d goes from 0 to 1 a puff climbs 122
      // units, grows from 30 x 32 to 55 x 50 and fades to nothing, so its jump back to the start
      // is not seen.
      for (int k = 0; k < 8; ++k) {
        const float d = std::fmod(k / 8.0f + 1.25f * age, 1.0f);
        Rect(73 + 138 * p + 20 * Wave(3, static_cast<float>(k)), 944 - 122 * d, 30 + 25 * d,
             32 + 18 * d, Night, 16, (1 - d) * std::min(1.0f, game.smoke[p]));
      }
    }
    // A fault takes precedence over the sauce badge, in the order in which JourneyTap tests a
    // tapped stove.
    if (p == game.fault) {
      Panel(x, 968, 126, 116, 0x452144, Rose, 15);
      Pic("tool", x, 946, 63, White);
      Label(game.EventOn() == Incident::Breakdown ? "تعمیر ×" + Num(game.repairs)
                                                  : std::string("خاموش"),
            x, 998, 21, Gold, 118);
    } else if (game.rune[p] && game.pans[p] >= 0 && game.cook[p] <= 0) {
      Panel(x, 968, 126, 116, 0x762D50, Gold, 15);
      Pic("sauce", x, 941, 55, White);
      Label("سس  " + Up(game.hot[p]), x, 996, 24, Cream, 116);
    }
  }
}

void Diner::PrepDialog() {
  // Food is indexed with prep below, so a number past the eight dishes closes the dialog instead.
  if (prep > 7) {
    prep = -1;
    return;
  }
  // Modal: nothing under the dialog may answer a tap.
  links.clear();
  // Copied because the button's action runs after this call has returned and resets prep itself.
  const int dish = prep;
  const bool done = step;
  // Half of the extra height lies above the design page and half below: with extra at 200 the
  // shade runs from -100 to 1500.
  Rect(0, -0.5f * extra, 720, 1400.0f + extra, Night, 0, 0.63f);
  Frame(360, 710, 666, 589);
  Pic(Food[dish], 360, 514, 143, White);
  Label(MenuName(dish), 360, 619, 35, Gold, 640);
  Label("بعد از پخت، سس روی اجاق را لمس کن", 360, 686, 24, Cream, 604);
  const std::string first = done ? "آماده شد" : dish == 3 ? "۱- خمیر" : "۱- نان";
  Btn(
      209, 793, 276, 96, first, [this] { step = true; }, done ? 4 : 1, 29);
  Btn(
      508, 793, 276, 96, dish == 3 ? "۲- پنیر" : "۲- مغز",
      [this, dish, done] {
        // The second step does nothing until the first is done; the dialog stays open.
        if (!done) return;
        const int r = game.Cook(dish, true);
        // Closes whatever Cook answered, so after a full dish or a missing stove the player has to
        // open the dialog again.
        prep = -1;
        if (r >= 0)
          Play(Sound::Ready);
        else if (r == -2)
          game.Say("ظرف این غذا پر است");
        else
          game.Say("ابتدا یک اجاق خالی و تمیز لازم است");
      },
      done ? 1 : 4, 29);
  Btn(
      360, 920, 418, 74, "انصراف", [this] { prep = -1; }, 0, 26);
  // The room's pause icon lies under this corner; it stays usable while the dialog is open.
  LinkAt(floor_layout::PauseKey, [this] {
    prep = -1;
    Back();
  });
}

void Diner::Battle() {
  const int boss = game.boss;
  Panel(360, 570, 690, 547, 0x172522, 0x9E8058, 15);
  // Remainders scatter the sparks without stored positions: spark 2 lands at x 240, y 431 in each
  // frame. Only the size swings, between 3 and 9.
  for (int k = 0; k < 19; ++k)
    Pic("spark", static_cast<float>(401 * k % 617 + 55), static_cast<float>(157 * k % 215 + 332),
        6 + 3 * Wave(4, static_cast<float>(k)), White);
  Pic("boss" + Num(boss), 360, 439 + 6 * Wave(3, 0), 340, White);
  Label(Content::Monsters[boss - 1][0], 360, 570, 32, Gold, 620);
  Label(Content::Monsters[boss - 1][1], 360, 615, 23, Cream, 613);
  if (game.Magic()) Label("طلسم " + Up(game.curse), 112, 406, 22, Lavender, 128);
  if (game.Races()) {
    Label("رقیب", 598, 384, 23, Rose, 640);
    Meter(525, 411, 143, 23, game.foe, Rose);
  }

  const int count = static_cast<int>(game.queue.size());
  const bool ordered = game.Ordered();
  bool anyHanded = false;
  const bool rtl = RightToLeft(lang);
  for (int i = 0; i < count; ++i) {
    // Three cards for a left-to-right reader centre at 150, 360 and 570. Mirroring moves only the
    // place; i remains the index into the queue.
    const floor_layout::Area card = floor_layout::BossCard(i, count, rtl);
    const float fx = card.x;
    const int d = game.queue[i];
    const bool handed = d < 0 || d > 7;
    if (handed) anyHanded = true;
    // The handed test must come first: it keeps an entry outside 0 to 7 from reaching CountReady,
    // just as the picture and the label below avoid using it as an index.
    const bool ready = !handed && game.CountReady(d) > 0;
    Panel(fx, 725, 186, 148, ready ? 0x29666B : Ink, ready ? Mint : 0x948362, 15);
    Pic(handed ? "checkFood" : Food[d], fx, 704 + 3 * Wave(5, static_cast<float>(i)), 103, White);
    if (!handed) Label(ready ? "تحویل" : MenuName(d), fx, 770, 22, ready ? Mint : Cream, 169);
    if (ordered) {
      Rect(fx + 47, 649, 43, 43, Gold, 12, 1);
      Label(Num(i + 1), fx + 68, 671, 24, Ink, 640);
    }
    LinkAt(card, [this, i] {
      if (!game.Hand(i)) return;
      if (game.done) {
        Play(Sound::Success);
        // The finished battle must not stay in the history once the results are showing.
        history.clear();
        page = Screen::Results;
      } else {
        Play(Sound::Coins);
      }
    });
  }

  std::string footer;
  if (game.entry > 0)
    footer = "برای شروع لمس کن";
  else if (game.Triple() && !anyHanded)
    footer = "هر سه غذا باید پیش از تحویل آماده باشند";
  else
    footer = "دور " + Num(game.round) + "   •   غذای آماده را روی کارت تحویل بده";
  Label(footer, 360, 822, 20, Cream, 615);
}

}  // namespace tarragon
