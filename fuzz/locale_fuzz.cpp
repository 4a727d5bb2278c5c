// Any bytes as a display text, a shaping input, a dictionary and a forms table: nothing may read
// outside its buffers, and Display must hand back valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "locale/locale.h"
#include "locale/utf16.h"
#include "tests/support/read_file.h"

using namespace tarragon;

namespace {

const std::string& Shipped(const char* name) {
  static const std::string dictionary =
      ReadFile(std::string(TARRAGON_SOURCE_DIR) + "/assets/data/Dictionary.txt");
  static const std::string forms =
      ReadFile(std::string(TARRAGON_SOURCE_DIR) + "/assets/data/Forms.txt");
  return name[0] == 'D' ? dictionary : forms;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int mode = data[0] % 3;
  const int lang = (data[0] / 3) % 5;  // 4 is out of range on purpose
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Reading the shipped tables is the slow part; they are read again only after other tables.
  static bool shipped = false;
  if (mode == 0) {
    if (!shipped) Locale::Init(Shipped("Dictionary"), Shipped("Forms"));
    shipped = true;
  } else if (mode == 1) {
    Locale::Init(text, Shipped("Forms"));
  } else {
    Locale::Init(Shipped("Dictionary"), text);
  }
  if (mode != 0) shipped = false;
  const std::string shown = Locale::Display(text, lang);
  if (ToUtf8(ToUtf16(shown)) != shown) __builtin_trap();
  Locale::Shape(text);
  Locale::Translate(text, lang);
  return 0;
}
