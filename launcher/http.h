#pragma once
// The launcher's two requests over HTTPS (libcurl): the connectivity probe at start-up and the
// version request of the update check. Only https is spoken, also after a redirect; the peer's
// certificate and host name are always verified (against the configured CA bundle when one is
// set).

#include <atomic>
#include <optional>
#include <string>

#include "settings.h"

namespace launcher {

// Call once before any request, on the main thread, before a second thread starts.
bool initHttp();
void shutdownHttp();

// A HEAD request for the probe address with the user agent "ConnCheck/1.0" and the system's
// proxy settings; 5 s to connect and at most 5 s without progress; redirects followed over https
// only. True when any response arrived (its status is not examined); false for a redirect to
// anything but https.
bool probeConnection(const LauncherSettings& settings);

// GET <version service>/v1/version?customer=<customer id> with the user agent "MyApp/1.0", no
// proxy, connect and total time-outs, the body capped at maxAnswerBytes. The body of any response
// (its status is not examined); nothing on failure or when stop becomes true.
std::optional<std::string> fetchVersionAnswer(const LauncherSettings& settings,
                                              const std::atomic<bool>& stop);

}  // namespace launcher
