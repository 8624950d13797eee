#pragma once
// Draws everything below its node as one picture that is kept between frames.
//
// The world drawables of the layer's node and of its active descendants (its members) are
// composed into a drawing target in the node's own space, at the resolution of its rest scale:
// one texel per output pixel while its node's world scale is the rest scale. The camera draws the
// layer in its members' stead, at the layer node's depth and sorting order, as one textured copy
// that follows the node: moving or scaling the node (a camera move) moves the picture and
// composes nothing again. The layer is composed again only when what its members draw changes
// (a member's look, its place inside the layer, a member added or hidden), when the output's
// pixels per unit or the rest scale change (a window resize, a new move's end) or when its
// underlay was composed again. Without a rest scale the rest scale is the node's world scale of
// the moment, so that a layer nobody moves on purpose is always drawn texel for pixel.
//
// Among themselves members are drawn in the camera's order (sorting order, depth, tree order),
// into transparent texels. An underlay, another layer in the same space, gives its texels to this
// layer's before the members are drawn: a layer of thin, faint lines over an opaque layer is
// then composed over that layer's pixels and blends exactly as it would drawn straight.
//
// While its node moves towards a new rest scale with what its members draw unchanged, the
// picture for the rest scale is composed a band of rows at a time, one band a frame, and the
// picture of before stands in, stretched, until the new one is whole; so that no frame of a
// camera move pays for a whole composition. At rest a layer always shows its whole, current
// picture (a band composition still under way is dropped, the picture composed whole). A layer
// over an underlay whose picture of before stands in is composed at that picture's resolution,
// over it; once the underlay's new picture is whole, its own picture for the rest scale is
// composed over that band by band in turn, its picture of before standing in. The picture of
// before stays (whole) until the next move composes into its target.
//
// Composing every frame instead (setComposeEveryFrame) gives the pixels of a fresh composition
// at the resolution of the picture shown (the one of before while it stands in), into a picture
// of its own that leaves the kept one alone; tests use it to show that a kept picture is never
// stale. A layer inside another layer is drawn by the outer
// one as plain members. Without drawing targets, or with a mirroring scale, members are drawn
// straight.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/gfx/WorldDrawable.h"
#include "engine/scene/Handle.h"

namespace engine {

class Node;

class CachedLayer : public ComponentOf<CachedLayer, WorldDrawable> {
 public:
  static constexpr std::string_view TypeName = "CachedLayer";
  // The largest side of a composed picture, in texels; a larger layer is composed coarser.
  static constexpr int kMaxSide = 4096;

  // A layer whose node has the same place in the world as this one's (null: none).
  void setUnderlay(Handle<CachedLayer> underlay) { underlay_ = underlay; }

  // The world scale its node has at rest (0: whatever it has at each draw).
  void setRestScale(float scale) { SceneChanges::assign(restScale_, scale > 0 ? scale : 0.0f); }
  float restScale() const { return restScale_; }

  // How many times the layer was composed (each composition draws every member once; one
  // made band by band counts once, when it is whole).
  std::uint64_t compositions() const { return compositions_; }
  // True while a picture is being composed band by band (the picture of before is shown).
  bool composingInBands() const { return bandRows_ > 0; }

  // Every layer composes at every draw while on.
  static void setComposeEveryFrame(bool on) { composeEveryFrame_ = on; }
  // How many texels one band of a band composition has at most (at least one row).
  // By default a band has an eighth of the output's pixels in texels: a move's new picture is
  // whole in about as many frames on every output, each frame's share growing with its pixels.
  // 0 gives the default back.
  static void setBandTexels(int texels) { bandTexels_ = std::max(0, texels); }
  static constexpr int kBandsPerOutput = 8;

  void drawWorld(const WorldView& view, Renderer2D& out) const override;
  void drawPlaced(const WorldView& view, const Affine& place, Renderer2D& out) const override;
  bool placedBounds(const Affine& place, Vec2& lowerLeft, Vec2& size) const override;
  void writeLookKey(DrawKey& key) const override;

 private:
  struct Member {
    const WorldDrawable* drawable;
    Affine place;  // member node space -> layer node space
    int order;
    float z;
    std::size_t treeIndex;
  };
  // Texels of the composed picture: columns x0 .. x0 + w, rows y0 .. y0 + h of the layer's space
  // cut into 1 / texelsPerUnit squares (y up, as the world).
  struct TexelRect {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    bool operator==(const TexelRect&) const = default;
  };

  // A composed picture and what it was composed from.
  struct Picture {
    DrawTarget target;
    TexelRect texels;
    float texelsPerUnit = 0;
    DrawKey where;  // resolution and underlay
    DrawKey looks;  // what the members draw
    bool overUnderlay = false;  // composed over the underlay's texels
  };

  std::vector<Member> members() const;
  TexelRect texelsOf(const std::vector<Member>& members, float& texelsPerUnit) const;
  // The picture the layer draws: the kept one, or the fresh one while composing every frame.
  const Picture& shown() const { return composeEveryFrame_ ? fresh_ : kept_; }
  // The underlay's picture at this resolution, in the same place in the world: the one it
  // shows or, with `orBefore`, the whole picture of before a move's new one (a stand-in over the
  // underlay was composed over it); null when there is none.
  const Picture* underlayPicture(const Renderer2D& out, float texelsPerUnit, bool orBefore) const;
  // The underlay when the picture it shows can give its texels.
  const CachedLayer* usableUnderlay(const Renderer2D& out, float texelsPerUnit) const;
  // What a composition goes over: transparent texels, the underlay's picture shown, or that or
  // its picture of before.
  enum class Over { nothing, shown, shownOrBefore };
  // Composes rows [rowFirst, rowLast) of `into` (counted from its top); false when the backend
  // cannot draw into a target.
  bool compose(const std::vector<Member>& members, Picture& into, int rowFirst, int rowLast, Renderer2D& out,
               Over over = Over::shown) const;
  // The next band of the picture composed for a new rest scale; true once it is whole.
  bool composeBand(const std::vector<Member>& members, Picture&& wanted, int bandTexels, Renderer2D& out) const;
  // A band composition under way is given up (its texels are no whole picture).
  void dropBands() const;
  void forgetNext() const;
  void drawPicture(const Picture& picture, const WorldView& view, const Affine& world, Renderer2D& out) const;
  void drawStraight(const std::vector<Member>& members, const WorldView& view, const Affine& place,
                    Renderer2D& out) const;

  Handle<CachedLayer> underlay_;
  float restScale_ = 0;
  // The kept picture, the one being composed band by band (between moves, the picture of before,
  // whose target the next one reuses) and the fresh one. Drawing is const
  // for every drawable; these are a cache of what drawing made, not state of the layer.
  mutable Picture kept_;
  mutable Picture next_;
  mutable int bandRows_ = 0;  // rows of next_ composed so far (0: none under way)
  mutable bool standingIn_ = false;  // kept_ was last drawn in the stead of a newer picture
  mutable Picture fresh_;
  mutable std::uint64_t compositions_ = 0;
  static inline bool composeEveryFrame_ = false;
  static inline int bandTexels_ = 0;  // 0: by the output's pixels
};

}  // namespace engine
