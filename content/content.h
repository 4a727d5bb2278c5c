#pragma once
// The game's read-only text tables. Every text is Persian, the source language: the screens hand
// it to Locale::Display, which looks it up in the dictionary by these exact bytes, so a text here
// and its dictionary key must stay identical (zero-width non-joiners, hamza and tanwin included).
#include <array>
#include <string>
#include <vector>

#include "model/vocabulary.h"

namespace tarragon {

struct Content {
  // Per realm 0..5: name, tagline, dessert, goal of the endless and survival runs, opening cost,
  // two theme colours. The last three only document the model's tables; no screen reads them.
  static const std::array<std::array<std::string, 7>, RealmCount> Realms;
  // Per boss 1..12, at row boss - 1: name, one-line rule.
  static const std::array<std::array<std::string, 2>, BossCount> Monsters;
  // Per crew role 0..5: name, description, wage, portrait image id.
  static const std::array<std::array<std::string, 4>, CrewCount> Roles;
  // Per guest kind 0..8: name, first night, description.
  static const std::array<std::array<std::string, 3>, Special::Count> Specials;
  // Per incident 0..5: name, effect.
  static const std::array<std::array<std::string, 2>, Incident::Count> Incidents;
  static const std::array<std::string, DailyRule::Count> DailyRules;
  static const std::array<std::string, RunKindCount> ModeNames;
  // Five pages; entry 0 is the title, the rest one line each. Page 3 has one line fewer.
  static const std::array<std::vector<std::string>, 5> GuidePages;
  // Per realm, the story line of each ordinary night at (night - 1) mod 10. Entry 4 is empty and
  // there is no entry 9: the fifth and tenth nights of a realm are boss nights.
  static const std::array<std::array<std::string, 9>, RealmCount> Dispatches;

  // The story line of story night 1..60; empty for boss nights and nights out of range.
  static const std::string& Dispatch(int night);
};

}  // namespace tarragon
