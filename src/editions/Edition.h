#pragma once

#include "editions/BankShape.h"

#include <QString>

#include <span>

// An edition is one deliverable of the program: its settings and, as named traits, every way in
// which it differs from the others. The engine asks the traits; it never compares edition names.
namespace vanto {

namespace section {
inline constexpr int kVantoMath = 0;
inline constexpr int kVantoVerbal = 1;
inline constexpr int kQurMath = 2;
inline constexpr int kQurVerbal = 3;
inline constexpr int kQurAnalytical = 4;
} // namespace section

// The section length in questions, which is also the question-id stride of one difficulty level.
constexpr int questionsPerLevelOf(int sectionKind) {
    constexpr int lengths[] = {37, 41, 28, 30, 35};
    return sectionKind >= 0 && sectionKind <= section::kQurAnalytical ? lengths[sectionKind] : 0;
}

enum class SkillOption { Low, Medium, High };

struct Edition {
    const char* name = "";
    int sectionKind = section::kVantoMath;
    int testNumber = 1;
    // The build's version digits; an older build shows older digits outside the math section.
    const char* buildVersion = "7.1";
    const char* buildVersionOtherKinds = "7.1";
    // The skill option first in the introduction screen's tab order.
    SkillOption firstSkillOption = SkillOption::Medium;
    const char* savedTestFileName = "";

    // Older wording of the instruction, help and column-help texts (and the lower price).
    bool olderWording = false;
    // The price of the five tests alone, in How to buy.
    int testsPriceDollars = 19;
    // Quit shows the farewell box for a free math section.
    bool farewellOnQuit = false;
    // The answer page gives the top section scores for 34 to 37 right math answers.
    bool mathTopScores = false;
    // The score weights are written by the test screen's main loop instead of at start.
    bool weightsWrittenByMainLoop = false;
    // The second exam's weight table in its older form.
    bool olderQurWeights = false;
    // The test screen's time label in the default colour, not bold.
    bool plainTimeLabel = false;
    // The test screen's start hint in black instead of red.
    bool blackStartHint = false;
    // The pace figure's tool tip in its short form.
    bool shortPaceToolTip = false;

    // What the edition's question bank must hold.
    BankShape bankShape;
};

// The eight deliverables.
std::span<const Edition> allEditions();
const Edition* findEdition(const QString& name);

} // namespace vanto
