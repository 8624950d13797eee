#pragma once
// GameNewPlayUI: the tutorial overlay on the game screen's node `newplay`. The group
// `actiongroup` carries the hand and the circle; its animator shows what the step asks for
// ("stop", "move", "tip", "time", "complete") and its anchored position places the hand. While
// the player is to draw a hinted rectangle the hand loops from the rectangle's top-left cell to
// its bottom-right cell: wait 1 s, move 1 s, wait 0.5 s, jump back.
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Bindable.h"

namespace hotfix {

class GameNewPlayUI : public FW::Bindable {
 public:
  static constexpr const char* TipText = "点击获得提示框";
  static constexpr const char* TimeText = "点击增加游戏时间";
  static constexpr const char* CompleteText = "请继续完成剩余部分";
  // Where the group stands above the overlay's bottom edge for the final prompt, in design units.
  static constexpr float kCompleteGroupHeight = 1500;

  // --- bound to the same-named nodes under the overlay ---
  engine::Handle<engine::Node> actiongroup;
  engine::Handle<engine::Image> Imageyuan;
  engine::Handle<engine::Image> Imageshou;
  engine::Handle<engine::Image> ImageTextBack;
  engine::Handle<engine::Text> TextNPTip;

  engine::Handle<engine::Node> go;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::RectTransform> rect;
  engine::TweenHandle animationSequence;

  explicit GameNewPlayUI(engine::Node* overlay);
  void declareBindings(FW::BindTable& t) override;

  void open();
  void close();
  void hideGuidance();
  // The hand drags over the hinted rectangle that the board's hint outline shows.
  void playGameGuidance(const engine::SpriteRenderer& outline);
  // The hand at the hint button, at the timer; the final prompt in the middle.
  void playTipGuidance(const engine::Node& target);
  void playTimeGuidance(const engine::Node& target);
  void playCompleteGuidance();
  void removeAnimationSequence();
  void CreateAnimationSequence(engine::Vec2 p1, engine::Vec2 p2);

 private:
  void play(const char* state);
  void pointAt(const engine::Node& target, const char* state, const char* text);
  engine::Vec2 placeOver(const engine::Node& target) const;
};

}  // namespace hotfix
