// The commands of nilara-cli. Each returns the process exit status; errors
// that stop a command are NilaraError exceptions, reported by main.
#pragma once

#include <string>
#include <vector>

#include "core/CommandLine.h"

namespace nilara::cli {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

int Rescore(const std::vector<std::string>& args);
int Json(const std::vector<std::string>& args);
int Report(const std::vector<std::string>& args);
int Stats(const std::vector<std::string>& args);
int Import(const std::vector<std::string>& args);
int Export(const std::vector<std::string>& args);
int Chart(const std::vector<std::string>& args);
int Rasch(const std::vector<std::string>& args);

}  // namespace nilara::cli
