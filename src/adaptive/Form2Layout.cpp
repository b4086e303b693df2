/*
 * Places the question, answer and button controls on each running tick, by section kind and by
 * screen width class. layoutStep chooses the math or the verbal path. Math kinds use a narrow or a
 * wide layout, except at positions 2 and 9, where kFigures rows move the question box and show or
 * hide the figures. Verbal kinds put the question beside a passage box when the position falls in
 * a passage group, and across the screen otherwise. The free functions decide narrowness, the
 * passage group and the passage text without touching controls.
 */
#include "adaptive/Form2Layout.h"

#include "adaptive/Form2.h"
#include "editions/Edition.h"
#include "platform/NumberText.h"
#include "platform/Units.h"
#include "shared/Module1.h"

#include <algorithm>
#include <span>

namespace vanto {

namespace {

// Fields run top, height, left, width, unlike setPlace's left, top, width, height; placeQuestion
// does the reordering.
struct Place {
    int top;
    int height;
    int left;
    int width;
};

// --- Math kinds (0 and 2): the question layout at every position but the two figure positions.

struct QuestionLayout {
    Place question;
    int circleLeft;
    int answerLeft;
    int answerWidth;
    int answercWidth;
};

// The wide layout shifts the question right by 1180 (1100 to 2280) and the circles and answers by
// 1200; only answer C also widens there, from 7000 to 7500.
constexpr QuestionLayout kNarrowQuestion{{600, 2100, 1100, 7100}, 1300, 1640, 7000, 7000};
constexpr QuestionLayout kWideQuestion{{600, 2100, 2280, 7100}, 2500, 2840, 7000, 7500};
// Circles and answer boxes pair by pair, in both width classes.
constexpr int kMathAnswerTops[] = {2780, 3400, 4000, 4600, 5200};

// --- Math kinds at positions 2 and 9: the question box moves down under a figure, or stays.

enum class Show { Keep, Shown, Hidden };
// Any lets a row apply in both width classes; Narrow and Wide rows apply in one class only.
enum class Width { Any, Narrow, Wide };

// Rows are matched on position, test number and width class, and only the first match is applied.
struct FigureRow {
    int position;
    int testNumber;
    Width width;
    int questionTop;
    int questionHeight;
    Show rectangle; // Shape1
    Show circle;    // Shape2
    Show chart;     // test1q9pic
    bool greenAtStartLevel;
};

// Keep leaves a control as the previous position left it. Position 9 of test 1 has one row per
// width class; other tests with no row here change nothing at the figure positions.
constexpr FigureRow kFigures[] = {
    // A semicircle standing on a rectangle, light green when asked at the start level.
    {2, 1, Width::Any, 1400, 1300, Show::Shown, Show::Shown, Show::Keep, true},
    {2, 2, Width::Any, 1400, 1300, Show::Shown, Show::Keep, Show::Keep, false},
    // The chart; on a narrow screen the shapes show beneath it, covered by it.
    {9, 1, Width::Narrow, 1400, 1300, Show::Shown, Show::Shown, Show::Shown, false},
    {9, 1, Width::Wide, 1400, 1300, Show::Keep, Show::Keep, Show::Shown, false},
    // The rectangle beneath the question box, which covers it.
    {9, 2, Width::Any, 600, 2100, Show::Shown, Show::Keep, Show::Keep, false},
    {2, 5, Width::Any, 600, 2100, Show::Keep, Show::Hidden, Show::Keep, false},
    {9, 5, Width::Any, 600, 2100, Show::Keep, Show::Hidden, Show::Keep, false},
};

// Math positions that go to layoutFigure instead of the plain question layout.
constexpr int kFigurePositions[] = {2, 9};

// --- Verbal and the second exam's other kinds (1, 3 and 4).

constexpr PassageGroup kVerbalGroups[] = {{2, 4}, {12, 15}, {22, 25}, {32, 34}};
// Groups for the second exam's verbal kind; the first exam's verbal kind and the analytical kind
// share kVerbalGroups.
constexpr PassageGroup kQurVerbalGroups[] = {{8, 10}, {12, 15}, {22, 25}};

struct VerbalLayout {
    Place question;
    int circleLeft;
    int answerLeft;
    int answerWidth;
};

// The question starts at 4450, just right of the passage box, which ends at 4395 (60 + 4335).
constexpr VerbalLayout kBesidePassage{{450, 2300, 4450, 4900}, 4450, 4810, 4500};
// Only the wide first-exam verbal kind widens the question beside the passage, from 4900 to 5000.
constexpr int kWideVerbalQuestionBesidePassage = 5000;
// The narrow across layout also serves the analytical kind on wide screens; see layoutVerbal.
constexpr VerbalLayout kAcrossNarrow{{450, 2235, 980, 7485}, 980, 1300, 8000};
constexpr VerbalLayout kAcrossWide{{480, 2230, 1080, 7485}, 1080, 1400, 8000};

// --- The bottom row, Hide Time excepted (it stays at Left 120).

constexpr int kNarrowButtonLefts[] = {1180, 2620, 4060, 5500, 6940};
// Each wide left is the narrow left plus 1200, keeping the 1440 step between buttons.
constexpr int kWideButtonLefts[] = {2380, 3820, 5260, 6700, 8140};

bool isMathKind(int sectionKind) {
    return sectionKind == section::kVantoMath || sectionKind == section::kQurMath;
}

// Keep writes nothing, so the control keeps whatever visibility it already had.
void apply(Control& control, Show show) {
    if (show != Show::Keep)
        control.setVisible(show == Show::Shown);
}

void placeQuestion(TextBox& box, const Place& place) {
    box.setPlace(place.left, place.top, place.width, place.height);
}

} // namespace

// toInt() yields 0 when the trimmed text is not a number, so an unreadable width also counts as
// narrow; " 12000" gives 12000 and is wide.
bool isNarrowScreen(const QString& screenWidth) {
    return screenWidth.trimmed().toInt() < 12000;
}

// Kinds other than the three verbal ones leave the span empty, so math kinds always get nullopt.
// Bounds are inclusive: position 12 or 15 gives {12, 15}.
std::optional<PassageGroup> passageGroupAt(int sectionKind, int position) {
    std::span<const PassageGroup> groups;
    if (sectionKind == section::kVantoVerbal || sectionKind == section::kQurAnalytical)
        groups = kVerbalGroups;
    else if (sectionKind == section::kQurVerbal)
        groups = kQurVerbalGroups;
    for (const PassageGroup& group : groups)
        if (position >= group.first && position <= group.last)
            return group;
    return std::nullopt;
}

// The analytical kind always gets the heading and two breaks. The first-exam verbal kind gets the
// heading and one break only on narrow screens and only for its first group, the one starting at
// 2. Every other case shows the bare passage.
QString passageBoxText(int sectionKind, bool narrow, PassageGroup group, const QString& passage,
                       const QString& paragraphBreak) {
    const auto heading = [&group] {
        return QStringLiteral("Questions ") + plain(static_cast<long long>(group.first)) +
               QStringLiteral(" - ") + plain(static_cast<long long>(group.last));
    };
    if (sectionKind == section::kQurAnalytical)
        return heading() + paragraphBreak + paragraphBreak + passage;
    if (sectionKind == section::kVantoVerbal && narrow && group.first == kVerbalGroups[0].first)
        return heading() + paragraphBreak + passage;
    return passage;
}

// On narrow screens each path places the buttons itself, at the narrow lefts; on wide screens they
// are placed here, after either path.
void Form2::layoutStep() {
    const bool narrow = isNarrowScreen(record().screenWidth);
    if (isMathKind(record().sectionKind))
        layoutMath(narrow);
    else
        layoutVerbal(narrow);
    if (!narrow)
        placeButtons(false);
}

// Figure positions return early, so they skip this function's narrow button placement.
void Form2::layoutMath(bool narrow) {
    const int position = record().position;
    if (std::ranges::find(kFigurePositions, position) != std::end(kFigurePositions)) {
        layoutFigure(narrow);
        return;
    }
    const QuestionLayout& layout = narrow ? kNarrowQuestion : kWideQuestion;
    placeQuestion(Questiontext, layout.question);
    // The second question box follows the question box only on narrow screens; in the wide class
    // it keeps its earlier place.
    if (narrow)
        placeQuestion(questiontext2, layout.question);
    const auto circles = this->circles();
    const auto boxes = answerBoxes();
    // The same index picks the circle, the box and the top, so each circle shares its answer box's
    // top.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        circles[i]->setPlace(layout.circleLeft, kMathAnswerTops[i], circles[i]->width(),
                             circles[i]->height());
        const int width = boxes[i] == &answerc ? layout.answercWidth : layout.answerWidth;
        boxes[i]->setPlace(layout.answerLeft, kMathAnswerTops[i], width, boxes[i]->height());
    }
    // Clears any figure or passage left over from the previous position.
    for (Control* figure : std::initializer_list<Control*>{&Shape1, &Shape2, &test1q9pic, &rcbox})
        figure->setVisible(false);
    if (narrow)
        placeButtons(true);
}

void Form2::layoutFigure(bool narrow) {
    // Everything a row does not name keeps the place of the position before, which stood in the
    // question layout.
    rcbox.setVisible(false);
    // Matched on test number as well as position, so a test with no row leaves the screen as it
    // was.
    const Module1& m = record();
    for (const FigureRow& row : kFigures) {
        if (row.position != m.position || row.testNumber != m.testNumber)
            continue;
        // A row for the wrong width class is skipped: a Narrow row needs narrow to be true, a Wide
        // row needs it false.
        if (row.width != Width::Any && (row.width == Width::Narrow) != narrow)
            continue;
        // Only the top and height change; the left and width stay as the question layout set them.
        Questiontext.setPlace(Questiontext.left(), row.questionTop, Questiontext.width(), row.questionHeight);
        apply(Shape1, row.rectangle);
        apply(Shape2, row.circle);
        apply(test1q9pic, row.chart);
        // Once green the figure stays green: nothing writes the design fill back.
        if (row.greenAtStartLevel && m.levelOffset == m.questionsPerLevel) {
            // Only the first row sets greenAtStartLevel, so only test 1's position 2 can turn the
            // shapes green.
            Shape1.setFillColor(colors::kLightGreen);
            Shape2.setFillColor(colors::kLightGreen);
        }
        // The first matching row ends the search; with no match the controls stay as the previous
        // position left them.
        return;
    }
}

// A position in a passage group gets the beside-passage layout and the passage text; any other
// position gets an across layout and the passage box hidden.
void Form2::layoutVerbal(bool narrow) {
    const Module1& m = record();
    const std::optional<PassageGroup> group = passageGroupAt(m.sectionKind, m.position);
    VerbalLayout layout = kBesidePassage;
    if (group) {
        if (!narrow && m.sectionKind == section::kVantoVerbal)
            layout.question.width = kWideVerbalQuestionBesidePassage;
        rcbox.setVisible(true);
        // The passage is stored under the group's first position, so every question in the group
        // shows the same text.
        const QString& passage = m.passage[static_cast<std::size_t>(group->first)];
        rcbox.setText(passageBoxText(m.sectionKind, narrow, *group, passage, m.paragraphBreak));
    } else {
        // The analytical kind takes the narrow across layout even on wide screens.
        layout = narrow || m.sectionKind == section::kQurAnalytical ? kAcrossNarrow : kAcrossWide;
        rcbox.setVisible(false);
    }
    placeQuestion(Questiontext, layout.question);
    // The circles and answer boxes keep their design Tops in these kinds.
    for (OptionButton* circle : circles())
        circle->setLeft(layout.circleLeft);
    for (TextBox* box : answerBoxes())
        box->setPlace(layout.answerLeft, box->top(), layout.answerWidth, box->height());
    if (narrow)
        placeButtons(true);
}

// The five buttons pair index by index with the five lefts in either table; Hide Time is not in
// the list.
void Form2::placeButtons(bool narrow) {
    const int* lefts = narrow ? kNarrowButtonLefts : kWideButtonLefts;
    CommandButton* buttons[] = {&Nextquestion, &pause, &quit, &Command1, &helpbutt};
    for (int i = 0; i < 5; ++i)
        buttons[i]->setLeft(lefts[i]);
}

} // namespace vanto
