// The chain of cities and the player's place in it. Every city multiplies the fees of the one
// before. These are the rules alone, so they answer with or without a scene; CityPanel2Controller
// inherits them and adds the map and the move.
#pragma once

#include <vector>

#include "engine/core/event.h"

namespace campus {

class CityChain {
 public:
  struct CityConfig {
    double price = 0;
    int multiplier = 0;
  };

  // The game data's "evolutions". City number n is at index n - 1.
  static const std::vector<CityConfig>& CitysConfig();
  static int MaxCityNum();

  // The number of the current city, from 1. It is also the index of the next one.
  static int HasUnlockCityNum();
  static void SetHasUnlockCityNum(int number);
  // After a cloud download.
  static void ResetSavedValues();

  // The product of the multipliers up to and including that city's.
  static double GetCityFactorByIndex(int index);
  static double GetCityFactorByIndexWithoutDiamond(int index) {
    return GetCityFactorByIndex(index);
  }
  static double GetCityFactor();

  static double GetCityPrice(int index);
  static bool HasNextCity();
  // Of the next city; infinite in the last.
  static double GetCityUnlockPrice();
  static bool CanUnlockNewCity();

  // Raised during a city change, with the new number in place and the money cleared.
  static engine::Event<>& OnUnlockNewCity();

  // How many classroom sites a city offers, and which of the five sceneries it has. Both are 0 for
  // a city beyond the tenth.
  static int ClassroomSitesOf(int cityIndex);
  static int ThemeOf(int cityIndex);
};

}  // namespace campus
