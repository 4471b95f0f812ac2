#include "report/ReportFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/Errors.h"
#include "core/Global.h"
#include "core/NumberText.h"
#include "report/ReportMessages.h"
#include "report/ReportText.h"

namespace nilara {

void AppendReportToFile(const std::string& path, const ReportText& report) {
    // Appending to a missing file creates it, as a new report file.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "ab"), std::fclose);
    if (!file)
        throw NilaraError(FormatMessage(msg::kCannotOpenReportFile, {path, std::strerror(errno)}));
    auto ioError = [](int error) {
        return NilaraError(FormatMessage(msg::kReportWriteError, FormatInt(error)) + " (" +
                           std::strerror(error) + ")");
    };
    for (int i = 0; i < report.Count(); ++i) {
        const std::string_view line = report.Line(i);
        if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size() ||
            std::fwrite("\r\n", 1, 2, file.get()) != 2)
            throw ioError(errno ? errno : EIO);
    }
    if (std::fflush(file.get()) != 0) throw ioError(errno ? errno : EIO);
    std::FILE* raw = file.release();
    if (std::fclose(raw) != 0) throw ioError(errno ? errno : EIO);
}

std::string ReportFileName(const std::string& projectFileName) {
    std::string name(BaseName(projectFileName));
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ".txt";
}

}  // namespace nilara
