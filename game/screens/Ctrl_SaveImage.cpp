/*
 * Renders a tilemap through a borrowed camera into an off-screen target and saves the pixels as a
 * PNG, next to a plain dialog with a close button. The capture uses only its two arguments and
 * shares no state with the dialog. startdraw separately picks up the texture of the board back.
 */
#include "game/screens/Ctrl_SaveImage.h"

#include "engine/gfx/Png.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "framework/FSound.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"

namespace hotfix {

void Ctrl_SaveImage::init() {
  layer = GValue::Layer_gametip;
  template_ = GValue::ViewSaveImage;
}

void Ctrl_SaveImage::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.component("Button1", Button1);
}

void Ctrl_SaveImage::Start() {
  if (Button1) Button1->onClick.addListener([this] { btnclick1(); });
}

void Ctrl_SaveImage::btnclick1() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
}

void Ctrl_SaveImage::startdraw() {
  // Cleared first, so a missing scene, back or material leaves null and not the texture of an
  // earlier call.
  texture = nullptr;
  if (!GData::scene || !GData::scene->back) return;
  if (const auto& material = GData::scene->back->material()) texture = material->mainTexture();
}

void Ctrl_SaveImage::drawtile(int, int, engine::Tilemap*, std::shared_ptr<engine::Tile>) {}

std::filesystem::path Ctrl_SaveImage::capturePath() { return engine::DataDir::path() / kFileName; }

bool Ctrl_SaveImage::CaptureScreenshot(engine::Tilemap* tilemap, engine::Camera* camera) {
  if (!tilemap || !camera) {
    engine::Log::error("picture capture: no tilemap or no camera to capture with");
    return false;
  }
  const engine::CellBounds bounds = tilemap->cellBounds();
  // An empty tilemap has no area, and a render target needs at least one pixel each way.
  if (bounds.w <= 0 || bounds.h <= 0) {
    engine::Log::error("picture capture: the tilemap has no painted cell; nothing written");
    return false;
  }
  // Bounds of 40 by 30 cells give a target of 40 by 30 pixels. The camera is neither moved nor
  // sized here, so the caller must have it framing exactly those cells for a pixel to match a
  // cell.
  auto target = engine::RenderTexture::create(bounds.w, bounds.h);
  const auto previous = camera->targetTexture();
  camera->setTargetTexture(target);
  camera->render();
  // Hands the camera back its earlier target; otherwise its later frames would keep going into
  // this picture. The rendered pixels stay in the local target and are read from there.
  camera->setTargetTexture(previous);
  const engine::Bitmap pixels = target->readPixels();
  const std::filesystem::path path = capturePath();
  if (!engine::Png::saveRgb(pixels, path.string())) {
    engine::Log::error("picture capture: could not write " + path.string());
    return false;
  }
  engine::Log::info("Screenshot saved to " + path.string());
  return true;
}

}  // namespace hotfix
