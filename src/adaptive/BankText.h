#pragma once

#include <QString>

#include <vector>

// The texts of a question bank (stems, explanations, passages) are sequences of segments: literal
// text, the line break and the paragraph break. They are joined with the separators' values at
// the moment of the fill, so the same question reads with single or double line breaks at
// different times of a run.
namespace vanto {

struct Segment {
    enum class Kind { Text, LineBreak, ParagraphBreak };
    Kind kind = Kind::Text;
    QString text; // for Kind::Text

    bool operator==(const Segment&) const = default;
};

using ComposedText = std::vector<Segment>;

// Joins the segments with the separators given.
QString compose(const ComposedText& text, const QString& lineBreak, const QString& paragraphBreak);

// Reads a bank text: {L} and {P} mark the two separators; a physical line end with the blanks
// around it folds to one blank, except right after {L} or {P}, where it is dropped and the blanks
// after it are kept (a paragraph's indent); line ends and blanks at the very end are dropped.
ComposedText parseBankText(const QString& source);

} // namespace vanto
