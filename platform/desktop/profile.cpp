#include "platform/desktop/profile.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tarragon {

namespace {

int64_t Now(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The kernel's start time of this process, as the boot-time clock counts it (10 ms ticks).
double SinceStartMs() {
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return -1;
  char text[1024] = {};
  size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  text[n] = 0;
  // Field 22 (starttime) counts from after the command name, which may hold spaces.
  const char* p = std::strrchr(text, ')');
  if (!p) return -1;
  unsigned long long start = 0;
  int field = 2;
  for (const char* q = p + 1; *q && field < 22; ++q) {
    if (*q == ' ') ++field;
    if (field == 22) start = std::strtoull(q + 1, nullptr, 10);
  }
  double startNs = static_cast<double>(start) * 1e9 / static_cast<double>(sysconf(_SC_CLK_TCK));
  return (static_cast<double>(Now(CLOCK_BOOTTIME)) - startNs) / 1e6;
}

// VmRSS with its split: anonymous memory (ours and the GL driver's) and mapped files (libraries),
// and VmHWM, the most the process has been resident so far (start-up's decoding included).
std::string Resident() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return "unknown";
  char line[256];
  std::string out;
  while (std::fgets(line, sizeof line, f)) {
    for (const char* key : {"VmRSS:", "RssAnon:", "RssFile:", "VmHWM:"}) {
      if (std::strncmp(line, key, std::strlen(key)) == 0) {
        if (!out.empty()) out += ", ";
        out += std::string(key, std::strlen(key) - 1) + " " +
               std::to_string(std::strtol(line + std::strlen(key), nullptr, 10)) + " kB";
      }
    }
  }
  std::fclose(f);
  return out;
}

}  // namespace

StartupProfile::StartupProfile() {
  if (const char* env = std::getenv("TARRAGON_PROFILE")) seconds = std::atoi(env);
}

bool StartupProfile::Presented() {
  if (!On()) return false;
  int64_t now = Now(CLOCK_MONOTONIC);
  if (firstFrame < 0) {
    firstFrame = now;
    // The wall clock too, so a launcher can measure from before exec at its own resolution.
    std::fprintf(stderr,
                 "tarragon profile: first frame %.1f ms after process start (realtime %lld ns)\n",
                 SinceStartMs(), static_cast<long long>(Now(CLOCK_REALTIME)));
    std::fprintf(stderr, "tarragon profile: at the first frame %s\n", Resident().c_str());
    return false;
  }
  if (now - firstFrame < static_cast<int64_t>(seconds) * 1000000000) return false;
  std::fprintf(stderr, "tarragon profile: after %d s %s\n", seconds, Resident().c_str());
  return true;
}

}  // namespace tarragon
