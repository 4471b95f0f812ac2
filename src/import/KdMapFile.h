// The kisi-kisi as a file: a CSV (`butir,kd,nama` or `item,kd,name`, fields
// separated by "," or ";") or a workbook's first sheet with those columns.
#pragma once

#include <string>
#include <vector>

#include "core/PetaKd.h"

namespace nilara {

// The map's rows, checked against a test of `items` items. Throws IoError
// when the file cannot be opened, ImportError when it cannot be read as a
// table, InputError for a row the map cannot take (naming the row).
std::vector<KdItem> ReadKdMapFile(const std::string& path, int items);

// The same file's records (the captions first), for a map to be checked
// later against the items of answers not read yet (KdItemsFromRecords).
// Throws IoError or ImportError as ReadKdMapFile.
std::vector<std::vector<std::string>> ReadKdMapRecords(const std::string& path);

}  // namespace nilara
