/*
 * Builds a whole program on fake services, starts it, and finds editions by name for tests.
 */
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace vanto::test {

TestProgram::TestProgram(const Edition& edition, int screenWidthTwips, Bank bank)
    : screens(record, edition, services, std::move(bank)) {
    // The width is set after the screens are built, so anything read while ScreenSet is
    // constructed sees the default 15360.
    metrics.width = screenWidthTwips;
}

void TestProgram::start() {
    screens.load(ScreenId::Form1);
}

void TestProgram::startToIntroduction() {
    start();
    timers.advance(5500);
}

const Edition& edition(const char* name) {
    const Edition* found = findEdition(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no edition ") + name);
    return *found;
}

} // namespace vanto::test
