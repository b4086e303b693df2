/*
 * Checks the design of the answer page Form3 as built for an edition, without running a section.
 * It covers control names and row lookups, the place and alignment of each row's controls in both
 * columns, the cell fonts, tooltips and locking, and the header, buttons, text areas and hidden
 * figure controls. Place and placeOf compare a control's left, top, width and height as one value,
 * and PrintTo gives gtest a readable form of it. The heading test measures the header caption in
 * its own font and checks each heading's centre against the pixel spans of the controls beneath
 * it.
 */
#include "answers/Form3.h"
#include "intro/Form1.h"
#include "platform/Units.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace vanto::test {
namespace {

struct Place {
    int left;
    int top;
    int width;
    int height;
    // The defaulted comparison fails on a mismatch in any of the four fields.
    bool operator==(const Place&) const = default;
};

// Reads the Control's own units, the ones the row tables use; boxOf below reads pixels instead.
Place placeOf(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// gtest finds this by argument-dependent lookup and prints a failing Place as "left,top
// widthxheight".
void PrintTo(const Place& p, std::ostream* os) {
    *os << p.left << "," << p.top << " " << p.width << "x" << p.height;
}

// The row accessors must reach controls whose names do not follow the row number. Examples are
// upper-case ANS17 to ANS19, raNS22 and RANS23, and number labels numbered apart from their rows.
TEST(AnswerPageDesign, IrregularNamesFindTheirRows) {
    TestProgram program(edition("vanto4mx"));
    Form3& page = program.screens.form3();
    const struct {
        int row;
        const char* ans;
        const char* rans;
        const char* label;
    } rows[] = {
        {1, "ans1", "rans1", "Label1"},     {6, "ans6", "rans6", "Label9"},
        {10, "ans10", "rans10", "Label20"}, {17, "ANS17", "rans17", "Label14"},
        {18, "ANS18", "rans18", "Label13"}, {19, "ANS19", "rans19", "Label22"},
        {22, "ans22", "raNS22", "Label25"}, {23, "ans23", "RANS23", "Label26"},
        {26, "ans26", "rans26", "Label34"}, {28, "ans28", "rans28", "Label42"},
        {38, "ans38", "rans38", "Label43"}, {41, "ans41", "rans41", "Label7"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(page.ans(r.row).name(), QString::fromLatin1(r.ans));
        EXPECT_EQ(page.rans(r.row).name(), QString::fromLatin1(r.rans));
        EXPECT_EQ(page.sec(r.row).name(), QStringLiteral("sec%1").arg(r.row));
        EXPECT_EQ(page.exp(r.row).name(), QStringLiteral("exp%1").arg(r.row));
        EXPECT_EQ(page.numberLabel(r.row).name(), QString::fromLatin1(r.label));
        EXPECT_EQ(page.numberLabel(r.row).caption(), QStringLiteral("%1.").arg(r.row));
        // findChild by the name must return the same widget, so the name is the one set on the
        // widget itself.
        EXPECT_EQ(page.widget().findChild<QWidget*>(QString::fromLatin1(r.ans)), page.ans(r.row).widget());
    }
    // Every one of the 41 rows has its own label: 41 distinct names.
    QStringList labels;
    for (int row = 1; row <= kResultRows; ++row)
        labels << page.numberLabel(row).name();
    // The count stays 41 only if no two rows share a label control.
    labels.removeDuplicates();
    EXPECT_EQ(labels.size(), 41);
}

TEST(AnswerPageDesign, RowPlacesInBothColumns) {
    TestProgram program(edition("vanto4mx"));
    Form3& page = program.screens.form3();
    // Rows are 240 apart. Row 10 sits at 360 + 9 * 240 = 2520 and row 27 at 6600 in the first
    // column. Rows 28 to 41 restart at 360 in a second column, where answers sit at 2520 instead
    // of 360. Right-aligned labels differ in left and width but end at 255 in the first column and
    // at 2535 in the second.
    const struct {
        int row;
        Place label;
        Qt::Alignment alignment;
        Place ans;
        Place rans;
        Place sec;
        Place exp;
    } rows[] = {
        {1,
         {-120, 360, 375, 255},
         Qt::AlignRight,
         {360, 360, 375, 195},
         {720, 360, 255, 195},
         {960, 360, 855, 195},
         {1800, 360, 255, 195}},
        {2,
         {-240, 600, 495, 255},
         Qt::AlignRight,
         {360, 600, 375, 195},
         {720, 600, 255, 195},
         {960, 600, 855, 195},
         {1800, 600, 255, 195}},
        {3,
         {-120, 840, 375, 255},
         Qt::AlignRight,
         {360, 840, 375, 285},
         {720, 840, 255, 195},
         {960, 840, 855, 195},
         {1800, 840, 255, 195}},
        {4,
         {0, 1080, 255, 255},
         Qt::AlignRight,
         {360, 1080, 375, 285},
         {720, 1080, 255, 285},
         {960, 1080, 855, 195},
         {1800, 1080, 255, 195}},
        {10,
         {120, 2520, 255, 255},
         Qt::AlignLeft,
         {360, 2520, 375, 195},
         {720, 2520, 255, 285},
         {960, 2520, 855, 195},
         {1800, 2520, 255, 195}},
        {27,
         {120, 6600, 255, 495},
         Qt::AlignLeft,
         {360, 6600, 375, 195},
         {720, 6600, 255, 195},
         {960, 6600, 855, 195},
         {1800, 6600, 255, 195}},
        {28,
         {2160, 360, 375, 255},
         Qt::AlignRight,
         {2520, 360, 375, 195},
         {2880, 360, 255, 195},
         {3120, 360, 855, 195},
         {3960, 360, 255, 195}},
        {37,
         {2280, 2520, 255, 255},
         Qt::AlignRight,
         {2520, 2520, 375, 195},
         {2880, 2520, 255, 285},
         {3120, 2520, 855, 195},
         {3960, 2520, 255, 195}},
        {41,
         {2280, 3480, 255, 255},
         Qt::AlignRight,
         {2520, 3480, 375, 195},
         {2880, 3480, 255, 195},
         {3120, 3480, 855, 195},
         {3960, 3480, 255, 195}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(placeOf(page.numberLabel(r.row)), r.label);
        const auto* label = qobject_cast<QLabel*>(page.numberLabel(r.row).widget());
        // Only the horizontal alignment bits are compared, so vertical alignment is left free.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, r.alignment);
        EXPECT_EQ(placeOf(page.ans(r.row)), r.ans);
        EXPECT_EQ(placeOf(page.rans(r.row)), r.rans);
        EXPECT_EQ(placeOf(page.sec(r.row)), r.sec);
        EXPECT_EQ(placeOf(page.exp(r.row)), r.exp);
    }
    // Taller right-answer cells, and the ordinary ones between them.
    for (int row : {4, 5, 10, 18, 19, 24, 25, 30, 31, 32, 35, 36, 37})
        EXPECT_EQ(page.rans(row).height(), 285) << row;
    for (int row : {3, 6, 17, 26, 33, 38, 41})
        EXPECT_EQ(page.rans(row).height(), 195) << row;
}

TEST(AnswerPageDesign, CellsLookAndLockAsDesigned) {
    TestProgram program(edition("vanto4mx"));
    Form3& page = program.screens.form3();
    // Rows 1, 23 and 41 sample both columns and the last row.
    for (int row : {1, 23, 41}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(page.ans(row).font().bold);
        EXPECT_TRUE(page.rans(row).font().bold);
        EXPECT_FALSE(page.sec(row).font().bold);
        EXPECT_EQ(page.ans(row).toolTip(), QStringLiteral("Your answer"));
        EXPECT_EQ(page.rans(row).toolTip(), QStringLiteral("Right answer"));
        EXPECT_EQ(page.sec(row).toolTip(), QStringLiteral("Time taken to answer this question"));
        EXPECT_EQ(page.exp(row).toolTip(), QStringLiteral("Click for explanation"));
        EXPECT_EQ(page.exp(row).backColor(), colors::kLightGreen);
        EXPECT_EQ(page.exp(row).caption(), QString());
        EXPECT_EQ(page.ans(row).text(), QString()) << "empty until the load";
        // The answer cell must be a read-only, centred QLineEdit.
        const auto* yr = qobject_cast<QLineEdit*>(page.ans(row).widget());
        ASSERT_NE(yr, nullptr);
        EXPECT_TRUE(yr->isReadOnly());
        EXPECT_EQ(yr->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

TEST(AnswerPageDesign, ScreenHeaderScoreButtonsAndAreas) {
    TestProgram program(edition("vanto4mx"));
    Form3& page = program.screens.form3();
    EXPECT_EQ(page.caption(), QStringLiteral("ANSWER PAGE: Click \"How to..\" for column explanations."));
    EXPECT_EQ(page.backColor(), colors::kWhite);
    EXPECT_FALSE(page.shown());

    const QString header = page.Label44.caption();
    // The size check makes a change in the number of blanks fail even where the text alone might
    // look alike.
    EXPECT_EQ(header.size(), 53);
    EXPECT_EQ(header, QStringLiteral("#   Yr  Ri   Ti   TC   Ex     #  Yr  Ri  Ti   TC   Ex"));
    EXPECT_EQ(page.Label44.foreColor(), 0xC00000);
    EXPECT_TRUE(page.Label44.font().bold);
    EXPECT_EQ(placeOf(page.Label44), (Place{120, 0, 4215, 255}));
    // Line3 runs level at 240, inside the header's 255 height starting at top 0, and spans the
    // header's width.
    EXPECT_EQ(page.Line3.x1(), 120);
    EXPECT_EQ(page.Line3.x2(), 4320);
    EXPECT_EQ(page.Line3.y1(), 240);
    EXPECT_EQ(page.Line3.y2(), 240);

    EXPECT_EQ(placeOf(page.Text1), (Place{2160, 3720, 2055, 735}));
    EXPECT_TRUE(page.Text1.font().bold);
    EXPECT_EQ(page.Text1.text(), QString());
    EXPECT_EQ(placeOf(page.scoretext), (Place{2160, 4560, 2055, 735}));
    EXPECT_FALSE(page.scoretext.visible());

    // Print Screen and Print Text Area start hidden; the other three buttons are visible at
    // design.
    const struct {
        const CommandButton& button;
        const char* caption;
        Place place;
        int colour;
        bool visible;
    } buttons[] = {
        {page.Command2, "How to use this page", {2160, 5880, 975, 975}, 0x8080FF, true},
        {page.Command5, "Print Screen", {3240, 5880, 1095, 255}, kSystemButtonFace, false},
        {page.Command3, "Save Test", {3240, 6240, 1095, 255}, kSystemButtonFace, true},
        {page.Command1, "Quit ", {3240, 6600, 1095, 255}, kSystemButtonFace, true},
        {page.Command4, "Print Text Area", {4440, 0, 1455, 255}, 0xC0FFFF, false},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button.caption(), QString::fromLatin1(b.caption));
        EXPECT_EQ(placeOf(b.button), b.place) << b.caption;
        EXPECT_EQ(b.button.backColor(), b.colour) << b.caption;
        EXPECT_EQ(b.button.visible(), b.visible) << b.caption;
    }
    EXPECT_TRUE(page.Command2.font().bold);

    EXPECT_EQ(page.expq.text(),
              QStringLiteral("Press \"How to use this page\" for column explanations.\r\n"));
    // The introduction screen's Text2 sets the frame a standard text box has. The assert makes
    // sure it has one, so the comparison below cannot pass on two missing frames.
    const auto* standardBox = qobject_cast<QFrame*>(program.screens.form1().Text2.widget());
    ASSERT_NE(standardBox->frameShape(), QFrame::NoFrame);
    for (const TextBox* area : {&page.expq, &page.Text2}) {
        EXPECT_EQ(placeOf(*area), (Place{4440, 240, 5415, 6615}));
        EXPECT_EQ(area->font(), (Font{QStringLiteral("Arial"), 8.25, false}));
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(area->widget())->verticalScrollBarPolicy(),
                  Qt::ScrollBarAlwaysOn);
        // The border of a standard text box, as on the introduction screen; the cells have none.
        EXPECT_EQ(qobject_cast<QFrame*>(area->widget())->frameShape(), standardBox->frameShape());
        EXPECT_GT(qobject_cast<QFrame*>(area->widget())->frameWidth(), 0);
    }
    EXPECT_FALSE(qobject_cast<QLineEdit*>(page.sec(1).widget())->hasFrame());
    EXPECT_TRUE(page.expq.visible());
    EXPECT_FALSE(page.Text2.visible());
}

// A stretch of the page in pixels, left to right.
struct Span {
    double from;
    double to;
    // Both ends count as inside.
    bool holds(double x) const { return x >= from && x <= to; }
};

// Uses widget geometry in pixels, unlike placeOf, and ends at left plus width.
Span boxOf(const Control& control) {
    const QRect box = control.widget()->geometry();
    return {double(box.left()), double(box.left() + box.width())};
}

// The header places its headings with blanks, so each one stands over its column only if the
// header's font gives the blanks and letters the widths the caption was written for.
TEST(AnswerPageDesign, EachHeadingStandsOverItsColumn) {
    TestProgram program(edition("vanto4mx"));
    Form3& page = program.screens.form3();
    const QWidget* header = page.Label44.widget();
    const QFontMetricsF metrics(header->font());
    const QString caption = page.Label44.caption();
    // If the caption wrapped, the single-line advances measured below would not match where the
    // headings are drawn.
    ASSERT_LE(metrics.horizontalAdvance(caption), header->width()) << "the header fits on one line";

    // The headings, where the header draws them.
    std::vector<std::pair<QString, Span>> headings;
    // Splits the caption at blanks. Each word spans from the advance of the text before it to the
    // advance through its end, offset by the header's x.
    for (qsizetype i = 0; i < caption.size();) {
        if (caption.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const qsizetype end =
            caption.indexOf(QLatin1Char(' '), i) < 0 ? caption.size() : caption.indexOf(QLatin1Char(' '), i);
        headings.emplace_back(caption.mid(i, end - i),
                              Span{header->x() + metrics.horizontalAdvance(caption.left(i)),
                                   header->x() + metrics.horizontalAdvance(caption.left(end))});
        i = end;
    }
    // Six headings per half: #, Yr, Ri, Ti, TC and Ex in each.
    ASSERT_EQ(headings.size(), 12u);

    // The columns, from the places of the rows' controls. Each time cell holds the time, three
    // blanks and the pace factor: Ti heads the time, TC the rest of the cell.
    const QFontMetricsF cellMetrics(page.sec(1).widget()->font());
    for (int half = 0; half < 2; ++half) {
        SCOPED_TRACE(half == 0 ? "rows 1-27" : "rows 28-41");
        const int first = half == 0 ? 1 : 28;
        const int last = half == 0 ? 27 : 41;
        // Starts inverted so the first label's edges replace both ends.
        Span number{1e9, -1e9};
        for (int row = first; row <= last; ++row) {
            const QLabel* label = qobject_cast<const QLabel*>(page.numberLabel(row).widget());
            const double width = QFontMetricsF(label->font()).horizontalAdvance(label->text());
            const QRect box = label->geometry();
            // A right-aligned label's text ends at its box's right edge, and a left-aligned one
            // starts at its left edge. The number span covers every label's text in the half.
            const bool right = label->alignment() & Qt::AlignRight;
            number.from =
                std::min(number.from, right ? box.left() + box.width() - width : double(box.left()));
            number.to = std::max(number.to, right ? double(box.left() + box.width()) : box.left() + width);
        }
        const Span time = boxOf(page.sec(first));
        // The time is taken as four characters and three blanks wide in the cell's font, measured
        // from the cell's left edge.
        const double paceStart = time.from + cellMetrics.horizontalAdvance(QStringLiteral("0:00   "));
        const std::pair<const char*, Span> columns[] = {
            {"#", number},
            {"Yr", boxOf(page.ans(first))},
            {"Ri", boxOf(page.rans(first))},
            {"Ti", {time.from, paceStart}},
            {"TC", {paceStart, time.to}},
            {"Ex", boxOf(page.exp(first))},
        };
        for (std::size_t c = 0; c < std::size(columns); ++c) {
            // Headings for rows 28 to 41 start at index 6.
            const auto& [name, span] = headings.at(6 * half + c);
            const double centre = (span.from + span.to) / 2;
            ASSERT_EQ(name, QString::fromLatin1(columns[c].first));
            EXPECT_TRUE(columns[c].second.holds(centre))
                << columns[c].first << " at " << centre << " over " << columns[c].second.from << "-"
                << columns[c].second.to;
            // The centre must also lie outside every other column, so a heading sitting on a
            // shared edge fails.
            for (std::size_t other = 0; other < std::size(columns); ++other) {
                if (other != c) {
                    EXPECT_FALSE(columns[other].second.holds(centre))
                        << columns[c].first << " at " << centre << " stands over " << columns[other].first;
                }
            }
        }
    }
}

TEST(AnswerPageDesign, FigureControlsWaitHidden) {
    // vanto1mx is used because its page carries the figure for question 9.
    TestProgram program(edition("vanto1mx"));
    Form3& page = program.screens.form3();
    EXPECT_EQ(placeOf(page.test1q9pic), (Place{5880, 360, 2295, 1215}));
    // The picture is loaded at design even though the control starts hidden.
    EXPECT_FALSE(page.test1q9pic.picture().isNull()) << "the chart of question 9";
    EXPECT_EQ(placeOf(page.Shape1), (Place{6480, 840, 855, 495}));
    EXPECT_EQ(page.Shape1.kind(), ShapeKind::Rectangle);
    EXPECT_EQ(page.Shape1.fillColor(), 0xFF8080);
    EXPECT_EQ(placeOf(page.Shape2), (Place{6480, 360, 855, 975}));
    EXPECT_EQ(page.Shape2.kind(), ShapeKind::Circle);
    EXPECT_EQ(page.Shape2.fillColor(), 0xFF8080);
    for (const Control* figure :
         std::initializer_list<const Control*>{&page.test1q9pic, &page.Shape1, &page.Shape2})
        EXPECT_FALSE(figure->visible()) << figure->name().toStdString();
}

} // namespace
} // namespace vanto::test
