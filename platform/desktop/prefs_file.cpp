#include "platform/desktop/prefs_file.h"

#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "model/json_nesting.h"

namespace tarragon {

namespace {

// The whole file replaced atomically: a temporary beside it, synced, then renamed over it.
// Returns 0 or the errno of the step that failed.
int WriteFile(const std::string& path, const std::string& text) {
  std::string temp = path + ".tmp";
  errno = 0;
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  bool ok = out && std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
            std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  int error = errno;
  if (out && std::fclose(out) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (ok) return 0;
  std::remove(temp.c_str());
  return error != 0 ? error : EIO;
}

// A full or read-only disk fails every autosave the same way: said once, and again only when the
// reason changes or the writing recovers.
void Report(int error, int& last, const std::string& path, const PrefsFile::Warner& warn) {
  if (error != last && warn) {
    warn(error != 0 ? "could not write preferences to " + path + ": " + std::strerror(error)
                    : "preferences written to " + path + " again");
  }
  last = error;
}

// Moves the file to the first free name of path.unreadable, path.unreadable.2, ... and returns
// that name, or "" when it could not be moved. A hard link never replaces an existing name, so
// an earlier kept-aside file is never overwritten, not even by a second copy of the game.
std::string KeepAside(const std::string& path) {
  for (int n = 1; n < 10000; n++) {
    std::string aside = path + ".unreadable" + (n == 1 ? "" : "." + std::to_string(n));
    if (access(aside.c_str(), F_OK) == 0) continue;
    if (link(path.c_str(), aside.c_str()) == 0) {
      if (unlink(path.c_str()) != 0) {
        unlink(aside.c_str());
        return "";
      }
      return aside;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: the name was free a moment ago.
    return std::rename(path.c_str(), aside.c_str()) == 0 ? aside : "";
  }
  return "";
}

}  // namespace

struct PrefsFile::Writer {
  std::string path;
  Warner warn;
  std::mutex lock;
  std::condition_variable wake;
  std::optional<std::string> pending;  // the newest text not yet taken by the thread
  bool busy = false;
  bool stop = false;
  int lastError = 0;
  std::thread thread;

  Writer(std::string p, Warner w) : path(std::move(p)), warn(std::move(w)) {
    thread = std::thread([this] { Run(); });
  }

  ~Writer() {
    {
      std::lock_guard<std::mutex> hold(lock);
      stop = true;
    }
    wake.notify_all();
    thread.join();
  }

  void Post(std::string text) {
    {
      std::lock_guard<std::mutex> hold(lock);
      pending = std::move(text);
    }
    wake.notify_all();
  }

  bool Settle() {
    std::unique_lock<std::mutex> hold(lock);
    wake.wait(hold, [this] { return !pending && !busy; });
    return lastError == 0;
  }

  int Error() {
    std::lock_guard<std::mutex> hold(lock);
    return lastError;
  }

  void Run() {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
      wake.wait(hold, [this] { return pending || stop; });
      if (!pending) return;  // stopping with nothing left to write
      std::string text = std::move(*pending);
      pending.reset();
      busy = true;
      hold.unlock();
      int error = WriteFile(path, text);
      hold.lock();
      busy = false;
      Report(error, lastError, path, warn);
      wake.notify_all();
    }
  }
};

PrefsFile::PrefsFile(std::string p, Warner w) : path(std::move(p)), warn(std::move(w)) {
  if (path.empty()) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  if (NestingWithin(text.str())) {
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_object()) {
      values = std::move(parsed);
      return;
    }
  }
  std::string aside = KeepAside(path);
  if (aside.empty()) {
    // Writing now would replace the only copy of those bytes: this run keeps its store in memory.
    if (warn)
      warn("preferences in " + path + " unreadable and could not be kept aside; not saving");
    this->path.clear();
    return;
  }
  if (warn) warn("preferences in " + path + " unreadable; kept as " + aside + ", starting afresh");
}

PrefsFile::~PrefsFile() = default;
PrefsFile::PrefsFile(PrefsFile&&) noexcept = default;
PrefsFile& PrefsFile::operator=(PrefsFile&&) noexcept = default;

void PrefsFile::WriteInBackground() {
  if (!writer && !path.empty()) writer = std::make_unique<Writer>(path, warn);
}

bool PrefsFile::Settle() {
  return writer ? writer->Settle() : true;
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
  // Invalid UTF-8 in a value is replaced rather than losing the whole save to an exception.
  std::string text = values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (writer) {
    writer->Post(std::move(text));
    dirty = false;
    return true;
  }
  Report(WriteFile(path, text), syncError, path, warn);
  if (syncError != 0) return false;
  dirty = false;
  return true;
}

int PrefsFile::LastError() const {
  if (refused != 0) return refused;
  return writer ? writer->Error() : syncError;
}

}  // namespace tarragon
