/*
 * Reads and writes string values in the browser's localStorage through small JavaScript functions,
 * and parses stored integers. Get and Set put Prefix before the key and try localStorage first.
 * The first call that finds it unusable sets memoryOnly, which nothing here clears, and from then
 * on both use the in-memory map under the bare key. KeepAsideUnreadable goes through the same Get
 * and Set, so it can also cause that switch.
 */
#include "platform/web/web_store.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>

namespace tarragon {

namespace {

// JavaScript inside: the C++ formatter would break its operators.
// clang-format off
// The item's text (malloc'd UTF-8), or null when there is none; -1 in `state` when
// localStorage itself is unusable.
EM_JS(char*, JsStoreGet, (const char* key, int* state), {
  try {
    const v = window.localStorage.getItem(UTF8ToString(key));
    // Written before the null test, so the caller can tell a missing item (state 0, null) from
    // unusable storage (state -1).
    HEAP32[state >> 2] = 0;
    if (v === null) return 0;
    // Counts UTF-8 bytes plus the terminating zero: "é" needs 3. The caller frees the buffer.
    const n = lengthBytesUTF8(v) + 1;
    const p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  } catch (e) {
    HEAP32[state >> 2] = -1;
    return 0;
  }
});

// 1 written, 0 refused (the quota), -1 no localStorage at all.
EM_JS(int, JsStoreSet, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    if (typeof window.localStorage === 'undefined' || window.localStorage === null) return -1;
    return 0;
  }
});

// The largest n of the items "<prefix><n>", 0 when there is none.
EM_JS(int, JsStoreLastNumber, (const char* prefix), {
  let last = 0;
  try {
    const p = UTF8ToString(prefix);
    for (let i = 0; i < window.localStorage.length; i++) {
      const k = window.localStorage.key(i);
      if (k === null || !k.startsWith(p)) continue;
      const rest = k.slice(p.length);
      if (/ ^[0 - 9] {
            1, 9
          } $ /.test(rest))
        last = Math.max(last, parseInt(rest, 10));
    }
  } catch (e) {
  }
  return last;
});

// clang-format on

}  // namespace

std::optional<int> ParseStoredInt(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [at, error] = std::from_chars(begin, end, value);
  // The whole text must be used up: "42" and "+42" give 42, while "42x", "" and a number beyond
  // int give nullopt.
  if (error != std::errc() || at != end || begin == end) return std::nullopt;
  return value;
}

std::optional<std::string> WebStore::Get(const std::string& key) {
  if (!memoryOnly) {
    int state = 0;
    char* p = JsStoreGet((Prefix + key).c_str(), &state);
    if (state == 0) {
      if (!p) return std::nullopt;
      std::string value(p);
      std::free(p);
      return value;
    }
    memoryOnly = true;
    if (warn) warn("the browser keeps no storage for this page: progress lasts only this visit");
  }
  // The map starts empty and is filled only by Set after the switch, so values written to
  // localStorage earlier are not found here.
  auto it = memory.find(key);
  if (it == memory.end()) return std::nullopt;
  return it->second;
}

bool WebStore::Set(const std::string& key, const std::string& value) {
  if (!memoryOnly) {
    int r = JsStoreSet((Prefix + key).c_str(), value.c_str());
    // A refused write does not go to the map: Get still reads localStorage and would not see it
    // there.
    full = r == 0;
    if (r == 1) return true;
    if (r == 0) {
      if (warn && !warnedFull) warn("the browser's storage is full: the game was not saved");
      // Never reset, so a later refusal stays silent even if writes succeeded in between.
      warnedFull = true;
      return false;
    }
    memoryOnly = true;
    if (warn) warn("the browser keeps no storage for this page: progress lasts only this visit");
  }
  memory[key] = value;
  return true;
}

std::vector<std::string> WebStore::KeepAsideUnreadable(
    const std::vector<std::string>& keys,
    const std::function<bool(const std::string&, const std::string&)>& readable) {
  std::vector<std::string> copied;
  for (const std::string& key : keys) {
    std::optional<std::string> value = Get(key);
    if (!value || value->empty() || readable(key, *value)) continue;
    // The closing slash keeps keys apart: "unreadable/save/" does not match copies of "save2".
    std::string aside = std::string("unreadable/") + key + "/";
    // Tested after Get, which may just have set memoryOnly. JsStoreLastNumber compares raw
    // localStorage keys, so Prefix is added here.
    int last = memoryOnly ? 0 : JsStoreLastNumber((Prefix + aside).c_str());
    // The same bad text found again at the next start is kept once, not once per visit.
    if (last > 0 && Get(aside + std::to_string(last)) == value) continue;
    std::string target = aside + std::to_string(last + 1);
    // A refused copy is left out of the answer, and the loop goes on to the next key.
    if (!Set(target, *value)) continue;
    copied.push_back(target);
    if (warn) warn("the stored " + key + " cannot be read; it is kept as " + Prefix + target);
  }
  return copied;
}

}  // namespace tarragon
