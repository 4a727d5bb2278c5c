// libFuzzer target: bytes as the text of a save key, through the loader, the legacy import and both
// checks, then a few steps of play on whatever record was adopted.
#include <cstdio>
#include <cstdlib>

#include "fuzz/load_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string broken = tarragon::fuzzing::LoadPath(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
