// One running tick of the test screen, on real widgets (offscreen): with nothing changed, as
// nearly every tick is, and with the clock's second changing in the last five minutes, when the
// time display changes and is repainted.
#include "BenchSupport.h"

#include "adaptive/Form2.h"
#include "app/ScreenSet.h"
#include "editions/Edition.h"
#include "intro/Form1.h"
#include "platform/Services.h"
#include "shared/Module1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace vanto::bench {
namespace {

class SetClock final : public Clock {
public:
    double secondsSinceMidnight() override { return now; }
    double now = 36000.0;
};

class OkBoxes final : public MessageBoxes {
public:
    BoxAnswer ask(const BoxRequest& request) override {
        return request.buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
    }
    void beep() override {}
};

class FixedWidth final : public ScreenMetrics {
public:
    explicit FixedWidth(int twips)
        : m_twips(twips) {}
    int widthTwips() override { return m_twips; }

private:
    int m_twips;
};

class NoPrinter final : public Printer {
public:
    std::optional<QString> printImage(const QImage&) override { return std::nullopt; }
};

class NoEnd final : public ProgramEnd {
public:
    void endNow() override {}
};

// Timers that never fire: the benchmark calls the tick handler itself.
class StillTimers final : public TimerEngine {
    class Handle final : public TimerHandle {
    public:
        void start(int) override { m_active = true; }
        void stop() override { m_active = false; }
        bool active() const override { return m_active; }

    private:
        bool m_active = false;
    };

public:
    std::unique_ptr<TimerHandle> create(std::function<void()>) override { return std::make_unique<Handle>(); }
};

// An edition's section on the test screen, at a position, after Press to Start.
struct Section {
    Section(const char* editionName, int widthTwips, int position)
        : edition(*findEdition(QString::fromLatin1(editionName)))
        , metrics(widthTwips)
        , screens(record, edition, services, realisticBank(edition.sectionKind == 0 ? 37 : 41)) {
        screens.load(ScreenId::Form1);
        screens.unload(ScreenId::Splash);
        screens.show(ScreenId::Form1);
        screens.form1().Command4.click();
        form().Timer1_Timer(); // starts the clock and fills the bank
        record.position = position;
        form().Timer1_Timer();
        QApplication::processEvents();
    }
    Form2& form() { return screens.form2(); }

    const Edition& edition;
    SetClock clock;
    OkBoxes boxes;
    FixedWidth metrics;
    NoPrinter printer;
    NoEnd end;
    StillTimers timers;
    Services services{boxes, clock, metrics, printer, end, timers, {}};
    Module1 record;
    ScreenSet screens;
};

void unchangedTick(benchmark::State& state, const char* editionName, int widthTwips, int position) {
    Section section(editionName, widthTwips, position);
    Form2& form = section.form();
    for (auto _ : state)
        form.Timer1_Timer();
    benchmark::DoNotOptimize(section.record.elapsedSeconds);
}

void secondChangesTick(benchmark::State& state, const char* editionName, int widthTwips, int position) {
    Section section(editionName, widthTwips, position);
    Form2& form = section.form();
    // In the last five minutes the time shows on odd seconds and blinks out on even ones.
    const double start = section.record.clockStart + 4499 - 289.5;
    section.clock.now = start;
    for (int i = 0; i < 100; ++i) // let the pace figure catch up with the clock
        form.Timer1_Timer();
    int tick = 0;
    for (auto _ : state) {
        section.clock.now = start + (++tick % 2);
        form.Timer1_Timer();
        QApplication::processEvents(); // the repaint of what changed
    }
    benchmark::DoNotOptimize(form.TIMELEFT.caption());
}

BENCHMARK_CAPTURE(unchangedTick, math_wide, "vanto4mx", 19200, 1);
BENCHMARK_CAPTURE(unchangedTick, math_narrow, "vanto4mx", 9600, 1);
BENCHMARK_CAPTURE(unchangedTick, verbal_passage_wide, "vanto4v", 19200, 2);
BENCHMARK_CAPTURE(unchangedTick, verbal_passage_narrow_heading, "vanto4v", 9600, 2);
BENCHMARK_CAPTURE(secondChangesTick, math_wide, "vanto4mx", 19200, 1);
BENCHMARK_CAPTURE(secondChangesTick, verbal_passage_wide, "vanto4v", 19200, 2);

} // namespace
} // namespace vanto::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
