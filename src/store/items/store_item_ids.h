// The store items that the code knows by name, and the two kinds of offer that come in pairs.
#pragma once

namespace store {

inline constexpr char kSmallBookId[] = "small_card_collection";
inline constexpr char kBigBookId[] = "big_card_collection";
inline constexpr char kSmallCoinPackId[] = "small_gold_collection";
inline constexpr char kBigCoinPackId[] = "big_gold_collection";
inline constexpr char kNewbiePackageId[] = "first_pay_package.99";
inline constexpr char kLegendaryPackageId[] = "big_package.1999";
inline constexpr char kSmallPiggyBankId[] = "small_piggy_bank.99";
inline constexpr char kBigPiggyBankId[] = "big_piggy_bank.499";

enum class PackageType { newbie, legendary };
// Yellow is the big one. The piggy ids run the other way: purple is 0 and yellow 1.
enum class PiggyBankType { yellow, purple };

}  // namespace store
