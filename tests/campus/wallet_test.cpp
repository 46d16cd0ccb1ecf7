/*
 * Checks the money and diamond balances by what each call returns, which change events it raises
 * and what text it leaves in the saved preferences. The labels given to Listen collect in the list
 * heard as the events come, so an empty list shows that a call stayed silent.
 */
#include <limits>

#include "campus/economy_fixture.h"

namespace campus {
namespace {

using platform::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;

using WalletTest = EconomyTest;

TEST_F(WalletTest, PaysOnlyWhatTheBalanceCovers) {
  Wallet::SetMoney(100);
  Wallet::SetDiamond(100);
  Listen(Wallet::OnMoneyChange(), "money");
  Listen(Wallet::OnLeftDiamondChange(), "diamonds");

  using Limits = std::numeric_limits<double>;
  // NaN is neither above nor below 100, so a plain test for a price above the balance would let it
  // through; it has to be refused like 101 and infinity.
  for (const double price : {101.0, Limits::infinity(), Limits::quiet_NaN()}) {
    EXPECT_FALSE(Wallet::CostMoney(price)) << price;
    EXPECT_FALSE(Wallet::CostDiamond(price)) << price;
  }
  EXPECT_THAT(heard, IsEmpty());

  EXPECT_TRUE(Wallet::CostMoney(100));
  EXPECT_TRUE(Wallet::CostDiamond(40));
  EXPECT_THAT(heard, ElementsAre("money", "diamonds"));
  EXPECT_EQ(Prefs().GetString("Money"), "0");
  EXPECT_EQ(Prefs().GetString("Diamond"), "60");
  Play("events 1 cost_gem");
}

TEST_F(WalletTest, AddsQuietlyUnlessAskedToShow) {
  Listen(Wallet::OnMoneyChange(), "money");
  Listen(Wallet::OnLeftDiamondChange(), "diamonds");
  Listen(Wallet::OnDiamondShake(), "shake");

  Wallet::AddMoney(1.5e20, false);
  Wallet::AddDiamond(7, false);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(Prefs().GetString("Money"), "1.5E+20");

  // Adding zero still raises the money event, so showing does not depend on a change. The diamonds
  // go from 7 to 8.
  Wallet::AddMoney(0, true);
  Wallet::AddDiamond(1, true);
  EXPECT_THAT(heard, ElementsAre("money", "diamonds", "shake"));

  game.Restart();
  EXPECT_EQ(Wallet::Money(), 1.5e20);
  EXPECT_EQ(Wallet::Diamond(), 8);
}

TEST_F(WalletTest, AFreezeHoldsOnlyTheShownBalances) {
  Wallet::SetMoney(5);
  Wallet::SetFreeze(true);
  Wallet::AddMoney(100, true);
  Wallet::AddDiamond(3, true);
  EXPECT_EQ(Wallet::Money(), 105);
  EXPECT_EQ(Wallet::ShowMoney(), 5);
  EXPECT_EQ(Wallet::ShowDiamond(), 0);

  Wallet::SetFreeze(false);
  EXPECT_EQ(Wallet::ShowMoney(), 105);
  EXPECT_EQ(Wallet::ShowDiamond(), 3);
}

TEST_F(WalletTest, ADamagedBalanceCostsOnlyItself) {
  // Unreadable text, a negative number and an infinite one each load as zero, and the bad text is
  // kept under a key of its own.
  for (const std::string damage : {"12,5 coins", "-3", "Infinity"}) {
    RestartWith({{"Money", damage}, {"Diamond", "42"}});
    EXPECT_EQ(Wallet::Money(), 0) << damage;
    EXPECT_EQ(Wallet::Diamond(), 42);
    EXPECT_EQ(Prefs().GetString("Money_damaged"), damage);
  }
}

}  // namespace
}  // namespace campus
