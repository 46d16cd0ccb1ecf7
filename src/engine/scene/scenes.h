// The loaded scene, the nodes kept across loads, and the way from one scene to the next. A scene is
// a name and the steps that build its tree; nothing in it wakes before the last step has run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace engine {

class Scenes {
 public:
  static void Register(std::string name, std::vector<Template> steps);

  // Replaces the scene at the start of the next frame.
  static void Load(std::string name);
  // Runs one step a frame while the old scene goes on, then replaces it.
  static void LoadAsync(std::string name);
  static bool IsLoading();
  // Climbs to 0.9 while the steps run; 1 once the scene is in place.
  static float LoadProgress();

  static const std::string& CurrentName();
  static Node& Root();
  // The parent of everything that is kept across scene loads.
  static Node& Persistent();
  static void KeepAcrossLoads(Node& node);

  // As Node::Find, in the scene and then among the kept nodes.
  static Node* Find(std::string_view path);
  template <class T>
  static T* FindComponent() {
    T* found = Root().GetInChildren<T>();
    return found ? found : Persistent().GetInChildren<T>();
  }

  // Raised while the old scene is still whole, and after the new one has woken.
  static Event<>& OnUnloading();
  static Event<>& OnLoaded();

 private:
  friend class App;
  friend class Node;
  struct Data;

  static std::unique_ptr<Node> MakeRoot(bool active);
  static void ContinueLoading();
  static void Bury(std::unique_ptr<Node> node);
  static void FreeBuried();
  static void DestroyAll();
};

}  // namespace engine
