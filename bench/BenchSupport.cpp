/*
 * Helpers that the benchmark programs share: a bank built from repeated text through
 * parseBankText, the process's CPU time from getrusage, memory figures read from
 * /proc/self/status, and an application-wide filter that counts timer events. report() combines
 * these into one printed line, reading both memory figures at the moment it is called.
 * TimerEventCounter needs a QCoreApplication to exist before it is constructed, because its
 * constructor installs itself on that instance.
 */
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <sys/resource.h>

#include <cstdio>

namespace vanto::bench {

Bank realisticBank(int questionsPerLevel) {
    const QString sentence =
        QStringLiteral("The committee weighed the cost of the new canal against the trade it "
                       "would bring to the inland towns. ");
    QString passage;
    // The sentence is 102 characters long, and the size is tested before each append. At sizes 0
    // and 105 (both below 120), the sentence gets a {P}; at 210 it does not. The loop ends just
    // past 3,100 characters.
    while (passage.size() < 3100)
        passage += sentence + (passage.size() % 700 < 120 ? QStringLiteral("{P}") : QString());
    Bank bank;
    bank.questionsPerLevel = questionsPerLevel;
    // This gives four levels of questionsPerLevel items each, so 37 gives 148 items.
    for (int level = 0; level <= 3; ++level) {
        for (int position = 1; position <= questionsPerLevel; ++position) {
            BankItem item;
            item.position = position;
            item.levels = {level};
            item.stem = parseBankText(sentence + sentence +
                                      QStringLiteral("{P}Which of the following, if true, most "
                                                     "strengthens the argument above?"));
            for (int c = 0; c < 5; ++c)
                item.choices[static_cast<std::size_t>(c)] = sentence;
            // The key cycles through 1 to 5. Level 0 gives 2 at position 1, 5 at position 4 and 1
            // at position 5.
            item.key = (level + position) % 5 + 1;
            item.explanation = parseBankText(sentence + sentence + sentence);
            bank.items.push_back(std::move(item));
        }
    }
    for (int group : {2, 8, 12, 22, 32})
        bank.passages.push_back({group, parseBankText(passage), 0});
    return bank;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // tv_usec counts microseconds, so 1,500,000 µs adds 1.5.
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    // "VmHWM:   12345 kB" loses its prefix, is trimmed to "12345 kB", and its first word gives
    // 12345. A missing file or field gives -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

TimerEventCounter::TimerEventCounter() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TimerEventCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Timer)
        ++count;
    // The base filter returns false, so counting never holds an event back from its receiver.
    return QObject::eventFilter(watched, event);
}

void report(const char* label, double cpu, long long ticks) {
    std::printf("%s cpu=%.3f ticks=%lld hwm_kb=%ld rss_kb=%ld\n", label, cpu, ticks, statusKb("VmHWM"),
                statusKb("VmRSS"));
    std::fflush(stdout);
}

} // namespace vanto::bench
