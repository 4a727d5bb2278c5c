#include "platform/desktop/driver_warmup.h"

#include <dlfcn.h>
#include <limits.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/profile.h"

namespace tarragon {

namespace {

// Mesa's drivers: LIBGL_DRIVERS_PATH's first folder, else the dri folder beside its GLX library.
std::string DriverFolder(void* glx) {
  if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path) {
    std::string first(path);
    return first.substr(0, first.find(':'));
  }
  char origin[PATH_MAX] = {};
  if (!glx || dlinfo(glx, RTLD_DI_ORIGIN, origin) != 0) return "";
  return std::string(origin) + "/dri";
}

void Load() {
  // The libraries SDL opens for the window on X11, then Mesa's vendor library and its driver
  // (software or not, one file shared by every name in the folder); nothing of Mesa's where
  // another vendor was chosen.
  dlopen("libGL.so.1", RTLD_NOW | RTLD_GLOBAL);
  if (const char* vendor = std::getenv("__GLX_VENDOR_LIBRARY_NAME");
      vendor && *vendor && std::strcmp(vendor, "mesa") != 0)
    return;
  void* glx = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
  std::string folder = DriverFolder(glx);
  if (!folder.empty()) dlopen((folder + "/swrast_dri.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  StartupMark("GL driver loaded ahead");
}

}  // namespace

DriverWarmUp::DriverWarmUp() : loader(Load) {}

DriverWarmUp::~DriverWarmUp() {
  Wait();
}

void DriverWarmUp::Wait() {
  if (loader.joinable()) loader.join();
}

}  // namespace tarragon
