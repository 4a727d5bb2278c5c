/*
 * Matches the scheme case-sensitively, byte by byte; a bare "mailto:" is refused, being exactly
 * seven characters long.
 */
#include "app/links.h"

#include <algorithm>

namespace tarragon {

bool OpenableLink(const std::string& url) {
  bool scheme = url.starts_with("mailto:") || url.starts_with("https:");
  bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    auto b = static_cast<unsigned char>(c);
    return b <= ' ' || b == 0x7F;
  });
  return scheme && clean && url.size() > 7;
}

}  // namespace tarragon
