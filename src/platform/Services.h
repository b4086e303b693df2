#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What the screens need of the platform, behind small interfaces: the program runs on the Qt
// implementations (QtServices.h), the tests on fakes that they drive by hand.
namespace vanto {

enum class BoxIcon { Information, Question };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

struct BoxRequest {
    QString text;
    BoxIcon icon = BoxIcon::Information;
    BoxButtons buttons = BoxButtons::Ok;
    QString title;
};

// Modal message boxes (the caller waits inside ask(); timers keep ticking meanwhile) and the beep.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual BoxAnswer ask(const BoxRequest& request) = 0;
    virtual void beep() = 0;
};

// An information box with an OK button.
void inform(MessageBoxes& boxes, const QString& text, const QString& title);
// A question box with Yes and No; true on Yes.
bool confirm(MessageBoxes& boxes, const QString& text, const QString& title);

// Seconds since midnight with fractions. The reading keeps counting past 86400 when a run crosses
// midnight, so that differences of two readings are always true durations.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
};

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual int widthTwips() = 0;
};

// Prints a screen's image as displayed. Returns a message for the user when it could not print.
class Printer {
public:
    virtual ~Printer() = default;
    virtual std::optional<QString> printImage(const QImage& image) = 0;
};

// Ends the program at once: no screen is asked, nothing is saved, no further event is handled.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void endNow() = 0;
};

// Periodic timers. A handle calls its tick function every interval while started.
class TimerHandle {
public:
    virtual ~TimerHandle() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

class TimerEngine {
public:
    virtual ~TimerEngine() = default;
    virtual std::unique_ptr<TimerHandle> create(std::function<void()> onTick) = 0;
};

struct Services {
    MessageBoxes& boxes;
    Clock& clock;
    ScreenMetrics& metrics;
    Printer& printer;
    ProgramEnd& end;
    TimerEngine& timers;
    // The user's data folder, where the saved test lives.
    QString dataFolder;
};

} // namespace vanto
