// Writes the seed saves of the load fuzzer into a folder: tarragon-fuzz-seeds DIR
#include "fuzz/load_seeds.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  for (const auto& [name, text] : tarragon::fuzzing::SeedSaves()) {
    std::ofstream out(std::string(argv[1]) + "/seed-" + name + ".json", std::ios::binary);
    out << text;
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
