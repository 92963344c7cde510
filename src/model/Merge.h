#pragma once
// Merge fields: a text may hold {column name} or {column name:number format}
// among ordinary words; each is replaced by that column's cell in one row of
// a data table. A field naming no column stays as typed and is reported.
// Braces that do not pair up are plain text.
#include "model/DataTable.h"
#include "model/Document.h"

#include <QString>
#include <QStringList>

namespace zep {

// Whether the text holds anything written as a field, known column or not.
bool hasFields(const QString& text);

// The fields of a text as typed, braces included ("{바코드}"), in order.
QStringList fieldsIn(const QString& text);

// The text with its fields filled from row (index from 0). Names of fields
// that match no column are appended to *unknown (each once).
QString mergeText(const QString& text, const DataTable& table, int row, QStringList* unknown);

// A copy of doc with every field filled from row: the same objects, ids,
// order and geometry. Vertical texts are joined, merged and laid out one
// character per line again.
Document mergedDocument(const Document& doc, const DataTable& table, int row, QStringList* unknown);

// A number written in a format such as "#,##0", "0", "0.00" or "#,##0.0#":
// ',' groups thousands, '0' is a digit always shown, '#' after the point a
// digit shown when not zero; the value is rounded half away from zero. Text
// before and after the digits ("#,##0원") is kept. A value that is not a
// plain number (commas allowed) comes back unchanged, and so does any value
// when the format has no digit.
QString applyNumberFormat(const QString& value, const QString& format);

} // namespace zep
