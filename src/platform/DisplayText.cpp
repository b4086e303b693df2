/*
 * Converts between the program's CR LF line breaks and the LF breaks of Qt's widgets.
 */
#include "platform/DisplayText.h"

namespace vanto {

QString toDisplayText(const QString& text) {
    // A text without CR, such as one using LF alone, needs no change.
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // For example, "a\r\nb" becomes "a\nb", but "\n\n" stays as two breaks, because LF LF is
        // not a pair.
        const bool pairs = i + 1 < text.size() && ((c == u'\r' && text.at(i + 1) == u'\n') ||
                                                   (c == u'\n' && text.at(i + 1) == u'\r'));
        if (c == u'\r' || c == u'\n') {
            shown += QLatin1Char('\n');
            if (pairs)
                ++i;
        } else {
            shown += c;
        }
    }
    return shown;
}

QString fromDisplayText(const QString& text) {
    QString raw = text;
    // Every LF becomes CR LF, so a text that had LF CR comes back as CR LF.
    raw.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return raw;
}

} // namespace vanto
