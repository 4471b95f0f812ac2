// The lines of a report preview, kept in one block of text so a report of
// millions of lines stays compact.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nilara {

class ReportText {
public:
    void Clear();
    void Add(std::string_view line);
    // Adds every line of another text.
    void Add(const ReportText& lines);
    int Count() const { return static_cast<int>(starts_.size()); }
    std::string_view Line(int index) const;
    // Every line, each followed by `lineEnd`.
    std::string Joined(std::string_view lineEnd) const;

private:
    std::string text_;            // lines back to back
    std::vector<size_t> starts_;  // where each line begins in text_
};

}  // namespace nilara
