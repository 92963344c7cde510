#pragma once
// The rows of a spreadsheet shown on the page: the editor edits the document
// as typed, fields and all, while the canvas, the preview and the print show
// it with one row's values filled in. The shown copy is made again only
// after the document or the row changed.
#include "model/DataTable.h"
#include "model/Document.h"

#include <memory>

namespace zep {

class DataMerge {
public:
    // The table (null for none); the row goes back to the first.
    void setTable(std::shared_ptr<const DataTable> table);
    const DataTable* table() const { return table_.get(); }
    // Whether rows fill the fields: a table with at least one row.
    bool active() const { return table_ && table_->rowCount() > 0; }
    int rowCount() const { return table_ ? table_->rowCount() : 0; }
    // The row shown, from 0. Returns whether it changed (clamped to the table).
    int row() const { return row_; }
    bool setRow(int row);

    // doc itself when no rows fill it, else its copy with the row's values.
    const Document& shown(const Document& doc) const;
    // The document changed: the next shown() makes the copy again.
    void invalidate() { valid_ = false; }
    // The shown copy as it is now, without making it again (null when none).
    const Document* lastShown() const { return active() && valid_ ? &merged_ : nullptr; }
    // Field names of the last shown copy that match no column.
    const QStringList& unknownFields() const { return unknown_; }

private:
    std::shared_ptr<const DataTable> table_;
    int row_ = 0;
    mutable Document merged_;
    mutable bool valid_ = false;
    mutable QStringList unknown_;
};

} // namespace zep
