/*
 * Lays out the introduction screen once, at construction. It sets the form's caption, color and
 * size, then the title label. The five command buttons and three skill options are each placed
 * from a small table and styled in one loop, followed by the text box. It then fixes a tab order
 * whose first entries depend on the edition, sets the stacking order, and binds every control's
 * click to the Form1 handler of the same name.
 */
#include "intro/Form1.h"

#include "editions/Edition.h"
#include "platform/Units.h"

namespace vanto {

namespace {

constexpr int kLightGreenButton = 0x80FF80;
constexpr int kLightRedButton = 0x8080FF;

const Font kSansSerif{QStringLiteral("MS Sans Serif"), 8.25, false};

} // namespace

void Form1::design() {
    setCaption(QStringLiteral("VANTO/QUR INTRODUCTION"));
    setBackColor(colors::kGrey);
    setDesignSize(9480, 6465);

    Label1.setCaption(QStringLiteral("Math Section Test I: V. 1.4"));
    Label1.setPlace(120, 0, 6855, 375);
    Label1.setFont({QStringLiteral("Arial"), 17.25, true});
    Label1.setForeColor(colors::kBlack);
    Label1.setBackColor(colors::kGrey);

    // The buttons share one left edge and width and differ only in caption, top, height and back
    // color. The Instructions button starts light yellow, the color showText gives the chosen text
    // button, which matches the instruction text shown at load.
    const struct {
        CommandButton& button;
        const char* caption;
        int top;
        int height;
        int backColor;
    } buttons[] = {
        {helpbutt, "Instructions", 480, 375, colors::kLightYellow},
        {cadentorbutt, "About the Test Cadentor", 960, 375, kSystemButtonFace},
        {hintsbutt, "How to buy", 1440, 375, kSystemButtonFace},
        {Command4, "Press to Start", 2280, 735, kLightGreenButton},
        {Command1, "Review Prior Test", 3120, 495, kLightRedButton},
    };
    for (const auto& b : buttons) {
        b.button.setCaption(QString::fromLatin1(b.caption));
        b.button.setPlace(240, b.top, 1815, b.height);
        b.button.setBackColor(b.backColor);
        b.button.setFont(kSansSerif);
    }
    // Applied after the loop because the loop gives every button the shared plain font; Command1
    // then gets Arial in place of it.
    Command4.setFontBold(true);
    Command1.setFont({QStringLiteral("Arial"), 8.25, false});

    Label3.setCaption(
        QStringLiteral("Set your skill level for the Test Cadentor  (see above- About Test Cadentor for "
                       "more information). This does not adjust the skill level of the test, only the "
                       "Test Cadentor's speed."));
    Label3.setPlace(120, 3720, 2655, 1095);
    Label3.setBackColor(colors::kGrey);
    Label3.setFont(kSansSerif);

    const struct {
        OptionButton& option;
        const char* caption;
        int top;
        int width;
    } options[] = {
        {high, "High (>84 Percentile)", 4680, 2055},
        {medium, "Medium (50-84 Percentile)", 5040, 2175},
        {low, "Low Scorer (<50 Percentile)", 5400, 2415},
    };
    for (const auto& o : options) {
        o.option.setCaption(QString::fromLatin1(o.caption));
        o.option.setPlace(120, o.top, o.width, 495);
        o.option.setBackColor(colors::kGrey);
        o.option.setFont(kSansSerif);
    }

    Text2.setPlace(2760, 480, 6135, 5415);
    Text2.setFont({QStringLiteral("MS Sans Serif"), 9.75, false});
    Text2.setForeColor(colors::kBlack);

    // The skill option first in the tab order is selected when the screen is first shown.
    std::vector<Control*> first{&medium, &high, &low};
    // When the edition names Low first, the options run low, high, medium; otherwise they run
    // medium, high, low. The remaining controls follow in one fixed order either way.
    if (m_program.edition.firstSkillOption == SkillOption::Low)
        first = {&low, &high, &medium};
    std::vector<Control*> order = first;
    for (Control* control : std::initializer_list<Control*>{&Command4, &Label1, &Label3, &helpbutt,
                                                            &hintsbutt, &cadentorbutt, &Text2, &Command1})
        order.push_back(control);
    setTabOrder(std::move(order));
    setStackingOrder(
        {&Text2, &low, &medium, &high, &Command1, &Command4, &hintsbutt, &cadentorbutt, &helpbutt});

    // The lambdas capture this. The controls they are attached to are members of this same screen,
    // so each click reaches the matching member handler.
    low.onClick([this] { low_Click(); });
    medium.onClick([this] { medium_Click(); });
    high.onClick([this] { high_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    helpbutt.onClick([this] { helpbutt_Click(); });
    cadentorbutt.onClick([this] { cadentorbutt_Click(); });
    hintsbutt.onClick([this] { hintsbutt_Click(); });
    Command1.onClick([this] { Command1_Click(); });
}

} // namespace vanto
