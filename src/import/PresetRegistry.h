// The import's presets, declared once: the name nilara-cli takes, what a
// teacher calls it in the wizard, and how its layout is found. The wizard's
// list, the command's options and usage text read them from here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "import/CellGrid.h"
#include "import/ImportLayout.h"
#include "import/ImportOptions.h"

namespace nilara {

struct PresetEntry {
    Preset Kind;
    std::string_view Key;    // --preset
    std::string_view Label;  // the wizard's list
    ImportLayout (*Find)(const CellGrid& cells, const ImportOptions& options);
    // The export's own name, in the import's summary.
    std::string_view Product = {};
    // Whether the automatic preset takes a sheet for this export, by the
    // column names of its first row; none for a layout that has no names.
    bool (*Recognises)(const CellGrid& cells) = nullptr;
};

// In the wizard's order; the first is the automatic one.
std::span<const PresetEntry> Presets();
const PresetEntry& PresetEntryOf(Preset kind);

// The export the automatic preset takes `cells` for, if any.
const PresetEntry* RecognisedExport(const CellGrid& cells);

// A preset by its name; "auto" names the automatic one too.
std::optional<Preset> ParsePreset(std::string_view name);

// Every name ParsePreset takes, "auto" first, with `separator` between.
std::string PresetNames(std::string_view separator);

}  // namespace nilara
