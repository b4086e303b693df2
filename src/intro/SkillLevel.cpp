/*
 * Sets the record's start state for a chosen skill level: pace schedule, section seconds, question
 * count, start level offset, section name, pace question, score and position. applySkillLevel
 * first writes the math defaults unconditionally, then overwrites them with the schedule and
 * settings of the record's section kind. A kind without a case keeps the math values.
 */
#include "intro/SkillLevel.h"

#include "intro/PaceSchedules.h"
#include "shared/Module1.h"
#include "shared/ScoreWeights.h"

#include <span>

namespace vanto {

namespace {

// Writes the first schedule.size() entries of paceSchedule in order, starting at index 0.
void writeSchedule(Module1& record, std::span<const int> schedule) {
    for (std::size_t i = 0; i < schedule.size(); ++i)
        record.paceSchedule[i] = schedule[i];
}

struct SectionSettings {
    int seconds;
    int questions;
    const char* name;
};

void setSection(Module1& record, const SectionSettings& settings) {
    record.sectionSeconds = settings.seconds;
    record.questionsPerLevel = settings.questions;
    record.levelOffset = settings.questions; // difficulty level 1, the start level
    record.sectionName = QString::fromLatin1(settings.name);
}

} // namespace

void applySkillLevel(Module1& record, SkillOption level) {
    // Every level first writes the math section's settings and schedule, then those of the
    // edition's own section kind over them; entries beyond a shorter schedule keep the math values.
    writeSchedule(record, pace::kVantoMath);
    setSection(record, {4499, 37, "Quantitative"});
    record.paceQuestion = 1;
    record.score = kStartScore;
    record.position = 1;

    // Picks one of three schedules by level; for example, Medium with kQurMath selects
    // kQurMathMedium. Any level other than Low or Medium gets the high schedule.
    const auto byLevel = [level](std::span<const int> low, std::span<const int> medium,
                                 std::span<const int> high) {
        return level == SkillOption::Low ? low : level == SkillOption::Medium ? medium : high;
    };
    switch (record.sectionKind) {
    case section::kVantoVerbal:
        writeSchedule(record, byLevel(pace::kVantoVerbal, pace::kVantoVerbal, pace::kVantoVerbalHigh));
        setSection(record, {4499, 41, "Verbal"});
        break;
    case section::kQurMath:
        writeSchedule(record, byLevel(pace::kQurMathLow, pace::kQurMathMedium, pace::kQurMathHigh));
        // Only the name depends on level here: Medium yields QUR-Math, and Low or High yields
        // QUR-Quantitative. The seconds and question count are the same for all three levels.
        setSection(record, {2699, 28, level == SkillOption::Medium ? "QUR-Math" : "QUR-Quantitative"});
        break;
    case section::kQurVerbal:
        writeSchedule(record, byLevel(pace::kQurVerbalLow, pace::kQurVerbalMedium, pace::kQurVerbalHigh));
        setSection(record, {1799, 30, "QUR-Verbal"});
        break;
    case section::kQurAnalytical:
        writeSchedule(record,
                      byLevel(pace::kQurAnalyticalLow, pace::kQurAnalyticalMedium, pace::kQurAnalyticalHigh));
        setSection(record, {3599, 35, level == SkillOption::High ? "QUR-Anlytical" : "QUR-Analytical"});
        break;
    default:
        break;
    }
}

} // namespace vanto
