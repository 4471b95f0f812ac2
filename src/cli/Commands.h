// The commands of nilara-cli. Each returns the process exit status; errors
// that stop a command are NilaraError exceptions, reported by main.
#pragma once

#include <string>
#include <vector>

namespace nilara::cli {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// Wrong usage: main prints the message and the usage text, exit status 2.
struct UsageError {
    std::string message;
};

int Rescore(const std::vector<std::string>& args);
int Json(const std::vector<std::string>& args);
int Report(const std::vector<std::string>& args);
int Stats(const std::vector<std::string>& args);
int Import(const std::vector<std::string>& args);
int Export(const std::vector<std::string>& args);
int Chart(const std::vector<std::string>& args);

}  // namespace nilara::cli
