// The game started over a resource folder whose files are damaged or missing: it runs, each bad
// file is told in one printable line naming it, and the screens keep their buttons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/tarragon_app.h"
#include "platform/headless/headless_host.h"

using namespace tarragon;
namespace fs = std::filesystem;

namespace {

std::string Garbage(int n) {
  std::string s;
  for (int i = 0; i < n; i++) s += static_cast<char>((i * 131 + 7) % 256);
  return s;
}

}  // namespace

TEST(Resources, DamagedFilesAreToldOnceAndTheGamePlaysOn) {
  fs::path dir = fs::temp_directory_path() / ("tarragon-resources-" + std::to_string(getpid()));
  fs::create_directories(dir / "Art");
  for (const char* name : {"Dictionary.txt", "Forms.txt", "Art/map.txt", "Art/extras.txt"}) {
    std::ofstream(dir / name, std::ios::binary) << Garbage(4000);
  }
  std::ofstream(dir / "Art/pictures.txt");  // empty
  {
    headless::HeadlessHost host(dir.string());
    TarragonApp app(host);
    app.StartUp();
    host.frameTime = 0.1f;
    for (int i = 0; i < 5; i++) {
      app.RunFrame();
      app.PaintFrame(true);
    }
    EXPECT_FALSE(app.view->links.empty()) << "the first screen keeps its buttons";
    for (const char* named :
         {"Dictionary", "Forms", "Art/map", "Art/extras", "Art/atlas", "VuzaVizuz"}) {
      int told = 0;
      for (const std::string& w : host.warnings) told += w.find(named) != std::string::npos;
      EXPECT_GE(told, 1) << named;
    }
    for (const std::string& w : host.warnings) {
      for (unsigned char c : w) ASSERT_TRUE(c >= 0x20 && c < 0x7F) << w;
    }
    size_t before = host.warnings.size();
    for (int i = 0; i < 5; i++) app.PaintFrame(true);
    EXPECT_EQ(host.warnings.size(), before) << "said once, not every frame";
  }
  fs::remove_all(dir);
}
