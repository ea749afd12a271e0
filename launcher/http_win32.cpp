// The launcher's two requests on Windows: WinHTTP over TLS only, with the system's certificate
// validation (the chain to a trusted root and the host name; nothing is ever ignored). Redirects
// are followed by this code, not by WinHTTP, so that every hop is checked to be https.

#include <windows.h>
// After windows.h, which it needs:
#include <winhttp.h>

#include <cstdio>
#include <memory>
#include <string>

#include "http.h"
#include "release.h"
#include "text_rules.h"
#include "win32_text.h"

namespace launcher {
namespace {

struct HandleCloser {
    void operator()(void* handle) const { WinHttpCloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct HttpsTarget {
    std::wstring host;
    INTERNET_PORT port = INTERNET_DEFAULT_HTTPS_PORT;
    std::wstring path;  // path and query, at least "/"
};

// An https:// address split for WinHTTP; nothing for any other scheme or a malformed address.
std::optional<HttpsTarget> httpsTarget(const std::wstring& url) {
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwSchemeLength = static_cast<DWORD>(-1);
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) {
        return std::nullopt;
    }
    if (parts.nScheme != INTERNET_SCHEME_HTTPS || parts.dwHostNameLength == 0) return std::nullopt;
    HttpsTarget target;
    target.host.assign(parts.lpszHostName, parts.dwHostNameLength);
    target.port = parts.nPort;
    target.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
    target.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (target.path.empty() || target.path.front() != L'/') target.path.insert(0, L"/");
    return target;
}

void tightenSecurity(HINTERNET session) {
    // TLS 1.2 and newer only; a system without the option keeps its own defaults.
    DWORD protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
    if (!WinHttpSetOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols)) {
        protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
        WinHttpSetOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols);
    }
}

struct Response {
    Handle connection;
    Handle request;
    DWORD status = 0;
};

// Sends one request and waits for the response headers. WinHTTP's own redirects are off.
std::optional<Response> send(HINTERNET session, const HttpsTarget& target, const wchar_t* verb) {
    Response response;
    response.connection.reset(WinHttpConnect(session, target.host.c_str(), target.port, 0));
    if (!response.connection) return std::nullopt;
    response.request.reset(WinHttpOpenRequest(response.connection.get(), verb, target.path.c_str(),
                                              nullptr, WINHTTP_NO_REFERER,
                                              WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_SECURE));
    if (!response.request) return std::nullopt;
    DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
    WinHttpSetOption(response.request.get(), WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects,
                     sizeof noRedirects);
    if (!WinHttpSendRequest(response.request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                            WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(response.request.get(), nullptr)) {
        std::fprintf(stderr, "BWTrainer: request to %s failed (error %lu)\n",
                     utf8FromWide(target.host).c_str(), GetLastError());
        return std::nullopt;
    }
    DWORD size = sizeof response.status;
    WinHttpQueryHeaders(
        response.request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
        WINHTTP_HEADER_NAME_BY_INDEX, &response.status, &size, WINHTTP_NO_HEADER_INDEX);
    return response;
}

std::wstring locationOf(HINTERNET request) {
    DWORD size = 0;
    WinHttpQueryHeaders(request, WINHTTP_QUERY_LOCATION, WINHTTP_HEADER_NAME_BY_INDEX,
                        WINHTTP_NO_OUTPUT_BUFFER, &size, WINHTTP_NO_HEADER_INDEX);
    if (size == 0) return {};
    std::wstring location(size / sizeof(wchar_t) + 1, L'\0');
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_LOCATION, WINHTTP_HEADER_NAME_BY_INDEX,
                             location.data(), &size, WINHTTP_NO_HEADER_INDEX)) {
        return {};
    }
    location.resize(size / sizeof(wchar_t));
    return location;
}

bool isRedirect(DWORD status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The request with its redirects followed (at most 5), each only to https: one to anything else
// ends it before anything is sent there. Nothing on failure or when stop becomes true.
std::optional<Response> sendFollowing(HINTERNET session, HttpsTarget target, const wchar_t* verb,
                                      const std::atomic<bool>* stop) {
    for (int hops = 0; hops <= 5; ++hops) {
        if (stop != nullptr && *stop) return std::nullopt;
        std::optional<Response> response = send(session, target, verb);
        if (!response || !isRedirect(response->status)) return response;
        std::wstring location = locationOf(response->request.get());
        if (!location.empty() && location.front() == L'/' &&
            (location.size() < 2 || location[1] != L'/')) {
            target.path = location;  // same host and port
            continue;
        }
        std::optional<HttpsTarget> next = httpsTarget(location);
        if (!next) {
            std::fprintf(stderr, "BWTrainer: redirect refused (not https): %s\n",
                         logEscaped(utf8FromWide(location)).c_str());
            return std::nullopt;
        }
        target = std::move(*next);
    }
    return std::nullopt;  // too many redirects
}

}  // namespace

bool initHttp() {
    return true;
}

void shutdownHttp() {}

bool probeConnection(const LauncherSettings& settings) {
    std::optional<HttpsTarget> target = httpsTarget(wideFromUtf8(settings.probeUrl));
    if (!target) return false;
    Handle session(WinHttpOpen(L"ConnCheck/1.0", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                               WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session) return false;
    tightenSecurity(session.get());
    WinHttpSetTimeouts(session.get(), 5000, 5000, 5000, 5000);
    // Any response will do (its status is not examined), after redirects over https only.
    return sendFollowing(session.get(), *target, L"HEAD", nullptr).has_value();
}

std::optional<std::string> fetchVersionAnswer(const LauncherSettings& settings,
                                              const std::atomic<bool>& stop) {
    std::string url = settings.versionService;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/v1/version?customer=" + settings.customerId;
    std::optional<HttpsTarget> target = httpsTarget(wideFromUtf8(url));
    if (!target) return std::nullopt;
    Handle session(WinHttpOpen(L"MyApp/1.0", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                               WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session) return std::nullopt;
    tightenSecurity(session.get());
    WinHttpSetTimeouts(session.get(), 10000, 10000, 30000, 30000);

    std::optional<Response> response = sendFollowing(session.get(), *target, L"GET", &stop);
    if (!response) return std::nullopt;
    std::string body;
    for (;;) {
        if (stop) return std::nullopt;
        DWORD available = 0;
        if (!WinHttpQueryDataAvailable(response->request.get(), &available)) return std::nullopt;
        if (available == 0) return body;
        if (body.size() + available > maxAnswerBytes) return std::nullopt;
        std::size_t start = body.size();
        body.resize(start + available);
        DWORD read = 0;
        if (!WinHttpReadData(response->request.get(), body.data() + start, available, &read)) {
            return std::nullopt;
        }
        body.resize(start + read);
    }
}

}  // namespace launcher
