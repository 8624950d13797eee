#include "game/screens/GameNewPlayUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/AnchoredMoveTween.h"
#include "framework/FC.h"
#include "game/data/Tools.h"

namespace hotfix {

GameNewPlayUI::GameNewPlayUI(engine::Node* overlay) {
  go = overlay ? overlay->handle() : engine::Handle<engine::Node>();
  if (!overlay) return;
  FW::FC::UIFormat(*this, overlay);
  if (actiongroup) {
    animator = engine::Handle<engine::Animator>(actiongroup->getComponent<engine::Animator>());
    rect = engine::Handle<engine::RectTransform>(actiongroup->getComponent<engine::RectTransform>());
  }
}

void GameNewPlayUI::declareBindings(FW::BindTable& t) {
  t.node("actiongroup", actiongroup);
  t.component("Imageyuan", Imageyuan);
  t.component("Imageshou", Imageshou);
  t.component("ImageTextBack", ImageTextBack);
  t.component("TextNPTip", TextNPTip);
}

void GameNewPlayUI::play(const char* state) {
  if (animator) animator->play(state);
}

void GameNewPlayUI::open() {
  if (go) go->setActive(true);
  play("stop");
}

void GameNewPlayUI::close() {
  if (go) go->setActive(false);
  removeAnimationSequence();
  play("stop");
}

void GameNewPlayUI::hideGuidance() {
  removeAnimationSequence();
  play("stop");
}

void GameNewPlayUI::playGameGuidance(const engine::SpriteRenderer& outline) {
  if (!rect) return;
  // The centres of the rectangle's top-left and bottom-right cells, taken through the
  // outline's parent so that a camera move that scaled the board still lands on them.
  const engine::Node* node = outline.node();
  const engine::Vec3 c = node->localPosition();
  const engine::Vec2 size = outline.size();
  const engine::Vec3 topLeft{c.x - size.x / 2 + 0.5f, c.y + size.y / 2 - 0.5f, c.z};
  const engine::Vec3 bottomRight{c.x + size.x / 2 - 0.5f, c.y - size.y / 2 + 0.5f, c.z};
  const engine::Affine toWorld = node->parent() ? node->parent()->worldTransform() : engine::Affine{};
  const engine::Vec2 p1 = Tools::ScreenPointToLocalPoint(*rect, toWorld.apply(topLeft));
  const engine::Vec2 p2 = Tools::ScreenPointToLocalPoint(*rect, toWorld.apply(bottomRight));
  rect->setAnchoredPosition(p1);
  removeAnimationSequence();
  CreateAnimationSequence(p1, p2);
}

void GameNewPlayUI::pointAt(const engine::Node& target, const char* state, const char* text) {
  if (rect) rect->setAnchoredPosition(placeOver(target));
  play(state);
  if (TextNPTip) TextNPTip->setText(text);
}

engine::Vec2 GameNewPlayUI::placeOver(const engine::Node& target) const {
  // The target's centre in the space the hand group is placed in. The game screen's buttons
  // sit in bars of their own, so their local positions belong to another space.
  engine::Vec3 centre = target.worldPosition();
  if (auto* placed = target.getComponent<engine::RectTransform>()) {
    placed->syncPlacement();
    const engine::Rect r = placed->worldRect();
    centre = {r.x + r.w / 2, r.y + r.h / 2, centre.z};
  }
  const engine::RectTransform* parent = rect->parentRect();
  if (!parent) return centre.xy();
  parent->syncPlacement();
  const engine::Vec3 local = parent->node()->worldTransform().applyInverse(centre);
  // Anchored positions count from the anchor point; the hand group is anchored at the middle
  // of its parent, whose pivot is the local origin.
  const engine::Rect pr = parent->rect();
  const engine::Vec2 anchor{pr.x + pr.w * rect->anchorMin().x, pr.y + pr.h * rect->anchorMin().y};
  return {local.x - anchor.x, local.y - anchor.y};
}

void GameNewPlayUI::playTipGuidance(const engine::Node& target) { pointAt(target, "tip", TipText); }

void GameNewPlayUI::playTimeGuidance(const engine::Node& target) { pointAt(target, "time", TimeText); }

void GameNewPlayUI::playCompleteGuidance() {
  // The group stands as high above the overlay's bottom edge as the middle of a design-high
  // screen, at every window height, so that the prompt keeps its place above the bottom bar.
  if (rect) {
    const engine::RectTransform* parent = rect->parentRect();
    const float height = parent ? parent->rect().h : 0;
    rect->setAnchoredPosition({0, height > 0 ? kCompleteGroupHeight - height / 2 : 0});
  }
  play("complete");
  if (TextNPTip) TextNPTip->setText(CompleteText);
}

void GameNewPlayUI::removeAnimationSequence() {
  animationSequence.kill();
  animationSequence = {};
}

void GameNewPlayUI::CreateAnimationSequence(engine::Vec2 p1, engine::Vec2 p2) {
  play("move");
  if (!rect) return;
  rect->setAnchoredPosition(p1);
  engine::Tweens& tweens = engine::Tweens::current();
  engine::Sequence& sequence = tweens.sequence();
  sequence.appendInterval(1.0f);
  sequence.append(engine::anchoredMoveTween(tweens, *rect, p2, 1.0f).setEase(engine::Ease::InOutQuad));
  sequence.appendInterval(0.5f);
  sequence.setLoops(-1);
  animationSequence = sequence;
}

}  // namespace hotfix
