// TSaveLoadEngine: saves every registered data object into one project file
// and loads them back, each object writing and reading its own section.
#pragma once

#include <string>
#include <vector>

namespace nilara {

class TData;

class TSaveLoadEngine {
public:
    // The file the next Load reads or the next Save writes.
    std::string FileName;

    // Adds an object; the registry stays sorted ascending by OrderNumber.
    void Register(TData& object);

    // All or nothing: on any error every object keeps what it held.
    void Load();
    // Writes an anonymous temporary file next to the target and renames it
    // over the target (see ReplaceFile), so a failed save never leaves a
    // half-written project file or a stray temporary.
    void Save();

private:
    std::vector<TData*> registry_;
};

}  // namespace nilara
