/*
 * Turns integers, doubles and counts of tenths into text without consulting the locale; the
 * optional overloads give empty text when no value is held, and plainTenths builds its decimal
 * from integer parts.
 */
#include "platform/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace vanto {

QString str(long long n) {
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString plain(long long n) {
    return QString::number(n);
}

QString plain(double v) {
    if (std::isnan(v) || std::isinf(v))
        return QString();
    // Also catches -0.0, which compares equal to 0.0, so negative zero reads "0" as well.
    if (v == 0.0)
        return QStringLiteral("0");
    // QString::number always writes the C locale's notation; 15 significant digits round
    // 13 * 0.1 (1.3000000000000003) back to 1.3.
    QString text = QString::number(v, 'g', 15);
    if (!text.contains(QLatin1Char('e')))
        return text;
    // Plain notation also for very large or small values.
    text = QString::number(v, 'f', 15);
    // For example 1e-7 gives "0.000000100000000"; chopping zeros and then a bare point leaves
    // "0.0000001".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString plain(const std::optional<int>& v) {
    return v ? plain(static_cast<long long>(*v)) : QString();
}

QString plainTenths(long long tenths) {
    // Splitting the magnitude keeps the sign of fractions below one: -4 gives whole 0 and rest 4,
    // and the prefix turns that into "-0.4".
    const long long whole = std::llabs(tenths) / 10;
    const long long rest = std::llabs(tenths) % 10;
    QString text = tenths < 0 ? QStringLiteral("-") : QString();
    text += QString::number(whole);
    if (rest != 0)
        text += QLatin1Char('.') + QString::number(rest);
    return text;
}

QString plainTenths(const std::optional<int>& tenths) {
    return tenths ? plainTenths(static_cast<long long>(*tenths)) : QString();
}

} // namespace vanto
