/*
 * Holds the list of cities and the player's city number in a shared ChainState, and derives
 * factors and prices from them. The list comes from the game data and the number from the save,
 * both at the first call that needs them. The unlock rules build on each other: HasNextCity guards
 * the price lookup, and CanUnlockNewCity compares that price with the wallet.
 */
#include "campus/cities/city_chain.h"

#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "campus/ports.h"
#include "campus/wallet/wallet.h"
#include "foundation/config/game_config.h"
#include "foundation/save/saved_value.h"
#include "foundation/save/user_save_manager.h"

namespace campus {

using namespace engine;

namespace {

constexpr std::string_view kCityNumberKey = "HasUnlockCityNum";

struct CitySetting {
  int classroomSites = 0;
  int theme = 0;
};

constexpr std::array<CitySetting, 10> kSettings{
    {{3, 3}, {6, 4}, {7, 2}, {8, 1}, {10, 0}, {11, 4}, {11, 1}, {11, 0}, {11, 2}, {11, 3}}};

CitySetting SettingOf(int cityIndex) {
  return cityIndex >= 0 && cityIndex < std::ssize(kSettings) ? kSettings[cityIndex] : CitySetting{};
}

struct ChainState {
  // Both are read on first use.
  std::vector<CityChain::CityConfig> cities;
  // Empty means not read yet, which no number could say as clearly.
  std::optional<int> cityNumber;
  Event<> onUnlockNewCity;
};

std::vector<CityChain::CityConfig> ReadCities() {
  const foundation::ConfigValue list = foundation::GameConfig::GameData()["evolutions"];
  std::vector<CityChain::CityConfig> cities;
  for (const foundation::ConfigValue& city : list.Items()) {
    cities.push_back({city["price"].As<double>(), city["multiplier"].As<int>()});
  }
  // An empty list would also look like one not read yet, and CitysConfig would read it again at
  // the next call.
  if (cities.empty()) list.Fail("must not be empty");
  return cities;
}

int ReadCityNumber() {
  const int number = foundation::ReadSavedInt(kCityNumberKey, 1);
  if (number >= 1) return number;
  // A number below 1 would turn into a negative index, so the saved value is set aside and the
  // chain starts at 1.
  foundation::SetAsideDamaged(kCityNumberKey, "cities count from 1");
  return 1;
}

}  // namespace

const std::vector<CityChain::CityConfig>& CityChain::CitysConfig() {
  std::vector<CityConfig>& cities = State<ChainState>().cities;
  if (cities.empty()) cities = ReadCities();
  return cities;
}

int CityChain::MaxCityNum() { return static_cast<int>(CitysConfig().size()); }

int CityChain::HasUnlockCityNum() {
  // A reference into the state, so the value that SetHasUnlockCityNum stores below is the one
  // returned.
  const std::optional<int>& number = State<ChainState>().cityNumber;
  // Written straight back, so that the cloud save knows the key from the first day.
  if (!number) SetHasUnlockCityNum(ReadCityNumber());
  return number.value_or(1);
}

void CityChain::SetHasUnlockCityNum(int number) {
  State<ChainState>().cityNumber = number;
  foundation::UserSaveManager::SetInt(kCityNumberKey, number);
}

// Drops the number in memory alone; the next HasUnlockCityNum reads the save again.
void CityChain::ResetSavedValues() { State<ChainState>().cityNumber.reset(); }

double CityChain::GetCityFactorByIndex(int index) {
  const std::vector<CityConfig>& cities = CitysConfig();
  double factor = 1;
  // With multipliers 2, 3 and 5, index 1 gives 2 * 3 = 6. A negative index gives 1, and one past
  // the end gives the whole product, 30.
  for (int i = 0; i <= index && i < std::ssize(cities); ++i) factor *= cities[i].multiplier;
  return factor;
}

double CityChain::GetCityFactor() { return GetCityFactorByIndex(HasUnlockCityNum() - 1); }

double CityChain::GetCityPrice(int index) {
  return CitysConfig().at(index).price * Use<CardBonusPort>().GetBonus(CardType::CityCost, 0);
}

bool CityChain::HasNextCity() { return HasUnlockCityNum() < MaxCityNum(); }

double CityChain::GetCityUnlockPrice() {
  // Number 3 stands for the city at index 2, so passing the number itself asks for index 3, the
  // next city. Without the check, at() would be called past the end.
  return HasNextCity() ? GetCityPrice(HasUnlockCityNum()) : std::numeric_limits<double>::infinity();
}

bool CityChain::CanUnlockNewCity() {
  return HasNextCity() && Wallet::Money() >= GetCityUnlockPrice();
}

Event<>& CityChain::OnUnlockNewCity() { return State<ChainState>().onUnlockNewCity; }

int CityChain::ClassroomSitesOf(int cityIndex) { return SettingOf(cityIndex).classroomSites; }
int CityChain::ThemeOf(int cityIndex) { return SettingOf(cityIndex).theme; }

}  // namespace campus
