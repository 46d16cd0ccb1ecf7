// The saved values: whole numbers, single-precision numbers and texts under text keys. Reads and
// writes touch memory only; a flush makes everything written since the last one durable, all of it
// or none. This class keeps nothing beyond its own life, SqliteKeyValueStore adds the file.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace platform {

class KeyValueStore {
 public:
  using Value = std::variant<int, float, std::string>;

  KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  virtual ~KeyValueStore() = default;

  // A key holds one value of one type. Asking for another type answers the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;
  // Null when the key is absent. Valid until the next write.
  const Value* Find(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // `hook` runs at the start of every Flush for as long as the store lives. It writes whatever is
  // still held in memory elsewhere, so that a flush never stores half of a change.
  void AddBeforeFlush(std::function<void()> hook);

  // Runs the hooks, then stores all changes. A failure is logged and answers false; the changes
  // wait for the next flush. Called from inside a hook it leaves the work to the running flush.
  bool Flush();

  // Flush without the hooks, for when the store is ahead of memory: after a cloud download the
  // hooks would write the old game over the new one.
  bool FlushWithoutHooks();

  // From now on nothing is stored, as if the process had been killed at this moment.
  void Abandon() { abandoned_ = true; }

  // Raised after each flush that failed.
  engine::Event<> OnFlushFailed;

 protected:
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // Starts from values that are already durable.
  void Adopt(Values values) { values_ = std::move(values); }

  // Stores the `changed` keys in one transaction; those that Find misses were deleted. Throws
  // when it could not.
  virtual void Commit(const Keys& /*changed*/) {}

 private:
  void Set(std::string_view key, Value value);

  Values values_;
  Keys changed_;
  std::vector<std::function<void()>> beforeFlush_;
  bool flushing_ = false;
  bool abandoned_ = false;
};

// The running App's store.
KeyValueStore& Prefs();

}  // namespace platform
