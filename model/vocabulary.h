#pragma once
// The index vocabularies that the rules, the screens and the saved record share. Every value here
// is an integer that a save holds or an array length it is written with: none may be renumbered.

namespace tarragon {

// Lengths of the record's fixed arrays.
inline constexpr int NightCount = 60;  // the story campaign
// Seat i is the table at piece id i, with its chair at piece id i + FirstChair.
inline constexpr int SeatCount = 15;
inline constexpr int StoveCount = 3;
inline constexpr int DishCount = 8;  // the whole menu; a night shows the first `Dishes` of it
inline constexpr int PerkCount = 5;
inline constexpr int CrewCount = 6;
inline constexpr int RealmCount = 6;
inline constexpr int RunKindCount = 4;
inline constexpr int BossCount = 12;   // boss b is met on story night 5 b
inline constexpr int WaiterCount = 2;  // waiter timers in `staff`
inline constexpr int TeamSize = 3;     // crew on duty at once
inline constexpr int CardCount = 3;    // most order cards a boss deals in a round

// Piece ids of the layout arrays: the tables, then their chairs, then one place per decoration.
inline constexpr int PieceCount = 38;
inline constexpr int FirstChair = 15;
inline constexpr int FirstDecoration = 30;

// Piece kinds, the values of `layout`.
struct Piece {
  enum : int {
    None = 0,
    Table = 1,
    SpecialTable = 2,
    Bookshelf = 3,   // guests wait longer
    Gramophone = 4,  // every serve scores more
    Herbs = 5,       // the kitchen cooks faster
    Lamp = 6,        // guests come sooner
    Blossom = 7,     // a streak scores more
    Clock = 8,       // the night lasts longer
    Urn = 9,         // dish 1 scores more
    Cat = 10,        // petted once a shift for coins
    Chair = 11,      // the chair of a table: its table's kind + 10
    SpecialChair = 12,
  };
  static constexpr int FirstDecoration = Bookshelf;
  static constexpr int LastDecoration = Cat;
  static constexpr int ChairOf(int table) { return table + 10; }
  // Each decoration has one place of its own.
  static constexpr int PlaceOf(int decoration) {
    return decoration - Bookshelf + tarragon::FirstDecoration;
  }
};

// Dishes with a rule of their own.
struct Dish {
  enum : int {
    Burger = 0,   // the realm's burger, which a realm licence turns into a two-step dish
    Dessert = 1,  // the little guest's order, and the one the urn favours
    LateDessert = 7,
  };
};

// Shop upgrades, the indices of `perks`.
struct Perk {
  enum : int { Waiter = 0, Speed = 1, Stove = 2, Patience = 3, Chef = 4 };
};

// Crew ids, the indices of the crew arrays of `book`.
struct Crew {
  enum : int { Chef = 0, Waiter = 1, Cleaner = 2, Musician = 3, Wizard = 4, Repairman = 5 };
};

// Run kinds, the values of `kind`.
struct Run {
  enum : int { Story = 0, Endless = 1, Survival = 2, Daily = 3 };
};

// Special guest kinds, the values of `special`.
struct Special {
  enum : int {
    Ordinary = 0,
    Runner = 1,
    Glutton = 2,
    Rich = 3,
    Thief = 4,
    Sleepy = 5,
    Wizard = 6,
    Little = 7,
    Royal = 8,
  };
  static constexpr int Count = 9;
};

// Incidents, the values of `incident` and `lastEvent`.
struct Incident {
  enum : int {
    None = -1,
    PowerCut = 0,
    Mice = 1,
    AcidRain = 2,
    BloodMoon = 3,
    Breakdown = 4,
    Inspector = 5,
  };
  static constexpr int Count = 6;
};

// Daily rules, the values of `mod` during a daily challenge.
struct DailyRule {
  enum : int {
    None = -1,
    ShortShift = 0,  // quick serves, less time
    AcidRain = 1,
    OneMistake = 2,
    BloodMoon = 3,  // and a higher goal
    QuickBurn = 4,
    Fickle = 5,  // guests change their orders
  };
  static constexpr int Count = 6;
};

// Sound effects, the indices of the synthesised chimes.
struct Sound {
  enum : int { Tap = 0, Ready = 1, Coins = 2, Failure = 3, Success = 4 };
  static constexpr int Count = 5;
};

}  // namespace tarragon
