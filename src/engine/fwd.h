// The engine's types by name only, for headers that just hold handles to them.
#pragma once

#include <functional>

#include "engine/core/object.h"

namespace engine {

class Animator;
class AudioSource;
class Bar;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class Image;
class Label;
class LayoutGroup;
class Node;
class ParticleSystem;
class ScrollView;
class SpriteRenderer;
class TextField;
class VisibilityNotifier;
class WorldCanvas;
class WorldRenderer;

// Fills a fresh node: the recipe of an object that is made many times.
using Template = std::function<void(Node&)>;

}  // namespace engine
