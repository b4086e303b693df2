/*
 * Shows the splash screen and then hands over to Form1. design() lays out the logo, the titles and
 * nine hidden chooser buttons in twips. Form_Load retitles the screen from the record's section
 * kind, shortens the window for later tests and reveals the chooser buttons only for the second
 * exam's math section at test 0. It then shows the screen and starts the timer. The timer, any key
 * press or the first chooser button each show Form1 and unload the splash; the fourth button only
 * shows a message, and in this file no other button gets a handler.
 */
#include "intro/frmSplash.h"

#include "editions/Edition.h"
#include "platform/Navigator.h"
#include "platform/Services.h"
#include "platform/Units.h"
#include "shared/Module1.h"

#include <QPixmap>

namespace vanto {

namespace {

// kFullHeight is the design height; Form_Load swaps in kShortHeight when the test number is above
// 1.
constexpr int kFullHeight = 5070;
constexpr int kShortHeight = 2970;
constexpr int kChooserColor = 0xC0E0FF;
constexpr int kDarkBlue = 0x800000;

struct ChooserButton {
    const char* caption;
    int left;
    int top;
    int width;
};

// The buttons form three columns (lefts 1080, 3720 and 6000) of three rows (tops 1800, 2400 and
// 3000). design() indexes this table by qurbut's indices, so it must have an entry for each of
// qurbut's nine buttons.
constexpr ChooserButton kChooser[9] = {
    {"QUR Math 1 (FREE)", 1080, 1800, 2295}, {"QUR Math 2", 1080, 2400, 2295},
    {"QUR Math 3", 1080, 3000, 2295},        {"QUR Verbal 1", 3720, 1800, 2055},
    {"QUR Verbal 2", 3720, 2400, 2055},      {"QUR Verbal 3", 3720, 3000, 2055},
    {"QUR Analytical 1", 6000, 1800, 2055},  {"QUR Analytical 2", 6000, 2400, 2055},
    {"QUR Analytical 3", 6000, 3000, 2055},
};

} // namespace

// Timer1 is bound to the program's timer service and calls Timer1_Timer. design() runs in the
// body, after every member has been constructed.
frmSplash::frmSplash(Program program)
    : Screen(QStringLiteral("frmSplash"))
    , Timer1(*this, program.services.timers, QStringLiteral("Timer1"), [this] { Timer1_Timer(); })
    , m_program(program) {
    design();
}

void frmSplash::design() {
    setWindowKind(WindowKind::Splash);
    setBackColor(colors::kWhite);
    setDesignSize(8940, kFullHeight);
    setKeyPreview(true);
    const Font formFont{QStringLiteral("MS Sans Serif"), 9.75, false};

    Picture2.setPlace(2160, 240, 4815, 855);
    Picture2.setPicture(QPixmap(QStringLiteral(":/vanto/images/splash-logo.png")));

    Label1.setCaption(QStringLiteral("VANTO/QUR CAT (Computer-Adaptive Test)"));
    Label1.setPlace(120, 1320, 8775, 615);
    Label1.setAlignment(Alignment::Centre);
    Label1.setFont({QStringLiteral("Arial"), 17.25, false});
    Label1.setForeColor(kDarkBlue);

    Label2.setCaption(QStringLiteral("Press any key to continue"));
    Label2.setPlace(3120, 2520, 2535, 255);
    Label2.setFont(formFont);

    lblPlatform.setCaption(QStringLiteral("Win 95/98/NT"));
    lblPlatform.setPlace(0, 3600, 1080, 210);
    lblPlatform.setAlignment(Alignment::Right);
    lblPlatform.setFont({QStringLiteral("Arial"), 8.25, false});

    Label5.setCaption(QStringLiteral("Free VANTO/QUR* test with Test Cadentor built-in"));
    Label5.setPlace(120, 3840, 3375, 255);
    Label5.setFont({QStringLiteral("MS Sans Serif"), 8.25, false});

    // Buttons are named qurbut1 to qurbut9 (index plus one) and start hidden; only Form_Load makes
    // them visible.
    for (std::size_t i = 0; i < qurbut.size(); ++i) {
        auto button = std::make_unique<CommandButton>(*this, QStringLiteral("qurbut%1").arg(i + 1));
        button->setCaption(QString::fromLatin1(kChooser[i].caption));
        button->setPlace(kChooser[i].left, kChooser[i].top, kChooser[i].width, 495);
        button->setBackColor(kChooserColor);
        button->setFont(formFont);
        button->setVisible(false);
        qurbut[i] = std::move(button);
    }
    qurbut[0]->setFontBold(true);
    qurbut[0]->onClick([this] { qurbut1_Click(); });
    qurbut[3]->onClick([this] { qurbut4_Click(); });
}

void frmSplash::Form_Load() {
    const Module1& m = m_program.record;
    // Replaces the combined design caption with the caption of the current exam.
    Label1.setCaption(m.sectionKind < section::kQurMath ? QStringLiteral("VANTO CAT (Computer-Adaptive Test)")
                                                        : QStringLiteral("QUR CAT (Computer-Adaptive Test)"));
    // At 2970 twips the window ends above lblPlatform (top 3600), Label5 (top 3840) and the
    // chooser row at top 3000.
    if (m.testNumber > 1)
        setHeight(kShortHeight);
    if (m.sectionKind == section::kQurMath && m.testNumber == 0)
        for (const auto& button : qurbut)
            button->setVisible(true);
    // 5500 ms is the 5.5-second stay. The timer is enabled only after show(), so the count starts
    // once the screen is up.
    Timer1.setInterval(5500);
    show();
    Timer1.setEnabled(true);
}

// The splash is hidden before Form1 is shown and unloaded last.
void frmSplash::Timer1_Timer() {
    hide();
    m_program.screens.show(ScreenId::Form1);
    unload();
}

// Any key, whatever its code, ends the splash.
void frmSplash::Form_KeyPress(int keyAscii) {
    (void)keyAscii;
    unload();
    m_program.screens.show(ScreenId::Form1);
}

void frmSplash::qurbut1_Click() {
    m_program.screens.show(ScreenId::Form1);
    unload();
}

// Shows a message and leaves the splash open, with its timer still running.
void frmSplash::qurbut4_Click() {
    inform(m_program.services.boxes,
           QStringLiteral("Press the green buttons to view each question's explanation"),
           QStringLiteral("Explanations"));
}

} // namespace vanto
