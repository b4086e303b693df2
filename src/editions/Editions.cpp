/*
 * Builds the table of the eight editions once, during static initialization, from builder
 * functions. The math editions start from makeVanto4mx and change only what differs, and the
 * verbal ones share makeVerbal. mathShape and verbalShape fill a BankShape over the shared
 * filled-position runs. allEditions hands out the table, and findEdition looks an edition up by
 * its exact name.
 */
#include "editions/Edition.h"

#include <array>

namespace vanto {

namespace {

// Compares two NUL-terminated strings for equality, usable in constant expressions. The loop stops
// at the first difference or at the end of a, and the final compare also catches a longer b.
// Example: "7.0" against "7.01" stops at a's end while b holds '1', so the result is false.
constexpr bool sameText(const char* a, const char* b) {
    while (*a != 0 && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Outside the free edition the first three positions are always asked at level 1.
const std::vector<BankShape::FilledPositions> kMathFilled{{0, 4, 37}, {1, 1, 37}, {2, 4, 37}};
// Each run is {level, first, last}, and fillsQuestionId matches id = level × questionsPerLevel +
// position. Example: with 41 questions, id 86 is level 2, position 4, so it is filled.
const std::vector<BankShape::FilledPositions> kVerbalFilled{{0, 4, 41}, {1, 1, 41}, {2, 4, 41}};
// The free edition reaches level 2 from position 2, level 0 from 3 and level 3 from 7.
const std::vector<BankShape::FilledPositions> kFreeFilled{{0, 3, 37}, {1, 1, 37}, {2, 2, 37}, {3, 7, 37}};

// The arguments set, in order: data-sufficiency ids, both-line-break, both-paragraph-break, its
// leading subset, line-then-paragraph, leading-separator stems and numeric-choice ids. The other
// counts stay 0 unless the caller sets them.
BankShape mathShape(int ds, int bothLine, int bothParagraph, int leading, int lineThenParagraph,
                    int leadingStems, int numeric) {
    BankShape shape;
    shape.filled = kMathFilled;
    shape.dataSufficiencyIds = ds;
    shape.bothLineBreak = bothLine;
    shape.bothParagraphBreak = bothParagraph;
    shape.bothParagraphBreakLeading = leading;
    shape.lineThenParagraph = lineThenParagraph;
    shape.leadingSeparatorStems = leadingStems;
    shape.numericChoiceIds = numeric;
    return shape;
}

BankShape verbalShape(int leadingStems) {
    BankShape shape;
    shape.filled = kVerbalFilled;
    shape.verbal = true;
    shape.leadingSeparatorStems = leadingStems;
    return shape;
}

Edition makeVanto4mx() {
    Edition e;
    e.name = "vanto4mx";
    e.sectionKind = section::kVantoMath;
    e.testNumber = 4;
    e.savedTestFileName = "savetestvanto4m.dat";
    e.farewellOnQuit = true;
    e.mathTopScores = true;
    e.bankShape = mathShape(45, 35, 8, 2, 2, 30, 15);
    e.bankShape.statementsWithoutParentheses = 1;
    return e;
}

Edition makeVanto3x() {
    // Copies every trait of vanto4mx; only the name, test number, file name and bank counts
    // change.
    Edition e = makeVanto4mx();
    e.name = "vanto3x";
    e.testNumber = 3;
    e.savedTestFileName = "savetestvanto3m.dat";
    e.bankShape = mathShape(44, 5, 39, 10, 0, 50, 29);
    return e;
}

Edition makeVanto2mx() {
    Edition e = makeVanto4mx();
    e.name = "vanto2mx";
    e.testNumber = 2;
    e.savedTestFileName = "savetestvanto2m.dat";
    e.bankShape = mathShape(24, 6, 18, 13, 0, 76, 19);
    e.bankShape.leadingLineBreakStems = 11;
    e.bankShape.figurePositions = {2};
    return e;
}

Edition makeVanto1mx() {
    Edition e;
    e.name = "vanto1mx";
    e.sectionKind = section::kVantoMath;
    e.testNumber = 1;
    // This edition differs in most traits and uses its own filled runs, so it starts from a
    // default Edition instead of vanto4mx.
    e.buildVersion = "6.6";
    e.buildVersionOtherKinds = "6.5";
    e.firstSkillOption = SkillOption::Low;
    e.savedTestFileName = "savetestvanto1m.dat";
    e.olderWording = true;
    e.testsPriceDollars = 15;
    e.weightsWrittenByMainLoop = true;
    e.olderQurWeights = true;
    e.plainTimeLabel = true;
    e.blackStartHint = true;
    e.shortPaceToolTip = true;
    e.bankShape = mathShape(39, 1, 38, 31, 0, 128, 13);
    e.bankShape.filled = kFreeFilled;
    e.bankShape.figurePositions = {2, 9};
    return e;
}

Edition makeVerbal(const char* name, int testNumber, const char* version, const char* file,
                   int leadingStems) {
    Edition e;
    e.name = name;
    e.sectionKind = section::kVantoVerbal;
    e.testNumber = testNumber;
    e.buildVersion = version;
    e.buildVersionOtherKinds = version;
    e.savedTestFileName = file;
    // The older weight table goes only to verbal builds whose version digits are exactly "7.0":
    // vanto4v, vanto3v and vanto1v.
    e.olderQurWeights = sameText(version, "7.0");
    e.bankShape = verbalShape(leadingStems);
    return e;
}

Edition makeVanto3v() {
    Edition e = makeVerbal("vanto3v", 3, "7.0", "savetestvanto3v.dat", 1);
    e.olderWording = true;
    e.testsPriceDollars = 15;
    return e;
}

Edition makeVanto2v() {
    Edition e = makeVerbal("vanto2v", 2, "7.1", "savetestvanto2v.dat", 0);
    e.farewellOnQuit = true;
    return e;
}

const std::array<Edition, 8> kEditions{
    makeVanto4mx(),
    makeVanto3x(),
    makeVanto2mx(),
    makeVanto1mx(),
    makeVerbal("vanto4v", 4, "7.0", "savetestvanto4v.dat", 3),
    makeVanto3v(),
    makeVanto2v(),
    makeVerbal("vanto1v", 1, "7.0", "savetestvanto1v.dat", 31),
};

} // namespace

std::span<const Edition> allEditions() {
    return kEditions;
}

const Edition* findEdition(const QString& name) {
    // The name must match in full and with the same case; no match gives nullptr.
    for (const Edition& edition : kEditions)
        if (name == QLatin1StringView(edition.name))
            return &edition;
    return nullptr;
}

} // namespace vanto
