#include "platform/prefs/key_value_store.h"

#include <exception>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/state.h"

namespace platform {

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.contains(key); }

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }

void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void KeyValueStore::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  if (!changed_.contains(key)) changed_.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  changed_.emplace(key);
  values_.erase(found);
}

void KeyValueStore::DeleteAll() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

void KeyValueStore::AddBeforeFlush(std::function<void()> hook) {
  beforeFlush_.push_back(std::move(hook));
}

bool KeyValueStore::Flush() {
  if (flushing_) return true;
  flushing_ = true;
  // One broken holder must not keep every other value from being saved.
  for (const auto& hook : beforeFlush_) engine::Guarded(nullptr, hook);
  flushing_ = false;
  return FlushWithoutHooks();
}

bool KeyValueStore::FlushWithoutHooks() {
  if (abandoned_ || changed_.empty()) return true;
  try {
    Commit(changed_);
  } catch (const std::exception& error) {
    engine::Log::Error("The saved values could not be flushed: {}", error.what());
    OnFlushFailed();
    return false;
  }
  changed_.clear();
  return true;
}

KeyValueStore& Prefs() { return engine::Use<KeyValueStore>(); }

}  // namespace platform
