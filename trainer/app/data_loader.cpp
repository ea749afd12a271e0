#include "app/data_loader.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <iostream>
#include <utility>

namespace rangedrill {

DataLoader::DataLoader(HandRankTable& table, const StartupReport& report)
    : table_(table), report_(report) {}

DataLoader::~DataLoader() {
    if (thread_.joinable()) thread_.join();
}

void DataLoader::start(std::string dataFile, std::string assetFolder) {
    dataFile_ = std::move(dataFile);
    assetFolder_ = std::move(assetFolder);
    thread_ = std::thread(&DataLoader::run, this);
}

void DataLoader::run() {
    report_.holdLoaderIfAsked();
    // The images first (they need no GL context); the frame loop uploads them once published.
    images_ = decodeTextureSet(assetFolder_);
    imagesDecoded_.store(true, std::memory_order_release);
    wakeFrameLoop();

    // The loading screen shows whole percents: a new one wakes the frame loop.
    int wokenAt = -1;
    auto progressCallback = [this, &wokenAt](float value) {
        progress_.store(value);
        const int percent = static_cast<int>(value * 100.0f);
        if (percent != wokenAt) {
            wokenAt = percent;
            wakeFrameLoop();
        }
    };
    // load() turns every failure, exceptions included, into a failure with its error text; an
    // exception escaping this thread would end the program.
    const Status load = table_.load(dataFile_, progressCallback);
    const bool ok = load.ok();
    if (!ok) {
        error_ = load.error();
        // Said once on stderr too: the loading screen shows it only while the window is open.
        std::cerr << "rangedrill: the hand-rank data \"" + dataFile_ +
                         "\" cannot be used: " + error_ + "\n"
                  << std::flush;
        failed_.exchange(true);
    }
    // The exchange is a full barrier: the frame loop sees a filled table once it sees loaded.
    loaded_.exchange(ok);
    finished_.store(true);
    wakeFrameLoop();
}

void DataLoader::wakeFrameLoop() {
    // Before the window exists the loop has not waited yet and sees the news by itself. The
    // close ends the wakes before it terminates the window system (stopWakes), also when it
    // closes without waiting for a thread still busy.
    posting_.fetch_add(1);
    if (windowReady_.load()) glfwPostEmptyEvent();
    posting_.fetch_sub(1);
}

void DataLoader::stopWakes() {
    // Either the thread sees the flag off and posts nothing, or the loop sees its post under
    // way and waits the few microseconds it takes.
    windowReady_.store(false);
    while (posting_.load() > 0) std::this_thread::yield();
}

bool DataLoader::newsSince(const LoadShown& shown) const {
    if (imagesWaiting()) return true;
    if (loaded() != shown.loaded || failed() != shown.failed) return true;
    return !shown.loaded && !shown.failed && percent() != shown.percent;
}

bool DataLoader::imagesWaiting() const {
    return !imagesReleased_ && imagesDecoded_.load(std::memory_order_acquire);
}

void DataLoader::releaseImages() {
    imagesReleased_ = true;
    images_ = DecodedTextureSet{};
}

void DataLoader::join() {
    if (thread_.joinable()) thread_.join();
}

bool DataLoader::finishWithin(std::chrono::milliseconds bound) {
    if (!thread_.joinable()) return true;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!finished_.load() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!finished_.load()) {
        thread_.detach();
        return false;
    }
    thread_.join();
    return true;
}

}  // namespace rangedrill
