#pragma once

#include "app/ScreenSet.h"
#include "editions/Edition.h"
#include "shared/Module1.h"
#include "support/FakeServices.h"

#include <QTemporaryDir>

// A whole program on fake services: the real screens and record of one edition, driven by a test.
namespace vanto::test {

struct TestProgram {
    explicit TestProgram(const Edition& edition, int screenWidthTwips = 15360, Bank bank = {});

    // Program start: the introduction screen's load step, which opens the splash.
    void start();
    // Start, then let the splash run out, which shows the introduction screen.
    void startToIntroduction();

    FakeMessageBoxes boxes;
    FakeClock clock;
    FakeScreenMetrics metrics;
    FakePrinter printer;
    FakeProgramEnd end;
    FakeTimerEngine timers;
    // Each program keeps its saved tests in a folder of its own, removed with it.
    QTemporaryDir dataFolder;
    Services services{boxes, clock, metrics, printer, end, timers, dataFolder.path()};
    Module1 record;
    ScreenSet screens;
};

// The edition of that name; fails the test when there is none.
const Edition& edition(const char* name);

} // namespace vanto::test
