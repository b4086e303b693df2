#pragma once

#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "shared/Program.h"

// Form1, the introduction screen and the program's start-up screen. Its load step fixes what the
// edition decides (settings, score weights, screen width, instruction text), hides the screen
// and opens the splash, which shows this screen again when it ends. Then the user reads the
// texts, sets a skill level (the Test Cadentor's pace) and presses Press to Start, or reviews a
// saved test.
//
// The files of this class, one concern each: Form1Design.cpp (controls, places and tab order),
// Form1.cpp (construction and the load step), Form1Start.cpp (the skill options and Press to
// Start), Form1Texts.cpp (the text buttons) and Form1Review.cpp (Review Prior Test).
namespace vanto {

class Form1 final : public Screen {
public:
    explicit Form1(Program program);

    void low_Click();
    void medium_Click();
    void high_Click();
    void Command4_Click();
    void helpbutt_Click();
    void cadentorbutt_Click();
    void hintsbutt_Click();
    void Command1_Click();

    Label Label1{*this, QStringLiteral("Label1")};
    CommandButton helpbutt{*this, QStringLiteral("helpbutt")};
    CommandButton cadentorbutt{*this, QStringLiteral("cadentorbutt")};
    CommandButton hintsbutt{*this, QStringLiteral("hintsbutt")};
    CommandButton Command4{*this, QStringLiteral("Command4")};
    CommandButton Command1{*this, QStringLiteral("Command1")};
    Label Label3{*this, QStringLiteral("Label3")};
    OptionButton high{*this, QStringLiteral("high")};
    OptionButton medium{*this, QStringLiteral("medium")};
    OptionButton low{*this, QStringLiteral("low")};
    TextBox Text2{
        *this, QStringLiteral("Text2"),
        TextBoxStyle{.multiLine = true, .verticalScrollBar = true, .border = true, .locked = false}};

protected:
    void Form_Load() override;

private:
    void design();
    void showText(const QString& text, CommandButton& chosen);

    Program m_program;
};

} // namespace vanto
