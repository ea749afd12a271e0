#pragma once
// What the frame benchmarks measure: heap allocations (every operator new of the process, and
// the GUI library's own allocations through its allocator hooks) and the thread's CPU time over
// a run of headless GUI frames. Include in exactly one file of a benchmark executable: it
// replaces the global operator new and delete.

#include <imgui.h>

#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "view/headless_imgui.h"

namespace bench {

inline std::atomic<long> newCalls{0};
inline std::atomic<long> scopedNewCalls{0};
inline std::atomic<bool> counting{false};  // limits scopedNewCalls to a part of the frame
inline std::atomic<long> guiAllocs{0};

inline void* countedAlloc(std::size_t n) {
    newCalls.fetch_add(1, std::memory_order_relaxed);
    if (counting.load(std::memory_order_relaxed)) {
        scopedNewCalls.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

inline void* guiAlloc(std::size_t n, void*) {
    guiAllocs.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n);
}
inline void guiFree(void* p, void*) {
    std::free(p);
}

// Routes the GUI library's allocations through the counter; call before creating a context.
inline void countGuiAllocations() {
    ImGui::SetAllocatorFunctions(guiAlloc, guiFree, nullptr);
}

inline double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Result {
    double cpuUsPerFrame;
    double newPerFrame;
    double guiAllocsPerFrame;
    double scopedNewPerFrame;
};

// CPU time and allocations per frame of `draw`, after `warmUp` frames that are not counted.
template <class DrawFn>
Result measure(headless::Context& ctx, int warmUp, int frames, DrawFn&& draw) {
    for (int i = 0; i < warmUp; ++i) {
        ctx.newFrame();
        draw();
        ctx.endFrame();
    }
    const long new0 = newCalls.load();
    const long gui0 = guiAllocs.load();
    const long scoped0 = scopedNewCalls.load();
    const double t0 = threadCpuSeconds();
    for (int i = 0; i < frames; ++i) {
        ctx.newFrame();
        draw();
        ctx.endFrame();
    }
    const double t1 = threadCpuSeconds();
    const double n = static_cast<double>(frames);
    return {(t1 - t0) * 1e6 / n, static_cast<double>(newCalls.load() - new0) / n,
            static_cast<double>(guiAllocs.load() - gui0) / n,
            static_cast<double>(scopedNewCalls.load() - scoped0) / n};
}

inline void print(const char* name, const Result& r, const Result& base) {
    std::printf("%-38s %9.1f us/frame  %6.2fx empty  %7.3f new/frame  %7.3f gui-alloc/frame\n",
                name, r.cpuUsPerFrame, r.cpuUsPerFrame / base.cpuUsPerFrame, r.newPerFrame,
                r.guiAllocsPerFrame);
}

}  // namespace bench

void* operator new(std::size_t n) {
    return bench::countedAlloc(n);
}
void* operator new[](std::size_t n) {
    return bench::countedAlloc(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return bench::countedAlloc(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
