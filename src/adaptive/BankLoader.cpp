/*
 * Turns a bank file's TOML text into a Bank and collects every broken rule as a BankProblem
 * instead of stopping at the first one. loadBank parses the whole text with toml++, then reads the
 * data_sufficiency table before the [[item]] array. The order matters because a data-sufficiency
 * item without choices of its own copies the declared answers. Reader is the single place that
 * reports. Its typed getters check a value's kind, push a problem with the file and the node's
 * source line, and return nullopt so the caller carries on with a default. readItem and
 * readPassage keep an entry only when its position or group could be read.
 */
#include "adaptive/BankLoader.h"

#include "platform/Excerpt.h"
#include "platform/NumberText.h"

#include <toml++/toml.h>

#include <set>
#include <utility>

namespace vanto {

namespace {

class Reader {
public:
    Reader(LoadedBank& out, const QString& fileName)
        : m_out(out)
        , m_file(fileName) {}

    // The problem is placed at the line where the node begins in the source.
    void problem(const toml::node& node, const QString& rule) { problem(lineOf(node), rule); }
    void problem(int line, const QString& rule) { m_out.problems.push_back({m_file, line, rule}); }

    static int lineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

    // Reports keys of a table that the format does not know.
    void onlyKeys(const toml::table& table, std::initializer_list<std::string_view> known,
                  const QString& where) {
        // Each unknown key gives its own problem at its value's line. The key stays in the table,
        // and the getters simply never ask for it.
        for (const auto& [key, value] : table) {
            // The comparison is exact and case-sensitive, so "Stem" is reported as unknown.
            if (std::find(known.begin(), known.end(), key.str()) == known.end())
                problem(
                    value,
                    QStringLiteral("%1: unknown key '%2'").arg(where, excerpt(QString::fromUtf8(key.str()))));
        }
    }

    // A missing optional key returns nullopt silently. A key that is present but not a string is
    // always reported, even when it is optional.
    std::optional<QString> text(const toml::table& table, std::string_view key, const QString& where,
                                bool required) {
        const toml::node* node = table.get(key);
        if (!node) {
            if (required)
                problem(lineOf(table), QStringLiteral("%1 has no %2").arg(where, QString::fromUtf8(key)));
            return std::nullopt;
        }
        if (!node->is_string()) {
            problem(*node, QStringLiteral("%1: %2 must be a text").arg(where, QString::fromUtf8(key)));
            return std::nullopt;
        }
        return QString::fromStdString(node->as_string()->get());
    }

    // Unlike text(), this lookup has no optional form: a missing key is always reported at the
    // table's line.
    std::optional<int> integer(const toml::table& table, std::string_view key, const QString& where) {
        const toml::node* node = table.get(key);
        if (!node) {
            problem(lineOf(table), QStringLiteral("%1 has no %2").arg(where, QString::fromUtf8(key)));
            return std::nullopt;
        }
        return integer(*node, where, QString::fromUtf8(key));
    }

    // A whole number that fits this program's numbers; a larger one would wrap round to another
    // number (4294967299 to 3) and pass for it.
    std::optional<int> integer(const toml::node& node, const QString& where, const QString& what) {
        if (!node.is_integer()) {
            problem(node, QStringLiteral("%1: %2 must be a whole number").arg(where, what));
            return std::nullopt;
        }
        const std::int64_t value = node.as_integer()->get();
        // 2147483647 passes; 2147483648 is reported and gives nullopt rather than being narrowed.
        if (!std::in_range<int>(value)) {
            problem(node, QStringLiteral("%1: %2 %3 is out of range").arg(where, what).arg(value));
            return std::nullopt;
        }
        return static_cast<int>(value);
    }

    // Five choices: texts or numbers. Returns whether all five were numbers.
    std::optional<bool> choices(const toml::node& node, std::array<QString, 5>& out, const QString& where) {
        // A node that is not an array, or whose length is not five, gives one problem and leaves
        // `out` unchanged. A bad choice found later returns after the earlier entries of `out`
        // have already been overwritten.
        const toml::array* array = node.as_array();
        if (!array || array->size() != 5) {
            problem(node, QStringLiteral("%1 must have five choices").arg(where));
            return std::nullopt;
        }
        // Any text clears the flag, so [1, 2.5, 3, 4, "none"] returns false while [1, 2, 3, 4, 5]
        // returns true.
        bool allNumbers = true;
        for (std::size_t i = 0; i < 5; ++i) {
            // This cannot be null, because the size was checked to be five.
            const toml::node& choice = *array->get(i);
            if (choice.is_string()) {
                out[i] = QString::fromStdString(choice.as_string()->get());
                allNumbers = false;
            } else if (choice.is_integer()) {
                out[i] = plain(static_cast<long long>(choice.as_integer()->get()));
            } else if (choice.is_floating_point()) {
                out[i] = plain(choice.as_floating_point()->get());
            } else {
                problem(choice, QStringLiteral("%1: choice %2 must be a text or a number")
                                    .arg(where)
                                    .arg(QChar(u'A' + int(i))));
                return std::nullopt;
            }
        }
        return allNumbers;
    }

private:
    LoadedBank& m_out;
    QString m_file;
};

// The default type has no name here. An item without a type stays ProblemSolving, and a written
// "problem-solving" is reported as an unknown type.
std::optional<ItemType> itemTypeOf(const QString& name) {
    if (name == QLatin1StringView("data-sufficiency"))
        return ItemType::DataSufficiency;
    if (name == QLatin1StringView("reading"))
        return ItemType::Reading;
    if (name == QLatin1StringView("grammar"))
        return ItemType::Grammar;
    if (name == QLatin1StringView("reasoning"))
        return ItemType::Reasoning;
    return std::nullopt;
}

// Reads one [[item]] table. Every problem is reported while the rest of the item is still read, so
// one item can yield several problems.
void readItem(Reader& reader, const toml::table& table, LoadedBank& out) {
    BankItem item;
    item.line = Reader::lineOf(table);
    const QString where = QStringLiteral("item");
    reader.onlyKeys(table, {"position", "levels", "type", "stem", "choices", "key", "explanation", "figure"},
                    where);

    // The position is required. A missing position leaves 0 and drops the item at the end.
    const auto position = reader.integer(table, "position", where);
    item.position = position.value_or(0);
    // levels must be a non-empty array. Elements that are not whole numbers are reported and
    // skipped, so [0, "x", 2] keeps {0, 2} and gives one problem.
    if (const toml::node* levels = table.get("levels");
        !levels || !levels->is_array() || levels->as_array()->empty()) {
        reader.problem(levels ? Reader::lineOf(*levels) : item.line,
                       QStringLiteral("item needs levels, a list of difficulty levels"));
    } else {
        for (const toml::node& level : *levels->as_array())
            if (const auto value = reader.integer(level, where, QStringLiteral("level")))
                item.levels.push_back(*value);
    }
    // get("type") below cannot be null, because text() only returns a value for a present string.
    if (const auto type = reader.text(table, "type", where, false)) {
        if (const auto known = itemTypeOf(*type))
            item.type = *known;
        else
            reader.problem(*table.get("type"), QStringLiteral("item: unknown type '%1'").arg(excerpt(*type)));
    }
    if (const auto stem = reader.text(table, "stem", where, true))
        item.stem = parseBankText(*stem);
    // Choices of the item's own take precedence, even for data-sufficiency items. If they fail to
    // read, numericChoices stays false. The copied answers are empty strings when the file
    // declared no data_sufficiency choices.
    if (const toml::node* choices = table.get("choices")) {
        item.numericChoices = reader.choices(*choices, item.choices, where).value_or(false);
    } else if (item.type == ItemType::DataSufficiency) {
        item.choices = out.bank.dataSufficiencyChoices;
    } else {
        reader.problem(item.line, QStringLiteral("item has no choices"));
    }
    // Only a single capital letter is accepted: "C" gives 3, while "c" or "C " is reported.
    if (const auto key = reader.text(table, "key", where, true)) {
        if (key->size() == 1 && key->at(0) >= u'A' && key->at(0) <= u'E')
            item.key = key->at(0).unicode() - u'A' + 1;
        else
            reader.problem(
                *table.get("key"),
                QStringLiteral("item: the key must be one of A to E, not '%1'").arg(excerpt(*key)));
    }
    if (const auto explanation = reader.text(table, "explanation", where, true))
        item.explanation = parseBankText(*explanation);
    // figure is optional and defaults to false.
    if (const toml::node* figure = table.get("figure")) {
        if (figure->is_boolean())
            item.figure = figure->as_boolean()->get();
        else
            reader.problem(*figure, QStringLiteral("item: figure must be true or false"));
    }
    if (position) // an item that stands nowhere fills no id: its ids are reported as missing
        out.bank.items.push_back(std::move(item));
}

// The group is required, but a passage whose text is missing or not a string is still kept, with
// empty text, when its group was read.
void readPassage(Reader& reader, const toml::table& table, LoadedBank& out) {
    BankPassage passage;
    passage.line = Reader::lineOf(table);
    reader.onlyKeys(table, {"group", "text"}, QStringLiteral("passage"));
    const auto group = reader.integer(table, "group", QStringLiteral("passage"));
    passage.group = group.value_or(0);
    if (const auto text = reader.text(table, "text", QStringLiteral("passage"), true))
        passage.text = parseBankText(*text);
    if (group)
        out.bank.passages.push_back(std::move(passage));
}

} // namespace

// questionsPerLevel is stored before parsing, so it is present even in the result of a file that
// fails to parse.
LoadedBank loadBank(std::string_view toml, const QString& fileName, int questionsPerLevel) {
    LoadedBank out;
    out.bank.questionsPerLevel = questionsPerLevel;
    Reader reader(out, fileName);
    toml::table root;
    // A syntax error returns at once with that one problem, an empty bank, and validToml left
    // false.
    try {
        root = toml::parse(toml, fileName.toStdString());
    } catch (const toml::parse_error& error) {
        reader.problem(
            static_cast<int>(error.source().begin.line),
            QStringLiteral("not a valid TOML file: %1").arg(QString::fromUtf8(error.description())));
        return out;
    }
    out.validToml = true;
    // Unknown top-level keys are reported, but parsing continues.
    reader.onlyKeys(root, {"edition", "data_sufficiency", "item", "passage"}, QStringLiteral("bank"));
    // A missing edition is reported and leaves an empty name.
    out.edition = reader.text(root, "edition", QStringLiteral("the bank"), true).value_or(QString());

    // data_sufficiency is optional. When it is present, its line is recorded even if its choices
    // turn out to be unreadable.
    if (const toml::node* ds = root.get("data_sufficiency")) {
        out.bank.dataSufficiencyLine = Reader::lineOf(*ds);
        if (const toml::table* table = ds->as_table(); table && table->get("choices")) {
            // Unknown keys are checked only once the table is known to hold choices; otherwise the
            // single problem below stands alone.
            reader.onlyKeys(*table, {"choices"}, QStringLiteral("data_sufficiency"));
            reader.choices(*table->get("choices"), out.bank.dataSufficiencyChoices,
                           QStringLiteral("data_sufficiency"));
        } else {
            reader.problem(*ds, QStringLiteral("data_sufficiency needs its five choices"));
        }
    }
    if (const toml::node* items = root.get("item")) {
        // is_array_of_tables guarantees that as_table() in the loop is non-null. A single [item]
        // table or a plain array gives one problem for the whole key.
        if (const toml::array* array = items->as_array(); array && array->is_array_of_tables()) {
            for (const toml::node& item : *array)
                readItem(reader, *item.as_table(), out);
        } else {
            reader.problem(*items, QStringLiteral("items are written as [[item]] tables"));
        }
    }
    if (const toml::node* passages = root.get("passage")) {
        if (const toml::array* array = passages->as_array(); array && array->is_array_of_tables()) {
            for (const toml::node& passage : *array)
                readPassage(reader, *passage.as_table(), out);
        } else {
            reader.problem(*passages, QStringLiteral("passages are written as [[passage]] tables"));
        }
    }
    return out;
}

} // namespace vanto
