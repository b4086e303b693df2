#pragma once

#include "platform/Services.h"

#include <deque>
#include <functional>
#include <vector>

// Fakes of the platform services that tests drive by hand.
namespace vanto::test {

// Answers message boxes from a script. Code queued with an answer runs while that box is open,
// as ticks and clicks would on the real platform.
class FakeMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        BoxRequest request;
        BoxAnswer answer;
    };

    void answerNext(BoxAnswer answer, std::function<void()> whileOpen = {});
    BoxAnswer ask(const BoxRequest& request) override;
    void beep() override { ++beeps; }

    // Texts of the boxes shown so far, in order.
    std::vector<QString> texts() const;

    std::vector<Shown> shown;
    int beeps = 0;
    // Boxes that found no scripted answer (answered OK or No).
    int unscripted = 0;

private:
    struct Reply {
        BoxAnswer answer;
        std::function<void()> whileOpen;
    };
    std::deque<Reply> m_replies;
};

class FakeClock final : public Clock {
public:
    double secondsSinceMidnight() override { return now; }
    void advance(double seconds) { now += seconds; }
    double now = 36000.0; // ten in the morning
};

class FakeScreenMetrics final : public ScreenMetrics {
public:
    int widthTwips() override { return width; }
    int width = 15360;
};

class FakePrinter final : public Printer {
public:
    std::optional<QString> printImage(const QImage& image) override;
    std::vector<QImage> printed;
    std::optional<QString> failure; // when set, every print fails with this message
};

class FakeProgramEnd final : public ProgramEnd {
public:
    void endNow() override { ++ends; }
    int ends = 0;
};

// Timers that run only when a test advances their time.
class FakeTimerEngine final : public TimerEngine {
public:
    class Handle;

    std::unique_ptr<TimerHandle> create(std::function<void()> onTick) override;
    // Moves the timers' time on, running every tick that falls due, in order.
    void advance(int milliseconds);
    // How many ticks have run in all.
    int ticks = 0;

private:
    friend class Handle;
    std::vector<Handle*> m_handles;
    long long m_now = 0;
};

} // namespace vanto::test
