#pragma once

#include "answers/ColumnHelpText.h"
#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"
#include "shared/Program.h"

#include <array>
#include <memory>

// Form3, the answer page that closes a section (or a reviewed test). Its load step reads the
// section from Module1 once and builds everything the page shows:
//
//   Module1 --Form_Load--> letters, results table (41 rows), colours, counters, subscores
//                     \--> section score and percentile (Text1)
//                     \--> column help switched on over the text area
//
// Afterwards only the buttons change the page: How to use this page toggles the column help
// (Text2, lying over expq), and each row's green button shows that question's explanation in
// expq, closing the help and arranging the figure of the first math tests.
//
// The files of this class, one concern each: Form3Design.cpp (controls and places),
// Form3Load.cpp (the load step and the results table), Form3Score.cpp (section score),
// Form3ColumnHelp.cpp (the help toggle), Form3Explanations.cpp (the explanation buttons),
// Form3Commands.cpp (saving, printing and quitting).
namespace vanto {

inline constexpr int kResultRows = 41;

class Form3 final : public Screen {
public:
    explicit Form3(Program program);

    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command1_Click();
    // The click of exp1 to exp41: one handler for every row.
    void expClick(int row);

    // The results table by row, 1 to 41.
    Label& numberLabel(int row) { return *m_rows.at(row).number; }
    TextBox& ans(int row) { return *m_rows.at(row).ans; }
    TextBox& rans(int row) { return *m_rows.at(row).rans; }
    TextBox& sec(int row) { return *m_rows.at(row).sec; }
    CommandButton& exp(int row) { return *m_rows.at(row).exp; }

    Label Label44{*this, QStringLiteral("Label44")};
    Line Line3{*this, QStringLiteral("Line3")};
    TextBox Text1{*this, QStringLiteral("Text1"), TextBoxStyle{.multiLine = true}};
    Label scoretext{*this, QStringLiteral("scoretext")};
    CommandButton Command2{*this, QStringLiteral("Command2")};
    CommandButton Command5{*this, QStringLiteral("Command5"), ButtonStyle::Standard};
    CommandButton Command3{*this, QStringLiteral("Command3")};
    CommandButton Command1{*this, QStringLiteral("Command1"), ButtonStyle::Standard};
    CommandButton Command4{*this, QStringLiteral("Command4")};
    TextBox expq{*this, QStringLiteral("expq"),
                 TextBoxStyle{.multiLine = true, .verticalScrollBar = true, .border = true}};
    TextBox Text2{*this, QStringLiteral("Text2"),
                  TextBoxStyle{.multiLine = true, .verticalScrollBar = true, .border = true}};
    PictureBox test1q9pic{*this, QStringLiteral("test1q9pic")};
    Shape Shape1{*this, QStringLiteral("Shape1"), ShapeKind::Rectangle};
    Shape Shape2{*this, QStringLiteral("Shape2"), ShapeKind::Circle};

protected:
    void Form_Load() override;
    // Closing the window asks as Quit does.
    bool closeByUser() override;

private:
    struct ResultRow {
        std::unique_ptr<Label> number;
        std::unique_ptr<TextBox> ans;
        std::unique_ptr<TextBox> rans;
        std::unique_ptr<TextBox> sec;
        std::unique_ptr<CommandButton> exp;
    };

    void design();
    void createRows();

    void writeLetters();
    void fitTextAreasToScreen();
    void showRowsOfSection();
    void writeCells();
    void judgeAnswers();
    void writeSubscores();
    void writeSectionScore();

    void toggleColumnHelp(ColumnHelpWording wording);
    void arrangeFigure(int row);

    Program m_program;
    std::array<ResultRow, kResultRows + 1> m_rows; // index 0 unused, as rows count from 1
};

} // namespace vanto
