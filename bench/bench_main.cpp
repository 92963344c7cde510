// Benchmarks through the program's own code paths on generated pages of
// 1,000, 10,000 and 100,000 objects. Run by scripts/bench.sh, never by ctest.
#include "PageGenerator.h"
#include "PlainSvg.h"
#include "base/Fonts.h"
#include "base/ProgramFolder.h"
#include "base/Units.h"
#include "editing/Editor.h"
#include "editing/HitTest.h"
#include "model/Geometry.h"
#include "model/Page.h"
#include "model/TextLayout.h"
#include "model/ZepFile.h"
#include "render/Export.h"
#include "render/PageRenderer.h"
#include "ui/main/MainWindow.h"
#include "ui/view/PageView.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>

// posix_spawn passes this process's environment on to each child, so children inherit what main
// sets before the benchmarks run: the offscreen platform, the temporary XDG folders and
// ZEPHYRA_HOME.
extern char** environ;

namespace {

using namespace zep;
using zepbench::GeneratedPage;
using zepbench::PageGenerator;

// These paths come from build definitions. kHome is the folder given to ReadDocument, MainWindow
// and the font registry. The other three are the executables that the child-process benchmarks
// launch.
const QString kHome = QStringLiteral(ZEPHYRA_HOME_BUILD);
const QString kProgram = QStringLiteral(ZEPHYRA_EXECUTABLE);
const QString kFloor = QStringLiteral(ZEPHYRA_FLOOR_EXPORT);
const QString kPeakRss = QStringLiteral(ZEPHYRA_PEAK_RSS);
// A percentage. It is passed as is to applyZoom and divided by 100 for the renderer and the hit
// test.
constexpr int kZoom = 75;
// The size of the image painted in process. The window is made 80 by 160 pixels larger so its
// viewport comes near this size.
const QSize kScreen(1200, 900);

// ------------------------------------------------------------ generated pages

QString dataFolder() {
    // This static is shared by every caller and removed when the process exits. It is created even
    // when ZEPHYRA_BENCH_DATA names another folder, which then survives the run.
    static QTemporaryDir temp;
    const QString chosen = qEnvironmentVariable("ZEPHYRA_BENCH_DATA");
    if (chosen.isEmpty()) return temp.path();
    QDir().mkpath(chosen);
    return chosen;
}

// Built on first use, so pages are written only when a benchmark first asks for them.
const PageGenerator& generator() {
    static const PageGenerator g(dataFolder(), kHome);
    return g;
}

// Caches pages by object count so each count's files are written once per run. References into the
// std::map stay valid as later counts are added.
const GeneratedPage& page(int n) {
    static std::map<int, GeneratedPage> pages;
    auto it = pages.find(n);
    if (it == pages.end()) it = pages.emplace(n, generator().write(n)).first;
    return it->second;
}

// Parsed documents are cached the same way. A read failure throws with the reader's message, and
// nothing in this file catches it.
const Document& loaded(int n) {
    static std::map<int, Document> docs;
    auto it = docs.find(n);
    if (it == docs.end()) {
        Document d;
        QString error;
        if (!ReadDocument(d, kHome, page(n).zepPath, &error))
            throw std::runtime_error(error.toStdString());
        it = docs.emplace(n, std::move(d)).first;
    }
    return it->second;
}

// ------------------------------------------------------------ child processes

struct ChildRun {
    // Stays -1 when the helper could not be spawned or waited for, or when its report is missing
    // or has the wrong shape.
    int exitCode = -1;
    // The helper reports kB, and runChild divides by 1024. For example, 204800 kB becomes 200 MB.
    double peakMB = 0;
};

// Runs a program to its end through zephyra_peak_rss, which reports that
// child's own peak resident size.
ChildRun runChild(const QStringList& args) {
    // One report path for every run. It is deleted first so a report left by an earlier child is
    // never read as this one's.
    static const QString report = QDir(dataFolder()).filePath(QStringLiteral("peak-rss.txt"));
    QFile::remove(report);
    // The helper's usage is OUTFILE program [args...], so its own path, the report path, then the
    // program and its arguments. These are encoded as file names in the local 8-bit encoding.
    std::vector<QByteArray> bytes{QFile::encodeName(kPeakRss), QFile::encodeName(report)};
    for (const QString& a : args)
        bytes.push_back(QFile::encodeName(a));
    // The argv pointers point into the buffers in bytes, which must stay alive and unchanged until
    // posix_spawn has returned.
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    ChildRun r;
    pid_t pid = 0;
    int status = 0;
    // posix_spawn does not search PATH, so kPeakRss must be a usable path. waitpid blocks until
    // the helper exits, and the helper waits for the program itself.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid)
        return r;
    QFile f(report);
    if (!f.open(QIODevice::ReadOnly)) return r;
    // The helper writes "<exit> <kB>". Anything that does not split into exactly two
    // space-separated fields keeps the failure values.
    const QList<QByteArray> fields = f.readAll().trimmed().split(' ');
    if (fields.size() == 2) {
        r.exitCode = fields[0].toInt();
        r.peakMB = fields[1].toDouble() / 1024.0;
    }
    return r;
}

// Each iteration runs a whole child process, start-up included. The output is deleted first so the
// isFile check proves that this run wrote it. The counter keeps the largest peak seen over all
// iterations.
void runProcesses(benchmark::State& st, const QStringList& args, const QString& out) {
    double peak = 0;
    for (auto _ : st) {
        QFile::remove(out);
        const ChildRun r = runChild(args);
        if (r.exitCode != 0 || !QFileInfo(out).isFile()) {
            st.SkipWithError("the process failed or wrote nothing");
            break;
        }
        peak = std::max(peak, r.peakMB);
    }
    st.counters["peak_MB"] = peak;
}

// ------------------------------------------------------------ in-process paints

// What the page view draws for a whole screen at zoom z.
void paintScreen(QImage& img, const Document& doc, double z) {
    // screen and zoom are set on the options, and the scale handed to renderPageArea is the zoom
    // divided by twips per pixel, turning page twips into image pixels.
    RenderOptions o;
    o.screen = true;
    o.zoom = z;
    renderPageArea(img, img.rect(), z / kTwipsPerPixel, doc, o);
}

// ------------------------------------------------------------ the window

class PaintCounter : public QObject {
public:
    // Counts Paint events on the watched widget. Returning false lets every event through, so
    // counting never suppresses a paint.
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// One main window for the run, offscreen, holding a copy of the page of n objects.
struct Window {
    std::unique_ptr<MainWindow> win;
    PaintCounter counter;
    int shownCount = -1;

    // The overrides answer every prompt with No and close page setup with no result, so no modal
    // dialog can stall an offscreen run. The recovery delay is 24 × 3600 × 1000 = 86,400,000 ms, a
    // day.
    Window() {
        win = std::make_unique<MainWindow>(kHome);
        win->promptOverride = [](const PromptRequest&) { return AnswerNo; };
        win->showMenus = false;
        win->pageSetupOverride = [](Editor&, const PageSetup&) { return std::nullopt; };
        win->recoveryDelayMs = 24 * 3600 * 1000;
        win->resize(kScreen.width() + 80, kScreen.height() + 160);
        win->show();
        // The paint filter is installed only after showing, so the window's first paints are not
        // counted. processEvents then runs what showing queued before any benchmark starts.
        win->firstActivation();
        surface()->installEventFilter(&counter);
        QApplication::processEvents();
    }
    Editor& ed() { return win->editor; }
    PageSurface* surface() { return win->pageView()->surface(); }
    QSize viewport() { return win->pageView()->viewport()->size(); }

    // A fresh copy of the page at 75 %, painted once.
    void show(int n) {
        // Every benchmark that calls window starts from the unedited page, so moves made by an
        // earlier benchmark do not carry over.
        ed().replaceDocument(loaded(n));
        ed().applyZoom(kZoom);
        flush();
        shownCount = n;
    }
    // What the event loop does next: layouts, then the pending paints.
    void flush() { QCoreApplication::sendPostedEvents(); }

    // Pixel position on the surface of an on-page point at 100 %.
    QPointF pixelOf(QPointF pageTwips) { return pageTwips * ed().z() / kTwipsPerPixel; }

    // sendEvent delivers the event synchronously, so the press or move is handled before this
    // returns. Any repaint it schedules still needs flush.
    void mouse(QEvent::Type type, QPointF px, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, px, surface()->mapToGlobal(px), b, held, Qt::NoModifier);
        QApplication::sendEvent(surface(), &e);
    }
    void press(QPointF px) { mouse(QEvent::MouseButtonPress, px, Qt::LeftButton, Qt::LeftButton); }
    // Qt convention: a move event names no button but lists the held ones. The release names the
    // left button with none held afterwards.
    void drag(QPointF px) { mouse(QEvent::MouseMove, px, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF px) {
        mouse(QEvent::MouseButtonRelease, px, Qt::LeftButton, Qt::NoButton);
    }

    // Centres (pixels) of rectangles in view that a press there meets, the
    // ones nearest kTargetSide square first: the same size at every count, so
    // the growth of a step's cost shows the page's density alone.
    std::vector<QPointF> targets(int wanted) {
        // In page twips. It is compared with each rectangle's width and height.
        constexpr double kTargetSide = 1500;
        const Document& doc = ed().doc();
        // Only centres inside the top-left 90 % of the viewport count, keeping targets away from
        // the scrolled-out edge.
        const QRectF view(QPointF(0, 0), QSizeF(viewport()) * 0.9);
        struct Candidate {
            double distance;
            int index;
            QPointF centre; // pixels
        };
        std::vector<Candidate> candidates;
        for (int i = 0; i < doc.count(); ++i) {
            const auto* s = doc.at(i).as<ShapeObject>();
            // Only rectangle shapes are candidates, because bounds is read for every one of them.
            if (!s || s->shape != ShapeRectangle) continue;
            const QRectF b = bounds(doc.at(i).data).normalized();
            const QPointF c = pixelOf(b.center());
            if (!view.contains(c)) continue;
            // The distance adds the width and height differences from the 1500 square. For
            // example, a 1400 × 1700 rectangle scores 100 + 200 = 300.
            candidates.push_back(
                {std::abs(b.width() - kTargetSide) + std::abs(b.height() - kTargetSide), i, c});
        }
        // A stable sort keeps document order among equal distances, so the same targets are chosen
        // on every run.
        std::stable_sort(
            candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
        std::vector<QPointF> found;
        for (const auto& [distance, i, c] : candidates) {
            if (static_cast<int>(found.size()) >= wanted) break;
            // Multiplying pixels by twips per pixel gives zoomed twips, the frame that frontmostAt
            // takes together with the zoom (hitTest1000 uses the same frame).
            const QPointF atZoom = c * kTwipsPerPixel;
            // A target is kept only if its own rectangle is frontmost at its centre, so a press
            // there grabs it and not an object lying over it.
            if (frontmostAt(doc, atZoom.x(), atZoom.y(), ed().z()) == doc.at(i).id)
                found.push_back(c);
        }
        return found;
    }
};

// Made on first use and closed before the application ends.
std::unique_ptr<Window> theWindow;

// The window is created on the first call and reused. Each call loads page n afresh.
Window& window(int n) {
    if (!theWindow) theWindow = std::make_unique<Window>();
    theWindow->show(n);
    return *theWindow;
}

// Fails the benchmark when the step painted nothing (it would time nothing).
bool paintedSince(benchmark::State& st, const Window& w, int before) {
    if (w.counter.paints > before) return true;
    st.SkipWithError("the page was not repainted");
    return false;
}

// ------------------------------------------------------------ benchmarks

void openReadZep(benchmark::State& st) {
    const GeneratedPage& g = page(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        Document d;
        QString error;
        if (!ReadDocument(d, kHome, g.zepPath, &error)) {
            st.SkipWithError("ReadDocument failed");
            break;
        }
        benchmark::DoNotOptimize(d.count());
    }
}

void openPlainSvgFloor(benchmark::State& st) {
    const GeneratedPage& g = page(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        zepbench::PlainPage p;
        if (!zepbench::readPlainSvg(g.svgPath, p)) {
            st.SkipWithError("plain SVG unreadable");
            break;
        }
        benchmark::DoNotOptimize(p.items.size());
    }
}

// The window always starts on the 1000-object page. The timed step opens page n through the file
// path, as the user would, and must lead to a paint.
void openWindow(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    Window& w = window(1000);
    const QString path = page(n).zepPath;
    for (auto _ : st) {
        const int before = w.counter.paints;
        if (!w.win->files.OpenPath(path)) {
            st.SkipWithError("OpenPath failed");
            break;
        }
        w.flush();
        if (!paintedSince(st, w, before)) break;
        // Emptying the document is left out of the timing, so each open starts from an empty
        // editor rather than the page just opened.
        st.PauseTiming();
        w.ed().replaceDocument(Document());
        w.flush();
        st.ResumeTiming();
    }
}

void paintFirst75(benchmark::State& st) {
    const Document& doc = loaded(static_cast<int>(st.range(0)));
    // One image is reused, so only painting is timed, not allocation.
    QImage img(kScreen, QImage::Format_RGB32);
    for (auto _ : st)
        paintScreen(img, doc, kZoom / 100.0);
}

void paintFullPage(benchmark::State& st) {
    const Document& doc = loaded(static_cast<int>(st.range(0)));
    // The image has the page's size in pixels (twips divided by twips per pixel), matching the 96
    // dpi that paintPageAt is given.
    QImage img(qRound(doc.page.width / kTwipsPerPixel), qRound(doc.page.height / kTwipsPerPixel),
               QImage::Format_RGB32);
    for (auto _ : st) {
        // The painter ends at the end of each iteration, so the whole paint falls inside the
        // timing.
        QPainter p(&img);
        paintPageAt(p, doc, 96);
    }
}

void zoomChange(benchmark::State& st) {
    Window& w = window(static_cast<int>(st.range(0)));
    int k = 0;
    for (auto _ : st) {
        const int before = w.counter.paints;
        // Zoom alternates: k = 1 gives 100, k = 2 gives 75. Each step is therefore a real change
        // with something to repaint.
        w.ed().applyZoom(++k % 2 ? 100 : kZoom);
        w.flush();
        if (!paintedSince(st, w, before)) break;
    }
    // The label records the viewport the window really got, which need not equal kScreen.
    st.SetLabel(QStringLiteral("viewport %1x%2")
                    .arg(w.viewport().width())
                    .arg(w.viewport().height())
                    .toStdString());
}

void dragFrame(benchmark::State& st) {
    Window& w = window(static_cast<int>(st.range(0)));
    const auto t = w.targets(1);
    if (t.empty()) return st.SkipWithError("no object in view");
    // The press plus a 2-pixel drag starts a move. A non-zero hidden object is taken as the sign
    // that it began.
    w.press(t[0]);
    w.drag(t[0] + QPointF(2, 2));
    w.flush();
    if (w.ed().hiddenObject() == 0) return st.SkipWithError("the press started no move");
    int k = 0;
    for (auto _ : st) {
        const int before = w.counter.paints;
        // The drag offsets alternate between (6, 4) and (3, 4), so each iteration moves the frame
        // and forces a repaint.
        w.drag(t[0] + QPointF(++k % 2 ? 6 : 3, 4));
        w.flush();
        if (!paintedSince(st, w, before)) break;
    }
    // Releasing ends the move before the next benchmark reuses the window.
    w.release(t[0]);
}

void clickSelect(benchmark::State& st) {
    Window& w = window(static_cast<int>(st.range(0)));
    const auto t = w.targets(2);
    if (t.size() < 2) return st.SkipWithError("no two objects in view");
    int k = 0;
    for (auto _ : st) {
        const int before = w.counter.paints;
        // Clicks alternate t[1], t[0], t[1]…, so each one must move the selection to the other
        // object. An unchanged or empty selection fails the run.
        const QPointF at = t[++k % 2];
        const ObjectId was = w.ed().selection();
        w.press(at);
        w.release(at);
        w.flush();
        if (!paintedSince(st, w, before)) break;
        if (w.ed().selection() == was || w.ed().selection() == 0) {
            st.SkipWithError("the click did not change the selection");
            break;
        }
    }
}

// Moves of several objects on the history; each operation undoes (or redoes)
// one of them and repaints. Several places, so one crowded corner of the
// page does not decide the figure.
void undoRedoMove(benchmark::State& st, bool undo) {
    Window& w = window(static_cast<int>(st.range(0)));
    // Up to eight targets are used. Each press, two drags and release is expected to add exactly
    // one history entry, which the count check below requires.
    const auto t = w.targets(8);
    if (t.empty()) return st.SkipWithError("no object in view");
    for (const QPointF& at : t) {
        w.press(at);
        w.drag(at + QPointF(5, 5));
        w.drag(at + QPointF(10, 10));
        w.release(at + QPointF(10, 10));
        w.flush();
    }
    QUndoStack& stack = w.ed().undoStack();
    if (stack.count() != static_cast<int>(t.size()))
        return st.SkipWithError("a drag left no move to undo");
    // Each iteration undoes (or redoes) them all; its time is that of one.
    for (auto _ : st) {
        // This untimed reset redoes everything before an undo run, or undoes everything before a
        // redo run, so the k loop always has every step available.
        while (undo ? stack.canRedo() : stack.canUndo())
            undo ? stack.redo() : stack.undo();
        w.flush();
        std::chrono::duration<double> spent{};
        const int before = w.counter.paints;
        // Each undo or redo is timed with its flush. The iteration time is the mean. For example,
        // 8 steps taking 40 ms in total report 5 ms.
        for (std::size_t k = 0; k < t.size(); ++k) {
            const auto start = std::chrono::steady_clock::now();
            undo ? stack.undo() : stack.redo();
            w.flush();
            spent += std::chrono::steady_clock::now() - start;
        }
        // At least one paint is required per step.
        if (w.counter.paints < before + static_cast<int>(t.size()))
            return st.SkipWithError("the page was not repainted");
        st.SetIterationTime(spent.count() / static_cast<double>(t.size()));
    }
}

void hitTest1000(benchmark::State& st) {
    const Document& doc = loaded(static_cast<int>(st.range(0)));
    const double z = kZoom / 100.0;
    // A fixed seed gives the same 1000 points at every object count. They span the page scaled by
    // the zoom, the frame that frontmostAt takes.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> x(0, doc.page.width * z), y(0, doc.page.height * z);
    std::vector<QPointF> points;
    for (int i = 0; i < 1000; ++i)
        points.emplace_back(x(rng), y(rng));
    for (auto _ : st)
        for (const QPointF& p : points)
            benchmark::DoNotOptimize(frontmostAt(doc, p.x(), p.y(), z));
}

QString outFile(const char* name) {
    return QDir(dataFolder()).filePath(QString::fromLatin1(name));
}

// The program exports through the peak-memory helper, so the timing covers the whole process and
// the peak is the exporting process's own.
void exportProgram(benchmark::State& st, const char* ext) {
    const QString out = outFile("program-out.") + QString::fromLatin1(ext);
    runProcesses(
        st,
        {kProgram, QStringLiteral("--export"), out, page(static_cast<int>(st.range(0))).zepPath},
        out);
}

// The floor exporter draws the same page from its plain SVG into the same kind of file.
void exportFloor(benchmark::State& st, const char* ext) {
    const QString out = outFile("floor-out.") + QString::fromLatin1(ext);
    runProcesses(st, {kFloor, out, page(static_cast<int>(st.range(0))).svgPath}, out);
}

// Peak memory of a fresh process that opens the page and paints it once.
void memoryOpenPaint(benchmark::State& st) {
    // On Linux, /proc/self/exe resolves to this benchmark's own executable. It is rerun in
    // --open-and-paint mode, so the measured process holds only the one page.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString zepPath = page(static_cast<int>(st.range(0))).zepPath;
    double peak = 0;
    for (auto _ : st) {
        const ChildRun r = runChild({self, QStringLiteral("--open-and-paint"), zepPath});
        if (r.exitCode != 0) {
            st.SkipWithError("open and paint failed");
            break;
        }
        peak = std::max(peak, r.peakMB);
    }
    st.counters["peak_MB"] = peak;
}

// The exit code is all the caller sees: 1 on a read failure and 0 after painting.
int openAndPaint(const QString& path) {
    Document doc;
    QString error;
    if (!ReadDocument(doc, kHome, path, &error)) return 1;
    QImage img(kScreen, QImage::Format_RGB32);
    paintScreen(img, doc, kZoom / 100.0);
    return 0;
}

// ------------------------------------------------------------ card runs

// An A6 price card (name, formatted price, a vertical origin, a frame and
// one of the generated pictures) and a table of n rows, written once.
struct CardRun {
    QString zep, csv;
};

// card.zep has one path for every n and is rewritten for each n, while each n gets its own rows
// file.
const CardRun& cardRun(int n) {
    static std::map<int, CardRun> runs;
    auto it = runs.find(n);
    if (it != runs.end()) return it->second;
    CardRun c;
    c.zep = QDir(dataFolder()).filePath(QStringLiteral("card.zep"));
    c.csv = QDir(dataFolder()).filePath(QStringLiteral("rows-%1.csv").arg(n));
    Document d;
    ApplyPageSize(d.page, 105, 148);
    TextObject name;
    // The braced names match the columns of the CSV header written below.
    name.caption = QStringLiteral("{상품명}");
    name.fontSize = 28, name.bold = true, name.left = name.top = 600;
    d.add(name);
    TextObject price;
    price.caption = QStringLiteral("특가 {가격:#,##0}원");
    price.fontSize = 20, price.colour = 255, price.left = 600, price.top = 3000;
    d.add(price);
    TextObject origin;
    origin.caption = verticalCaption(QStringLiteral("{원산지}산"));
    origin.vertical = true, origin.fontSize = 14, origin.left = 5000, origin.top = 600;
    d.add(origin);
    ShapeObject frame;
    frame.left = frame.top = 200, frame.width = 5553, frame.height = 7991, frame.borderWidth = 3;
    d.add(frame);
    PictureObject logo;
    logo.path = generator().pictureFiles().front();
    logo.picture = Picture::load(logo.path);
    logo.left = 600, logo.top = 5000, logo.width = 2000, logo.height = 2000;
    d.add(logo);
    QString error;
    if (!WriteDocument(d, kHome, c.zep, &error)) throw std::runtime_error(error.toStdString());
    // The header is followed by n rows, with CRLF line endings, written as UTF-8. Row i has price
    // i × 130, with 국내 for odd i and 칠레 for even i. For example, row 3 is "상품 3,390,국내".
    QString text = QStringLiteral("상품명,가격,원산지\r\n");
    for (int i = 1; i <= n; ++i)
        text +=
            QStringLiteral("상품 %1,%2,%3\r\n").arg(i).arg(i * 130).arg(i % 2 ? "국내" : "칠레");
    QFile f(c.csv);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write the rows");
    // emplace copies c into the map and returns a reference that stays valid as other counts are
    // added.
    return runs.emplace(n, c).first->second;
}

// The whole process `zephyra --export out.pdf card.zep --data rows.csv`.
void batchPdf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const CardRun& c = cardRun(n);
    const QString out = outFile("batch-out.pdf");
    runProcesses(
        st, {kProgram, QStringLiteral("--export"), out, c.zep, QStringLiteral("--data"), c.csv},
        out);
    // kIsIterationInvariantRate divides n rows per iteration by the time, reporting rows per
    // second.
    st.counters["rows"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
}

void registerAll() {
    using Fn = std::function<void(benchmark::State&)>;
    const std::vector<std::pair<const char*, Fn>> steps = {
        {"open.read_zep", openReadZep},
        {"open.plain_svg_floor", openPlainSvgFloor},
        {"open.window", openWindow},
        {"paint.first_75", paintFirst75},
        {"paint.full_page_96dpi", paintFullPage},
        {"window.zoom_change", zoomChange},
        {"window.drag_frame", dragFrame},
        {"window.click_select", clickSelect},
        {"window.undo_move", [](benchmark::State& s) { undoRedoMove(s, true); }},
        {"window.redo_move", [](benchmark::State& s) { undoRedoMove(s, false); }},
        {"hit_test.1000_points", hitTest1000},
        {"export.pdf", [](benchmark::State& s) { exportProgram(s, "pdf"); }},
        {"export.pdf_floor", [](benchmark::State& s) { exportFloor(s, "pdf"); }},
        {"export.png", [](benchmark::State& s) { exportProgram(s, "png"); }},
        {"export.png_floor", [](benchmark::State& s) { exportFloor(s, "png"); }},
        {"export.svg", [](benchmark::State& s) { exportProgram(s, "svg"); }},
        {"export.svg_floor", [](benchmark::State& s) { exportFloor(s, "svg"); }},
        {"memory.open_paint", memoryOpenPaint},
    };
    for (const auto& [name, fn] : steps) {
        // Every step runs at 1000, 10000 and 100000 objects. Wall-clock time is used because much
        // of the work happens in child processes or the event loop, outside this thread's CPU
        // time.
        auto* b = benchmark::RegisterBenchmark(name, fn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(
            benchmark::kMillisecond);
        // Undo and redo time their steps themselves, leaving the resets out.
        if (std::string_view(name).ends_with("_move"))
            b->UseManualTime();
        else
            b->UseRealTime();
    }
    // Rows, not objects: a card per row into one PDF.
    benchmark::RegisterBenchmark("batch.pdf_rows", batchPdf)
        ->Arg(1000)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char** argv) {
    // The environment is set before QApplication exists, so Qt, the window's settings and every
    // spawned child see it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and recovery copies stay in this run's own folder.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", state.path().toLocal8Bit());
    qputenv("ZEPHYRA_HOME", kHome.toLocal8Bit());
    QApplication app(argc, argv);
    installFontSubstitutions();
    FontRegistry fonts;
    fonts.registerFolder(kHome);

    // The child mode is checked before any benchmark is registered, so the child only reads and
    // paints.
    if (argc == 3 && QByteArray(argv[1]) == "--open-and-paint")
        return openAndPaint(QString::fromLocal8Bit(argv[2]));

    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window is destroyed while the QApplication still exists, and the fonts are withdrawn
    // only after it is gone.
    theWindow.reset();
    fonts.withdrawAll();
    return 0;
}
