/*
 * Cuts a text to a short, printable excerpt for a message.
 */
#include "platform/Excerpt.h"

namespace vanto {

QString excerpt(const QString& text, int longest) {
    QString cut = text.left(longest);
    for (QChar& c : cut)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    // For example, 30 characters with longest 24 give 24 characters plus "...".
    if (text.size() > longest)
        cut += QStringLiteral("...");
    return cut;
}

} // namespace vanto
