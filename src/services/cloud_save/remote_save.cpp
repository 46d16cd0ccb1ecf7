/*
 * Ties the inherited transfers to the account that Login holds and exposes the built-in key names
 * by type.
 */
#include "services/cloud_save/remote_save.h"

#include "services/login/login.h"

namespace services {

RemoteSave::RemoteSave() : CloudSaveClient(std::string(Login::Tag) + ",") {}

void RemoteSave::Awake() {
  RegisterInstance();
  CloudSaveClient::Awake();
}

const std::vector<std::string>& RemoteSave::intKeys() {
  return SaveKeyRegistry::BuiltInKeys().intKey;
}

const std::vector<std::string>& RemoteSave::floatKeys() {
  return SaveKeyRegistry::BuiltInKeys().floatKey;
}

const std::vector<std::string>& RemoteSave::stringKeys() {
  return SaveKeyRegistry::BuiltInKeys().stringKey;
}

// Read anew for each transfer, so a changed account counts from the next one. Login's instance
// must exist by then.
platform::EntityKey RemoteSave::Entity() const { return Login::Instance()->entityKey(); }

}  // namespace services
