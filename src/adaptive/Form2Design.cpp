/*
 * Builds the test screen's controls once, from static tables. Each table row names a Form2 member
 * through a pointer-to-member and gives its caption, place, font and colours, so one loop per
 * control type can set many differently named controls. After the tables, the controls that only
 * some questions need are hidden. Edition flags then adjust a few colours and tips, and the
 * stacking order, tab order and click handlers are set. Later ticks move many of these controls
 * again, but the fonts, captions and tips written here stay.
 */
#include "adaptive/Form2.h"

#include "editions/Edition.h"
#include "platform/Units.h"

#include <QPixmap>

namespace vanto {

namespace {

constexpr int kDarkRed = 0x0000C0;
constexpr int kDarkBlue = 0xC00000;
constexpr int kLightBlue = 0xFF8080;

// Text boxes and buttons all use this face; labels instead name their own face row by row.
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// A label's design row: the member pointer picks the label, and the Latin-1 caption and tip are
// converted when design() applies the row.
struct LabelDesign {
    Label Form2::*label;
    const char* caption;
    int left, top, width, height;
    const char* face;
    double fontSize;
    bool bold;
    int foreColor;
    Alignment alignment;
    bool visible;
    const char* toolTip;
};

// Tip for the pace label; an edition flag in design() can swap it for a shorter one.
constexpr const char* kPaceTip =
    "This is the Test Cadentor pace, it tells you approximately what question you "
    "should be on to finish the CAT on time.";
constexpr const char* kTimeTip =
    "This is time remaining. Note: time remaining does not show seconds until the "
    "last 5 minutes (as on test day).";
// Shown at the start beside the pace; the running tick hides startlabel once more than 20 seconds
// have passed.
constexpr const char* kStartHint = "The top number is the Test Cadentor pace, which will tell you "
                                   "approximately what question you should be on.";

// Every label has a white background; the placeholders "pace", "time", "Section name" and
// "Question#" stand until the first running tick.
const LabelDesign kLabels[] = {
    {&Form2::pace, "pace", 0, 0, 615, 255, "MS Sans Serif", 9.75, false, colors::kBlack, Alignment::Centre,
     true, kPaceTip},
    {&Form2::TIMELEFT, "time", -120, 240, 855, 255, "MS Sans Serif", 9.75, true, kDarkRed, Alignment::Centre,
     true, kTimeTip},
    {&Form2::startlabel, kStartHint, 720, 0, 3375, 495, "Arial", 6.75, false, colors::kRed, Alignment::Left,
     true, ""},
    {&Form2::sectionname, "Section name", 1800, 120, 1695, 255, "MS Sans Serif", 8.25, false,
     kSystemWindowText, Alignment::Left, true, ""},
    {&Form2::pauseflash, "test is paused", 3600, 120, 2175, 375, "MS Sans Serif", 12, true, kDarkBlue,
     Alignment::Left, false, ""},
    {&Form2::Questnum, "Question#", 6240, 120, 2055, 255, "MS Sans Serif", 8.25, false, kSystemWindowText,
     Alignment::Left, true, ""},
};

// Text boxes differ only in place, size, weight and background; every box gets the sans-serif face
// and black text in the loop.
struct TextBoxDesign {
    TextBox Form2::*box;
    int left, top, width, height;
    double fontSize;
    bool bold;
    int backColor;
};

// Each answer box starts 20 below its circle's top in kCircleTops (answera at 2880, circle a at
// 2900). Text2 is the help box and alone takes the system window background.
const TextBoxDesign kTextBoxes[] = {
    {&Form2::Questiontext, 1800, 1560, 8205, 975, 9.75, true, colors::kWhite},
    {&Form2::questiontext2, 1920, 600, 7695, 1815, 9.75, true, colors::kWhite},
    {&Form2::rcbox, 60, 600, 4335, 5325, 8.25, false, colors::kWhite},
    {&Form2::Text2, 2280, 720, 5535, 5175, 9.75, false, kSystemWindow},
    {&Form2::answera, 1560, 2880, 8775, 600, 8.25, true, colors::kWhite},
    {&Form2::answerb, 1560, 3480, 8775, 600, 8.25, true, colors::kWhite},
    {&Form2::answerc, 1560, 4080, 8775, 600, 8.25, true, colors::kWhite},
    {&Form2::answerd, 1560, 4680, 8775, 600, 8.25, true, colors::kWhite},
    {&Form2::answere, 1320, 5280, 9015, 840, 8.25, true, colors::kWhite},
};

// Paired index by index with kCircleTops; the loop in design() runs over all five entries of both.
constexpr OptionButton Form2::*kCircles[] = {&Form2::a, &Form2::b, &Form2::C, &Form2::D, &Form2::E};
constexpr int kCircleTops[] = {2900, 3500, 4100, 4700, 5300};

// Buttons share one row: the loop gives each the top 6120 and height 315, so a row holds only its
// left, width and texts.
struct ButtonDesign {
    CommandButton Form2::*button;
    const char* caption;
    int left;
    int width;
    const char* toolTip;
};

// Lefts step by 1440 from 2040 (2040, 3480, 4920, 6360, 7800); placeButtons later moves all of
// these except Hide Time.
const ButtonDesign kButtons[] = {
    {&Form2::Command2, "Hide Time", 120, 855, "Hide or Display time"},
    {&Form2::Nextquestion, "Next Question", 2040, 1215, "Press twice to continue"},
    {&Form2::pause, "Pause", 3480, 1215, "Press to Pause, press again to re-start"},
    {&Form2::quit, "Quit", 4920, 1215, "Quit test"},
    {&Form2::Command1, "End Section", 6360, 1215, "End section and go to review page"},
    {&Form2::helpbutt, "Help", 7800, 1215, "Pause test and get help"},
};

} // namespace

// Must run before the layout code, which moves controls from the places set here and keeps the
// sizes given here.
void Form2::design() {
    setCaption(QStringLiteral("VANTO/QUR TEST"));
    setBackColor(colors::kWhite);
    setWindowKind(WindowKind::Maximised);

    // Every label gets a white background whatever its row says; visibility comes from the row, so
    // "test is paused" starts hidden.
    for (const LabelDesign& d : kLabels) {
        Label& label = this->*d.label;
        label.setCaption(QString::fromLatin1(d.caption));
        label.setPlace(d.left, d.top, d.width, d.height);
        label.setFont({QString::fromLatin1(d.face), d.fontSize, d.bold});
        label.setForeColor(d.foreColor);
        label.setBackColor(colors::kWhite);
        label.setAlignment(d.alignment);
        label.setVisible(d.visible);
        label.setToolTip(QString::fromLatin1(d.toolTip));
    }
    // The line runs at Top 240, where the time label begins, under the pace label.
    Line1.setEnds(0, 240, 680, 240);

    for (const TextBoxDesign& d : kTextBoxes) {
        TextBox& box = this->*d.box;
        box.setPlace(d.left, d.top, d.width, d.height);
        box.setFont({kSansSerif, d.fontSize, d.bold});
        box.setForeColor(colors::kBlack);
        box.setBackColor(d.backColor);
    }
    // These three overlay the question area, so they start hidden: the second question box, the
    // passage box and the help box.
    questiontext2.setVisible(false);
    rcbox.setVisible(false);
    Text2.setVisible(false);

    test1q9pic.setPlace(3960, 360, 2295, 1215);
    test1q9pic.setBackColor(colors::kWhite);
    // Loaded from the Qt resource system; it stays hidden until a figure row for position 9 shows
    // it.
    test1q9pic.setPicture(QPixmap(QStringLiteral(":/vanto/images/test1-question9-chart.png")));
    test1q9pic.setVisible(false);

    // The figure of question 2: a semicircle standing on a rectangle. The circle is centred in its
    // taller box (Tops 420 to 1275) and the rectangle, drawn above it, covers its lower half.
    Shape1.setPlace(4140, 840, 855, 495);
    Shape2.setPlace(4140, 360, 855, 975);
    // Both shapes start light blue and hidden; a figure row can turn them green, and nothing here
    // runs again to undo that.
    for (Shape* shape : {&Shape1, &Shape2}) {
        shape->setFillColor(kLightBlue);
        shape->setVisible(false);
    }

    // The count 5 matches both kCircles and kCircleTops; circles keep the left 1200 until layout
    // moves them.
    for (int i = 0; i < 5; ++i) {
        OptionButton& circle = this->*kCircles[i];
        circle.setPlace(1200, kCircleTops[i], 255, 255);
        circle.setBackColor(colors::kWhite);
    }

    for (const ButtonDesign& d : kButtons) {
        CommandButton& button = this->*d.button;
        button.setCaption(QString::fromLatin1(d.caption));
        button.setPlace(d.left, 6120, d.width, 315);
        button.setFont({kSansSerif, 8.25, false});
        button.setBackColor(colors::kGrey);
        button.setToolTip(QString::fromLatin1(d.toolTip));
    }
    setDefaultButton(&Nextquestion);

    const Edition& edition = m_program.edition;
    // Edition flags only override the table values after the loops, so the tables hold the default
    // look.
    if (edition.plainTimeLabel) {
        TIMELEFT.setForeColor(kSystemWindowText);
        TIMELEFT.setFontBold(false);
    }
    if (edition.blackStartHint)
        startlabel.setForeColor(colors::kBlack);
    if (edition.shortPaceToolTip)
        pace.setToolTip(QStringLiteral("This is the Test Cadentor pace"));

    setStackingOrder({&test1q9pic, &questiontext2,
                      &Text2,      &Questiontext,
                      &rcbox,      &helpbutt,
                      &Command2,   &Command1,
                      &E,          &D,
                      &C,          &b,
                      &a,          &pause,
                      &quit,       &Nextquestion,
                      &answere,    &answerd,
                      &answerc,    &answerb,
                      &answera});
    // The first focus goes to Next Question: an answer circle taking it would choose answer A for
    // the user.
    setTabOrder({&Nextquestion, &a, &b, &C, &D, &E, &pause, &quit, &Command1, &helpbutt, &Command2});

    // Each lambda captures this; the controls are members of the form, so a handler cannot outlive
    // the form it calls into.
    a.onClick([this] { a_Click(); });
    b.onClick([this] { b_Click(); });
    C.onClick([this] { C_Click(); });
    D.onClick([this] { D_Click(); });
    E.onClick([this] { E_Click(); });
    Nextquestion.onClick([this] { Nextquestion_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    pause.onClick([this] { pause_Click(); });
    quit.onClick([this] { quit_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    helpbutt.onClick([this] { helpbutt_Click(); });
}

} // namespace vanto
