#pragma once

// A bond worked the way a textbook works it, cash flow by cash flow, for the tests to set the
// template's answers against: nothing here calls the template. Yields are annual percentages
// paid half-yearly; a half-year counts 180 days.

#include <cmath>

namespace marovin::test {

// Every cash flow discounted period by period at `j` per period (a half-year for the bonds here):
// `periods` coupons, one at the end of each period, and the face with the last of them.
inline double ValueAt(int periods, double j, double coupon, double face) {
    double value = 0.0;
    double discount = 1.0;
    for (int t = 1; t <= periods; ++t) {
        discount /= 1.0 + j;
        value += coupon * discount;
    }
    return value + face * discount;
}

inline double Value(int periods, double yieldPercent, double coupon, double face) {
    return ValueAt(periods, yieldPercent / 200.0, coupon, face);
}

// The price a buyer pays `days` days before a coupon, `years` whole years and those days before
// maturity: the coming coupon and the 2 x years coupons after it, and the face with the last,
// each discounted over the half-years until it is paid.
inline double FullPrice(int years, double yieldPercent, double coupon, double face, int days) {
    const double j = yieldPercent / 200.0;
    const double w = days / 180.0;
    double value = 0.0;
    for (int k = 0; k <= 2 * years; ++k) {
        value += coupon / std::pow(1.0 + j, k + w);
    }
    return value + face / std::pow(1.0 + j, 2 * years + w);
}

// The quoted price: the full price less the interest the seller earned since the last coupon.
inline double CleanPrice(int years, double yieldPercent, double coupon, double face, int days) {
    return FullPrice(years, yieldPercent, coupon, face, days) - coupon * (180 - days) / 180.0;
}

// To the cent, halves up, as the questions show money.
inline double Cents(double amount) {
    return std::floor(amount * 100.0 + 0.5) / 100.0;
}

} // namespace marovin::test
