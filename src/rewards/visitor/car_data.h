// The rolled rewards of the street's shops and of the VIP visitor: how long until the next one, and
// what it pays. Each kind has its entry under "bonusCars" in the game data.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rewards {

// The five lists have one entry for each tier.
struct CarConfig {
  std::string id;
  // In percent.
  double cash_probability = 0;
  std::vector<double> probabilities;
  // In seconds of the campus's income.
  std::vector<double> min_amount, max_amount;
  std::vector<double> min_wait_time, max_wait_time;
  double start_time = 0;
};

// The tier in which a draw from 0 to the sum of the weights falls.
std::size_t TierOfDraw(const std::vector<double>& weights, double draw);

class CarData {
 public:
  virtual ~CarData() = default;
  virtual std::string GetID() const = 0;
  // Read again whenever the id has changed.
  const CarConfig& config();

  float GetStartTime();
  float GetWaitTime();

  // A new roll.
  void Reset();
  void ResetMoneyValue();
  // A new roll that pays money from the last tier.
  void ResetToMaxMoney();
  // Each rolls first when nothing was rolled yet.
  bool IsMoney();
  double GetMoneyValue();
  double GetDiamondValue();

 private:
  std::size_t DrawTier();
  void RollMoney(std::size_t tier);

  std::optional<CarConfig> config_;
  bool hasInit_ = false;
  bool isMoney_ = false;
  double moneyValue_ = -1;
  double diamondValue_ = -1;
};

class VanData : public CarData {
 public:
  static VanData& Instance();
  std::string GetID() const override { return "VANS"; }
};

// The VIP card's bonus picks one of ten entries.
class VipCarData : public CarData {
 public:
  static VipCarData& Instance();
  std::string GetID() const override;
};

}  // namespace rewards
