/*
 * Writes a document by creating a temporary file beside the target with mkstemp and filling it
 * through a descriptor-backed device that keeps errno. The file is then synced, closed and renamed
 * over the target, and the folder is synced. Every failed step unlinks the temporary file and
 * turns the error number into a Korean reason with what to do, through systemErrorReason. The
 * bytes overload wraps its data in a write callback and hands it to the streaming overload.
 */
#include "base/SafeSave.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zep {

// Disk-full and quota errors share one message, as do permission errors and missing folders; any
// other number is shown with the system's own strerror text.
QString systemErrorReason(int e) {
    switch (e) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("디스크 공간이 부족합니다. 공간을 비우거나 다른 곳에 저장하십시오");
    case EROFS:
        return QStringLiteral("읽기 전용 디스크입니다. 다른 곳에 저장하십시오");
    case EACCES:
    case EPERM:
        return QStringLiteral("이 폴더에 쓸 권한이 없습니다. 다른 폴더에 저장하십시오");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("저장할 폴더가 없습니다. 폴더를 확인하십시오");
    case EISDIR:
        return QStringLiteral("같은 이름의 폴더가 있습니다. 다른 이름으로 저장하십시오");
    case ENAMETOOLONG:
        return QStringLiteral("파일 이름이 너무 깁니다. 더 짧은 이름으로 저장하십시오");
    case EIO:
        return QStringLiteral("디스크를 읽거나 쓸 수 없습니다. 디스크를 확인하십시오");
    default:
        return QStringLiteral("쓰는 중 오류가 났습니다 (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(e)));
    }
}

namespace {

bool fail(QString* reason, const QString& text) {
    if (reason) *reason = text;
    return false;
}

// Writes straight to a descriptor and keeps the system's error number, so a
// full disk is told as such.
class DescriptorDevice : public QIODevice {
public:
    // Opened unbuffered, so each write() reaches writeData directly.
    explicit DescriptorDevice(int fd) : fd_(fd) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int lastError() const { return error_; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Loops until every byte is written and retries on EINTR. A write of zero bytes is reported as
    // ENOSPC, so the reason reads as a full disk.
    qint64 writeData(const char* p, qint64 size) override {
        qint64 left = size;
        while (left > 0) {
            const ssize_t n = ::write(fd_, p, static_cast<size_t>(left));
            if (n < 0) {
                if (errno == EINTR) continue;
                error_ = errno;
                return -1;
            }
            if (n == 0) {
                error_ = ENOSPC;
                return -1;
            }
            p += n;
            left -= n;
        }
        return size;
    }

private:
    int fd_;
    int error_ = 0;
};

} // namespace

bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason) {
    return saveFileAtomically(
        path, [&bytes](QIODevice& out, QString*) { return out.write(bytes) == bytes.size(); },
        reason);
}

bool saveFileAtomically(const QString& path,
                        const std::function<bool(QIODevice& out, QString* reason)>& write,
                        QString* reason) {
    const QFileInfo info(path);
    // A dangling symlink does not exist but is still checked here; it is neither a folder nor a
    // file, so it is refused.
    if (info.exists() || info.isSymLink()) {
        if (info.isDir()) return fail(reason, systemErrorReason(EISDIR));
        // A pipe or device would block or swallow the document.
        if (!info.isFile())
            return fail(reason, QStringLiteral("일반 파일이 아닙니다. 다른 이름으로 "
                                               "저장하십시오"));
    }
    const QFileInfo dir(info.absolutePath());
    if (!dir.exists() || !dir.isDir()) return fail(reason, systemErrorReason(ENOENT));

    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The target's name is hidden behind a leading dot, and mkstemp replaces the six X's. For
    // report.zep in /docs this gives something like /docs/.report.zep.a1B2c3, on the same file
    // system as the target, so the rename replaces it in one step.
    QByteArray temp = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") +
                                        info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = mkstemp(temp.data());
    if (fd < 0) return fail(reason, systemErrorReason(errno));
    // From here on, each failure closes the descriptor and unlinks the temporary file, so nothing
    // is left beside the target.
    auto abandon = [&](int e) {
        ::close(fd);
        ::unlink(temp.constData());
        return fail(reason, systemErrorReason(e));
    };
    // A new file gets the usual permissions; a replaced one keeps its own.
    struct stat st;
    mode_t mode = 0666;
    if (::stat(target.constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is put back at once. With umask 022 a
        // new file gets 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    // mkstemp creates the file readable by its owner only; without this the renamed file would not
    // get the mode computed above.
    if (::fchmod(fd, mode) != 0) return abandon(errno);

    {
        // Scoped so the device is gone before fsync and close; the device never closes the
        // descriptor itself.
        DescriptorDevice out(fd);
        QString why;
        // lastError is checked too, because a callback may ignore a failed out.write and still
        // return true.
        if (!write(out, &why) || out.lastError() != 0) {
            // The system's reason for a failed write says what to do; a stop
            // asked for by the caller keeps the caller's own words.
            if (out.lastError() != 0) return abandon(out.lastError());
            ::close(fd);
            ::unlink(temp.constData());
            return fail(reason, why);
        }
    }
    // The data reaches the disk before the rename, so the target's name never points at a partly
    // written file.
    if (::fsync(fd) != 0) return abandon(errno);
    // close may report a write error held back until now, so its result is checked as well.
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return fail(reason, systemErrorReason(e));
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return fail(reason, systemErrorReason(e));
    }
    // The rename itself reaches the disk with the folder.
    const int dfd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY);
    // Failures here are ignored, because the new file is already in place.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

} // namespace zep
