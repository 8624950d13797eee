#pragma once
// Scene_Animation: the board's camera moves. The camera stays still; a move scales and shifts
// the board's grid node, so that the whole picture fits the view or one region fills it. With
// scale s and local position p, board point q lies at p + s * q in the grid's parent, whose
// origin is the point the view is centred on.
//
// Every move is a scale tween and a local-move tween started together (ease in-out cubic, the
// same delay and duration). A new move stops the one still running, so the last move asked for
// is the one the board ends on.
//
// A region is shown at scale 1, or smaller when it would not fit the view with half a cell to
// spare on each side (a region a cell larger than the cut limits on a wide window), so that no
// region in play is ever partly off screen. The view is the part of the camera's view the board
// may use: the game screen's bars are left out of it. The whole picture is shown at the scale of
// the board's scene size, or smaller when the view is smaller.
//
// The last move asked for is remembered as an aim (the whole picture, a region, or a passing
// move); a screen change re-fits the scale and puts the board at once where that aim now lies.
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenGroup.h"
#include "engine/util/Math.h"
#include "puzzle/SArchiveMapGroup.h"

namespace hotfix {

class Scene_Animation {
 public:
  engine::Handle<engine::Node> transform;  // the grid node
  float pview = 1;                         // scale at which the whole picture fits the view
  float drawcentrex = 0;                   // half the picture's width in cells
  float drawcentrey = 0;
  float viewWidth = 0;   // the view the board may use, in world units; 0 when not known (no limit)
  float viewHeight = 0;

  explicit Scene_Animation(engine::Node* grid);

  // Fit of a draww x drawh picture into a scenew x sceneh view. A side of 0 (or less) does not
  // limit the fit; a picture without area keeps the scale 1.
  void init(float scenew, float sceneh, float draww, float drawh);
  // After a change of the view: the fit of init again, and the board at once where the last move
  // aimed (the whole picture, or the region at its scale); a passing move is left to run.
  void refit();
  // At once: the whole picture, centred.
  void showall();
  // The same view as showall, over anitime.
  void completeall(float anitime);
  // After waittime, over anitime: scale 1, the region's centre at the origin.
  void gotogroup(float waittime, float anitime, const smap::SArchiveMapGroup& group);
  // Over anitime: the given scale, the region's centre at the origin.
  void zoomout(const smap::SArchiveMapGroup& group, float anitime, float scale);
  // The scale at which a region is shown: 1, or less when it does not fit the view.
  float regionScale(const smap::SArchiveMapGroup& group) const;
  // Stops the running move where it stands.
  void stop();

 private:
  enum class Aim { wholePicture, region, passing };

  // The board's kept layers are composed at the scale a move ends at: the move only carries
  // them, and the board at rest shows them texel for pixel.
  void composeLayersAt(float scale);
  engine::Vec3 wholePicturePosition() const;
  // The grid's position that puts the region's centre at the origin at this scale.
  static engine::Vec3 centredAt(const smap::SArchiveMapGroup& group, float scale);
  void fit();
  void aimAt(Aim aim, const smap::SArchiveMapGroup* group = nullptr);
  void moveTo(float scale, engine::Vec3 position, float delay, float duration);

  engine::TweenGroup moves_;
  float scenew_ = 0, sceneh_ = 0, draww_ = 0, drawh_ = 0;  // the sizes init was given
  Aim aim_ = Aim::wholePicture;
  const smap::SArchiveMapGroup* aimGroup_ = nullptr;  // the region aimed at
};

}  // namespace hotfix
