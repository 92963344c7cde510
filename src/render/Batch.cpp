/*
 * Turns one card document and chosen table rows into PDF pages or PNG files. prepareBatch checks
 * the paper, the rows and the fields, then picks a layout: impose for several cards to a sheet,
 * singleCard otherwise. paintBatch walks the rows in sheet-sized chunks and asks the output's
 * beginSheet and endSheet callbacks for each sheet. Each card is merged, drawn and clipped by
 * paintCard, and each sheet gets the layout's cut marks. exportBatchPdf streams every sheet into
 * one atomically saved file, while exportBatchPng names all files first and then saves one image
 * per sheet. Layout values are twips, scaled by dpi/1440 only when painting.
 */
#include "render/Batch.h"

#include "base/SafeSave.h"
#include "base/Units.h"
#include "model/Merge.h"
#include "model/Page.h"
#include "render/Export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace zep {

namespace {

// Paper sizes come in single precision: two A6 fill an A4 only within it.
constexpr double kFitSlack = 0.5; // twips

// Marks start 1 mm off the card so they never touch it. freeRun may shorten them below
// kMarkLength, and addCutMarks drops any shorter than 1 mm.
constexpr double kMarkOffset = kTwipsPerMm;     // from the card's corner
constexpr double kMarkLength = 5 * kTwipsPerMm; // at most
constexpr double kMarkWidth = 5;                // twips, a quarter point

// Counts how many cards fit along one side, with a gap between neighbours. Example: space 100,
// card 30, gap 5 gives 1 + floor(70.5 / 35) = 3, and indeed 3×30 + 2×5 = 100. A card that is not
// positive (NaN included, through the negated test) or is longer than the space gives 0.
int fitCount(double space, double card, double gap) {
    if (!(card > 0) || space + kFitSlack < card) return 0;
    return 1 + static_cast<int>(std::floor((space - card + kFitSlack) / (card + gap)));
}

// How far a mark may run from start in direction dir (+1/-1) along one axis
// before it meets a card or leaves the sheet; blocked are the cards' spans
// on that axis among those the mark's line passes.
double freeRun(double start, int dir, const std::vector<std::pair<double, double>>& blocked,
               double sheetSide) {
    // The run is capped first by the mark length and by the distance to the sheet's edge on the
    // side it runs toward.
    double run = std::min(kMarkLength, dir > 0 ? sheetSide - start : start);
    for (const auto& [lo, hi] : blocked) {
        // A start strictly inside a span means the 1 mm offset already landed on another card, so
        // no mark is drawn there.
        if (start > lo && start < hi) return 0; // starts inside a card
        if (dir > 0 && lo >= start) run = std::min(run, lo - start);
        if (dir < 0 && hi <= start) run = std::min(run, start - hi);
    }
    // A start beyond the sheet's edge makes the cap negative, so the result is floored at 0.
    return std::max(run, 0.0);
}

// For each card edge, two marks run outward along the edge's line, away from the card, and stop
// short of any card lying on that line. The marks are then de-duplicated. The result replaces
// nothing: marks are appended to lay.cutMarks, which layOut leaves empty.
void addCutMarks(Imposition& lay) {
    // Half a twip of tolerance, so that a card whose edge lies exactly on the mark's line still
    // blocks it, as with gap 0.
    const double eps = 0.5;
    std::vector<QRectF> cards;
    for (const QPointF& p : lay.positions)
        cards.emplace_back(p, lay.card);
    for (const QRectF& c : cards) {
        for (const double y : {c.top(), c.bottom()}) {
            // Along the horizontal edges, out to the left and to the right.
            std::vector<std::pair<double, double>> spans;
            for (const QRectF& o : cards)
                if (y >= o.top() - eps && y <= o.bottom() + eps)
                    spans.emplace_back(o.left(), o.right());
            for (const int dir : {-1, 1}) {
                const double start = (dir < 0 ? c.left() : c.right()) + dir * kMarkOffset;
                const double run = freeRun(start, dir, spans, lay.sheet.width());
                // Example: with a 1.5 mm gap, the mark starts 1 mm into the gap and meets the next
                // card after 0.5 mm, so it is dropped.
                if (run >= kTwipsPerMm) lay.cutMarks.emplace_back(start, y, start + dir * run, y);
            }
        }
        for (const double x : {c.left(), c.right()}) {
            std::vector<std::pair<double, double>> spans;
            for (const QRectF& o : cards)
                if (x >= o.left() - eps && x <= o.right() + eps)
                    spans.emplace_back(o.top(), o.bottom());
            for (const int dir : {-1, 1}) {
                const double start = (dir < 0 ? c.top() : c.bottom()) + dir * kMarkOffset;
                const double run = freeRun(start, dir, spans, lay.sheet.height());
                if (run >= kTwipsPerMm) lay.cutMarks.emplace_back(x, start, x, start + dir * run);
            }
        }
    }
    // Marks of neighbouring cards in a gap can coincide.
    std::vector<QLineF> unique;
    // Exact point equality is used. For example, with no gap one card's right edge is the next
    // card's left edge, and both give the same vertical marks.
    for (const QLineF& l : lay.cutMarks)
        if (std::none_of(unique.begin(), unique.end(), [&](const QLineF& u) { return u == l; }))
            unique.push_back(l);
    lay.cutMarks = std::move(unique);
}

// Lays the largest grid that fits inside the margins, then centres it on the whole sheet, so
// leftover space is shared equally. Example: sheet width 1000 with two 400-wide columns and a gap
// of 50 gives a grid 850 wide starting at x0 = 75. Positions run row by row, matching the order in
// which paintBatch hands out rows.
Imposition layOut(QSizeF sheet, bool landscape, QSizeF card, double margin, double gap) {
    Imposition lay;
    lay.sheet = sheet;
    lay.landscape = landscape;
    lay.card = card;
    lay.columns = fitCount(sheet.width() - 2 * margin, card.width(), gap);
    lay.rows = fitCount(sheet.height() - 2 * margin, card.height(), gap);
    // If either count is 0 both are zeroed and no positions are made, so perSheet() reports 0.
    if (lay.columns == 0 || lay.rows == 0) {
        lay.columns = lay.rows = 0;
        return lay;
    }
    const double gridW = lay.columns * card.width() + (lay.columns - 1) * gap;
    const double gridH = lay.rows * card.height() + (lay.rows - 1) * gap;
    const double x0 = (sheet.width() - gridW) / 2, y0 = (sheet.height() - gridH) / 2;
    for (int r = 0; r < lay.rows; ++r)
        for (int c = 0; c < lay.columns; ++c)
            lay.positions.emplace_back(x0 + c * (card.width() + gap),
                                       y0 + r * (card.height() + gap));
    return lay;
}

// Empty column names are skipped so the error messages list only usable columns.
QString columnList(const DataTable& table) {
    QStringList names;
    for (const QString& c : table.columns)
        if (!c.isEmpty()) names << c;
    return names.join(QStringLiteral(", "));
}

// Shows only the file name, not the folder, and a generic label for a table read from no path.
QString tableLabel(const DataTable& table) {
    return table.path.isEmpty()
               ? QStringLiteral("데이터 파일")
               : QStringLiteral("데이터 파일 '%1'").arg(QFileInfo(table.path).fileName());
}

QString cancelledText() {
    return QStringLiteral("취소했습니다. 파일은 쓰지 않았습니다.");
}

} // namespace

// Checks run in order (paper, non-empty rows, each row in range, fields, layout) and the first
// failure is returned. A bad row is reported 1-based with the table's row count.
QString prepareBatch(const Document& doc, const DataTable& table, const std::vector<int>& rows,
                     const BatchOptions& options, Imposition* layout) {
    if (!pageIsDrawable(doc.page))
        return QStringLiteral("문서의 용지 크기가 없거나 너무 큽니다. 용지 설정을 확인하십시오.");
    if (rows.empty()) return QStringLiteral("인쇄할 행이 없습니다. 행 범위를 확인하십시오.");
    for (const int row : rows)
        if (row < 0 || row >= table.rowCount())
            return QStringLiteral("%1번째 행이 없습니다. %2에는 %3개 행이 있습니다.")
                .arg(row + 1)
                .arg(tableLabel(table))
                .arg(table.rowCount());
    const QString fields = checkFields(doc, table);
    if (!fields.isEmpty()) return fields;
    *layout = options.perSheet ? impose(doc.page, options) : singleCard(doc.page);
    // Only impose can give 0 here, since singleCard always holds one card; *layout is still set to
    // that empty layout. The card size is printed in whole millimetres.
    if (layout->perSheet() == 0)
        return QStringLiteral("카드(%1 x %2mm)가 용지보다 커서 한 장에 하나도 들어가지 않습니다. "
                              "더 큰 용지를 고르십시오.")
            .arg(doc.page.width / kTwipsPerMm, 0, 'f', 0)
            .arg(doc.page.height / kTwipsPerMm, 0, 'f', 0);
    return {};
}

// Rows are taken in chunks of perSheet(). Example: 10 rows at 4 per sheet make sheets of 4, 4 and
// 2. The last sheet uses only positions 0 and 1, yet still gets the full layout's cut marks.
// counts is only incremented, so the caller must pass a fresh result. A cancel or failure returns
// at once without calling endSheet for the open sheet.
BatchEnd paintBatch(const Document& doc, const DataTable& table, const std::vector<int>& rows,
                    const Imposition& layout, double dpi, const SheetBegin& beginSheet,
                    const SheetEnd& endSheet, const BatchProgress& progress,
                    const BatchCancel& cancel, BatchResult* counts) {
    const int per = layout.perSheet();
    const int total = static_cast<int>(rows.size());
    // A layout with no positions fails before any callback runs, so no output is started.
    if (per <= 0) return BatchEnd::Failed;
    for (int start = 0, sheet = 0; start < total; start += per, ++sheet) {
        if (cancel && cancel()) return BatchEnd::Cancelled;
        QPainter* p = beginSheet(sheet);
        if (!p) return BatchEnd::Failed;
        const int n = std::min(per, total - start);
        for (int k = 0; k < n; ++k) {
            // The first card of a sheet skips this check because the sheet's own check has just
            // run.
            if (k > 0 && cancel && cancel()) return BatchEnd::Cancelled;
            // Position indexes restart at 0 on each sheet, while row indexes continue across
            // sheets through start.
            paintCard(*p, doc, table, rows[static_cast<size_t>(start + k)],
                      layout.positions[static_cast<size_t>(k)], dpi);
            ++counts->cards;
            if (progress) progress(counts->cards, total);
        }
        paintCutMarks(*p, layout, dpi);
        if (!endSheet(sheet)) return BatchEnd::Failed;
        ++counts->pages;
    }
    return BatchEnd::Done;
}

// The sheet is normalised to upright (short side as width) whatever order it came in, then laid
// out both ways round. Negative margins and gaps count as 0.
Imposition impose(const PageSetup& cardPage, const BatchOptions& o) {
    const QSizeF card(cardPage.width, cardPage.height);
    const QSizeF upright(std::min(o.sheet.width(), o.sheet.height()),
                         std::max(o.sheet.width(), o.sheet.height()));
    const double gap = std::max(0.0, o.gap), margin = std::max(0.0, o.margin);
    Imposition a = layOut(upright, false, card, margin, gap);
    Imposition b = layOut(upright.transposed(), true, card, margin, gap);
    // The strict comparison keeps upright on a tie. best refers into a or b, so the marks are
    // added to the chosen layout only, and only when some card fits.
    Imposition& best = b.perSheet() > a.perSheet() ? b : a;
    if (o.cutMarks && best.perSheet() > 0) addCutMarks(best);
    return best;
}

// The sheet is the card itself, placed at the origin with no cut marks. Its landscape flag is
// copied from the page rather than derived.
Imposition singleCard(const PageSetup& cardPage) {
    Imposition lay;
    lay.card = lay.sheet = QSizeF(cardPage.width, cardPage.height);
    lay.landscape = cardPage.landscape;
    lay.columns = lay.rows = 1;
    lay.positions = {QPointF(0, 0)};
    return lay;
}

// Merges row 0 only to collect the field names that have no column; the merged document is
// discarded. Each name is shown in braces, the form the fields take in the document.
QString checkFields(const Document& doc, const DataTable& table) {
    QStringList unknown;
    mergedDocument(doc, table, 0, &unknown);
    if (unknown.isEmpty()) return {};
    QStringList fields;
    for (const QString& u : unknown)
        fields << QLatin1Char('{') + u + QLatin1Char('}');
    return QStringLiteral("문서의 필드 %1에 맞는 열이 %2에 없습니다 (있는 열: %3). 필드 이름을 "
                          "열 이름과 같게 고치거나 데이터 파일에 그 열을 더하십시오.")
        .arg(fields.join(QStringLiteral(", ")), tableLabel(table), columnList(table));
}

void paintCard(QPainter& p, const Document& doc, const DataTable& table, int row, QPointF at,
               double dpi) {
    // Each card gets its own merged copy, which is dropped on return, so memory stays flat however
    // many rows there are.
    const Document card = mergedDocument(doc, table, row, nullptr);
    // Converts twips to device units. Example: at 1200 dpi, s = 0.8333, so a card placed 1440
    // twips from the left starts 1200 device units in. The translation and clip are in device
    // units because paintPageAt applies its own twips scale inside.
    const double s = dpi / 1440.0;
    p.save();
    p.translate(at.x() * s, at.y() * s);
    // What reaches past the card would print on its neighbour.
    p.setClipRect(QRectF(0, 0, card.page.width * s, card.page.height * s), Qt::IntersectClip);
    paintPageAt(p, card, dpi);
    p.restore();
}

// Scaling to twips lets the marks' coordinates and the 5-twip width be used as stored. The flat
// cap keeps each mark ending exactly at its computed end, so it does not reach into the 1 mm
// offset or a card.
void paintCutMarks(QPainter& p, const Imposition& layout, double dpi) {
    if (layout.cutMarks.empty()) return;
    const double s = dpi / 1440.0;
    p.save();
    p.scale(s, s);
    QPen pen(Qt::black);
    pen.setWidthF(kMarkWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    for (const QLineF& l : layout.cutMarks)
        p.drawLine(l);
    p.restore();
}

// Paints straight into saveFileAtomically's device, so a failed or cancelled run never replaces
// the file at path. end is kept outside the writer so the failure can be told apart from a cancel
// after the save returns.
BatchResult exportBatchPdf(const Document& doc, const DataTable& table,
                           const std::vector<int>& rows, const BatchOptions& options,
                           const QString& path, const BatchProgress& progress,
                           const BatchCancel& cancel) {
    BatchResult r;
    Imposition layout;
    r.error = prepareBatch(doc, table, rows, options, &layout);
    if (!r.error.isEmpty()) return r;
    BatchEnd end = BatchEnd::Done;
    QString reason;
    const bool written = saveFileAtomically(
        path,
        [&](QIODevice& out, QString* why) {
            QPdfWriter pdf(&out);
            setUpPdfWriter(pdf, layout.sheet, QFileInfo(path).completeBaseName());
            QPainter p;
            if (!p.begin(&pdf)) {
                *why = QStringLiteral("PDF를 만들 수 없습니다");
                return false;
            }
            end = paintBatch(
                doc, table, rows, layout, kPdfResolution,
                [&](int sheet) { return sheet == 0 || pdf.newPage() ? &p : nullptr; },
                [](int) { return true; }, progress, cancel, &r);
            // The painter is ended on every path, cancel and failure included, so the PDF is
            // closed before the save reports the result.
            const bool ended = p.end();
            if (end == BatchEnd::Cancelled) *why = cancelledText();
            if (end == BatchEnd::Failed) *why = QStringLiteral("PDF의 새 쪽을 만들 수 없습니다");
            return end == BatchEnd::Done && ended;
        },
        &reason);
    if (!written) {
        r.cancelled = end == BatchEnd::Cancelled;
        // A cancel reports just the cancel text; other failures name the path and the save's
        // reason.
        r.error = r.cancelled ? reason
                              : QStringLiteral("'%1' 파일을 쓸 수 없습니다: %2").arg(path, reason);
        return r;
    }
    r.files << path;
    r.ok = true;
    return r;
}

// Example: " a/b. " becomes " a_b. ", then "a_b." after simplified(), then "a_b" once the trailing
// dot is stripped. A value made only of dots or blanks comes out empty, and exportBatchPng then
// falls back to the row number.
QString safeFileName(const QString& value) {
    QString out;
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            out += u'_';
        else
            out += c;
    }
    out = out.simplified();
    while (!out.isEmpty() && (out.front() == u'.' || out.front() == u' '))
        out.remove(0, 1);
    while (!out.isEmpty() && (out.back() == u'.' || out.back() == u' '))
        out.chop(1);
    if (out.size() > 100) {
        out.truncate(100);
        // Truncating in UTF-16 units can split a surrogate pair, so a trailing high surrogate is
        // dropped as well.
        if (out.back().isHighSurrogate()) out.chop(1);
    }
    return out;
}

// Every check (layout, dpi, pixel size, folder, name column) runs before any file is written.
// Names are then fixed for all sheets, and each sheet is painted into a fresh image and saved on
// its own. Files saved before a later failure or cancel stay on disk and are listed in r.files.
BatchResult exportBatchPng(const Document& doc, const DataTable& table,
                           const std::vector<int>& rows, const BatchOptions& options,
                           const QString& folder, const QString& prefix,
                           const BatchProgress& progress, const BatchCancel& cancel) {
    BatchResult r;
    Imposition layout;
    r.error = prepareBatch(doc, table, rows, options, &layout);
    if (!r.error.isEmpty()) return r;
    if (options.dpi < 1 || options.dpi > 2400) {
        r.error = QStringLiteral("해상도는 1에서 2400 dpi 사이여야 합니다.");
        return r;
    }
    const double dpi = options.dpi;
    // Example: a sheet 11906 twips wide at 300 dpi is 2480 pixels. The size is computed in doubles
    // so the limit test below runs before any conversion to int.
    const double pw = std::max(1.0, std::round(layout.sheet.width() / 1440.0 * dpi));
    const double ph = std::max(1.0, std::round(layout.sheet.height() / 1440.0 * dpi));
    if (pw > 100000 || ph > 100000 || pw * ph > 400'000'000.0) {
        r.error = QStringLiteral("그림이 너무 큽니다. 해상도를 낮추십시오.");
        return r;
    }
    if (!QFileInfo(folder).isDir()) {
        r.error = QStringLiteral("'%1' 폴더가 없습니다. 폴더를 확인하십시오.").arg(folder);
        return r;
    }
    int nameCol = -1;
    if (!options.nameColumn.isEmpty()) {
        nameCol = table.columnIndex(options.nameColumn);
        if (nameCol < 0) {
            r.error = QStringLiteral("파일 이름으로 쓸 열 '%1'이(가) %2에 없습니다 (있는 열: %3). "
                                     "열 이름을 확인하십시오.")
                          .arg(options.nameColumn, tableLabel(table), columnList(table));
            return r;
        }
    }

    // Every name first, so two rows of the same name are told apart.
    QStringList names;
    const int per = layout.perSheet();
    // This is the number of sheets, rounded up. Without perSheet the layout holds one card, so it
    // equals the row count.
    const int sheets = (static_cast<int>(rows.size()) + per - 1) / per;
    // The largest number that will appear sets a zero-padded width, so names sort in order.
    // Example: rows up to 250 give "007".
    int widest = 0;
    for (const int row : rows)
        widest = std::max(widest, row + 1);
    const int digits = static_cast<int>(QString::number(options.perSheet ? sheets : widest).size());
    QSet<QString> taken;
    for (int i = 0; i < (options.perSheet ? sheets : static_cast<int>(rows.size())); ++i) {
        QString base;
        if (!options.perSheet && nameCol >= 0)
            base = safeFileName(table.cell(rows[static_cast<size_t>(i)], nameCol));
        if (base.isEmpty())
            base = QStringLiteral("%1").arg(options.perSheet ? i + 1
                                                             : rows[static_cast<size_t>(i)] + 1,
                                            digits, 10, QLatin1Char('0'));
        QString name = prefix + base;
        // Names are compared lower-cased, so ones differing only in case also get a suffix.
        // Example: three rows named Kim give Kim, Kim-2 and Kim-3.
        for (int k = 2; taken.contains(name.toLower()); ++k)
            name = prefix + base + QStringLiteral("-%1").arg(k);
        taken.insert(name.toLower());
        names << QDir(folder).filePath(name + QStringLiteral(".png"));
    }

    // The image and the painter are shared by the begin and end callbacks of the same sheet.
    QImage img;
    QPainter p;
    QString failure;
    const BatchEnd end = paintBatch(
        doc, table, rows, layout, dpi,
        [&](int) -> QPainter* {
            // A new white image for each sheet, so nothing from the previous sheet is carried
            // over. Example: 96 dpi gives 3780 dots per metre.
            img = QImage(static_cast<int>(pw), static_cast<int>(ph), QImage::Format_RGB32);
            if (img.isNull()) {
                failure = QStringLiteral("그림을 만들 메모리가 부족합니다. 해상도를 낮추십시오.");
                return nullptr;
            }
            img.fill(Qt::white);
            img.setDotsPerMeterX(qRound(dpi / 0.0254));
            img.setDotsPerMeterY(qRound(dpi / 0.0254));
            // A failed begin leaves failure empty, so the generic PNG message is reported.
            return p.begin(&img) ? &p : nullptr;
        },
        [&](int sheet) {
            // The painter must end before the image is encoded.
            p.end();
            QBuffer buf;
            buf.open(QIODevice::WriteOnly);
            // Indexed by sheet. In per-card mode each sheet is one row, so this is the row's name.
            const QString& file = names[sheet];
            if (!img.save(&buf, "PNG")) {
                failure = QStringLiteral("PNG를 만들 수 없습니다.");
                return false;
            }
            QString reason;
            // Encoded to memory first, then written atomically, so a failed write does not leave a
            // half-written PNG.
            if (!saveFileAtomically(file, buf.data(), &reason)) {
                failure = QStringLiteral("'%1' 파일을 쓸 수 없습니다: %2").arg(file, reason);
                return false;
            }
            r.files << file;
            return true;
        },
        progress, cancel, &r);
    // A cancel in the middle of a sheet returns with the painter still open on img.
    if (p.isActive()) p.end();
    if (end == BatchEnd::Cancelled) {
        r.cancelled = true;
        r.error =
            QStringLiteral("취소했습니다. 그때까지 %1개 파일을 썼습니다.").arg(r.files.size());
        return r;
    }
    if (end == BatchEnd::Failed) {
        r.error = failure.isEmpty() ? QStringLiteral("PNG를 만들 수 없습니다.") : failure;
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace zep
