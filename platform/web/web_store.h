#pragma once
// The preference store of the browser host: localStorage, one item a key under "tarragon/<key>".
//
// Implements: string values, synchronous and whole (an item is replaced in one step, so a write
// that has returned survives the page being killed and is never half written); a write the
// browser refuses (the quota is full) leaves the previous value in place, with one warning on
// the console; values that cannot be read (a save that is not a record, a language that is not
// a number) copied aside under "tarragon/unreadable/<key>/<n>" before the game starts, n counting
// up from 1 and never reused, so nothing the player had is lost when the next save overwrites
// it; without localStorage (a privacy mode that refuses it) values live in memory for the visit.
// Lacks: other storage (IndexedDB), sharing between tabs while both run.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarragon {

class WebStore {
 public:
  using Warner = std::function<void(const std::string&)>;
  static constexpr const char* Prefix = "tarragon/";
  static constexpr const char* AsidePrefix = "tarragon/unreadable/";

  explicit WebStore(Warner warn = {}) : warn(std::move(warn)) {}

  std::optional<std::string> Get(const std::string& key);
  bool Has(const std::string& key) { return Get(key).has_value(); }
  // False when the browser refused the write; the previous value stays.
  bool Set(const std::string& key, const std::string& value);

  // Copies aside each value of `keys` that `readable` rejects; the originals stay (the game then
  // skips them). Answers the keys it copied under.
  std::vector<std::string> KeepAsideUnreadable(
      const std::vector<std::string>& keys,
      const std::function<bool(const std::string& key, const std::string& value)>& readable);

  Warner warn;
  // The latest write was refused for want of room (cleared by the next one that succeeds).
  bool Full() const { return full; }
  // The browser keeps no storage for this page: nothing outlives the visit.
  bool MemoryOnly() const { return memoryOnly; }

 private:
  bool memoryOnly = false;
  std::map<std::string, std::string> memory;
  bool warnedFull = false;
  bool full = false;
};

// A stored integer as the store writes it: optional sign and decimal digits, within int.
std::optional<int> ParseStoredInt(const std::string& text);

}  // namespace tarragon
