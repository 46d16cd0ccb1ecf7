#include "foundation/widgets/coin_animation.h"

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/state.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace foundation {
namespace {

using namespace engine;

struct Landing {
  Handle<CoinAnimation> flight;
  Callback<> playOver;
};

// In the order in which the flights began.
struct Landings {
  std::vector<Landing> pending;
};

std::vector<Landing>& Pending() { return State<Landings>().pending; }

// Takes the callback off the list before it runs, because it may flush or start another flight.
void Run(std::vector<Landing>::iterator entry) {
  const Landing landing = std::move(*entry);
  Pending().erase(entry);
  Guarded(landing.flight.Get(), landing.playOver);
}

}  // namespace

void CoinAnimation::LandAll() {
  while (IsAnyPending()) Run(Pending().begin());
}

bool CoinAnimation::IsAnyPending() { return !Pending().empty(); }

void CoinAnimation::Play(bool isTargetPos, Node* newTarget, Vec2 beginPos, Callback<> callback) {
  if (callback) Pending().push_back({this, std::move(callback)});
  const Vec2 start = isTargetPos ? beginPos : BeginPos->Position();
  destination_ = isTargetPos ? newTarget : target.Get();
  const Vec2 end = destination_ ? destination_->Position() : start;
  distancePerSeconds_ = Distance(start, end) / coinPs->settings.duration;
  for (ParticleSystem* emitter : {coinPs.Get(), coinBigPs.Get()}) {
    emitter->node().SetPosition(start);
    emitter->Play();
  }
  isPlaying_ = true;
}

void CoinAnimation::Update() {
  if (!isPlaying_) return;
  if (destination_) {
    Node& stream = coinPs->node();
    const Vec2 end = destination_->Position();
    const Vec2 next = MoveTowards(stream.Position(), end, distancePerSeconds_ * Time::Delta());
    stream.SetPosition(next);
    if (next != end) return;
  }
  isPlaying_ = false;

  // Counted first: a flight that one of them starts has its own way to go.
  const auto isMine = [this](const Landing& landing) { return landing.flight == this; };
  for (auto due = std::ranges::count_if(Pending(), isMine); due > 0; --due) {
    const auto landing = std::ranges::find_if(Pending(), isMine);
    if (landing != Pending().end()) Run(landing);
  }
}

}  // namespace foundation
