/*
 * Turns bank source text into segments and joins segments back into one string. parseBankText
 * first folds physical line ends with foldLineEnds, then scans for the three-character marks {L}
 * and {P}, emitting the literal text between them as Text segments; compose concatenates the
 * segments, putting the caller's separator strings in place of the two break kinds.
 */
#include "adaptive/BankText.h"

namespace vanto {

namespace {

const QString kLineMark = QStringLiteral("{L}");
const QString kParagraphMark = QStringLiteral("{P}");

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString foldLineEnds(const QString& source) {
    QString text = source;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Trailing blanks and line ends are cut first, so the last line end never folds to a blank.
    while (!text.isEmpty() && (isBlank(text.back()) || text.back() == u'\n'))
        text.chop(1);
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\n') {
            folded += text.at(i);
            continue;
        }
        // Blanks before a line end are dropped before the mark test, so "x{L}  \n  y" still counts
        // as right after the mark and reads "x{L}  y", while "a \n  b" becomes "a b".
        while (!folded.isEmpty() && isBlank(folded.back()))
            folded.chop(1);
        if (folded.endsWith(kLineMark) || folded.endsWith(kParagraphMark) || folded.isEmpty())
            continue; // the blanks after it stay: a paragraph's indent
        while (i + 1 < text.size() && isBlank(text.at(i + 1)))
            ++i;
        folded += QLatin1Char(' ');
    }
    return folded;
}

} // namespace

QString compose(const ComposedText& text, const QString& lineBreak, const QString& paragraphBreak) {
    QString joined;
    for (const Segment& segment : text) {
        switch (segment.kind) {
        case Segment::Kind::Text:
            joined += segment.text;
            break;
        case Segment::Kind::LineBreak:
            joined += lineBreak;
            break;
        case Segment::Kind::ParagraphBreak:
            joined += paragraphBreak;
            break;
        }
    }
    return joined;
}

ComposedText parseBankText(const QString& source) {
    const QString text = foldLineEnds(source);
    ComposedText segments;
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        if (end > start)
            segments.push_back({Segment::Kind::Text, text.mid(start, end - start)});
    };
    for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
        const QStringView mark = QStringView(text).mid(i, 3);
        const bool line = mark == kLineMark;
        if (!line && mark != kParagraphMark)
            continue;
        flush(i);
        segments.push_back({line ? Segment::Kind::LineBreak : Segment::Kind::ParagraphBreak, {}});
        start = i + 3;
        // With the loop's increment this steps past all three mark characters, and flush skips
        // empty text, so "a{L}{P}" gives Text "a", LineBreak, ParagraphBreak.
        i += 2;
    }
    flush(text.size());
    return segments;
}

} // namespace vanto
