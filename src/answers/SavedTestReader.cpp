#include "answers/SavedTestFile.h"

#include "platform/Excerpt.h"
#include "platform/NumberText.h"

#include <array>
#include <cmath>

// Reading a saved test back. The values are taken in order as one stream, whatever lines they
// stand on; only a refused file is looked at line by line, to name where its fault stands.
namespace vanto {

namespace {

constexpr int kValues = 3 + 5 * kSavedPositions; // 208
constexpr double kLargestValue = 1e6;            // far beyond any time, score or id

// One value of the file as the reader sees it.
struct Value {
    enum class Kind { Empty, Number, Text } kind = Kind::Empty;
    double number = 0;
    QString text;
    int line = 0;
};

// Why a file is refused, and on which line the reader found it.
struct Fault {
    int line = 0;
    QString what;
};

// Reads the values in order as one stream: a comma and a line end alike end a value (CR LF is one
// line end), blanks around a value are skipped, and a value in double quotes is text. A comma
// always has a value after it, so a file whose last line ends in a comma, without a line end,
// still ends in an empty value.
class ValueStream {
public:
    explicit ValueStream(const QByteArray& content)
        : m_content(content) {}

    bool hasNext() const { return !atEnd() || m_afterComma; }
    int line() const { return m_line; }

    std::variant<Value, Fault> next() {
        m_afterComma = false;
        Value value;
        value.line = m_line;
        skipBlanks();
        QByteArray raw;
        if (!atEnd() && m_content[m_at] == '"') {
            ++m_at;
            while (!atEnd() && m_content[m_at] != '"' && m_content[m_at] != '\n')
                raw += m_content[m_at++];
            if (atEnd() || m_content[m_at] != '"')
                return Fault{value.line, QStringLiteral("a quoted value has no closing quote")};
            ++m_at;
            value.kind = Value::Kind::Text;
            value.text = QString::fromLatin1(raw);
            skipBlanks();
            if (!atEnd() && !isEnd(m_content[m_at]))
                return Fault{value.line, QStringLiteral("text follows a quoted value")};
        } else {
            while (!atEnd() && !isEnd(m_content[m_at]))
                raw += m_content[m_at++];
            raw = raw.trimmed();
            if (!raw.isEmpty()) {
                bool ok = false;
                const double number = QString::fromLatin1(raw).toDouble(&ok); // C locale: always a point
                if (!ok || !std::isfinite(number) || std::fabs(number) > kLargestValue)
                    return Fault{
                        value.line,
                        QStringLiteral("'%1' is not a number").arg(excerpt(QString::fromLatin1(raw)))};
                value.kind = Value::Kind::Number;
                value.number = number;
            }
        }
        consumeEnd();
        return value;
    }

private:
    bool atEnd() const { return m_at >= m_content.size(); }
    static bool isEnd(char c) { return c == ',' || c == '\r' || c == '\n'; }
    void skipBlanks() {
        while (!atEnd() && (m_content[m_at] == ' ' || m_content[m_at] == '\t'))
            ++m_at;
    }
    void consumeEnd() {
        if (atEnd())
            return;
        const char c = m_content[m_at++];
        if (c == '\r' && !atEnd() && m_content[m_at] == '\n')
            ++m_at;
        if (c == '\r' || c == '\n')
            ++m_line;
        m_afterComma = c == ',';
    }

    const QByteArray& m_content;
    qsizetype m_at = 0;
    int m_line = 1;
    bool m_afterComma = false;
};

// Checks and converts the values of one field.
class FieldReader {
public:
    MaybeInt whole(const Value& v, const char* field, int low, int high) {
        if (!ok(v, field))
            return std::nullopt;
        if (v.kind == Value::Kind::Empty)
            return std::nullopt;
        if (v.number != std::floor(v.number) || v.number < low || v.number > high) {
            fail(v, QStringLiteral("%1 %2 is not a whole number from %3 to %4")
                        .arg(QLatin1StringView(field), plain(v.number))
                        .arg(low)
                        .arg(high));
            return std::nullopt;
        }
        return static_cast<int>(v.number);
    }

    MaybeTenths tenths(const Value& v, const char* field, bool allowNegative) {
        if (!ok(v, field) || v.kind == Value::Kind::Empty)
            return std::nullopt;
        const double scaled = v.number * 10;
        const double rounded = std::round(scaled);
        if (std::fabs(scaled - rounded) > 1e-6 || (!allowNegative && v.number < 0)) {
            fail(v,
                 QStringLiteral("%1 %2 is not %3 in tenths")
                     .arg(QLatin1StringView(field), plain(v.number),
                          allowNegative ? QStringLiteral("a number") : QStringLiteral("a positive number")));
            return std::nullopt;
        }
        return Tenths{static_cast<int>(rounded)};
    }

    bool failed() const { return m_fault.has_value(); }
    const Fault& fault() const { return *m_fault; }
    void fail(const Value& v, const QString& what) {
        if (!m_fault)
            m_fault = Fault{v.line, what};
    }

private:
    bool ok(const Value& v, const char* field) {
        if (failed())
            return false;
        if (v.kind == Value::Kind::Text) {
            fail(v, QStringLiteral("the %1 holds text where a number belongs").arg(QLatin1StringView(field)));
            return false;
        }
        return true;
    }

    std::optional<Fault> m_fault;
};

// How many values the program writes on a line: the header's 3, the answer records' 5.
int valuesWrittenOn(int line) {
    return line == 1 ? 3 : 5;
}

// The message for a refused file. Where a line before the fault holds more or fewer values than
// the program writes on it, every value after it stands in another field than its own, and what
// the reader found later only follows from that: the message names that line first.
// (A value on a later line than the last record's means that an earlier line holds too few.)
QString describe(const Fault& fault, const std::vector<Value>& values) {
    constexpr int kLastLine = 1 + kSavedPositions;
    std::array<int, kLastLine + 1> counts{}; // by line, the values that begin on it
    for (const Value& v : values)
        if (v.line <= kLastLine)
            ++counts[static_cast<std::size_t>(v.line)];
    for (int line = 1; line < fault.line && line <= kLastLine; ++line) {
        const int count = counts[static_cast<std::size_t>(line)];
        if (count != valuesWrittenOn(line))
            return QStringLiteral("line %1: %2 where the record has %3, which puts the values after it "
                                  "out of place (line %4: %5)")
                .arg(line)
                .arg(count == 1 ? QStringLiteral("1 value") : QStringLiteral("%1 values").arg(count))
                .arg(valuesWrittenOn(line))
                .arg(fault.line)
                .arg(fault.what);
    }
    return QStringLiteral("line %1: %2").arg(fault.line).arg(fault.what);
}

// Checks the header and the answer records that `values` holds in full, into `test`.
std::optional<Fault> checkFields(const std::vector<Value>& values, const SavedTestRules& rules,
                                 SavedTest& test) {
    FieldReader read;
    if (values.size() < 3)
        return std::nullopt;
    const auto score = read.tenths(values[0], "score", true);
    const auto length = read.whole(values[1], "section length", 1, kSavedPositions);
    if (!read.failed() && (!score || !length))
        read.fail(values[score ? 1 : 0], QStringLiteral("the score and the section length must be given"));
    if (!read.failed() && (*score < rules.lowestScore || *score > rules.highestScore))
        read.fail(values[0], QStringLiteral("no section ends with the score %1 (a section's score stays "
                                            "from %2 to %3)")
                                 .arg(score->text(), rules.lowestScore.text(), rules.highestScore.text()));
    if (!read.failed() && *length != rules.questionsPerLevel)
        read.fail(values[1], QStringLiteral("the section length %1 is not this test's %2")
                                 .arg(*length)
                                 .arg(rules.questionsPerLevel));
    const auto position = read.whole(values[2], "position", 1, rules.questionsPerLevel + 1);
    if (!read.failed() && !position)
        read.fail(values[2], QStringLiteral("the position must be given"));
    if (read.failed())
        return read.fault();
    test.score = *score;
    test.questionsPerLevel = *length;
    test.position = *position;

    for (int i = 1; i <= kSavedPositions && values.size() >= static_cast<std::size_t>(3 + 5 * i); ++i) {
        const Value* v = &values[static_cast<std::size_t>(3 + 5 * (i - 1))];
        SavedAnswer& a = test.answers[i];
        a.askedId = read.whole(v[0], "question id", 0, kLastQuestionId);
        if (a.askedId && (!rules.isQuestionId(*a.askedId) || (*a.askedId - i) % rules.questionsPerLevel != 0))
            read.fail(v[0], QStringLiteral("question id %1 is not a question of this test at position %2")
                                .arg(*a.askedId)
                                .arg(i));
        a.answerChoice = read.whole(v[1], "answer", 1, 5);
        a.minutesSpent = read.whole(v[2], "minutes", 0, 1000);
        a.secondsRest = read.whole(v[3], "seconds", 0, 59);
        a.paceFactor = read.tenths(v[4], "pace factor", false);
        if (read.failed())
            return read.fault();
    }
    return std::nullopt;
}

} // namespace

std::variant<SavedTest, QString> readSavedTest(const QByteArray& content, const SavedTestRules& rules) {
    ValueStream stream(content);
    std::vector<Value> values;
    values.reserve(kValues);
    std::optional<Fault> streamFault;
    while (static_cast<int>(values.size()) < kValues && !streamFault) {
        if (!stream.hasNext()) {
            streamFault = Fault{stream.line(), QStringLiteral("the file ends before the test does")};
            break;
        }
        auto next = stream.next();
        if (const auto* fault = std::get_if<Fault>(&next))
            streamFault = *fault;
        else
            values.push_back(std::get<Value>(next));
    }
    // What follows the last value of the test is never read. In a file that stops short, the
    // records read in full may already show where the fault stands (a line left out).
    SavedTest test;
    if (const auto fault = checkFields(values, rules, test))
        return describe(*fault, values);
    if (streamFault)
        return describe(*streamFault, values);
    return test;
}

} // namespace vanto
