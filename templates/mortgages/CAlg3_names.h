#pragma once

// The parties the mortgage questions name by role, one fixed text each, the same in every
// wording, and a sentence several wordings share. The brokerage firm and the newspaper are the
// ones every template names (TemplateBase.h).

namespace marovin::mortgage::names {

inline constexpr const char* kInvestmentFirm = "Brandt Street Investments";
inline constexpr const char* kInformationService = "Lodestar Market Data service";
inline constexpr const char* kMortgageAgency = "Norland Home Loan Corporation";
inline constexpr const char* kDealName = "Harbour Mortgage Trust 7";

inline constexpr const char* kWorriedAboutPrepayment =
    "is worried about prepayment risk on a mortgage pass-through she just purchased.";

} // namespace marovin::mortgage::names
