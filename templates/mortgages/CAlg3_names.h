#pragma once

// The parties the mortgage questions name by role, one fixed text each, the same in every
// wording, and the sentences several wordings share. The brokerage firm and the newspaper are the
// ones every template names (TemplateBase.h).

namespace marovin::mortgage::names {

inline constexpr const char* kInvestmentFirm = "Brandt Street Investments";
inline constexpr const char* kInformationService = "Lodestar Market Data service";
inline constexpr const char* kMortgageAgency = "Norland Home Loan Corporation";
inline constexpr const char* kDealName = "Harbour Mortgage Trust 7";

inline constexpr const char* kWorriedAboutPrepayment =
    "is worried about prepayment risk on a mortgage pass-through she just purchased.";

// How the convexity questions define the measure: without the factor 1/2 some textbooks put
// before it, and with the change of yield they take from the monthly yields the question prints.
inline constexpr const char* kConvexityDefined =
    "Take the effective convexity without a factor of 1/2, as (P+ + P- - 2 x P) / (P x dy^2), "
    "where P is the current price, P+ and P- are the two new prices and dy is the change of the "
    "monthly yield either way, times 12, as a decimal.";

// The effective duration's questions say, as the convexity's do, that the yields they print are
// monthly, in what unit (two wordings print them as bare figures, which read as decimals would
// give another change of yield), and how the change of yield is taken from them.
inline constexpr const char* kDurationYieldsMonthly =
    "The yields are monthly rates in percent: take the change of yield as the change of the "
    "monthly yield either way, times 12, as a decimal.";

// The unit of the bare yields of the convexity's wordings 3 and 5.
inline constexpr const char* kYieldsInPercent = "The yields are monthly rates in percent.";

// The answers of the month's cash flows take the figures the student works out on the way
// rounded as the pool's figures are printed where they are asked for (MortgagePool.h): money in
// $ million to three decimals, an SMM to five decimals of a percent. A student who keeps every
// digit can land on another option, so the questions say it.
inline constexpr const char* kPoolFiguresRounded =
    "Round the pool's payment, interest and scheduled principal for the month to the nearest "
    "$1,000 as you work them out.";
inline constexpr const char* kSpeedFiguresRounded =
    "Round the SMM to five decimals of a percent and the month's prepayment to the nearest "
    "$1,000 as you work them out.";

} // namespace marovin::mortgage::names
