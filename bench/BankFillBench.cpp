// The question-bank fill: one full pass that composes every text of a real bank, and a pass that
// finds the separators unchanged and is skipped (what nearly every running tick does).

#include "adaptive/BankLoader.h"
#include "adaptive/QuestionBankFill.h"
#include "bench_paths.h"
#include "shared/Module1.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

vanto::Bank bankOf(const char* edition, int questionsPerLevel) {
    QFile file(QStringLiteral(VANTO_EDITIONS_DIR "/%1/bank.toml").arg(QLatin1StringView(edition)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    return vanto::loadBank(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                           file.fileName(), questionsPerLevel)
        .bank;
}

void fullPass(benchmark::State& state, const char* edition, int questionsPerLevel) {
    vanto::QuestionBankFill fill(bankOf(edition, questionsPerLevel));
    vanto::Module1 record;
    const QString crLf = QStringLiteral("\r\n");
    bool doubled = false;
    for (auto _ : state) {
        // Alternate the paragraph break so that every pass composes the texts anew.
        doubled = !doubled;
        record.lineBreak = crLf;
        record.paragraphBreak = doubled ? crLf + crLf : crLf;
        fill.fillQuestionBank(record);
    }
    state.counters["items"] = static_cast<double>(fill.bank().items.size());
}

void skippedPass(benchmark::State& state, const char* edition, int questionsPerLevel) {
    vanto::QuestionBankFill fill(bankOf(edition, questionsPerLevel));
    vanto::Module1 record;
    record.lineBreak = QStringLiteral("\r\n");
    record.paragraphBreak = QStringLiteral("\r\n\r\n");
    fill.fillQuestionBank(record);
    for (auto _ : state)
        fill.fillQuestionBank(record);
}

BENCHMARK_CAPTURE(fullPass, vanto4mx, "vanto4mx", 37);
BENCHMARK_CAPTURE(fullPass, vanto4v, "vanto4v", 41);
BENCHMARK_CAPTURE(skippedPass, vanto4mx, "vanto4mx", 37);
BENCHMARK_CAPTURE(skippedPass, vanto4v, "vanto4v", 41);

} // namespace

BENCHMARK_MAIN();
