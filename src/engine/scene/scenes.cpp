/*
 * Replaces one scene tree by another, with all state in a single Data: the live root, the kept
 * nodes, a load in progress and the nodes waiting to be freed. Load and LoadAsync only record a
 * request; ContinueLoading runs the steps and swaps the trees. Buried nodes stay in memory until
 * FreeBuried, so pointers to them outlast the callbacks that destroyed them.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/state.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kProgressWhenBuilt = 0.9f;

}  // namespace

struct Scenes::Data {
  struct Loading {
    std::string name;
    bool stepwise = false;
    std::unique_ptr<Node> root = MakeRoot(false);
    std::size_t stepsDone = 0;
  };

  static Data& Get() { return State<Data>(); }

  void BeginLoading(std::string sceneName, bool stepwise) {
    if (!steps.contains(sceneName)) throw FatalError("There is no scene named " + sceneName);
    if (loading) Bury(std::move(loading->root));
    loading = Loading{std::move(sceneName), stepwise};
  }

  std::map<std::string, std::vector<Template>> steps;
  std::string name;
  std::unique_ptr<Node> root = MakeRoot(true);
  std::unique_ptr<Node> persistent = MakeRoot(true);
  std::optional<Loading> loading;
  std::vector<std::unique_ptr<Node>> buried;
  Event<> onUnloading;
  Event<> onLoaded;
};

void Scenes::Register(std::string name, std::vector<Template> steps) {
  Data::Get().steps[std::move(name)] = std::move(steps);
}

void Scenes::Load(std::string name) { Data::Get().BeginLoading(std::move(name), false); }
void Scenes::LoadAsync(std::string name) { Data::Get().BeginLoading(std::move(name), true); }
bool Scenes::IsLoading() { return Data::Get().loading.has_value(); }

float Scenes::LoadProgress() {
  const Data& data = Data::Get();
  if (!data.loading) return 1;
  const std::size_t count = data.steps.at(data.loading->name).size();
  // Also answers for a scene without steps, whose count of 0 must not reach the division. With 2
  // of 4 steps done the result below is 0.45.
  if (data.loading->stepsDone == count) return kProgressWhenBuilt;
  return kProgressWhenBuilt * static_cast<float>(data.loading->stepsDone) /
         static_cast<float>(count);
}

const std::string& Scenes::CurrentName() { return Data::Get().name; }
Node& Scenes::Root() { return *Data::Get().root; }
Node& Scenes::Persistent() { return *Data::Get().persistent; }
void Scenes::KeepAcrossLoads(Node& node) { node.SetParent(Persistent()); }

Node* Scenes::Find(std::string_view path) {
  Node* found = Root().Find(path);
  return found ? found : Persistent().Find(path);
}

Event<>& Scenes::OnUnloading() { return Data::Get().onUnloading; }
Event<>& Scenes::OnLoaded() { return Data::Get().onLoaded; }

std::unique_ptr<Node> Scenes::MakeRoot(bool active) {
  std::unique_ptr<Node> root(new Node({}));
  // Both flags are set, since SetActive(true) on the finished root would do nothing if activeSelf_
  // were already true.
  root->active_ = root->activeSelf_ = active;
  return root;
}

void Scenes::ContinueLoading() {
  Data& data = Data::Get();
  if (!data.loading) return;

  const std::vector<Template>& steps = data.steps.at(data.loading->name);
  // Half a scene is no game, so a step that fails is fatal.
  const auto runStep = [&steps](Data::Loading& loading) {
    try {
      steps[loading.stepsDone++](*loading.root);
    } catch (const std::exception& error) {
      throw FatalError("The scene " + loading.name + " could not be built: " + error.what());
    }
  };
  if (data.loading->stepwise && data.loading->stepsDone < steps.size()) {
    runStep(*data.loading);
    return;
  }

  Data::Loading next = std::move(*data.loading);
  // Cleared before any callback runs, so a Load made from one is kept for the next call instead of
  // being wiped.
  data.loading.reset();
  Guarded(nullptr, data.onUnloading);
  data.root->Destroy();
  // An empty root stands in while any remaining steps run, so Root() still has a node to return,
  // and the old scene's memory is freed before they build.
  Bury(std::exchange(data.root, MakeRoot(false)));
  FreeBuried();
  while (next.stepsDone < steps.size()) runStep(next);

  Bury(std::exchange(data.root, std::move(next.root)));
  data.name = next.name;
  Time::MarkSceneLoad();
  data.root->SetActive(true);
  Guarded(nullptr, data.onLoaded);
}

void Scenes::Bury(std::unique_ptr<Node> node) { Data::Get().buried.push_back(std::move(node)); }

void Scenes::FreeBuried() { Data::Get().buried.clear(); }

void Scenes::DestroyAll() {
  Data& data = Data::Get();
  data.loading.reset();
  data.root->Destroy();
  data.persistent->Destroy();
  // A root has no parent, so Destroy leaves it and its remaining children in place. The children
  // are freed here, after both trees have had their callbacks, and the two roots stay for Root()
  // and Persistent().
  data.root->children_.clear();
  data.persistent->children_.clear();
  FreeBuried();
}

}  // namespace engine
