// The session graph's data: attribution of history records to the sessions of sessions.csv, the
// period cut-offs, slot numbering, the mistakes scale, bad log input, and that the log is read
// again only when the file changes (not every frame).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "persistence/user_data_store.h"
#include "ui/review/session_graph_data.h"
#include "unit/persistence/temp_folder.h"
#include "view/review_history.h"

namespace rangedrill {
namespace {

using testing::addRecords;
using testing::RecordSpec;
using testing::TempFolder;

// Feeds made-up history records and session starts to SessionGraphData and checks the points,
// periods and labels that come out. The usual path is to add records to the history, hand over the
// starts so that each usable hand is attributed, then read the points of one mode or a period cut
// from them. The log tests start a step earlier, with CSV text parsed into starts, or with a real
// file that update reads by itself. The store is declared before the history built on it, and each
// fixture test gets fresh objects.
class GraphData : public ::testing::Test {
  protected:
    UserDataStore store;
    HandHistoryStore history{store};
    SessionGraphData graph;
};

TEST_F(GraphData, RecordsGoToTheLatestSessionStartedBeforeThem) {
    // Sessions at 1000, 2000, 2000 (a duplicate start) and 3000, given out of order.
    addRecords(history, {.scenarioId = 0, .time = 500});   // before every session
    addRecords(history, {.scenarioId = 0, .time = 1000});  // first session, right
    addRecords(history, {.scenarioId = 0, .wasCorrect = true, .time = 1500});
    addRecords(history, {.scenarioId = 27, .time = 1600});                      // 50bb
    addRecords(history, {.scenarioId = 0, .time = 2500}, 3);                    // the later "2000"
    addRecords(history, {.scenarioId = 25, .wasCorrect = true, .time = 2600});  // heads-up
    addRecords(history, {.scenarioId = 99, .time = 2700});  // no scenario: skipped
    addRecords(history, {.scenarioId = 0, .wasCorrect = true, .time = 9999});  // last session
    addRecords(history, {.scenarioId = 0, .time = 1200});                      // out of order
    graph.setSessionStarts({3000, 1000, 2000, 2000}, history);

    const std::vector<GraphPoint>& deep = graph.points(TrainingMode::SixMax100);
    // Three points for four starts: one of the two equal starts takes all three hands at 2500 and
    // the other, left without hands, makes no point.
    ASSERT_EQ(deep.size(), 3u);
    EXPECT_EQ(deep[0].start, 1000);
    // The hands at 1000, 1500 and 1200 count here; the one at 1600 lies in the same session but
    // belongs to the 50bb mode. Two of the three are wrong, 2 / 3 = 66.667 %.
    EXPECT_EQ(deep[0].hands, 3);
    EXPECT_EQ(deep[0].mistakes, 2);
    EXPECT_NEAR(deep[0].inaccuracy, 66.667f, 1e-3f);
    EXPECT_EQ(deep[1].start, 2000);
    EXPECT_EQ(deep[1].hands, 3);
    EXPECT_EQ(deep[1].mistakes, 3);
    EXPECT_EQ(deep[2].start, 3000);
    // The last session has no end, so the correct hand at 9999 still falls into it.
    EXPECT_EQ(deep[2].mistakes, 0);
    ASSERT_EQ(graph.points(TrainingMode::SixMax50).size(), 1u);
    EXPECT_EQ(graph.points(TrainingMode::SixMax50)[0].start, 1000);
    ASSERT_EQ(graph.points(TrainingMode::HeadsUp).size(), 1u);
    EXPECT_EQ(graph.points(TrainingMode::HeadsUp)[0].hands, 1);
    EXPECT_TRUE(graph.points(TrainingMode::SixMaxAnte).empty())
        << "a session without hands of a mode makes no point";
    // A mode value outside the enum must give an empty list instead of an index past the end.
    EXPECT_TRUE(graph.points(static_cast<TrainingMode>(7)).empty());
}

TEST_F(GraphData, DamagedRecordsMakeNoPointAndCountNowhere) {
    // What a damaged history.dat can hold: counted by no point, as by no other view.
    addRecords(history, {.scenarioId = 0, .time = 1100, .hand = "AsAsAsAsAsAs"});
    // This record and the next each have one value out of range, severity 7 and percentile -5, so
    // each check is tested by itself.
    addRecords(history, {.scenarioId = 0, .severity = 7, .time = 1200});
    addRecords(history, {.scenarioId = 0, .percentile = -5, .time = 1300});
    // Two cards where the usable records have six. It is marked correct and shares the good
    // record's session, so counting it would raise hands to 2.
    addRecords(history, {.scenarioId = 0, .wasCorrect = true, .time = 2100, .hand = "AsKh"});
    addRecords(history, {.scenarioId = 0, .time = 2200});  // the one usable record
    graph.setSessionStarts({1000, 2000}, history);
    // The session at 1000 holds only damaged records and so makes no point; the first point is the
    // one at 2000.
    ASSERT_EQ(graph.points(TrainingMode::SixMax100).size(), 1u);
    EXPECT_EQ(graph.points(TrainingMode::SixMax100)[0].start, 2000);
    EXPECT_EQ(graph.points(TrainingMode::SixMax100)[0].hands, 1);
    history.refilter();
    EXPECT_EQ(history.filtered.size(), 1u);
    // The usable record is a mistake, so this filter alone would not drop it.
    history.drillMistakesOnly = true;
    EXPECT_EQ(history.replayEntries().size(), 1u) << "a damaged record is never replayed";
}

TEST_F(GraphData, FourteenSessionsShowTheLastTenNumberedInThePeriod) {
    std::vector<std::int64_t> starts;
    for (int i = 0; i < 14; ++i) {
        starts.push_back(1000 * (i + 1));
        // Session i gets i + 1 wrong hands, five seconds after its start, so the mistake count
        // tells which session a point came from.
        addRecords(history, {.scenarioId = 0, .time = 1000 * (i + 1) + 5}, i + 1);
    }
    graph.setSessionStarts(starts, history);
    const GraphPeriodView all =
        graph.period(TrainingMode::SixMax100, graphCutoff(graphPeriodAll, 20000));
    ASSERT_EQ(all.count, 14);
    ASSERT_EQ(all.shown, 10);
    // With 14 in the period and 10 shown, the first shown is number 14 - 10 + 1 = 5, which started
    // at 5000.
    EXPECT_EQ(all.sessionNumber(0), 5);
    EXPECT_EQ(all.sessionNumber(9), 14);
    EXPECT_EQ(all.shownPoint(0).start, 5000);
    EXPECT_EQ(all.shownPoint(9).mistakes, 14);

    // A later cut-off numbers within the period.
    const GraphPeriodView later = graph.period(TrainingMode::SixMax100, 10000);
    // The starts 10000 to 14000 remain, and numbering begins again at 1 although the first of them
    // is the tenth session overall.
    EXPECT_EQ(later.count, 5);
    EXPECT_EQ(later.shown, 5);
    EXPECT_EQ(later.sessionNumber(0), 1);
    EXPECT_EQ(later.shownPoint(0).start, 10000) << "a start at the cut-off is kept";
    EXPECT_EQ(graph.period(TrainingMode::SixMax100, 15000).count, 0);
}

TEST_F(GraphData, WeekAndMonthCutOffs) {
    const std::int64_t now = 1700000000;
    EXPECT_EQ(graphCutoff(graphPeriodWeek, now), now - 604800);
    // A month is 30 days of 86400 seconds, 2592000 in all, whatever the calendar says.
    EXPECT_EQ(graphCutoff(graphPeriodMonth, now), now - 2592000);
    EXPECT_EQ(graphCutoff(graphPeriodAll, now), 0);
    // An unknown period falls back to the cut-off of "All".
    EXPECT_EQ(graphCutoff(17, now), 0);

    const std::int64_t eightDaysAgo = now - 8 * 86400;
    const std::int64_t twentyDaysAgo = now - 20 * 86400;
    // The eight-day-old session's hand was answered yesterday; "W" hides the session all the same.
    addRecords(history, {.scenarioId = 0, .time = now - 86400});
    addRecords(history, {.scenarioId = 0, .time = twentyDaysAgo + 10});
    graph.setSessionStarts({eightDaysAgo, twentyDaysAgo}, history);
    EXPECT_EQ(graph.period(TrainingMode::SixMax100, graphCutoff(graphPeriodWeek, now)).count, 0);
    EXPECT_EQ(graph.period(TrainingMode::SixMax100, graphCutoff(graphPeriodMonth, now)).count, 2);
    EXPECT_EQ(graph.period(TrainingMode::SixMax100, graphCutoff(graphPeriodAll, now)).count, 2);

    // A session that started exactly seven days ago is still in the week.
    addRecords(history, {.scenarioId = 0, .time = now - 604800 + 10});
    // The starts are handed over again because the new one changes which session the existing
    // hands belong to.
    graph.setSessionStarts({eightDaysAgo, twentyDaysAgo, now - 604800}, history);
    const GraphPeriodView week =
        graph.period(TrainingMode::SixMax100, graphCutoff(graphPeriodWeek, now));
    ASSERT_EQ(week.count, 1);
    EXPECT_EQ(week.first->start, now - 604800);
    EXPECT_EQ(week.first->hands, 2) << "it takes the later hands, the older session none";
    // Still two: the new session replaces the eight-day-old one, which has lost its only hand,
    // beside the twenty-day-old one.
    EXPECT_EQ(graph.period(TrainingMode::SixMax100, graphCutoff(graphPeriodMonth, now)).count, 2);
}

TEST(GraphScale, TopOfTheMistakesScale) {
    // Zero still gives a top of 1, so the scale never has zero height. Above 5 the cases round up
    // to the next ten: 6 gives 10 and 21 gives 30.
    const std::pair<int, int> cases[] = {{0, 1},   {1, 1},   {5, 5},   {6, 10},   {10, 10},
                                         {11, 20}, {20, 20}, {21, 30}, {99, 100}, {100, 100}};
    for (auto [m, top] : cases) EXPECT_EQ(graphScaleTop(m), top) << m;
    EXPECT_STREQ(graphModeLabel(TrainingMode::SixMaxAnte), "100bb A");
    EXPECT_STREQ(graphModeLabel(TrainingMode::HeadsUp), "HU");
    // An unknown mode gives an empty string and not a null pointer, which EXPECT_STREQ would tell
    // apart.
    EXPECT_STREQ(graphModeLabel(static_cast<TrainingMode>(4)), "");
}

TEST(GraphLog, BadRowsAreLeftOutAndOddTimesKept) {
    const std::string log =
        "timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms\n"
        "1700000000,60,10,8,80,500,510,900\n"
        "1700000500,60,10,8,80,500,510\n"         // torn: a field short
        "17000\n"                                 // torn after the first field
        "abc,60,10,8,80,500,510,900\n"            // non-numeric start
        "1700001000,sixty,10,8,80,500,510,900\n"  // non-numeric field
        "\n"
        "1700002000,60,10,8,80,500,510,900\r\n"    // CR LF
        "99999999999999,60,10,8,80,500,510,900\n"  // far in the future
        "-86400,60,10,8,80,500,510,900\n"          // before 1970
        "1700003000,60,-1,8,80,500,510,900\n"      // negative hands
        "1700004000,60,10,8,80,500,510,9";         // last row without its line end
    const std::vector<std::int64_t> starts = sessionStartsOf(log);
    // The starts stay in file order, unsorted. A negative start is kept, while a negative hand
    // count drops its row.
    const std::vector<std::int64_t> expected{1700000000, 1700002000, 99999999999999, -86400,
                                             1700004000};
    EXPECT_EQ(starts, expected);
    EXPECT_TRUE(sessionStartsOf("").empty());
    // The first line is taken as the header even without a line end, so no row is left.
    EXPECT_TRUE(sessionStartsOf("only a header").empty());

    // "All" starts at 1970: the pre-1970 session keeps no hands; the future one takes none.
    UserDataStore store;
    HandHistoryStore history(store);
    addRecords(history, {.scenarioId = 0, .time = 100});
    addRecords(history, {.scenarioId = 0, .time = 1700000100});
    SessionGraphData graph;
    graph.setSessionStarts(starts, history);
    const GraphPeriodView all =
        graph.period(TrainingMode::SixMax100, graphCutoff(graphPeriodAll, 1700005000));
    // The hand at 100 goes to the session at -86400, which lies before the cut-off of 0. The other
    // hand goes to 1700000000, and the remaining sessions have no hands.
    ASSERT_EQ(all.count, 1);
    EXPECT_EQ(all.first->start, 1700000000);
}

TEST(GraphLog, AMillionRowsStillParseAndAttribute) {
    std::string log = "timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms\n";
    // A row is 34 characters, so 40 for each leaves room for the header and the string need not
    // grow in the loop.
    log.reserve(1000000 * 40);
    for (int i = 0; i < 1000000; ++i) {
        log += std::to_string(1000000000 + 60 * static_cast<std::int64_t>(i));
        log += ",60,10,8,80,500,510,900\n";
    }
    const std::vector<std::int64_t> starts = sessionStartsOf(log);
    ASSERT_EQ(starts.size(), 1000000u);
    UserDataStore store;
    HandHistoryStore history(store);
    for (int i = 0; i < 50000; ++i) {
        // Record i falls one second after the start of session 20 * i, so 50000 different sessions
        // get one hand each; the last is session 999980.
        addRecords(history, {.scenarioId = 0,
                             .wasCorrect = i % 3 != 0,
                             .time = 1000000000 + 60 * static_cast<std::int64_t>(i) * 20 + 1});
    }
    SessionGraphData graph;
    graph.setSessionStarts(starts, history);
    const GraphPeriodView all = graph.period(TrainingMode::SixMax100, 0);
    // The 950000 sessions without a hand make no point.
    EXPECT_EQ(all.count, 50000);
    EXPECT_EQ(all.shown, 10);
}

TEST(GraphLog, TimesReadInLocalTimeOrUnknown) {
    char buf[64];
    formatGraphTime(buf, sizeof buf, 0, "%b %d, %H:%M");
    EXPECT_STREQ(buf, "Unknown");
    formatGraphTime(buf, sizeof buf, -5, "%b %d, %H:%M");
    EXPECT_STREQ(buf, "Unknown");
    formatGraphTime(buf, sizeof buf, 999999999999999999, "%b %d, %Y at %H:%M");
    EXPECT_STREQ(buf, "Unknown") << "a year beyond what the calendar functions represent";
    // This moment lies in mid-November 2023, so the year is the same in every time zone.
    formatGraphTime(buf, sizeof buf, 1700000000, "%Y");
    EXPECT_STREQ(buf, "2023");
}

// Binary mode keeps line ends as they are on disk, so the comparison is byte for byte. A file that
// cannot be opened reads as an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The caller picks replacing (trunc) or appending (app). The stream closes on return, so the text
// is handed to the file before the next update looks at it.
void writeAll(const std::string& path, const std::string& text, std::ios::openmode mode) {
    std::ofstream out(path, std::ios::binary | mode);
    out << text;
}

TEST(GraphLog, TheLogIsReadAgainOnlyWhenItChanges) {
    TempFolder folder;
    UserDataStore store;
    // Set before pathFor is asked, so the log written here and the one update looks for are the
    // same file in the temporary folder.
    ASSERT_TRUE(store.setDataFolder(folder.path()));
    HandHistoryStore history(store);
    addRecords(history, {.scenarioId = 0, .time = 1700000100});
    addRecords(history, {.scenarioId = 0, .time = 1700001100});
    const std::string path = store.pathFor(sessionLogFileName);
    const std::string text =
        "timestamp,duration,hands,correct,accuracy,elo_start,elo_end,avg_ms\n"
        "1700000000,60,10,8,80,500,510,900\n";
    writeAll(path, text, std::ios::trunc);
    // The struct keyword is needed because stat also names a function.
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    SessionGraphData graph;
    for (int frame = 0; frame < 100; ++frame) graph.update(store, history);
    EXPECT_EQ(graph.logReads(), 1u) << "read once, not once a frame";
    EXPECT_EQ(graph.attributions(), 1u);
    ASSERT_EQ(graph.points(TrainingMode::SixMax100).size(), 1u);
    EXPECT_EQ(graph.points(TrainingMode::SixMax100)[0].hands, 2);

    // A new answer re-attributes without reading the file.
    history.addHandAt(1700000200, 0, "AsKhQdJcTs9h", Action::Fold, Action::Raise, false, 10.0f);
    graph.update(store, history);
    // Nothing changed since the call before, so this one must not attribute again: the count stays
    // at 2.
    graph.update(store, history);
    EXPECT_EQ(graph.logReads(), 1u);
    EXPECT_EQ(graph.attributions(), 2u);
    EXPECT_EQ(graph.points(TrainingMode::SixMax100)[0].hands, 3);

    // An appended row is seen at the next frame.
    writeAll(path, "1700001000,60,10,8,80,500,510,900\n", std::ios::app);
    graph.update(store, history);
    EXPECT_EQ(graph.logReads(), 2u);
    ASSERT_EQ(graph.points(TrainingMode::SixMax100).size(), 2u);
    // The new session takes the hand at 1700001100 from the first, which keeps those at 1700000100
    // and 1700000200.
    EXPECT_EQ(graph.points(TrainingMode::SixMax100)[1].hands, 1);

    // Drawing never writes: the file is as it was written.
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(readAll(path), text + "1700001000,60,10,8,80,500,510,900\n");

    // A removed log (a reset) empties the graph; so does an unreadable one.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    graph.update(store, history);
    EXPECT_TRUE(graph.points(TrainingMode::SixMax100).empty());
    // Finding the file gone counts as one more read; the next update sees it still missing and
    // does not count again.
    EXPECT_EQ(graph.logReads(), 3u);
    graph.update(store, history);
    EXPECT_EQ(graph.logReads(), 3u);
}

}  // namespace
}  // namespace rangedrill
