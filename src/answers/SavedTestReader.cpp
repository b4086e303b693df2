#include "answers/SavedTestFile.h"

#include "platform/Excerpt.h"
#include "platform/NumberText.h"

#include <cmath>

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

// Reads the values in order as one stream: a comma and a line end alike end a value (CR LF is one
// line end), blanks around a value are skipped, and a value in double quotes is text.
class ValueStream {
public:
    explicit ValueStream(const QByteArray& content)
        : m_content(content) {}

    bool atEnd() const { return m_at >= m_content.size(); }
    int line() const { return m_line; }

    std::variant<Value, QString> next() {
        Value value;
        value.line = m_line;
        skipBlanks();
        QByteArray raw;
        if (!atEnd() && m_content[m_at] == '"') {
            ++m_at;
            while (!atEnd() && m_content[m_at] != '"' && m_content[m_at] != '\n')
                raw += m_content[m_at++];
            if (atEnd() || m_content[m_at] != '"')
                return QStringLiteral("line %1: a quoted value has no closing quote").arg(value.line);
            ++m_at;
            value.kind = Value::Kind::Text;
            value.text = QString::fromLatin1(raw);
            skipBlanks();
            if (!atEnd() && !isEnd(m_content[m_at]))
                return QStringLiteral("line %1: text follows a quoted value").arg(value.line);
        } else {
            while (!atEnd() && !isEnd(m_content[m_at]))
                raw += m_content[m_at++];
            raw = raw.trimmed();
            if (!raw.isEmpty()) {
                bool ok = false;
                const double number = QString::fromLatin1(raw).toDouble(&ok); // C locale: always a point
                if (!ok || !std::isfinite(number) || std::fabs(number) > kLargestValue)
                    return QStringLiteral("line %1: '%2' is not a number")
                        .arg(value.line)
                        .arg(excerpt(QString::fromLatin1(raw)));
                value.kind = Value::Kind::Number;
                value.number = number;
            }
        }
        consumeEnd();
        return value;
    }

private:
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
    }

    const QByteArray& m_content;
    qsizetype m_at = 0;
    int m_line = 1;
};

// Checks and converts the values of one field.
class FieldReader {
public:
    explicit FieldReader(QString& error)
        : m_error(error) {}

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

    bool failed() const { return !m_error.isEmpty(); }
    void fail(const Value& v, const QString& what) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("line %1: %2").arg(v.line).arg(what);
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

    QString& m_error;
};

} // namespace

std::variant<SavedTest, QString> readSavedTest(const QByteArray& content, const SavedTestRules& rules) {
    ValueStream stream(content);
    std::vector<Value> values;
    while (static_cast<int>(values.size()) < kValues) {
        if (stream.atEnd())
            return QStringLiteral("line %1: the file ends before the test does").arg(stream.line());
        auto next = stream.next();
        if (auto* error = std::get_if<QString>(&next))
            return *error;
        values.push_back(std::get<Value>(next));
    }

    QString error;
    FieldReader read(error);
    SavedTest test;
    const auto score = read.tenths(values[0], "score", true);
    const auto length = read.whole(values[1], "section length", 1, kSavedPositions);
    if (!read.failed() && (!score || !length))
        read.fail(values[score ? 1 : 0], QStringLiteral("the score and the section length must be given"));
    if (!read.failed() && *length != rules.questionsPerLevel)
        read.fail(values[1], QStringLiteral("the section length %1 is not this test's %2")
                                 .arg(*length)
                                 .arg(rules.questionsPerLevel));
    const auto position = read.whole(values[2], "position", 1, rules.questionsPerLevel + 1);
    if (!read.failed() && !position)
        read.fail(values[2], QStringLiteral("the position must be given"));
    if (read.failed())
        return error;
    test.score = *score;
    test.questionsPerLevel = *length;
    test.position = *position;

    for (int i = 1; i <= kSavedPositions; ++i) {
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
            return error;
    }
    return test;
}

} // namespace vanto
