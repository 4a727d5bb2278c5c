#pragma once
// The one rule for what the game hands to the system as a link, used by the screens and by
// every host: "mailto:" and "https:" addresses only, with no space or control character in them
// (nothing that opens a local file, runs a program or smuggles a second argument).
#include <string>

namespace tarragon {

bool OpenableLink(const std::string& url);

}  // namespace tarragon
