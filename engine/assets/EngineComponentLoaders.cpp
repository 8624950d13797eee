// The template fields of the engine's own component types (see README.md beside this file for
// the list a template author works from). Each loader reads only what the template gives;
// everything else keeps the component's default.
#include <algorithm>

#include "engine/assets/JsonValues.h"
#include "engine/assets/TemplateComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Grid.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Tilemap.h"
#include "engine/gfx/TilemapRenderer.h"
#include "engine/gfx/CachedLayer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The order matters. Anchors go in first, with a side the template omits taken from the component,
// and offsets go in last. When only one of offsetMin and offsetMax is given, the other is read
// back from the rect after the anchors, pivot, size and position above have been applied, so those
// fields shape the edge that was not named. If both sizeDelta and size are given, size is applied
// second.
void loadRectTransform(RectTransform& r, FieldReader& f) {
  const Vec2 min = f.vec2("anchorMin").value_or(r.anchorMin());
  const Vec2 max = f.vec2("anchorMax").value_or(r.anchorMax());
  r.setAnchors(min, max);
  if (auto v = f.vec2("pivot")) r.setPivot(*v);
  if (auto v = f.vec2("sizeDelta")) r.setSizeDelta(*v);
  if (auto v = f.vec2("size")) r.setSize(*v);
  // Unlike the other fields here, this one is written even when the template leaves it out, as (0,
  // 0), so any position the component held before is not kept.
  r.setAnchoredPosition(f.vec2("anchoredPosition").value_or(Vec2{0, 0}));
  auto lo = f.vec2("offsetMin");
  auto hi = f.vec2("offsetMax");
  if (lo || hi) r.setOffsets(lo.value_or(r.offsetMin()), hi.value_or(r.offsetMax()));
}

void loadGraphic(Graphic& g, FieldReader& f) {
  if (auto c = f.color("color")) g.setColor(*c);
  if (auto b = f.boolean("raycastTarget")) g.setRaycastTarget(*b);
}

void loadImage(Image& i, FieldReader& f) {
  loadGraphic(i, f);
  // sprite() gives null both for an absent field and for a failed lookup, so has() tells them
  // apart: an absent field leaves the image alone, while a name that finds nothing hands null to
  // setSprite. The material line works the same way.
  if (f.has("sprite")) i.setSprite(f.sprite("sprite"));
  if (f.has("material")) i.setMaterial(f.material("material"));
  using T = Image::Type;
  // A word outside the list is logged by choice() together with the allowed words, and the type
  // stays as it was. The match is exact, so "Sliced" is refused where "sliced" is accepted.
  if (auto t = f.choice<T>("imageType", {{"simple", T::Simple}, {"sliced", T::Sliced}, {"filled", T::Filled}, {"cover", T::Cover}})) i.setType(*t);
  if (auto a = f.number("fillAmount")) i.setFillAmount(*a);
  using O = Image::FillOrigin;
  if (auto o = f.choice<O>("fillOrigin", {{"left", O::Left}, {"right", O::Right}})) i.setFillOrigin(*o);
  if (auto p = f.boolean("preserveAspect")) i.setPreserveAspect(*p);
}

void loadRawImage(RawImage& i, FieldReader& f) {
  loadGraphic(i, f);
  // The texture is found through the sprite lookup, and only the sprite's texture is passed on;
  // the part of it to show comes from uvRect. A failed lookup leaves the current texture in place,
  // since there is no sprite to take one from.
  if (f.has("texture"))
    if (auto s = f.sprite("texture")) i.setTexture(s->texture());
  if (f.has("material")) i.setMaterial(f.material("material"));
  if (const auto* uv = f.raw("uvRect")) {
    // Size and element types are checked before any get<float>(), which throws on a value that is
    // not a number. [0, 0, 0.5, 1] passes; [0, 0, 1] and [0, 0, "1", 1] both end in the log line.
    if (uv->is_array() && uv->size() == 4 && std::all_of(uv->begin(), uv->end(), [](auto& e) { return e.is_number(); }))
      i.setUvRect({(*uv)[0].get<float>(), (*uv)[1].get<float>(), (*uv)[2].get<float>(), (*uv)[3].get<float>()});
    else
      f.bad("uvRect", "must be [x, y, width, height]");
  }
}

void loadText(Text& t, FieldReader& f) {
  loadGraphic(t, f);
  if (auto s = f.text("text")) t.setText(*s);
  if (auto s = f.number("fontSize")) t.setFontSize(*s);
  if (auto a = f.choice<TextAlign>("alignment",
                                   {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}))
    t.setAlignment(*a);
  using V = Text::VerticalAlign;
  if (auto v = f.choice<V>("verticalAlignment", {{"top", V::Top}, {"middle", V::Middle}, {"bottom", V::Bottom}}))
    t.setVerticalAlignment(*v);
  if (auto w = f.boolean("wrap")) t.setWrap(*w);
  if (auto k = f.number("lineSpacing")) t.setLineSpacing(*k);
  if (f.has("material")) t.setMaterial(f.material("material"));
}

// Shared by the button, toggle, slider and input field loaders, so a field added here becomes
// available to all four.
void loadSelectable(Selectable& s, FieldReader& f) {
  if (auto b = f.boolean("interactable")) s.setInteractable(*b);
  if (const auto* colors = f.raw("colors")) {
    if (!colors->is_object()) {
      f.bad("colors", "must be {\"normal\": ..., \"pressed\": ..., \"disabled\": ...}");
    } else {
      // Writes straight into the component's own colours through the reference. Each entry is
      // judged alone: an absent one keeps its colour, and a malformed "pressed" is logged without
      // stopping "disabled" from being read.
      auto pick = [&](const char* name, Color& into) {
        if (!colors->contains(name)) return;
        if (auto c = json_values::toColor((*colors)[name]))
          into = *c;
        else
          f.bad("colors", std::string("\"") + name + "\" must be a colour");
      };
      pick("normal", s.colors().normal);
      pick("pressed", s.colors().pressed);
      pick("disabled", s.colors().disabled);
    }
  }
  // The callback runs once the whole tree exists, after this loader has returned, so it holds the
  // component's address, which must stay valid until then. A target node without a Graphic passes
  // null to setTargetGraphic with no log line, unlike referenceComponent below.
  Selectable* self = &s;
  f.reference("targetGraphic", [self](Node* n) { self->setTargetGraphic(n->getComponent<Graphic>()); });
}

// Goes one step further than FieldReader::reference(): from the node at the path to its component
// of type T. Callers spell T out because it cannot be deduced from a lambda. If the path leads
// nowhere, set is not called; if the node exists but lacks a T, that is logged and set receives
// null, so setters passed here must accept null.
template <class T>
void referenceComponent(FieldReader& f, std::string_view key, std::function<void(T*)> set) {
  // The deferred callback needs the field's name for its log line, and a string_view might no
  // longer point at live text by then, so it captures an owned copy.
  const std::string k(key);
  f.reference(key, [set, k](Node* n) {
    T* c = n->getComponent<T>();
    if (!c) Log::error("template reference \"" + k + "\": node \"" + n->name() + "\" has no " + std::string(T::TypeName));
    set(c);
  });
}

void loadToggle(Toggle& t, FieldReader& f) {
  loadSelectable(t, f);
  // The state is applied before the checkmark from the template is known, because references are
  // wired later; setCheckmark therefore meets a toggle whose isOn is already settled.
  if (auto b = f.boolean("isOn")) t.setIsOnWithoutNotify(*b);
  Toggle* self = &t;
  f.reference("checkmark", [self](Node* n) { self->setCheckmark(n); });
}

void loadSlider(Slider& s, FieldReader& f) {
  loadSelectable(s, f);
  // As with the toggle, the value is in place before the fill and handle rects arrive through
  // their deferred references.
  if (auto v = f.number("value")) s.setValueWithoutNotify(*v);
  Slider* self = &s;
  referenceComponent<RectTransform>(f, "fillRect", [self](RectTransform* r) { self->setFillRect(r); });
  referenceComponent<RectTransform>(f, "handleRect", [self](RectTransform* r) { self->setHandleRect(r); });
}

void loadInputField(InputField& i, FieldReader& f) {
  loadSelectable(i, f);
  if (auto s = f.text("text")) i.setText(*s);
  InputField* self = &i;
  referenceComponent<Text>(f, "textComponent", [self](Text* t) { self->setTextComponent(t); });
  // The placeholder is the node itself, whatever components it has, whereas textComponent must
  // lead to a node carrying a Text.
  f.reference("placeholder", [self](Node* n) { self->setPlaceholder(n); });
}

void loadScrollRect(ScrollRect& s, FieldReader& f) {
  ScrollRect* self = &s;
  referenceComponent<RectTransform>(f, "content", [self](RectTransform* r) { self->setContent(r); });
  referenceComponent<RectTransform>(f, "viewport", [self](RectTransform* r) { self->setViewport(r); });
}

void loadGridLayout(GridLayout& g, FieldReader& f) {
  // placement() gives a reference, so the assignments below change the layout directly and a field
  // that is absent or malformed leaves its member untouched.
  GridPlacement& p = g.placement();
  if (auto v = f.vec2("cellSize")) p.cellSize = *v;
  if (auto v = f.vec2("spacing")) p.spacing = *v;
  if (const auto* pad = f.raw("padding")) {
    // toColor serves here as a reader of four numbers, with r, g, b, a standing for left, right,
    // top, bottom. The array and size test must come first, because toColor also accepts hex
    // strings and three numbers: [8, 8, 4] would otherwise pass with a bottom padding of 1, the
    // default alpha.
    auto n = pad->is_array() && pad->size() == 4 ? json_values::toColor(*pad) : std::nullopt;  // four numbers
    if (n)
      p.padding = {n->r, n->g, n->b, n->a};
    else
      f.bad("padding", "must be [left, right, top, bottom]");
  }
  if (auto c = f.integer("columns")) p.fixedColumns = *c;
  if (auto a = f.choice<GridAlign>("alignment",
                                   {{"left", GridAlign::Left}, {"center", GridAlign::Center}, {"right", GridAlign::Right}}))
    p.align = *a;
}

void loadCanvas(Canvas& c, FieldReader& f) {
  if (auto v = f.vec2("designSize")) c.setDesignSize(*v);
}

std::optional<AnimKey> readKey(const nlohmann::json& k, AnimProperty property) {
  if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return std::nullopt;
  AnimKey out{k[0].get<float>(), {0, 0, 0}};
  const nlohmann::json& v = k[1];
  const int arity = animPropertyArity(property);
  if (property == AnimProperty::Active) {
    if (!v.is_boolean()) return std::nullopt;
    out.value[0] = v.get<bool>() ? 1.0f : 0.0f;
  } else if (arity == 1) {
    auto f = json_values::toFloat(v);
    if (!f) return std::nullopt;
    out.value[0] = *f;
  } else {
    // A scale may omit z, which then becomes 1 so that depth is not flattened: [2, 3] gives (2, 3,
    // 1). A further property with several components needs its own case here, or its keys are all
    // refused.
    auto p = property == AnimProperty::Scale ? json_values::toVec3(v, 1) : std::nullopt;
    auto q = property == AnimProperty::AnchoredPosition ? json_values::toVec2(v) : std::nullopt;
    if (p) {
      out.value[0] = p->x, out.value[1] = p->y, out.value[2] = p->z;
    } else if (q) {
      out.value[0] = q->x, out.value[1] = q->y;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// One state of an animator's "states" object; false (and `why`) when malformed.
bool readState(const std::string& name, const nlohmann::json& s, AnimationClip& clip, std::string& why) {
  clip.name = name;
  // The comma form stores the reason and then returns false. On failure the clip may be partly
  // filled, so the caller must discard it.
  if (!s.is_object()) return why = "must be an object", false;
  if (s.contains("length")) {
    auto l = json_values::toFloat(s["length"]);
    if (!l || *l < 0) return why = "\"length\" must be a number of seconds", false;
    clip.length = *l;
  }
  if (s.contains("loop")) {
    if (!s["loop"].is_boolean()) return why = "\"loop\" must be true or false", false;
    clip.loop = s["loop"].get<bool>();
  }
  // A missing "tracks" yields an empty array, so the loop does not run and the state is still
  // valid. One bad track or key, however, rejects the entire state.
  for (const auto& t : s.value("tracks", nlohmann::json::array())) {
    if (!t.is_object() || !t.contains("property") || !t["property"].is_string())
      return why = "a track needs a \"property\"", false;
    auto property = animPropertyFromName(t["property"].get<std::string>());
    if (!property) return why = "unknown track property \"" + t["property"].get<std::string>() + "\"", false;
    AnimTrack track{t.value("target", std::string()), *property, {}};
    for (const auto& k : t.value("keys", nlohmann::json::array())) {
      auto key = readKey(k, *property);
      if (!key) return why = "a key of \"" + t["property"].get<std::string>() + "\" must be [time, value]", false;
      track.keys.push_back(*key);
    }
    // Keys may be written in any order. The stable sort keeps keys with equal times in file order,
    // so two keys at 1.0 that describe a jump are not swapped.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    clip.tracks.push_back(std::move(track));
  }
  for (const auto& e : s.value("events", nlohmann::json::array())) {
    if (!e.is_object() || !e.contains("function") || !e["function"].is_string())
      return why = "an event needs a \"function\"", false;
    // An absent entry counts as 0, while a present but malformed one gives nullopt and rejects the
    // state. {"function": "Hit"} is thus an event at time 0 with argument 0, and "int": 1.5 is
    // refused.
    auto time = e.contains("time") ? json_values::toFloat(e["time"]) : std::optional<float>(0);
    auto arg = e.contains("int") ? json_values::toInt(e["int"]) : std::optional<int>(0);
    if (!time || !arg) return why = "an event's \"time\" must be a number and \"int\" a whole number", false;
    clip.events.push_back({*time, e["function"].get<std::string>(), *arg});
  }
  std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return true;
}

void loadAnimator(Animator& a, FieldReader& f) {
  if (const auto* states = f.raw("states")) {
    if (!states->is_object()) {
      f.bad("states", "must be an object of named states");
    } else {
      // items() walks the object sorted by key, so states are added in name order, not file order.
      // Each gets a fresh clip, and a malformed one is dropped without affecting the rest.
      for (const auto& [name, s] : states->items()) {
        AnimationClip clip;
        std::string why;
        if (readState(name, s, clip, why))
          a.addState(std::move(clip));
        else
          f.bad("states", "state \"" + name + "\" skipped: " + why);
      }
    }
  }
  // Must follow the states, since hasState() looks among those just added. A default that names a
  // state skipped above is logged as well, and the name is still set.
  if (auto d = f.text("default")) {
    if (!a.hasState(*d)) f.bad("default", "no state named \"" + *d + "\"");
    a.setDefaultState(*d);
  }
}

// The fields common to the sprite renderer, tilemap renderer and cached layer.
void loadWorldDrawable(WorldDrawable& d, FieldReader& f) {
  if (f.has("material")) d.setMaterial(f.material("material"));
  if (auto o = f.integer("sortingOrder")) d.setSortingOrder(*o);
}

void loadSpriteRenderer(SpriteRenderer& r, FieldReader& f) {
  loadWorldDrawable(r, f);
  if (f.has("sprite")) r.setSprite(f.sprite("sprite"));
  if (auto c = f.color("color")) r.setColor(*c);
  if (auto m = f.choice<SpriteDrawMode>("drawMode", {{"simple", SpriteDrawMode::Simple}, {"sliced", SpriteDrawMode::Sliced}}))
    r.setDrawMode(*m);
  if (auto s = f.vec2("size")) r.setSize(*s);
}

void loadCamera(Camera& c, FieldReader& f) {
  if (auto s = f.number("orthographicSize")) c.setOrthographicSize(*s);
  if (auto b = f.color("backgroundColor")) c.setBackgroundColor(*b);
  if (auto b = f.boolean("clearsBackground")) c.setClearsBackground(*b);
}

// Applies settings only; nothing here starts the sound.
void loadAudioSource(AudioSource& s, FieldReader& f) {
  if (f.has("clip")) s.setClip(f.clip("clip"));
  if (auto b = f.boolean("loop")) s.setLoop(*b);
  if (auto v = f.number("volume")) s.setVolume(*v);
}

}  // namespace

void TemplateComponents::registerEngineTypes() {
  // The initialiser of a function-local static runs on the first call only, and concurrent callers
  // wait for it. It must not lead back into this function, which the language leaves undefined.
  static const bool done = [] {
    add<RectTransform>(loadRectTransform);
    add<Canvas>(loadCanvas);
    add<Image>(loadImage);
    add<RawImage>(loadRawImage);
    add<Text>(loadText);
    add<Button>([](Button& b, FieldReader& f) { loadSelectable(b, f); });
    add<Toggle>(loadToggle);
    add<Slider>(loadSlider);
    add<InputField>(loadInputField);
    add<ScrollRect>(loadScrollRect);
    add<GridLayout>(loadGridLayout);
    // Without a loader the type can still be named in a template but has no fields to read.
    add<RectMask>();
    add<Animator>(loadAnimator);
    add<SpriteRenderer>(loadSpriteRenderer);
    add<Grid>([](Grid& g, FieldReader& f) {
      if (auto s = f.vec2("cellSize")) g.setCellSize(*s);
    });
    add<Tilemap>([](Tilemap& t, FieldReader& f) {
      if (auto c = f.color("color")) t.setColor(*c);
    });
    add<TilemapRenderer>([](TilemapRenderer& r, FieldReader& f) { loadWorldDrawable(r, f); });
    add<CachedLayer>([](CachedLayer& r, FieldReader& f) { loadWorldDrawable(r, f); });
    add<Camera>(loadCamera);
    add<AudioSource>(loadAudioSource);
    return true;
  }();
  (void)done;
}

}  // namespace engine
