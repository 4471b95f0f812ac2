// What the import fuzz targets run on one input, shared with the test that
// replays their findings: each step either succeeds or throws a NilaraError;
// anything else (another exception, a crash, a sanitizer report) is a fault.
#pragma once

#include <string>
#include <string_view>

#include "core/Errors.h"
#include "import/DelimitedReader.h"
#include "import/Importer.h"
#include "import/TextDecoding.h"

namespace nilara::fuzz {

// The delimited-text reader on raw bytes: decoded as a file would be (the
// encoding detected), the delimiter detected, the cells read.
inline void ReadDelimitedBytes(std::string_view bytes) {
    try {
        const std::string text = DecodeText(std::string(bytes));
        const CellGrid cells = ReadDelimited(text);
        for (size_t r = 0; r < cells.RowCount(); ++r)
            if (cells.CellCount(r) > cells.ColumnCount()) __builtin_trap();
    } catch (const NilaraError&) {
    }
}

// The layout finder and the coding on cells read from the bytes (a comma
// separated sheet), with the options a wizard might try in turn.
inline void FindLayoutOfBytes(std::string_view bytes) {
    CellGrid cells;
    try {
        cells = ReadDelimited(bytes, ',');
    } catch (const NilaraError&) {
        return;
    }
    for (int variant = 0; variant < 4; ++variant) {
        ImportOptions options;
        if (variant == 1) options.Invalid = InvalidCells::Blank;
        if (variant == 2) options.Kind = Preset::Forms;
        if (variant == 3) {
            options.Kind = Preset::ZipGrade;
            options.KeyRow = 2;
        }
        try {
            const ImportLayout layout = FindLayout(cells, options);
            for (size_t c : layout.ItemColumns)
                if (options.Kind == Preset::Sheet && c >= cells.ColumnCount()) __builtin_trap();
            const ImportResult result = ImportCells(cells, options);
            if (result.Data->JumSubyek != result.Data->Count() ||
                result.Data->Kunci.size() != static_cast<size_t>(result.Data->JumButir))
                __builtin_trap();
        } catch (const NilaraError&) {
        }
    }
}

}  // namespace nilara::fuzz
