#pragma once
// The one way any output reaches a file: written to a temporary file beside
// the target, every write checked, flushed to the disk, then renamed over
// the target. On any failure the old file stays as it was, the temporary
// file is removed and the reason is told in plain Korean with what to do.
#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace zep {

// Writes bytes to path atomically. On failure returns false and sets *reason
// (without the file's name; callers say which file).
bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason);

// The same for output too large to hold in memory: write fills the temporary
// file and returns false (with *reason set, or left empty for a plain stop)
// to leave the target as it was.
bool saveFileAtomically(const QString& path,
                        const std::function<bool(QIODevice& out, QString* reason)>& write,
                        QString* reason);

// The reason for a system error number, in Korean, with what to do.
QString systemErrorReason(int errnoValue);

} // namespace zep
