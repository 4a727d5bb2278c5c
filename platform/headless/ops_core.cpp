// The record, the running game and the layout ops of tarragon-headless.
#include <cstdio>
#include <fstream>

#include "music/score.h"
#include "platform/headless/protocol.h"
#include "platform/headless/recording_painter.h"

namespace tarragon::headless {

namespace {

// Walks a dotted path ("book.frontier", "perks.2", "mice.0.x") inside a JSON value.
Json* Walk(Json& root, const std::string& path, std::string* topKey) {
  // Each round cuts one part off the path and steps into it. For "mice.0.x" the node goes from the
  // root to the field "mice", then to array element 0, then to its field "x", where no dot is left
  // and the pointer is returned. It points into `root`, so writing through it changes the caller's
  // JSON.
  Json* node = &root;
  size_t start = 0;
  bool top = true;
  while (true) {
    size_t dot = path.find('.', start);
    std::string part =
        path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Catches an empty path, a doubled dot and a leading or trailing dot.
    if (part.empty()) throw ProtocolError("bad path: " + path);
    // `set` needs the first part to know which top-level field to write back.
    if (top && topKey) *topKey = part;
    top = false;
    if (node->is_object()) {
      auto it = node->find(part);
      if (it == node->end()) throw ProtocolError("no field: " + path);
      node = &*it;
    } else if (node->is_array()) {
      size_t used = 0;
      // If stol throws, index stays -1 and the range test below reports it. Comparing `used` with
      // the length refuses "2x", which stol alone would read as 2.
      long index = -1;
      try {
        index = std::stol(part, &used);
      } catch (...) {
      }
      if (used != part.size() || index < 0 || static_cast<size_t>(index) >= node->size()) {
        throw ProtocolError("index out of range: " + path);
      }
      node = &(*node)[static_cast<size_t>(index)];
    } else {
      throw ProtocolError("no field: " + path);
    }
    if (dot == std::string::npos) return node;
    start = dot + 1;
  }
}

// Ops that need the started game go through here, so calling them too early gives an error answer
// instead of a null dereference.
TarragonApp& Running(Session& s) {
  if (!s.app) throw ProtocolError("the game is not started (use start)");
  return *s.app;
}

// The shared answer of `frame` and `tap`. It describes the view after the last frame run;
// drawError appears only if that frame's painting threw.
Json FrameAnswer(Session& s) {
  TarragonApp& app = Running(s);
  Json answer{{"page", ScreenName(app.view->page)}, {"links", app.view->links.size()}};
  if (!s.drawError.empty()) answer["drawError"] = s.drawError;
  return answer;
}

// A failed repaint is reported the way a host would, and the game goes on with the next frame.
void RunOneFrame(Session& s) {
  // The order matters: the game advances first, then the recorder is emptied, then the page is
  // painted. `draws` therefore holds the calls of the latest paint alone, or those made before it
  // failed.
  TarragonApp& app = Running(s);
  app.RunFrame();
  s.recorder->calls = Json::array();
  s.drawError.clear();
  try {
    app.PaintFrame(true);
  } catch (const std::exception& e) {
    s.drawError = e.what();
    s.host->Warn(std::string("drawing failed: ") + e.what());
  }
  // A back press lasts one frame. `tap` does not set this flag, so a value left over would reach
  // its frames too.
  s.host->back = false;
}

// Names must match exactly, in lower case; anything else is an error rather than a default phase.
TouchPhase PhaseOf(const std::string& name) {
  if (name == "began") return TouchPhase::Began;
  if (name == "moved") return TouchPhase::Moved;
  if (name == "stationary") return TouchPhase::Stationary;
  if (name == "ended") return TouchPhase::Ended;
  if (name == "cancelled") return TouchPhase::Cancelled;
  throw ProtocolError("bad touch phase: " + name);
}

// Writes a 44-byte header followed by the samples as mono 32-bit floats, which is why both the
// block size and the bytes per sample are 4.
void WriteWav(const std::string& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw ProtocolError("cannot write " + path);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t bytes = static_cast<uint32_t>(samples.size() * 4);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. Ten samples give 40 data bytes and a size of 76.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(3);  // IEEE float
  u16(1);
  u32(Score::Rate);
  u32(Score::Rate * 4);
  u16(4);
  u16(32);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace

static Registrar coreOps([] {
  RegisterOp("new", [](Session& s, const Json&) {
    s.Replace(Cafe());
    return Ok();
  });

  RegisterOp("load", [](Session& s, const Json& line) {
    const Json& record =
        line.contains("record") ? line.at("record") : throw ProtocolError("missing record");
    if (!record.is_object()) throw ProtocolError("record must be an object");
    bool legacy = line.contains("legacy") ? BoolField(line, "legacy") : false;
    // The record is built in a local Cafe, so a field that fails to convert leaves the session's
    // record as it was.
    Cafe cafe;
    try {
      Overwrite(cafe, record, legacy);
    } catch (const Json::exception& e) {
      throw ProtocolError(std::string("bad record: ") + e.what());
    }
    // The import comes before the checks, so the flags describe the converted record.
    if (legacy) cafe.ImportLegacy();
    bool valid = cafe.Valid();
    // CampaignValid runs only on a record that passed Valid; otherwise it is reported as false
    // without being called.
    bool campaign = valid && cafe.CampaignValid();
    // The record is installed whatever the flags say, so a script can also examine one that fails
    // the checks.
    s.Replace(cafe);
    return Json{{"valid", valid}, {"campaignValid", campaign}};
  });

  RegisterOp("save", [](Session& s, const Json&) { return Json{{"record", ToJson(s.Record())}}; });

  RegisterOp("get", [](Session& s, const Json& line) {
    Json j = ToJson(s.Record());
    return Json{{"value", *Walk(j, StrField(line, "path"), nullptr)}};
  });

  RegisterOp("set", [](Session& s, const Json& line) {
    if (!line.contains("value")) throw ProtocolError("missing value");
    // The edit is made in a JSON copy of the record, and then the whole top-level field that
    // contains it is written back. Setting "mice.0.x" changes one number in the copy, and
    // Overwrite receives the complete "mice" value.
    Json j = ToJson(s.Record());
    std::string top;
    Json* node = Walk(j, StrField(line, "path"), &top);
    *node = line.at("value");
    // Overwrite works on a copy, so a value of the wrong type is reported without leaving the live
    // record half changed.
    Cafe copy = s.Record();
    try {
      Overwrite(copy, Json{{top, j.at(top)}});
    } catch (const Json::exception& e) {
      throw ProtocolError(std::string("bad value: ") + e.what());
    }
    s.Replace(copy);
    return Ok();
  });

  RegisterOp("tick", [](Session& s, const Json& line) {
    float dt = FloatField(line, "dt");
    // Tick reports events through the callbacks, which collect them in the order they occur. Each
    // payment becomes [seat, amount, staff].
    Json paid = Json::array(), ready = Json::array(), left = Json::array();
    s.Record().Tick(
        dt,
        [&](int seat, int amount, int staff) {
          paid.push_back(Json::array({seat, amount, staff}));
        },
        [&](int dish) { ready.push_back(dish); }, [&](int seat) { left.push_back(seat); });
    return Json{{"paid", paid}, {"ready", ready}, {"left", left}};
  });

  RegisterOp("start", [](Session& s, const Json& line) {
    if (s.app) throw ProtocolError("already started");
    HeadlessHost& h = *s.host;
    if (auto it = line.find("screen"); it != line.end()) {
      h.screenWidth = Int(*it, 0);
      h.screenHeight = Int(*it, 1);
      if (h.screenWidth < 1 || h.screenHeight < 1 || h.screenWidth > 100000 ||
          h.screenHeight > 100000) {
        throw ProtocolError("screen out of range");
      }
    }
    // The safe area defaults to the full screen just set, so a script that changes `screen` need
    // not send `safe` as well.
    h.safe = {0, 0, static_cast<float>(h.screenWidth), static_cast<float>(h.screenHeight)};
    if (auto it = line.find("safe"); it != line.end()) {
      h.safe = {Float(*it, 0), Float(*it, 1), Float(*it, 2), Float(*it, 3)};
    }
    // Preferences are stored before the app is constructed and started, so both steps can already
    // see them. They are added to those in the host; keys not named here stay.
    if (auto it = line.find("prefs"); it != line.end()) {
      if (!it->is_object()) throw ProtocolError("prefs must be an object");
      for (auto& [k, v] : it->items()) {
        if (v.is_string()) {
          h.prefs[k] = v.get<std::string>();
        } else if (v.is_number_integer()) {
          h.prefs[k] = v.get<int>();
        } else {
          throw ProtocolError("prefs values must be strings or integers");
        }
      }
    }
    s.app = std::make_unique<TarragonApp>(h);
    // The app gets a copy of the session's record. Once app->record exists, Session::Record()
    // returns that one and `own` is no longer what the ops act on.
    s.app->handed = std::make_unique<Cafe>(*s.own);
    s.app->StartUp();
    // The recorder wraps the app's painter by reference, so the painter has to exist by now. Later
    // paints go through the recorder, which is how `draws` learns of them.
    s.recorder = std::make_unique<RecordingPainter>(*s.app->painter);
    s.app->drawThrough = s.recorder.get();
    return Json{{"page", ScreenName(s.app->view->page)}};
  });

  RegisterOp("frame", [](Session& s, const Json& line) {
    // Called for its check alone, so a request before `start` fails without altering the host's
    // input.
    Running(s);
    HeadlessHost& h = *s.host;
    h.frameTime = FloatField(line, "dt");
    h.touchCount = 0;
    if (auto it = line.find("touch"); it != line.end()) {
      if (!it->is_array()) throw ProtocolError("touch must be an array");
      // The count covers the whole array, but only the first touch is read, since the host
      // interface exposes just FirstTouch. Two touches give a count of 2 with the position of the
      // first.
      h.touchCount = static_cast<int>(it->size());
      if (!it->empty()) {
        const Json& t = (*it)[0];
        if (!t.is_object()) throw ProtocolError("a touch must be an object");
        h.touch = {PhaseOf(StrField(t, "phase")), FloatField(t, "x"), FloatField(t, "y")};
      }
    }
    h.mouse = {};
    if (auto it = line.find("mouse"); it != line.end()) {
      const Json& m = *it;
      if (!m.is_object()) throw ProtocolError("mouse must be an object");
      h.mouse.x = FloatField(m, "x");
      h.mouse.y = FloatField(m, "y");
      h.mouse.pressed = m.contains("pressed") && BoolField(m, "pressed");
      h.mouse.held = m.contains("held") && BoolField(m, "held");
      h.mouse.released = m.contains("released") && BoolField(m, "released");
    }
    h.back = line.contains("back") && BoolField(line, "back");
    RunOneFrame(s);
    // Touch and mouse are cleared so that they do not carry over into frames run by a later op.
    h.touchCount = 0;
    h.mouse = {};
    return FrameAnswer(s);
  });

  RegisterOp("tap", [](Session& s, const Json& line) {
    TarragonApp& app = Running(s);
    float x = FloatField(line, "x"), y = FloatField(line, "y");
    HeadlessHost& h = *s.host;
    // Runs before app.frame is read for the conversion below.
    app.Bounds();
    float px = app.frame.Left + x * app.frame.Scale;
    // Layout y grows downwards and host y upwards, hence the subtraction. With screen height 2400,
    // Left 0, Top 100 and Scale 2, the point (50, 300) becomes px 100 and py 2400 - (100 + 600) =
    // 1700.
    float py = static_cast<float>(h.screenHeight) - (app.frame.Top + y * app.frame.Scale);
    // A tap takes two frames, press and release, both with zero frame time so that the clock does
    // not advance. The answer and a following `draws` describe the release frame.
    h.frameTime = 0;
    h.touchCount = 1;
    h.touch = {TouchPhase::Began, px, py};
    RunOneFrame(s);
    h.touch = {TouchPhase::Ended, px, py};
    RunOneFrame(s);
    h.touchCount = 0;
    return FrameAnswer(s);
  });

  RegisterOp("page", [](Session& s, const Json&) {
    TarragonApp& app = Running(s);
    Json history = Json::array();
    for (Screen p : app.view->history) history.push_back(ScreenName(p));
    return Json{
        {"page", ScreenName(app.view->page)}, {"history", history}, {"lang", app.view->lang}};
  });

  RegisterOp("links", [](Session& s, const Json&) {
    Json out = Json::array();
    for (const Link& l : Running(s).view->links) {
      out.push_back(Json::array({Num(l.x), Num(l.y), Num(l.w), Num(l.h)}));
    }
    return Json{{"links", out}};
  });

  RegisterOp("draws", [](Session& s, const Json&) {
    Running(s);
    return Json{{"draws", s.recorder->calls}};
  });

  RegisterOp("sounds", [](Session& s, const Json&) {
    TarragonApp& app = Running(s);
    Json out = Json::array();
    // Clip handles are translated to their positions in app.clips, which do not depend on the
    // order handles were given out. With clips {5, 6, 7}, the played handles 7, 5, 7 give [2, 0,
    // 2]. Handles not found there are left out.
    for (ClipHandle c : s.host->played) {
      for (size_t i = 0; i < app.clips.size(); i++) {
        if (app.clips[i] == c) out.push_back(i);
      }
    }
    // Reading empties the list, so each `sounds` answer covers the time since the previous one.
    s.host->played.clear();
    return Json{{"sounds", out}};
  });

  RegisterOp("music", [](Session& s, const Json&) {
    TarragonApp& app = Running(s);
    HeadlessHost& h = *s.host;
    // MusicPause leaves musicPlaying set, so all three conditions are needed to tell whether a
    // tune is running.
    return Json{{"tuneId", app.tuneId},
                {"volume", Num(h.musicVolume)},
                {"pitch", Num(h.musicPitch)},
                {"playing", h.musicPlaying && !h.musicPaused && h.musicClip != 0}};
  });

  // What the store reports about its writes from now on, as a read-only or full disk would.
  RegisterOp("store", [](Session& s, const Json& line) {
    static const std::pair<const char*, StoreTrouble> names[] = {
        {"none", StoreTrouble::None},
        {"readOnly", StoreTrouble::ReadOnly},
        {"full", StoreTrouble::Full},
        {"failed", StoreTrouble::Failed}};
    std::string name = StrField(line, "trouble");
    for (const auto& [n, t] : names) {
      if (name == n) {
        s.host->trouble = t;
        return Ok();
      }
    }
    throw ProtocolError("trouble must be none, readOnly, full or failed");
  });

  // The store belongs to the host, not the app, so this works before `start` too. A PrefValue is a
  // string or an int, so the std::get below cannot throw.
  RegisterOp("prefs", [](Session& s, const Json&) {
    Json out = Json::object();
    for (const auto& [k, v] : s.host->prefs) {
      if (auto str = std::get_if<std::string>(&v)) {
        out[k] = *str;
      } else {
        out[k] = std::get<int>(v);
      }
    }
    return Json{{"prefs", out}};
  });

  RegisterOp("pause", [](Session& s, const Json& line) {
    Running(s).PauseChanged(BoolField(line, "paused"));
    return Ok();
  });

  // The app object stays in place after Quit, so a second `start` in the same session is still
  // refused.
  RegisterOp("quit", [](Session& s, const Json&) {
    Running(s).Quit();
    return Ok();
  });

  RegisterOp("layout", [](Session&, const Json& line) {
    float w = FloatField(line, "width"), h = FloatField(line, "height");
    // The negated comparisons would also refuse NaN, which `w < 1` would let through.
    if (!(w >= 1) || !(h >= 1)) throw ProtocolError("width and height must be at least 1");
    PortraitLayout l(FloatField(line, "x"), FloatField(line, "y"), w, h);
    return Json{{"Left", Num(l.Left)},
                {"Top", Num(l.Top)},
                {"Scale", Num(l.Scale)},
                {"Extra", l.Extra},
                {"Height", Num(l.Height())}};
  });

  // `mapY` and `floorY` use static functions of PortraitLayout, so they need no started game.
  RegisterOp("mapY", [](Session&, const Json& line) {
    int y = IntField(line, "y"), extra = IntField(line, "extra");
    if (y < -1000000 || y > 1000000 || extra < 0 || extra > 1000000)
      throw ProtocolError("out of range");
    return Json{{"value", PortraitLayout::MapY(y, extra)}};
  });

  RegisterOp("floorY", [](Session&, const Json& line) {
    int extra = IntField(line, "extra");
    if (extra < 0) throw ProtocolError("extra must not be negative");
    return Json{{"value", Num(PortraitLayout::FloorY(FloatField(line, "y"), extra))}};
  });

  RegisterOp("tone", [](Session& s, const Json& line) {
    float length = FloatField(line, "length");
    if (!(length >= 0) || length > 10) throw ProtocolError("length must be 0..10 seconds");
    // Tone is a member of the app, so a temporary one is built on the session's host. It is not
    // started, and the running game, if there is one, is left alone.
    TarragonApp scratch(*s.host);
    std::vector<float> samples =
        scratch.Tone(FloatField(line, "f"), FloatField(line, "end"), length);
    Json out = Json::array();
    for (float v : samples) out.push_back(Num(v));
    return Json{{"samples", out}};
  });

  RegisterOp("score", [](Session&, const Json& line) {
    int zone = IntField(line, "zone"), boss = IntField(line, "boss");
    if (zone < 0 || zone > 5 || boss < 0 || boss > 12) throw ProtocolError("zone 0..5, boss 0..12");
    std::vector<float> samples = Score::Render(zone, boss);
    // The samples go to the file named by `wav`; the answer carries just their count.
    WriteWav(StrField(line, "wav"), samples);
    return Json{{"samples", samples.size()}};
  });
});

// The record's shape and its checks.
static Registrar recordCalls([] {
  RegisterCall("Seats", [](Cafe& c, const Json&) { return Json(c.Seats()); });
  RegisterCall("MaxSeats", [](Cafe& c, const Json&) { return Json(c.MaxSeats()); });
  RegisterCall("Width", [](Cafe& c, const Json&) { return Json(c.Width()); });
  RegisterCall("Bottom", [](Cafe& c, const Json&) { return Json(c.Bottom()); });
  RegisterCall("Dishes", [](Cafe& c, const Json&) { return Json(c.Dishes()); });
  // `load` accepts records that fail the checks, so perks may be too short. With fewer than three
  // entries the answer is 0 and Stoves() is not called.
  RegisterCall("Stoves",
               [](Cafe& c, const Json&) { return Json(c.perks.size() > 2 ? c.Stoves() : 0); });
  RegisterCall("Valid", [](Cafe& c, const Json&) { return Json(c.Valid()); });
  RegisterCall("CampaignValid", [](Cafe& c, const Json&) { return Json(c.CampaignValid()); });
  // ImportLegacy changes the record in place and gives no value, so the result is null.
  RegisterCall("ImportLegacy", [](Cafe& c, const Json&) {
    c.ImportLegacy();
    return Json(nullptr);
  });
});

}  // namespace tarragon::headless
