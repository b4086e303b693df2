#pragma once

#include <QString>

#include <optional>

// The two ways this program turns numbers into text. Neither ever consults the locale.
namespace vanto {

// Number-to-text conversion for captions: a leading blank before a number that is not negative
// ("Question" + str(5) reads "Question 5"), none before a negative one.
QString str(long long n);

// Plain decimal form: no blank, a point as decimal separator, no thousands separators, up to 15
// significant digits (so 13 * 0.1 reads 1.3), a leading zero before a fraction below 1.
QString plain(double v);
QString plain(long long n);

// Empty adds nothing to a text.
QString plain(const std::optional<int>& v);

// A count of tenths (exact) in plain decimal form: 13 reads 1.3, 20 reads 2, -4 reads -0.4.
QString plainTenths(long long tenths);
QString plainTenths(const std::optional<int>& tenths);

} // namespace vanto
