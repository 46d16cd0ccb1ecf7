/*
 * Writes `data` as indented text; invalid UTF-8 is replaced, where dump would otherwise throw.
 */
#include "foundation/save/storage_controller_base.h"

namespace foundation {

std::string StorageControllerBase::ExportJsonStr() const {
  constexpr int kIndent = 2;
  return data.dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace foundation
