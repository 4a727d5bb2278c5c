// The localisation ops: `display` and `shape` over the shipped "Dictionary" and "Forms".
#include "locale/locale.h"
#include "platform/headless/protocol.h"

namespace tarragon::headless {
namespace {

// Builds the tables once per data directory. A started shell has built the same tables from the
// same resources, so either one serves.
void Ready(Session& s) {
  static std::string loaded;
  static bool done = false;
  if (done && loaded == s.dataDir) return;
  HeadlessHost host(s.dataDir);
  std::string dictionary, forms;
  host.LoadText("Dictionary", dictionary);
  host.LoadText("Forms", forms);
  Locale::Init(dictionary, forms);
  loaded = s.dataDir;
  done = true;
}

}  // namespace

static Registrar localisation([] {
  RegisterOp("display", [](Session& s, const Json& line) {
    const std::string text = StrField(line, "text");
    const int lang = IntField(line, "lang");
    if (lang < 0 || lang >= Locale::Languages) throw ProtocolError("lang must be 0..3");
    Ready(s);
    return Json{{"text", Locale::Display(text, lang)}};
  });
  RegisterOp("shape", [](Session& s, const Json& line) {
    const std::string text = StrField(line, "text");
    Ready(s);
    return Json{{"text", Locale::Shape(text)}};
  });
});

}  // namespace tarragon::headless
