#include "answers/Form3.h"

#include "answers/ExplanationText.h"
#include "platform/Units.h"
#include "shared/Module1.h"

namespace vanto {

namespace {

// The text area at its design place, and moved down to free a strip for a figure; its bottom
// edge stays at 6855 either way.
constexpr int kAreaTop = 240;
constexpr int kAreaHeight = 6615;
constexpr int kAreaTopBelowFigure = 1740;
constexpr int kAreaHeightBelowFigure = 5115;

// The figures of the first math tests, by row and test number.
struct FigureLayout {
    int row;
    int testNumber;
    bool rectangle;
    bool circle;
    bool picture;
};
constexpr FigureLayout kFigures[] = {
    {2, 1, true, true, false},
    {2, 2, true, false, false},
    {9, 1, false, false, true},
};

} // namespace

void Form3::expClick(int row) {
    Module1& m = m_program.record;
    expq.setText(explanationText(m, row));
    // Close the column help so that the explanation beneath it is in view; grey tells the user
    // the help went away by itself.
    m.howToShown = 0;
    Command2.setBackColor(colors::kGrey);
    m.paragraphBreak = QStringLiteral("\r\n");
    Command2.setCaption(QStringLiteral("How to use this page"));
    Text2.setVisible(false);
    arrangeFigure(row);
}

void Form3::arrangeFigure(int row) {
    const Module1& m = m_program.record;
    const FigureLayout* layout = nullptr;
    if (explanationPlan(row, m.sectionKind).figure)
        for (const FigureLayout& f : kFigures)
            if (f.row == row && f.testNumber == m.testNumber)
                layout = &f;
    expq.setTop(layout ? kAreaTopBelowFigure : kAreaTop);
    expq.setHeight(layout ? kAreaHeightBelowFigure : kAreaHeight);
    Shape1.setVisible(layout && layout->rectangle);
    Shape2.setVisible(layout && layout->circle);
    test1q9pic.setVisible(layout && layout->picture);
}

} // namespace vanto
