/*
 * Keeps the document and a copy of it with one table row's values filled in, rebuilding that copy
 * lazily: setTable and setRow only reset state, and shown() does the merge on demand.
 */
#include "editing/DataMerge.h"

#include "model/Merge.h"

#include <algorithm>

namespace zep {

void DataMerge::setTable(std::shared_ptr<const DataTable> table) {
    table_ = std::move(table);
    row_ = 0;
    valid_ = false;
    merged_ = Document();
    unknown_.clear();
}

bool DataMerge::setRow(int row) {
    // std::max keeps the upper bound at least 0, so with no table the row is 0; with 5 rows,
    // setRow(9) clamps to 4.
    const int r = std::clamp(row, 0, std::max(0, rowCount() - 1));
    if (r == row_) return false;
    row_ = r;
    valid_ = false;
    return true;
}

const Document& DataMerge::shown(const Document& doc) const {
    if (!active()) return doc;
    if (!valid_) {
        unknown_.clear();
        merged_ = mergedDocument(doc, *table_, row_, &unknown_);
        valid_ = true;
    }
    return merged_;
}

} // namespace zep
