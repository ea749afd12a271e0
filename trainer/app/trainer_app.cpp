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
    : frames_{.schedule = FrameSchedule(benchSwitch("RANGEDRILL_BENCH_UNPACED") ||
                                        benchSwitch("RANGEDRILL_BENCH_CONTINUOUS")),
              .paced = !benchSwitch("RANGEDRILL_BENCH_UNPACED")} {}

// shutdown() has joined the loader; the loader's own release only covers an init that failed
// after starting it.
TrainerApp::~TrainerApp() = default;

std::int64_t TrainerApp::wallNow() const {
    return wallNowSeconds() + training_.clockShift;
}

TableGridContext TrainerApp::gridContext() {
    SessionState& session = training_.session;
    const AnswerHandlerContext answers{.activity = session.activity,
                                       .history = records_.history,
                                       .progress = records_.progress,
                                       .sessionPaused = session.paused,
                                       .rngValueValid = views_.rngValueValid,
                                       .wallClock = [this] { return wallNow(); }};
    return TableGridContext{.tables = training_.tables,
                            .tableCount = training_.tableCount,
                            .settings = records_.settings,
                            .gameMode = session.gameMode,
                            .stackDepth = session.stackDepth,
                            .rankTable = records_.rankTable,
                            .stats = records_.stats,
                            .progress = records_.progress,
                            .answerHandler = withAnswerReport(makeAnswerHandler(answers))};
}

AnswerCallback TrainerApp::withAnswerReport(AnswerCallback handle) {
    if (!startupReport_.enabled()) return handle;
    return [this, handle = std::move(handle)](int id, const std::string& hand, Action answer,
                                              Action recommended, bool correct, float percentile) {
        handle(id, hand, answer, recommended, correct, percentile);
        startupReport_.answerGiven(id, answer, correct);
    };
}

bool TrainerApp::init(const std::string& dataFile, const std::string& assets,
                      const std::string& perUserFolder) {
    records_.dataFile = dataFile;
    records_.assetFolder = assets;
    records_.perUserFolder = perUserFolder;
    training_.clockShift = testClockShiftSeconds();
    // The loader first: it decodes the images and reads the data file while the window, the GL
    // context and the fonts are made, which is most of the wait before the first loaded frame.
    loader_.start(dataFile, assets);

    // The data folder; one that cannot be created leaves the defaults in place and the saves
    // failing quietly, and says so once on stderr.
    UserDataStore& store = records_.store;
    if (!store.setDataFolder(perUserFolder + "trainer_data")) {
        reportDataFolderFailure(store, std::cerr);
    }

    shell_ = GuiShell::open({.perUserFolder = perUserFolder,
                             .windowEvent = &frames_.windowEvent,
                             .sessionEnded = [this] { saveForShutdown(); }});
    if (shell_ == nullptr) return false;
    GLFWwindow* window = shell_->window();
    loader_.wakeOnNews();
    close_.noticeLog = shell_->logPath();
    gui_.largeLayout =
        static_cast<float>(workAreaWidthUnderPointer(window)) > largeLayoutMinWorkAreaWidth;
    setUpGui();

    // A user file that cannot be used has been set aside; the user hears of it once.
    SettingsRecord& settings = records_.settings;
    reportUserFileNotices(
        loadAllUserData(store, records_.progress, settings, records_.stats, records_.history),
        std::cerr, close_.noticeLog);
    // A damaged key line (equal keys, codes no key has, Escape) must not leave dead rows; the
    // user hears which rows changed.
    const auto readKeys = settings.hotkeys;
    if (repairHotkeys(settings.hotkeys)) {
        reportUserFileNotices({hotkeyRepairNotice(readKeys, settings.hotkeys)}, std::cerr,
                              close_.noticeLog);
    }
    records_.progress.rollDay(wallNowSeconds());
    close_.userDataLoaded = true;
    wireCallbacks();
    installWindows();
    // The GUI layer's file is read now, before the first frame, for the window's own section.
    shell_->place().addSettingsHandler();
    ImGui::LoadIniSettingsFromDisk(shell_->iniPath().c_str());
    shell_->place().open(window);
    if (startupReport_.enabled()) reportWindowPlace();
    // The session log is read now, while the loader works, so that opening the review with a
    // long log does not stall a frame; afterwards it is read again only when the file changes.
    views_.review.graph.update(store, records_.history);
    return true;
}

void TrainerApp::setUpGui() {
    float sx = 1.0f, sy = 1.0f;
    glfwGetWindowContentScale(shell_->window(), &sx, &sy);
    gui_.contentScale = std::max(sx, sy);
    if (gui_.contentScale < largeLayoutMinContentScale) gui_.largeLayout = false;

    loadFonts();

    float styleScale = std::clamp(gui_.contentScale, 1.0f, styleScaleMax);
    if (styleScale > 1.0f) ImGui::GetStyle().ScaleAllSizes(styleScale);
}

void TrainerApp::reportWindowPlace() const {
    const MainWindowPlace& place = shell_->place();
    const ScreenRect& c = place.opened().client;
    const FrameExtents& f = place.frame();
    const ScreenRect& a = place.workArea();
    std::fprintf(stderr,
                 "rangedrill-window: client=%d,%d,%d,%d frame=%d,%d,%d,%d work=%d,%d,%d,%d "
                 "maximized=%d\n",
                 c.x, c.y, c.w, c.h, f.left, f.top, f.right, f.bottom, a.x, a.y, a.w, a.h,
                 place.opened().maximized ? 1 : 0);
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
    if (frames_.reportedWindows == line) return;
    frames_.reportedWindows = line;
    std::fprintf(stderr, "%s\n", line);
    std::fflush(stderr);
}

void TrainerApp::loadFonts() {
    FontFiles files = findFontFiles(std::getenv("WINDIR"));
    gui_.fonts.load(*ImGui::GetIO().Fonts, files.regular, files.bold, gui_.largeLayout);
}

void TrainerApp::uploadDecodedImages() {
    if (!loader_.imagesWaiting()) return;
    const DecodedTextureSet& decoded = loader_.images();
    gui_.textures = uploadTextureSet(decoded);
    // The large logo is the window icon; the icon built into the program stands in without it.
    const RgbaImage& logo = decoded.largeLogo.image;
    if (logo.valid()) {
        GLFWimage image{logo.width, logo.height, logo.pixels.get()};
        glfwSetWindowIcon(shell_->window(), 1, &image);
    } else {
        setProgramIcon(shell_->window());
    }
    loader_.releaseImages();  // the GPU has its copy now
}

void TrainerApp::wireCallbacks() {
    // The views call these while they draw; what they ask for waits until the frame is drawn.
    ViewRequests& requests = views_.requests;
    records_.history.onReplay = [&requests](const std::vector<ReplayHandEntry>& entries,
                                            TrainingMode mode) { requests.replay(entries, mode); };
    records_.history.onModeChanged = [&requests](TrainingMode) { requests.clearReplayQueues(); };
    views_.analytics.onDataReset = [this] { records_.history.clearHistory(); };
}

// In the order of the window list.
void TrainerApp::installWindows() {
    WindowList& windows = views_.windows;
    Records& r = records_;
    windows.setRoomTop(headerSizes(gui_.largeLayout).barHeight);
    windows.install(WindowId::MistakeReview,
                    std::make_unique<MistakeReviewWindow>(r.history, views_.review, r.store, gui_,
                                                          [this] { return wallNow(); }));
    windows.install(WindowId::HandHistory,
                    std::make_unique<HandHistoryWindow>(training_.tables, gui_));
    windows.install(WindowId::Analytics,
                    std::make_unique<AnalyticsWindow>(views_.analytics, r.stats, r.progress, gui_));
    auto settingsView = std::make_unique<SettingsWindow>(r.settings, gui_);
    views_.settingsWindow = settingsView.get();
    windows.install(WindowId::Settings, std::move(settingsView));
    windows.install(WindowId::HandLookup,
                    std::make_unique<HandLookupWindow>(views_.lookup, training_.handLookup,
                                                       training_.session, gui_));
    windows.install(WindowId::RngPanel,
                    std::make_unique<RngPanel>(training_.session.gameMode, views_.rngValue,
                                               views_.rngValueValid, gui_));
    windows.install(
        WindowId::AchievementToast,
        std::make_unique<AchievementToast>(views_.toastAchievement, views_.toastSeconds, gui_));
    windows.install(WindowId::MultiTableNotice,
                    std::make_unique<MultiTableNotice>(views_.multiTableNotice, r.settings, gui_));
}

void TrainerApp::noteEvents() {
    if (guiInputQueued() || frames_.windowEvent) {
        frames_.windowEvent = false;
        frames_.schedule.eventArrived();
    }
}

bool TrainerApp::waitForFrame() {
    GLFWwindow* window = shell_->window();
    FrameLoop& f = frames_;
    if (takeCloseSignal()) {
        close_.bySignal = true;
        glfwSetWindowShouldClose(window, GLFW_TRUE);
        return false;
    }
    if (!f.paced) return true;
    if (loader_.newsSince(f.loadShown)) f.schedule.eventArrived();
    auto now = std::chrono::steady_clock::now();
    const bool due = f.schedule.due(now);
    if (due || !f.idleReported) {
        // A round trip to the window system: once it has answered, the last frame is on the
        // screen, which is what the idle report says.
        if (glfwGetWindowAttrib(window, GLFW_ICONIFIED) == GLFW_TRUE) {
            glfwWaitEventsTimeout(minimizedWaitSeconds);  // nothing drawn while minimized
            f.waited = true;
            f.pacer.restart();
            noteEvents();
            return false;
        }
        if (due) {
            f.idleReported = false;
            if (!f.rateChecked || now - f.rateCheckedAt >= refreshRateCheckEvery) {
                f.pacer.setRefreshRate(windowRefreshRate(window));
                f.rateCheckedAt = now;
                f.rateChecked = true;
            }
            std::this_thread::sleep_until(f.pacer.frameStart(now));
            return true;
        }
        f.idleReported = true;
        now = std::chrono::steady_clock::now();
        const auto wake = f.schedule.nextWake();
        startupReport_.idle(wake ? std::chrono::duration<double, std::milli>(*wake - now).count()
                                 : -1.0);
    }
    double timeout = closeSignalPollSeconds;
    if (const auto wake = f.schedule.nextWake()) {
        timeout = std::min(timeout, std::chrono::duration<double>(*wake - now).count());
    }
    if (timeout > 0.0) glfwWaitEventsTimeout(timeout);
    f.waited = true;
    noteEvents();
    return false;
}

int TrainerApp::run() {
    GLFWwindow* window = shell_->window();
    if (glfwWindowShouldClose(window) && closeRequested()) return close_.exitCode;
    while (frames_.running) {
        if (waitForFrame()) frame();
        if (glfwWindowShouldClose(window)) {
            if (closeRequested()) break;
            // The close dialog answers the close; it is drawn at once.
            glfwSetWindowShouldClose(window, GLFW_FALSE);
            frames_.schedule.eventArrived();
        }
    }
    return close_.exitCode;
}

void TrainerApp::frame() {
    GLFWwindow* window = shell_->window();
    FrameLoop& f = frames_;
    glfwPollEvents();
    if (takeCloseSignal()) {
        close_.bySignal = true;
        glfwSetWindowShouldClose(window, GLFW_TRUE);
    }
    const bool eventInFrame = guiInputQueued() || std::exchange(f.windowEvent, false);
    uploadDecodedImages();
    gui_.redraw.startFrame(std::chrono::steady_clock::now());
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    const bool loadedNow = loader_.loaded();
    if (std::exchange(f.waited, false)) catchUpWait(loadedNow);

    f.loadShown.loaded = loadedNow;
    if (!loadedNow) {
        int w = 0, h = 0;
        glfwGetWindowSize(window, &w, &h);
        // Once the failure is published the loader no longer touches its error text.
        const bool failed = loader_.failed();
        f.loadShown.failed = failed;
        f.loadShown.percent = loader_.percent();
        drawLoadingScreen(gui_.largeLayout, gui_.fonts, static_cast<float>(w),
                          static_cast<float>(h), loader_.progress(), failed,
                          failed ? std::string_view(loader_.errorText()) : std::string_view());
    } else {
        drawLoadedFrame(ImGui::GetIO().DeltaTime);
    }
    drawSaveViews();

    presentFrame(window);
    FrameNeeds needs;
    needs.animate = gui_.redraw.animating();
    needs.wake = gui_.redraw.wakeTime();
    const std::uint64_t picture = pictureHash();
    needs.pictureChanged = picture != f.lastPicture;
    f.lastPicture = picture;
    needs.guiBusy = guiNeedsFrame();
    f.schedule.frameDrawn(needs, eventInFrame);
    if (startupReport_.enabled()) {
        const TableList& tables = training_.tables;
        FrameFacts facts{loadedNow, static_cast<int>(tables.size()), 0};
        for (const auto& slot : tables) facts.awaiting += slot->isAwaiting() ? 1 : 0;
        startupReport_.frameShown(facts);
    }
}

void TrainerApp::catchUpWait(bool loadedNow) {
    ImGuiIO& io = ImGui::GetIO();
    const float interval = std::chrono::duration<float>(frames_.pacer.interval()).count();
    if (io.DeltaTime <= interval) return;
    const float waited = io.DeltaTime - interval;
    // The frames that did not come while the loop waited: their time passes with the state the
    // screen showed (passWaitedTime), and this frame, which takes in what woke the loop, has one
    // refresh interval of its own, as it would have had frame by frame. The GUI layer has
    // counted the whole time in its own clock already.
    if (loadedNow) passWaitedTime(training_.session, training_.tables, waited);
    io.DeltaTime = interval;  // what the views of this frame advance by
}

void TrainerApp::drawLoadedFrame(float dt) {
    Records& r = records_;
    Training& t = training_;
    Views& v = views_;
    SessionState& session = t.session;
    if (session.activity.sessionActive && !session.paused) session.timer += dt;

    if (t.tables.empty()) {
        loader_.join();
        TableGridContext context = gridContext();
        buildTables(context);
        t.handLookup.attach(r.rankTable, equityPathFor(r.dataFile));
    }

    // The header bar, then the table grid (every table: table view, action bar or feedback,
    // timers; sets focusedTable).
    HeaderContext top{.gui = gui_,
                      .session = session,
                      .settings = r.settings,
                      .progress = r.progress,
                      .stats = r.stats,
                      .tableCount = t.tableCount,
                      .windows = v.open,
                      .streakPreview = v.streakPreview,
                      .streakDisplay = v.streakDisplay,
                      .themeBlender = v.themeBlender,
                      .requests = v.requests,
                      .reviewDue = static_cast<int>(r.history.schedule.dueCount(wallNow()))};
    // The due counts (the review button's, "Review Due (N)") grow by the wall clock when the
    // next scheduled hand falls due.
    const std::int64_t now = wallNow();
    std::int64_t nextDue = std::numeric_limits<std::int64_t>::max();
    for (const ReviewEntry& e : r.history.schedule.entries()) {
        if (e.due > now) nextDue = std::min(nextDue, e.due);
    }
    if (nextDue != std::numeric_limits<std::int64_t>::max()) {
        gui_.redraw.wakeIn(static_cast<double>(nextDue - now));
    }
    v.header.draw(top, dt);
    GridViewContext grid{.tables = t.tables,
                         .views = v.tableViews,
                         .tableCount = t.tableCount,
                         .focusedTable = t.focusedTable,
                         .sessionPaused = session.paused,
                         .gui = gui_,
                         .themeBlender = &v.themeBlender,
                         .stats = r.stats,
                         .requests = v.requests};
    drawTableGrid(grid);

    HotkeyContext keys{
        .settings = r.settings,
        .windows = v.open,
        .requests = v.requests,
        .toastAchievement = v.toastAchievement,
        .toastSeconds = v.toastSeconds,
        .streakPreview = v.streakPreview,
        .tables = t.tables,
        .focusedTable = t.focusedTable,
        .hotkeyCapture = v.open.isOpen(WindowId::Settings) && v.settingsWindow->capturesKeys()};
    runHotkeyDispatcher(keys);

    runAfterAnswerBookkeeping();

    // The open windows, then the popups, in the order of the window list.
    v.windows.drawAll(v.open, v.requests);
    if (startupReport_.enabled()) reportOpenWindows();

    applyRequests();
}

void TrainerApp::applyRequests() {
    ViewRequests& requests = views_.requests;
    if (requests.empty()) return;
    if (startupReport_.enabled()) {
        // A hand brought back from a history list: which table, which of its recent hands.
        for (const ViewRequest& r : requests.pending()) {
            if (r.kind != RequestKind::RestoreRecentHand) continue;
            std::fprintf(stderr, "rangedrill-restore: table=%d recent=%d\n", r.value, r.index);
            std::fflush(stderr);
        }
    }
    TableGridContext grid = gridContext();
    RequestTargets targets{.grid = grid,
                           .windows = views_.open,
                           .store = records_.store,
                           .history = records_.history,
                           .analytics = &views_.analytics,
                           .lookup = &views_.lookup,
                           .saved = [this](const SaveReport& report) { noteSave(report); },
                           .multiTableNotice = &views_.multiTableNotice};
    applyViewRequests(requests, targets);
}

void TrainerApp::runAfterAnswerBookkeeping() {
    Records& r = records_;
    AfterAnswerDecision decision =
        afterAnswerBookkeeping(training_.afterAnswer, r.progress, r.stats);
    if (!decision.acted) return;
    if (decision.toastAchievement != noAchievement) {
        views_.toastAchievement = decision.toastAchievement;
        views_.toastSeconds = decision.toastSeconds;
    }
    if (decision.saveAndCheckpoint) {
        noteSave(saveWithCheckpoint(
            r.store, r.progress, r.settings, r.stats, r.history,
            sessionSummary(r.stats, training_.session.activity, r.progress.mainRating,
                           std::chrono::steady_clock::now())));
    }
}

void TrainerApp::noteSave(const SaveReport& report) {
    if (std::find(report.saved.begin(), report.saved.end(), historyFileName) !=
        report.saved.end()) {
        close_.handsAtHistorySave = records_.history.handsAdded;
    }
    std::vector<std::string> lines = report.notices;
    for (std::string& line : close_.saveStatus.take(report)) lines.push_back(std::move(line));
    reportUserFileNotices(lines, std::cerr, close_.noticeLog);
}

bool TrainerApp::trySavingForClose() {
    Records& r = records_;
    noteSave(saveAtShutdown(
        r.store, r.progress, r.settings, r.stats, r.history,
        shutdownSessionSummary(r.stats, training_.session.activity, r.progress.mainRating,
                               std::chrono::steady_clock::now(), wallNowSeconds()),
        close_.sessionRowAppended));
    return !close_.saveStatus.pending();
}

void TrainerApp::reportLoss() {
    close_.exitCode = exitUnsaved;
    const std::uint64_t unsavedHands = records_.history.handsAdded - close_.handsAtHistorySave;
    reportUserFileNotices({close_.saveStatus.lossLine(unsavedHands)}, std::cerr, close_.noticeLog);
}

bool TrainerApp::closeRequested() {
    CloseState& c = close_;
    if (!c.userDataLoaded || c.saved) return true;
    // Closing the window again while the dialog shows leaves the answer to the dialog.
    if (c.dialogOpen && !c.bySignal) return false;
    if (trySavingForClose()) {
        c.saved = true;
        return true;
    }
    if (c.bySignal) {
        // Nobody may be there to answer a dialog: one try, and what is lost is said.
        c.saved = true;
        reportLoss();
        return true;
    }
    c.dialogOpen = true;
    return false;
}

void TrainerApp::drawSaveViews() {
    CloseState& c = close_;
    if (!c.saveStatus.pending() && !c.dialogOpen) return;
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    drawSaveNotice(gui_, c.saveStatus.noticeLine(), size.x, size.y);
    if (!c.dialogOpen) return;
    const std::uint64_t unsavedHands = records_.history.handsAdded - c.handsAtHistorySave;
    const CloseChoice choice = drawCloseDialog(gui_, c.saveStatus.closeDialog(unsavedHands));
    if (choice == CloseChoice::Retry && trySavingForClose()) {
        c.saved = true;
        c.dialogOpen = false;
        frames_.running = false;
    } else if (choice == CloseChoice::QuitWithoutSaving) {
        c.saved = true;
        reportLoss();
        frames_.running = false;
    }
}

void TrainerApp::saveForShutdown() {
    if (!close_.userDataLoaded || close_.saved) return;
    close_.saved = true;
    if (!trySavingForClose()) reportLoss();
}

void TrainerApp::shutdown() {
    if (close_.shutDown) return;
    close_.shutDown = true;
    saveForShutdown();
    // A data file that reads for ever (a hung network drive) must not hold the close.
    if (!loader_.finishWithin(loaderWaitBound)) {
        close_.loaderAbandoned = true;
        std::cerr << "rangedrill: the data file was still being read; closing without "
                     "waiting for it\n";
    }
    loader_.stopWakes();
    // The GUI layer, then the window and the window system; the GUI context writes imgui.ini.
    shell_.reset();
}

}  // namespace rangedrill
