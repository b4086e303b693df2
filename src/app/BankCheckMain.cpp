// vanto_bank_check: checks an edition's question bank file against every rule of the bank format
// and the edition's structure counts. The build runs it for each edition that has a bank.
//
//   vanto_bank_check --edition NAME BANK [OTHER_BANK...]
//
// The other editions' banks are read for repeated stems only.

#include "adaptive/BankRules.h"
#include "editions/Edition.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// Only an ordinary file of a bank's size is read: a pipe or a device named by mistake must not
// stall the build.
std::optional<vanto::LoadedBank> readBank(const QString& path, int questionsPerLevel) {
    const auto file = vanto::readRegularFile(path, vanto::kLargestBankFile);
    if (const auto* refusal = std::get_if<vanto::FileRefusal>(&file)) {
        using Reason = vanto::FileRefusal::Reason;
        const QString why = refusal->reason == Reason::Missing    ? QStringLiteral("there is no such file")
                            : refusal->reason == Reason::NotAFile ? QStringLiteral("not an ordinary file")
                            : refusal->reason == Reason::TooLarge
                                ? QStringLiteral("%1 bytes, more than a bank file can hold (%2)")
                                      .arg(refusal->size)
                                      .arg(vanto::kLargestBankFile)
                                : refusal->systemMessage;
        std::fprintf(stderr, "%s:0: cannot be read: %s\n", qPrintable(path), qPrintable(why));
        return std::nullopt;
    }
    const QByteArray& text = std::get<QByteArray>(file);
    return vanto::loadBank(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), path,
                           questionsPerLevel);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || args.at(1) != QLatin1StringView("--edition")) {
        std::fprintf(stderr, "usage: vanto_bank_check --edition NAME BANK [OTHER_BANK...]\n");
        return 2;
    }
    const vanto::Edition* edition = vanto::findEdition(args.at(2));
    if (!edition) {
        std::fprintf(stderr, "vanto_bank_check: no edition named '%s'\n", qPrintable(args.at(2)));
        return 2;
    }
    const QString bankPath = args.at(3);
    const auto bank = readBank(bankPath, vanto::questionsPerLevelOf(edition->sectionKind));
    if (!bank)
        return 1;
    std::vector<vanto::LoadedBank> others;
    for (qsizetype i = 4; i < args.size(); ++i) {
        if (QFileInfo(args.at(i)) == QFileInfo(bankPath))
            continue;
        if (auto other = readBank(args.at(i), 0))
            others.push_back(std::move(*other));
    }
    const QString name = args.at(2);
    if (bank->validToml) // the counts of a file that could not be read would only add noise
        std::printf(
            "%s", qPrintable(vanto::describeCounts(name, vanto::countBank(bank->bank), edition->bankShape)));
    const auto problems = vanto::checkBank(*bank, bankPath, name, edition->bankShape, others);
    for (const vanto::BankProblem& problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem.text()));
    if (!problems.empty()) {
        std::fprintf(stderr, "%s: %zu broken rule(s)\n", qPrintable(bankPath), problems.size());
        return 1;
    }
    std::printf("%s: every rule holds\n", qPrintable(bankPath));
    return 0;
}
