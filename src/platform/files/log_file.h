// Writes every line of the engine log, with its time and level, to a capped file.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "platform/files/capped_file.h"

namespace platform {

class LogFile : public engine::Object {
 public:
  explicit LogFile(std::filesystem::path path);

 private:
  void Write(engine::LogLevel level, std::string_view line);

  CappedFile file_;
};

}  // namespace platform
