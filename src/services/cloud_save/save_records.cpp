/*
 * Converts the lists of key names and the key-value pairs to NRBF bytes and back. The schemas name
 * the fields and fix their order, while the code below reaches fields by position. A change of
 * order in a schema therefore has to be made in the matching writer and reader as well.
 */
#include "services/cloud_save/save_records.h"

#include "platform/deployment.h"
#include "platform/nrbf/nrbf.h"

namespace services {
namespace {

using platform::NrbfRecord;
using platform::NrbfSchema;
using platform::NrbfType;
using Names = std::vector<std::string>;
using Records = std::vector<NrbfRecord>;

// The plus sign is how .NET writes a nested type, so the int pair is named
// SaveKeyValue+KeyValueIntPair.
NrbfSchema PairSchema(const std::string& name, NrbfType valueType) {
  return {"SaveKeyValue+" + name, {{"key", NrbfType::String}, {"value", valueType}}};
}

const NrbfSchema kKeyListSchema{"SaveKeyList",
                                {{"intKey", NrbfType::StringList},
                                 {"floatKey", NrbfType::StringList},
                                 {"stringKey", NrbfType::StringList}}};
// kKeyValueSchema is given the addresses of these three, so they have to be lasting objects and
// not temporaries.
const NrbfSchema kIntPairSchema = PairSchema("KeyValueIntPair", NrbfType::Int32);
const NrbfSchema kFloatPairSchema = PairSchema("KeyValueFloatPair", NrbfType::Single);
const NrbfSchema kStringPairSchema = PairSchema("KeyValueStringPair", NrbfType::String);
const NrbfSchema kKeyValueSchema{"SaveKeyValue",
                                 {{"intKeyValues", NrbfType::RecordList, &kIntPairSchema},
                                  {"floatKeyValues", NrbfType::RecordList, &kFloatPairSchema},
                                  {"stringKeyValues", NrbfType::RecordList, &kStringPairSchema}}};

// Each pair becomes a record of two fields, key first: CurLang with the value 2 turns into
// {"CurLang", 2}.
template <class T>
Records ToRecords(const std::vector<SaveKeyValue::Pair<T>>& pairs) {
  Records records;
  for (const auto& [key, value] : pairs) records.push_back({{key, value}});
  return records;
}

// Undoes ToRecords. T has to match the value type in the pair's schema, as Int32 goes with
// std::int32_t and Single with float.
template <class T>
std::vector<SaveKeyValue::Pair<T>> ToPairs(const Records& records) {
  std::vector<SaveKeyValue::Pair<T>> pairs;
  for (const NrbfRecord& record : records) {
    pairs.push_back({record.Get<std::string>(0), record.Get<T>(1)});
  }
  return pairs;
}

platform::Bytes Write(const NrbfSchema& schema, const NrbfRecord& root) {
  return platform::WriteNrbf(schema, root, platform::Deployment().save_library_name);
}

}  // namespace

platform::Bytes SaveKeyList::Serialize() const {
  return Write(kKeyListSchema, {{intKey, floatKey, stringKey}});
}

SaveKeyList SaveKeyList::Parse(platform::ByteView file) {
  const NrbfRecord root = platform::ReadNrbf(kKeyListSchema, file);
  return {root.Get<Names>(0), root.Get<Names>(1), root.Get<Names>(2)};
}

platform::Bytes SaveKeyValue::GetPayload() const {
  return Write(kKeyValueSchema,
               {{ToRecords(intKeyValues), ToRecords(floatKeyValues), ToRecords(stringKeyValues)}});
}

SaveKeyValue SaveKeyValue::ParsePayload(platform::ByteView payload) {
  const NrbfRecord root = platform::ReadNrbf(kKeyValueSchema, payload);
  return {ToPairs<std::int32_t>(root.Get<Records>(0)), ToPairs<float>(root.Get<Records>(1)),
          ToPairs<std::string>(root.Get<Records>(2))};
}

}  // namespace services
