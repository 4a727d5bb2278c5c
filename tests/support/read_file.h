#pragma once
// The whole of a file as bytes, empty when it cannot be read: tests, benchmarks and fuzzers read
// the shipped resources straight from the source tree.
#include <fstream>
#include <sstream>
#include <string>

namespace tarragon {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace tarragon
