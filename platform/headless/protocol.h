#pragma once
// The scripting protocol of tarragon-headless: JSON Lines in, one JSON object out per line.
//
// Adding operations from a new file (platform/headless/calls_<topic>.cpp):
//
//   namespace tarragon::headless {
//   static Registrar rules([] {
//     // `call` entries: {"op":"call","name":"Cook","args":[0,false]} -> {"result":...}
//     RegisterCall("Cook", [](Cafe& c, const Json& a) { return Json(c.Cook(Int(a, 0), Bool(a, 1)));
//     });
//     // whole ops: {"op":"today","date":20261229} -> the object returned
//     RegisterOp("today", [](Session& s, const Json& line) { ...; return Ok(); });
//   });
//   }
//
// Argument readers throw ProtocolError on a missing argument or a wrong type; the dispatcher turns
// it into {"error":...}. Range checks are the operation's own (it refuses out-of-range indices).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/tarragon_app.h"
#include "model/cafe.h"
#include "model/record_json.h"
#include "platform/headless/headless_host.h"

namespace tarragon::headless {

struct ProtocolError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class RecordingPainter;

struct Session {
  explicit Session(std::string dataDir);
  ~Session();
  // The record that model operations act on: the session's own until `start`, then the shell's.
  Cafe& Record();
  // Replaces the record's contents in place (the shell and controller keep their reference).
  void Replace(const Cafe& cafe);

  std::string dataDir;
  std::unique_ptr<Cafe> own;
  std::unique_ptr<HeadlessHost> host;
  std::unique_ptr<TarragonApp> app;
  std::unique_ptr<RecordingPainter> recorder;
  std::string drawError;  // what the last repaint failed on, if it failed
};

using OpFn = std::function<Json(Session&, const Json& line)>;
using CallFn = std::function<Json(Cafe&, const Json& args)>;
// A call that needs the local date (yyyymmdd), which the record does not keep.
using DatedCallFn = std::function<Json(Cafe&, const Json& args, int today)>;

void RegisterOp(const std::string& name, OpFn fn);
void RegisterCall(const std::string& name, CallFn fn);
void RegisterDatedCall(const std::string& name, DatedCallFn fn);
// One `call` entry on a record (the browser page's test hook uses it on its live record), on the
// caller's local date; throws ProtocolError for an unknown name or bad arguments.
Json Call(Cafe& cafe, const std::string& name, const Json& args, int today);

// Runs registrations at static-initialisation time.
struct Registrar {
  explicit Registrar(const std::function<void()>& f) { f(); }
};

// One protocol line in, one answer out. Never throws.
std::string Handle(Session& session, const std::string& line);

// Readers for the positional `args` of `call` (array), and named fields of an op line (object).
int Int(const Json& args, size_t i);
float Float(const Json& args, size_t i);
bool Bool(const Json& args, size_t i);
std::string Str(const Json& args, size_t i);
int IntField(const Json& line, const char* key);
float FloatField(const Json& line, const char* key);
bool BoolField(const Json& line, const char* key);
std::string StrField(const Json& line, const char* key);
Json Ok();
// A float as written in answers: enough digits to round-trip a 32-bit float.
Json Num(float value);

}  // namespace tarragon::headless
