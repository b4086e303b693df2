/*
 * Checks where Form2's controls stand and how they look: the design values, the stacking order,
 * and the places, fonts and visibility that the layout gives for each width, edition, section kind
 * and question position. The width given to RunningSection picks the class: 12000 and above is
 * wide, below is narrow. showPosition moves to a position and ticks, as an answer would. snapshot
 * and buttonLefts record places so a test can compare states. Two tests reach the Qt widgets
 * behind the controls to show that answering within a passage group keeps the scrolling and that
 * unchanged ticks cause no repaint.
 */
#include "support/RunningSection.h"

#include "adaptive/Form2Layout.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <ostream>

namespace vanto::test {
namespace {

// Width of a wide screen, well above the 12000 boundary.
constexpr int kWide = 15360;
constexpr int kNarrow = 9600; // 640 pixels
// Design fill of Shape1, and the fill of the question-two figure unless it is asked at levelOffset
// 37.
constexpr int kLightBlue = 0xFF8080;

// A control's place. Defaulted equality lets one EXPECT_EQ compare the whole place, and operator<<
// prints it when a check fails.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << ", " << b.top << "; " << b.width << " x " << b.height << ")";
}

Box placeOf(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// Thirty controls of Form2 in a fixed order; snapshots compare their entries index by index, so
// the order must stay the same between calls.
std::vector<Control*> allControls(Form2& f) {
    return {&f.pace,
            &f.Line1,
            &f.TIMELEFT,
            &f.startlabel,
            &f.sectionname,
            &f.pauseflash,
            &f.Questnum,
            &f.Shape1,
            &f.Shape2,
            &f.Questiontext,
            &f.questiontext2,
            &f.rcbox,
            &f.Text2,
            &f.test1q9pic,
            &f.a,
            &f.b,
            &f.C,
            &f.D,
            &f.E,
            &f.answera,
            &f.answerb,
            &f.answerc,
            &f.answerd,
            &f.answere,
            &f.Command2,
            &f.Nextquestion,
            &f.pause,
            &f.quit,
            &f.Command1,
            &f.helpbutt};
}

// Places and visibility in allControls order; equal snapshots mean that no listed control moved,
// resized, showed or hid.
struct Snapshot {
    std::vector<Box> places;
    std::vector<bool> visible;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(Form2& f) {
    Snapshot s;
    for (Control* c : allControls(f)) {
        s.places.push_back(placeOf(*c));
        s.visible.push_back(c->visible());
    }
    return s;
}

// Moves to the position and lets one tick lay it out, as the screen does when an answer moves on.
void showPosition(RunningSection& s, int position) {
    s.m.position = position;
    s.tick();
}

// Lefts of the six command buttons, from left to right across the bottom row.
std::vector<int> buttonLefts(Form2& f) {
    return {f.Command2.left(), f.Nextquestion.left(), f.pause.left(),
            f.quit.left(),     f.Command1.left(),     f.helpbutt.left()};
}

// From Nextquestion on, both classes space the buttons 1440 apart. Only the gap after Command2
// differs: 1060 narrow and 2260 wide. The design lefts (2040, 3480, ...) are neither set.
const std::vector<int> kNarrowButtons{120, 1180, 2620, 4060, 5500, 6940};
const std::vector<int> kWideButtons{120, 2380, 3820, 5260, 6700, 8140};

// The width arrives as caption text with a leading space and is compared as a number. 11999 and
// 9600 are narrow; 12000 and 19200 are wide.
TEST(Layout, WidthClassComparesTheCaptionTextAsANumber) {
    const struct {
        const char* width;
        bool narrow;
    } rows[] = {{" 12000", false}, {" 11999", true}, {" 9600", true}, {" 19200", false}, {"", true}};
    for (const auto& row : rows)
        EXPECT_EQ(isNarrowScreen(QString::fromLatin1(row.width)), row.narrow) << row.width;
}

// Checks the step run by pressStart alone, before any tick. Wide screens get bold fonts and
// answers at 8.25 (math) or 8 (verbal); narrow screens get regular fonts and answers at 6. The
// shapes go to 5140 or 4140. The paragraph break depends on the edition, not on the width.
TEST(Layout, LoadStepFontsShapesAndBreaks) {
    const struct {
        const char* edition;
        int width;
        Font question;
        Font answers;
        int shapesLeft;
        const char* paragraphBreak;
    } rows[] = {
        {"vanto4mx", 12000, {"MS Sans Serif", 9.75, true}, {"MS Sans Serif", 8.25, true}, 5140, "\r\n\r\n"},
        {"vanto4v", kWide, {"MS Sans Serif", 9.75, true}, {"MS Sans Serif", 8, true}, 5140, "\r\n"},
        {"vanto4mx", 11999, {"MS Sans Serif", 9.75, false}, {"MS Sans Serif", 6, false}, 4140, "\r\n\r\n"},
        {"vanto4v", kNarrow, {"MS Sans Serif", 9.75, false}, {"MS Sans Serif", 6, false}, 4140, "\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.edition) + " " + std::to_string(row.width));
        RunningSection s(edition(row.edition), row.width);
        s.pressStart();
        Form2& f = s.form;
        EXPECT_EQ(f.Questiontext.font(), row.question);
        EXPECT_EQ(f.questiontext2.font(), row.question);
        for (const TextBox* box : {&f.answera, &f.answerb, &f.answerc, &f.answerd, &f.answere})
            EXPECT_EQ(box->font(), row.answers) << box->name().toStdString();
        EXPECT_EQ(f.Shape1.left(), row.shapesLeft);
        EXPECT_EQ(f.Shape2.left(), row.shapesLeft);
        EXPECT_EQ(s.m.paragraphBreak, QString::fromLatin1(row.paragraphBreak));
        EXPECT_EQ(f.rcbox.font(), (Font{"MS Sans Serif", 8.25, false})) << "the passage box keeps its font";
    }
}

// 9600 and 11999 give the same narrow layout, and 12000 switches to the wide one. In both, the
// answer boxes sit 340 to the right of the circles (1300 to 1640, 2500 to 2840). On wide screens
// questiontext2 gets its own place even while hidden.
TEST(Layout, MathQuestionLayoutByWidthClass) {
    const struct {
        int width;
        Box question;
        Box question2;
        int circleLeft;
        int answerLeft;
        int answercWidth;
        std::vector<int> buttons;
    } rows[] = {
        {kNarrow, {1100, 600, 7100, 2100}, {1100, 600, 7100, 2100}, 1300, 1640, 7000, kNarrowButtons},
        {11999, {1100, 600, 7100, 2100}, {1100, 600, 7100, 2100}, 1300, 1640, 7000, kNarrowButtons},
        {12000, {2280, 600, 7100, 2100}, {1920, 600, 7695, 1815}, 2500, 2840, 7500, kWideButtons},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        RunningSection s(edition("vanto4mx"), row.width);
        s.pressStart();
        s.tick();
        Form2& f = s.form;
        EXPECT_EQ(placeOf(f.Questiontext), row.question);
        EXPECT_EQ(placeOf(f.questiontext2), row.question2);
        // The first two rows are 620 apart (2780 to 3400); the rest step by 600.
        const int tops[] = {2780, 3400, 4000, 4600, 5200};
        const OptionButton* circles[] = {&f.a, &f.b, &f.C, &f.D, &f.E};
        const TextBox* boxes[] = {&f.answera, &f.answerb, &f.answerc, &f.answerd, &f.answere};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(placeOf(*circles[i]), (Box{row.circleLeft, tops[i], 255, 255}));
            // The third answer box has its own width, and the fifth box is 840 tall instead of
            // 600.
            const int width = i == 2 ? row.answercWidth : 7000;
            EXPECT_EQ(placeOf(*boxes[i]), (Box{row.answerLeft, tops[i], width, i == 4 ? 840 : 600}));
        }
        EXPECT_EQ(buttonLefts(f), row.buttons);
        for (const Control* hidden : std::initializer_list<const Control*>{
                 &f.Shape1, &f.Shape2, &f.test1q9pic, &f.rcbox, &f.questiontext2})
            EXPECT_FALSE(hidden->visible()) << hidden->name().toStdString();
        EXPECT_EQ(f.Command2.top(), 6120);
    }
}

TEST(Layout, FigureOfQuestionTwoInTheFirstTest) {
    const struct {
        int width;
        int levelOffset;
        int fill;
        int questionLeft;
    } rows[] = {
        {kWide, 37, colors::kLightGreen, 2280},   // asked at the start level
        {kWide, 74, kLightBlue, 2280},            // asked at level 2
        {kNarrow, 37, colors::kLightGreen, 1100}, // the narrow figure takes the same green
        {kNarrow, 0, kLightBlue, 1100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + " " + std::to_string(row.levelOffset));
        RunningSection s(edition("vanto1mx"), row.width);
        s.pressStart();
        showPosition(s, 1);
        // Button places at position 1, kept to show that the figure at position 2 moves no button.
        const std::vector<int> buttons = buttonLefts(s.form);
        // Set before moving to position 2 because the fill is chosen when that position is laid
        // out. With 37 the fill is green; with 74 or 0 it is light blue.
        s.m.levelOffset = row.levelOffset;
        showPosition(s, 2);
        Form2& f = s.form;
        EXPECT_EQ(placeOf(f.Questiontext), (Box{row.questionLeft, 1400, 7100, 1300}));
        EXPECT_TRUE(f.Shape1.visible());
        EXPECT_TRUE(f.Shape2.visible());
        EXPECT_FALSE(f.test1q9pic.visible());
        EXPECT_EQ(f.Shape1.fillColor(), row.fill);
        EXPECT_EQ(f.Shape2.fillColor(), row.fill);
        EXPECT_EQ(buttonLefts(f), buttons);

        showPosition(s, 3);
        EXPECT_FALSE(f.Shape1.visible());
        EXPECT_FALSE(f.Shape2.visible());
        // Leaving the figure puts the question back at top 600 and height 2100, but the fill
        // chosen for the figure stays.
        EXPECT_EQ(placeOf(f.Questiontext), (Box{row.questionLeft, 600, 7100, 2100}));
        EXPECT_EQ(f.Shape1.fillColor(), row.fill) << "nothing writes the design fill back";
    }
}

TEST(Layout, ChartOfQuestionNineInTheFirstTest) {
    for (int width : {kWide, kNarrow}) {
        SCOPED_TRACE(width);
        RunningSection s(edition("vanto1mx"), width);
        s.pressStart();
        // Reaches position 9 from 8, as an answer would, so the layout sees the step to the chart.
        showPosition(s, 8);
        showPosition(s, 9);
        Form2& f = s.form;
        EXPECT_TRUE(f.test1q9pic.visible());
        EXPECT_EQ(f.Questiontext.top(), 1400);
        EXPECT_EQ(f.Questiontext.height(), 1300);
        // On a narrow screen the shapes come up beneath the chart, which covers them.
        EXPECT_EQ(f.Shape1.visible(), width == kNarrow);
        EXPECT_EQ(f.Shape2.visible(), width == kNarrow);
        showPosition(s, 10);
        EXPECT_FALSE(f.test1q9pic.visible());
        EXPECT_FALSE(f.Shape1.visible());
        EXPECT_EQ(f.Questiontext.top(), 600);
    }
}

// In vanto2mx only the rectangle shows at position 2, in light blue. At position 9 the rectangle
// shows again while the question keeps its usual wide place.
TEST(Layout, RectangleAloneInTheSecondTest) {
    RunningSection s(edition("vanto2mx"));
    s.pressStart();
    showPosition(s, 1);
    showPosition(s, 2);
    Form2& f = s.form;
    EXPECT_TRUE(f.Shape1.visible());
    EXPECT_FALSE(f.Shape2.visible());
    EXPECT_EQ(f.Questiontext.top(), 1400);
    EXPECT_EQ(f.Shape1.fillColor(), kLightBlue);
    showPosition(s, 3);
    EXPECT_FALSE(f.Shape1.visible());

    showPosition(s, 8);
    showPosition(s, 9);
    EXPECT_TRUE(f.Shape1.visible()) << "beneath the question box, which covers it";
    EXPECT_EQ(placeOf(f.Questiontext), (Box{2280, 600, 7100, 2100}));
    showPosition(s, 10);
    EXPECT_FALSE(f.Shape1.visible());
}

// Editions with no figures (vanto4mx and vanto3x) at both widths: stepping onto positions 2 and 9
// leaves every listed control where it was at the position before.
TEST(Layout, TestsWithoutFiguresKeepThePlacesOfThePositionBefore) {
    for (const char* name : {"vanto4mx", "vanto3x"}) {
        for (int width : {kWide, kNarrow}) {
            RunningSection s(edition(name), width);
            s.pressStart();
            for (int figureAt : {2, 9}) {
                showPosition(s, figureAt - 1);
                const Snapshot before = snapshot(s.form);
                showPosition(s, figureAt);
                EXPECT_EQ(snapshot(s.form), before) << name << " " << width << " position " << figureAt;
            }
        }
    }
}

// Each row runs vanto4v with another sectionKind. Positions inside a passage group show rcbox at
// one fixed place; the question narrows beside it at left 4450, and the answers sit 360 to the
// right of the circles. Elsewhere the question spans the screen, with circles at 980 or 1080
// depending on kind and width, and answers 320 to their right. The passage heading line appears in
// some rows and not in others, and kind 4 puts a blank line after it. Only the button lefts follow
// the width class alone.
TEST(Layout, PassagesAndTheQuestionBesideThem) {
    const QString p2 = QStringLiteral("Passage 2\r\nIts second paragraph.");
    const QString p8 = QStringLiteral("Passage 8\r\nIts second paragraph.");
    const QString p12 = QStringLiteral("Passage 12\r\nIts second paragraph.");
    const struct {
        int kind;
        int width;
        int position;
        QString passageText; // empty: no passage box
        Box question;
        int circleLeft;
        int answerLeft;
        int answerWidth;
    } rows[] = {
        {1,
         kNarrow,
         2,
         QStringLiteral("Questions 2 - 4\r\n") + p2,
         {4450, 450, 4900, 2300},
         4450,
         4810,
         4500},
        {1,
         kNarrow,
         4,
         QStringLiteral("Questions 2 - 4\r\n") + p2,
         {4450, 450, 4900, 2300},
         4450,
         4810,
         4500},
        {1, kNarrow, 5, {}, {980, 450, 7485, 2235}, 980, 1300, 8000},
        {1, kNarrow, 12, p12, {4450, 450, 4900, 2300}, 4450, 4810, 4500},
        {1, 12000, 2, p2, {4450, 450, 5000, 2300}, 4450, 4810, 4500},
        {1, 12000, 5, {}, {1080, 480, 7485, 2230}, 1080, 1400, 8000},
        {1, 12000, 35, {}, {1080, 480, 7485, 2230}, 1080, 1400, 8000},
        {4,
         kNarrow,
         13,
         QStringLiteral("Questions 12 - 15\r\n\r\n") + p12,
         {4450, 450, 4900, 2300},
         4450,
         4810,
         4500},
        {4,
         kWide,
         13,
         QStringLiteral("Questions 12 - 15\r\n\r\n") + p12,
         {4450, 450, 4900, 2300},
         4450,
         4810,
         4500},
        {4, kWide, 5, {}, {980, 450, 7485, 2235}, 980, 1300, 8000},
        {3, kWide, 8, p8, {4450, 450, 4900, 2300}, 4450, 4810, 4500},
        {3, kNarrow, 10, p8, {4450, 450, 4900, 2300}, 4450, 4810, 4500},
        {3, kWide, 11, {}, {1080, 480, 7485, 2230}, 1080, 1400, 8000},
        {3, kWide, 2, {}, {1080, 480, 7485, 2230}, 1080, 1400, 8000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("kind " + std::to_string(row.kind) + " width " + std::to_string(row.width) +
                     " position " + std::to_string(row.position));
        Edition dormant = edition("vanto4v");
        dormant.sectionKind = row.kind;
        RunningSection s(dormant, row.width);
        s.pressStart();
        s.tick(); // fills the bank
        showPosition(s, row.position);
        Form2& f = s.form;
        EXPECT_EQ(f.rcbox.visible(), !row.passageText.isEmpty());
        if (!row.passageText.isEmpty()) {
            EXPECT_EQ(f.rcbox.text(), row.passageText);
            EXPECT_EQ(placeOf(f.rcbox), (Box{60, 600, 4335, 5325}));
        }
        EXPECT_EQ(placeOf(f.Questiontext), row.question);
        const int circleTops[] = {2900, 3500, 4100, 4700, 5300};
        const int boxTops[] = {2880, 3480, 4080, 4680, 5280};
        const OptionButton* circles[] = {&f.a, &f.b, &f.C, &f.D, &f.E};
        const TextBox* boxes[] = {&f.answera, &f.answerb, &f.answerc, &f.answerd, &f.answere};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(placeOf(*circles[i]), (Box{row.circleLeft, circleTops[i], 255, 255}));
            EXPECT_EQ(placeOf(*boxes[i]),
                      (Box{row.answerLeft, boxTops[i], row.answerWidth, i == 4 ? 840 : 600}));
        }
        EXPECT_EQ(buttonLefts(f), row.width < 12000 ? kNarrowButtons : kWideButtons);
        for (const Control* hidden :
             std::initializer_list<const Control*>{&f.Shape1, &f.Shape2, &f.test1q9pic, &f.questiontext2})
            EXPECT_FALSE(hidden->visible()) << hidden->name().toStdString();
    }
}

TEST(Layout, ScrolledPassageStaysScrolledWithinItsGroup) {
    // The bank from sampleBank(41) gets a 60-line text in its first passage, long enough to need a
    // scroll bar.
    Bank bank = sampleBank(41);
    QString longPassage;
    for (int i = 0; i < 60; ++i)
        longPassage +=
            QStringLiteral("Line %1 of a long reading passage about the history of canals.{P}").arg(i);
    bank.passages[0].text = parseBankText(longPassage);
    RunningSection s(edition("vanto4v"), kWide, std::move(bank));
    s.pressStart();
    s.tick();
    showPosition(s, 2);
    auto* edit = qobject_cast<QPlainTextEdit*>(s.form.rcbox.widget());
    ASSERT_NE(edit, nullptr);
    // The maximum must exceed 20, or setValue(20) would be clamped and the test would prove
    // nothing.
    ASSERT_GT(edit->verticalScrollBar()->maximum(), 20);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(100);
    cursor.setPosition(130, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->verticalScrollBar()->setValue(20);

    // Fifty ticks from 30 s to 79 s, so the answers that follow happen after many layout passes.
    for (int i = 0; i < 50; ++i)
        s.tickAt(30 + i);
    // Two answers move to positions 3 and 4, both in the passage's group, so the box must keep its
    // scroll value and selection.
    s.answer(true); // on to position 3, same group
    s.answer(false);
    EXPECT_EQ(s.m.position, 4);
    EXPECT_TRUE(s.form.rcbox.visible());
    EXPECT_EQ(edit->verticalScrollBar()->value(), 20);
    EXPECT_EQ(edit->textCursor().selectionStart(), 100);
    EXPECT_EQ(edit->textCursor().selectionEnd(), 130);

    s.answer(true);
    EXPECT_FALSE(s.form.rcbox.visible()) << "position 5 stands in no group";
}

// Counts the paint events of the widgets it watches.
class PaintCounter final : public QObject {
public:
    // Paint events seen since the last reset; the test sets it back to zero by hand.
    int paints = 0;

protected:
    // Counts every paint event and then returns the base class's result, which leaves the event to
    // be painted normally.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

TEST(Layout, UnchangedTicksRepaintNothing) {
    RunningSection s(edition("vanto4v"), kNarrow);
    s.pressStart();
    s.tick();
    showPosition(s, 2);
    s.tickAt(100.2);
    // Handles pending paints first, so that paints from the layout above are not counted later.
    QApplication::processEvents();
    PaintCounter counter;
    for (Control* c : allControls(s.form))
        c->widget()->installEventFilter(&counter);
    // A forced repaint proves the filter is installed and counting, so the zero below means
    // something.
    s.form.TIMELEFT.widget()->repaint(); // the counter sees paints at all
    ASSERT_GT(counter.paints, 0);

    counter.paints = 0;
    for (int i = 0; i < 20; ++i) {
        // Twenty ticks 0.01 s apart, from 100.25 to 100.44 s. Each one is followed by event
        // processing, so any repaint would reach the counter.
        s.tickAt(100.25 + i * 0.01);
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 0);
}

// No pressStart here, so these are the design values before any layout step. The buttons stand at
// their design lefts, 1440 apart from Nextquestion on, and differ from the lefts the layout sets
// later.
TEST(Layout, DesignOfTheTestScreen) {
    RunningSection s(edition("vanto4mx"));
    Form2& f = s.form;
    EXPECT_EQ(f.caption(), QStringLiteral("VANTO/QUR TEST"));
    EXPECT_EQ(f.backColor(), colors::kWhite);

    EXPECT_EQ(placeOf(f.TIMELEFT), (Box{-120, 240, 855, 255}));
    EXPECT_EQ(f.TIMELEFT.font(), (Font{"MS Sans Serif", 9.75, true}));
    EXPECT_EQ(f.TIMELEFT.foreColor(), 0x0000C0);
    EXPECT_EQ(f.startlabel.font(), (Font{"Arial", 6.75, false}));
    EXPECT_EQ(f.startlabel.foreColor(), colors::kRed);
    EXPECT_EQ(f.startlabel.caption(),
              QStringLiteral("The top number is the Test Cadentor pace, which will tell you "
                             "approximately what question you should be on."));
    EXPECT_EQ(f.pace.toolTip(),
              QStringLiteral("This is the Test Cadentor pace, it tells you approximately what "
                             "question you should be on to finish the CAT on time."));
    EXPECT_EQ(f.pauseflash.font(), (Font{"MS Sans Serif", 12, true}));
    EXPECT_EQ(f.pauseflash.foreColor(), 0xC00000);
    EXPECT_FALSE(f.pauseflash.visible());
    EXPECT_EQ(f.Line1.x2(), 680);
    EXPECT_EQ(f.Line1.y1(), 240);
    EXPECT_EQ(f.Text2.backColor(), kSystemWindow);
    EXPECT_FALSE(f.Text2.visible());
    EXPECT_EQ(placeOf(f.answere), (Box{1320, 5280, 9015, 840}));
    EXPECT_EQ(placeOf(f.C), (Box{1200, 4100, 255, 255}));
    EXPECT_EQ(f.Shape1.fillColor(), kLightBlue);
    EXPECT_EQ(placeOf(f.Shape2), (Box{4140, 360, 855, 975}));
    EXPECT_EQ(f.Shape2.kind(), ShapeKind::Circle);
    EXPECT_EQ(f.test1q9pic.picture().size(), QSize(151, 82));
    EXPECT_FALSE(f.test1q9pic.visible());

    const struct {
        const CommandButton& button;
        const char* caption;
        int left;
        const char* tip;
    } buttons[] = {
        {f.Command2, "Hide Time", 120, "Hide or Display time"},
        {f.Nextquestion, "Next Question", 2040, "Press twice to continue"},
        {f.pause, "Pause", 3480, "Press to Pause, press again to re-start"},
        {f.quit, "Quit", 4920, "Quit test"},
        {f.Command1, "End Section", 6360, "End section and go to review page"},
        {f.helpbutt, "Help", 7800, "Pause test and get help"},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button.caption(), QString::fromLatin1(b.caption));
        EXPECT_EQ(b.button.left(), b.left);
        EXPECT_EQ(b.button.top(), 6120);
        EXPECT_EQ(b.button.backColor(), colors::kGrey);
        EXPECT_EQ(b.button.toolTip(), QString::fromLatin1(b.tip));
    }
}

// The vanto1mx edition differs from the design only in TIMELEFT's colour and weight, the hint's
// colour and a shorter pace tip.
TEST(Layout, FreeEditionsDesignDifferences) {
    RunningSection s(edition("vanto1mx"));
    Form2& f = s.form;
    EXPECT_EQ(f.TIMELEFT.foreColor(), kSystemWindowText);
    EXPECT_FALSE(f.TIMELEFT.font().bold);
    EXPECT_EQ(f.startlabel.foreColor(), colors::kBlack);
    EXPECT_EQ(f.pace.toolTip(), QStringLiteral("This is the Test Cadentor pace"));
}

TEST(Layout, StackingOrderPutsTheHelpAndTheChartOnTop) {
    RunningSection s(edition("vanto4mx"));
    Form2& f = s.form;
    // A parent's children are kept bottom first.
    const QObjectList children = f.widget().children();
    // Index in the parent's child list; a higher index is drawn above a lower one.
    const auto level = [&](const Control& c) { return children.indexOf(c.widget()); };
    const std::vector<const Control*> topFirst{&f.test1q9pic, &f.questiontext2,
                                               &f.Text2,      &f.Questiontext,
                                               &f.rcbox,      &f.helpbutt,
                                               &f.Command2,   &f.Command1,
                                               &f.E,          &f.D,
                                               &f.C,          &f.b,
                                               &f.a,          &f.pause,
                                               &f.quit,       &f.Nextquestion,
                                               &f.answere,    &f.answerd,
                                               &f.answerc,    &f.answerb,
                                               &f.answera};
    // Each control in topFirst must be drawn above the one after it, from the chart down to the
    // first answer box.
    for (std::size_t i = 1; i < topFirst.size(); ++i)
        EXPECT_GT(level(*topFirst[i - 1]), level(*topFirst[i])) << topFirst[i - 1]->name().toStdString();
    // Labels, the rule and the figure shapes lie beneath every answer box.
    for (const Control* surface : std::initializer_list<const Control*>{&f.pace, &f.TIMELEFT, &f.Questnum,
                                                                        &f.Line1, &f.Shape1, &f.Shape2})
        EXPECT_LT(level(*surface), level(f.answera)) << surface->name().toStdString();
    EXPECT_GT(level(f.Shape1), level(f.Shape2)) << "the rectangle covers the circle's lower half";
    EXPECT_GT(level(f.Line1), level(f.pace)) << "the rule shows across the labels";
    EXPECT_GT(level(f.Line1), level(f.TIMELEFT));
}

} // namespace
} // namespace vanto::test
