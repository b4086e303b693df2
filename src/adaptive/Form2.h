#pragma once

#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "shared/Program.h"

#include <array>

// Form2, the test screen, where the user takes the timed section.
//
//   Timer1 (1 ms) -> Timer1_Timer: paused tick (the "test is paused" label only), or running tick:
//       question id -> clock -> time display -> time-out -> pace figure -> start hint
//       -> second question box -> layout step -> question display -> bank fill
//   answer circles -> answerChoice; Nextquestion (twice) -> timing, score, difficulty level
//   Pause / Help stop the clock by moving clockStart; End Section and time-out hand on to Form3
//
// One class over several files, one per concern: Form2Design.cpp (the controls as designed),
// Form2.cpp (construction and the load step), Form2MainLoop.cpp, Form2Layout.cpp,
// Form2Answers.cpp and Form2Commands.cpp (the handlers), with the help texts in HelpTexts.cpp.
// Every tick rewrites every caption, text and place; the controls drop writes of equal values,
// so an unchanged tick costs microseconds and never disturbs a scrolled passage.
namespace vanto {

struct Module1;

class Form2 final : public Screen {
public:
    explicit Form2(Program program);

    // The main loop.
    void Timer1_Timer();

    // Answer entry and Next Question.
    void a_Click();
    void b_Click();
    void C_Click();
    void D_Click();
    void E_Click();
    void Nextquestion_Click();

    // The commands of the bottom row.
    void Command2_Click();
    void pause_Click();
    void quit_Click();
    void Command1_Click();
    void helpbutt_Click();

    // Labels, shapes and the line are drawn on the screen's surface, each over those declared
    // before it: the rule over the labels it separates, the rectangle over the circle's lower half.
    Label pace{*this, QStringLiteral("pace")};
    Label TIMELEFT{*this, QStringLiteral("TIMELEFT")};
    Label startlabel{*this, QStringLiteral("startlabel")};
    Label sectionname{*this, QStringLiteral("sectionname")};
    Label pauseflash{*this, QStringLiteral("pauseflash")};
    Label Questnum{*this, QStringLiteral("Questnum")};
    Line Line1{*this, QStringLiteral("Line1")};
    Shape Shape2{*this, QStringLiteral("Shape2"), ShapeKind::Circle};
    Shape Shape1{*this, QStringLiteral("Shape1"), ShapeKind::Rectangle};

    TextBox Questiontext{*this, QStringLiteral("Questiontext")};
    TextBox questiontext2{*this, QStringLiteral("questiontext2"),
                          TextBoxStyle{.alignment = Alignment::Centre}};
    TextBox rcbox{*this, QStringLiteral("rcbox"), TextBoxStyle{.verticalScrollBar = true, .border = true}};
    TextBox Text2{*this, QStringLiteral("Text2"), TextBoxStyle{.verticalScrollBar = true, .border = true}};
    PictureBox test1q9pic{*this, QStringLiteral("test1q9pic")};

    OptionButton a{*this, QStringLiteral("a")};
    OptionButton b{*this, QStringLiteral("b")};
    OptionButton C{*this, QStringLiteral("C")};
    OptionButton D{*this, QStringLiteral("D")};
    OptionButton E{*this, QStringLiteral("E")};
    TextBox answera{*this, QStringLiteral("answera")};
    TextBox answerb{*this, QStringLiteral("answerb")};
    TextBox answerc{*this, QStringLiteral("answerc")};
    TextBox answerd{*this, QStringLiteral("answerd")};
    TextBox answere{*this, QStringLiteral("answere")};

    CommandButton Command2{*this, QStringLiteral("Command2")};
    CommandButton Nextquestion{*this, QStringLiteral("Nextquestion")};
    CommandButton pause{*this, QStringLiteral("pause")};
    CommandButton quit{*this, QStringLiteral("quit")};
    CommandButton Command1{*this, QStringLiteral("Command1")};
    CommandButton helpbutt{*this, QStringLiteral("helpbutt")};

    Timer Timer1;

protected:
    // Closing the window asks as Quit does, so a running section is not lost by a stray click.
    bool closeByUser() override;
    void Form_Load() override;

private:
    void design();

    // Main loop steps.
    void pausedTick(double reading);
    void runningTick();
    void writeTimeDisplay();
    void writePaceFigure();
    void writeSecondQuestionBox();
    void writeQuestionDisplay();

    // Layout step, by the section kind's family.
    void layoutStep();
    void layoutMath(bool narrow);
    void layoutFigure(bool narrow);
    void layoutVerbal(bool narrow);
    void placeButtons(bool narrow);

    // The answer circles all run this, with their value 1 to 5.
    void circleClicked(int choice);
    void disarmNextQuestion();
    void endSection();

    std::array<OptionButton*, 5> circles() { return {&a, &b, &C, &D, &E}; }
    std::array<TextBox*, 5> answerBoxes() { return {&answera, &answerb, &answerc, &answerd, &answere}; }
    Module1& record() const { return m_program.record; }
    double clockReading() const;

    Program m_program;
    // The help's own stop of the clock is under way; a Pause meanwhile must leave it alone.
    bool m_helpShown = false;
    // Restored when the help closes, so that texts composed later keep their breaks.
    QString m_paragraphBreakBeforeHelp;
};

} // namespace vanto
