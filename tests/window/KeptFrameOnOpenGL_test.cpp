// A window on the OpenGL backend keeps its frames and draws again only what changed; what it
// shows is, pixel for pixel, what it shows when every frame is drawn whole: smoothed and
// stretched copies at fractional places, composed layers, triangles, clips and grey looks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/detail/SdlRenderer.h"
#include "tests/common/PixelDifferences.h"
#include "tests/window/WindowPixels.h"

using namespace engine;

namespace {

constexpr int kW = 160, kH = 120;

struct Window {
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer2D> out;
  ~Window() {
    out.reset();
    if (window) SDL_DestroyWindow(window);
  }
};

std::unique_ptr<Window> openGlWindow(int x, std::string& why) {
  auto w = std::make_unique<Window>();
  w->window = SDL_CreateWindow("kept frame", x, 0, kW, kH, SDL_WINDOW_SHOWN | SDL_WINDOW_OPENGL);
  if (!w->window) {
    why = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED);
  SDL_RendererInfo info{};
  if (!r || SDL_GetRendererInfo(r, &info) != 0 || std::string(info.name) != "opengl") {
    why = r ? std::string("renderer ") + info.name : SDL_GetError();
    if (r) SDL_DestroyRenderer(r);
    return nullptr;
  }
  w->out = detail::makeWindowRenderer(r);
  return w;
}

std::shared_ptr<Texture> gradient(int w, int h, FilterMode filter, std::uint8_t alpha) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.set(x, y, Rgba8{static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                        static_cast<std::uint8_t>((x * y) % 256), alpha});
  auto t = Texture::fromBitmap(b, "gradient");
  t->setFilter(filter);
  return t;
}

// A frame like a board in play: a backdrop, a picture moved by the camera, a composed layer
// stretched over it, pixel art, triangles, a grey button, a clipped strip and a label.
struct Scene {
  Color backdrop = Color(0.1f, 0.2f, 0.3f, 1.0f);
  float cameraX = -7.3f, zoom = 1.7f;
  std::shared_ptr<Texture> picture = gradient(64, 48, FilterMode::Linear, 255);
  std::shared_ptr<Texture> art = gradient(8, 8, FilterMode::Nearest, 255);
  std::shared_ptr<Texture> label = gradient(20, 8, FilterMode::Linear, 180);
  ScreenRect labelAt{110.5f, 4.25f, 30, 12};
  Color layerColour = Color(0.9f, 0.1f, 0.6f, 0.8f);
  float grey = 0.6f;
  PixelRect strip{0, 90, 70, 6};

  void draw(Renderer2D& out, DrawTarget& layer, Color& composed) {
    out.clear(backdrop);
    out.drawTexture(*picture, {0, 0, 64, 48}, {cameraX, 10.6f, 64 * zoom, 48 * zoom});
    // Composed again only when it changed, as a kept layer is.
    if ((!out.holds(layer) || !(composed == layerColour)) && out.beginTarget(layer, 24, 16)) {
      composed = layerColour;
      out.fillRect({0, 0, 24, 16}, layerColour, BlendMode::None);
      out.drawTexture(*art, {0, 0, 8, 8}, {3, 3, 10, 10});
      out.endTarget();
    }
    out.drawTarget(layer, {0, 0, 24, 16}, {cameraX + 40.3f, 30.7f, 24 * zoom, 16 * zoom});
    const Vertex2D tri[3] = {{{10, 100}, {1, 0, 0, 0.7f}, {0, 0}}, {{60.5f, 104}, {0, 1, 0, 0.7f}, {1, 0}},
                             {{30, 118.7f}, {0, 0, 1, 0.7f}, {0, 1}}};
    out.drawTriangles(picture.get(), tri);
    DrawOptions button;
    button.grayscale = grey;
    out.drawTexture(*art, {0, 0, 8, 8}, {130, 90, 24, 24}, button);
    out.drawTexture(*art, {2, 2, 4, 4}, {cameraX + 90, 60.5f, 27, 27});
    out.pushClip(strip);
    out.fillRect({0.5f, 80, 100, 30}, Color(1.0f, 1.0f, 0.0f, 0.5f));
    out.popClip();
    out.drawTexture(*label, {0, 0, 20, 8}, labelAt);
  }
};

// The picture as the window can show it: opaque.
Bitmap opaque(Bitmap b) {
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      Rgba8 p = b.at(x, y);
      p.a = 255;
      b.set(x, y, p);
    }
  return b;
}

}  // namespace

class KeptFrameOnOpenGL : public ::testing::TestWithParam<FrameKeeping> {};

TEST_P(KeptFrameOnOpenGL, ShowsWhatAWindowDrawnWholeShowsAndDrawsAgainOnlyWhatChanged) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // the window is read back from the X server
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X display: " << SDL_GetError();
  std::string why;
  auto kept = openGlWindow(0, why);
  auto whole = kept ? openGlWindow(kW + 20, why) : nullptr;  // drawn whole every frame
  if (!kept || !whole) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "no OpenGL window: " << why;
  }
  EXPECT_NE(kept->out->frameKeeping(), FrameKeeping::None) << "a GPU window keeps its frames";
  kept->out->setFrameKeeping(GetParam());
  whole->out->setFrameKeeping(GetParam());
  if (kept->out->frameKeeping() != GetParam()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "this window system cannot keep frames so";
  }

  struct Step {
    const char* name;
    std::function<void(Scene&)> change;
    bool small;  // drawn again in a small part of the window only
    int resizedTo = 0;  // the windows' new width (and 20 pixels less height) before the frame
  };
  const std::vector<Step> steps = {
      {"the first frame", [](Scene&) {}, false},
      {"nothing changed", [](Scene&) {}, true},
      {"the label's pixels", [](Scene& s) { s.label->setPixel(4, 4, Color::black()); }, true},
      {"the label moved by half a pixel", [](Scene& s) { s.labelAt.x += 0.5f; }, true},
      {"the layer composed anew", [](Scene& s) { s.layerColour = Color(0.2f, 0.3f, 0.9f, 0.6f); }, false},
      {"the button's grey", [](Scene& s) { s.grey = 0.2f; }, true},
      {"the strip's clip", [](Scene& s) { s.strip.y = 93; }, false},
      {"the camera moved", [](Scene& s) { s.cameraX += 3.7f; }, false},
      {"the camera zoomed", [](Scene& s) { s.zoom = 1.3f; }, false},
      {"the backdrop", [](Scene& s) { s.backdrop = Color::black(); }, false},
      {"the window made smaller", [](Scene&) {}, false, kW - 20},
      {"nothing changed after the resize", [](Scene&) {}, true},
      {"the label's pixels after the resize", [](Scene& s) { s.label->setPixel(5, 4, Color::white()); }, true},
      {"the window made larger again", [](Scene& s) { s.labelAt.x -= 3; }, false, kW},
      {"the label moved after the resize", [](Scene& s) { s.labelAt.x += 1; }, true},
  };
  Scene scene;
  DrawTarget keptLayer, wholeLayer;
  Color keptComposed, wholeComposed;
  for (const Step& step : steps) {
    if (step.resizedTo > 0) {
      for (Window* w : {kept.get(), whole.get()}) SDL_SetWindowSize(w->window, step.resizedTo, kH - 20);
      SDL_PumpEvents();
    }
    step.change(scene);
    scene.draw(*kept->out, keptLayer, keptComposed);
    whole->out->forgetKeptFrame();
    scene.draw(*whole->out, wholeLayer, wholeComposed);
    kept->out->present();
    whole->out->present();
    if (step.resizedTo > 0 && GetParam() == FrameKeeping::Picture) {
      // A swapped window's buffers take the new size at the swap; the frames the window's
      // events bring next show it (a window kept in place does that within the one present).
      kept->out->present();
      whole->out->present();
    }
    ASSERT_EQ(kept->out->width(), whole->out->width()) << step.name;
    EXPECT_EQ(whole->out->lastRedrawnArea(), (PixelRect{0, 0, whole->out->width(), whole->out->height()}));
    const Bitmap drawnWhole = whole->out->readPixels();
    EXPECT_EQ(testsupport::differences(kept->out->readPixels(), drawnWhole), "none") << step.name;
    EXPECT_EQ(testsupport::differences(shownOnWindow(kept->window), opaque(drawnWhole)), "none") << step.name << ", on the window";
    const PixelRect area = kept->out->lastRedrawnArea();
    if (step.small) EXPECT_LT(area.w * area.h, kW * kH / 10) << step.name;
  }
  kept.reset();
  whole.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

INSTANTIATE_TEST_SUITE_P(Keeping, KeptFrameOnOpenGL, ::testing::Values(FrameKeeping::InPlace, FrameKeeping::Picture),
                         [](const auto& info) { return info.param == FrameKeeping::InPlace ? "InPlace" : "Picture"; });
