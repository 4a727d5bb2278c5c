#pragma once
// Loading the GL driver's libraries on a thread of their own while SDL starts its video.
//
// Implements: the driver's shared objects (the GLX vendor library and the DRI driver file, which
// Mesa builds as one file for every device) opened with dlopen at start-up, so that the window's
// creation finds them mapped, relocated and initialised; the process keeps them, as it would once
// the window is open. Best effort: a library that is not there is passed over, and the window then
// loads whatever the system chooses, as without it.
// Lacks: knowing which driver the window will choose (the one file serves all of Mesa's).
#include <thread>

namespace tarragon {

class DriverWarmUp {
 public:
  DriverWarmUp();
  ~DriverWarmUp();  // waits for the libraries
  DriverWarmUp(const DriverWarmUp&) = delete;
  DriverWarmUp& operator=(const DriverWarmUp&) = delete;

  void Wait();

 private:
  std::thread loader;
};

}  // namespace tarragon
