#pragma once
// The game's resources in a folder on disk, as the drawing layer and the host read them.
//
// Implements: pictures (<data>/<name>.png) taken from the decoding threads when they were asked
// for ahead, decoded now otherwise; fonts (<data>/<name>.ttf) as bytes; texts (<data>/<name>.txt);
// the pixels of pictures the drawing layer lets go while hidden, kept packed (PixelPacker).
// Lacks: any other place than one folder (no archive, no network).
#include <string>
#include <vector>

#include "platform/desktop/packed_pixels.h"
#include "platform/desktop/preload.h"
#include "platform/gles2/pixels.h"

namespace tarragon {

class DataFolder : public PictureSource {
 public:
  // `preload` may be null; it outlives this object.
  DataFolder(std::string data, Preloader* preload) : data(std::move(data)), preload(preload) {}

  DecodedImage TakeTexture(const std::string& name) override;
  bool FontBytes(const std::string& name, std::vector<unsigned char>& out) override;
  std::vector<Pending> PendingTextures() const override;
  bool Ready(const std::string& name) const override;
  bool Waiting(const std::string& name) const override;
  void Clear() override;
  bool Ahead(const std::string& name) override;
  void ShowPart(const std::string& name, const float part[4]) override;
  void ScaleAhead(const std::string& name, float scale) override;
  bool Packs() const override { return true; }
  bool Pack(const std::string& key, std::vector<unsigned char> rgba, int width,
            int height) override {
    return packer.Pack(key, std::move(rgba), width, height);
  }
  DecodedImage Unpack(const std::string& key) override { return packer.Unpack(key); }
  void Forget(const std::string& key) override { packer.Forget(key); }

  bool Text(const std::string& name, std::string& out) const;
  const std::string& Folder() const { return data; }

 private:
  std::string data;
  Preloader* preload;
  PixelPacker packer;
};

// TARRAGON_DATA, else the data folder beside the executable (build/<type>/data in a build tree).
std::string DefaultDataFolder();

// The whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace tarragon
