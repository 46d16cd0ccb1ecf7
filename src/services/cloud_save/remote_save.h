// The game's cloud save, on the account that Login is logged in to. The settings screen starts its
// transfers. It lives for the whole run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/state.h"
#include "services/cloud_save/cloud_save_client.h"

namespace services {

class RemoteSave : public CloudSaveClient, public engine::Singleton<RemoteSave> {
 public:
  RemoteSave();

  void Awake() override;

  // The built-in names, which UserSaveManager need not register.
  static const std::vector<std::string>& intKeys();
  static const std::vector<std::string>& floatKeys();
  static const std::vector<std::string>& stringKeys();

 private:
  platform::EntityKey Entity() const override;
};

}  // namespace services
