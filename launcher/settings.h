#pragma once
// The launcher's settings: a small text file beside the program ("BWTrainer.conf"), one
// "key = value" per line, "#" starting a comment line. Every value has a default; the file only
// names what differs. Addresses of the maker default to the reserved ".example" domain.

#include <optional>
#include <string>
#include <string_view>

#include "system/result.h"

namespace launcher {

struct LauncherSettings {
    // Connectivity probe: a HEAD request to a well-known public site.
    std::string probeUrl = "https://www.wikipedia.org/";
    // The maker's version service, content server (downloads) and web site.
    std::string versionService = "https://versions.brasswick.example";
    std::string contentServer = "https://content.brasswick.example";
    std::string webSite = "https://www.brasswick.example";
    // Product identifiers of the trainer, the calculator and the launcher, and this build's
    // customer identifier, as the version service knows them.
    std::string trainerProductId = "5f0c2a1e-8b7d-4c3a-9e61-2d4b7a9c1e03";
    std::string calculatorProductId = "a3e9d47b-16c2-4f8e-b05a-7c1d92e6f4b8";
    std::string launcherProductId = "c81b6f20-4d9a-4e7b-8a3c-f05e2d71b96a";
    std::string customerId = "0e7d3b94-52af-4c18-9d6e-b1a84f2c07d5";
    std::string supportEmail = "help@brasswick.example";
    // Certificate authorities to trust for every request (PEM file); empty: the system's.
    std::string caBundle;
    // Program that opens a web link, given the address as its one argument.
    std::string opener = "xdg-open";
};

// The name of the settings file in the launcher's folder.
constexpr std::string_view settingsFileName = "BWTrainer.conf";

// Reads settings text. A line that is not "key = value", an unknown or repeated key, or a value
// of the wrong form (an address that is not https://, an identifier that is not 36-character
// UUID text, an empty opener ...) makes the whole text unusable: the failure says "line N: what
// is wrong", and the launcher keeps all its defaults. A leading byte-order mark is passed over.
rangedrill::Result<LauncherSettings> parseSettings(std::string_view text);

// Reads the settings file at path; a missing file gives the defaults, one that is not a regular
// file (refused without waiting) or larger than maxSettingsFileBytes fails with what is wrong.
rangedrill::Result<LauncherSettings> loadSettings(const std::string& path);

// True for 36-character UUID text (8-4-4-4-12 hexadecimal digits).
bool isUuidText(std::string_view text);

}  // namespace launcher
