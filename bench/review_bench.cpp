// Frame cost of the mistake review and the analytics window with a full history (50,000 records)
// and a long session log (5,000 rows), drawn headless, against an empty GUI frame of the same
// run; heap allocations per frame in steady state; the cost of opening the review (every cache
// cold); a refilter over the whole history against a bare walk over the records; and the graph
// as it would be if it re-read and re-parsed sessions.csv every frame, for 5,000 rows and for a
// ten-year log, against the kept rows.
//
// Usage: review_bench [frames]   (default 2000 frames per case, after 200 warm-up frames)

#include <imgui.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "frame_counting.h"
#include "persistence/atomic_file.h"
#include "persistence/session_files.h"
#include "persistence/user_data_store.h"
#include "ui/review/review_views.h"
#include "view/headless_imgui.h"
#include "view/review_history.h"

namespace rangedrill {
namespace {

using bench::measure;
using bench::print;
using bench::Result;

constexpr std::int64_t kNow = 1760000000;

double wallMs(const std::chrono::steady_clock::time_point& t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// `rows` sessions, one a day back from now, in the log's own format.
void writeSessionLog(const UserDataStore& store, int rows) {
    std::string text(sessionLogHeader);
    text += '\n';
    for (int i = rows; i > 0; --i) {
        SessionSummary s;
        s.timestamp = kNow - static_cast<std::int64_t>(i) * 86400 + 3600;
        s.duration = 1834.5f;
        s.hands = 212;
        s.correct = 171;
        s.accuracy = 80.66f;
        s.eloStart = 1510.25f;
        s.eloEnd = 1533.75f;
        s.avgMs = 1423.5f;
        text += encodeSessionRow(s);
    }
    std::ofstream(store.pathFor(sessionLogFileName), std::ios::binary | std::ios::trunc) << text;
}

// 50,000 answers spread over the last `days` days, about a third of them wrong, in every mode.
void fillHistory(HandHistoryStore& history, int days) {
    std::mt19937 rng(11);
    const int ids[] = {0,  1,  2,  3,  4,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                       20, 67, 25, 26, 27, 28, 29, 30, 32, 33, 41, 47, 48, 52, 53, 54, 57, 61};
    const std::int64_t span = static_cast<std::int64_t>(days) * 86400;
    for (int i = 0; i < 50000; ++i) {
        testing::RecordSpec r;
        r.scenarioId = ids[rng() % std::size(ids)];
        r.time = kNow - span + span * i / 50000;
        r.wasCorrect = rng() % 3 != 0;
        r.taken = r.wasCorrect ? Action::Call : Action::Fold;
        r.correct = (rng() % 4 == 0) ? Action::ThreeBet : Action::Call;
        r.severity = static_cast<std::uint8_t>(1 + rng() % 3);
        r.percentile = static_cast<float>(rng() % 1000) / 10.0f;
        history.records.push_back(testing::makeRecord(r));
    }
    ++history.revision;
    history.viewsStale = true;
}

void beginReviewWindow() {
    ImGui::SetNextWindowPos(ImVec2(320, 80));
    ImGui::SetNextWindowSize(ImVec2(1280, 920));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("Mistake Review", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar();
}

int run(int frames) {
    const int warmUp = 200;
    headless::Context ctx(ImVec2(1920, 1080), false);
    ImGui::StyleColorsDark();
    ctx.setMouse(ImVec2(5, 1075), false);

    std::string pattern = (std::filesystem::temp_directory_path() / "review-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    UserDataStore store;
    store.setDataFolder(pattern);
    writeSessionLog(store, 5000);

    HandHistoryStore history(store);
    fillHistory(history, 5000);
    history.refreshViews();
    ReviewViewState state;
    TextureSet textures;
    auto reviewOf = [&](ReviewViewState& viewState) {
        return ReviewContext{.history = history,
                             .state = viewState,
                             .store = store,
                             .fonts = ctx.fonts,
                             .textures = textures,
                             .largeLayout = false,
                             .time = 0.0,
                             .wallNow = kNow};
    };
    ReviewContext review = reviewOf(state);
    auto dashboard = [&] {
        beginReviewWindow();
        review.time += 1.0 / 60.0;
        drawReviewDashboard(review, ImGui::GetContentRegionAvail());
        ImGui::End();
    };

    std::printf("review_bench: %d frames per case after %d warm-up frames, headless\n", frames,
                warmUp);
    std::printf("history %zu records (%zu mistakes), session log 5000 rows\n",
                history.records.size(), history.filtered.size());

    // Opening the review with its caches cold (the counts, the visible rows, the attribution),
    // once with the session log read at start-up, once without. The GUI layer has drawn the
    // window before, as it has after the first time the review was opened.
    for (bool primed : {true, false}) {
        ReviewViewState warm;
        ReviewContext once = reviewOf(warm);
        for (int i = 0; i < 3; ++i) {
            ctx.newFrame();
            beginReviewWindow();
            drawReviewDashboard(once, ImGui::GetContentRegionAvail());
            ImGui::End();
            ctx.endFrame();
        }
        ReviewViewState cold;
        if (primed) {
            cold.graph.update(store, history);
            ++history.revision;  // answers given since start-up: the attribution is stale
            ReviewViewState parts;
            parts.graph.update(store, history);
            const auto p0 = std::chrono::steady_clock::now();
            parts.tally.update(history);
            const double tallyMs = wallMs(p0);
            const auto p1 = std::chrono::steady_clock::now();
            parts.rows.update(history);
            const double rowsMs = wallMs(p1);
            ++history.revision;
            const auto p2 = std::chrono::steady_clock::now();
            parts.graph.update(store, history);
            const double graphMs = wallMs(p2);
            std::printf("cold parts: counts %.2f ms, visible rows %.2f ms, attribution %.2f ms\n",
                        tallyMs, rowsMs, graphMs);
        }
        ReviewContext opening = reviewOf(cold);
        ctx.newFrame();
        const auto t0 = std::chrono::steady_clock::now();
        beginReviewWindow();
        drawReviewDashboard(opening, ImGui::GetContentRegionAvail());
        ImGui::End();
        const double ms = wallMs(t0);
        ctx.endFrame();
        std::printf("%-38s %9.2f ms\n",
                    primed ? "opening frame, log read at start-up" : "opening frame, log read then",
                    ms);
    }
    ctx.newFrame();  // settle this context's caches outside the measured frames
    dashboard();
    ctx.endFrame();
    selectMistakeRow(history, state.selected, 3);  // the preview table draws too

    const Result empty = measure(ctx, warmUp, frames, [] {});
    print("empty GUI frame (baseline)", empty, empty);
    const Result dash = measure(ctx, warmUp, frames, dashboard);
    print("review dashboard with the graph", dash, empty);

    // A chosen heat-map cell and spot: the spot list and a shorter mistakes list.
    clickHeatCell(history, {5, HeatColumn::Flat});
    const Result cell = measure(ctx, warmUp, frames, dashboard);
    print("dashboard, heat-map cell chosen", cell, empty);

    StatsRecord stats;
    ProgressRecord progress;
    for (int i = 0; i < 3000; ++i) {
        stats.record(i % 2, i % 68, i % 3 != 0, i % 4 ? Action::Call : Action::ThreeBet, 900.0f);
    }
    AnalyticsView analyticsView;
    AnalyticsContext analytics{.view = analyticsView,
                               .stats = stats,
                               .progress = progress,
                               .fonts = ctx.fonts,
                               .largeLayout = false};
    auto analyticsFrame = [&] {
        ImGui::SetNextWindowPos(ImVec2(520, 220));
        ImGui::SetNextWindowSize(ImVec2(880, 640));
        ImGui::Begin("Analytics", nullptr, ImGuiWindowFlags_NoCollapse);
        drawAnalyticsContent(analytics);
        ImGui::End();
    };
    const Result an = measure(ctx, warmUp, frames, analyticsFrame);
    print("analytics window (Scenarios tab)", an, empty);

    // Refilter over the whole history against a bare walk that only reads every record.
    const int rounds = 50;
    history.filter = HistoryFilter{};
    history.filter.trainingMode = TrainingMode::SixMax100;
    auto t0 = std::chrono::steady_clock::now();
    std::size_t kept = 0;
    for (int i = 0; i < rounds; ++i) {
        history.refilter();
        kept += history.filtered.size();
    }
    const double refilterMs = wallMs(t0) / rounds;
    t0 = std::chrono::steady_clock::now();
    std::size_t wrong = 0;
    for (int i = 0; i < rounds; ++i) {
        for (const HandRecord& r : history.records) wrong += r.wasCorrect == 0;
    }
    const double walkMs = wallMs(t0) / rounds;
    std::printf("%-38s %9.3f ms  (%zu kept; a bare walk over the records %.3f ms, %.1fx)\n",
                "refilter over 50000 records", refilterMs, kept / rounds, walkMs,
                refilterMs / walkMs);
    (void)wrong;

    // The graph re-reading and re-parsing sessions.csv every frame, as a frame would if it did not
    // keep the rows, against the kept rows.
    auto rereadFrame = [&] {
        const std::string text = readUserFileText(store.pathFor(sessionLogFileName))
                                     .valueOr(std::nullopt)
                                     .value_or(std::string());
        state.graph.setSessionStarts(sessionStartsOf(text), history);
    };
    for (int rows : {5000, 3650 * 10}) {
        writeSessionLog(store, rows);
        const auto r0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) rereadFrame();
        const double perFrame = wallMs(r0) / 20;
        state.graph.update(store, history);  // the one read after the file changed
        const auto k0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) state.graph.update(store, history);
        const double kept = wallMs(k0) / 1000;
        std::printf("%-38s %9.3f ms per frame re-read; kept rows %.4f ms per frame (%.0fx)\n",
                    rows == 5000 ? "session log 5000 rows" : "session log 36500 rows (ten years)",
                    perFrame, kept, perFrame / kept);
    }

    std::printf(
        "targets: dashboard with graph <= 2000 us -> %s; analytics <= 1000 us -> %s; "
        "0 allocations per frame -> %s; refilter <= 5 ms -> %s\n",
        std::max(dash.cpuUsPerFrame, cell.cpuUsPerFrame) <= 2000.0 ? "met" : "NOT met",
        an.cpuUsPerFrame <= 1000.0 ? "met" : "NOT met",
        dash.newPerFrame + dash.guiAllocsPerFrame + cell.newPerFrame + cell.guiAllocsPerFrame +
                    an.newPerFrame + an.guiAllocsPerFrame ==
                0.0
            ? "met"
            : "NOT met",
        refilterMs <= 5.0 ? "met" : "NOT met");
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return 0;
}

}  // namespace
}  // namespace rangedrill

int main(int argc, char** argv) {
    bench::countGuiAllocations();
    int frames = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (frames <= 0) frames = 2000;
    return rangedrill::run(frames);
}
