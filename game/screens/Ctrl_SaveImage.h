#pragma once
// Ctrl_SaveImage: the picture capture dialog, a close button, and beside it a capture routine
// that renders a tilemap through a camera into a PNG of one pixel per cell, "screenshot.png" in
// the player's data directory. Registered like every view; nothing in the game opens it or
// calls the capture.
#include <filesystem>
#include <memory>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Tile.h"
#include "engine/gfx/Tilemap.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "framework/ViewBase.h"

namespace hotfix {

class Ctrl_SaveImage : public FW::ViewBase {
 public:
  static constexpr const char* kFileName = "screenshot.png";

  engine::Handle<engine::Button> Button1;
  std::shared_ptr<engine::Texture> texture;  // set by startdraw

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  void btnclick1();
  // texture = the main texture of the board back's material.
  void startdraw();
  // Does nothing.
  void drawtile(int x, int y, engine::Tilemap* tilemap, std::shared_ptr<engine::Tile> tile);
  // Renders `camera` once into a picture of the tilemap's cell bounds (one pixel per cell),
  // 24-bit RGB, and writes it to the data directory, replacing any file there; logs where.
  // False, with an error line, when there is nothing to capture (no tilemap, no camera, no
  // painted cell) or the file cannot be written; nothing is written then.
  bool CaptureScreenshot(engine::Tilemap* tilemap, engine::Camera* camera);

  // Where the capture is written.
  static std::filesystem::path capturePath();

 protected:
  void Start() override;
};

}  // namespace hotfix
