#include "app/trainer_app.h"

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>
#include <imgui_internal.h>  // the open windows' rectangles, for the report

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <thread>
#include <utility>

#include "app/frame_present.h"
#include "app/hotkey_dispatcher.h"
#include "app/loading_screen.h"
#include "app/startup_report.h"
#include "app/texture_loader.h"
#include "app/window_system.h"
#include "gui/theme.h"
#include "persistence/user_data.h"
#include "platform/platform.h"
#include "training/answer_handler.h"
#include "training/settings_rules.h"
#include "ui/hand_history_window.h"
#include "ui/popups.h"
#include "ui/review/review_windows.h"
#include "ui/save_views.h"
#include "ui/settings_window.h"
#include "ui/table_grid_view.h"

namespace rangedrill {
namespace {

constexpr int windowWidth = 1920;
constexpr int windowHeight = 1080;
constexpr const char* windowTitle = "Brasswick - Rangedrill v3.1.1";
constexpr float largeLayoutMinWorkAreaWidth = 1920.0f;
constexpr float largeLayoutMinContentScale = 1.75f;
constexpr float styleScaleMax = 3.0f;
// The longest single wait for events: the close signals are collected between waits.
constexpr double closeSignalPollSeconds = 0.2;
constexpr double minimizedWaitSeconds = 0.1;
constexpr auto refreshRateCheckEvery = std::chrono::seconds(2);

// Benchmark switches, never user settings: RANGEDRILL_BENCH_UNPACED draws every frame at once
// without pacing (the loop left to the swap interval alone); RANGEDRILL_BENCH_CONTINUOUS draws
// every frame, paced, whether anything changed or not (the loop before it waited for events).
bool benchSwitch(const char* name) {
    return std::getenv(name) != nullptr;
}

// Width of the work area of the monitor under the mouse pointer. GLFW only reports the pointer
// relative to a window, so this runs once the window exists.
int workAreaWidthUnderPointer(GLFWwindow* window) {
    double cx = 0, cy = 0;
    int wx = 0, wy = 0;
    glfwGetCursorPos(window, &cx, &cy);
    glfwGetWindowPos(window, &wx, &wy);
    GLFWmonitor* monitor = monitorAt(wx + cx, wy + cy);
    if (monitor == nullptr) return 0;
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetMonitorWorkarea(monitor, &x, &y, &w, &h);
    return w;
}

}  // namespace

TrainerApp::TrainerApp()
    : history(store),
      schedule_(benchSwitch("RANGEDRILL_BENCH_UNPACED") ||
                benchSwitch("RANGEDRILL_BENCH_CONTINUOUS")),
      paced_(!benchSwitch("RANGEDRILL_BENCH_UNPACED")) {}

TrainerApp::~TrainerApp() {
    // shutdown() has joined the loader; this only covers an init that failed after starting it.
    if (loader.joinable()) loader.join();
}

std::int64_t TrainerApp::wallNow() const {
    return wallNowSeconds() + clockShift_;
}

TableGridContext TrainerApp::gridContext() {
    AnswerHandlerContext answers{session.activity, history,       progress,
                                 session.paused,   rngValueValid, [this] { return wallNow(); }};
    return TableGridContext{tables,
                            tableCount,
                            settings,
                            session.gameMode,
                            session.stackDepth,
                            rankTable,
                            stats,
                            progress,
                            withAnswerReport(makeAnswerHandler(answers))};
}

AnswerCallback TrainerApp::withAnswerReport(AnswerCallback handle) {
    if (!startupReport.enabled()) return handle;
    return [this, handle = std::move(handle)](int id, const std::string& hand, Action answer,
                                              Action recommended, bool correct, float percentile) {
        handle(id, hand, answer, recommended, correct, percentile);
        startupReport.answerGiven(id, answer, correct);
    };
}

bool TrainerApp::init(const std::string& dataFile, const std::string& assets,
                      const std::string& perUserFolder) {
    dataFilePath = dataFile;
    assetFolder = assets;
    clockShift_ = testClockShiftSeconds();
    perUserFolder_ = perUserFolder;
    // The loader first: it decodes the images and reads the data file while the window, the GL
    // context and the fonts are made, which is most of the wait before the first loaded frame.
    loader = std::thread(&TrainerApp::loaderMain, this);

    // The data folder; one that cannot be created leaves the defaults in place and the saves
    // failing quietly, and says so once on stderr.
    if (!store.setDataFolder(perUserFolder + "trainer_data")) {
        reportDataFolderFailure(store, std::cerr);
    }
    // The history store reads its folder from the store at every load and save.

    if (glfwInit() != GLFW_TRUE) {
        const char* why = nullptr;
        glfwGetError(&why);
        const std::string line = std::string("rangedrill: cannot open a window (") +
                                 (why != nullptr ? why : "no display") + ")";
        std::cerr << line << std::endl;
        showStartupFailure(line);
        return false;
    }
    glfwReady_ = true;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // Hidden until it has its size and place (windowPlace_.open), which come from imgui.ini.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    window = glfwCreateWindow(windowWidth, windowHeight, windowTitle, nullptr, nullptr);
    if (window == nullptr) {
        const char* why = nullptr;
        glfwGetError(&why);
        const std::string line =
            std::string(
                "rangedrill: cannot open a window with OpenGL 3.3, which the trainer "
                "needs (") +
            (why != nullptr ? why : "no reason given") + ")";
        std::cerr << line << std::endl;
        showStartupFailure(line);
        glfwTerminate();
        glfwReady_ = false;
        return false;
    }
    gui.largeLayout =
        static_cast<float>(workAreaWidthUnderPointer(window)) > largeLayoutMinWorkAreaWidth;
    setIconAtOpening(window);
    watchWindowEvents(window, &windowEvent_);
    windowReady_.store(true);
    sessionEnd_.watch(window, [this] { saveForShutdown(); });
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    if (!setUpGui()) return false;

    // A user file that cannot be used has been set aside; the user hears of it once.
    reportUserFileNotices(loadAllUserData(store, progress, settings, stats, history), std::cerr,
                          imguiLogPath);
    // A damaged key line (equal keys, codes no key has, Escape) must not leave dead rows; the
    // user hears which rows changed.
    const auto readKeys = settings.hotkeys;
    if (repairHotkeys(settings.hotkeys)) {
        reportUserFileNotices({hotkeyRepairNotice(readKeys, settings.hotkeys)}, std::cerr,
                              imguiLogPath);
    }
    progress.rollDay(wallNowSeconds());
    userDataLoaded_ = true;
    wireCallbacks();
    installWindows();
    // The GUI layer's file is read now, before the first frame, for the window's own section.
    windowPlace_.addSettingsHandler();
    ImGui::LoadIniSettingsFromDisk(imguiIniPath.c_str());
    windowPlace_.open(window);
    if (startupReport.enabled()) reportWindowPlace();
    // The session log is read now, while the loader works, so that opening the review with a
    // long log does not stall a frame; afterwards it is read again only when the file changes.
    reviewState.graph.update(store, history);
    return true;
}

bool TrainerApp::setUpGui() {
    IMGUI_CHECKVERSION();
    if (ImGui::CreateContext() == nullptr) return false;
    guiContext_ = true;
    ImGuiIO& io = ImGui::GetIO();
    imguiIniPath = perUserFolder_ + "imgui.ini";
    imguiLogPath = perUserFolder_ + "imgui_log.txt";
    io.IniFilename = imguiIniPath.c_str();
    io.LogFilename = imguiLogPath.c_str();
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;

    theme::apply(ImGui::GetStyle());

    glfwBackend_ = ImGui_ImplGlfw_InitForOpenGL(window, true);
    if (!glfwBackend_) return false;
    glBackend_ = ImGui_ImplOpenGL3_Init("#version 330");
    if (!glBackend_) return false;

    float sx = 1.0f, sy = 1.0f;
    glfwGetWindowContentScale(window, &sx, &sy);
    gui.contentScale = std::max(sx, sy);
    if (gui.contentScale < largeLayoutMinContentScale) gui.largeLayout = false;

    loadFonts();

    float styleScale = std::clamp(gui.contentScale, 1.0f, styleScaleMax);
    if (styleScale > 1.0f) ImGui::GetStyle().ScaleAllSizes(styleScale);

    return true;
}

void TrainerApp::reportWindowPlace() const {
    const ScreenRect& c = windowPlace_.opened().client;
    const FrameExtents& f = windowPlace_.frame();
    const ScreenRect& a = windowPlace_.workArea();
    std::fprintf(stderr,
                 "rangedrill-window: client=%d,%d,%d,%d frame=%d,%d,%d,%d work=%d,%d,%d,%d "
                 "maximized=%d\n",
                 c.x, c.y, c.w, c.h, f.left, f.top, f.right, f.bottom, a.x, a.y, a.w, a.h,
                 windowPlace_.opened().maximized ? 1 : 0);
    std::fflush(stderr);
}

void TrainerApp::reportOpenWindows() {
    static constexpr std::pair<WindowId, const char*> shown[] = {
        {WindowId::MistakeReview, "review"}, {WindowId::HandHistory, "history"},
        {WindowId::Analytics, "analytics"},  {WindowId::Settings, "settings"},
        {WindowId::HandLookup, "lookup"},
    };
    char line[256] = "rangedrill-windows:";
    auto add = [&](const char* key, const char* name) {
        const ImGuiWindow* w = ImGui::FindWindowByName(name);
        if (w == nullptr || !w->Active) return;
        const std::size_t used = std::strlen(line);
        std::snprintf(line + used, sizeof line - used, " %s=%d,%d,%d,%d", key,
                      static_cast<int>(w->Pos.x), static_cast<int>(w->Pos.y),
                      static_cast<int>(w->Size.x), static_cast<int>(w->Size.y));
    };
    for (const auto& [id, key] : shown) add(key, windowName(id));
    add("more", "##header_more");
    if (reportedWindows_ == line) return;
    reportedWindows_ = line;
    std::fprintf(stderr, "%s\n", line);
    std::fflush(stderr);
}

void TrainerApp::loadFonts() {
    FontFiles files = findFontFiles(std::getenv("WINDIR"));
    gui.fonts.load(*ImGui::GetIO().Fonts, files.regular, files.bold, gui.largeLayout);
}

void TrainerApp::uploadDecodedImages() {
    if (imagesUploaded_ || !imagesDecoded_.load(std::memory_order_acquire)) return;
    imagesUploaded_ = true;
    gui.textures = uploadTextureSet(decodedImages_);
    // The large logo is the window icon; the icon built into the program stands in without it.
    const RgbaImage& logo = decodedImages_.largeLogo.image;
    if (logo.valid()) {
        GLFWimage image{logo.width, logo.height, logo.pixels.get()};
        glfwSetWindowIcon(window, 1, &image);
    } else {
        setProgramIcon(window);
    }
    decodedImages_ = DecodedTextureSet{};  // the GPU has its copy now
}

void TrainerApp::wireCallbacks() {
    // The views call these while they draw; what they ask for waits until the frame is drawn.
    history.onReplay = [this](const std::vector<ReplayHandEntry>& entries, int32_t mode) {
        requests.replay(entries, mode);
    };
    history.onModeChanged = [this](int32_t) { requests.clearReplayQueues(); };
    analytics.onDataReset = [this] { history.clearHistory(); };
}

// In the order of the window list.
void TrainerApp::installWindows() {
    windows.setRoomTop(headerSizes(gui.largeLayout).barHeight);
    windows.install(WindowId::MistakeReview,
                    std::make_unique<MistakeReviewWindow>(history, reviewState, store, gui,
                                                          [this] { return wallNow(); }));
    windows.install(WindowId::HandHistory, std::make_unique<HandHistoryWindow>(tables, gui));
    windows.install(WindowId::Analytics,
                    std::make_unique<AnalyticsWindow>(analytics, stats, progress, gui));
    auto settingsView = std::make_unique<SettingsWindow>(settings, gui);
    settingsWindow = settingsView.get();
    windows.install(WindowId::Settings, std::move(settingsView));
    windows.install(WindowId::HandLookup,
                    std::make_unique<HandLookupWindow>(lookupView, handLookup, session, gui));
    windows.install(WindowId::RngPanel,
                    std::make_unique<RngPanel>(session.gameMode, rngValue, rngValueValid, gui));
    windows.install(WindowId::AchievementToast,
                    std::make_unique<AchievementToast>(toastAchievement, toastSeconds, gui));
    windows.install(WindowId::MultiTableNotice,
                    std::make_unique<MultiTableNotice>(multiTableNotice, settings, gui));
}

void TrainerApp::loaderMain() {
    startupReport.holdLoaderIfAsked();
    // The images first (they need no GL context); the frame loop uploads them once published.
    decodedImages_ = decodeTextureSet(assetFolder);
    imagesDecoded_.store(true, std::memory_order_release);
    wakeFrameLoop();

    // The loading screen shows whole percents: a new one wakes the frame loop.
    int wokenAt = -1;
    auto progressCallback = [this, &wokenAt](float value) {
        loadProgress.store(value);
        const int percent = static_cast<int>(value * 100.0f);
        if (percent != wokenAt) {
            wokenAt = percent;
            wakeFrameLoop();
        }
    };
    // load() turns every failure, exceptions included, into a failure with its error text; an
    // exception escaping this thread would end the program.
    const Status load = rankTable.load(dataFilePath, progressCallback);
    const bool ok = load.ok();
    if (!ok) {
        loadError = load.error();
        // Said once on stderr too: the loading screen shows it only while the window is open.
        std::cerr << "rangedrill: the hand-rank data \"" + dataFilePath +
                         "\" cannot be used: " + loadError + "\n"
                  << std::flush;
        loadFailed.exchange(true);
    }
    // The exchange is a full barrier: the frame loop sees a filled table once it sees loaded.
    loaded.exchange(ok);
    loaderFinished_.store(true);
    wakeFrameLoop();
}

void TrainerApp::wakeFrameLoop() {
    // Before the window exists the loop has not waited yet and sees the news by itself. The
    // shutdown ends the wakes before it terminates GLFW (stopLoaderWakes), also when it closes
    // without waiting for a loader still busy.
    posting_.fetch_add(1);
    if (windowReady_.load()) glfwPostEmptyEvent();
    posting_.fetch_sub(1);
}

void TrainerApp::stopLoaderWakes() {
    // Either the loader sees the flag off and posts nothing, or the loop sees its post under
    // way and waits the few microseconds it takes.
    windowReady_.store(false);
    while (posting_.load() > 0) std::this_thread::yield();
}

int TrainerApp::loadPercent() const {
    return static_cast<int>(loadProgress.load() * 100.0f);
}

bool TrainerApp::loaderNews() const {
    if (imagesDecoded_.load(std::memory_order_acquire) && !imagesUploaded_) return true;
    if (loaded.load() != shownLoaded_ || loadFailed.load() != shownFailed_) return true;
    return !shownLoaded_ && !shownFailed_ && loadPercent() != shownPercent_;
}

void TrainerApp::noteEvents() {
    if (guiInputQueued() || windowEvent_) {
        windowEvent_ = false;
        schedule_.eventArrived();
    }
}

bool TrainerApp::waitForFrame() {
    if (takeCloseSignal()) {
        closeBySignal_ = true;
        glfwSetWindowShouldClose(window, GLFW_TRUE);
        return false;
    }
    if (!paced_) return true;
    if (loaderNews()) schedule_.eventArrived();
    auto now = std::chrono::steady_clock::now();
    const bool due = schedule_.due(now);
    if (due || !idleReported_) {
        // A round trip to the window system: once it has answered, the last frame is on the
        // screen, which is what the idle report says.
        if (glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE) {
            glfwWaitEventsTimeout(minimizedWaitSeconds);  // nothing drawn while minimized
            waited_ = true;
            pacer_.restart();
            noteEvents();
            return false;
        }
        if (due) {
            idleReported_ = false;
            if (!rateChecked_ || now - rateCheckedAt_ >= refreshRateCheckEvery) {
                pacer_.setRefreshRate(windowRefreshRate(window));
                rateCheckedAt_ = now;
                rateChecked_ = true;
            }
            std::this_thread::sleep_until(pacer_.frameStart(now));
            return true;
        }
        idleReported_ = true;
        now = std::chrono::steady_clock::now();
        const auto wake = schedule_.nextWake();
        startupReport.idle(wake ? std::chrono::duration<double, std::milli>(*wake - now).count()
                                : -1.0);
    }
    double timeout = closeSignalPollSeconds;
    if (const auto wake = schedule_.nextWake()) {
        timeout = std::min(timeout, std::chrono::duration<double>(*wake - now).count());
    }
    if (timeout > 0.0) glfwWaitEventsTimeout(timeout);
    waited_ = true;
    noteEvents();
    return false;
}

int TrainerApp::run() {
    if (glfwWindowShouldClose(window) && closeRequested()) return exitCode_;
    while (running) {
        if (waitForFrame()) frame();
        if (glfwWindowShouldClose(window)) {
            if (closeRequested()) break;
            // The close dialog answers the close; it is drawn at once.
            glfwSetWindowShouldClose(window, GLFW_FALSE);
            schedule_.eventArrived();
        }
    }
    return exitCode_;
}

void TrainerApp::frame() {
    glfwPollEvents();
    if (takeCloseSignal()) {
        closeBySignal_ = true;
        glfwSetWindowShouldClose(window, GLFW_TRUE);
    }
    const bool eventInFrame = guiInputQueued() || std::exchange(windowEvent_, false);
    uploadDecodedImages();
    gui.redraw.startFrame(std::chrono::steady_clock::now());
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    const bool loadedNow = loaded.load();
    if (std::exchange(waited_, false)) catchUpWait(loadedNow);

    shownLoaded_ = loadedNow;
    if (!loadedNow) {
        int w = 0, h = 0;
        glfwGetWindowSize(window, &w, &h);
        // Once the failure is published the loader no longer touches its error text.
        const bool failed = loadFailed.load();
        shownFailed_ = failed;
        shownPercent_ = loadPercent();
        drawLoadingScreen(gui.largeLayout, gui.fonts, static_cast<float>(w), static_cast<float>(h),
                          loadProgress.load(), failed,
                          failed ? std::string_view(loadError) : std::string_view());
    } else {
        drawLoadedFrame(ImGui::GetIO().DeltaTime);
    }
    drawSaveViews();

    presentFrame(window);
    FrameNeeds needs;
    needs.animate = gui.redraw.animating();
    needs.wake = gui.redraw.wakeTime();
    const std::uint64_t picture = pictureHash();
    needs.pictureChanged = picture != lastPicture_;
    lastPicture_ = picture;
    needs.guiBusy = guiNeedsFrame();
    schedule_.frameDrawn(needs, eventInFrame);
    if (startupReport.enabled()) {
        FrameFacts facts{loadedNow, static_cast<int>(tables.size()), 0};
        for (const auto& slot : tables) facts.awaiting += slot->isAwaiting() ? 1 : 0;
        startupReport.frameShown(facts);
    }
}

void TrainerApp::catchUpWait(bool loadedNow) {
    ImGuiIO& io = ImGui::GetIO();
    const float interval = std::chrono::duration<float>(pacer_.interval()).count();
    if (io.DeltaTime <= interval) return;
    const float waited = io.DeltaTime - interval;
    // The frames that did not come while the loop waited: their time passes with the state the
    // screen showed (passWaitedTime), and this frame, which takes in what woke the loop, has one
    // refresh interval of its own, as it would have had frame by frame. The GUI layer has
    // counted the whole time in its own clock already.
    if (loadedNow) passWaitedTime(session, tables, waited);
    io.DeltaTime = interval;  // what the views of this frame advance by
}

void TrainerApp::drawLoadedFrame(float dt) {
    if (session.activity.sessionActive && !session.paused) session.timer += dt;

    if (tables.empty()) {
        if (loader.joinable()) loader.join();
        TableGridContext context = gridContext();
        buildTables(context);
        handLookup.attach(rankTable, equityPathFor(dataFilePath));
    }

    // The header bar, then the table grid (every table: table view, action bar or feedback,
    // timers; sets focusedTable).
    HeaderContext top{
        gui,          session,       settings,
        progress,     stats,         tableCount,
        windowsOpen,  streakPreview, streakDisplay,
        themeBlender, requests,      static_cast<int>(history.schedule.dueCount(wallNow()))};
    // The due counts (the review button's, "Review Due (N)") grow by the wall clock when the
    // next scheduled hand falls due.
    const std::int64_t now = wallNow();
    std::int64_t nextDue = std::numeric_limits<std::int64_t>::max();
    for (const ReviewEntry& e : history.schedule.entries()) {
        if (e.due > now) nextDue = std::min(nextDue, e.due);
    }
    if (nextDue != std::numeric_limits<std::int64_t>::max()) {
        gui.redraw.wakeIn(static_cast<double>(nextDue - now));
    }
    header.draw(top, dt);
    GridViewContext grid{tables, tableViews,    tableCount, focusedTable, session.paused,
                         gui,    &themeBlender, stats,      requests};
    drawTableGrid(grid);

    HotkeyContext keys{settings,
                       windowsOpen.flag(WindowId::Analytics),
                       toastAchievement,
                       toastSeconds,
                       streakPreview,
                       tables,
                       focusedTable,
                       windowsOpen.isOpen(WindowId::Settings) && settingsWindow->capturesKeys(),
                       &windowsOpen.flag(WindowId::HandLookup)};
    const bool lookupWasOpen = windowsOpen.isOpen(WindowId::HandLookup);
    runHotkeyDispatcher(keys);
    // The Lookup key over a table's feedback opens the lookup of that table's hand.
    if (!lookupWasOpen && windowsOpen.isOpen(WindowId::HandLookup)) {
        const int shown = feedbackTableForLookup(tables, focusedTable);
        if (shown >= 0) requests.lookUpHand(shown);
    }

    runAfterAnswerBookkeeping();

    // The open windows, then the popups, in the order of the window list.
    windows.drawAll(windowsOpen, requests);
    if (startupReport.enabled()) reportOpenWindows();

    applyRequests();
}

void TrainerApp::applyRequests() {
    if (requests.empty()) return;
    if (startupReport.enabled()) {
        // A hand brought back from a history list: which table, which of its recent hands.
        for (const ViewRequest& r : requests.pending()) {
            if (r.kind != RequestKind::RestoreRecentHand) continue;
            std::fprintf(stderr, "rangedrill-restore: table=%d recent=%d\n", r.value, r.index);
            std::fflush(stderr);
        }
    }
    TableGridContext grid = gridContext();
    RequestTargets targets{grid,
                           windowsOpen,
                           store,
                           history,
                           &analytics,
                           &lookupView,
                           [this](const SaveReport& report) { noteSave(report); },
                           &multiTableNotice};
    applyViewRequests(requests, targets);
}

void TrainerApp::runAfterAnswerBookkeeping() {
    AfterAnswerDecision decision = afterAnswerBookkeeping(afterAnswer, progress, stats);
    if (!decision.acted) return;
    if (decision.toastAchievement != noAchievement) {
        toastAchievement = decision.toastAchievement;
        toastSeconds = decision.toastSeconds;
    }
    if (decision.saveAndCheckpoint) {
        noteSave(saveWithCheckpoint(store, progress, settings, stats, history,
                                    sessionSummary(stats, session.activity, progress.mainRating,
                                                   std::chrono::steady_clock::now())));
    }
}

void TrainerApp::noteSave(const SaveReport& report) {
    if (std::find(report.saved.begin(), report.saved.end(), historyFileName) !=
        report.saved.end()) {
        handsAtHistorySave_ = history.handsAdded;
    }
    std::vector<std::string> lines = report.notices;
    for (std::string& line : saveStatus_.take(report)) lines.push_back(std::move(line));
    reportUserFileNotices(lines, std::cerr, imguiLogPath);
}

bool TrainerApp::trySavingForClose() {
    noteSave(
        saveAtShutdown(store, progress, settings, stats, history,
                       shutdownSessionSummary(stats, session.activity, progress.mainRating,
                                              std::chrono::steady_clock::now(), wallNowSeconds()),
                       sessionRowAppended_));
    return !saveStatus_.pending();
}

void TrainerApp::reportLoss() {
    exitCode_ = exitUnsaved;
    reportUserFileNotices({saveStatus_.lossLine(history.handsAdded - handsAtHistorySave_)},
                          std::cerr, imguiLogPath);
}

bool TrainerApp::closeRequested() {
    if (!userDataLoaded_ || shutdownSaved_) return true;
    // Closing the window again while the dialog shows leaves the answer to the dialog.
    if (closeDialogOpen_ && !closeBySignal_) return false;
    if (trySavingForClose()) {
        shutdownSaved_ = true;
        return true;
    }
    if (closeBySignal_) {
        // Nobody may be there to answer a dialog: one try, and what is lost is said.
        shutdownSaved_ = true;
        reportLoss();
        return true;
    }
    closeDialogOpen_ = true;
    return false;
}

void TrainerApp::drawSaveViews() {
    if (!saveStatus_.pending() && !closeDialogOpen_) return;
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    drawSaveNotice(gui, saveStatus_.noticeLine(), size.x, size.y);
    if (!closeDialogOpen_) return;
    const CloseChoice choice =
        drawCloseDialog(gui, saveStatus_.closeDialog(history.handsAdded - handsAtHistorySave_));
    if (choice == CloseChoice::Retry && trySavingForClose()) {
        shutdownSaved_ = true;
        closeDialogOpen_ = false;
        running = false;
    } else if (choice == CloseChoice::QuitWithoutSaving) {
        shutdownSaved_ = true;
        reportLoss();
        running = false;
    }
}

void TrainerApp::saveForShutdown() {
    if (!userDataLoaded_ || shutdownSaved_) return;
    shutdownSaved_ = true;
    if (!trySavingForClose()) reportLoss();
}

void TrainerApp::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    saveForShutdown();
    if (loader.joinable()) {
        // A data file that reads for ever (a hung network drive) must not hold the close.
        const auto deadline = std::chrono::steady_clock::now() + loaderWaitBound;
        while (!loaderFinished_.load() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (loaderFinished_.load()) {
            loader.join();
        } else {
            loader.detach();
            loaderAbandoned_ = true;
            std::cerr << "rangedrill: the data file was still being read; closing without "
                         "waiting for it\n";
        }
    }
    stopLoaderWakes();
    if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
    if (glfwBackend_) ImGui_ImplGlfw_Shutdown();
    if (guiContext_) ImGui::DestroyContext();  // writes imgui.ini, the window's place with it
    windowPlace_.detach();
    glBackend_ = glfwBackend_ = guiContext_ = false;
    sessionEnd_.stop();
    if (window != nullptr) {
        glfwDestroyWindow(window);
        window = nullptr;
    }
    if (glfwReady_) {
        glfwTerminate();
        glfwReady_ = false;
    }
}

}  // namespace rangedrill
