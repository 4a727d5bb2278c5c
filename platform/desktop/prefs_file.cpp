#include "platform/desktop/prefs_file.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace tarragon {

PrefsFile::PrefsFile(std::string p, Warner w) : path(std::move(p)), warn(std::move(w)) {
  if (path.empty()) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_object()) {
    values = std::move(parsed);
    return;
  }
  std::string aside = path + ".unreadable";
  std::rename(path.c_str(), aside.c_str());
  if (warn) warn("preferences in " + path + " unreadable; kept as " + aside + ", starting afresh");
}

bool PrefsFile::HasKey(const std::string& key) const {
  return values.contains(key);
}

std::string PrefsFile::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values.find(key);
  return it != values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PrefsFile::SetString(const std::string& key, const std::string& value) {
  values[key] = value;
  dirty = true;
}

int PrefsFile::GetInt(const std::string& key, int fallback) const {
  auto it = values.find(key);
  if (it == values.end() || !it->is_number_integer()) return fallback;
  auto v = it->get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(v);
}

void PrefsFile::SetInt(const std::string& key, int value) {
  values[key] = value;
  dirty = true;
}

bool PrefsFile::Flush() {
  if (!dirty || path.empty()) return true;
  std::string temp = path + ".tmp";
  // Invalid UTF-8 in a value is replaced rather than losing the whole save to an exception.
  std::string text = values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  bool ok = out && std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
            std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  if (out && std::fclose(out) != 0) ok = false;
  if (!ok) {
    if (warn) warn("could not write preferences to " + temp);
    std::remove(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    if (warn) warn("could not replace preferences file " + path);
    std::remove(temp.c_str());
    return false;
  }
  dirty = false;
  return true;
}

}  // namespace tarragon
