/*
 * Exercises the control wrappers on a small sample screen. It covers twip places and
 * blue-green-red colours converted for Qt, rewriting a text box, option groups, loading on first
 * show, the default button, stacking order, button colours and caption wrapping. SampleScreen
 * counts Form_Load calls and default-button presses and records each option click, so the tests
 * can check them. Its tab order puts the label first and the second option before the first, which
 * the first-show test relies on.
 */
#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "platform/Units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace vanto {
namespace {

class SampleScreen final : public Screen {
public:
    SampleScreen()
        : Screen(QStringLiteral("Sample")) {
        // go stays out of the tab order and is still the default button for Enter.
        setTabOrder({&caption, &second, &first, &box});
        first.onClick([this] { clicks.push_back("first"); });
        second.onClick([this] { clicks.push_back("second"); });
        go.onClick([this] { ++presses; });
        setDefaultButton(&go);
    }
    int loads = 0;
    int presses = 0;
    std::vector<std::string> clicks;
    Label caption{*this, QStringLiteral("caption")};
    OptionButton first{*this, QStringLiteral("first")};
    OptionButton second{*this, QStringLiteral("second")};
    // The vertical scroll bar is what the scroll-keeping test reads.
    TextBox box{*this, QStringLiteral("box"), TextBoxStyle{.verticalScrollBar = true}};
    CommandButton go{*this, QStringLiteral("go")};

protected:
    // Counts loads so the first-show test can see it ran only once.
    void Form_Load() override { ++loads; }
};

// At 15 twips per pixel, (120, 6120, 855, 315) becomes (8, 408, 57, 21), and a left of -120
// becomes -8. A colour integer reads as 0xBBGGRR, so 0x0000C0 is red 0xC0.
TEST(Controls, PlacesAreTwipsAndColoursAreBlueGreenRed) {
    SampleScreen screen;
    screen.go.setPlace(120, 6120, 855, 315);
    EXPECT_EQ(screen.go.widget()->geometry(), QRect(8, 408, 57, 21));
    screen.caption.setPlace(-120, 240, 855, 255);
    EXPECT_EQ(screen.caption.widget()->x(), -8);
    EXPECT_EQ(toQColor(0x0000C0), QColor(0xC0, 0, 0));
    EXPECT_EQ(toQColor(0x80FFFF), QColor(0xFF, 0xFF, 0x80));
}

// Setting the same text again keeps the scroll value 25 and the selection from 40 to 60; a
// different text resets the scroll to 0.
TEST(Controls, RewritingTheSameTextKeepsScrollAndSelection) {
    SampleScreen screen;
    screen.box.setPlace(0, 0, 3000, 1000);
    QString passage;
    for (int i = 0; i < 80; ++i)
        passage += QStringLiteral("A line of a long reading passage.\r\n");
    screen.box.setText(passage);
    screen.show();
    auto* edit = qobject_cast<QPlainTextEdit*>(screen.box.widget());
    ASSERT_NE(edit, nullptr);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(40);
    cursor.setPosition(60, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->verticalScrollBar()->setValue(25);

    screen.box.setText(passage);
    EXPECT_EQ(edit->verticalScrollBar()->value(), 25);
    EXPECT_EQ(edit->textCursor().selectionStart(), 40);
    EXPECT_EQ(edit->textCursor().selectionEnd(), 60);

    screen.box.setText(QStringLiteral("Another passage"));
    EXPECT_EQ(edit->verticalScrollBar()->value(), 0);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Another passage"));
    EXPECT_EQ(screen.box.text(), QStringLiteral("Another passage"));
}

// text() reads what the widget holds, turning its \n into \r\n, and setText replaces typed edits
// even when the stored text has not changed.
TEST(Controls, TextTypedByTheUserIsTakenBackAndOverwritten) {
    SampleScreen screen;
    TextBox editable(screen, QStringLiteral("editable"), TextBoxStyle{.locked = false});
    editable.setText(QStringLiteral("start-up text"));
    qobject_cast<QPlainTextEdit*>(editable.widget())->setPlainText(QStringLiteral("typed\nby hand"));
    EXPECT_EQ(editable.text(), QStringLiteral("typed\r\nby hand"));
    editable.setText(QStringLiteral("start-up text"));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(editable.widget())->toPlainText(),
              QStringLiteral("start-up text"));
}

// click reports every time, even on the option already chosen, while setValue(false) clears it
// without a report, so clicks holds three entries.
TEST(Controls, OptionsOfAGroupExcludeEachOtherAndReportClicks) {
    SampleScreen screen;
    screen.first.click();
    screen.second.click();
    EXPECT_FALSE(screen.first.value());
    EXPECT_TRUE(screen.second.value());
    screen.second.click(); // clicking the selected option again still reports a click
    EXPECT_TRUE(screen.second.value());
    screen.second.setValue(false); // clearing reports nothing
    EXPECT_FALSE(screen.second.value());
    EXPECT_EQ(screen.clicks, (std::vector<std::string>{"first", "second", "second"}));
}

// Two shows give one load. The label comes first in tab order but cannot hold focus, so focus goes
// to second, which is selected and reports one click; first never clicks.
TEST(Controls, FirstShowLoadsOnceAndSelectsTheFirstOptionInTabOrder) {
    SampleScreen screen;
    screen.show();
    screen.hide();
    screen.show();
    EXPECT_EQ(screen.loads, 1);
    // The label cannot take the focus; the option after it takes it, is selected and clicks once.
    EXPECT_TRUE(screen.second.value());
    EXPECT_EQ(screen.clicks, (std::vector<std::string>{"second"}));
}

// Return sent to the text box presses go; once go is hidden the same key does nothing, so presses
// stays 1.
TEST(Controls, EnterPressesTheDefaultButtonFromAnyControl) {
    SampleScreen screen;
    screen.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(screen.box.widget(), &enter);
    EXPECT_EQ(screen.presses, 1);
    screen.go.setVisible(false);
    QApplication::sendEvent(screen.box.widget(), &enter);
    EXPECT_EQ(screen.presses, 1);
}

// children() lists widgets bottom first: labels keep their creation order (caption, earlier,
// later), and setStackingOrder lifts the box above all of them.
TEST(Controls, OverlappingLabelsLieInTheirOrderOfCreationBeneathTheBoxes) {
    SampleScreen screen;
    Label earlier(screen, QStringLiteral("earlier"));
    Label later(screen, QStringLiteral("later"));
    earlier.setPlace(0, 0, 600, 600);
    later.setPlace(0, 300, 600, 600);
    screen.box.setPlace(0, 0, 300, 300);
    screen.setStackingOrder({&screen.box});
    const QObjectList& order = screen.widget().children(); // bottom first
    EXPECT_LT(order.indexOf(earlier.widget()), order.indexOf(later.widget()));
    EXPECT_LT(order.indexOf(later.widget()), order.indexOf(screen.box.widget()));
    EXPECT_LT(order.indexOf(screen.caption.widget()), order.indexOf(earlier.widget()));
}

// Grabs each button's rendering and reads its centre pixel: go shows each design colour, while a
// Standard button keeps kSystemButtonFace whatever colour it is given.
TEST(Controls, AButtonShowsItsDesignColourAtItsCentre) {
    SampleScreen screen;
    CommandButton standard(screen, QStringLiteral("standard"), ButtonStyle::Standard);
    screen.go.setPlace(0, 0, 975, 495);
    standard.setPlace(0, 600, 975, 495);
    screen.show();
    const auto centreOf = [](const CommandButton& button) {
        const QImage image = button.widget()->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2).name().toStdString();
    };
    // Red, light red, light green, light yellow, pale yellow, grey: the colours the screens use.
    for (int colour : {0x0000FF, 0x8080FF, 0xC0FFC0, 0x80FFFF, 0xC0FFFF, 0xC0C0C0, 0x80FF80}) {
        screen.go.setBackColor(colour);
        EXPECT_EQ(centreOf(screen.go), toQColor(colour).name().toStdString());
        standard.setBackColor(colour);
        EXPECT_EQ(centreOf(standard), toQColor(kSystemButtonFace).name().toStdString())
            << "a standard button keeps the system face";
    }
}

// A bold 20-character caption on a 975-twip (65-pixel) button is split at blanks into lines that
// each fit its width. Joining them with blanks gives back the caption, and caption() still returns
// it unsplit. Widened to 3000 twips it fits on one line, and an ampersand is doubled in the widget
// text so Qt shows it rather than taking it as a shortcut mark.
TEST(Controls, ACaptionWiderThanItsButtonWrapsAtBlanks) {
    SampleScreen screen;
    const QString caption = QStringLiteral("How to use this page");
    screen.go.setCaption(caption);
    screen.go.setPlace(0, 0, 975, 975);
    screen.go.setFontBold(true);
    screen.show(); // a hidden button learns its new size when it is shown
    const auto* button = qobject_cast<QPushButton*>(screen.go.widget());
    const QStringList lines = button->text().split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), caption) << "no word lost or split";
    EXPECT_EQ(screen.go.caption(), caption);
    for (const QString& line : lines)
        EXPECT_LE(button->fontMetrics().horizontalAdvance(line), button->width()) << line.toStdString();

    screen.go.setWidth(3000);
    EXPECT_EQ(button->text(), caption) << "one line when it fits";
    screen.go.setCaption(QStringLiteral("Fish & Chips"));
    EXPECT_EQ(button->text(), QStringLiteral("Fish && Chips")) << "an ampersand is shown, not a shortcut";
}

} // namespace
} // namespace vanto
