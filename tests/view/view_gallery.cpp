// The training views in fixed states: the header bar and one to six tables, each holding a given
// hand of a given spot, answered or not, drawn with the trainer's fonts and asset images through
// the real OpenGL 3 back end. Frames advance by a fixed frame time and see no mouse, so the last
// frame of a state is the same picture on every run of the software rasteriser; regions of it are
// the reference pictures of the view tests (tests/view/reference).
//
//   view_gallery <assets> list
//   view_gallery <assets> show <state>
//       draws the state in a window of its size and keeps its last frame there until closed
//   view_gallery <assets> capture <output folder> [state...]
//       writes <state>.png, the whole last frame of each state (every state by default)
//   view_gallery <assets> check <reference folder> <output folder> [state...]
//       compares every reference picture with the same region of its state's last frame; for a
//       picture that differs, writes the drawn region and its differences to the output folder
//   view_gallery <assets> renew <reference folder> <review folder> [state...]
//       rewrites the reference pictures that no longer match and adds the missing ones; for each,
//       old | new | differences go to the review folder, to be looked at before committing
//   view_gallery <assets> hashes [state...]
//       prints a hash of the draw data of every frame of each state, a line per frame: two builds
//       that print the same lines drew the same frames
//
// Exit status: 0 done (check: every picture matches), 1 a picture differs or drawing failed,
// 2 usage, 77 check on a renderer other than the software rasteriser of the references.

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_present.h"
#include "app/texture_loader.h"
#include "gui/gui_resources.h"
#include "gui/theme.h"
#include "persistence/hand_history_store.h"
#include "persistence/user_data_store.h"
#include "poker/cards.h"
#include "poker/grading.h"
#include "poker/hand_rank_table.h"
#include "training/table_grid.h"
#include "ui/header_bar.h"
#include "ui/review/review_rules.h"
#include "ui/review/review_windows.h"
#include "ui/streak_display.h"
#include "ui/table_grid_view.h"
#include "ui/theme_blender.h"
#include "view/image_compare.h"
#include "view/review_history.h"
#include "view/view_records.h"

namespace rangedrill {
namespace {

namespace fs = std::filesystem;
using gallery::RgbImage;

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr const char* kWindowTitle = "rangedrill view gallery";
// The pictures are drawn in one face everywhere, whatever the machine's font configuration.
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";

// ---- States --------------------------------------------------------------------------------

enum class Answer { None, Correct, Wrong };

// One table: the hand it holds (a replay of that hand, so dealing never changes the picture) and
// how it was answered. A wrong answer is the given one, or the first offered answer that is
// wrong.
struct TableSetup {
    int scenarioId;
    const char* hand;
    float percentile;
    Answer answer = Answer::None;
    std::optional<Action> wrongAction = std::nullopt;
};

// A region of the last frame kept as the reference picture "<state>-<name>.png".
struct Crop {
    const char* name;
    int x, y, w, h;
};

struct GalleryState {
    const char* name;
    int width = 1920;
    int height = 1080;
    bool largeLayout = false;
    std::vector<TableSetup> tables{};
    bool manualAdvance = false;
    float decisionTimer = 0.0f;
    int frames = 12;
    // The shown streak; it steps from `streakBefore` to `streakAfter` two frames before the last,
    // while the tier-change effects are at their brightest.
    int streakBefore = 0;
    int streakAfter = 0;
    int bestStreak = 0;
    float rating = 1460.0f;
    // Session banks (six-max, heads-up) as correct / answered, and the all-time 3-bets / answers
    // of the first table's spot.
    std::uint32_t sixMaxCorrect = 0, sixMaxHands = 0, headsUpCorrect = 0, headsUpHands = 0;
    std::uint32_t spotThreeBets = 0, spotHands = 0;
    std::vector<Crop> crops{};
    // The mistake review opened over the tables, with a history of mistakes in several spots and
    // its first row selected for the preview.
    bool review = false;
};

// Header and the table area of one table in a 1920 x 1080 window.
constexpr Crop kHeader{"header", 0, 0, 1920, 60};
constexpr Crop kOneTable{"table", 480, 60, 960, 940};

const std::vector<GalleryState>& galleryStates() {
    static const std::vector<GalleryState> states = [] {
        std::vector<GalleryState> s;
        // A wrong answer in the mixed zone of "BTN vs UTG" with the decision timer on: every
        // feedback line ("Correct:" and the 3-bet share included), the red result frame half
        // faded, the user on the button; in the header the six-max accuracy (the heads-up bank
        // differs), a tier change from Silver to Gold at its flash and the best-streak badge.
        GalleryState mixed{"mixed_wrong"};
        mixed.tables = {{15, "AsAhKsKhQdJd", 4.0f, Answer::Wrong, Action::Fold}};
        mixed.decisionTimer = 30.0f;
        mixed.streakBefore = 19;
        mixed.streakAfter = 20;
        mixed.bestStreak = 37;
        mixed.sixMaxCorrect = 18;
        mixed.sixMaxHands = 20;
        mixed.headsUpCorrect = 4;
        mixed.headsUpHands = 20;
        mixed.spotThreeBets = 5;
        mixed.spotHands = 40;
        mixed.crops = {kHeader, kOneTable};
        s.push_back(mixed);

        // Four tables answered wrongly in the spot types with the longest feedback: two mixed
        // spots, a squeeze and a check-or-raise; each cell's strip must end inside the cell.
        GalleryState four{"four_tables"};
        four.tables = {{15, "AsAhKsKhQdJd", 4.0f, Answer::Wrong, Action::Fold},
                       {67, "KdQdJcTc9h8h", 20.0f, Answer::Wrong, Action::Fold},
                       {21, "AcKcQhJhTd9d", 10.0f, Answer::Wrong, Action::Fold},
                       {6, "9s8s7d6d5c4c", 50.0f, Answer::Wrong, Action::Raise}};
        four.decisionTimer = 30.0f;
        four.streakBefore = four.streakAfter = 7;
        four.bestStreak = 12;
        four.sixMaxCorrect = 30;
        four.sixMaxHands = 50;
        four.spotThreeBets = 1;
        four.spotHands = 40;
        four.crops = {{"top_row", 4, 60, 1912, 499}};
        s.push_back(four);

        // A 1366 x 768 window, a laptop's screen: the compact header (no title, narrower boxes,
        // the smaller clock), every window button and the table count whole at the right.
        GalleryState compact{"header_compact"};
        compact.width = 1366;
        compact.height = 768;
        compact.tables = {{3, "AsKdQhJc9s8d", 30.0f}};
        compact.streakBefore = compact.streakAfter = 14;
        compact.bestStreak = 20;
        compact.sixMaxCorrect = 9;
        compact.sixMaxHands = 14;
        compact.crops = {{"header", 0, 0, 1366, 60}};
        s.push_back(compact);

        // The mistake review in a 1280 x 720 window: shrunk from its 1280 x 920 into the window,
        // the upper row as high as the training options need, the lower row the rest, the first
        // mistake selected for the preview table.
        GalleryState smallReview{"review_small"};
        smallReview.width = 1280;
        smallReview.height = 720;
        smallReview.tables = {{3, "AsKdQhJc9s8d", 30.0f}};
        smallReview.review = true;
        smallReview.crops = {{"review", 0, 0, 1280, 720}};
        s.push_back(smallReview);

        // A 1280-pixel-wide window with the wide Diamond streak box: the overflow step, whose
        // "more" button holds the window buttons and the table count.
        GalleryState narrow{"header_narrow"};
        narrow.width = 1280;
        narrow.height = 720;
        narrow.tables = {{3, "AsKdQhJc9s8d", 30.0f}};
        narrow.streakBefore = narrow.streakAfter = 33;
        narrow.bestStreak = 41;
        narrow.sixMaxCorrect = 12;
        narrow.sixMaxHands = 20;
        narrow.crops = {{"header", 0, 0, 1280, 60}};
        s.push_back(narrow);

        // Heads-up with the user in the small blind (the button), answered correctly with manual
        // advance: the "Next" button and its hotkey line.
        GalleryState headsUp{"heads_up_sb"};
        headsUp.tables = {{25, "Th9h8c7c6d5d", 30.0f, Answer::Correct}};
        headsUp.manualAdvance = true;
        headsUp.headsUpCorrect = 7;
        headsUp.headsUpHands = 10;
        headsUp.crops = {kOneTable};
        s.push_back(headsUp);

        // The streak box and its badge in every streak tier, settled after the tier change.
        const std::pair<const char*, int> tiers[] = {{"streak_iron", 6},     {"streak_bronze", 12},
                                                     {"streak_silver", 17},  {"streak_gold", 22},
                                                     {"streak_diamond", 45}, {"streak_master", 60}};
        for (const auto& [name, streak] : tiers) {
            GalleryState st{name};
            st.tables = {{3, "AsKdQhJc9s8d", 30.0f}};
            st.streakBefore = st.streakAfter = streak;
            st.bestStreak = streak < 10 ? 0 : streak + 3;
            st.crops = {{"streak", 640, 0, 370, 60}};
            s.push_back(st);
        }

        // Spots the trainer deals only through its filter and replay windows, for the
        // end-to-end checks of their plates and buttons.
        auto spot = [&](const char* name, TableSetup table) {
            GalleryState st{name};
            st.tables = {table};
            s.push_back(st);
        };
        spot("squeeze_waiting", {21, "AcKcQhJhTd9d", 10.0f});
        spot("squeeze_wrong", {21, "AcKcQhJhTd9d", 10.0f, Answer::Wrong});
        spot("check_raise", {6, "9s8s7d6d5c4c", 50.0f});
        spot("raise_limp", {5, "KsQs9h8h4d3c", 45.0f});
        spot("heads_up_bb", {26, "AdKsQd9c8c2h", 30.0f});
        spot("mixed_correct", {15, "AsAhKsKhQdJd", 4.0f, Answer::Correct});
        return s;
    }();
    return states;
}

const GalleryState* findState(const std::string& name) {
    for (const GalleryState& s : galleryStates()) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

// ---- Drawing a state -----------------------------------------------------------------------

// The tables hold replays only, so the rank table is never drawn from; the slots need one.
std::unique_ptr<HandRankTable> galleryRankTable() {
    std::vector<HandClassEntry> entries;
    for (int i = 0; i < 100; ++i) {
        HandClassEntry e;
        e.index = static_cast<std::uint32_t>(i + 1);
        e.ranks = *parseRanks("[KQ][JT][98]");
        e.suitGroups = *parseSuitGroups("[KQ][JT][98]");
        e.combos = 1.0f;
        e.percentile = static_cast<float>(i + 1);
        e.notation = "[KQ][JT][98]";
        entries.push_back(std::move(e));
    }
    auto table = std::make_unique<HandRankTable>();
    table->assign(std::move(entries));
    return table;
}

Action wrongAnswerFor(const ScenarioDef& sc, float percentile) {
    for (Action a : offeredAnswers(sc.type)) {
        if (!isCorrect(sc, percentile, a, false)) return a;
    }
    return Action::Fold;
}

// Where a frame goes: an offscreen framebuffer of the state's size (read back after the last
// frame), or the window.
class Framebuffer {
  public:
    Framebuffer(int width, int height) : width_(width), height_(height) {
        gen_ = load<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
        bind_ = load<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
        del_ = load<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers");
        genRb_ = load<PFNGLGENRENDERBUFFERSPROC>("glGenRenderbuffers");
        bindRb_ = load<PFNGLBINDRENDERBUFFERPROC>("glBindRenderbuffer");
        storage_ = load<PFNGLRENDERBUFFERSTORAGEPROC>("glRenderbufferStorage");
        attach_ = load<PFNGLFRAMEBUFFERRENDERBUFFERPROC>("glFramebufferRenderbuffer");
        status_ = load<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus");
        delRb_ = load<PFNGLDELETERENDERBUFFERSPROC>("glDeleteRenderbuffers");
        if (!gen_ || !bind_ || !del_ || !genRb_ || !bindRb_ || !storage_ || !attach_ || !status_ ||
            !delRb_) {
            return;
        }
        gen_(1, &fbo_);
        bind_(GL_FRAMEBUFFER, fbo_);
        genRb_(1, &colour_);
        bindRb_(GL_RENDERBUFFER, colour_);
        storage_(GL_RENDERBUFFER, GL_RGBA8, width, height);
        attach_(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        ok_ = status_(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~Framebuffer() {
        if (bind_) bind_(GL_FRAMEBUFFER, 0);
        if (delRb_ && colour_) delRb_(1, &colour_);
        if (del_ && fbo_) del_(1, &fbo_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool ok() const { return ok_; }

    // Renders the finished GUI frame (after ImGui::Render) into the framebuffer.
    void draw() const {
        bind_(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, width_, height_);
        glClearColor(theme::background.x, theme::background.y, theme::background.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }

    // The pixels, top row first.
    RgbImage read() const {
        RgbImage image(width_, height_);
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(width_) * height_ * 3);
        bind_(GL_FRAMEBUFFER, fbo_);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
        const std::size_t stride = static_cast<std::size_t>(width_) * 3;
        for (int y = 0; y < height_; ++y) {
            std::memcpy(image.at(0, y), &rows[static_cast<std::size_t>(height_ - 1 - y) * stride],
                        stride);
        }
        return image;
    }

  private:
    template <class Fn>
    static Fn load(const char* name) {
        return reinterpret_cast<Fn>(glfwGetProcAddress(name));
    }

    int width_, height_;
    bool ok_ = false;
    GLuint fbo_ = 0, colour_ = 0;
    PFNGLGENFRAMEBUFFERSPROC gen_ = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bind_ = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC del_ = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRb_ = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRb_ = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC storage_ = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC attach_ = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC status_ = nullptr;
    PFNGLDELETERENDERBUFFERSPROC delRb_ = nullptr;
};

// Draws the state's frames in a GUI context of its own, into the framebuffer or, when it is
// null, into the window (swapping each frame). Returns false when the state cannot be set up.
bool drawState(const GalleryState& st, const TextureSet& textures, const Framebuffer* target,
               GLFWwindow* window, std::vector<std::uint64_t>* frameHashes = nullptr) {
    ImGuiContext* gui = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(st.width), static_cast<float>(st.height));
    io.DeltaTime = kFrameTime;
    theme::apply(ImGui::GetStyle());
    ImGui_ImplOpenGL3_Init("#version 330");
    GuiResources resources;
    resources.largeLayout = st.largeLayout;
    resources.fonts.load(*io.Fonts, kRegularFont, kBoldFont, st.largeLayout);
    resources.textures = textures;

    // The slots read this clock; it moves by the frame time with every frame.
    auto nowNs = std::make_shared<std::int64_t>(1'000'000'000);
    const NanoClock clock = [nowNs] { return *nowNs; };
    testing::ViewRecords r;
    r.rankTable = galleryRankTable();
    r.stats = StatsRecord(SteadyTime{});
    r.settings.decisionTimer = st.decisionTimer;
    const ScenarioDef& first = scenario(st.tables.front().scenarioId);
    r.session.gameMode = isHeadsUpType(first.type) ? GameMode::HeadsUp : GameMode::SixMax;
    r.session.stackDepth = first.stackDepth;
    r.session.activity.sessionActive = true;
    r.session.timer = 754.0f;
    r.tableCount = static_cast<int>(st.tables.size());
    for (int i = 0; i < r.tableCount; ++i) {
        const TableSetup& t = st.tables[static_cast<std::size_t>(i)];
        const ScenarioDef& sc = scenario(t.scenarioId);
        auto slot = std::make_unique<TableSlot>(i, *r.rankTable, r.stats, r.progress, clock,
                                                static_cast<std::uint32_t>(7 + i));
        slot->table().setGameMode(r.session.gameMode);
        slot->table().setStackDepth(r.session.stackDepth);
        slot->setManualAdvance(st.manualAdvance);
        slot->setDecisionTimer(st.decisionTimer);
        slot->setTableCount(r.tableCount);
        const Action best = recommendedAction(sc, t.percentile, false);
        slot->table().setReplayQueue({{t.scenarioId, t.hand, best, t.percentile}});
        slot->dealNext();
        if (t.answer != Answer::None) {
            slot->submitAnswer(t.answer == Answer::Correct
                                   ? best
                                   : t.wrongAction.value_or(wrongAnswerFor(sc, t.percentile)));
        }
        r.tables.push_back(std::move(slot));
    }
    std::printf("view_gallery: %s: %d table(s), first \"%s\" at %.1f, answered %s\n", st.name,
                r.tableCount, first.name, r.tables.front()->table().current().percentile,
                r.tables.front()->state() == SlotState::Feedback
                    ? actionName(r.tables.front()->lastResult().action)
                    : "not yet");

    const std::size_t ratingSlot = slotIndex(slotFor(r.session.gameMode, r.session.stackDepth));
    r.progress.ratings[ratingSlot] = st.rating;
    r.progress.bestStreak[ratingSlot] = st.bestStreak;
    r.stats.bankTotals[0].correct = st.sixMaxCorrect;
    r.stats.bankTotals[0].hands = st.sixMaxHands;
    r.stats.bankTotals[1].correct = st.headsUpCorrect;
    r.stats.bankTotals[1].hands = st.headsUpHands;
    const auto spot = static_cast<std::size_t>(st.tables.front().scenarioId);
    r.stats.freqThreeBets[spot] = st.spotThreeBets;
    r.stats.freqHands[spot] = st.spotHands;

    // The review's records: mistakes of three severities in three spots, a day apart.
    UserDataStore store;
    HandHistoryStore history(store);
    ReviewViewState reviewState;
    if (st.review) {
        using testing::RecordSpec;
        testing::addRecords(history, RecordSpec{15, Action::Fold, Action::ThreeBet, false, 3, 4.0f,
                                                1700000000, "AsAhKsKhQdJd"});
        testing::addRecords(history, RecordSpec{0, Action::Raise, Action::Fold, false, 2, 41.0f,
                                                1700086400, "Kd9c7h6s4d2c"});
        testing::addRecords(history, RecordSpec{7, Action::Call, Action::Fold, false, 1, 22.0f,
                                                1700172800, "QsJsTh9h8c7c"});
    }
    MistakeReviewWindow reviewWindow(history, reviewState, store, resources);

    r.windows.setOpen(WindowId::MistakeReview, st.review);
    HeaderBar header(st.rating);
    FramePacing pacing;  // a window's frames come no faster than the display's refresh
    for (int frame = 0; frame < st.frames; ++frame) {
        if (target == nullptr && !pacing.beginFrame(window)) {
            --frame;  // minimized: nothing drawn
            continue;
        }
        r.progress.currentStreak[ratingSlot] =
            frame < st.frames - 2 ? st.streakBefore : st.streakAfter;
        io.DeltaTime = kFrameTime;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        HeaderContext top = r.headerContext(resources);
        header.draw(top, kFrameTime);
        GridViewContext grid = r.gridViewContext(resources);
        drawTableGrid(grid);
        if (st.review) {
            if (frame == 2)
                selectMistakeRow(history, reviewState.selected, 0);  // once the list is filled
            WindowSpec spec = reviewWindow.spec();
            spec.name = windowName(WindowId::MistakeReview);
            spec.keepInside = true;
            drawWindow(spec, [&] { reviewWindow.drawContent(r.requests); });
        }
        r.requests.clear();  // the gallery's tables stay as the state has them
        if (target != nullptr) {
            ImGui::Render();
            if (frameHashes != nullptr) frameHashes->push_back(pictureHash());
            if (frame + 1 == st.frames) {
                target->draw();
            } else {
                // Only the last frame is drawn; the earlier ones still hand over their glyphs.
                for (ImTextureData* tex : ImGui::GetPlatformIO().Textures) {
                    if (tex->Status != ImTextureStatus_OK) ImGui_ImplOpenGL3_UpdateTexture(tex);
                }
            }
        } else {
            presentFrame(window);
        }
        *nowNs += static_cast<std::int64_t>(kFrameTime * 1e9f);
    }
    if (target == nullptr) {
        std::printf("view_gallery: %s shown\n", st.name);
        std::fflush(stdout);
        // Keep the last frame on screen until the window is closed.
        while (!glfwWindowShouldClose(window)) {
            glfwWaitEventsTimeout(0.25);
            int w = 0, h = 0;
            glfwGetFramebufferSize(window, &w, &h);
            glViewport(0, 0, w, h);
            glClearColor(theme::background.x, theme::background.y, theme::background.z, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            glfwSwapBuffers(window);
        }
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(gui);
    return true;
}

// ---- Pictures ------------------------------------------------------------------------------

RgbImage cropOf(const RgbImage& frame, const Crop& c) {
    RgbImage out(c.w, c.h);
    for (int y = 0; y < c.h; ++y) {
        std::memcpy(out.at(0, y), frame.at(c.x, c.y + y), static_cast<std::size_t>(c.w) * 3);
    }
    return out;
}

bool writePng(const fs::path& path, const RgbImage& image) {
    stbi_write_png_compression_level = 9;
    return stbi_write_png(path.c_str(), image.width, image.height, 3, image.pixels.data(),
                          image.width * 3) != 0;
}

std::optional<RgbImage> readPng(const fs::path& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (data == nullptr) return std::nullopt;
    RgbImage image(w, h);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return image;
}

std::string referenceName(const GalleryState& st, const Crop& c) {
    return std::string(st.name) + "-" + c.name + ".png";
}

// ---- Commands ------------------------------------------------------------------------------

struct Gl {
    GLFWwindow* window = nullptr;
    ~Gl() {
        if (window != nullptr) glfwDestroyWindow(window);
        glfwTerminate();
    }
};

bool openGl(Gl& gl, int width, int height, bool visible) {
    if (!glfwInit()) {
        std::fprintf(stderr, "view_gallery: no display for a GL context\n");
        return false;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    gl.window = glfwCreateWindow(width, height, kWindowTitle, nullptr, nullptr);
    if (gl.window == nullptr) {
        std::fprintf(stderr, "view_gallery: no OpenGL 3.3 window\n");
        return false;
    }
    glfwMakeContextCurrent(gl.window);
    glfwSwapInterval(visible ? 1 : 0);
    return true;
}

std::vector<const GalleryState*> selectStates(int argc, char** argv, int first, bool* ok) {
    std::vector<const GalleryState*> out;
    *ok = true;
    for (int i = first; i < argc; ++i) {
        const GalleryState* st = findState(argv[i]);
        if (st == nullptr) {
            std::fprintf(stderr,
                         "view_gallery: no state \"%s\" (see: view_gallery <assets> list)\n",
                         argv[i]);
            *ok = false;
        } else {
            out.push_back(st);
        }
    }
    if (first >= argc) {
        for (const GalleryState& st : galleryStates()) out.push_back(&st);
    }
    return out;
}

enum class Command { Capture, Check, Renew, Hashes };

int runPictures(Command command, const std::string& assets, const fs::path& references,
                const fs::path& output, const std::vector<const GalleryState*>& states) {
    Gl gl;
    if (!openGl(gl, 64, 64, false)) return 1;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = renderer != nullptr && std::strstr(renderer, "llvmpipe") != nullptr;
    std::printf("view_gallery: renderer %s\n", renderer != nullptr ? renderer : "(unknown)");
    if (command != Command::Capture && command != Command::Hashes && !software) {
        std::fprintf(stderr,
                     "view_gallery: the reference pictures are drawn by Mesa's llvmpipe; this "
                     "renderer draws differently\n");
        return command == Command::Check ? 77 : 1;
    }
    if (!fs::exists(kRegularFont) || !fs::exists(kBoldFont)) {
        std::fprintf(stderr, "view_gallery: %s and %s are needed (Debian: fonts-open-sans)\n",
                     kRegularFont, kBoldFont);
        return 1;
    }
    std::error_code ec;
    fs::create_directories(output, ec);
    if (command == Command::Renew) fs::create_directories(references, ec);
    const TextureSet textures = loadTextureSet(assets);

    int differing = 0;
    for (const GalleryState* st : states) {
        Framebuffer target(st->width, st->height);
        std::vector<std::uint64_t> hashes;
        if (!target.ok() || !drawState(*st, textures, &target, gl.window, &hashes)) {
            std::fprintf(stderr, "view_gallery: %s: no framebuffer to draw into\n", st->name);
            return 1;
        }
        if (command == Command::Hashes) {
            for (std::size_t i = 0; i < hashes.size(); ++i) {
                std::printf("view_gallery: %s frame %zu %016llx\n", st->name, i + 1,
                            static_cast<unsigned long long>(hashes[i]));
            }
            continue;
        }
        const RgbImage frame = target.read();
        if (command == Command::Capture) {
            const fs::path path = output / (std::string(st->name) + ".png");
            if (!writePng(path, frame)) return 1;
            std::printf("view_gallery: %s written\n", path.c_str());
            continue;
        }
        for (const Crop& c : st->crops) {
            const std::string name = referenceName(*st, c);
            const RgbImage drawn = cropOf(frame, c);
            const std::optional<RgbImage> reference = readPng(references / name);
            if (!reference) {
                if (command == Command::Check) {
                    std::printf("view_gallery: %s: no reference picture\n", name.c_str());
                    writePng(output / name, drawn);
                    ++differing;
                } else {
                    writePng(references / name, drawn);
                    writePng(output / name, drawn);
                    std::printf("view_gallery: %s: new\n", name.c_str());
                    ++differing;
                }
                continue;
            }
            const gallery::ImageComparison cmp = gallery::compareImages(*reference, drawn);
            if (cmp.matches()) {
                if (cmp.largestChannelDifference == 0) {
                    std::printf("view_gallery: %s: identical\n", name.c_str());
                } else {
                    std::printf(
                        "view_gallery: %s: matches (%d pixels beyond the tolerance, "
                        "largest channel difference %d)\n",
                        name.c_str(), cmp.differingPixels, cmp.largestChannelDifference);
                }
                continue;
            }
            ++differing;
            const RgbImage marked = gallery::differenceImage(*reference, drawn);
            if (!cmp.sameSize) {
                std::printf("view_gallery: %s: %dx%d, the reference is %dx%d\n", name.c_str(),
                            drawn.width, drawn.height, reference->width, reference->height);
            } else {
                std::printf("view_gallery: %s: %d pixels differ (largest channel difference %d)\n",
                            name.c_str(), cmp.differingPixels, cmp.largestChannelDifference);
            }
            if (command == Command::Check) {
                writePng(output / name, drawn);
                writePng(output / (std::string(st->name) + "-" + c.name + ".diff.png"), marked);
            } else {
                writePng(references / name, drawn);
                writePng(output / name, gallery::sideBySide({&*reference, &drawn, &marked}));
            }
        }
    }
    if (command == Command::Check) {
        if (differing > 0) {
            std::printf("view_gallery: %d picture(s) differ; drawn ones and differences in %s\n",
                        differing, output.c_str());
            return 1;
        }
        std::printf("view_gallery: every picture matches its reference\n");
    } else if (command == Command::Renew) {
        std::printf("view_gallery: %d picture(s) new or renewed; old | new | differences in %s\n",
                    differing, output.c_str());
    }
    return 0;
}

int runShow(const std::string& assets, const GalleryState& st) {
    Gl gl;
    if (!openGl(gl, st.width, st.height, true)) return 1;
    const TextureSet textures = loadTextureSet(assets);
    return drawState(st, textures, nullptr, gl.window) ? 0 : 1;
}

int usage() {
    std::fprintf(stderr,
                 "usage: view_gallery <assets> list\n"
                 "       view_gallery <assets> show <state>\n"
                 "       view_gallery <assets> capture <output folder> [state...]\n"
                 "       view_gallery <assets> check <reference folder> <output folder> "
                 "[state...]\n"
                 "       view_gallery <assets> renew <reference folder> <review folder> "
                 "[state...]\n"
                 "       view_gallery <assets> hashes [state...]\n");
    return 2;
}

int run(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string assets = argv[1];
    const std::string command = argv[2];
    bool ok = true;
    if (command == "list" && argc == 3) {
        for (const GalleryState& st : galleryStates()) {
            std::printf("%s", st.name);
            for (const Crop& c : st.crops) std::printf(" %s", referenceName(st, c).c_str());
            std::printf("\n");
        }
        return 0;
    }
    if (command == "show" && argc == 4) {
        const GalleryState* st = findState(argv[3]);
        if (st == nullptr) return usage();
        return runShow(assets, *st);
    }
    if (command == "capture" && argc >= 4) {
        const auto states = selectStates(argc, argv, 4, &ok);
        return ok ? runPictures(Command::Capture, assets, {}, argv[3], states) : 2;
    }
    if (command == "hashes") {
        const auto states = selectStates(argc, argv, 3, &ok);
        return ok ? runPictures(Command::Hashes, assets, {}, {}, states) : 2;
    }
    if ((command == "check" || command == "renew") && argc >= 5) {
        const auto states = selectStates(argc, argv, 5, &ok);
        if (!ok) return 2;
        return runPictures(command == "check" ? Command::Check : Command::Renew, assets, argv[3],
                           argv[4], states);
    }
    return usage();
}

}  // namespace
}  // namespace rangedrill

int main(int argc, char** argv) {
    return rangedrill::run(argc, argv);
}
