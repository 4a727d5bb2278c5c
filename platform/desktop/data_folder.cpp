#include "platform/desktop/data_folder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/desktop/profile.h"

namespace tarragon {

namespace {

// The whole file in one read of its size (a byte at a time through a stream iterator cost the
// game's start more than setting up both fonts); false when it cannot be opened.
template <class Bytes>
bool ReadAll(const std::string& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  std::streamoff size = in.tellg();
  out.clear();
  if (size <= 0) return true;
  out.resize(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(out.data()), size);
  out.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  return true;
}

}  // namespace

DecodedImage DataFolder::TakeTexture(const std::string& name) {
  DecodedImage image;
  if (preload && preload->TakeTexture(name, image)) {
    StartupMark("picture " + name + " taken from its decoder");
    if (!image.Empty()) return image;
    // Its decoder gave nothing: read once more here, so that a decode that failed for want of
    // memory on its thread, or a file replaced since, does not leave the picture missing for the
    // rest of the run. A file still damaged gives nothing again.
  }
  image = DecodeImage(data + "/" + name + ".png");
  StartupMark("picture " + name + " decoded");
  return image;
}

bool DataFolder::FontBytes(const std::string& name, std::vector<unsigned char>& out) {
  return ReadAll(data + "/" + name + ".ttf", out) && !out.empty();
}

std::vector<PictureSource::Pending> DataFolder::PendingTextures() const {
  return preload ? preload->PendingTextures() : std::vector<Pending>{};
}

bool DataFolder::Ready(const std::string& name) const {
  return preload && preload->Ready(name);
}

bool DataFolder::Waiting(const std::string& name) const {
  return preload && preload->Waiting(name);
}

void DataFolder::Clear() {
  if (preload) preload->Clear();
}

bool DataFolder::Ahead(const std::string& name) {
  if (!preload) return false;
  preload->Texture(name);
  return true;
}

void DataFolder::ShowPart(const std::string& name, const float part[4]) {
  if (preload) preload->Part(name, part);
}

void DataFolder::ScaleAhead(const std::string& name, float scale) {
  if (preload) preload->Scale(name, scale);
}

bool DataFolder::Text(const std::string& name, std::string& out) const {
  return ReadWholeFile(data + "/" + name + ".txt", out);
}

std::string DefaultDataFolder() {
  if (const char* env = std::getenv("TARRAGON_DATA"); env && *env) return env;
  if (char* base = SDL_GetBasePath()) {
    std::string dir = std::string(base) + "data";
    SDL_free(base);
    return dir;
  }
  return "data";
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  return ReadAll(path, out);
}

}  // namespace tarragon
