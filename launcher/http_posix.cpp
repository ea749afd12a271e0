/*
 * Runs the probe and the version request as blocking libcurl transfers. Both get their handle from
 * secureHandle, which applies the shared https and certificate options, and then add their own
 * limits. The version request also passes a Body to its callbacks: collect fills the text and
 * progress watches the stop flag, and either one can end the transfer, which then yields nothing.
 */
#include "http.h"

#include <curl/curl.h>

#include <memory>

#include "release.h"

namespace launcher {
namespace {

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

// The settings every request shares: https only, verification on, no signals (threads).
Easy secureHandle(const LauncherSettings& settings, const std::string& url, const char* agent) {
    // libcurl copies the strings set here, so url and agent need not outlive the call. A null
    // handle goes back as it is and the callers test for it.
    Easy curl(curl_easy_init());
    if (!curl) return curl;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caBundle.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, settings.caBundle.c_str());
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    return curl;
}

struct Body {
    std::string text;
    const std::atomic<bool>* stop = nullptr;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    size_t bytes = size * count;
    // Returning a count other than bytes makes curl_easy_perform fail, so an oversized answer is
    // dropped whole, not cut short; exactly maxAnswerBytes still passes.
    if (body->text.size() + bytes > maxAnswerBytes) return 0;  // ends the transfer
    body->text.append(data, bytes);
    return bytes;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* body = static_cast<Body*>(user);
    return body->stop->load() ? 1 : 0;
}

}  // namespace

bool initHttp() {
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

void shutdownHttp() {
    curl_global_cleanup();
}

bool probeConnection(const LauncherSettings& settings) {
    Easy curl = secureHandle(settings, settings.probeUrl, "ConnCheck/1.0");
    if (!curl) return false;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    // A redirect is followed, over https only: one to plain http fails the probe before anything
    // is sent there.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    // Sending and receiving: give up after 5 s in which not a byte moved.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 5L);
    // Caps the whole probe, redirects included, since a slow but steady transfer would not trip
    // the low-speed limit.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 20000L);
    // CURLOPT_FAILONERROR is not set, so a 404 or 500 counts as success too.
    return curl_easy_perform(c) == CURLE_OK;
}

std::optional<std::string> fetchVersionAnswer(const LauncherSettings& settings,
                                              const std::atomic<bool>& stop) {
    std::string url = settings.versionService;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/v1/version?customer=" + settings.customerId;
    Easy curl = secureHandle(settings, url, "MyApp/1.0");
    if (!curl) return std::nullopt;
    CURL* c = curl.get();
    Body body;
    body.stop = &stop;
    // The "*" matches every host, which also overrides proxy variables in the environment.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 30000L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &body);
    // Progress callbacks are off by default; without this line stop would go unnoticed until the
    // transfer ended.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    if (curl_easy_perform(c) != CURLE_OK) return std::nullopt;
    return body.text;
}

}  // namespace launcher
