#include "answers/Form3.h"

#include "platform/Units.h"

#include <QPixmap>

namespace vanto {

namespace {

constexpr int kLightRedButton = 0x8080FF;
constexpr int kPaleYellowButton = 0xC0FFFF;
constexpr int kDarkBlue = 0xC00000;
constexpr int kFigureBlue = 0xFF8080;

const Font kSansSerif{QStringLiteral("MS Sans Serif"), 8.25, false};
const Font kSansSerifBold{QStringLiteral("MS Sans Serif"), 8.25, true};
const Font kArial{QStringLiteral("Arial"), 8.25, false};
// The column header places its headings with runs of blanks, written for the blank and letter
// widths of the design's bold sans serif. Its narrow substitute has narrower blanks, which would
// move each heading over the column before its own; DejaVu Sans Bold has the widths that put
// every heading over its column.
const Font kHeaderFont{QStringLiteral("DejaVu Sans"), 8.25, true};

// The results table is two columns of rows: rows 1-27 on the left, 28-41 beside them.
constexpr int kSecondColumnRow = 28;
constexpr int kSecondColumnShift = 2160;
constexpr int kFirstTop = 360;
constexpr int kRowPitch = 240;

constexpr int kAnsLeft = 360;
constexpr int kRansLeft = 720;
constexpr int kSecLeft = 960;
constexpr int kExpLeft = 1800;
constexpr int kCellHeight = 195;
constexpr int kTallCell = 285;

// Each row's number label (the labels were named as they were drawn, not by row), its place
// and alignment, and the cells that differ from the rest: taller ones and odd names.
struct RowDesign {
    int labelNumber;
    int labelLeft;
    int labelWidth;
    Alignment labelAlignment;
    int labelHeight = 255;
    int ansHeight = kCellHeight;
    int ransHeight = kCellHeight;
    const char* ansName = nullptr; // nullptr: "ans" and the row number
    const char* ransName = nullptr;
};

constexpr Alignment R = Alignment::Right;
constexpr Alignment L = Alignment::Left;
constexpr int T = kTallCell;
constexpr int N = kCellHeight;

constexpr RowDesign kRowDesign[kResultRows] = {
    {1, -120, 375, R},                               // row 1
    {2, -240, 495, R},                               // row 2
    {3, -120, 375, R, 255, T},                       // row 3
    {4, 0, 255, R, 255, T, T},                       // row 4
    {5, 0, 255, R, 255, N, T},                       // row 5
    {9, 0, 255, R},                                  // row 6
    {10, 0, 255, R},                                 // row 7
    {11, 0, 255, R},                                 // row 8
    {12, 0, 255, R},                                 // row 9
    {20, 120, 255, L, 255, N, T},                    // row 10
    {19, 120, 255, L},                               // row 11
    {18, 120, 255, L},                               // row 12
    {21, 120, 255, L},                               // row 13
    {16, 120, 255, L},                               // row 14
    {17, 120, 255, L},                               // row 15
    {15, 120, 255, L},                               // row 16
    {14, 120, 255, L, 255, N, N, "ANS17"},           // row 17
    {13, 120, 255, L, 255, N, T, "ANS18"},           // row 18
    {22, 120, 255, L, 255, N, T, "ANS19"},           // row 19
    {23, 120, 255, L},                               // row 20
    {24, 120, 255, L},                               // row 21
    {25, 120, 255, L, 255, N, N, nullptr, "raNS22"}, // row 22
    {26, 120, 255, L, 255, N, N, nullptr, "RANS23"}, // row 23
    {27, 120, 255, L, 255, N, T},                    // row 24
    {28, 120, 255, L, 495, N, T},                    // row 25
    {34, 120, 255, L, 495},                          // row 26
    {35, 120, 255, L, 495},                          // row 27
    {42, 2160, 375, R},                              // row 28
    {41, 2280, 255, R},                              // row 29
    {40, 2280, 255, R, 255, N, T},                   // row 30
    {39, 2280, 255, R, 255, N, T},                   // row 31
    {38, 2280, 255, R, 255, N, T},                   // row 32
    {37, 2280, 255, R},                              // row 33
    {36, 2280, 255, R},                              // row 34
    {30, 2280, 255, R, 255, N, T},                   // row 35
    {31, 2280, 255, R, 255, N, T},                   // row 36
    {32, 2280, 255, R, 255, N, T},                   // row 37
    {43, 2280, 255, R},                              // row 38
    {29, 2280, 255, R},                              // row 39
    {8, 2280, 255, R},                               // row 40
    {7, 2280, 255, R},                               // row 41
};

QString cellName(const char* special, const char* column, int row) {
    return special ? QString::fromLatin1(special) : QString::fromLatin1(column) + QString::number(row);
}

// The buttons below the score, and the print button above the text area.
struct ButtonDesign {
    CommandButton& button;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    int backColor;
    bool visible;
};

} // namespace

void Form3::design() {
    setWindowKind(WindowKind::MaximisedFixed);
    setCaption(QStringLiteral("ANSWER PAGE: Click \"How to..\" for column explanations."));
    setBackColor(colors::kWhite);
    setDesignSize(10830, 7500);

    Label44.setCaption(QStringLiteral("#   Yr  Ri   Ti   TC   Ex     #  Yr  Ri  Ti   TC   Ex"));
    Label44.setPlace(120, 0, 4215, 255);
    Label44.setFont(kHeaderFont);
    Label44.setForeColor(kDarkBlue);
    Line3.setEnds(120, 240, 4320, 240);

    createRows();

    Text1.setPlace(2160, 3720, 2055, 735);
    Text1.setFont(kSansSerifBold);
    scoretext.setPlace(2160, 4560, 2055, 735);
    scoretext.setForeColor(colors::kBlack);
    scoretext.setVisible(false);

    const ButtonDesign buttons[] = {
        {Command2, "How to use this page", 2160, 5880, 975, 975, kLightRedButton, true},
        {Command5, "Print Screen", 3240, 5880, 1095, 255, kSystemButtonFace, false},
        {Command3, "Save Test", 3240, 6240, 1095, 255, kSystemButtonFace, true},
        {Command1, "Quit ", 3240, 6600, 1095, 255, kSystemButtonFace, true},
        {Command4, "Print Text Area", 4440, 0, 1455, 255, kPaleYellowButton, false},
    };
    for (const ButtonDesign& b : buttons) {
        b.button.setCaption(QString::fromLatin1(b.caption));
        b.button.setPlace(b.left, b.top, b.width, b.height);
        b.button.setBackColor(b.backColor);
        b.button.setFont(kSansSerif);
        b.button.setVisible(b.visible);
    }
    Command2.setFontBold(true);

    for (TextBox* area : {&expq, &Text2}) {
        area->setPlace(4440, 240, 5415, 6615);
        area->setFont(kArial);
    }
    expq.setText(QStringLiteral("Press \"How to use this page\" for column explanations.\r\n"));
    Text2.setVisible(false);

    test1q9pic.setPlace(5880, 360, 2295, 1215);
    test1q9pic.setPicture(QPixmap(QStringLiteral(":/vanto/images/test1-question9-chart.png")));
    test1q9pic.setVisible(false);
    Shape1.setPlace(6480, 840, 855, 495);
    Shape1.setFillColor(kFigureBlue);
    Shape1.setBackColor(kLightRedButton);
    Shape1.setVisible(false);
    Shape2.setPlace(6480, 360, 855, 975);
    Shape2.setFillColor(kFigureBlue);
    Shape2.setVisible(false);

    // The column help covers the text area (and a figure above it) whenever it is open.
    std::vector<Control*> stacking{&Text2,    &expq,     &test1q9pic, &Command4, &Command1,
                                   &Command3, &Command5, &Command2,   &Text1};
    for (int row = 1; row <= kResultRows; ++row)
        stacking.insert(stacking.end(), {&exp(row), &sec(row), &rans(row), &ans(row)});
    setStackingOrder(stacking);

    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Command1.onClick([this] { Command1_Click(); });
}

void Form3::createRows() {
    for (int row = 1; row <= kResultRows; ++row) {
        const RowDesign& d = kRowDesign[row - 1];
        const bool second = row >= kSecondColumnRow;
        const int top = kFirstTop + kRowPitch * (row - (second ? kSecondColumnRow : 1));
        const int shift = second ? kSecondColumnShift : 0;
        ResultRow& r = m_rows.at(row);

        r.number = std::make_unique<Label>(*this, QStringLiteral("Label%1").arg(d.labelNumber));
        r.number->setCaption(QString::number(row) + QLatin1Char('.'));
        r.number->setPlace(d.labelLeft, top, d.labelWidth, d.labelHeight);
        r.number->setAlignment(d.labelAlignment);
        r.number->setFont(kSansSerif);

        r.ans = std::make_unique<TextBox>(*this, cellName(d.ansName, "ans", row),
                                          TextBoxStyle{.multiLine = false, .alignment = Alignment::Centre});
        r.ans->setPlace(kAnsLeft + shift, top, 375, d.ansHeight);
        r.ans->setFont(kSansSerifBold);
        r.ans->setToolTip(QStringLiteral("Your answer"));

        r.rans = std::make_unique<TextBox>(*this, cellName(d.ransName, "rans", row),
                                           TextBoxStyle{.multiLine = false});
        r.rans->setPlace(kRansLeft + shift, top, 255, d.ransHeight);
        r.rans->setFont(kSansSerifBold);
        r.rans->setToolTip(QStringLiteral("Right answer"));

        r.sec = std::make_unique<TextBox>(*this, QStringLiteral("sec%1").arg(row),
                                          TextBoxStyle{.multiLine = false});
        r.sec->setPlace(kSecLeft + shift, top, 855, kCellHeight);
        r.sec->setFont(kSansSerif);
        r.sec->setToolTip(QStringLiteral("Time taken to answer this question"));

        r.exp = std::make_unique<CommandButton>(*this, QStringLiteral("exp%1").arg(row));
        r.exp->setPlace(kExpLeft + shift, top, 255, kCellHeight);
        r.exp->setBackColor(colors::kLightGreen);
        r.exp->setToolTip(QStringLiteral("Click for explanation"));
        r.exp->onClick([this, row] { expClick(row); });
    }
}

} // namespace vanto
