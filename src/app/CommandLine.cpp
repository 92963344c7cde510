/*
 * Turns the program's arguments into a CommandLine and carries out the three modes that run
 * without a window. parseCommandLine reads every argument once, storing option values and flags
 * and keeping the other arguments as file names, then checks the combinations in a fixed order so
 * that each refusal names one problem. runExport and runPrint first read the document, then choose
 * between a plain export or print and a card run, for which prepareCardRun reads the data file and
 * resolves --rows and the sheet paper into a CardRun. The runners all write warnings and the error
 * to stderr with the same "zephyra:" prefix and return 1 on an error, 0 otherwise.
 */
#include "app/CommandLine.h"

#include "model/DataTable.h"
#include "model/Page.h"
#include "model/PaperSizes.h"
#include "model/ZepFile.h"
#include "platform/Printing.h"
#include "render/Batch.h"
#include "render/Export.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>

namespace zep {

namespace {

// cl turned into a refusal that says why.
CommandLine& invalid(CommandLine& cl, const QString& why) {
    // Returning cl lets a caller refuse and leave in one statement, as in return invalid(cl, ...).
    cl.mode = CommandLine::Invalid;
    cl.error = why;
    return cl;
}

// A whole number from 1 to max after the option at args[i]; otherwise cl
// becomes Invalid with the message (missing, or %1 the text given).
bool wholeOption(const QStringList& args, int& i, int max, const QString& missing,
                 const QString& outOfRange, int* value, CommandLine* cl) {
    // The option is the last argument, so no value follows it.
    if (i + 1 >= args.size()) {
        invalid(*cl, missing);
        return false;
    }
    bool ok = false;
    *value = args[++i].toInt(&ok);
    // Example: "--size 0" converts with ok true, but 0 < 1, so the refusal quotes "0"; "--dpi
    // 2401" is refused the same way.
    if (!ok || *value < 1 || *value > max) {
        invalid(*cl, outOfRange.arg(args[i]));
        return false;
    }
    return true;
}

// The text after the option at args[i]; otherwise cl becomes Invalid.
bool textOption(const QStringList& args, int& i, const QString& missing, QString* value,
                CommandLine* cl) {
    // An empty next argument counts as missing, and i is not advanced; the caller returns at once
    // in that case.
    if (i + 1 >= args.size() || args[i + 1].isEmpty()) {
        invalid(*cl, missing);
        return false;
    }
    *value = args[++i];
    return true;
}

} // namespace

// Options and file names may come in any order; the value after a value-taking option is never
// taken as a file name, and a repeated option overwrites its earlier value.
CommandLine parseCommandLine(const QStringList& args) {
    CommandLine cl;
    QStringList rest;
    // Flags kept for the checks after the loop; dpiGiven tells an explicit --dpi from the default
    // 96 already in cl.dpi.
    bool exporting = false, dpiGiven = false, thumbnail = false, sizeGiven = false,
         printing = false;
    QString runOption; // the first card-run option given, for messages
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Later arguments are not checked, so "--help --bogus" prints help; an unknown option
        // before --help is refused first.
        if (a == "--help" || a == "-h") {
            cl.mode = CommandLine::Help;
            return cl;
        } else if (a == "--export") {
            exporting = true;
        } else if (a == "--thumbnail") {
            thumbnail = true;
        } else if (a == "--print") {
            printing = true;
        } else if (a == "--data" || a == "--rows" || a == "--per-sheet" || a == "--printer" ||
                   a == "--name-column") {
            // One branch serves five text options by choosing the field to fill and the noun for
            // the message; both chains must keep the same option order.
            QString* value = a == "--data"        ? &cl.data
                             : a == "--rows"      ? &cl.rows
                             : a == "--per-sheet" ? &cl.perSheet
                             : a == "--printer"   ? &cl.printer
                                                  : &cl.nameColumn;
            const QString what = a == "--data"        ? QStringLiteral("데이터 파일(.csv)")
                                 : a == "--rows"      ? QStringLiteral("행 범위(예: 1-40)")
                                 : a == "--per-sheet" ? QStringLiteral("용지(예: A4)")
                                 : a == "--printer"   ? QStringLiteral("프린터 이름")
                                                      : QStringLiteral("열 이름");
            // arg(a, what) puts the option in %1 and its noun in %2.
            if (!textOption(args, i, QStringLiteral("%1 다음에 %2을(를) 적으십시오.").arg(a, what),
                            value, &cl))
                return cl;
            // --printer is not a card-run option and has its own check below; runOption keeps only
            // the first card-run option, for the message.
            if (a != "--printer" && runOption.isEmpty()) runOption = a;
        } else if (a == "--cut-marks") {
            cl.cutMarks = true;
            if (runOption.isEmpty()) runOption = a;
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
            return invalid(cl, QStringLiteral("알 수 없는 옵션입니다: %1").arg(a));
        } else {
            rest << a;
        }
    }
    // The checks run in this order: one mode at most, card-run options only with export or print,
    // --printer only with print, then each mode's file count.
    if (int(exporting) + int(thumbnail) + int(printing) > 1) {
        return invalid(cl,
                       QStringLiteral("--export, --print, --thumbnail은 하나만 쓸 수 있습니다."));
    }
    // Example: "--thumbnail a.zep b.png --rows 1-5" is refused here, naming --rows, before the
    // thumbnail checks are reached.
    if (!runOption.isEmpty() && !exporting && !printing) {
        return invalid(cl,
                       QStringLiteral("%1은(는) --export나 --print와 함께 씁니다.").arg(runOption));
    }
    if (!cl.printer.isEmpty() && !printing) {
        return invalid(cl, QStringLiteral("--printer는 --print와 함께 씁니다."));
    }
    if (printing) {
        // A given --dpi is reported ahead of a wrong file count.
        if (rest.size() != 1 || dpiGiven) {
            return invalid(cl, dpiGiven ? QStringLiteral("--dpi는 --export와 함께 씁니다.")
                                        : QStringLiteral("--print 다음에 인쇄할 문서(.zep)를 하나 "
                                                         "적으십시오."));
        }
        cl.mode = CommandLine::Print;
        cl.file = rest[0];
        return cl;
    }
    if (sizeGiven && !thumbnail) {
        return invalid(cl, QStringLiteral("--size는 --thumbnail과 함께 씁니다."));
    }
    if (thumbnail) {
        // Thumbnail takes the input first and the output second.
        if (rest.size() != 2 || dpiGiven) {
            return invalid(cl, dpiGiven
                                   ? QStringLiteral("--dpi는 --export와 함께 씁니다.")
                                   : QStringLiteral("--thumbnail 다음에 입력 파일과 출력 파일을 "
                                                    "적으십시오."));
        }
        cl.mode = CommandLine::Thumbnail;
        cl.file = rest[0];
        cl.output = rest[1];
        return cl;
    }
    if (exporting) {
        // Export takes the output first and the input second, the reverse of --thumbnail.
        if (rest.size() != 2) {
            return invalid(cl,
                           QStringLiteral("--export 다음에 출력 파일과 입력 파일을 적으십시오."));
        }
        cl.mode = CommandLine::Export;
        cl.output = rest[0];
        cl.file = rest[1];
        return cl;
    }
    // Reached only in Edit mode, where --dpi has no use.
    if (dpiGiven) {
        return invalid(cl, QStringLiteral("--dpi는 --export와 함께 씁니다."));
    }
    // A file manager may hand over several documents (Exec=zephyra %F).
    if (!rest.isEmpty()) cl.file = rest.takeFirst();
    // With no file name the editor starts without a document.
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
        "  zephyra --export 출력.pdf 카드.zep --data 가격.csv [--rows 1-40]\n"
        "                  [--per-sheet A4] [--cut-marks]\n"
        "      데이터 파일의 행마다 카드를 한 장씩 채워 PDF 하나로 내보냅니다. 카드의\n"
        "      {열 이름} 필드에 그 행의 값이 들어갑니다 ({가격:#,##0}처럼 숫자 형식도\n"
        "      씁니다). 데이터 파일은 CSV나 탭으로 구분된 텍스트(UTF-8 또는 CP949)이고\n"
        "      첫 줄이 열 이름입니다. --data가 없으면 문서에 저장된 데이터 파일을 씁니다.\n"
        "        --rows 1-5,9,12-   이 행만 (1은 열 이름 아래 첫 행; 기본은 모든 행)\n"
        "        --per-sheet A4     카드를 A4 용지에 들어가는 만큼 모아 찍습니다\n"
        "                           (A3, A4, A5, B4, B5; 기본은 한 쪽에 카드 하나)\n"
        "        --cut-marks        모아 찍을 때 카드 모서리 밖에 재단선을 긋습니다\n"
        "  zephyra --export 출력.png 카드.zep --data 가격.csv [--name-column 열] [--dpi N]\n"
        "      행마다 PNG 하나를 출력.png 옆에 씁니다: 출력-<행 번호>.png (예: 출력-07.png),\n"
        "      --name-column을 주면 출력-<그 열의 값>.png. 값이 같으면 -2, -3을 붙입니다.\n"
        "      --per-sheet를 주면 용지 한 장마다 출력-<장 번호>.png입니다.\n"
        "  zephyra --print 카드.zep [--printer 이름] [--data 가격.csv ...]\n"
        "      화면 없이 기본 프린터(또는 --printer의 프린터)로 인쇄합니다. 데이터 파일이\n"
        "      있으면 위의 --rows, --per-sheet, --cut-marks로 행마다 카드를 인쇄합니다.\n"
        "      잘못된 행 범위, 데이터에 없는 행이나 열은 그 행과 열을 알리고 0이 아닌\n"
        "      값으로 끝납니다.\n"
        "  zephyra --thumbnail 입력.zep 출력.png [--size N]\n"
        "      화면 없이 문서의 미리보기 그림(PNG)을 만듭니다. 용지 전체를 N x N 픽셀\n"
        "      안에 비율대로 맞춥니다 (기본 128, 1-2048). 끝나는 값은 --export와 같습니다.\n"
        "  zephyra --help\n"
        "      이 설명을 보입니다.\n"
        "\n"
        "프로그램 폴더는 ZEPHYRA_HOME 환경 변수, 설치 기록, 실행 파일의 폴더 순서로 찾습니다.\n");
}

namespace {

// Takes any output extension the card-run code does not handle, leaving all of the work and its
// messages to exportDocument.
int plainExport(const CommandLine& cl, const QString& appPath) {
    const ExportResult r = exportDocument(cl.file, cl.output, cl.dpi, appPath);
    for (const QString& w : r.warnings)
        std::fprintf(stderr, "zephyra: 경고: %s\n", w.toUtf8().constData());
    if (!r.ok) {
        std::fprintf(stderr, "zephyra: %s\n", r.error.toUtf8().constData());
        return 1;
    }
    return 0;
}

// Warnings come first, then the error; an empty error means success and exit code 0, anything else
// gives 1.
int finish(const QStringList& warnings, const QString& error) {
    for (const QString& w : warnings)
        std::fprintf(stderr, "zephyra: 경고: %s\n", w.toUtf8().constData());
    if (error.isEmpty()) return 0;
    std::fprintf(stderr, "zephyra: %s\n", error.toUtf8().constData());
    return 1;
}

// Any card-run option, even --cut-marks alone, counts as asking for a card run, not only --data.
bool cardRunAsked(const CommandLine& cl) {
    return !cl.data.isEmpty() || !cl.rows.isEmpty() || !cl.perSheet.isEmpty() || cl.cutMarks ||
           !cl.nameColumn.isEmpty();
}

// Everything a card run needs besides the document; false with *error set.
struct CardRun {
    DataTable table;
    // Row indices chosen from the table by parseRowRange.
    std::vector<int> rows;
    BatchOptions options;
};

// Steps run in order: read the data, choose the rows, then look up the paper; the first failure
// sets *error and stops.
bool prepareCardRun(const CommandLine& cl, const QString& dataPath, CardRun* run,
                    QStringList* warnings, QString* error) {
    DataReadResult data = readDataFile(dataPath);
    *warnings << data.warnings;
    if (!data.ok()) {
        *error = data.error;
        return false;
    }
    run->table = std::move(data.table);
    QString why;
    // cl.rows is empty when --rows was not given; parseRowRange decides what that selects.
    if (!parseRowRange(cl.rows, run->table.rowCount(), &run->rows, &why)) {
        *error = QStringLiteral("--rows %1: %2").arg(cl.rows, why);
        return false;
    }
    if (!cl.perSheet.isEmpty()) {
        // Trimmed and upper-cased so " a4" finds A4; a paper that is in the table but not listed
        // is refused like an unknown one.
        const PaperSize* paper = PaperSizeTable::find(cl.perSheet.trimmed().toUpper());
        if (!paper || !paper->listed) {
            *error = QStringLiteral("--per-sheet: '%1'은(는) 알 수 없는 용지입니다. A3, A4, A5, "
                                    "B4, B5 중 하나를 적으십시오.")
                         .arg(cl.perSheet);
            return false;
        }
        run->options.perSheet = true;
        run->options.sheet = paper->uprightTwips();
    }
    run->options.cutMarks = cl.cutMarks;
    run->options.dpi = cl.dpi;
    run->options.nameColumn = cl.nameColumn;
    return true;
}

// The data file of a run: --data, else the one the document names.
QString dataFileOf(const CommandLine& cl, const Document& doc) {
    // --data is made absolute against the current folder; the document's own data path is used as
    // stored.
    return cl.data.isEmpty() ? doc.dataFile : QFileInfo(cl.data).absoluteFilePath();
}

QString noDataText() {
    return QStringLiteral("카드를 행마다 만들 데이터 파일이 없습니다. --data 가격.csv처럼 데이터 "
                          "파일을 적으십시오.");
}

} // namespace

int runExport(const CommandLine& cl, const QString& appPath) {
    const QString ext = QFileInfo(cl.output).suffix().toLower();
    // Unknown extensions go to plainExport before any document is read here.
    if (ext != "pdf" && ext != "png" && ext != "svg" && ext != "zep")
        return plainExport(cl, appPath);
    ExportResult r;
    Document doc;
    // readDocumentForExport fills r, and later steps add to r.warnings, so the document's warnings
    // are printed first.
    if (!readDocumentForExport(cl.file, appPath, doc, r)) return finish(r.warnings, r.error);
    const QString dataPath = dataFileOf(cl, doc);
    // Without data, or to .svg and .zep with only the document's own data
    // file, this is the export it always was.
    if (dataPath.isEmpty() || ((ext == "svg" || ext == "zep") && !cardRunAsked(cl))) {
        // Only reached when there is no data file at all.
        if (cardRunAsked(cl)) return finish(r.warnings, noDataText());
        ExportResult w = exportLoaded(doc, cl.output, cl.dpi, appPath);
        return finish(r.warnings + w.warnings, w.ok ? QString() : w.error);
    }
    // At this point a card run to .svg or .zep was asked for, which is refused.
    if (ext != "pdf" && ext != "png")
        return finish(r.warnings, QStringLiteral("행마다 만드는 카드는 .pdf나 .png로 내보냅니다: "
                                                 "'%1'")
                                      .arg(cl.output));
    CardRun run;
    QString error;
    if (!prepareCardRun(cl, dataPath, &run, &r.warnings, &error)) return finish(r.warnings, error);
    BatchResult b;
    if (ext == "pdf") {
        b = exportBatchPdf(doc, run.table, run.rows, run.options, cl.output);
    } else {
        // PNG cards go beside the output with its base name and '-' as prefix: "out/card.png"
        // gives folder "out" and prefix "card-".
        const QFileInfo out(cl.output);
        b = exportBatchPng(doc, run.table, run.rows, run.options, out.absolutePath(),
                           out.completeBaseName() + QLatin1Char('-'));
    }
    return finish(r.warnings + b.warnings, b.ok ? QString() : b.error);
}

// The document, data file and rows are checked before any printer is looked up, so a bad --rows
// fails even when no printer is present.
int runPrint(const CommandLine& cl, const QString& appPath) {
    ExportResult r;
    Document doc;
    if (!readDocumentForExport(cl.file, appPath, doc, r)) return finish(r.warnings, r.error);
    const QString dataPath = dataFileOf(cl, doc);
    if (dataPath.isEmpty() && cardRunAsked(cl)) return finish(r.warnings, noDataText());
    CardRun run;
    QString error;
    if (!dataPath.isEmpty() && !prepareCardRun(cl, dataPath, &run, &r.warnings, &error))
        return finish(r.warnings, error);

    // The printer, named or the default, must be among the available names; an empty list or no
    // default name gives kNoPrinterMessage.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    QString name = cl.printer;
    if (name.isEmpty()) name = QPrinterInfo::defaultPrinterName();
    if (printers.isEmpty() || name.isEmpty()) return finish(r.warnings, kNoPrinterMessage);
    if (!printers.contains(name))
        return finish(r.warnings, QStringLiteral("프린터 '%1'이(가) 없습니다. 있는 프린터: %2")
                                      .arg(name, printers.join(QStringLiteral(", "))));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    PrintStatus status;
    if (dataPath.isEmpty()) {
        // Only the single-page print checks pageIsDrawable here.
        if (!pageIsDrawable(doc.page))
            return finish(r.warnings, QStringLiteral("용지 크기가 없거나 너무 큰 문서입니다. 용지 "
                                                     "설정을 확인하십시오."));
        status = printPage(printer, doc);
    } else {
        // error is still empty here, since prepareCardRun either succeeded or was not called, so
        // any text in it came from printBatch.
        status = printBatch(printer, doc, run.table, run.rows, run.options, {}, {}, &error);
        if (!error.isEmpty()) return finish(r.warnings, error);
    }
    // finish treats an empty message from printMessage as success.
    return finish(r.warnings, printMessage(status, printer));
}

// The same reporting as plainExport, with exportThumbnail doing the work.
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
