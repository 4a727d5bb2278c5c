// The localisation ops: `display` and `shape` over the shipped "Dictionary" and "Forms".
#include "locale/locale.h"
#include "platform/headless/protocol.h"

namespace tarragon::headless {
namespace {

// Builds the tables from the session's resources, again whenever something else (a test, a
// started shell) has rebuilt the process-wide tables since, perhaps from other texts.
void Ready(Session& s) {
  static unsigned built = 0;
  static std::string from;
  if (built != 0 && built == Locale::Generation() && from == s.dataDir) return;
  HeadlessHost host(s.dataDir);
  std::string dictionary, forms;
  if (!host.LoadText("Dictionary", dictionary)) throw ProtocolError("no Dictionary resource");
  if (!host.LoadText("Forms", forms)) throw ProtocolError("no Forms resource");
  Locale::Init(dictionary, forms);
  built = Locale::Generation();
  from = s.dataDir;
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
