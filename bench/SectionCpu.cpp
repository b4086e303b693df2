// The whole program on the real platform services through a running section: start-up, the
// splash ended by a key, Press to Start, then the test screen's 1 ms main loop for a while.
// Prints its CPU time and memory when the section starts and when it stops.
//
//   section_cpu [EDITION] [SECONDS]
#include "BenchSupport.h"

#include "app/ScreenSet.h"
#include "editions/Edition.h"
#include "intro/Form1.h"
#include "platform/QtServices.h"
#include "shared/Module1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace vanto;
    // Offscreen unless a platform is named (scripts/measure-cpu.sh --xvfb names xcb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString name = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("vanto4v");
    const int seconds = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 60;
    const Edition* edition = findEdition(name);
    if (!edition) {
        std::fprintf(stderr, "no edition %s\n", argv[1]);
        return 2;
    }

    QtPlatform platform({});
    Module1 record;
    ScreenSet screens(record, *edition, platform.services,
                      bench::realisticBank(questionsPerLevelOf(edition->sectionKind)));
    screens.load(ScreenId::Form1);

    vanto::bench::TimerEventCounter timerEvents;
    double cpuAtStart = 0;
    long long ticksAtStart = 0;
    QTimer::singleShot(300, [&] {
        // A key ends the splash, which shows the introduction screen.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        if (Screen* splash = screens.existing(ScreenId::Splash))
            QApplication::sendEvent(&splash->widget(), &key);
        QTimer::singleShot(300, [&] {
            screens.form1().Command4.click();
            // Verbal sections show the first passage at position 2.
            if (record.sectionKind == section::kVantoVerbal)
                record.position = 2;
            QTimer::singleShot(200, [&] {
                bench::report("start", cpuAtStart = bench::cpuSeconds(), ticksAtStart = timerEvents.count);
                QTimer::singleShot(seconds * 1000, [&] {
                    bench::report("end", bench::cpuSeconds() - cpuAtStart, timerEvents.count - ticksAtStart);
                    std::printf("test_time=%.1f running=%d position=%d\n", record.elapsedSeconds,
                                record.running, record.position);
                    QApplication::quit();
                });
            });
        });
    });
    return QApplication::exec();
}
