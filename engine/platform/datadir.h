#pragma once
#include <optional>
#include <string>

namespace eng::platform {

// The app's persistent data directory: the given override, else the platform's per-user folder for the app
// (created when missing). Empty when neither can be had; `error` then says why.
std::string resolveDataDir(const std::optional<std::string>& overrideDir, std::string* error = nullptr);

}  // namespace eng::platform
