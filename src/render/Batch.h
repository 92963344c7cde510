#pragma once
// Many cards from one card document and a data table: one card per row,
// each drawn by the page renderer from the document with its fields filled.
// Cards go one to a page, or several to a sheet laid out in a centred grid.
// Nothing keeps a filled document past its card, so memory does not grow
// with the rows.
#include "model/DataTable.h"
#include "model/Document.h"

#include <QLineF>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

namespace zep {

struct BatchOptions {
    // Several cards on each sheet of this paper (upright, twips); otherwise
    // each card is a page of its own paper.
    bool perSheet = false;
    QSizeF sheet;
    double margin = 0; // twips kept clear at the sheet's edges
    double gap = 0;    // twips between cards
    bool cutMarks = false;
    int dpi = 96;       // PNG resolution
    QString nameColumn; // PNG: files named by this column's value; empty: by row number
};

// Where the cards go on a sheet, in twips from the sheet's corner.
struct Imposition {
    QSizeF sheet; // as placed: landscape when that holds more cards
    bool landscape = false;
    QSizeF card;
    int columns = 0, rows = 0;
    std::vector<QPointF> positions; // top-left corners, row by row
    std::vector<QLineF> cutMarks;   // empty unless asked for
    int perSheet() const { return static_cast<int>(positions.size()); }
};

// The cards of a page of cardPage's size on the sheet: both ways round of the
// sheet are tried and the one that holds more is taken (upright on a tie);
// the grid is centred. No card fits: perSheet() is 0.
Imposition impose(const PageSetup& cardPage, const BatchOptions& options);

// The one card a page holds when cards are not put several to a sheet.
Imposition singleCard(const PageSetup& cardPage);

// Called after each card with how many are done of how many.
using BatchProgress = std::function<void(int done, int total)>;
// Asked between cards; true stops the run.
using BatchCancel = std::function<bool()>;

struct BatchResult {
    bool ok = false;
    bool cancelled = false;
    QString error;        // Korean, naming the row or column when it is about one
    QStringList warnings; // e.g. missing pictures
    int cards = 0, pages = 0;
    QStringList files; // what was written
};

// Why the rows cannot be made into cards (a row the table lacks, a field
// with no column, no paper, a card larger than the sheet), in Korean; empty
// when they can, with *layout set to where the cards go.
QString prepareBatch(const Document& doc, const DataTable& table, const std::vector<int>& rows,
                     const BatchOptions& options, Imposition* layout);

enum class BatchEnd { Done, Cancelled, Failed };
// Hands out the painter for a sheet (index from 0), nullptr when it cannot.
using SheetBegin = std::function<QPainter*(int sheet)>;
// Finishes a sheet; false when it cannot.
using SheetEnd = std::function<bool(int sheet)>;

// The loop every output shares: rows card by card onto sheets of the layout,
// progress after each card, cancel asked between cards. counts->cards and
// counts->pages tell how far it got.
BatchEnd paintBatch(const Document& doc, const DataTable& table, const std::vector<int>& rows,
                    const Imposition& layout, double dotsPerInch, const SheetBegin& beginSheet,
                    const SheetEnd& endSheet, const BatchProgress& progress,
                    const BatchCancel& cancel, BatchResult* counts);

// Fields of doc that name no column of table, as a Korean error naming
// them and the columns there are; empty when every field has its column.
QString checkFields(const Document& doc, const DataTable& table);

// Draws the card of one row (index from 0) with its top-left corner at a
// sheet position in twips, from mergedDocument and clipped to the card. The
// painter's device has dotsPerInch; (0, 0) is the sheet's corner.
void paintCard(QPainter& p, const Document& doc, const DataTable& table, int row, QPointF at,
               double dotsPerInch);
// The imposition's cut marks, on the same painter.
void paintCutMarks(QPainter& p, const Imposition& layout, double dotsPerInch);

// One PDF of all rows (indexes from 0), in their order: a page per card, or
// per sheet. Written atomically: a failed or cancelled run leaves what was
// at path before.
BatchResult exportBatchPdf(const Document& doc, const DataTable& table,
                           const std::vector<int>& rows, const BatchOptions& options,
                           const QString& path, const BatchProgress& progress = {},
                           const BatchCancel& cancel = {});

// One PNG per row into folder, named prefix + the value of
// options.nameColumn (made safe for file names, "-2", "-3" added when two
// rows give the same name), or prefix + the row number when there is no
// column or the value is empty. Per sheet: one PNG per sheet, numbered.
BatchResult exportBatchPng(const Document& doc, const DataTable& table,
                           const std::vector<int>& rows, const BatchOptions& options,
                           const QString& folder, const QString& prefix,
                           const BatchProgress& progress = {}, const BatchCancel& cancel = {});

// A value made into a file name: no folder separators, control or reserved
// characters, no dots or blanks at the ends, at most 100 characters.
QString safeFileName(const QString& value);

} // namespace zep
