#pragma once
// The .zep document file: text lines ending CR LF, in code page 949 (or UTF-8
// with a byte-order mark when the document holds characters CP949 lacks).
// Geometry in the file is at 100 % zoom.
#include "base/Progress.h"
#include "model/Document.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zep {

struct ReadReport {
    QStringList missingPictures; // resolved paths kept as placeholders
    QStringList warnings;        // anything else the user should hear about once
    // What a damaged document lost, each with its line number. A document
    // with losses is opened untitled, so a save cannot overwrite the rest.
    QStringList losses;
    // Why the bytes are not a document at all (nothing is then adopted).
    QString refusal;
};

// Writes doc to path atomically (the old file stays if anything fails);
// appPath is the program folder for relative picture paths. Blocks are
// numbered per kind in the order they are written.
bool WriteDocument(const Document& doc, const QString& appPath, const QString& path, QString* error,
                   const ProgressFn& progress = {});

// The bytes WriteDocument writes. documentPath is where they go: a data file
// below its folder is stored relative to it; without it, as the full path.
QByteArray serializeDocument(const Document& doc, const QString& appPath,
                             const QString& documentPath = {});

// Replaces doc with the file's content. Returns false with a message naming
// the file when it cannot be read; doc is then empty.
bool ReadDocument(Document& doc, const QString& appPath, const QString& path, QString* error,
                  ReadReport* report = nullptr, const ProgressFn& progress = {});

// Replaces doc with the content of file bytes. Returns false, with the reason
// in report->refusal, when the bytes are not a document (binary, no page
// block); otherwise whatever parses is kept and losses are reported.
// documentPath is where the bytes came from: a relative data file path is
// taken from its folder.
bool parseDocument(Document& doc, const QString& appPath, const QByteArray& bytes,
                   ReadReport* report = nullptr, const ProgressFn& progress = {},
                   const QString& documentPath = {});

// Number forms of the file: at most 7 (single) or 15 (double) significant
// digits, no trailing zeros, exponent form (1E+20, 1E-07) outside the plain range.
QString formatSingle(float v);
QString formatDouble(double v);
// An object's stored value: formatDouble's form where 15 digits read back as
// exactly v (so such values are written as they always were), else 16 or 17
// digits, the fewest that do. 0 and -0 are "0".
QString formatShortest(double v);

// A picture path as stored: below appPath it becomes "\dir\file" (the form
// the Windows program writes), otherwise the full path.
QString relativePicturePath(const QString& path, const QString& appPath);
// The reverse: "\dir\file" is taken below appPath, anything else as is.
QString resolvePicturePath(const QString& stored, const QString& appPath);

// The page block's DataFile= value: below the document's folder, the path
// from there with '/' between folders; otherwise (or with no document path)
// the full path. Readers that do not know the key skip it.
QString storedDataFilePath(const QString& dataFile, const QString& documentPath);
// The reverse: backslashes read as '/', a relative path taken from the document's
// folder (kept as it is when there is no document path).
QString resolveDataFilePath(const QString& stored, const QString& documentPath);

// Files larger than this are refused unread.
inline constexpr qint64 kMaxZepFileSize = 64 * 1024 * 1024;

} // namespace zep
