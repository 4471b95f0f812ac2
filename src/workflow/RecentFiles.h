// The projects the user last opened or saved, newest first, and the folder
// of the last one: where the file dialogs start. The desktop program keeps
// them in the user's settings.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nilara {

struct RecentFiles {
    static constexpr std::size_t kMax = 5;

    std::vector<std::string> Files;  // absolute paths
    std::string LastFolder;

    // `path` goes to the top (once), the oldest beyond kMax drop off, and
    // its folder becomes the last folder.
    void Add(const std::string& path);
    // `path` off the list; the last folder stays.
    void Remove(const std::string& path);
    // A list read back from the settings: empty and repeated names dropped,
    // at most kMax kept.
    static RecentFiles From(const std::vector<std::string>& files, std::string lastFolder);
};

}  // namespace nilara
