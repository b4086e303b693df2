// The floor of a 1 ms design: a Qt program that shows one window and runs a 1 ms timer whose slot
// does nothing. scripts/measure-cpu.sh sets the program's own figures beside these.
//
//   bare_timer [SECONDS]
#include "BenchSupport.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    // Offscreen unless a platform is named (scripts/measure-cpu.sh --xvfb names xcb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const int seconds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 60;

    QWidget window;
    window.showMaximized();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [] {});

    vanto::bench::TimerEventCounter timerEvents;
    double cpuAtStart = 0;
    long long ticksAtStart = 0;
    QTimer::singleShot(500, [&] {
        vanto::bench::report("start", cpuAtStart = vanto::bench::cpuSeconds(),
                             ticksAtStart = timerEvents.count);
        tick.start(1);
        QTimer::singleShot(seconds * 1000, [&] {
            vanto::bench::report("end", vanto::bench::cpuSeconds() - cpuAtStart,
                                 timerEvents.count - ticksAtStart);
            QApplication::quit();
        });
    });
    return QApplication::exec();
}
