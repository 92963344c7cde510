/*
 * Builds and runs the main window and acts as the editor's host: after editor.setHost(this) the
 * editor calls back here for dialogs, messages, file choosers and change notices that refresh the
 * view, colour strip, status strip and title. Menus and items are kept by object name in menus_
 * and actions_, and later code reaches them only through those names, so each is built before it
 * is connected. Undo stack changes drive the undo captions, the title and a single-shot timer that
 * writes a recovery copy of unsaved work. Members ending in Override, when set, replace the real
 * dialog.
 */
#include "ui/main/MainWindow.h"

#include "base/Units.h"
#include "model/TextLayout.h"
#include "model/ZepFile.h"
#include "render/Zoom.h"
#include "ui/colour/ColourDialog.h"
#include "ui/colour/ColourStrip.h"
#include "ui/dialogs/BarcodeDialog.h"
#include "ui/dialogs/LineDialog.h"
#include "ui/dialogs/PictureChooser.h"
#include "ui/dialogs/ShapeDialog.h"
#include "ui/dialogs/SizeDialog.h"
#include "ui/dialogs/TextDialog.h"
#include "ui/main/AboutBox.h"
#include "ui/main/HelpWindow.h"
#include "ui/main/Icons.h"
#include "ui/main/Prompt.h"
#include "ui/main/RowChooser.h"
#include "ui/main/StatusStrip.h"
#include "ui/print/BatchRun.h"
#include "ui/print/PageSetupDialog.h"
#include "ui/print/Preview.h"
#include "ui/print/PrinterSetupDialog.h"
#include "ui/view/PageView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zep {

namespace {} // namespace

MainWindow::MainWindow(const QString& appPath, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmZEP"));
    setWindowTitle(QStringLiteral("Zephyra1.2"));
    QFont f(QStringLiteral("굴림"));
    f.setPointSizeF(9.75);
    setFont(f);
    editor.setHost(this);
    editor.module.gAppPath = appPath;
    // promptOverride is tested on every prompt, not once here, so setting it after construction
    // still takes effect.
    editor.module.prompter = [this](const PromptRequest& r) {
        return promptOverride ? promptOverride(r) : showPrompt(this, r);
    };

    // The file commands and rebuildRecentMenu share this window's recent list through this
    // pointer.
    files.recent = &recent;
    setAcceptDrops(true);
    // Order matters: buildMenus makes the undo actions, and buildCommandBar calls
    // undoStateChanged, which looks them up by name. connectObjectCommands further down needs both
    // the menu and context menu items to exist already.
    buildMenus();
    rebuildRecentMenu();
    buildCommandBar();
    rowChooser_ = new RowChooser(editor, this);
    addToolBar(rowChooser_);
    buildToolPalette();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    view_ = new PageView(editor, central);
    // Stretch 1 gives the page view all spare height; the colour strip below keeps its own.
    column->addWidget(view_, 1);
    // The strip must exist before it is added to the column on the next line.
    buildColourPanel();
    column->addWidget(colourStrip_);
    setCentralWidget(central);
    buildContextMenus();
    connectObjectCommands();

    editor.module.progress.repaint = [this] {
        if (status_) status_->repaint();
    };
    // Printing asks for the printer through our printer setup; restored when
    // the window goes, so the hook never outlives it.
    previousPrinterSetup_ = printHooks().printerSetup;
    // The hook runs our printer setup and copies the chosen settings into the printer; returning
    // false tells printing the user cancelled.
    printHooks().printerSetup = [this](QWidget*, Editor&, QPrinter& printer) {
        if (!runPrinterSetup()) return false;
        applyPrintSettings(printer, printSettings);
        return true;
    };
    bool delayOk = false;
    const int delay = qEnvironmentVariableIntValue("ZEPHYRA_RECOVERY_MS", &delayOk);
    // The variable overrides the delay only when it parses as an integer above zero; values such
    // as "0", "-5" or "abc" leave recoveryDelayMs unchanged.
    if (delayOk && delay > 0) recoveryDelayMs = delay;
    recoveryTimer_.setSingleShot(true);
    connect(&recoveryTimer_, &QTimer::timeout, this, [this] { writeRecovery(); });
    // Installed on the whole application, so eventFilter sees key presses bound for any widget
    // before that widget does.
    qApp->installEventFilter(this);
    if (QScreen* s = screen())
        connect(s, &QScreen::availableGeometryChanged, this, [this] { FitToWorkArea(); });
    // Zeroing the stored width makes the following FitToWorkArea record the current one, since any
    // nonzero width differs from 0.
    mvScreenWidth = 0;
    FitToWorkArea();
    // A false flag lets the first Show or activation queue firstActivation.
    mvStarted = false;
}

MainWindow::~MainWindow() {
    // The children outlive the editor; none of their signals may reach it.
    if (cbo확대축소_) cbo확대축소_->disconnect(this);
    // The undo stack's signals call undoStateChanged, which touches this window's actions and
    // timer.
    editor.undoStack().disconnect(this);
    // With no host, the editor has no window to call while the members are torn down.
    editor.setHost(nullptr);
    // Only a run that dies leaves its copy behind.
    recovery.discard();
    qApp->removeEventFilter(this);
    // Puts back whatever hook was in place before the constructor replaced it.
    printHooks().printerSetup = previousPrinterSetup_;
}

QAction* MainWindow::action(const QString& name) const {
    // Returns nullptr for a name never added through addItem.
    return actions_.value(name);
}
QMenu* MainWindow::menu(const QString& name) const {
    return menus_.value(name);
}

// A submenu when parent is given, otherwise a new entry in the menu bar. The menu and its
// menuAction share the name, and a name used twice replaces the earlier menus_ entry.
QMenu* MainWindow::addMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    menus_[name] = m;
    return m;
}

QAction* MainWindow::addItem(QMenu* m, const QString& name, const QString& caption,
                             const QKeySequence& key) {
    // A caption of "-" gives a separator; it is still named and stored, so showContextMenu can
    // hide it by name like any item.
    QAction* a = caption == "-" ? m->addSeparator() : m->addAction(caption);
    a->setObjectName(name);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // WindowShortcut lets the key work wherever focus sits inside this window.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    actions_[name] = a;
    return a;
}

void MainWindow::buildMenus() {
    QMenu* file = addMenu(nullptr, QStringLiteral("mnu파일"), QStringLiteral("파일(&F)"));
    connect(addItem(file, "mnu새파일", "새파일(&N)", QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, [this] { files.NewDocument(); });
    connect(addItem(file, "mnu파일열기", "열기(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { files.OpenDocument(); });
    QMenu* recentMenu =
        addMenu(file, QStringLiteral("mnu최근문서"), QStringLiteral("최근 문서(&R)"));
    // The recent submenu is rebuilt each time it opens, so paths added since the last opening
    // appear.
    connect(recentMenu, &QMenu::aboutToShow, this, [this] { rebuildRecentMenu(); });
    addItem(file, "mnuFHipen1", "-");
    connect(addItem(file, "mnu저장", "저장(&S)", QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { files.SaveDocument(); });
    connect(addItem(file, "mnu다른이름저장", QStringLiteral("다른이름으로 저장(&A)...          "),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, [this] { files.SaveDocumentAs(); });
    connect(addItem(file, "mnu내보내기", QStringLiteral("내보내기(&E)...")), &QAction::triggered,
            this, [this] { files.ExportDocument(); });
    addItem(file, "mnuFHipen4", "-");
    connect(addItem(file, "mnu데이터열기", QStringLiteral("데이터 열기(&D)...")),
            &QAction::triggered, this, [this] { openDataFile(); });
    connect(addItem(file, "mnu일괄인쇄", QStringLiteral("일괄 인쇄(&B)...")), &QAction::triggered,
            this, [this] { batchPrint(); });
    connect(addItem(file, "mnu일괄내보내기", QStringLiteral("일괄 내보내기(&T)...")),
            &QAction::triggered, this, [this] { batchExport(); });
    addItem(file, "mnuFHipen2", "-");
    connect(addItem(file, "mnu용지설정", "용지설정(&G)..."), &QAction::triggered, this,
            [this] { editor.pageSetupDialog(); });
    connect(addItem(file, "mnu인쇄", "인쇄(&P)", QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, [this] { PrintDocument(this, editor); });
    connect(addItem(file, "mnu미리보기", "미리보기(&V)"), &QAction::triggered, this,
            [this] { ShowPreview(this, editor); });
    addItem(file, "mnuFHipen3", "-");
    connect(addItem(file, "mnu종료", "종료(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, [this] { close(); });

    QMenu* edit = addMenu(nullptr, QStringLiteral("mnu편집"), QStringLiteral("편집(&E)"));
    buildUndoActions(edit);
    connect(addItem(edit, "mnu잘라내기", "잘라내기", QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, [this] { editor.cutSelection(); });
    connect(addItem(edit, "mnu복사", "복사하기", QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, [this] { editor.copySelection(); });
    // Paste starts disabled until pasteStateChanged enables it; its triggered handler is connected
    // in connectObjectCommands.
    addItem(edit, "mnu붙이기", "붙여넣기", QKeySequence(Qt::CTRL | Qt::Key_V))->setEnabled(false);
    connect(addItem(edit, "mnu지우기", "지우기", QKeySequence(Qt::Key_Delete)), &QAction::triggered,
            this, [this] { editor.deleteSelection(); });
    // Shift+Delete takes the same path as command button 11, which clears the background.
    connect(addItem(edit, "mnu틀지우기", "틀 지우기", QKeySequence(Qt::SHIFT | Qt::Key_Delete)),
            &QAction::triggered, this, [this] { RunToolbarButton(11); });
    addItem(edit, "mnuEHipen2", "-");
    QMenu* centre = addMenu(edit, QStringLiteral("mnu맞춤"), QStringLiteral("맞춤(&M)"));
    connect(addItem(centre, "mnu가로가운데", QStringLiteral("가로 가운데")), &QAction::triggered,
            this, [this] { editor.centreSelection(true, false); });
    connect(addItem(centre, "mnu세로가운데", QStringLiteral("세로 가운데")), &QAction::triggered,
            this, [this] { editor.centreSelection(false, true); });
    connect(addItem(centre, "mnu가운데", QStringLiteral("가운데")), &QAction::triggered, this,
            [this] { editor.centreSelection(true, true); });
    // Centring needs a selected object.
    connect(edit, &QMenu::aboutToShow, this, [this] {
        menu(QStringLiteral("mnu맞춤"))->setEnabled(editor.selectedObject() != nullptr);
    });

    QMenu* help = addMenu(nullptr, QStringLiteral("mnu도움말"), QStringLiteral("도움말(&H)"));
    // F1 reaches the window's key handler first; the menu only shows it.
    QAction* usage = addItem(help, "mnu사용법", "사용법...");
    usage->setShortcut(QKeySequence(Qt::Key_F1));
    usage->setShortcutContext(Qt::WidgetShortcut);
    connect(usage, &QAction::triggered, this, [this] { runShowHelp(); });
    addItem(help, "mnuHHipen1", "-");
    connect(addItem(help, "mnuAbout", "Zephyra 정보(&A)..."), &QAction::triggered, this,
            [this] { ShowAbout(this); });
    // Hidden floating menus, never shown in the bar.
    QMenu* size = addMenu(help, QStringLiteral("mnuSize"), QStringLiteral("Size메뉴"));
    // Hidden menus live under the help menu so they exist and keep their names, but the menu bar
    // never shows them.
    size->menuAction()->setVisible(false);
    connect(addItem(size, "mnuOrginalSize", "실제크기"), &QAction::triggered, this,
            [this] { editor.setZoomBoxText(QStringLiteral("100")); });
    addItem(size, "mnuSHipen1", "-");
    connect(addItem(size, "mnuExtension", "확대"), &QAction::triggered, this,
            [this] { editor.setZoomBoxText(QString::number(editor.zoom() + 10)); });
    connect(addItem(size, "mnuReduction", "축소"), &QAction::triggered, this, [this] {
        // Zoom out subtracts 10 unless that would go below zero, in which case the zoom is kept:
        // 30 becomes 20, 5 stays 5.
        const int z = editor.zoom() - 10 < 0 ? editor.zoom() : editor.zoom() - 10;
        editor.setZoomBoxText(QString::number(z));
    });
}

void MainWindow::rebuildRecentMenu() {
    QMenu* m = menu(QStringLiteral("mnu최근문서"));
    if (!m) return;
    // Every opening starts from an empty menu, so entries never pile up across rebuilds.
    m->clear();
    const QStringList paths = recent.list();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        // &1 … &9, then 1&0, as menus number their items.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        // Doubling each & keeps a path such as "a&b.zep" showing its ampersand instead of marking
        // a mnemonic.
        QAction* a = m->addAction(number + QLatin1Char(' ') + QString(path).replace('&', "&&"));
        a->setObjectName(QStringLiteral("mnu최근문서_%1").arg(i + 1));
        a->setToolTip(path);
        // The path is captured by value, so the item opens the path that was listed when the menu
        // was built.
        connect(a, &QAction::triggered, this, [this, path] { files.OpenRecent(path); });
    }
    if (paths.isEmpty()) m->addAction(QStringLiteral("(최근 문서 없음)"))->setEnabled(false);
    m->addSeparator();
    QAction* clear = m->addAction(QStringLiteral("목록 비우기"));
    clear->setObjectName(QStringLiteral("mnu최근문서비우기"));
    // With no paths, only a disabled placeholder shows and the clear item is greyed out.
    clear->setEnabled(!paths.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { recent.clear(); });
}

void MainWindow::buildUndoActions(QMenu* edit) {
    QAction* undo = addItem(edit, "mnu실행취소", QStringLiteral("실행 취소"),
                            QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo =
        addItem(edit, "mnu재실행", QStringLiteral("다시 실행"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // Replaces the single shortcut addItem set, so redo answers both Ctrl+Y and Ctrl+Shift+Z.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addItem(edit, "mnuEHipen1", "-");
    connect(undo, &QAction::triggered, this, [this] { editor.undoStack().undo(); });
    connect(redo, &QAction::triggered, this, [this] { editor.undoStack().redo(); });
    QUndoStack& stack = editor.undoStack();
    connect(&stack, &QUndoStack::indexChanged, this, [this] { undoStateChanged(); });
    // cleanChanged also covers a save, which marks the stack clean without moving its index; both
    // signals refresh captions, title and the recovery timer.
    connect(&stack, &QUndoStack::cleanChanged, this, [this] { undoStateChanged(); });
}

// The menu items and tool bar buttons 5 and 6 name the step they would take.
void MainWindow::undoStateChanged() {
    const QUndoStack& stack = editor.undoStack();
    auto show = [](QAction* a, const QString& head, bool can, const QString& step) {
        if (!a) return;
        a->setEnabled(can);
        // With something to undo named "Move", the item reads the head followed by ": Move". With
        // no step name, or nothing to undo, the item shows only the head.
        const QString text = can && !step.isEmpty() ? head + QStringLiteral(": ") + step : head;
        if (a->text() != text) a->setText(text);
        a->setToolTip(text);
    };
    const QString undoHead = QStringLiteral("실행 취소"), redoHead = QStringLiteral("다시 실행");
    show(action(QStringLiteral("mnu실행취소")), undoHead, stack.canUndo(), stack.undoText());
    show(action(QStringLiteral("mnu재실행")), redoHead, stack.canRedo(), stack.redoText());
    show(commandButtons_.value(5), undoHead, stack.canUndo(), stack.undoText());
    show(commandButtons_.value(6), redoHead, stack.canRedo(), stack.redoText());
    titleChanged();
    // A change starts the clock for the recovery copy; the saved state needs none.
    if (!editor.isModified()) {
        recoveryTimer_.stop();
        recovery.discard();
    } else if (!recoveryTimer_.isActive()) {
        recoveryTimer_.start(recoveryDelayMs);
    }
}

void MainWindow::writeRecovery() {
    // The document may have been saved since the timer started; then there is nothing to keep.
    if (!editor.isModified()) return;
    // The same bytes a save would write; a failure only costs the safety copy.
    QString reason;
    if (!recovery.save(serializeDocument(editor.doc(), editor.module.gAppPath), editor.fileName,
                       &reason))
        qWarning("recovery copy not written: %s", qPrintable(reason));
}

bool MainWindow::offerRecovery() {
    // Only the first leftover is offered, but any refusal below removes all of them.
    const QList<RecoveryStore::Entry> left = recovery.leftovers();
    if (left.isEmpty()) return false;
    const RecoveryStore::Entry& e = left.first();
    const QString name = e.documentPath.isEmpty() ? kUntitled : e.documentPath;
    const int a = editor.module.ask(
        QStringLiteral("복구"),
        QStringLiteral("지난번에 프로그램이 제대로 끝나지 않아 저장하지 않은 작업이 남아 "
                       "있습니다.\n\n%1 (%2)\n\n복구하시겠습니까? '아니요'를 누르면 남은 "
                       "작업을 버립니다.")
            .arg(name, e.written.toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
        IconQuestion, ButtonsYesNo, DefaultFirst);
    // Any answer other than Yes removes every leftover, not only the one shown.
    if (a != AnswerYes) {
        for (const RecoveryStore::Entry& x : left)
            RecoveryStore::remove(x);
        return false;
    }
    // If the copy cannot be opened, nothing is removed. The false result makes firstActivation
    // start a new document instead.
    if (!files.OpenRecovered(e.dataFile, e.documentPath)) return false;
    // This run keeps the work now; the old copy can go once ours is written.
    writeRecovery();
    RecoveryStore::remove(e);
    return true;
}

void MainWindow::buildContextMenus() {
    QMenu* help = menus_.value(QStringLiteral("mnu도움말"));
    // Each context menu is a hidden submenu of the help menu. showContextMenu runs it at the
    // cursor after setting its items' visibility.
    QMenu* obj = addMenu(help, QStringLiteral("mnuObjectEdit"), QStringLiteral("객체편집"));
    obj->menuAction()->setVisible(false);
    addItem(obj, "mnuEdit", "편집");
    addItem(obj, "mnuOEHipen1", "-");
    addItem(obj, "mnuObjectSizeEdit", "Size조절");
    addItem(obj, "mnuOEHipen2", "-");
    addItem(obj, "mnuOUp", "앞으로 가져오기");
    addItem(obj, "mnuODown", "뒤로 보내기");
    addItem(obj, "mnuOPageUp", "맨앞으로 가져오기");
    addItem(obj, "mnuOPageDown", "맨뒤로 보내기");
    addItem(obj, "mnuOEHipen3", "-");
    addItem(obj, "mnuOECopy", "복사하기");
    addItem(obj, "mnuOECut", "잘라내기");

    QMenu* img = addMenu(help, QStringLiteral("mnuImage편집"), QStringLiteral("그림편집"));
    img->menuAction()->setVisible(false);
    addItem(img, "mnu원래크기", "원래크기로...");
    addItem(img, "mnuImageChange", "그림바꾸기");
    addItem(img, "mnuIHipen1", "-");
    addItem(img, "mnuImageSizeEdit", "Size조절");
    addItem(img, "mnuIHipen2", "-");
    addItem(img, "mnuIUp", "앞으로 가져오기");
    addItem(img, "mnuIDown", "뒤로 보내기");
    addItem(img, "mnuIPageUp", "맨앞으로 가져오기");
    addItem(img, "mnuIPageDown", "맨뒤로 보내기");
    addItem(img, "mnuIHipen3", "-");
    addItem(img, "mnuIECopy", "복사하기");
    addItem(img, "mnuIECut", "잘라내기");

    QMenu* layer = addMenu(help, QStringLiteral("mnuLayer"), QStringLiteral("배경그림"));
    layer->menuAction()->setVisible(false);
    addItem(layer, "mnuLayerChange", "배경넣기/바꾸기");
    // Deleting the background runs command button 11; the other context items get their handlers
    // in connectObjectCommands.
    connect(addItem(layer, "mnuLayerDelete", "배경삭제"), &QAction::triggered, this,
            [this] { RunToolbarButton(11); });
    addItem(layer, "mnuLHipen1", "-");
    addItem(layer, "mnuLPost", "붙여넣기");
}

void MainWindow::connectObjectCommands() {
    // Each name must match an action made in buildMenus or buildContextMenus. The object and
    // picture menus share the same editor calls for size, order, copy and cut.
    const std::initializer_list<std::pair<const char*, std::function<void()>>> commands = {
        {"mnu붙이기", [this] { editor.paste(); }},
        {"mnuEdit", [this] { editor.editSelection(); }},
        {"mnuObjectSizeEdit", [this] { editor.sizeSelection(); }},
        {"mnuOUp", [this] { editor.bringForward(); }},
        {"mnuODown", [this] { editor.sendBackward(); }},
        {"mnuOPageUp", [this] { editor.bringToFront(); }},
        {"mnuOPageDown", [this] { editor.sendToBack(); }},
        {"mnuOECopy", [this] { editor.copySelection(); }},
        {"mnuOECut", [this] { editor.cutSelection(); }},
        {"mnu원래크기", [this] { editor.restorePictureSize(); }},
        {"mnuImageChange", [this] { editor.changePicture(); }},
        {"mnuImageSizeEdit", [this] { editor.sizeSelection(); }},
        {"mnuIUp", [this] { editor.bringForward(); }},
        {"mnuIDown", [this] { editor.sendBackward(); }},
        {"mnuIPageUp", [this] { editor.bringToFront(); }},
        {"mnuIPageDown", [this] { editor.sendToBack(); }},
        {"mnuIECopy", [this] { editor.copySelection(); }},
        {"mnuIECut", [this] { editor.cutSelection(); }},
        {"mnuLayerChange", [this] { editor.changeBackground(); }},
        {"mnuLPost", [this] { editor.paste(); }},
    };
    for (const auto& [name, run] : commands)
        connect(action(QString::fromUtf8(name)), &QAction::triggered, this, run);
}

void MainWindow::buildCommandBar() {
    tlb메뉴_ = addToolBar(QStringLiteral("tlb메뉴"));
    tlb메뉴_->setObjectName(QStringLiteral("tlb메뉴"));
    tlb메뉴_->setMovable(false);
    tlb메뉴_->setIconSize(QSize(24, 24));
    const QMap<int, QString> tips = {
        {1, "새파일"},    {2, "열기"},      {3, "저장"},      {5, "실행취소"}, {6, "재실행"},
        {7, "복사하기"},  {8, "잘라내기"},  {9, "붙여넣기"},  {10, "지우기"},  {11, "틀 지우기"},
        {13, "용지설정"}, {14, "미리보기"}, {15, "인쇄하기"}, {17, "도움말"},  {18, "종료"}};
    for (int b = 1; b <= 18; ++b) {
        // Positions 4, 12 and 16 are fixed 20 pixel gaps. They are stored in commandButtons_ like
        // buttons, so every number from 1 to 18 has an entry.
        if (b == 4 || b == 12 || b == 16) {
            auto* gap = new QWidget(tlb메뉴_);
            gap->setFixedWidth(20); // 300 twips
            QAction* a = tlb메뉴_->addWidget(gap);
            a->setObjectName(QStringLiteral("tlb메뉴_%1").arg(b));
            commandButtons_[b] = a;
            continue;
        }
        QAction* a = tlb메뉴_->addAction(commandIcon(b), tips.value(b));
        a->setObjectName(QStringLiteral("tlb메뉴_%1").arg(b));
        a->setToolTip(tips.value(b));
        commandButtons_[b] = a;
        // b is captured by value, so each button runs its own number through RunToolbarButton.
        connect(a, &QAction::triggered, this, [this, b] { RunToolbarButton(b); });
    }
    // The paste button starts disabled, matching the paste menu item; pasteStateChanged keeps the
    // two in step.
    commandButtons_[9]->setEnabled(false);
    // Buttons 5 and 6 exist now, so their undo and redo captions can be filled.
    undoStateChanged();

    auto* spacer = new QWidget(tlb메뉴_);
    // The expanding spacer pushes the status strip and zoom panel to the bar's right end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tlb메뉴_->addWidget(spacer);
    status_ = new StatusStrip(editor, tlb메뉴_);
    tlb메뉴_->addWidget(status_);

    auto* panel = new QFrame(tlb메뉴_);
    panel->setObjectName(QStringLiteral("sspnl좌표"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    const char* labels[2] = {"+", "−"};
    for (int k = 0; k < 2; ++k) {
        // k 0 is zoom in and k 1 is zoom out; editor.zoomButtonClicked receives that index.
        cmd확대축소_[k] = new QToolButton(panel);
        cmd확대축소_[k]->setObjectName(QStringLiteral("cmd확대축소%1").arg(k));
        cmd확대축소_[k]->setText(QString::fromUtf8(labels[k]));
        cmd확대축소_[k]->setAutoRaise(true); // the highlight follows the pointer
        cmd확대축소_[k]->setToolTip(k == 0 ? QStringLiteral("확대") : QStringLiteral("축소"));
        connect(cmd확대축소_[k], &QToolButton::clicked, this, [this, k] {
            cbo확대축소_->setFocus();
            editor.zoomButtonClicked(k);
        });
    }
    cbo확대축소_ = new QComboBox(panel);
    cbo확대축소_->setObjectName(QStringLiteral("cbo확대축소"));
    cbo확대축소_->setEditable(true);
    cbo확대축소_->setInsertPolicy(QComboBox::NoInsert);
    // The box takes the number typed: no completing 10 to 100 from the list.
    cbo확대축소_->setCompleter(nullptr);
    cbo확대축소_->setMinimumWidth(64);
    // editTextChanged fires on each keystroke, so typing 150 reaches the editor as "1", "15",
    // "150". zoomBoxChanged blocks these signals when the editor writes the box back.
    connect(cbo확대축소_, &QComboBox::editTextChanged, this,
            [this](const QString& t) { editor.zoomBoxEdited(t); });
    connect(cbo확대축소_, &QComboBox::activated, this,
            [this](int i) { editor.zoomListChosen(cbo확대축소_->itemText(i)); });
    row->addWidget(cmd확대축소_[0]);
    row->addWidget(cmd확대축소_[1]);
    row->addWidget(cbo확대축소_);
    row->addWidget(new QLabel(QStringLiteral("%"), panel));
    tlb메뉴_->addWidget(panel);
}

void MainWindow::buildToolPalette() {
    tlb편집메뉴_ = new QToolBar(QStringLiteral("tlb편집메뉴"), this);
    tlb편집메뉴_->setObjectName(QStringLiteral("tlb편집메뉴"));
    tlb편집메뉴_->setMovable(false);
    tlb편집메뉴_->setOrientation(Qt::Vertical);
    tlb편집메뉴_->setIconSize(QSize(24, 24));
    addToolBar(Qt::LeftToolBarArea, tlb편집메뉴_);
    const QMap<int, QString> tips = {{1, "이동도구"},    {2, "앞으로가져오기"}, {3, "뒤로보내기"},
                                     {5, "틀"},          {6, "도안"},           {7, "문자입력"},
                                     {9, "선그리기"},    {10, "사각그리기"},    {11, "원그리기"},
                                     {12, "타원그리기"}, {13, "바코드"}};
    // The numbers run from 1 to ToolBarcode. Gaps at 4 and 8 are blank 20 pixel widgets with no
    // toolButtons_ entry.
    for (int b = 1; b <= ToolBarcode; ++b) {
        if (b == 4 || b == 8) {
            auto* gap = new QWidget(tlb편집메뉴_);
            gap->setFixedHeight(20);
            tlb편집메뉴_->addWidget(gap);
            continue;
        }
        QAction* a = tlb편집메뉴_->addAction(toolIcon(b), tips.value(b));
        a->setObjectName(QStringLiteral("tlb편집메뉴_%1").arg(b));
        a->setToolTip(tips.value(b));
        // Only tools that isCheckTool accepts stay pressed; the others act once per click.
        a->setCheckable(isCheckTool(b));
        toolButtons_[b] = a;
        connect(a, &QAction::triggered, this, [this, b] {
            editor.toolButtonClicked(b);
            // The editor updates its active tool and pointer first, then toolChanged reads them to
            // set checks and the cursor.
            toolChanged();
        });
    }
    // Sets the initial pressed state and cursor from the editor's starting tool.
    toolChanged();
}

void MainWindow::buildColourPanel() {
    colourStrip_ = new ColourStrip(editor, this);
    // overlayChanged repaints the page's overlay and refreshes this strip.
    colourStrip_->requestRepaint = [this] { overlayChanged(); };
}

// ---------------------------------------------------------------- commands

void MainWindow::RunToolbarButton(int button) {
    // Button numbers match the command bar; the gap numbers 4, 12 and 16 fall to the default.
    switch (button) {
    case 1:
        files.NewDocument();
        break;
    case 2:
        files.OpenDocument();
        break;
    case 3:
        // An untitled document goes to Save As, so a file name is asked for instead of saving
        // under the placeholder.
        if (nameFromTitle(editor.title) == kUntitled)
            files.SaveDocumentAs();
        else
            files.SaveDocument();
        break;
    case 5:
        editor.undoStack().undo();
        break;
    case 6:
        editor.undoStack().redo();
        break;
    case 10:
        editor.deleteSelection();
        break;
    case 7:
        editor.copySelection();
        break;
    case 8:
        editor.cutSelection();
        break;
    case 9:
        editor.paste();
        break;
    case 11:
        editor.clearBackground();
        break;
    case 14:
        ShowPreview(this, editor);
        break;
    case 15:
        PrintDocument(this, editor);
        break;
    case 13:
        editor.pageSetupDialog();
        break;
    case 17:
        runShowHelp();
        break;
    case 18:
        close();
        break;
    default:
        break; // commands that come with later work
    }
}

void MainWindow::runShowHelp() {
    ShowHelp(editor.module.gAppPath, this);
}

void MainWindow::firstActivation() {
    // Runs once per window: event can queue this several times before it first runs.
    if (mvStarted) return;
    mvStarted = true;
    editor.module.gFontNames.clear();
    {
        // Blocked so clearing and filling the list does not send partial text to the editor's zoom
        // handlers.
        const QSignalBlocker block(cbo확대축소_);
        cbo확대축소_->clear();
        cbo확대축소_->addItems(zoomListItems());
        cbo확대축소_->setEditText(QString());
    }
    editor.zoomBoxText.clear();
    // A restored document stands in for the blank one; a new document is made only when nothing
    // was recovered.
    if (!offerRecovery()) files.NewDocument();
    // A file named at start replaces whatever page was made just before.
    if (!startFile.isEmpty()) files.OpenPath(startFile);
    // From now on runPageSetup shows its dialog instead of skipping it.
    startFileOpened_ = true;
}

void MainWindow::FitToWorkArea() {
    const QScreen* s = screen();
    if (!s) return;
    // Only a change of the work area's width refits; the layouts do the rest.
    const int w = s->availableGeometry().width();
    // The same width returns at once, so repeated geometry signals do no work.
    if (w == mvScreenWidth) return;
    mvScreenWidth = w;
}

bool MainWindow::event(QEvent* e) {
    // Without a window manager there may be no activation; the first show counts too.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !mvStarted) {
        // After the window is up, so the page setup and prompts have a parent on screen.
        QMetaObject::invokeMethod(
            this, [this] { firstActivation(); }, Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

bool MainWindow::eventFilter(QObject* o, QEvent* e) {
    // The filter sees every object's events, so it acts only while this window is active and no
    // modal dialog is open.
    if (e->type() == QEvent::KeyPress && isActiveWindow() && !QApplication::activeModalWidget()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The window sees keys before its controls.
        int code = 0;
        // Only the four arrows and F1 get a code; any other key keeps 0 and passes on untouched.
        switch (k->key()) {
        case Qt::Key_Left:
            code = 37;
            break;
        case Qt::Key_Up:
            code = 38;
            break;
        case Qt::Key_Right:
            code = 39;
            break;
        case Qt::Key_Down:
            code = 40;
            break;
        case Qt::Key_F1:
            code = 112;
            break;
        default:
            break;
        }
        // Only widgets inside this window count; keys for other top-level windows pass on.
        if (code && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this) {
            // Left pressed in the zoom box still reaches the box after the editor has acted, while
            // F1 is always swallowed once the editor handles it.
            const bool done = editor.keyPress(code, shiftStateCode(k->modifiers()));
            // An ignored key goes on to the parents, which pass through this
            // filter again (moving once more) and scroll the view: stop it here,
            // except in a text field, which takes the key itself.
            if (done &&
                (code == 112 || !(qobject_cast<QLineEdit*>(o) || qobject_cast<QComboBox*>(o))))
                return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // closing_ is set below, so a close event that reaches this window again during
    // closeAllWindows is accepted without asking.
    if (closing_) return e->accept();
    if (!editor.isModified()) {
        // With nothing unsaved, the user confirms quitting; the default is the second button, No.
        const int a = editor.module.ask(QStringLiteral("종료"),
                                        QStringLiteral("프로그램을 종료하시겠습니까?"),
                                        IconQuestion, ButtonsYesNo, DefaultSecond);
        if (a == AnswerNo) return e->ignore();
    } else {
        // No closes without saving; Yes saves first.
        const int a =
            editor.module.ask(QStringLiteral("종료"), QStringLiteral("내용을 저장하시겠습니까?"),
                              IconQuestion, ButtonsYesNoCancel, DefaultFirst);
        if (a == AnswerCancel) return e->ignore();
        // A save that does not happen keeps the program running: nothing is lost.
        if (a == AnswerYes && (!files.SaveDocument() || editor.isModified())) return e->ignore();
    }
    closing_ = true;
    recoveryTimer_.stop();
    recovery.discard();
    // Any fonts the program added are withdrawn before the windows go.
    if (fonts) fonts->withdrawAll();
    e->accept();
    // Also closes the program's other top-level windows, such as the help window.
    qApp->closeAllWindows();
}

// ---------------------------------------------------------------- host

std::optional<TextChoice> MainWindow::runTextDialog(Editor& ed, const TextChoice& start,
                                                    bool isNew) {
    // When set, the override replaces the dialog entirely; the barcode and page setup runners
    // follow the same rule.
    if (textDialogOverride) return textDialogOverride(ed, start, isNew);
    return zep::runTextDialog(this, ed, start, isNew);
}

std::optional<LineLook> MainWindow::runLineDialog(Editor& ed, const LineLook& start) {
    return zep::runLineDialog(this, ed, start);
}
std::optional<ShapeLook> MainWindow::runShapeDialog(Editor& ed, const ShapeLook& start) {
    return zep::runShapeDialog(this, ed, start);
}
std::optional<BarcodeChoice> MainWindow::runBarcodeDialog(Editor& ed, const BarcodeChoice& start,
                                                          bool isNew) {
    if (barcodeDialogOverride) return barcodeDialogOverride(ed, start, isNew);
    return zep::runBarcodeDialog(this, ed, start, isNew);
}
std::optional<ObjectData> MainWindow::runSizeDialog(Editor& ed, const ObjectData& object) {
    return zep::runSizeDialog(this, ed, object);
}
std::optional<PageSetup> MainWindow::runPageSetup(Editor& ed, const PageSetup& current) {
    if (pageSetupOverride) return pageSetupOverride(ed, current);
    // A document named on the command line replaces the first page at once;
    // asking for that page's paper would only be in the way.
    if (!startFile.isEmpty() && !startFileOpened_) return std::nullopt;
    return zep::runPageSetup(this, ed, current);
}

bool MainWindow::runPrinterSetup() {
    // Preset to cancelled, so a setup that returns without clearing the flag counts as cancelled;
    // the result is its negation.
    editor.module.gPrintCancelled = true;
    if (printerSetupOverride)
        printerSetupOverride(editor, printSettings);
    else
        zep::runPrinterSetup(this, editor, printSettings);
    return !editor.module.gPrintCancelled;
}

QString MainWindow::runPictureChooser(const QString& start) {
    if (pictureChooserOverride) return pictureChooserOverride(start);
    return zep::runPictureChooser(this, editor, start);
}

void MainWindow::showContextMenu(Editor&, ContextMenu which, const ContextMenuState& st) {
    // The menu kind and state are recorded before anything is shown.
    lastMenu = which;
    lastMenuState = st;
    QMenu* m = nullptr;
    // Items are found by name and skipped when absent; separators are hidden with the items around
    // them.
    auto set = [this](const char* name, bool visible, bool enabled = true) {
        if (QAction* a = action(QString::fromUtf8(name))) {
            a->setVisible(visible);
            a->setEnabled(enabled);
        }
    };
    switch (which) {
    case ContextMenu::Object:
        m = menu(QStringLiteral("mnuObjectEdit"));
        set("mnuOEHipen1", st.sizeEditVisible);
        set("mnuObjectSizeEdit", st.sizeEditVisible);
        set("mnuOUp", true, st.upEnabled);
        set("mnuOPageUp", true, st.upEnabled);
        set("mnuODown", true, st.downEnabled);
        set("mnuOPageDown", true, st.downEnabled);
        break;
    case ContextMenu::Picture:
        m = menu(QStringLiteral("mnuImage편집"));
        set("mnuIUp", true, st.upEnabled);
        set("mnuIPageUp", true, st.upEnabled);
        set("mnuIDown", true, st.downEnabled);
        set("mnuIPageDown", true, st.downEnabled);
        break;
    case ContextMenu::Background:
        m = menu(QStringLiteral("mnuLayer"));
        // The change item's caption comes from the state, so it can read differently depending on
        // the page's background.
        action(QStringLiteral("mnuLayerChange"))->setText(st.layerChangeCaption);
        set("mnuLayerDelete", st.layerDeleteVisible);
        set("mnuLHipen1", st.pasteVisible);
        set("mnuLPost", st.pasteVisible);
        break;
    }
    // With showMenus false the items are set up but no menu appears.
    if (m && showMenus) m->exec(QCursor::pos());
}

void MainWindow::showMessage(const QString& title, const QString& text) {
    // A message is an ask with only an OK button, so it waits for the user.
    editor.module.ask(title, text, IconExclamation, ButtonsOK, DefaultFirst);
}

QString MainWindow::openFileDialog(const QString& title, const QString& folder,
                                   const QString& name) {
    // The override gets only the save flag and title; folder and name are not passed on.
    if (fileDialogOverride) return fileDialogOverride(false, title);
    QFileDialog dlg(this, title, folder, QStringLiteral("ZEP파일(zep) (*.zep)"));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.selectFile(name);
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()
               ? dlg.selectedFiles().first()
               : QString();
}

QString MainWindow::saveFileDialog(const QString& title, const QString& folder,
                                   const QString& name) {
    if (fileDialogOverride) return fileDialogOverride(true, title);
    QFileDialog dlg(this, title, folder, QStringLiteral("ZEP파일(zep) (*.zep)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // Clearing DontConfirmOverwrite makes the dialog ask before replacing an existing file.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, false);
    dlg.selectFile(name);
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()
               ? dlg.selectedFiles().first()
               : QString();
}

std::optional<ExportChoice> MainWindow::runExportDialog(const QString& folder,
                                                        const QString& name) {
    if (exportDialogOverride) return exportDialogOverride(folder, name);
    struct Format {
        QString filter, suffix;
    };
    // Order matters: the first entry is the default filter, default suffix and the .pdf name
    // proposed below.
    const QList<Format> formats = {{QStringLiteral("PDF 문서 (*.pdf)"), QStringLiteral("pdf")},
                                   {QStringLiteral("PNG 그림 (*.png)"), QStringLiteral("png")},
                                   {QStringLiteral("SVG 그림 (*.svg)"), QStringLiteral("svg")}};
    QFileDialog dlg(this, QStringLiteral("내보내기"), folder);
    dlg.setObjectName(QStringLiteral("dlg내보내기"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const Format& f : formats)
        filters << f.filter;
    dlg.setNameFilters(filters);
    dlg.setDefaultSuffix(formats[0].suffix);
    // Switching filters changes the default suffix, so a name typed without an extension takes the
    // chosen format's.
    connect(&dlg, &QFileDialog::filterSelected, &dlg, [&](const QString& filter) {
        for (const Format& f : formats)
            if (f.filter == filter) dlg.setDefaultSuffix(f.suffix);
    });
    dlg.selectFile(name + QStringLiteral(".pdf"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    ExportChoice c;
    c.path = dlg.selectedFiles().first();
    // A name without one of the three extensions takes the chosen format's.
    const QString ext = QFileInfo(c.path).suffix().toLower();
    // A name with another extension keeps it and gains the chosen one, e.g. "label.txt" under the
    // PNG filter becomes "label.txt.png".
    if (ext != "pdf" && ext != "png" && ext != "svg") {
        for (const Format& f : formats)
            if (f.filter == dlg.selectedNameFilter()) c.path += QLatin1Char('.') + f.suffix;
    }
    if (QFileInfo(c.path).suffix().toLower() == QLatin1String("png")) {
        bool ok = false;
        // The dpi question is asked only for PNG, between 1 and 2400, starting from the last value
        // used; cancelling it abandons the export.
        const int dpi = QInputDialog::getInt(
            this, QStringLiteral("내보내기"),
            QStringLiteral("PNG 그림의 해상도 (dpi, 1-2400):\n96은 화면 크기, 300은 인쇄용입니다."),
            exportDpi_, 1, 2400, 1, &ok);
        if (!ok) return std::nullopt;
        exportDpi_ = dpi;
    }
    // PDF and SVG choices carry the stored dpi as well.
    c.dpi = exportDpi_;
    return c;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    // The drag is accepted as soon as one local file is a document or a picture.
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile() && dropKindOf(u.toLocalFile()) != DropKind::Other) {
            e->acceptProposedAction();
            return;
        }
    e->ignore();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* e) {
    e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    QStringList pictures, others;
    QString document;
    for (const QUrl& u : e->mimeData()->urls()) {
        const QString path = u.isLocalFile() ? u.toLocalFile() : u.toString();
        // Anything not a local file counts as Other and ends up in the list reported after the
        // drop.
        switch (u.isLocalFile() ? dropKindOf(path) : DropKind::Other) {
        case DropKind::Document:
            // Only the first document dropped is kept.
            if (document.isEmpty()) document = path;
            break;
        case DropKind::Picture:
            pictures << path;
            break;
        case DropKind::Other:
            others << path;
            break;
        }
    }
    // A drop holding only other files is refused without a message.
    if (document.isEmpty() && pictures.isEmpty()) return e->ignore();
    e->acceptProposedAction();
    activateWindow();
    // A mouse gesture still in progress on the page is cancelled, so the drop does not mix with
    // it.
    if (editor.captured()) editor.cancelGesture();
    // The drop returns to the dragging program first; prompts come after.
    const QPoint at = e->position().toPoint();
    QMetaObject::invokeMethod(
        this,
        [this, document, pictures, others, at] {
            if (!document.isEmpty()) {
                // A document replaces the page; pictures dropped with it are not placed.
                files.OpenDropped(document);
                return;
            }
            // The drop point is in window coordinates; mapping it to the surface decides whether
            // it landed on the page.
            const QPoint onSurface = view_->surface()->mapFrom(this, at);
            const double z = editor.z();
            const PageSetup& pg = editor.doc().page;
            // Off the page: where the picture tool puts a picture.
            const QPointF onPage = view_->surface()->rect().contains(onSurface)
                                       ? PageSurface::toTwips(onSurface)
                                       : QPointF(decimalOf(pg.marginLeft) * z + 100,
                                                 decimalOf(pg.marginTop) * z + 100);
            // Every picture goes to the editor with one point, on the page or at the margin
            // position computed above.
            editor.dropPictures(pictures, onPage);
            // The skipped files are reported only after the pictures are placed.
            if (!others.isEmpty())
                showMessage(
                    QStringLiteral("그림 넣기"),
                    QStringLiteral("다음 파일은 그림이나 문서가 아니어서 넣지 않았습니다:\n") +
                        others.join('\n'));
        },
        Qt::QueuedConnection);
}

void MainWindow::setBusy(bool busy) {
    if (busy) {
        // Calls nest: busy twice then idle once keeps the wait cursor, and the second idle
        // restores it. An extra idle at depth 0 does nothing.
        if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void MainWindow::overlayChanged() {
    // The host is set in the constructor before the view and strip exist, so each notice checks
    // for them.
    if (view_) view_->surface()->overlayChanged();
    if (colourStrip_) colourStrip_->refresh();
}

void MainWindow::objectChanged(ObjectId id) {
    if (view_) view_->surface()->objectChanged(id);
}

void MainWindow::pageChanged(const QRectF& damaged) {
    if (view_) view_->surface()->documentChanged(damaged);
    if (colourStrip_) colourStrip_->refresh();
}

void MainWindow::layoutChanged() {
    if (view_) view_->relayout();
}

void MainWindow::statusChanged() {
    if (status_) status_->update();
}

void MainWindow::titleChanged() {
    // A changed document shows a star after its name until it is saved.
    setWindowTitle(editor.isModified() ? editor.title + QLatin1Char('*') : editor.title);
}

void MainWindow::toolChanged() {
    for (auto it = toolButtons_.begin(); it != toolButtons_.end(); ++it)
        if (it.value()->isCheckable()) it.value()->setChecked(it.key() == editor.activeTool);
    if (colourStrip_) colourStrip_->refresh();
    // PointerCustom shows the eyedropper cursor loaded through the program's path; Cross and Text
    // get the standard cursors and anything else the arrow.
    if (view_ && editor.pointer == PointerCustom)
        view_->surface()->setCursor(eyedropperCursor(editor.module.gAppPath));
    else if (view_)
        view_->surface()->setCursor(editor.pointer == PointerCross  ? Qt::CrossCursor
                                    : editor.pointer == PointerText ? Qt::IBeamCursor
                                                                    : Qt::ArrowCursor);
}

void MainWindow::zoomBoxChanged() {
    // Blocked so writing the editor's own text into the box is not fed back to zoomBoxEdited.
    const QSignalBlocker block(cbo확대축소_);
    cbo확대축소_->setEditText(editor.zoomBoxText);
}

void MainWindow::dataChanged() {
    // The row chooser refreshes even with no data merged.
    if (rowChooser_) rowChooser_->refresh();
    if (!editor.merge().active()) return;
    // Fields naming no column are drawn as typed; say so once per name.
    editor.shown(); // lists the unknown names of the row now shown
    QStringList fresh;
    // toldFields_ lives as long as the window. A field named "price" with no such column is
    // reported on the first row shown, not again as rows change.
    for (const QString& f : editor.merge().unknownFields())
        if (!toldFields_.contains(f)) {
            toldFields_.insert(f);
            fresh << f;
        }
    if (fresh.isEmpty()) return;
    const DataTable* t = editor.merge().table();
    // With no table loaded, the list of columns in the message is empty.
    showMessage(QStringLiteral("데이터 열기"),
                QStringLiteral("데이터에 다음 열이 없어 필드를 쓴 그대로 보입니다: %1\n\n"
                               "데이터의 열: %2\n필드의 이름을 열 이름과 똑같이 고치십시오.")
                    .arg(fresh.join(QStringLiteral(", ")),
                         t ? t->columns.join(QStringLiteral(", ")) : QString()));
}

void MainWindow::openDataFile() {
    const QString title = QStringLiteral("데이터 열기");
    QString path;
    if (fileDialogOverride) {
        path = fileDialogOverride(false, title);
    } else {
        // The start folder is the data file's folder, else the document's folder, else the home
        // folder.
        const QString start =
            !editor.doc().dataFile.isEmpty() ? QFileInfo(editor.doc().dataFile).absolutePath()
            : !editor.fileName.isEmpty()     ? QFileInfo(editor.fileName).absolutePath()
                                             : QDir::homePath();
        path = QFileDialog::getOpenFileName(
            this, title, start, QStringLiteral("표 데이터 (*.csv *.tsv *.txt);;모든 파일 (*)"));
    }
    if (path.isEmpty()) return;
    // A file the editor cannot open ends the command here without a summary.
    if (!editor.openDataFile(path)) return;
    const DataTable* t = editor.merge().table();
    if (!t) return;
    QString text = QStringLiteral("%1\n\n행 %2개, 열 %3개 (%4)\n열: %5")
                       .arg(QFileInfo(path).fileName())
                       .arg(t->rowCount())
                       .arg(t->columns.size())
                       .arg(t->encoding, t->columns.join(QStringLiteral(", ")));
    // A table with a header line but no rows gets an extra hint in the same message.
    if (t->rowCount() == 0)
        text += QStringLiteral("\n\n제목 줄만 있고 행이 없습니다. 목록에 상품을 한 줄에 하나씩 "
                               "적어 저장한 다음 다시 여십시오.");
    showMessage(title, text);
}

void MainWindow::batchPrint() {
    runBatchPrint(this, editor);
}

void MainWindow::batchExport() {
    runBatchExport(this, editor);
}

void MainWindow::pasteStateChanged() {
    // The paste menu item and command button 9 are always set from the same editor state, so they
    // stay in step.
    action(QStringLiteral("mnu붙이기"))->setEnabled(editor.pasteEnabled());
    commandButtons_[9]->setEnabled(editor.pasteEnabled());
}

} // namespace zep
