/*
 * Works out where the picture chooser opens, why a folder cannot be listed, which picture files
 * and subfolders it lists, which place entry a folder falls under, and where the preview is drawn.
 * chooserStart splits the caller's path and then uses folderError, through opens, to decide
 * whether to climb toward the root or to try a fixed list of folders. chooserPlaces merges the
 * fixed places with the volumes from mountedVolumePlaces, and placeIndexFor finds a folder's entry
 * in that list. Paths here use '/' as the separator throughout.
 */
#include "editing/PictureChooserLogic.h"

#include "model/TextLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace zep {

namespace {

// A folder counts as openable exactly when folderError has nothing to report, so the fallback in
// chooserStart follows the same checks whose messages the user sees.
bool opens(const QString& folder) {
    return folderError(folder).isEmpty();
}

// QFileInfo::path drops the last component: "/a/b" gives "/a" and "/a" gives "/", which lets the
// climb in chooserStart reach the root and stop.
QString parentOf(const QString& folder) {
    return QFileInfo(folder).path();
}

} // namespace

// An empty folder gives the bare name, and the root gives "/x" rather than "//x" for the name "x".
QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

ChooserStart chooserStart(const QString& start, const QString& appPath) {
    const QString images = joinPath(appPath, QStringLiteral("이미지"));
    ChooserStart s;
    if (trimBlanks(start).isEmpty()) {
        s.folder = images;
    } else {
        QString p = start;
        // Backslashes become slashes so a path written with either separator splits the same way.
        p.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (QDir::isAbsolutePath(p) && QFileInfo(p).isDir()) {
            s.folder = p;
        } else {
            // Without a slash, slash is -1, so the folder is "" and the whole text becomes the
            // file name: "a.jpg" gives folder "" and name "a.jpg", which then fails opens and
            // falls back.
            const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
            s.folder = p.left(slash + 1);
            s.fileName = p.mid(slash + 1);
        }
    }
    // cleanPath removes a trailing separator and "." or ".." parts: "/pics/" becomes "/pics".
    if (!s.folder.isEmpty()) s.folder = QDir::cleanPath(s.folder);
    if (opens(s.folder)) return s;

    // A start folder that has gone (or a path from another system) must not
    // leave the chooser without a place to show.
    s.fileName.clear();
    // Only an absolute folder is climbed; the loop checks each parent up to and including "/" and
    // then stops.
    if (QDir::isAbsolutePath(s.folder)) {
        QString up = s.folder;
        while (up != QLatin1String("/")) {
            up = parentOf(up);
            if (opens(up)) {
                s.folder = up;
                return s;
            }
        }
    }
    // An empty appPath stays empty here and fails opens, so the search moves on to the next
    // folder.
    for (const QString& f : {images, appPath, QDir::homePath(), QStringLiteral("/")}) {
        const QString clean = f.isEmpty() ? f : QDir::cleanPath(f);
        if (opens(clean)) {
            s.folder = clean;
            return s;
        }
    }
    // When not even the root can be listed, "/" is returned anyway.
    s.folder = QStringLiteral("/");
    return s;
}

// The checks run in this order: not an absolute path, missing, not a folder, cannot be listed; the
// first one that applies gives the message.
QString folderError(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return QStringLiteral("'%1'은(는) 올바른 폴더 경로가 아닙니다.").arg(path);
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("'%1' 폴더를 찾을 수 없습니다.").arg(path);
    if (!info.isDir()) return QStringLiteral("'%1'은(는) 폴더가 아닙니다.").arg(path);
    // Permission bits do not tell the whole story (ACLs, root, mounts that
    // went away): only listing it does.
    DIR* d = opendir(QFile::encodeName(path).constData());
    if (d) {
        closedir(d);
        return {};
    }
    // errno is read right after opendir fails, before any later call can overwrite it; EACCES gets
    // the program's own wording, and every other error gets the system's message.
    const int err = errno;
    const QString why = err == EACCES ? QStringLiteral("권한이 없습니다")
                                      : QString::fromLocal8Bit(std::strerror(err));
    return QStringLiteral("'%1' 폴더를 열 수 없습니다: %2").arg(path, why);
}

const QStringList& pictureFilePatterns() {
    static const QStringList patterns = {QStringLiteral("*.jpg"), QStringLiteral("*.gif"),
                                         QStringLiteral("*.bmp"), QStringLiteral("*.wmf"),
                                         QStringLiteral("*.ico"), QStringLiteral("*.cur")};
    return patterns;
}

QStringList pictureFiles(const QString& folder) {
    // Without QDir::CaseSensitive the patterns ignore case: A.JPG is listed.
    return QDir(folder).entryList(pictureFilePatterns(), QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
}

// Only "." and ".." are excluded explicitly; as QDir's filters are given without QDir::Hidden,
// hidden folders are not listed.
QStringList subfolders(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// Tries an exact match first, then the trimmed name, then trimmed entries: " a.jpg " finds "a.jpg"
// on the second try, and a name made only of blanks gives -1.
int startEntry(const QStringList& names, const QString& fileName) {
    if (fileName.isEmpty()) return -1;
    if (const qsizetype i = names.indexOf(fileName); i >= 0) return int(i);
    const QString want = trimBlanks(fileName);
    if (want.isEmpty()) return -1;
    if (const qsizetype i = names.indexOf(want); i >= 0) return int(i);
    for (int i = 0; i < names.size(); ++i)
        if (trimBlanks(names[i]) == want) return i;
    return -1;
}

QList<ChooserPlace> chooserPlaces(const QString& appPath, const QString& home,
                                  const QList<ChooserPlace>& volumes) {
    QList<ChooserPlace> all = {
        {QStringLiteral("/"), QStringLiteral("/")},
        {QStringLiteral("%1 (홈)").arg(home), home},
        {QStringLiteral("%1 (프로그램)").arg(appPath), appPath},
    };
    all += volumes;
    QList<ChooserPlace> out;
    // Each path is cleaned before the comparison and the first entry with that path wins, so a
    // home folder of "/" is dropped in favour of the root entry and keeps no label of its own.
    for (ChooserPlace p : all) {
        if (p.path.isEmpty()) continue;
        p.path = QDir::cleanPath(p.path);
        const bool seen = std::any_of(out.begin(), out.end(),
                                      [&](const ChooserPlace& q) { return q.path == p.path; });
        if (!seen) out.append(p);
    }
    return out;
}

QList<ChooserPlace> mountedVolumePlaces() {
    QList<ChooserPlace> out;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid()) continue;
        const QString root = v.rootPath();
        // Containers bind-mount single files; those are no place to browse.
        if (!QFileInfo(root).isDir()) continue;
        const QString name = v.name();
        out.append({name.isEmpty() ? root : QStringLiteral("%1 (%2)").arg(root, name), root});
    }
    return out;
}

int placeIndexFor(const QList<ChooserPlace>& places, const QString& folder) {
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < places.size(); ++i) {
        const QString& p = places[i].path;
        // "/home/ann2" is not inside "/home/ann".
        const bool inside = p == QLatin1String("/")
                                ? folder.startsWith(QLatin1Char('/'))
                                : folder == p || folder.startsWith(p + QLatin1Char('/'));
        // The longest containing path wins, with the first one kept on a tie: for places "/" and
        // "/home/ann", the folder "/home/ann/pics" lies in both, and "/home/ann" is chosen.
        if (inside && p.size() > bestLength) {
            best = i;
            bestLength = p.size();
        }
    }
    return best;
}

PreviewPlacement previewPlacement(const QSizeF& natural, const QRectF& frame) {
    const double w = qMax(0.0, natural.width()), h = qMax(0.0, natural.height());
    const QRectF inner =
        frame.adjusted(kPreviewInset, kPreviewInset, -kPreviewInset, -kPreviewInset);
    // Negative sizes count as 0. The test uses the whole frame, not the inner area: in frame
    // (0,0,1000,600) a 400x300 picture is centred in the inner 940x540 area at (300,150), while a
    // 1200-wide one is stretched over that inner area.
    if (w > frame.width() || h > frame.height()) return {inner, true};
    return {QRectF(inner.left() + inner.width() / 2 - w / 2,
                   inner.top() + inner.height() / 2 - h / 2, w, h),
            false};
}

} // namespace zep
