#include <fmt/format.h>

#include "platform/nrbf/nrbf.h"
#include "platform/nrbf/object_table.h"

namespace platform {
namespace {

constexpr std::size_t kMaxStreamBytes = 8 << 20;
// Many references to one long text would let a small stream ask for any amount of memory.
constexpr std::size_t kMaxResultBytes = 32 << 20;

using Slot = NrbfObjectTable::Slot;
using Instance = NrbfObjectTable::Instance;

// Follows the schema, not the references, from the root. A schema is a tree, so a cycle in the
// stream shows up as an object of the wrong class.
class RecordBuilder {
 public:
  explicit RecordBuilder(const NrbfObjectTable& table) : table_(table) {}

  NrbfRecord Build(const NrbfSchema& schema, const Slot& slot) {
    const auto& instance = table_.Resolve<Instance>(slot);
    if (instance.layout->name != schema.className ||
        instance.slots.size() != schema.members.size()) {
      throw NrbfError("expected a record of " + schema.className);
    }
    Spend(sizeof(NrbfRecord) + schema.members.size() * sizeof(NrbfValue));
    NrbfRecord record;
    for (const auto& member : schema.members) {
      record.members.push_back(BuildValue(member, MemberOf(instance, member.name)));
    }
    return record;
  }

 private:
  NrbfValue BuildValue(const NrbfSchema::Member& member, const Slot& slot) {
    switch (member.type) {
      case NrbfType::Int32:
        return Plain<std::int32_t>(slot);
      case NrbfType::Single:
        return Plain<float>(slot);
      case NrbfType::DateTime:
        return Plain<NrbfDateTime>(slot);
      case NrbfType::String:
        return BuildText(slot);
      case NrbfType::StringList:
        return BuildList<std::string>(slot, kStringClass,
                                      [&](const Slot& item) { return BuildText(item); });
      case NrbfType::RecordList:
        break;
    }
    return BuildList<NrbfRecord>(slot, member.element->className,
                                 [&](const Slot& item) { return Build(*member.element, item); });
  }

  std::string BuildText(const Slot& slot) {
    if (std::holds_alternative<NrbfObjectTable::Null>(slot)) return {};
    const auto text = table_.Resolve<std::string_view>(slot);
    Spend(sizeof(std::string) + text.size());
    return std::string(text);
  }

  template <typename Element>
  std::vector<Element> BuildList(const Slot& slot, std::string_view elementClass, auto build) {
    std::vector<Element> elements;
    if (std::holds_alternative<NrbfObjectTable::Null>(slot)) return elements;
    const auto& list = table_.Resolve<Instance>(slot);
    if (!list.layout->name.starts_with(fmt::format("{}{},", kListClassPrefix, elementClass))) {
      throw NrbfError(fmt::format("expected a list of {}", elementClass));
    }
    const auto& items = table_.Resolve<NrbfObjectTable::Array>(MemberOf(list, kListItems));
    const auto size = Plain<std::int32_t>(MemberOf(list, kListSize));
    if (size < 0 || size > items.length) throw NrbfError("a list does not fit its array");
    for (const auto& [index, item] : items.elements) {
      if (index < size) elements.push_back(build(item));
    }
    return elements;
  }

  static const Slot& MemberOf(const Instance& instance, std::string_view name) {
    for (std::size_t i = 0; i < instance.slots.size(); ++i) {
      if (instance.layout->members[i].name == name) return instance.slots[i];
    }
    throw NrbfError(fmt::format("the member {} is missing", name));
  }

  template <typename T>
  static T Plain(const Slot& slot) {
    if (const T* value = std::get_if<T>(&slot)) return *value;
    throw NrbfError("a member holds a value of another type");
  }

  void Spend(std::size_t bytes) {
    if (bytes > budgetBytes_) throw NrbfError("the graph is too large");
    budgetBytes_ -= bytes;
  }

  const NrbfObjectTable& table_;
  std::size_t budgetBytes_ = kMaxResultBytes;
};

}  // namespace

NrbfRecord ReadNrbf(const NrbfSchema& schema, ByteView stream) {
  if (stream.size() > kMaxStreamBytes) throw NrbfError("the stream is too large");
  const NrbfObjectTable table(stream);
  return RecordBuilder(table).Build(schema, table.Root());
}

}  // namespace platform
