#pragma once
// The preference store as one JSON object in a file.
//
// Implements: string and integer values with defaults, Flush written atomically (a temporary
// file, then rename), so a crash mid-write never leaves half a save behind. A file that cannot
// be parsed (or nests too deep) is kept beside under a name of its own (".unreadable",
// ".unreadable.2", ...) and the store starts empty, with a warning naming it.
// With WriteInBackground, Flush serialises on the calling thread and a writer thread of the store
// puts the text on disk: one write at a time, the newest text replacing one still waiting, and the
// destructor waits for the last one, so nothing flushed is lost at quit.
// Lacks: locking against a second copy of the game.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace tarragon {

class PrefsFile {
 public:
  using Warner = std::function<void(const std::string&)>;
  // An empty path keeps the store in memory only.
  PrefsFile(std::string path, Warner warn);
  ~PrefsFile();
  PrefsFile(PrefsFile&&) noexcept;
  PrefsFile& operator=(PrefsFile&&) noexcept;

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  void SetString(const std::string& key, const std::string& value);
  int GetInt(const std::string& key, int fallback) const;
  void SetInt(const std::string& key, int value);
  // False (with a warning) when the file could not be written; in the background it returns at
  // once and a failed write only warns (from the writer thread).
  bool Flush();
  // An autosave must not cost a frame: fsync alone can take longer than one. Not after fork().
  void WriteInBackground();
  // Waits until every flushed text is on disk; false when the last write failed.
  bool Settle();
  // The errno of the latest write (of the background writer's, once done), 0 when it reached the
  // disk. A failure is warned once and again only when the reason changes.
  int LastError() const;

  const std::string& Path() const { return path; }

 private:
  std::string path;
  Warner warn;
  nlohmann::json values = nlohmann::json::object();
  bool dirty = false;
  int syncError = 0;
  int refused = 0;  // the file could not be kept aside: nothing is ever written over it
  struct Writer;
  std::unique_ptr<Writer> writer;
};

}  // namespace tarragon
