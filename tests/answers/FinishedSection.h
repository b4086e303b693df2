#pragma once

#include "answers/Form3.h"
#include "support/TestProgram.h"

#include <optional>

// A section as the test screen (or a reviewed saved test) leaves it in the record, ready for the
// answer page: the edition settings, the section length, the bank's right answers and texts,
// and whatever positions a test answers.
namespace vanto::test {

class FinishedSection {
public:
    explicit FinishedSection(const Edition& edition, int screenWidthTwips = 15360);

    // The position answered at difficulty level 1 with the given circle; the bank's right
    // choice there is `right`. Moves the section on to the next position.
    void answer(int position, int choice, int right, int minutes = 1, int seconds = 5, int paceTenths = 13);
    // Every position answered, right in the listed positions and wrong (A for a right E) elsewhere.
    void answerAll(std::initializer_list<int> wrongPositions = {});
    // The section ended while the position was on screen: its id is recorded, its circle (if
    // any) is chosen but not confirmed, and it has no timing.
    void endWhileShown(int position, int right, std::optional<int> circle);

    // Shows the answer page, which runs its load step.
    Form3& open();

    static int questionIdAt(int length, int position) { return length + position; }

private:
    Edition m_edition;

public:
    TestProgram program;
    Module1& m;
    int length;
};

// The second exam's sections, which no shipped edition runs.
Edition dormantEdition(int sectionKind, int testNumber = 2);

} // namespace vanto::test
