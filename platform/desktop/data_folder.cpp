#include "platform/desktop/data_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/desktop/profile.h"

namespace tarragon {

DecodedImage DataFolder::TakeTexture(const std::string& name) {
  DecodedImage image;
  if (preload && preload->TakeTexture(name, image)) {
    StartupMark("picture " + name + " taken from its decoder");
    return image;
  }
  image = DecodeImage(data + "/" + name + ".png");
  StartupMark("picture " + name + " decoded");
  return image;
}

bool DataFolder::FontBytes(const std::string& name, std::vector<unsigned char>& out) {
  std::ifstream in(data + "/" + name + ".ttf", std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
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
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

}  // namespace tarragon
