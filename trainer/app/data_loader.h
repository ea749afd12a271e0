#pragma once
// The loader thread: decodes the images (no GL context needed), then reads the hand-rank data
// file into the table it is given, publishing its progress to the frame loop. Once the window
// exists it wakes the loop (an empty event) for each news: the images decoded, each new whole
// percent of the data, the end.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "app/startup_report.h"
#include "app/texture_loader.h"
#include "poker/hand_rank_table.h"

namespace rangedrill {

// What the last frame showed of the loader's work, to see news from it.
struct LoadShown {
    bool loaded = false;
    bool failed = false;
    int percent = -1;
};

class DataLoader {
  public:
    // `table` is filled by the thread and `report` asked whether to hold it; both outlive it.
    DataLoader(HandRankTable& table, const StartupReport& report);
    // Joins the thread when it still runs (an init that failed after starting it).
    ~DataLoader();
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    void start(std::string dataFile, std::string assetFolder);

    // The frame loop's side. No lock: the exchange that publishes loaded is a full barrier, so
    // the loop sees a filled table once it sees loaded(); once failed() is published the thread
    // no longer touches its error text.
    bool loaded() const { return loaded_.load(); }
    bool failed() const { return failed_.load(); }
    // Why the load failed; written before failed() turns true, read only after.
    const std::string& errorText() const { return error_; }
    float progress() const { return progress_.load(); }
    int percent() const { return static_cast<int>(progress_.load() * 100.0f); }
    // Something the frame `shown` did not show: images to upload, the end, a new percent.
    bool newsSince(const LoadShown& shown) const;

    // The decoded images, handed over by a release store after which only the frame loop
    // touches them: waiting until released (once the GPU has its copy).
    bool imagesWaiting() const;
    const DecodedTextureSet& images() const { return images_; }
    void releaseImages();

    // The window exists: from now on news wakes the frame loop.
    void wakeOnNews() { windowReady_.store(true); }
    // Before the window system is terminated: no wake is under way and none follows.
    void stopWakes();

    // Waits for the thread's end (once loaded() is seen, a short wait).
    void join();
    // At the close: waits for the thread at most `bound`; false when it still reads then (a data
    // file that reads for ever), and it is left behind.
    bool finishWithin(std::chrono::milliseconds bound);

  private:
    void run();
    void wakeFrameLoop();

    HandRankTable& table_;
    const StartupReport& report_;
    std::string dataFile_;
    std::string assetFolder_;
    std::thread thread_;

    std::atomic<bool> loaded_{false};
    std::atomic<bool> failed_{false};
    std::string error_;
    std::atomic<float> progress_{0.0f};
    std::atomic<bool> finished_{false};

    DecodedTextureSet images_;
    std::atomic<bool> imagesDecoded_{false};
    bool imagesReleased_ = false;

    std::atomic<bool> windowReady_{false};
    std::atomic<int> posting_{0};  // the thread is posting its wake
};

}  // namespace rangedrill
