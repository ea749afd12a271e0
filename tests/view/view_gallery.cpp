// A window showing the training views in a chosen spot, for screenshots of states the trainer
// reaches only through windows of their own (a squeeze spot is never dealt in normal rotation):
// the header bar and one table forced to a scenario, optionally answered, drawn with the real
// GLFW and OpenGL back ends, the trainer's fonts and the asset images.
//
// Usage: view_gallery <asset folder> <scenario id> <none|correct|wrong> <seconds>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/font_set.h"
#include "app/frame_present.h"
#include "app/platform.h"
#include "app/startup_report.h"
#include "app/texture_loader.h"
#include "app/theme.h"
#include "poker/cards.h"
#include "poker/grading.h"
#include "poker/hand_rank_table.h"
#include "training/table_grid.h"
#include "ui/header_bar.h"
#include "ui/streak_display.h"
#include "ui/table_grid_view.h"
#include "ui/theme_blender.h"

namespace rangedrill {
namespace {

// Classes spread evenly over the percentiles, one of them with three aces.
std::unique_ptr<HandRankTable> galleryRankTable() {
    const char* notations[] = {"[AK][QJ][T9]", "[KQ][JT][98]", "[AKQ]JT9",   "[QJ][T9]87",
                               "[A9][K8]Q7",   "[T9][87][65]", "[KQ][KJ]T9", "[65][43][2A]"};
    std::vector<HandClassEntry> entries;
    for (int i = 0; i < 2000; ++i) {
        const std::string n = notations[i % 8];
        HandClassEntry e;
        e.index = static_cast<std::uint32_t>(i + 1);
        e.ranks = parseRanks(n);
        e.suitGroups = parseSuitGroups(n);
        e.combos = 1.0f;
        e.percentile = 100.0f * static_cast<float>(i + 1) / 2000.0f;
        e.notation = n;
        entries.push_back(std::move(e));
    }
    auto table = std::make_unique<HandRankTable>();
    table->assign(std::move(entries));
    return table;
}

// An answer of the scenario's type that is wrong for the hand, or Fold when every answer is
// right (never in the catalogue).
Action wrongAnswer(const ScenarioDef& sc, float percentile, bool aaa) {
    for (Action a : offeredAnswers(sc.type)) {
        if (!isCorrect(sc, percentile, a, aaa)) return a;
    }
    return Action::Fold;
}

int run(const std::string& assets, int scenarioId, const std::string& answer, double seconds) {
    if (!isValidScenarioId(scenarioId)) {
        std::fprintf(stderr, "view_gallery: scenario id %d is outside 0..67\n", scenarioId);
        return 2;
    }
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow* window = glfwCreateWindow(1920, 1080, "rangedrill view gallery", nullptr, nullptr);
    if (window == nullptr) {
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    theme::apply(ImGui::GetStyle());
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 330");

    FontSet fonts;
    const FontFiles files = findFontFiles(std::getenv("WINDIR"));
    fonts.load(*ImGui::GetIO().Fonts, files.regular, files.bold, false);
    const TextureSet textures = loadTextureSet(TextureLoader::forCurrentContext(), assets);

    auto rankTable = galleryRankTable();
    StatsRecord stats;
    ProgressRecord progress;
    SettingsRecord settings;
    TableList tables;
    tables.push_back(std::make_unique<TableSlot>(0, *rankTable, stats, progress));
    TableSlot& slot = *tables.front();
    const ScenarioDef& sc = scenario(scenarioId);
    GameMode mode = isHeadsUpType(sc.type) ? GameMode::HeadsUp : GameMode::SixMax;
    StackDepth depth = sc.stackDepth;
    slot.table().setGameMode(mode);
    slot.table().setStackDepth(depth);
    slot.selectScenario(scenarioId);
    if (answer != "none") {
        const DealtHand& hand = slot.table().current();
        slot.submitAnswer(answer == "correct" ? hand.recommended
                                              : wrongAnswer(sc, hand.percentile, hand.isAAA));
    }
    std::printf("view_gallery: scenario %d \"%s\" percentile %.1f answer %s\n", scenarioId, sc.name,
                slot.table().current().percentile,
                answer == "none" ? "none" : actionName(slot.lastResult().action));
    std::fflush(stdout);

    int tableCount = 1;
    int focused = -1;
    bool paused = false, analytics = false, settingsShown = false, history = false, review = false;
    float flash = 0.0f, lastShown = progress.ratings[slotIndex(slotFor(mode, depth))];
    StreakDisplay streak;
    ThemeBlender blender;
    ViewRequests requests;
    int frames = 0;
    FramePacing pacing;
    StartupReport report;  // the frame lines the end-to-end harness waits for
    const auto start = std::chrono::steady_clock::now();
    while (!glfwWindowShouldClose(window)) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >
            seconds) {
            break;
        }
        if (!pacing.beginFrame(window)) continue;
        glfwPollEvents();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        HeaderContext header{false,      fonts,     textures.largeLogo,
                             mode,       depth,     tables,
                             tableCount, settings,  progress,
                             stats,      false,     paused,
                             0.0f,       analytics, settingsShown,
                             history,    review,    flash,
                             lastShown,  0,         streak,
                             blender,    requests};
        drawHeaderBar(header, ImGui::GetIO().DeltaTime);
        GridViewContext grid{tables, tableCount, focused,  paused, false,
                             fonts,  textures,   &blender, stats,  requests};
        drawTableGrid(grid);
        requests = ViewRequests{};  // the gallery shows one table only
        presentFrame(window);
        report.frameShown(FrameFacts{true, 1, slot.isAwaiting() ? 1 : 0});
        // The screenshot waits for this line: by then the feedback's frame has settled.
        if (++frames == 30) {
            std::printf("view_gallery: frames shown\n");
            std::fflush(stdout);
        }
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}

}  // namespace
}  // namespace rangedrill

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: view_gallery <asset folder> <scenario id> "
                     "<none|correct|wrong> <seconds>\n");
        return 2;
    }
    return rangedrill::run(argv[1], std::atoi(argv[2]), argv[3], std::atof(argv[4]));
}
