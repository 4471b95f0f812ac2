// nilara-chart, the Qt half of nilara-cli's drawing: built with the desktop
// program and found beside nilara-cli, which itself starts without Qt.
#pragma once

#include <string>
#include <vector>

namespace nilara::cli {

// Its path, or "" when it is not there.
std::string FindChartHelper();

// Its path; throws NilaraError starting with `who` ("nilara-cli chart") when
// it is not there (a build without the desktop program).
std::string ChartHelperPath(const std::string& who);

// Runs it with `args` to write `output`, and waits for it. It is told to end
// with nilara-cli, and gets `input` on its standard input after a line with
// the input's length, so that it can tell a whole text from one cut short.
// Its own errors reach the user on the shared standard error; returns kOk
// once it saved `output`, kFailed or kUsage after its own message. A helper
// that died, ended with any other status or ended well without replacing
// `output` throws NilaraError saying so.
int RunChartHelper(const std::string& who, const std::vector<std::string>& args,
                   const std::string& input, const std::string& output);

}  // namespace nilara::cli
