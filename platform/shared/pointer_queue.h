#pragma once
// The pointer input of the desktop and browser hosts: the first finger and the left mouse button,
// queued so that a press and release within one frame still arrive as two frames.
//
// Implements: the first finger only (a second finger is ignored until the first one lifts); began,
// moved (moves within one frame merge into one), stationary while held, ended and cancelled; the
// left button's press, hold and release at the latest pointer position; a gesture dropped whole
// when the game loses the focus or goes to the background.
// Lacks: multi-touch, other buttons, the wheel (the shell asks for none of them).
// Takes positions already in the shell's pixels (y counted up from the bottom edge); each host
// converts its own event coordinates.
#include <cstdint>
#include <deque>

#include "app/host.h"

namespace tarragon {

class PointerQueue {
 public:
  using FingerId = std::int64_t;

  void FingerDown(FingerId id, float x, float y);
  void FingerMove(FingerId id, float x, float y);
  void FingerUp(FingerId id, float x, float y);
  // The system took the finger away (a call, a gesture of its own): the shell sees Cancelled.
  void FingerCancel(FingerId id, float x, float y);
  void MouseMove(float x, float y);
  void MouseButton(bool down, float x, float y);
  // Forgets the gesture under way, with nothing sent: its release would come to another window
  // or never.
  void Drop();

  // Hands out the next queued event of each pointer as this frame's input.
  void NextFrame();
  int TouchCount() const { return touchNow ? 1 : 0; }
  TouchPoint FirstTouch() const { return touch; }
  tarragon::MouseButton Mouse() const { return mouse; }

 private:
  struct Event {
    TouchPhase phase;
    float x, y;
  };
  bool Followed(FingerId id) const { return fingerActive && id == finger; }
  void FingerLifted(TouchPhase phase, float x, float y);

  // This frame's input.
  bool touchNow = false;
  TouchPoint touch;
  tarragon::MouseButton mouse;

  // Input waiting for its frame.
  std::deque<Event> fingerQueue, mouseQueue;
  bool fingerActive = false;
  FingerId finger = 0;
  float fingerX = 0, fingerY = 0;
  bool mouseDown = false;
  float mouseX = 0, mouseY = 0;
};

}  // namespace tarragon
