// Backs the saved values up as one file of the player's backend account and restores them. A
// subclass only says which account that is. Every transfer answers exactly once, and one that
// fails changes neither the saved values nor the last good backup.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/backend/backend.h"
#include "services/cloud_save/save_key_registry.h"

namespace services {

class CloudSaveClient : public engine::Component {
 public:
  using SaveCallback = engine::Callback<bool>;

  static constexpr char saveFileName[] = "game.sav";

  // Loads the registry, and has it written with every flush of the saved values.
  void Awake() override;

  // Whatever is only in memory has to be written to the saved values first.
  void UploadSave(SaveCallback saveCallback);
  // On true the saved values are the backup's, and flushed. The caller must make every holder read
  // them again inside the callback, before another flush writes the old game back.
  void DownloadSave(SaveCallback saveCallback);

  SaveKeyRegistry& Registry() { return registry_; }

 protected:
  // `logPrefix` stands before the text of every failure in the log.
  explicit CloudSaveClient(std::string logPrefix) : logPrefix_(std::move(logPrefix)) {}

  virtual platform::EntityKey Entity() const = 0;

 private:
  struct Upload {
    platform::EntityKey entity;
    platform::Bytes payload;
    SaveCallback saveCallback;
    int abortsLeft;
  };

  void UploadFile(const Upload& upload);
  void AbortAndRetry(Upload upload);
  void PutFile(const Upload& upload, const std::string& address);
  void FinalizeUpload(const Upload& upload);
  void FetchFile(const platform::Backend::TextByName& files, const SaveCallback& saveCallback);
  bool Restore(const platform::Bytes& payload);
  platform::Backend::Failure Refuse(SaveCallback saveCallback);

  std::string logPrefix_;
  SaveKeyRegistry registry_;
};

}  // namespace services
