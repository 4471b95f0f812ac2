#include "import/PresetRegistry.h"

#include "import/LayoutFinder.h"
#include "import/PresetLayouts.h"

namespace nilara {

namespace {

constexpr std::string_view kAuto = "auto";

constexpr PresetEntry kPresets[] = {
    {Preset::Sheet, "sheet", "Otomatis: satu baris per siswa (Excel, LibreOffice, CSV)",
     FindSheetLayout},
    {Preset::ZipGrade, "zipgrade", "Ekspor ZipGrade",
     [](const CellGrid& cells, const ImportOptions&) { return FindZipGradeLayout(cells); }},
    {Preset::Forms, "forms", "Jawaban Google Formulir (CSV)", FindFormsLayout, "Google Forms",
     LooksLikeForms},
    {Preset::Moodle, "moodle", "Laporan jawaban kuis Moodle",
     [](const CellGrid& cells, const ImportOptions&) { return FindMoodleLayout(cells); }, "Moodle",
     LooksLikeMoodle},
    {Preset::Fixed, "fixed", "Berkas lebar tetap dari pemindai", FindFixedLayout},
};

}  // namespace

std::span<const PresetEntry> Presets() {
    return kPresets;
}

const PresetEntry& PresetEntryOf(Preset kind) {
    for (const PresetEntry& entry : kPresets)
        if (entry.Kind == kind) return entry;
    return kPresets[0];
}

const PresetEntry* RecognisedExport(const CellGrid& cells) {
    for (const PresetEntry& entry : kPresets)
        if (entry.Recognises && entry.Recognises(cells)) return &entry;
    return nullptr;
}

std::optional<Preset> ParsePreset(std::string_view name) {
    if (name == kAuto) return kPresets[0].Kind;
    for (const PresetEntry& entry : kPresets)
        if (entry.Key == name) return entry.Kind;
    return std::nullopt;
}

std::string PresetNames(std::string_view separator) {
    std::string names(kAuto);
    for (const PresetEntry& entry : kPresets) names.append(separator).append(entry.Key);
    return names;
}

}  // namespace nilara
