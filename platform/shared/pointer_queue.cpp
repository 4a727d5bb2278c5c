/*
 * Turns pointer events, which may come several to a frame, into at most one finger event and one
 * mouse event per frame. The event methods append to two queues and track the latest state;
 * NextFrame takes one entry from each queue, or reports the tracked state when a queue is empty.
 */
#include "platform/shared/pointer_queue.h"

namespace tarragon {

void PointerQueue::FingerDown(FingerId id, float x, float y) {
  if (fingerActive) return;  // only the first finger is followed
  fingerActive = true;
  finger = id;
  fingerQueue.push_back({TouchPhase::Began, x, y});
  fingerX = x, fingerY = y;
}

void PointerQueue::FingerMove(FingerId id, float x, float y) {
  if (!Followed(id)) return;
  // Only a move still at the back of the queue is overwritten, so a Began before it keeps its own
  // position and frame.
  if (!fingerQueue.empty() && fingerQueue.back().phase == TouchPhase::Moved) {
    fingerQueue.back().x = x, fingerQueue.back().y = y;
  } else {
    fingerQueue.push_back({TouchPhase::Moved, x, y});
  }
  fingerX = x, fingerY = y;
}

void PointerQueue::FingerUp(FingerId id, float x, float y) {
  if (Followed(id)) FingerLifted(TouchPhase::Ended, x, y);
}

void PointerQueue::FingerCancel(FingerId id, float x, float y) {
  if (Followed(id)) FingerLifted(TouchPhase::Cancelled, x, y);
}

void PointerQueue::FingerLifted(TouchPhase phase, float x, float y) {
  fingerActive = false;
  fingerQueue.push_back({phase, x, y});
  fingerX = x, fingerY = y;
}

void PointerQueue::MouseMove(float x, float y) {
  mouseX = x, mouseY = y;
}

void PointerQueue::MouseButton(bool down, float x, float y) {
  mouseX = x, mouseY = y;
  // Drops repeats, including a release whose press was never seen or was forgotten by Drop.
  if (down == mouseDown) return;
  mouseDown = down;
  mouseQueue.push_back({down ? TouchPhase::Began : TouchPhase::Ended, x, y});
}

void PointerQueue::Drop() {
  // Later moves and the lift of this finger now fail Followed, so nothing more arrives until a new
  // FingerDown.
  fingerActive = false;
  fingerQueue.clear();
  mouseQueue.clear();
  mouseDown = false;
}

void PointerQueue::NextFrame() {
  if (!fingerQueue.empty()) {
    Event ev = fingerQueue.front();
    fingerQueue.pop_front();
    touchNow = true;
    touch = {ev.phase, ev.x, ev.y};
  } else if (fingerActive) {
    touchNow = true;
    touch = {TouchPhase::Stationary, fingerX, fingerY};
  } else {
    touchNow = false;
  }

  mouse.pressed = mouse.released = false;
  if (!mouseQueue.empty()) {
    Event ev = mouseQueue.front();
    mouseQueue.pop_front();
    mouse.pressed = ev.phase == TouchPhase::Began;
    mouse.released = ev.phase == TouchPhase::Ended;
    // Held follows the event, not mouseDown, which may already be ahead. A press and release
    // queued together give one frame pressed and held, then one released and not held.
    mouse.held = mouse.pressed;
    mouse.x = ev.x, mouse.y = ev.y;
  } else {
    mouse.held = mouseDown;
    mouse.x = mouseX, mouse.y = mouseY;
  }
}

}  // namespace tarragon
