#include "workflow/RecentFiles.h"

#include <algorithm>
#include <filesystem>

namespace nilara {

void RecentFiles::Add(const std::string& path) {
    // Absolute, so a name given relative to the folder the program started
    // in still opens later.
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error) full = path;
    full = full.lexically_normal();
    const std::string name = full.string();
    std::erase(Files, name);
    Files.insert(Files.begin(), name);
    if (Files.size() > kMax) Files.resize(kMax);
    LastFolder = full.parent_path().string();
}

void RecentFiles::Remove(const std::string& path) {
    std::erase(Files, path);
}

RecentFiles RecentFiles::From(const std::vector<std::string>& files, std::string lastFolder) {
    RecentFiles recent;
    for (const std::string& file : files) {
        if (file.empty() || std::ranges::find(recent.Files, file) != recent.Files.end()) continue;
        if (recent.Files.size() == kMax) break;
        recent.Files.push_back(file);
    }
    recent.LastFolder = std::move(lastFolder);
    return recent;
}

}  // namespace nilara
