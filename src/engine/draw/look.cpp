/*
 * Stores a Material's named values in one map of floats and one of colours, and works tint, grey,
 * fill and rotation into what DrawList::AddSprite receives. Paint reads the material on each call,
 * so a changed value shows with the next paint.
 */
#include "engine/draw/look.h"

#include "engine/draw/draw_list.h"

namespace engine {
namespace {

template <class T>
void Store(std::map<std::string, T, std::less<>>& values, std::string_view name, T value) {
  if (const auto found = values.find(name); found != values.end()) {
    found->second = value;
  } else {
    values.emplace(name, value);
  }
}

template <class T>
T Fetch(const std::map<std::string, T, std::less<>>& values, std::string_view name, T fallback) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

MaterialPtr Material::MakeGrey() {
  MaterialPtr material = Make();
  material->SetFloat(kGrey, 1);
  return material;
}

void Material::SetFloat(std::string_view name, float value) { Store(floats_, name, value); }
float Material::GetFloat(std::string_view name, float fallback) const {
  return Fetch(floats_, name, fallback);
}

void Material::SetColor(std::string_view name, Color value) { Store(colors_, name, value); }
Color Material::GetColor(std::string_view name, Color fallback) const {
  return Fetch(colors_, name, fallback);
}

void DrawContext::Paint(Sprite sprite, const Affine& toWorld, const Rect& box, Color color,
                        const Look& look, const Material* material) const {
  Affine toScreen = view * toWorld;
  Look painted = look;
  // The look, the groups or the material can each turn grey on; none can turn it off.
  painted.grey |= grey;
  color = color * tint;
  if (material) {
    painted.grey |= material->GetFloat(Material::kGrey) != 0;
    // Replaces the look's fill instead of multiplying it: 0.5 in the look and 0.8 in the material
    // paint 0.8.
    painted.fillAmount = Clamp01(material->GetFloat(Material::kFill, look.fillAmount));
    color.a *= material->GetFloat(Material::kAlpha, 1);
    // Rightmost, so the box turns about the origin of its own coordinates before the node and the
    // view move it.
    toScreen = toScreen * Affine::From({}, {1, 1}, material->GetFloat(Material::kRotationDegrees));
  }
  // Tested last, as the material may have faded the colour or turned the box out of the clip.
  if (color.a <= 0 || !clip.Overlaps(toScreen.Bounds(box))) return;
  list->AddSprite(sprite, toScreen, box, color, painted);
}

}  // namespace engine
