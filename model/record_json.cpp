#include "model/record_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/json_nesting.h"

namespace tarragon {

// One name per saved field, in declaration order; laid out by hand as a table.
// clang-format off
#define TARRAGON_PROGRESS_FIELDS(X) \
  X(frontier) X(venues) X(dailyClaim) X(stars) X(quality) X(bestRuns) X(stamina) X(finished) \
  X(licenses) X(hired) X(rest) X(team) X(energy)

#define TARRAGON_CAFE_FIELDS(X)                                                                    \
  X(version) X(night) X(coins) X(served) X(lost) X(income) X(charge) X(streak) X(best) X(seed)      \
  X(perks) X(stock) X(orders) X(heads) X(pans) X(wait) X(maxWait) X(cook) X(duration) X(time)      \
  X(next) X(rush) X(since) X(staff) X(started) X(done) X(mute) X(music) X(mode) X(pendingMode)     \
  X(burns) X(guests) X(cooldown) X(hot) X(wear) X(dirty) X(bonusDish) X(vip) X(capacity)           \
  X(lastDish) X(wing) X(fast) X(questCoins) X(claimed) X(catFed) X(layout) X(px) X(py)             \
  X(arrivals) X(eating) X(departing) X(meal) X(book) X(kind) X(scene) X(boss) X(bossLimit)         \
  X(round) X(mod) X(runDay) X(starCount) X(extraPay) X(lastPay) X(live) X(settled) X(legacy)       \
  X(failed) X(perfect) X(special) X(third) X(queue) X(swapped) X(rune) X(smoke) X(incident)        \
  X(fault) X(lastEvent) X(repairs) X(nextEvent) X(freeze) X(spellDelay) X(elapsed) X(entry)        \
  X(curse) X(foe) X(startedAt) X(inspection) X(warning) X(hazard) X(flair) X(flashTime) X(mice)    \
  X(flashText)
// clang-format on

double Shortest(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buf[32];
#ifdef __EMSCRIPTEN__
  // Emscripten's libc++ has no floating-point to_chars, and its printf and strtod work in
  // software 128-bit floats (a page drawing with its painter calls recorded spent most of each
  // frame there). The fewest significant digits that read back as the same float: each count
  // rounded in double, where the integer and the power of ten are exact, so the quotient is the
  // double nearest that decimal, as strtod would give it.
  static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  double v = static_cast<double>(value);
  if (v == 0) return v;
  int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  for (int digits = 1; digits <= 9; ++digits) {
    int k = digits - 1 - magnitude;
    if (k > 22 || k < -22) break;
    double candidate = k >= 0 ? std::round(v * Powers[k]) / Powers[k]
                              : std::round(v / Powers[-k]) * Powers[-k];
    if (static_cast<float>(candidate) == value) return candidate;
  }
  // Far from 1 (never in a save): the slow way.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtof(buf, nullptr) == value) break;
  }
#else
  auto res = std::to_chars(buf, buf + sizeof buf - 1, value);
  *res.ptr = '\0';
#endif
  return std::strtod(buf, nullptr);
}

namespace {

Json Put(int32_t v) {
  return v;
}
Json Put(bool v) {
  return v;
}
Json Put(float v) {
  return Shortest(v);
}
Json Put(const std::string& v) {
  return v;
}
Json Put(const Progress& v) {
  return ToJson(v);
}
Json Put(const Mouse& m) {
  Json j = Json::object();
  j["x"] = Shortest(m.x);
  j["y"] = Shortest(m.y);
  j["phase"] = Shortest(m.phase);
  return j;
}
template <typename T>
Json Put(const std::vector<T>& v) {
  Json a = Json::array();
  for (const auto& e : v) a.push_back(Put(e));
  return a;
}
template <typename T, size_t N>
Json Put(const std::array<T, N>& v) {
  Json a = Json::array();
  for (const auto& e : v) a.push_back(Put(e));
  return a;
}

// Only whole numbers that fit: a save never holds anything else here, and converting a huge
// float to an integer is undefined behaviour.
void Take(const Json& j, int32_t& v) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned() ? j.get<uint64_t>() > INT32_MAX
                               : j.get<int64_t>() < INT32_MIN || j.get<int64_t>() > INT32_MAX) {
      throw Json::type_error::create(302, "integer out of range", &j);
    }
    v = static_cast<int32_t>(j.get<int64_t>());
    return;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (std::isfinite(d) && d == std::trunc(d) && d >= INT32_MIN && d <= INT32_MAX) {
      v = static_cast<int32_t>(d);
      return;
    }
  }
  throw Json::type_error::create(302, "expected a whole number", &j);
}
void Take(const Json& j, float& v) {
  if (!j.is_number()) throw Json::type_error::create(302, "expected a number", &j);
  v = j.get<float>();
}
void Take(const Json& j, bool& v) {
  v = j.get<bool>();
}
void Take(const Json& j, std::string& v) {
  v = j.get<std::string>();
}
void Take(const Json& j, Progress& v) {
  if (!j.is_object()) throw Json::type_error::create(302, "expected an object", &j);
  Overwrite(v, j);
}
void Take(const Json& j, Mouse& m) {
  if (!j.is_object()) throw Json::type_error::create(302, "expected an object", &j);
  if (j.contains("x")) Take(j.at("x"), m.x);
  if (j.contains("y")) Take(j.at("y"), m.y);
  if (j.contains("phase")) Take(j.at("phase"), m.phase);
}
template <typename T>
void Take(const Json& j, std::vector<T>& v) {
  if (!j.is_array()) throw Json::type_error::create(302, "expected an array", &j);
  std::vector<T> out;
  out.reserve(j.size());
  for (const auto& e : j) {
    T x{};
    Take(e, x);
    out.push_back(x);
  }
  v = std::move(out);
}
void Take(const Json& j, std::vector<bool>& v) {
  if (!j.is_array()) throw Json::type_error::create(302, "expected an array", &j);
  std::vector<bool> out;
  for (const auto& e : j) out.push_back(e.get<bool>());
  v = std::move(out);
}

// Arrays that older formats lacked: one of another length is read as the checks of a loaded
// record used to repair it, with the neutral value in every entry (nobody eating or leaving, no
// meal, cool and clean stoves, no second dish, no VIP).
bool Repaired(const std::string& key) {
  for (const char* k :
       {"eating", "departing", "meal", "hot", "wear", "dirty", "bonusDish", "vip"}) {
    if (key == k) return true;
  }
  return false;
}

// Format 4 kept four dishes in stock; a stock that short is widened with empty dishes, and the
// record is of the current format from then on.
constexpr size_t OldStock = 4;

// A fixed array takes exactly its length; `cafe` is the record being read, for the rules of the
// older formats (none for the campaign's arrays).
template <typename T, size_t N>
void Take(const char* key, const Json& j, std::array<T, N>& field, Cafe* cafe) {
  std::vector<T> v;
  Take(j, v);
  if (v.size() == N) {
    std::copy(v.begin(), v.end(), field.begin());
    return;
  }
  if (cafe && Repaired(key)) {
    field.fill(std::string(key) == "meal" ? static_cast<T>(-1) : T{});
    return;
  }
  if (cafe && std::string(key) == "stock" && v.size() < N &&
      (v.size() == OldStock || cafe->version == 4)) {
    if (v.size() == OldStock) cafe->version = 5;
    field.fill(T{});
    std::copy(v.begin(), v.end(), field.begin());
    return;
  }
  throw Json::type_error::create(
      302, "expected " + std::to_string(N) + " entries, found " + std::to_string(v.size()), &j);
}
template <typename T>
void Take(const char*, const Json& j, T& field, Cafe*) {
  Take(j, field);
}

// Names the key in the message, so a log line says which field of a save was wrong.
template <typename T>
void TakeField(const char* key, const Json& j, T& field, Cafe* cafe = nullptr) {
  try {
    Take(key, j, field, cafe);
  } catch (const Json::exception& e) {
    throw Json::type_error::create(302, std::string("key ") + key + ": " + e.what(), nullptr);
  }
}

}  // namespace

Json ToJson(const Progress& book) {
  Json j = Json::object();
#define X(f) j[#f] = Put(book.f);
  TARRAGON_PROGRESS_FIELDS(X)
#undef X
  return j;
}

Json ToJson(const Cafe& cafe) {
  Json j = Json::object();
#define X(f) j[#f] = Put(cafe.f);
  TARRAGON_CAFE_FIELDS(X)
#undef X
  return j;
}

void Overwrite(Progress& book, const Json& j) {
#define X(f) \
  if (auto it = j.find(#f); it != j.end()) TakeField(#f, *it, book.f);
  TARRAGON_PROGRESS_FIELDS(X)
#undef X
}

void Overwrite(Cafe& cafe, const Json& j, bool legacy) {
  if (!j.is_object()) throw Json::type_error::create(302, "a save record must be an object", &j);
  // The import rebuilds an older record's campaign from its other fields, so its book, of
  // whatever shape, is never read.
  Json::const_iterator it;
#define X(f)                                                                    \
  if (it = j.find(#f); it != j.end() && !(legacy && std::string(#f) == "book")) \
    TakeField(#f, *it, cafe.f, &cafe);
  TARRAGON_CAFE_FIELDS(X)
#undef X
}

std::string SaveText(const Cafe& cafe) {
  return ToJson(cafe).dump();
}

bool ReadRecord(const std::string& text, Cafe& cafe, std::string& error, bool legacy) {
  if (!NestingWithin(text)) {
    error = "nested more than " + std::to_string(MaxNesting) + " levels deep";
    return false;
  }
  try {
    Json j = Json::parse(text);
    Cafe copy = cafe;
    Overwrite(copy, j, legacy);
    cafe = std::move(copy);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace tarragon
