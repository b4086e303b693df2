#include "answers/Form3.h"
#include "intro/Form1.h"
#include "support/EditionBanks.h"
#include "support/RunningSection.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// Every edition, the whole road: start-up, a section with right and wrong answers, a pause and
// the help, to the answer page by the section's own end, a time-out or End Section; the test is
// saved, then reviewed by a fresh program, and the two answer pages must agree.
namespace vanto::test {
namespace {

enum class Ending { LastAnswer, TimeOut, EndSection };

struct Road {
    const char* edition;
    Ending ending;
};

// What the answer page shows, cell by cell, and every explanation it gives.
struct Page {
    std::vector<QString> cells;
    std::vector<int> colours;
    std::vector<bool> shown;
    QString score;
    QString subscores;
    std::vector<QString> explanations;
    bool operator==(const Page&) const = default;
};

// The explanations of the section's end and of a review differ only in how many line ends a
// paragraph break holds at the last fill; a stem that begins with one follows a line end of the
// explanation's heading, so a run of line ends stands for one break.
QString singleBreaks(QString text) {
    static const QRegularExpression lineEnds(QStringLiteral("(\r\n)+"));
    return text.replace(lineEnds, QStringLiteral("\r\n"));
}

Page read(Form3& page, int questions) {
    Page p;
    for (int row = 1; row <= kResultRows; ++row) {
        p.cells.insert(p.cells.end(), {page.ans(row).text(), page.rans(row).text(), page.sec(row).text()});
        p.colours.insert(p.colours.end(), {page.ans(row).foreColor(), page.sec(row).foreColor()});
        p.shown.push_back(page.exp(row).visible());
    }
    p.score = page.Text1.text();
    p.subscores = page.scoretext.visible() ? page.scoretext.caption() : QString();
    for (int row = 1; row <= questions; ++row) {
        page.exp(row).click();
        p.explanations.push_back(singleBreaks(page.expq.text()));
    }
    return p;
}

class WholeRoad : public testing::TestWithParam<Road> {};

TEST_P(WholeRoad, ThroughASectionToAnAnswerPageThatAReviewGivesAgain) {
    const Edition& e = edition(GetParam().edition);
    const Ending ending = GetParam().ending;
    const int questions = questionsPerLevelOf(e.sectionKind);
    RunningSection run(e, 15360, editionBank(e));
    Module1& m = run.m;
    run.pressStart();
    run.tick();
    ASSERT_TRUE(run.form.shown());

    double elapsed = 0;
    const int lastAnswered = ending == Ending::LastAnswer ? questions : 9;
    for (int position = 1; position <= lastAnswered; ++position) {
        elapsed += 60 + position % 7 * 11.3;
        run.tickAt(elapsed);
        ASSERT_EQ(m.position, position);
        ASSERT_FALSE(run.form.Questiontext.text().isEmpty() &&
                     m.correctChoice[orZero(m.askedId[position])] != 0)
            << "position " << position << " shows its question";
        if (position == 3) {
            // Five minutes in the Pause box are not test time.
            run.program.boxes.answerNext(BoxAnswer::Ok, [&] { run.program.clock.advance(300); });
            run.form.pause.click();
        }
        if (position == 5) {
            run.form.helpbutt.click();
            run.program.clock.advance(120);
            run.form.helpbutt.click();
        }
        run.answer(position % 3 != 0);
        ASSERT_LT(m.elapsedSeconds, elapsed + 1) << "the pause and the help are left out of the clock";
    }
    if (ending == Ending::TimeOut) {
        run.choose(2);
        run.tickAt(4498.2);
        EXPECT_EQ(run.program.boxes.texts().back(), QStringLiteral("Time has expired!"));
    } else if (ending == Ending::EndSection) {
        run.tickAt(elapsed + 30);
        run.choose(4);
        run.program.boxes.answerNext(BoxAnswer::Yes);
        run.form.Command1.click();
    } else {
        EXPECT_EQ(m.position, questions + 1);
    }
    EXPECT_EQ(m.running, 0);
    EXPECT_FALSE(run.form.shown());
    Form3& page = run.program.screens.form3();
    ASSERT_TRUE(page.shown());
    page.Command3.click();
    ASSERT_EQ(page.Command3.caption(), QStringLiteral("Test Saved"));
    EXPECT_FALSE(page.ans(1).text().isEmpty());
    EXPECT_FALSE(page.ans(lastAnswered).text().isEmpty());
    EXPECT_TRUE(lastAnswered == questions || page.ans(lastAnswered + 2).text().isEmpty());
    const Page ended = read(page, questions);

    // A later run reviews the saved test on fresh screens and a fresh record.
    TestProgram later(e, 15360, editionBank(e));
    later.services.dataFolder = run.program.dataFolder.path();
    later.startToIntroduction();
    later.boxes.answerNext(BoxAnswer::Yes);
    later.screens.form1().Command1.click();
    Form3& reviewed = later.screens.form3();
    ASSERT_TRUE(reviewed.shown());
    EXPECT_FALSE(later.screens.existing(ScreenId::Form2)) << "the test screen never runs on the review road";
    const Page again = read(reviewed, questions);

    EXPECT_EQ(again.cells, ended.cells);
    EXPECT_EQ(again.colours, ended.colours);
    EXPECT_EQ(again.shown, ended.shown);
    EXPECT_EQ(again.score, ended.score);
    EXPECT_EQ(again.subscores, ended.subscores);
    EXPECT_EQ(again.explanations, ended.explanations);
    EXPECT_TRUE(ended.score.startsWith(QStringLiteral("SECTION SCORE: "))) << qPrintable(ended.score);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, WholeRoad,
    testing::Values(Road{"vanto4mx", Ending::TimeOut}, Road{"vanto3x", Ending::LastAnswer},
                    Road{"vanto2mx", Ending::LastAnswer}, Road{"vanto1mx", Ending::LastAnswer},
                    Road{"vanto4v", Ending::EndSection}, Road{"vanto3v", Ending::LastAnswer},
                    Road{"vanto2v", Ending::TimeOut}, Road{"vanto1v", Ending::EndSection}),
    [](const testing::TestParamInfo<Road>& row) { return std::string(row.param.edition); });

} // namespace
} // namespace vanto::test
