/*
 * Builds sample banks and drives a running section through the real screens of a TestProgram. A
 * RunningSection owns the program and holds references to its record and its second form, so every
 * step reads and changes one shared state. pressStart comes first, and tickAt relies on the
 * record's clock start having been set.
 */
#include "support/RunningSection.h"

#include "intro/Form1.h"

namespace vanto::test {

Bank sampleBank(int questionsPerLevel) {
    Bank bank;
    bank.questionsPerLevel = questionsPerLevel;
    for (int level = 0; level <= 3; ++level) {
        for (int position = 1; position <= questionsPerLevel; ++position) {
            BankItem item;
            item.position = position;
            item.levels = {level};
            const QString name = QStringLiteral("L%1 P%2").arg(level).arg(position);
            item.stem = parseBankText(QStringLiteral("Stem ") + name);
            for (int c = 0; c < 5; ++c)
                item.choices[static_cast<std::size_t>(c)] = name + QLatin1Char(' ') + QChar(u'A' + c);
            // Keys run from 1 to 5. Level 0 at position 1 gives 1 % 5 + 1 = 2, and level 3 at
            // position 4 gives 7 % 5 + 1 = 3.
            item.key = (level + position) % 5 + 1;
            bank.items.push_back(item);
        }
    }
    for (int group : {2, 8, 12, 22, 32})
        bank.passages.push_back(
            {group, parseBankText(QStringLiteral("Passage %1{P}Its second paragraph.").arg(group))});
    return bank;
}

RunningSection::RunningSection(const Edition& edition, int screenWidthTwips)
    : RunningSection(edition, screenWidthTwips, sampleBank(questionsPerLevelOf(edition.sectionKind))) {}

RunningSection::RunningSection(const Edition& edition, int screenWidthTwips, Bank bank)
    : program(edition, screenWidthTwips, std::move(bank))
    , m(program.record)
    , form(program.screens.form2()) {}

void RunningSection::pressStart() {
    program.startToIntroduction();
    program.screens.form1().Command4.click();
}

void RunningSection::tick() {
    program.timers.advance(1);
}

void RunningSection::tickAt(double elapsedSeconds) {
    // The clock is set before the tick reads it. For example, a clock start of 36000 and 90
    // elapsed seconds give 36090.
    program.clock.now = m.clockStart + elapsedSeconds;
    tick();
}

void RunningSection::choose(int choice) {
    OptionButton* circles[] = {&form.a, &form.b, &form.C, &form.D, &form.E};
    circles[choice - 1]->click();
}

int RunningSection::keyOnScreen() const {
    // The item asked at the current position indexes correctChoice in the record.
    return m.correctChoice[orZero(m.askedId[m.position])];
}

void RunningSection::answer(bool right) {
    const int key = keyOnScreen();
    // Where no item stands (a bank not written yet) there is no right answer to give.
    choose(right && key != 0 ? key : key % 5 + 1);
    form.Nextquestion.click();
    form.Nextquestion.click();
    tick();
}

} // namespace vanto::test
