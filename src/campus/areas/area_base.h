// The base of the 21 things that money upgrades: classrooms, gates, dormitory and station. An area
// pairs its configuration with its saved levels. Areas are plain data, made once when the
// configuration loads, and outlive every scene; buildings and panels only read and upgrade them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campus/areas/room_config.h"
#include "engine/core/event.h"

namespace campus {

// Each kind of area gives the three levels a meaning of its own.
struct RoomStatus {
  int item_1_level = 1;
  int item_2_level = 1;
  int item_3_level = 0;
  bool is_unlocked = false;

  friend bool operator==(const RoomStatus&, const RoomStatus&) = default;
};

class AreaBase : public engine::Object {
 public:
  // Classrooms, gates, dormitory, station. Empty until the configuration is loaded.
  static const std::vector<std::unique_ptr<AreaBase>>& AreaList();
  static void SaveAllStatusToLocal();
  static void LoadAllStatusFromLocal();

  const std::string& GetID() const { return id_; }

  // The first levels, locked, when none is saved or it is unusable. Saved levels are brought into
  // their tracks.
  void LoadStatus();
  void SaveStatus() const;

  RoomStatus status;
  RoomConfig config;

 protected:
  explicit AreaBase(std::string id);

  // Its record in the game data.
  foundation::ConfigValue ConfigRecord() const;

  // The last level of each track; a level that the kind does not use ends where it starts.
  virtual RoomStatus TopStatus() const = 0;

  // Both are infinite at the end of their track, so that they are never paid.
  double GrowthPrice(int level) const;
  static double ListPrice(const std::vector<double>& prices, int index);
  // The wallet has raised its own event by the time the level rises and `upgraded` is raised.
  static bool BuyLevel(double price, int& level, const engine::Event<>& upgraded);

 private:
  void InitConfig();
  std::string StatusKey() const { return id_ + "RoomStatus"; }

  std::string id_;
};

}  // namespace campus
