#pragma once

#include "platform/Services.h"

#include <QElapsedTimer>

// The platform services on Qt, used by the program itself.
namespace vanto {

class QtMessageBoxes final : public MessageBoxes {
public:
    BoxAnswer ask(const BoxRequest& request) override;
    void beep() override;
};

class QtClock final : public Clock {
public:
    QtClock();
    double secondsSinceMidnight() override;

private:
    double m_startOfRun = 0;
    QElapsedTimer m_sinceStart;
};

class QtScreenMetrics final : public ScreenMetrics {
public:
    int widthTwips() override;
};

// Prints to the default printer, or into a PDF file when one is named (tests and previews).
class QtPrinter final : public Printer {
public:
    explicit QtPrinter(QString pdfFile = {})
        : m_pdfFile(std::move(pdfFile)) {}
    std::optional<QString> printImage(const QImage& image) override;

private:
    QString m_pdfFile;
};

class QtProgramEnd final : public ProgramEnd {
public:
    void endNow() override;
};

class QtTimerEngine final : public TimerEngine {
public:
    std::unique_ptr<TimerHandle> create(std::function<void()> onTick) override;
};

// The whole real platform, as the program (and its measurements) run on it. Create it once the
// application object exists.
struct QtPlatform {
    explicit QtPlatform(QString dataFolder)
        : services{boxes, clock, metrics, printer, end, timers, std::move(dataFolder)} {}
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    QtMessageBoxes boxes;
    QtClock clock;
    QtScreenMetrics metrics;
    QtPrinter printer;
    QtProgramEnd end;
    QtTimerEngine timers;
    Services services;
};

} // namespace vanto
