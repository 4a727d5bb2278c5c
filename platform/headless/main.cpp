/*
 * Feeds standard input to Handle line by line and prints each answer, with one Session carrying
 * the game from request to request until input ends.
 */
#include <cstring>
#include <iostream>
#include <string>

#include "platform/headless/protocol.h"

int main(int argc, char** argv) {
  std::string data = TARRAGON_DATA_DIR;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::cout
          << "tarragon-headless [--data DIR]\n"
             "The game without a window. Reads JSON Lines on standard input (one object with\n"
             "an \"op\" per line) and answers one JSON object per line. Ops: new load save get\n"
             "set call tick today display shape tone score layout mapY floorY start frame tap\n"
             "page links draws sounds music prefs store pause quit.\n";
      return 0;
    }
    // A trailing --data without a value falls through to the error branch and exits with 2.
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      data = argv[++i];
    } else {
      std::cerr << "unknown argument: " << argv[i] << "\n";
      return 2;
    }
  }
  tarragon::headless::Session session(data);
  std::string line;
  while (std::getline(std::cin, line)) {
    // Blank lines get no answer.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // endl flushes, so a driver on a pipe can wait for this answer before sending its next line.
    std::cout << tarragon::headless::Handle(session, line) << std::endl;
  }
  return 0;
}
