#include "services/cloud_save/cloud_save_client.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "foundation/save/user_info.h"
#include "platform/nrbf/nrbf.h"
#include "platform/prefs/key_value_store.h"
#include "services/player_data/play_fab_client.h"

namespace services {

using namespace engine;
using platform::Backend;
using platform::BackendError;
using platform::KeyValueStore;

namespace {

// How often one upload clears away a pending one before it gives up.
constexpr int kMaxAborts = 3;

constexpr std::array<std::string_view, 2> kKeptOnDevice = {
    foundation::UserInfo::kRecordKey, PlayFabClient::UserData::kReceivedGiftKey};

template <class Pairs, class Setter>
void WriteBack(const Pairs& pairs, Setter set) {
  for (const auto& [key, value] : pairs) {
    Log::Info("Download Key={}", key);
    (platform::Prefs().*set)(key, value);
  }
}

}  // namespace

void CloudSaveClient::Awake() {
  registry_.LoadSaveData();
  // A value that outlived a crash without its name would be missing from every later backup.
  platform::Prefs().AddBeforeFlush(Callback<>(this, [this] { registry_.SaveKeyData(); }));
}

void CloudSaveClient::UploadSave(SaveCallback saveCallback) {
  registry_.updateSaveKeyData();
  UploadFile({Entity(), registry_.GetSaveKeyValue().GetPayload(), saveCallback, kMaxAborts});
}

void CloudSaveClient::UploadFile(const Upload& upload) {
  const auto onInitiated = [=, this](const Backend::TextByName& addresses) {
    PutFile(upload, addresses.at(saveFileName));
  };
  const auto onError = [=, this](const BackendError& error) {
    if (error.code == BackendError::kFileOperationPending && upload.abortsLeft > 0) {
      return AbortAndRetry(upload);
    }
    Refuse(upload.saveCallback)(error);
  };
  Use<Backend>().InitiateFileUploads(upload.entity, {saveFileName}, {this, onInitiated},
                                     {this, onError});
}

void CloudSaveClient::AbortAndRetry(Upload upload) {
  --upload.abortsLeft;
  Use<Backend>().AbortFileUploads(upload.entity, {saveFileName},
                                  {this, [=, this] { UploadFile(upload); }},
                                  Refuse(upload.saveCallback));
}

void CloudSaveClient::PutFile(const Upload& upload, const std::string& address) {
  Use<Backend>().Put(address, upload.payload, {this, [=, this] { FinalizeUpload(upload); }},
                     Refuse(upload.saveCallback));
}

void CloudSaveClient::FinalizeUpload(const Upload& upload) {
  const auto onFinalized = [saveCallback = upload.saveCallback] {
    Log::Info("File upload success: {}", saveFileName);
    saveCallback(true);
  };
  Use<Backend>().FinalizeFileUploads(upload.entity, {saveFileName}, {this, onFinalized},
                                     Refuse(upload.saveCallback));
}

void CloudSaveClient::DownloadSave(SaveCallback saveCallback) {
  const auto onFiles = [=, this](const Backend::TextByName& files) {
    FetchFile(files, saveCallback);
  };
  Use<Backend>().GetFiles(Entity(), {this, onFiles}, Refuse(saveCallback));
}

void CloudSaveClient::FetchFile(const Backend::TextByName& files,
                                const SaveCallback& saveCallback) {
  Log::Info("Loading {} files", files.size());
  const auto file = files.find(saveFileName);
  if (file == files.end()) return saveCallback(false);
  const auto onBytes = [=, this](const platform::Bytes& bytes) { saveCallback(Restore(bytes)); };
  Use<Backend>().Get(file->second, {this, onBytes}, Refuse(saveCallback));
}

bool CloudSaveClient::Restore(const platform::Bytes& payload) {
  SaveKeyValue values;
  try {
    values = SaveKeyValue::ParsePayload(payload);
  } catch (const platform::NrbfError& error) {
    Log::Error("{}{} is unreadable: {}", logPrefix_, saveFileName, error.what());
    return false;
  }
  // Names that this device has never written would otherwise be missing from its next upload.
  registry_.Register(values);
  registry_.SaveKeyData();
  WriteBack(values.intKeyValues, &KeyValueStore::SetInt);
  WriteBack(values.floatKeyValues, &KeyValueStore::SetFloat);
  WriteBack(values.stringKeyValues, &KeyValueStore::SetString);
  // An upload carries only what its game had written, so a value that it lacks was still at its
  // default there. Every reader reads an absent value as its default. What is the device's own
  // stays: the identity, the key to this device's account, and a gift that the backend gave it.
  for (const std::string& name : registry_.NamesMissingFrom(values)) {
    if (std::ranges::count(kKeptOnDevice, name) > 0) continue;
    Log::Info("Download Default Key={}", name);
    platform::Prefs().DeleteKey(name);
  }
  platform::Prefs().FlushWithoutHooks();
  return true;
}

Backend::Failure CloudSaveClient::Refuse(SaveCallback saveCallback) {
  return {this, [=, this](const BackendError& error) {
            Log::Error("{}{}", logPrefix_, error.report);
            saveCallback(false);
          }};
}

}  // namespace services
