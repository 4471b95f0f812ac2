// A map of several forms (paket) read from a file: CSV in UTF-8 or
// Windows-1252 separated by "," or ";" (a workbook is read too), its first
// row naming the columns paket,nomor,induk,opsi (or form,position,item,
// options) in any case and order; the opsi column may be left out.
#pragma once

#include <string>

#include "core/FormMap.h"
#include "import/CellGrid.h"

namespace nilara {

// Throws IoError when the file cannot be opened, ImportError when it cannot
// be read or a column is missing, FormMapError naming every problem of the
// map itself.
FormMap ReadFormMap(const std::string& path);

// The same on cells already read; `name` is the file for the messages.
FormMap FormMapOfCells(const CellGrid& cells, const std::string& name);

}  // namespace nilara
