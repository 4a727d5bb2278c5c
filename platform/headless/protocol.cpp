/*
 * Turns one line of JSON into one line of answer. Handle checks the nesting, parses, finds the op
 * by name and converts standard exceptions into an `error` field, so the session survives a bad
 * request. Ops and calls live in tables filled by static Registrar objects across the modules, and
 * `call` is itself an op that leads to the second table. Both layers take input through checking
 * readers, by position for calls and by key for ops. Session decides which record they act on: its
 * own, or the app's once it has one.
 */
#include "platform/headless/protocol.h"

#include <cmath>
#include <map>

#include "model/json_nesting.h"
#include "platform/headless/recording_painter.h"

namespace tarragon::headless {

namespace {

// A function-local static is created on first use, so registrations from other source files work
// whichever file's statics are initialised first. Calls and DatedCalls rely on the same rule.
std::map<std::string, OpFn>& Ops() {
  static std::map<std::string, OpFn> ops;
  return ops;
}

std::map<std::string, CallFn>& Calls() {
  static std::map<std::string, CallFn> calls;
  return calls;
}

std::map<std::string, DatedCallFn>& DatedCalls() {
  static std::map<std::string, DatedCallFn> calls;
  return calls;
}

const Json& Arg(const Json& args, size_t i) {
  if (!args.is_array() || i >= args.size()) {
    throw ProtocolError("missing argument " + std::to_string(i));
  }
  return args[i];
}

const Json& Field(const Json& line, const char* key) {
  auto it = line.find(key);
  if (it == line.end()) throw ProtocolError(std::string("missing ") + key);
  return *it;
}

}  // namespace

// Registering a name again replaces the earlier entry without a warning.
void RegisterOp(const std::string& name, OpFn fn) {
  Ops()[name] = std::move(fn);
}
void RegisterCall(const std::string& name, CallFn fn) {
  Calls()[name] = std::move(fn);
}
void RegisterDatedCall(const std::string& name, DatedCallFn fn) {
  DatedCalls()[name] = std::move(fn);
}

// Dated calls are searched first, so a name in both tables resolves to the one that receives
// `today`.
Json Call(Cafe& cafe, const std::string& name, const Json& args, int today) {
  if (auto dated = DatedCalls().find(name); dated != DatedCalls().end()) {
    return dated->second(cafe, args, today);
  }
  auto it = Calls().find(name);
  if (it == Calls().end()) throw ProtocolError("not available: " + name);
  return it->second(cafe, args);
}

int Int(const Json& args, size_t i) {
  const Json& v = Arg(args, i);
  if (!v.is_number_integer())
    throw ProtocolError("argument " + std::to_string(i) + " must be an integer");
  // Read as 64 bits first, so that 3000000000 is reported as out of range instead of being cut
  // down to an int.
  auto x = v.get<int64_t>();
  if (x < INT32_MIN || x > INT32_MAX)
    throw ProtocolError("argument " + std::to_string(i) + " out of range");
  return static_cast<int>(x);
}

// Whole numbers pass too: 2 is read as 2.0f.
float Float(const Json& args, size_t i) {
  const Json& v = Arg(args, i);
  if (!v.is_number()) throw ProtocolError("argument " + std::to_string(i) + " must be a number");
  return v.get<float>();
}

bool Bool(const Json& args, size_t i) {
  const Json& v = Arg(args, i);
  if (!v.is_boolean()) throw ProtocolError("argument " + std::to_string(i) + " must be a boolean");
  return v.get<bool>();
}

std::string Str(const Json& args, size_t i) {
  const Json& v = Arg(args, i);
  if (!v.is_string()) throw ProtocolError("argument " + std::to_string(i) + " must be a string");
  return v.get<std::string>();
}

int IntField(const Json& line, const char* key) {
  const Json& v = Field(line, key);
  if (!v.is_number_integer()) throw ProtocolError(std::string(key) + " must be an integer");
  auto x = v.get<int64_t>();
  if (x < INT32_MIN || x > INT32_MAX) throw ProtocolError(std::string(key) + " out of range");
  return static_cast<int>(x);
}

float FloatField(const Json& line, const char* key) {
  const Json& v = Field(line, key);
  if (!v.is_number()) throw ProtocolError(std::string(key) + " must be a number");
  return v.get<float>();
}

bool BoolField(const Json& line, const char* key) {
  const Json& v = Field(line, key);
  if (!v.is_boolean()) throw ProtocolError(std::string(key) + " must be a boolean");
  return v.get<bool>();
}

std::string StrField(const Json& line, const char* key) {
  const Json& v = Field(line, key);
  if (!v.is_string()) throw ProtocolError(std::string(key) + " must be a string");
  return v.get<std::string>();
}

Json Ok() {
  return Json{{"ok", true}};
}

// JSON has no notation for NaN or infinity, so they become null.
Json Num(float value) {
  if (!std::isfinite(value)) return nullptr;
  return Shortest(value);
}

Session::Session(std::string dir)
    : dataDir(std::move(dir)),
      own(std::make_unique<Cafe>()),
      host(std::make_unique<HeadlessHost>(dataDir)) {}

// The shell refers to this session's host: it goes first.
Session::~Session() {
  app.reset();
}

// Ask again after `start` rather than keeping the reference: the record can move from `own` to the
// app.
Cafe& Session::Record() {
  return app && app->record ? *app->record : *own;
}

void Session::Replace(const Cafe& cafe) {
  // Assigns into the existing object, so pointers the app holds to its record stay valid.
  Record() = cafe;
}

std::string Handle(Session& session, const std::string& line) {
  Json answer;
  try {
    // The depth is checked on the raw text, before the parser sees it.
    if (!NestingWithin(line)) {
      throw ProtocolError("nested more than " + std::to_string(MaxNesting) + " levels deep");
    }
    Json j = Json::parse(line);
    if (!j.is_object()) throw ProtocolError("a line must be a JSON object");
    auto op = j.find("op");
    if (op == j.end() || !op->is_string()) throw ProtocolError("missing op");
    std::string name = op->get<std::string>();
    auto it = Ops().find(name);
    answer = it != Ops().end() ? it->second(session, j) : Json{{"error", "unknown op: " + name}};
  } catch (const ProtocolError& e) {
    answer = Json{{"error", e.what()}};
  } catch (const Json::exception& e) {
    answer = Json{{"error", std::string("bad JSON: ") + e.what()}};
  } catch (const std::exception& e) {
    answer = Json{{"error", e.what()}};
  }
  // This call lies outside the try block, so invalid UTF-8 is replaced rather than allowed to
  // throw. Indent -1 keeps the answer on one line, as the protocol requires.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// `call`: operations and derived values of the record, registered by each module.
static Registrar callOp([] {
  RegisterOp("call", [](Session& s, const Json& line) {
    std::string name = StrField(line, "name");
    Json args = Json::array();
    if (auto a = line.find("args"); a != line.end()) {
      if (!a->is_array()) throw ProtocolError("args must be an array");
      args = *a;
    }
    // `today` is the host's settable date, so dated calls follow the script's calendar, not the
    // machine's clock.
    return Json{{"result", Call(s.Record(), name, args, s.host->date)}};
  });
});

}  // namespace tarragon::headless
