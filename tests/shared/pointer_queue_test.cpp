#include "platform/shared/pointer_queue.h"

#include <gtest/gtest.h>

namespace tarragon {
namespace {

// One frame of touch input: the phase and x of the first finger.
void ExpectTouch(PointerQueue& q, TouchPhase phase, float x) {
  q.NextFrame();
  ASSERT_EQ(q.TouchCount(), 1);
  EXPECT_EQ(q.FirstTouch().phase, phase);
  EXPECT_FLOAT_EQ(q.FirstTouch().x, x);
}

void ExpectNoTouch(PointerQueue& q) {
  q.NextFrame();
  EXPECT_EQ(q.TouchCount(), 0);
}

TEST(PointerQueue, FollowsTheFirstFingerOnly) {
  PointerQueue q;
  q.FingerDown(7, 10, 5);
  q.FingerDown(8, 90, 5);  // a second finger while the first is down
  q.FingerMove(8, 95, 5);
  q.FingerMove(7, 20, 5);
  q.FingerMove(7, 30, 5);  // moves within one frame merge into the latest
  q.FingerUp(8, 95, 5);    // the ignored finger lifting ends nothing
  ExpectTouch(q, TouchPhase::Began, 10);
  ExpectTouch(q, TouchPhase::Moved, 30);
  ExpectTouch(q, TouchPhase::Stationary, 30);
  q.FingerUp(7, 35, 5);
  q.FingerDown(8, 60, 5);  // down after the first lifted: the next gesture, in its own frame
  ExpectTouch(q, TouchPhase::Ended, 35);
  ExpectTouch(q, TouchPhase::Began, 60);
  q.FingerUp(8, 60, 5);
  ExpectTouch(q, TouchPhase::Ended, 60);
  ExpectNoTouch(q);
}

TEST(PointerQueue, CancelAndDropEndTheGesture) {
  PointerQueue q;
  q.FingerDown(1, 10, 5);
  q.FingerCancel(2, 10, 5);  // not the followed finger
  q.FingerCancel(1, 12, 5);
  ExpectTouch(q, TouchPhase::Began, 10);
  ExpectTouch(q, TouchPhase::Cancelled, 12);
  ExpectNoTouch(q);

  // Dropped with the focus: nothing queued survives, no release is sent, and the lifting of the
  // forgotten finger is ignored.
  q.FingerDown(3, 10, 5);
  q.FingerMove(3, 20, 5);
  q.MouseButton(true, 40, 50);
  q.Drop();
  q.FingerUp(3, 20, 5);
  ExpectNoTouch(q);
  EXPECT_FALSE(q.Mouse().pressed || q.Mouse().held || q.Mouse().released);
}

TEST(PointerQueue, MouseClickWithinOneFrameTakesTwoFrames) {
  PointerQueue q;
  q.MouseButton(false, 1, 1);  // a release with no press is no event
  q.MouseButton(true, 10, 20);
  q.MouseButton(true, 11, 20);  // a repeated press only moves the pointer
  q.MouseButton(false, 12, 20);
  q.NextFrame();
  EXPECT_TRUE(q.Mouse().pressed && q.Mouse().held);
  EXPECT_FLOAT_EQ(q.Mouse().x, 10);
  q.NextFrame();
  EXPECT_TRUE(q.Mouse().released);
  EXPECT_FALSE(q.Mouse().pressed || q.Mouse().held);
  EXPECT_FLOAT_EQ(q.Mouse().x, 12);
  q.MouseMove(30, 40);
  q.NextFrame();
  EXPECT_FALSE(q.Mouse().pressed || q.Mouse().held || q.Mouse().released);
  EXPECT_FLOAT_EQ(q.Mouse().x, 30);
  EXPECT_FLOAT_EQ(q.Mouse().y, 40);
  EXPECT_EQ(q.TouchCount(), 0);
}

}  // namespace
}  // namespace tarragon
