#pragma once
// The preference store as one JSON object in a file.
//
// Implements: string and integer values with defaults, Flush written atomically (a temporary
// file, then rename), so a crash mid-write never leaves half a save behind. A file that cannot
// be parsed is kept beside under ".unreadable" and the store starts empty, with a warning.
// Lacks: locking against a second copy of the game.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace tarragon {

class PrefsFile {
 public:
  using Warner = std::function<void(const std::string&)>;
  // An empty path keeps the store in memory only.
  PrefsFile(std::string path, Warner warn);

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  void SetString(const std::string& key, const std::string& value);
  int GetInt(const std::string& key, int fallback) const;
  void SetInt(const std::string& key, int value);
  bool Flush();  // false (with a warning) when the file could not be written

  const std::string& Path() const { return path; }

 private:
  std::string path;
  Warner warn;
  nlohmann::json values = nlohmann::json::object();
  bool dirty = false;
};

}  // namespace tarragon
