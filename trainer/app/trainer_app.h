#pragma once
// The application object: lives for the whole run and owns every record and view state of the
// trainer. Views receive references to what they draw; nothing else is global.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "app/frame_pacer.h"
#include "app/frame_present.h"
#include "app/frame_schedule.h"
#include "app/main_window_place.h"
#include "app/startup_report.h"
#include "app/texture_loader.h"
#include "app/window_system.h"
#include "gui/gui_resources.h"
#include "persistence/hand_history_store.h"
#include "persistence/save_status.h"
#include "persistence/settings_record.h"
#include "persistence/user_data_store.h"
#include "poker/hand_lookup.h"
#include "poker/hand_rank_table.h"
#include "poker/scenarios.h"
#include "progress/achievements.h"
#include "progress/progress_record.h"
#include "progress/stats_record.h"
#include "training/session_state.h"
#include "training/table_grid.h"
#include "ui/hand_lookup_window.h"
#include "ui/header_bar.h"
#include "ui/review/review_views.h"
#include "ui/settings_window.h"
#include "ui/streak_display.h"
#include "ui/table_view_state.h"
#include "ui/theme_blender.h"
#include "ui/trainer_windows.h"
#include "ui/view_requests.h"
#include "ui/window_list.h"

struct GLFWwindow;

namespace rangedrill {

class TrainerApp {
  public:
    TrainerApp();
    ~TrainerApp();
    TrainerApp(const TrainerApp&) = delete;
    TrainerApp& operator=(const TrainerApp&) = delete;

    // Starts the loader thread (images, then the data file), opens the window and the GUI layer
    // and loads the user data. perUserFolder ends in a separator. False when the window or the
    // GUI layer cannot be made.
    bool init(const std::string& dataFile, const std::string& assets,
              const std::string& perUserFolder);
    // The frame loop until the window is closed (or a close is requested by a signal). 0, or
    // exitUnsaved when the program ends with user files it could not write.
    int run();
    static constexpr int exitUnsaved = 3;
    // The closing sequence: session row, saves, checkpoint removal, loader join, GUI and window
    // release. Safe to call once after init, whatever init returned. The loader is waited for
    // at most loaderWaitBound; one still reading then is left behind (loaderAbandoned).
    void shutdown();
    static constexpr std::chrono::milliseconds loaderWaitBound{2000};
    // True when shutdown left the loader thread running (a data file that reads for ever): the
    // caller must end the process without destroying this object (std::_Exit).
    bool loaderAbandoned() const { return loaderAbandoned_; }

  private:
    // ---- Run-time state, in ownership order: only the application's own operations reach
    // it; each view is handed the records it draws and the flags it sets. --------------------
    GLFWwindow* window = nullptr;
    HandRankTable rankTable;
    StatsRecord stats;
    ProgressRecord progress;
    UserDataStore store;
    std::string dataFilePath;
    std::string assetFolder;
    // Fonts, textures, large layout and content scale: made in init, read by every view.
    GuiResources gui;

    // Published by the loader thread; read by the frame loop (no lock: see loaderMain).
    std::atomic<bool> loaded{false};
    std::atomic<bool> loadFailed{false};
    std::string loadError;  // why the load failed; written before loadFailed turns true
    std::atomic<float> loadProgress{0.0f};
    std::thread loader;
    std::atomic<bool> loaderFinished_{false};
    bool loaderAbandoned_ = false;

    TableList tables;
    TableViews tableViews;  // each table's view scale and toolbar pop-ups
    int tableCount = 1;
    SettingsRecord settings;
    HandHistoryStore history;
    // The review's counts and graph data, and the analytics window's mode, reset confirmation
    // and data-reset callback.
    ReviewViewState reviewState;
    AnalyticsView analytics;
    // The hand lookup over the loaded table (its index and the equity file made on first use)
    // and its window's state.
    HandLookup handLookup;
    HandLookupView lookupView;
    // Seconds the test switch moves the wall clock by (0 for users).
    std::int64_t clockShift_ = 0;
    std::int64_t wallNow() const;

    // The trainer's windows (trainer_windows.h): which are open, and the installed windows.
    WindowOpenFlags windowsOpen;
    WindowList windows;
    SettingsWindow* settingsWindow = nullptr;  // installed in `windows`; its key capture
    bool running = true;
    int focusedTable = -1;
    // Game mode and depth, the activity session, its pause and its clock.
    SessionState session;

    HeaderBar header;  // keeps the rating box's flash
    StreakDisplay streakDisplay;
    ThemeBlender themeBlender;
    int streakPreview = 0;

    // Popups: the achievement toast, the multi-table notice, the RNG panel.
    std::uint8_t toastAchievement = noAchievement;
    float toastSeconds = 0.0f;
    bool multiTableNotice = false;
    int rngValue = 0;
    bool rngValueValid = false;

    // ---- Bookkeeping the frame loop keeps between frames ---------------------------------
    AfterAnswerState afterAnswer;
    // What the views asked for in this frame, applied once after the popups.
    ViewRequests requests;
    // The GUI library keeps pointers to these two, so they live as long as the application.
    std::string imguiIniPath;
    std::string imguiLogPath;
    StartupReport startupReport;
    // When frames are drawn (frame_schedule.h) and how far apart (frame_pacer.h); both set from
    // the benchmark switches at construction.
    FrameSchedule schedule_;
    FramePacer pacer_;
    bool paced_ = true;
    std::chrono::steady_clock::time_point rateCheckedAt_{};
    bool rateChecked_ = false;
    bool windowEvent_ = false;   // set by the window's callbacks (watchWindowEvents)
    bool idleReported_ = false;  // the loop stopped drawing and said so
    bool waited_ = false;        // the loop waited for events since the last frame
    std::uint64_t lastPicture_ = 0;
    // What the last frame showed of the loader's work, to see news from it.
    bool shownLoaded_ = false;
    bool shownFailed_ = false;
    int shownPercent_ = -1;
    // The window exists: from then on the loader wakes the frame loop when it has news.
    std::atomic<bool> windowReady_{false};
    std::atomic<int> posting_{0};  // the loader is posting its wake

    // The table-grid operations over this application's members (tables, settings, records).
    TableGridContext gridContext();

    bool setUpGui();
    void loadFonts();
    // Once the loader has decoded the images: uploads them as textures and sets the window icon.
    void uploadDecodedImages();
    void wireCallbacks();
    void installWindows();
    // "rangedrill-window: client=x,y,w,h frame=l,t,r,b work=x,y,w,h maximized=0|1" on stderr,
    // once the window is shown (with the start-up report): where it opened.
    void reportWindowPlace() const;
    // "rangedrill-windows: review=x,y,w,h history=... analytics=... settings=... lookup=...
    // more=..." on
    // stderr (with the start-up report) whenever the header's windows shown, or their
    // rectangles, change: the windows open in the frame just drawn.
    void reportOpenWindows();
    std::string reportedWindows_;
    // One step of the frame loop's wait: true when a frame is due now; otherwise it has waited
    // for events (at most until the nearest deadline, or a short slice for the close signals).
    bool waitForFrame();
    void noteEvents();
    bool loaderNews() const;
    int loadPercent() const;
    // From the loader thread: an empty event ends the frame loop's wait.
    void wakeFrameLoop();
    // Before GLFW is terminated: no wake is under way and none follows.
    void stopLoaderWakes();
    void frame();
    // At the start of the first frame after a wait: the waited time passes for the clocks that
    // run on frame time, and the frame itself advances the views by one refresh interval.
    void catchUpWait(bool loadedNow);
    // The answer handler, followed by the report's answer line when reporting is on.
    AnswerCallback withAnswerReport(AnswerCallback handle);
    void drawLoadedFrame(float dt);
    void runAfterAnswerBookkeeping();
    void applyRequests();
    void loaderMain();
    // The saves of the close (every user file, the session row, checkpoint removed), once: at
    // shutdown, or earlier when the user's session ends; what could not be saved is said on
    // stderr and the exit code tells.
    void saveForShutdown();
    // One try of the close's saves (again after "Retry"); true when nothing is left unsaved.
    bool trySavingForClose();
    // A close was asked for: true when the program may end now, false when the close dialog
    // stays open instead (files are pending and the close did not come from a signal).
    bool closeRequested();
    // What a save achieved, for the notice line, stderr and the log.
    void noteSave(const SaveReport& report);
    // Says on stderr and in the log what is lost when the program ends with files pending.
    void reportLoss();
    // The notice line and, while a close waits, the close dialog, over whatever the frame drew.
    void drawSaveViews();

    // Decoded by the loader thread before it reads the data file; handed over by the release
    // store of imagesDecoded_, after which only the frame loop touches them.
    DecodedTextureSet decodedImages_;
    std::atomic<bool> imagesDecoded_{false};
    bool imagesUploaded_ = false;

    std::string perUserFolder_;
    SessionEndWatch sessionEnd_;
    // The window's size, place and maximized state at start and across runs (imgui.ini).
    MainWindowPlace windowPlace_;
    bool glfwReady_ = false;
    bool guiContext_ = false;
    bool glfwBackend_ = false;
    bool glBackend_ = false;
    bool userDataLoaded_ = false;  // only then may shutdown write the user files
    SaveStatus saveStatus_;
    std::uint64_t handsAtHistorySave_ = 0;  // history.handsAdded when history.dat was written
    bool sessionRowAppended_ = false;
    bool closeDialogOpen_ = false;
    bool closeBySignal_ = false;
    int exitCode_ = 0;
    bool shutdownSaved_ = false;
    bool shutDown_ = false;
};

}  // namespace rangedrill
