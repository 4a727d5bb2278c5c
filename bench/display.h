#pragma once
// The benchmarks that draw through OpenGL ES 2 need a display. On a machine without one (a build
// server, CI) they start themselves again under xvfb-run, where Mesa draws in software, so every
// benchmark runs anywhere `make bench` does.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tarragon::bench {

// Returns when there is a display, or when this process already is the one under xvfb-run;
// otherwise it becomes that process.
inline void EnsureDisplay(int argc, char** argv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return;
  }
  if (std::getenv("TARRAGON_BENCH_NESTED")) return;
  setenv("TARRAGON_BENCH_NESTED", "1", 1);
  std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                             const_cast<char*>("-s"), const_cast<char*>("-screen 0 1280x1024x24")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execvp("xvfb-run", args.data());
  std::perror("xvfb-run");  // not there: carry on, and the GL context says what is missing
}

}  // namespace tarragon::bench
