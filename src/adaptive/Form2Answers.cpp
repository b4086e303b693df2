#include "adaptive/Form2.h"

#include "adaptive/Scoring.h"
#include "platform/Services.h"
#include "platform/Units.h"
#include "shared/Module1.h"

#include <cmath>

namespace vanto {

namespace {

constexpr int kSecondsPerMinute = 60;

} // namespace

void Form2::a_Click() {
    circleClicked(1);
}

void Form2::b_Click() {
    circleClicked(2);
}

void Form2::C_Click() {
    circleClicked(3);
}

void Form2::D_Click() {
    circleClicked(4);
}

void Form2::E_Click() {
    circleClicked(5);
}

void Form2::circleClicked(int choice) {
    // A new choice must be confirmed anew, so an armed Next Question is disarmed. The circles take
    // a choice even while the test is paused.
    Module1& m = record();
    m.answerChoice[m.position] = choice;
    disarmNextQuestion();
}

void Form2::disarmNextQuestion() {
    Nextquestion.setBackColor(colors::kGrey);
    record().nextPresses = 0;
    Nextquestion.setCaption(QStringLiteral("Next Question"));
}

void Form2::Nextquestion_Click() {
    Module1& m = record();
    Services& services = m_program.services;
    if (m.running != 1 || orZero(m.answerChoice[m.position]) == 0) {
        services.boxes.beep();
        inform(services.boxes, QStringLiteral("Please enter a choice before pressing 'next question'"),
               QString());
        return;
    }

    // Press twice: the first press arms the button, the second confirms the answer.
    m.nextPresses += 1;
    if (m.nextPresses == 1) {
        Nextquestion.setCaption(QStringLiteral("Confirm"));
        Nextquestion.setBackColor(colors::kLightYellow);
        return;
    }
    m.nextPresses = 0;

    const int p = m.position;
    const int answeredAt = static_cast<int>(std::floor(m.elapsedSeconds));
    const int spent = answeredAt - orZero(m.elapsedAtAnswer[p - 1]); // question 1 takes all time so far
    m.elapsedAtAnswer[p] = answeredAt;
    m.secondsSpent[p] = spent;
    const int minutes = static_cast<int>(std::floor(spent / static_cast<double>(kSecondsPerMinute)));
    m.minutesSpent[p] = minutes;
    m.secondsRest[p] = spent - kSecondsPerMinute * minutes;
    m.paceFactor[p] = paceFactorFor(spent, m.paceSchedule[p] - m.paceSchedule[p - 1]);

    // The circles are cleared for the next question; a focus left on one of them would stand
    // on an answer nobody chose, so it goes back to Next Question.
    bool circleHadFocus = false;
    for (OptionButton* circle : circles()) {
        circleHadFocus = circleHadFocus || circle->hasFocus();
        circle->setValue(false);
    }
    if (circleHadFocus)
        Nextquestion.setFocus();
    Nextquestion.setCaption(QStringLiteral("Next Question"));
    Nextquestion.setBackColor(colors::kGrey);

    // The weight that counts is that of the position after the one answered.
    const bool right = m.correctChoice[orZero(m.askedId[p])] == orZero(m.answerChoice[p]);
    m.position = p + 1;
    const Tenths weight = m.scoreWeight[m.position];
    m.score = right ? m.score + weight : m.score - weight;

    if (m.position > m.questionsPerLevel) {
        m.running = 0;
        inform(services.boxes, QStringLiteral("You have finished all questions"),
               QStringLiteral("End of Test"));
        endSection();
    }

    m.levelOffset = difficultyLevel(m.score, m.freeEdition == 1) * m.questionsPerLevel;
}

} // namespace vanto
