#pragma once
// The application object: lives for the whole run and owns every record and view state of the
// trainer, in a few parts: the user's records, the training, the views' state, the frame loop's
// bookkeeping, the close's saves, the loader thread (data_loader.h) and the window with the GUI
// layer (gui_shell.h). Views receive references to what they draw; nothing else is global.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/data_loader.h"
#include "app/frame_pacer.h"
#include "app/frame_schedule.h"
#include "app/gui_shell.h"
#include "app/startup_report.h"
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
    bool loaderAbandoned() const { return close_.loaderAbandoned; }

  private:
    // ---- The application's parts, in ownership order. Each view is handed the records it
    // draws and the flags it sets; only the application's own operations reach the rest. -----

    // The user's records and the loaded ranking: what the user files and the training rules
    // need.
    struct Records {
        HandRankTable rankTable;  // filled by the loader thread
        StatsRecord stats;
        ProgressRecord progress;
        UserDataStore store;
        HandHistoryStore history{store};  // reads its folder from the store at every load and save
        SettingsRecord settings;
        std::string dataFile;
        std::string assetFolder;
        std::string perUserFolder;  // ends in a separator
    };

    // The tables and the session they are played in.
    struct Training {
        TableList tables;
        int tableCount = 1;
        int focusedTable = -1;  // the table under the mouse pointer in this frame
        // Game mode and depth, the activity session, its pause and its clock.
        SessionState session;
        AfterAnswerState afterAnswer;
        // The hand lookup over the loaded table (its index and the equity file made on first use).
        HandLookup handLookup;
        // Seconds the test switch moves the wall clock by (0 for users).
        std::int64_t clockShift = 0;
    };

    // What the views keep between frames and what they ask for.
    struct Views {
        // The trainer's windows (trainer_windows.h): which are open, and the installed windows.
        WindowOpenFlags open;
        WindowList windows;
        SettingsWindow* settingsWindow = nullptr;  // installed in `windows`; its key capture
        // What the views asked for in this frame, applied once after the popups.
        ViewRequests requests;
        TableViews tableViews;  // each table's view scale and toolbar pop-ups
        HeaderBar header;       // keeps the rating box's flash
        StreakDisplay streakDisplay;
        ThemeBlender themeBlender;
        int streakPreview = 0;
        // The review's counts and graph data, the analytics window's mode, reset confirmation
        // and data-reset callback, the hand lookup window's state.
        ReviewViewState review;
        AnalyticsView analytics;
        HandLookupView lookup;
        // Popups: the achievement toast, the multi-table notice, the RNG panel.
        std::uint8_t toastAchievement = noAchievement;
        float toastSeconds = 0.0f;
        bool multiTableNotice = false;
        int rngValue = 0;
        bool rngValueValid = false;
    };

    // What the frame loop keeps between frames: when frames are drawn (frame_schedule.h) and how
    // far apart (frame_pacer.h), both set from the benchmark switches at construction; what was
    // last seen, shown and reported.
    struct FrameLoop {
        FrameSchedule schedule;
        FramePacer pacer{};
        bool paced = true;
        bool running = true;
        std::chrono::steady_clock::time_point rateCheckedAt{};
        bool rateChecked = false;
        bool windowEvent = false;   // set by the window's callbacks (watchWindowEvents)
        bool idleReported = false;  // the loop stopped drawing and said so
        bool waited = false;        // the loop waited for events since the last frame
        std::uint64_t lastPicture = 0;
        LoadShown loadShown{};          // what the last frame showed of the loader's work
        std::string reportedWindows{};  // the last "rangedrill-windows:" line
    };

    // The saves of the close and what they left pending.
    struct CloseState {
        bool userDataLoaded = false;  // only then may the close write the user files
        SaveStatus saveStatus;
        std::uint64_t handsAtHistorySave = 0;  // history.handsAdded when history.dat was written
        bool sessionRowAppended = false;
        bool dialogOpen = false;
        bool bySignal = false;
        bool saved = false;  // the close's saves have been made (or given up)
        bool shutDown = false;
        int exitCode = 0;
        bool loaderAbandoned = false;
        // Where the notices of the user files go besides stderr: the GUI layer's log.
        std::string noticeLog;
    };

    std::int64_t wallNow() const;
    // The table-grid operations over this application's parts (tables, settings, records).
    TableGridContext gridContext();

    // The GUI layer's content scale, the fonts and the style's sizes, once the shell is open.
    void setUpGui();
    void loadFonts();
    // Once the loader has decoded the images: uploads them as textures and sets the window icon.
    void uploadDecodedImages();
    void wireCallbacks();
    void installWindows();
    // "rangedrill-window: client=x,y,w,h frame=l,t,r,b work=x,y,w,h maximized=0|1" on stderr,
    // once the window is shown (with the start-up report): where it opened.
    void reportWindowPlace() const;
    // "rangedrill-windows: review=x,y,w,h history=... analytics=... settings=... lookup=...
    // more=..." on stderr (with the start-up report) whenever the header's windows shown, or
    // their rectangles, change: the windows open in the frame just drawn.
    void reportOpenWindows();
    // One step of the frame loop's wait: true when a frame is due now; otherwise it has waited
    // for events (at most until the nearest deadline, or a short slice for the close signals).
    bool waitForFrame();
    void noteEvents();
    void frame();
    // At the start of the first frame after a wait: the waited time passes for the clocks that
    // run on frame time, and the frame itself advances the views by one refresh interval.
    void catchUpWait(bool loadedNow);
    // The answer handler, followed by the report's answer line when reporting is on.
    AnswerCallback withAnswerReport(AnswerCallback handle);
    void drawLoadedFrame(float dt);
    void runAfterAnswerBookkeeping();
    void applyRequests();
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

    StartupReport startupReport_;
    Records records_;
    Training training_;
    Views views_;
    FrameLoop frames_;
    CloseState close_;
    // Fonts, textures, large layout and content scale: made in init, read by every view.
    GuiResources gui_;
    // The window and the GUI layer: made in init, released by shutdown.
    std::unique_ptr<GuiShell> shell_;
    // Reads the ranking into records_.rankTable while the window opens; joined (or left
    // behind) by shutdown, and released first, before anything it reads into or wakes.
    DataLoader loader_{records_.rankTable, startupReport_};
};

}  // namespace rangedrill
