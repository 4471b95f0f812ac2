// nilara-chart, the Qt half of nilara-cli's drawing: built with the desktop
// program and found beside nilara-cli, which itself starts without Qt.
#pragma once

#include <string>
#include <vector>

namespace nilara::cli {

// Its path; throws NilaraError starting with `who` ("nilara-cli chart") when
// it is not there (a build without the desktop program).
std::string ChartHelperPath(const std::string& who);

// Runs it with `args` and `input` on its standard input; its errors reach the
// user on the shared standard error. Returns its exit status.
int RunChartHelper(const std::string& who, const std::vector<std::string>& args,
                   const std::string& input);

}  // namespace nilara::cli
