#pragma once
// frmZEP: the one document window. It owns the editor and the document for
// the run, lays out the menus, tool bars, page view and colour panel, and
// turns their events into editor calls.
#include "base/ProgramFolder.h"
#include "editing/Editor.h"
#include "editing/FileCommands.h"
#include "editing/RecentDocuments.h"
#include "editing/Recovery.h"
#include "platform/PrintSettings.h"

#include <QMainWindow>
#include <QMap>
#include <QSet>
#include <QTimer>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QToolBar;
class QToolButton;
class QFrame;
class QPrinter;

namespace zep {

class ColourStrip;
class PageView;
class StatusStrip;
class RowChooser;

class MainWindow : public QMainWindow, public EditorHost {
    Q_OBJECT
public:
    explicit MainWindow(const QString& appPath, QWidget* parent = nullptr);
    ~MainWindow() override;

    Editor editor;
    FileCommands files{editor, *this};
    // 파일 > 최근 문서; rebuilt each time the menu opens.
    RecentDocuments recent;
    void rebuildRecentMenu();
    FontRegistry* fonts = nullptr; // withdrawn on an orderly exit

    bool mvStarted = false;
    int mvScreenWidth = 0;

    // Named controls, for the commands and for tests.
    QAction* action(const QString& objectName) const;
    QMenu* menu(const QString& objectName) const;
    QToolBar* commandBar() const { return tlb메뉴_; }
    QToolBar* toolPalette() const { return tlb편집메뉴_; }
    QComboBox* zoomBox() const { return cbo확대축소_; }
    QToolButton* zoomButton(int k) const { return cmd확대축소_[k]; }
    PageView* pageView() const { return view_; }
    ColourStrip* colourStrip() const { return colourStrip_; }
    QAction* commandButton(int n) const { return commandButtons_.value(n); }
    QAction* toolButton(int n) const { return toolButtons_.value(n); }

    // First activation: the zoom list and a new document.
    void firstActivation();
    void FitToWorkArea();
    void RunToolbarButton(int button);
    void runShowHelp();
    // A document named on the command line, opened after the first activation.
    QString startFile;
    // Tests answer prompts and dialogs through these instead of windows.
    std::function<int(const PromptRequest&)> promptOverride;

    // EditorHost
    std::optional<TextChoice> runTextDialog(Editor& editor, const TextChoice& start,
                                            bool isNew) override;
    QString runPictureChooser(const QString& start) override;
    std::optional<PageSetup> runPageSetup(Editor& editor, const PageSetup& current) override;
    void showContextMenu(Editor& editor, ContextMenu menu, const ContextMenuState& state) override;
    void showHelp() override { runShowHelp(); }
    std::optional<LineLook> runLineDialog(Editor& ed, const LineLook& start) override;
    std::optional<ShapeLook> runShapeDialog(Editor& ed, const ShapeLook& start) override;
    std::optional<BarcodeChoice> runBarcodeDialog(Editor& ed, const BarcodeChoice& start,
                                                  bool isNew) override;
    std::optional<ObjectData> runSizeDialog(Editor& ed, const ObjectData& object) override;
    void showMessage(const QString& title, const QString& text) override;
    QString openFileDialog(const QString& title, const QString& folder,
                           const QString& name) override;
    QString saveFileDialog(const QString& title, const QString& folder,
                           const QString& name) override;
    void setBusy(bool busy) override;
    std::optional<ExportChoice> runExportDialog(const QString& folder,
                                                const QString& name) override;
    // Tests answer the export dialog through this.
    std::function<std::optional<ExportChoice>(const QString& folder, const QString& name)>
        exportDialogOverride;
    void pageChanged(const QRectF& damaged = {}) override;
    void overlayChanged() override;
    void objectChanged(ObjectId id) override;
    void layoutChanged() override;
    void statusChanged() override;
    void titleChanged() override;
    void toolChanged() override;
    void zoomBoxChanged() override;
    void pasteStateChanged() override;
    void dataChanged() override;

    // 파일 > 데이터 열기…, 일괄 인쇄…, 일괄 내보내기…
    void openDataFile();
    void batchPrint();
    void batchExport();

    // Hooks for tests: what the last context menu offered.
    ContextMenu lastMenu = ContextMenu::Object;
    ContextMenuState lastMenuState;
    bool showMenus = true; // false: record the menu state without opening it
    std::function<QString(const QString&)> pictureChooserOverride;
    std::function<std::optional<TextChoice>(Editor&, const TextChoice&, bool)> textDialogOverride;
    std::function<std::optional<BarcodeChoice>(Editor&, const BarcodeChoice&, bool)>
        barcodeDialogOverride;
    std::function<QString(bool save, const QString& title)> fileDialogOverride;
    // Page setup (frm용지설정) and printer setup (frmPrinterSelect): tests run
    // them through these instead of the modal windows.
    std::function<std::optional<PageSetup>(Editor&, const PageSetup&)> pageSetupOverride;
    std::function<void(Editor&, PrintSettings&)> printerSetupOverride;

    // Crash recovery: this run's copy of a changed document, written at most
    // recoveryDelayMs after a change (ZEPHYRA_RECOVERY_MS overrides it).
    RecoveryStore recovery;
    int recoveryDelayMs = 30000;
    // Offers the copy a run that did not end cleanly left behind; returns
    // whether it was recovered.
    bool offerRecovery();
    void writeRecovery();

    // The system printer's settings for the run, as the printer setup left them.
    PrintSettings printSettings;
    // Sets gPrintCancelled, runs the printer setup on printSettings; returns
    // whether the user confirmed (print only then).
    bool runPrinterSetup();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void buildMenus();
    void buildCommandBar();
    void buildToolPalette();
    void buildColourPanel();
    void buildContextMenus();
    void buildUndoActions(QMenu* edit);
    void undoStateChanged();
    void connectObjectCommands();
    QAction* addItem(QMenu* m, const QString& name, const QString& caption,
                     const QKeySequence& key = {});
    QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);

    QMap<QString, QAction*> actions_;
    QMap<QString, QMenu*> menus_;
    QMap<int, QAction*> commandButtons_;
    QMap<int, QAction*> toolButtons_;
    QToolBar* tlb메뉴_ = nullptr;
    QToolBar* tlb편집메뉴_ = nullptr;
    QComboBox* cbo확대축소_ = nullptr;
    QToolButton* cmd확대축소_[2] = {nullptr, nullptr};
    StatusStrip* status_ = nullptr;
    RowChooser* rowChooser_ = nullptr;
    // Field names already told to match no column, so each is told once.
    QSet<QString> toldFields_;
    PageView* view_ = nullptr;
    ColourStrip* colourStrip_ = nullptr;
    std::function<bool(QWidget*, Editor&, QPrinter&)> previousPrinterSetup_;
    int busyDepth_ = 0;
    int exportDpi_ = 96; // the last PNG resolution chosen
    bool closing_ = false;
    bool startFileOpened_ = false;
    QTimer recoveryTimer_;
};

} // namespace zep
