// "Cetak ke file": appends a report to a text file, each line followed by a
// carriage return and a line feed, creating the file when it does not exist.
#pragma once

#include <string>

namespace nilara {

class ReportText;

// Throws NilaraError when the file can be neither opened nor created, or
// when a line cannot be written; the file is then as it was before (its old
// length, or removed when this call created it).
void AppendReportToFile(const std::string& path, const ReportText& report);

// The name "Cetak ke file" proposes: the project's file name without its
// folder, with its extension replaced by ".txt".
std::string ReportFileName(const std::string& projectFileName);

}  // namespace nilara
