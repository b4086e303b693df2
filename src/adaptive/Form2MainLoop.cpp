#include "adaptive/Form2.h"

#include "adaptive/QuestionBankFill.h"
#include "editions/Edition.h"
#include "platform/Navigator.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "platform/Units.h"
#include "shared/Module1.h"
#include "shared/ScoreWeights.h"

#include <cmath>

namespace vanto {

namespace {

constexpr int kStartHintSeconds = 20;
constexpr int kSecondQuestionBoxEvery = 8;

// Whole part, rounded down, of a reading that stays far inside the range of int.
int floorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

bool isEven(double value) {
    return value / 2 == std::floor(value / 2);
}

// Out of the schedule's range reads as an empty entry.
int scheduleAt(const Module1& m, int index) {
    return index >= 0 && index < static_cast<int>(m.paceSchedule.size()) ? m.paceSchedule[index] : 0;
}

} // namespace

void Form2::Timer1_Timer() {
    if (record().running == 0) {
        pausedTick(clockReading());
        return;
    }
    runningTick();
}

void Form2::pausedTick(double reading) {
    // Blank on a reading of exactly whole even seconds, which a clock with fractions hardly ever
    // gives: in practice the label reads "test is paused" throughout.
    pauseflash.setCaption(isEven(reading) ? QStringLiteral(" ") : QStringLiteral("test is paused"));
}

void Form2::runningTick() {
    Module1& m = record();
    m.askedId[m.position] = m.levelOffset + m.position;
    if (m.clockStart == 0)
        m.clockStart = clockReading();
    m.elapsedSeconds = clockReading() - m.clockStart;
    m.remainingSeconds = floorToInt(m.sectionSeconds - m.elapsedSeconds);
    m.minutesLeft = floorToInt(m.remainingSeconds / 60.0);
    m.secondsLeft = m.remainingSeconds - 60 * m.minutesLeft;
    writeTimeDisplay();

    if (m.remainingSeconds < 2) {
        // running goes to 0 before the box opens, so the ticks under it leave the box alone and it
        // opens once. The rest of this tick still runs, on the hidden screen.
        m.running = 0;
        inform(m_program.services.boxes, QStringLiteral("Time has expired!"), QStringLiteral("End of Test"));
        endSection();
    }

    writePaceFigure();

    if (m.elapsedSeconds > kStartHintSeconds) {
        startlabel.setVisible(false);
        pace.setForeColor(colors::kBlack);
        sectionname.setVisible(true);
    } else {
        sectionname.setVisible(false);
    }

    m.lineBreak = QStringLiteral("\r\n");
    if (m.sectionKind == section::kQurMath)
        writeSecondQuestionBox();
    layoutStep();
    writeQuestionDisplay();
    if (m_program.edition.weightsWrittenByMainLoop)
        writeScoreWeightsFromMainLoop(m);
    m_program.bank.fillQuestionBank(m);
}

void Form2::writeTimeDisplay() {
    const Module1& m = record();
    // Minutes alone until the last five minutes; then the seconds show on odd seconds and blink
    // out on even ones.
    if (m.minutesLeft >= 5)
        TIMELEFT.setCaption(str(m.minutesLeft) + QStringLiteral(": 00"));
    else if (isEven(m.secondsLeft))
        TIMELEFT.setCaption(QStringLiteral(" "));
    else
        TIMELEFT.setCaption(str(m.minutesLeft) +
                            (m.secondsLeft < 10 ? QStringLiteral(": 0") : QStringLiteral(":")) +
                            str(m.secondsLeft));
}

void Form2::writePaceFigure() {
    Module1& m = record();
    const int q = m.paceQuestion;
    const int from = scheduleAt(m, q - 1);
    const int to = scheduleAt(m, q);
    // The schedules rise strictly; the test keeps a division by nothing out should one not.
    if (to > from) {
        // The share of the question's time already spent, then its tenths.
        const double share = (m.elapsedSeconds - from) / (to - from);
        m.paceTenths = floorToInt(10 * share);
    }
    if (m.paceTenths == 10)
        m.paceTenths = 9;
    if (m.elapsedSeconds > to)
        m.paceQuestion = q + 1;
    pace.setCaption(str(m.paceQuestion) + QStringLiteral(" .") + str(m.paceTenths));
}

void Form2::writeSecondQuestionBox() {
    const Module1& m = record();
    if (m.position % kSecondQuestionBoxEvery == 0) {
        questiontext2.setVisible(true);
        questiontext2.setText(m.questionStem[m.levelOffset + m.position]);
        E.setVisible(false);
    } else {
        questiontext2.setVisible(false);
        E.setVisible(true);
    }
}

void Form2::writeQuestionDisplay() {
    const Module1& m = record();
    const int id = m.levelOffset + m.position;
    sectionname.setCaption(m.sectionName);
    Questnum.setCaption(QStringLiteral("Question") + str(m.position) + QStringLiteral(" of ") +
                        str(m.questionsPerLevel));
    Questiontext.setText(m.questionStem[id]);
    answera.setText(m.choiceA[id]);
    answerb.setText(m.choiceB[id]);
    answerc.setText(m.choiceC[id]);
    answerd.setText(m.choiceD[id]);
    answere.setText(m.choiceE[id]);
}

void Form2::endSection() {
    m_program.screens.hide(ScreenId::Form2);
    m_program.screens.show(ScreenId::Form3);
}

} // namespace vanto
