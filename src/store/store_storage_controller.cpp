/*
 * Keeps the store's saved state in one Json object, from purchases and owned cards to the status
 * of items. LoadStorageDataDict takes over the loaded object and removes unusable values, which is
 * why the getters convert without checks of their own. Getters go through Read, which gives a
 * fallback for anything absent and adds nothing; setters create missing members as they write.
 * Setters change the object in memory, and only the mark for returned piggy banks asks for a save
 * itself.
 */
#include "store/store_storage_controller.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/save/saved_value.h"
#include "foundation/save/storage_manager.h"
#include "foundation/util/tools.h"
#include "services/login/login.h"

namespace store {
using foundation::Json;

namespace {

// These names are the format of the save. If one is changed, existing values are no longer found
// and read as their fallbacks.
constexpr char kBoughtIds[] = "boughtStoreItemIdList";
constexpr char kCostRealMoney[] = "costRealMoney";
constexpr char kGrantedTransactions[] = "grantedTransactionIdList";
constexpr char kOwnedCards[] = "ownedCardsNum";
constexpr char kPiggyBanks[] = "piggyBanksData";
constexpr char kItemsStatus[] = "storeItemsStatus";
constexpr char kAdItemsStatus[] = "adStoreItemsStatus";
constexpr char kPiggyBanksGivenBack[] = "IsOldUserPiggyBankDataGiveBack";

constexpr char kValue[] = "value";
constexpr char kGameItemType[] = "gameItemType";
constexpr char kStatus[] = "status";
constexpr char kStatusTimeStamp[] = "lastChangeStatusTimeStamp";
constexpr char kClickCount[] = "clickCount";
constexpr char kAdWatchTimes[] = "adWatchTimes";
constexpr char kLastAdBuyDay[] = "lastAdBuyDay";

// The value at the end of a path of members; the fallback when any of them is absent.
template <class T>
T Read(const Json& value, const T& /*fallback*/) {
  return value.get<T>();
}
// Takes one step down per member. For an owned card it finds ownedCardsNum, then the card's id,
// then converts the value. It uses find because the index operator would insert what is missing.
template <class T>
T Read(const Json& object, const T& fallback, const auto& member, const auto&... below) {
  const auto found = object.find(member);
  return found == object.end() ? fallback : Read<T>(*found, fallback, below...);
}

using Ids = std::vector<std::string>;

// Far beyond any real save, and small enough to be added to without overflow.
constexpr double kLargestCount = 1e9;
// Time stamps need a limit of their own, as a present Unix time is already above kLargestCount.
constexpr double kLatestTimeStamp = 1e15;

bool IsWithin(const Json& value, double max) {
  // The type is tested first because get throws on text or null. Fractions pass, so 2.5 is
  // accepted as a count and read as 2 where an int is wanted.
  return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= max;
}
bool IsCount(const Json& value) { return IsWithin(value, kLargestCount); }

bool IsIdList(const Json& value) {
  return value.is_array() &&
         std::all_of(value.begin(), value.end(), [](const Json& id) { return id.is_string(); });
}

// A missing member is replaced by null, which IsCount refuses, so each reward needs both. One bad
// reward condemns the whole list.
bool IsRewardList(const Json& value) {
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& reward) {
           return reward.is_object() && IsCount(reward.value(kValue, Json())) &&
                  IsCount(reward.value(kGameItemType, Json()));
         });
}

// Every number in the record is tested, whatever its name, and a single bad one condemns the
// record. An empty record passes, since the getters have fallbacks for its members.
bool IsItemRecord(const Json& value) {
  if (!value.is_object()) return false;
  for (const auto& [name, number] : value.items()) {
    if (!IsWithin(number, name == kStatusTimeStamp ? kLatestTimeStamp : kLargestCount)) {
      return false;
    }
  }
  return true;
}

struct Shape {
  const char* member;
  // Judges the whole member, or one entry at a time when byId is set.
  bool (*isSound)(const Json&);
  // The member is an object by id, and each of its entries is judged alone.
  bool byId;
};

// A new member of the save needs a row here if its getter relies on the type. The piggy bank mark
// has none because only its presence is read.
constexpr Shape kShapes[] = {
    {kBoughtIds, IsIdList, false},           {kCostRealMoney, IsCount, false},
    {kGrantedTransactions, IsIdList, false}, {kOwnedCards, IsCount, true},
    {kPiggyBanks, IsRewardList, true},       {kItemsStatus, IsItemRecord, true},
    {kAdItemsStatus, IsItemRecord, true},
};

// Answers whether anything had to go.
bool DropDamaged(Json& data, const Shape& shape) {
  if (!data.contains(shape.member)) return false;
  Json& value = data[shape.member];
  if (!shape.byId || !value.is_object()) {
    // A member meant to be an object by id but of another type has no entries to rescue, so it
    // goes as a whole.
    const bool damaged = shape.byId || !shape.isSound(value);
    if (damaged) data.erase(shape.member);
    return damaged;
  }
  const std::size_t before = value.size();
  for (auto entry = value.begin(); entry != value.end();) {
    // Erasing returns the next entry, so the loop must not step on as well. Of the card counts 3
    // and -1 only the second is removed, and the size falling from 2 to 1 reports it.
    entry = shape.isSound(*entry) ? std::next(entry) : value.erase(entry);
  }
  return value.size() < before;
}

}  // namespace

StoreStorageController::StoreStorageController() : StorageControllerBase("store_storage") {
  // Tested before registering, so a second object throws and the first stays the instance.
  if (Instance()) throw std::logic_error("can not create StoreStorageController twice");
  RegisterInstance();
}

void StoreStorageController::LoadStorageDataDict(Json object) {
  data = std::move(object);
  std::string dropped;
  for (const Shape& shape : kShapes) {
    if (DropDamaged(data, shape)) dropped += std::string(" ") + shape.member;
  }
  // Reported once for all members together; each name brings its own leading space, which also
  // separates the first from the text.
  if (!dropped.empty()) foundation::SetAsideDamaged(storageKey, "unusable values in" + dropped);
}

void StoreStorageController::AddBoughtStoreItem(const std::string& storeItemId) {
  // Adds the id even if it is already there, so repeated purchases are listed repeatedly. The
  // first one creates the array.
  data[kBoughtIds].push_back(storeItemId);
}

Ids StoreStorageController::GetBoughtStoreItemIdList() const {
  return Read(data, Ids(), kBoughtIds);
}

void StoreStorageController::AddCostRealMoney(double addMoney) {
  const double sum = GetCostRealMoney() + addMoney;
  data[kCostRealMoney] = sum;
}

double StoreStorageController::GetCostRealMoney() const { return Read(data, 0.0, kCostRealMoney); }

void StoreStorageController::AddGrantedTransaction(const std::string& transactionId) {
  data[kGrantedTransactions].push_back(transactionId);
}

// Removes every occurrence of the id, and the member itself once nothing is left. An unknown id
// changes nothing.
void StoreStorageController::RemoveGrantedTransaction(const std::string& transactionId) {
  Ids granted = Read(data, Ids(), kGrantedTransactions);
  std::erase(granted, transactionId);
  if (granted.empty()) {
    data.erase(kGrantedTransactions);
  } else {
    data[kGrantedTransactions] = granted;
  }
}

bool StoreStorageController::IsTransactionGranted(const std::string& transactionId) const {
  return std::ranges::count(Read(data, Ids(), kGrantedTransactions), transactionId) > 0;
}

int StoreStorageController::GetOwnedCardNum(const std::string& cardId) const {
  return Read(data, 0, kOwnedCards, cardId);
}

// Returns the new total: 3 owned and 2 added give 5. A card without an entry starts from 0.
int StoreStorageController::AddOwnedCardNum(const std::string& cardId, int addCount) {
  const int count = GetOwnedCardNum(cardId) + addCount;
  data[kOwnedCards][cardId] = count;
  return count;
}

std::vector<GameItem> StoreStorageController::GetOwnedPiggyBankData(int piggyBankId) const {
  std::vector<GameItem> contents;
  for (const Json& reward : Read(data, Json::array(), kPiggyBanks, std::to_string(piggyBankId))) {
    // Reading with at relies on the test at loading, which keeps only rewards that have both
    // members.
    contents.push_back({reward.at(kValue).get<double>(),
                        GameItem::GameItemType{reward.at(kGameItemType).get<int>()}});
  }
  return contents;
}

std::vector<GameItem> StoreStorageController::AddOwnedPiggyBankData(
    int piggyBankId, const std::vector<GameItem>& addGameItems) {
  std::vector<GameItem> contents = GetOwnedPiggyBankData(piggyBankId);
  MergeGameItems(contents, addGameItems);
  // The list is written anew, not extended, because contents already includes what was saved
  // before.
  Json& saved = data[kPiggyBanks][std::to_string(piggyBankId)] = Json::array();
  for (const GameItem& item : contents) {
    saved.push_back({{kValue, item.value}, {kGameItemType, static_cast<int>(item.gameItemType)}});
  }
  return contents;
}

void StoreStorageController::ClearOwnedPiggyBankData(int piggyBankId) {
  // Without the test, the index operator would create a null member, and erasing a key from null
  // throws.
  if (data.contains(kPiggyBanks)) data[kPiggyBanks].erase(std::to_string(piggyBankId));
}

// True for both kinds of hiding, and for an item with no record, because StatusOf falls back to
// Hidden.
bool StoreStorageController::IsStoreItemHiding(const std::string& storeItemId) const {
  return StatusOf(storeItemId) != Status::Shown;
}

bool StoreStorageController::IsStoreItemHidingForever(const std::string& storeItemId) const {
  return StatusOf(storeItemId) == Status::HiddenForever;
}

// Showing an item also lifts a permanent hiding, since the old status is simply overwritten.
std::int64_t StoreStorageController::SetStoreItemStatus(const std::string& storeItemId, bool hide) {
  return SetStatus(storeItemId, hide ? Status::Hidden : Status::Shown);
}

std::int64_t StoreStorageController::SetStoreItemHideForever(const std::string& storeItemId) {
  return SetStatus(storeItemId, Status::HiddenForever);
}

std::int64_t StoreStorageController::GetStoreItemLastChangeStatusTimeStamp(
    const std::string& storeItemId) const {
  return Read(data, kNever, kItemsStatus, storeItemId, kStatusTimeStamp);
}

void StoreStorageController::SetStoreItemClickCount(const std::string& storeItemId, int count) {
  // May create a record that holds only this count; the item's status then still reads as Hidden.
  data[kItemsStatus][storeItemId][kClickCount] = count;
}

int StoreStorageController::GetStoreItemClickCount(const std::string& storeItemId) const {
  return Read(data, 0, kItemsStatus, storeItemId, kClickCount);
}

void StoreStorageController::SetAdStoreItemAdWatchTimes(const std::string& storeItemId, int times) {
  data[kAdItemsStatus][storeItemId][kAdWatchTimes] = times;
}

int StoreStorageController::GetAdStoreItemAdWatchTimes(const std::string& storeItemId) const {
  return Read(data, 0, kAdItemsStatus, storeItemId, kAdWatchTimes);
}

void StoreStorageController::SetAdStoreItemLastBuyDay(const std::string& storeItemId) {
  // Stores the day as Login counts it, not a time stamp, so it is comparable only with other
  // values of GetTimeZoneDay.
  data[kAdItemsStatus][storeItemId][kLastAdBuyDay] = services::Login::GetTimeZoneDay();
}

std::int64_t StoreStorageController::GetAdStoreItemLastBuyDay(
    const std::string& storeItemId) const {
  return Read(data, kNever, kAdItemsStatus, storeItemId, kLastAdBuyDay);
}

void StoreStorageController::SetIsOldUserPiggyBankDataGiveBack() {
  data[kPiggyBanksGivenBack] = true;
  // Saved at once, so that the mark is not lost if the game ends soon afterwards.
  foundation::StorageManager::Instance()->SaveAllData(true);
}

bool StoreStorageController::GetIsOldUserPiggyBankDataGiveBack() const {
  // Only the presence of the member counts; even a stored false would read as true.
  return data.contains(kPiggyBanksGivenBack);
}

StoreStorageController::Status StoreStorageController::StatusOf(
    const std::string& storeItemId) const {
  // A number that matches no Status passes the test at loading. It then counts as hidden, but not
  // as hidden forever.
  return Status{Read(data, static_cast<int>(Status::Hidden), kItemsStatus, storeItemId, kStatus)};
}

std::int64_t StoreStorageController::SetStatus(const std::string& storeItemId, Status status) {
  // The clock is read once, so the caller gets exactly the time that was stored.
  const std::int64_t now = foundation::Tools::GetUnixTimeStamp();
  Json& saved = data[kItemsStatus][storeItemId];
  saved[kStatus] = static_cast<int>(status);
  saved[kStatusTimeStamp] = now;
  return now;
}

}  // namespace store
