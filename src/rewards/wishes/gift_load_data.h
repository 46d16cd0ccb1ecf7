// The saved state of the wish gift pile. Each watched ad earns one of six gifts, the first starts a
// wait, and once that is over the player receives them all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rewards {

struct WishGift {
  enum class Kind { IncomeMinutes, Diamonds, SmallBook, BigBook };

  Kind kind;
  int amount;
};

// In the order in which they are earned.
inline constexpr std::array<WishGift, 6> kWishGifts = {{
    {WishGift::Kind::IncomeMinutes, 60},
    {WishGift::Kind::Diamonds, 70},
    {WishGift::Kind::SmallBook, 1},
    {WishGift::Kind::IncomeMinutes, 300},
    {WishGift::Kind::Diamonds, 200},
    {WishGift::Kind::BigBook, 1},
}};
inline constexpr int kWishGiftCount = kWishGifts.size();

class GiftLoadData {
 public:
  static GiftLoadData& Instance();
  // After a cloud download.
  static void ResetSavedValues();

  int HasWatchADNum();
  void SetHasWatchADNum(int count);
  // Of the first ad, in milliseconds on the game clock.
  std::int64_t BeginWatchADTimeStamp();
  void SetBeginWatchADTimeStamp(std::int64_t timeStamp);
  // Whether a payment has begun and not yet ended.
  bool HasBeginReceive();
  void SetHasBeginReceive(bool begun);
  // How many kinds of gift that payment has handed over, in the order of WishGift::Kind.
  static int HasReceiveNum();
  static void SetHasReceiveNum(int count);
  // The coins that the payment's overlay showed, which are what it pays. Empty until they were
  // shown, and in a save from before they were kept.
  static std::optional<double> ShownMoney();
  static void SetShownMoney(double money);

  void AddWatchADNum();
  void ClearWatchADNum();
  // The sum of the earned gifts of that kind.
  int Earned(WishGift::Kind kind);

  bool IsGiftReady();
  // Empty unless the wait is running.
  std::string GetLeftTimeStr();
  static int GetGiftLoadWaitTimeSec();

 private:
  std::int64_t LeftMilliseconds();

  std::optional<int> hasWatchADNum_;
  std::optional<std::int64_t> beginWatchADTimeStamp_;
  std::optional<bool> hasBeginReceive_;
};

}  // namespace rewards
