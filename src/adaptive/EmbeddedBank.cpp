/*
 * Reads the bank compiled in as a resource and parses it with the edition's questions per level. A
 * resource that cannot be opened yields an empty bank that still carries that count. Load problems
 * are only logged, and the parsed bank is returned either way.
 */
#include "adaptive/EmbeddedBank.h"

#include "adaptive/BankLoader.h"
#include "editions/Edition.h"

#include <QFile>
#include <QtGlobal>

namespace vanto {

Bank loadEmbeddedBank(const Edition& edition) {
    const int questionsPerLevel = questionsPerLevelOf(edition.sectionKind);
    QFile file(QStringLiteral(":/vanto/bank.toml"));
    if (!file.open(QIODevice::ReadOnly)) {
        Bank empty;
        empty.questionsPerLevel = questionsPerLevel;
        return empty;
    }
    const QByteArray text = file.readAll();
    LoadedBank loaded = loadBank(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                 QStringLiteral("bank.toml"), questionsPerLevel);
    for (const BankProblem& problem : loaded.problems)
        qWarning("%s", qPrintable(problem.text())); // cannot happen: the build checked the bank
    return std::move(loaded.bank);
}

} // namespace vanto
