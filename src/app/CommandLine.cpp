#include "app/CommandLine.h"

#include "render/Export.h"

#include <cstdio>

namespace zep {

namespace {

// A whole number from 1 to max after the option at args[i]; otherwise cl
// becomes Invalid with the message (missing, or %1 the text given).
bool wholeOption(const QStringList& args, int& i, int max, const QString& missing,
                 const QString& outOfRange, int* value, CommandLine* cl) {
    if (i + 1 >= args.size()) {
        cl->mode = CommandLine::Invalid;
        cl->error = missing;
        return false;
    }
    bool ok = false;
    *value = args[++i].toInt(&ok);
    if (!ok || *value < 1 || *value > max) {
        cl->mode = CommandLine::Invalid;
        cl->error = outOfRange.arg(args[i]);
        return false;
    }
    return true;
}

} // namespace

CommandLine parseCommandLine(const QStringList& args) {
    CommandLine cl;
    QStringList rest;
    bool exporting = false, dpiGiven = false, thumbnail = false, sizeGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--help" || a == "-h") {
            cl.mode = CommandLine::Help;
            return cl;
        } else if (a == "--export") {
            exporting = true;
        } else if (a == "--thumbnail") {
            thumbnail = true;
        } else if (a == "--size") {
            if (!wholeOption(
                    args, i, 2048, QStringLiteral("--size 다음에 크기(픽셀)를 적으십시오."),
                    QStringLiteral("크기는 1에서 2048 사이의 정수여야 합니다: %1"), &cl.size, &cl))
                return cl;
            sizeGiven = true;
        } else if (a == "--dpi") {
            if (!wholeOption(args, i, 2400, QStringLiteral("--dpi 다음에 해상도를 적으십시오."),
                             QStringLiteral("해상도는 1에서 2400 사이의 정수여야 합니다: %1"),
                             &cl.dpi, &cl))
                return cl;
            dpiGiven = true;
        } else if (a.startsWith("--")) {
            cl.mode = CommandLine::Invalid;
            cl.error = QStringLiteral("알 수 없는 옵션입니다: %1").arg(a);
            return cl;
        } else {
            rest << a;
        }
    }
    if (exporting && thumbnail) {
        cl.mode = CommandLine::Invalid;
        cl.error = QStringLiteral("--export와 --thumbnail은 함께 쓸 수 없습니다.");
        return cl;
    }
    if (sizeGiven && !thumbnail) {
        cl.mode = CommandLine::Invalid;
        cl.error = QStringLiteral("--size는 --thumbnail과 함께 씁니다.");
        return cl;
    }
    if (thumbnail) {
        if (rest.size() != 2 || dpiGiven) {
            cl.mode = CommandLine::Invalid;
            cl.error = dpiGiven ? QStringLiteral("--dpi는 --export와 함께 씁니다.")
                                : QStringLiteral("--thumbnail 다음에 입력 파일과 출력 파일을 "
                                                 "적으십시오.");
            return cl;
        }
        cl.mode = CommandLine::Thumbnail;
        cl.file = rest[0];
        cl.output = rest[1];
        return cl;
    }
    if (exporting) {
        if (rest.size() != 2) {
            cl.mode = CommandLine::Invalid;
            cl.error = QStringLiteral("--export 다음에 출력 파일과 입력 파일을 적으십시오.");
            return cl;
        }
        cl.mode = CommandLine::Export;
        cl.output = rest[0];
        cl.file = rest[1];
        return cl;
    }
    if (dpiGiven) {
        cl.mode = CommandLine::Invalid;
        cl.error = QStringLiteral("--dpi는 --export와 함께 씁니다.");
        return cl;
    }
    // A file manager may hand over several documents (Exec=zephyra %F).
    if (!rest.isEmpty()) cl.file = rest.takeFirst();
    cl.moreFiles = rest;
    return cl;
}

QString usageText() {
    return QStringLiteral(
        "사용법:\n"
        "  zephyra [문서.zep ...]\n"
        "      편집기를 시작합니다. 문서를 적으면 그 문서를 엽니다. 여러 개를 적으면\n"
        "      문서마다 창을 하나씩 엽니다.\n"
        "  zephyra --export 출력파일 입력.zep [--dpi N]\n"
        "      화면 없이 문서를 내보냅니다. 형식은 출력 파일의 확장자로 정합니다:\n"
        "        .pdf  벡터 PDF, 문서의 용지 크기와 방향 그대로 1:1\n"
        "        .png  그림 (기본 96 dpi; --dpi로 바꿈, 1-2400)\n"
        "        .svg  벡터 그림\n"
        "        .zep  문서 파일로 다시 저장\n"
        "      성공하면 0, 실패하면 0이 아닌 값으로 끝납니다. 없는 그림 파일은\n"
        "      경고하고 나머지를 그립니다.\n"
        "  zephyra --thumbnail 입력.zep 출력.png [--size N]\n"
        "      화면 없이 문서의 미리보기 그림(PNG)을 만듭니다. 용지 전체를 N x N 픽셀\n"
        "      안에 비율대로 맞춥니다 (기본 128, 1-2048). 끝나는 값은 --export와 같습니다.\n"
        "  zephyra --help\n"
        "      이 설명을 보입니다.\n"
        "\n"
        "프로그램 폴더는 ZEPHYRA_HOME 환경 변수, 설치 기록, 실행 파일의 폴더 순서로 찾습니다.\n");
}

int runExport(const CommandLine& cl, const QString& appPath) {
    const ExportResult r = exportDocument(cl.file, cl.output, cl.dpi, appPath);
    for (const QString& w : r.warnings)
        std::fprintf(stderr, "zephyra: 경고: %s\n", w.toUtf8().constData());
    if (!r.ok) {
        std::fprintf(stderr, "zephyra: %s\n", r.error.toUtf8().constData());
        return 1;
    }
    return 0;
}

int runThumbnail(const CommandLine& cl, const QString& appPath) {
    const ExportResult r = exportThumbnail(cl.file, cl.output, cl.size, appPath);
    for (const QString& w : r.warnings)
        std::fprintf(stderr, "zephyra: 경고: %s\n", w.toUtf8().constData());
    if (!r.ok) {
        std::fprintf(stderr, "zephyra: %s\n", r.error.toUtf8().constData());
        return 1;
    }
    return 0;
}

} // namespace zep
