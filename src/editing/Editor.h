#pragma once
// The main window's logic without widgets: the one document, its undo
// history, the selection, the tools, the zoom and the pointer and keyboard
// handlers. Windows turn their events into calls here and show the state;
// dialogs are reached through the host and return values, which the editor
// turns into commands.
#include "editing/ClipBuffer.h"
#include "editing/Commands.h"
#include "editing/DataMerge.h"
#include "editing/DialogValues.h"
#include "editing/Selection.h"
#include "editing/ZepModule.h"
#include "model/Document.h"

#include <QLineF>
#include <QPointF>
#include <QString>
#include <QUndoStack>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zep {

class Editor;
class Gesture;

enum class ContextMenu { Object, Picture, Background };

// Items of the context menus as the press left them.
struct ContextMenuState {
    bool sizeEditVisible = false; // mnuOEHipen1, mnuObjectSizeEdit
    bool upEnabled = true;        // mnuOPageUp, mnuOUp (or the picture menu's)
    bool downEnabled = true;      // mnuOPageDown, mnuODown
    QString layerChangeCaption;   // mnuLayerChange
    bool layerDeleteVisible = false;
    bool pasteVisible = false; // mnuLHipen1, mnuLPost
};

// What the editor needs from the windows around it. Every call returns after
// the modal window it opens has closed; dialogs return the values chosen, or
// nothing when cancelled.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    virtual std::optional<TextChoice> runTextDialog(Editor& editor, const TextChoice& start,
                                                    bool isNew) = 0;
    // The picture chooser; returns the chosen file's full path or "" on cancel.
    virtual QString runPictureChooser(const QString& start) = 0;
    virtual std::optional<LineLook> runLineDialog(Editor&, const LineLook&) { return {}; }
    virtual std::optional<ShapeLook> runShapeDialog(Editor&, const ShapeLook&) { return {}; }
    // The barcode dialog; isNew when it places a barcode just drawn.
    virtual std::optional<BarcodeChoice> runBarcodeDialog(Editor&, const BarcodeChoice&,
                                                          bool isNew) {
        (void)isNew;
        return {};
    }
    virtual std::optional<PageSetup> runPageSetup(Editor&, const PageSetup&) { return {}; }
    // The size dialog on an object; returns the object resized.
    virtual std::optional<ObjectData> runSizeDialog(Editor&, const ObjectData&) { return {}; }
    virtual void showContextMenu(Editor&, ContextMenu, const ContextMenuState&) {}
    virtual void showHelp() {}
    // A message in the program's voice (title, text), OK only.
    virtual void showMessage(const QString& title, const QString& text) = 0;
    virtual QString openFileDialog(const QString& title, const QString& folder,
                                   const QString& name) = 0;
    virtual QString saveFileDialog(const QString& title, const QString& folder,
                                   const QString& name) = 0;
    virtual void setBusy(bool) {}
    // Where and how to export, starting in folder with name; nothing on cancel.
    virtual std::optional<ExportChoice> runExportDialog(const QString& folder,
                                                        const QString& name) {
        (void)folder, (void)name;
        return std::nullopt;
    }

    // Notifications for repainting. pageChanged: the document changed within
    // damaged (page twips at 100 %; a null rectangle means the whole page).
    // overlayChanged: only what lies over the page (selection marks, a
    // gesture's outline or preview).
    virtual void pageChanged(const QRectF& damaged = {}) { (void)damaged; }
    virtual void overlayChanged() {}
    // An object was added, changed or removed (before pageChanged for it).
    virtual void objectChanged(ObjectId) {}
    virtual void layoutChanged() {} // zoom or paper: surface size, rulers
    virtual void statusChanged() {} // the coordinate labels
    virtual void titleChanged() {}
    virtual void toolChanged() {}    // palette state, pointer
    virtual void zoomBoxChanged() {} // the zoom box's text was set by the program
    virtual void pasteStateChanged() {}
    // The data table or the row shown changed (the row chooser follows).
    virtual void dataChanged() {}
};

// The busy pointer for as long as a command runs, restored on every way out.
struct BusyScope {
    EditorHost* host;
    explicit BusyScope(EditorHost* h) : host(h) {
        if (host) host->setBusy(true);
    }
    ~BusyScope() {
        if (host) host->setBusy(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// Buttons of the tool palette (index as the program uses it).
enum Tool : int {
    ToolNone = 0,
    ToolSelect = 1,
    ToolBringForward = 2,
    ToolSendBackward = 3,
    ToolBackground = 5,
    ToolPicture = 6,
    ToolText = 7,
    ToolLine = 9,
    ToolRectangle = 10,
    ToolCircle = 11,
    ToolOval = 12,
    ToolBarcode = 13
};
bool isCheckTool(int tool);

// The drawing tools that drag out a box or a line.
inline bool isDrawingTool(int tool) {
    return tool >= ToolLine && tool <= ToolBarcode;
}

// The outline of an object at zoom z as the selection shows it (a shape's
// one pixel inside its right and bottom edges), with its grips when asked.
SelectionMarks selectionMarksFor(const ObjectData& d, double z, bool withGrips);

// Pointer shapes of the page.
enum MousePointer : int { PointerArrow = 1, PointerCross = 2, PointerText = 3, PointerCustom = 99 };

enum MouseButton : int { ButtonLeft = 1, ButtonRight = 2, ButtonMiddle = 4 };
enum ShiftState : int { ShiftNone = 0, ShiftShift = 1, ShiftCtrl = 2, ShiftAlt = 4 };

// Key codes of keyPress (the program's own numbering).
enum KeyCode : int { KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyF1 = 112 };

enum class ColourSide { Fore, Back };

// What a file dropped on the window is: a document (by its .zep name or its
// first line), a picture the page takes, or neither.
enum class DropKind { Document, Picture, Other };
DropKind dropKindOf(const QString& path);

class Editor {
public:
    explicit Editor(EditorHost* host = nullptr);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    void setHost(EditorHost* host) { host_ = host; }
    EditorHost* host() const { return host_; }

    ZepModule module;

    // ------------------------------------------------------------ document
    const Document& doc() const { return doc_; }
    // Replaces the document (New, Open, tests) with an empty history; the
    // result is the saved state. The selection and gestures end.
    void replaceDocument(Document doc);
    // What the page shows: the document with the shown row's values in its
    // fields when a data table is open, else the document itself. Hit-testing
    // and the selection marks use it too, so what is clicked is what is seen.
    const Document& shown() const { return merge_.shown(doc_); }

    // ------------------------------------------------------------ data
    const DataMerge& merge() const { return merge_; }
    // Reads a data file and links the document to it (one step). A file
    // that cannot be read is told and changes nothing. Returns success.
    bool openDataFile(const QString& path);
    // Unlinks the data file (one step).
    void closeDataFile();
    // Shows another row (from 0, clamped); a view change, not an edit.
    void showRow(int row);

    // The document's file; empty while untitled.
    QString fileName;
    QString title = QStringLiteral("Zephyra1.2");

    // ------------------------------------------------------------ history
    QUndoStack& undoStack() { return undo_; }
    const QUndoStack& undoStack() const { return undo_; }
    // Changed exactly when the document differs from the last saved or
    // opened state.
    bool isModified() const { return !undo_.isClean(); }
    void markSaved() { undo_.setClean(); }
    // Marks the document changed with no step to undo (a recovered document).
    void markUnsaved() { undo_.resetClean(); }
    // Runs a command; the one way the document changes.
    void push(QUndoCommand* command);
    CommandTarget commandTarget();

    // ------------------------------------------------------------ zoom
    int zoom() const { return zoom_; }
    double z() const { return zoom_ > 0 ? zoom_ / 100.0 : 1.0; }
    void applyZoom(int zoom);
    void setZoomTo75(); // as New and Open do
    QString zoomBoxText;
    bool pageVisible = true;
    void zoomBoxEdited(const QString& text);  // the change handler
    void zoomListChosen(const QString& text); // a list item was chosen
    void zoomButtonClicked(int button);       // 0 in, 1 out
    void setZoomBoxText(const QString& text); // program sets the text

    // ------------------------------------------------------------ selection
    ObjectId selection() const { return selected_; }
    const Object* selectedObject() const;
    void select(ObjectId id); // 0 deselects
    void deselect() { select(0); }
    // Selects the front-most object under an on-page point; keeps the
    // selection when nothing is there.
    void selectAt(QPointF onPage);
    // The dotted outline and grips as the page shows them now (on-page twips
    // at the zoom), including a gesture's outline.
    SelectionMarks marks() const;
    // The two status labels: position and size at 100 %.
    std::array<QString, 2> statusText;
    // The object a gesture is moving or resizing: the page leaves it out and
    // shows the outline instead. 0 when none.
    ObjectId hiddenObject() const;
    // A line or shape being drawn (at 100 %), not yet in the document.
    std::optional<ObjectData> beingDrawn() const;
    // Guide lines (on-page twips at the zoom) while a dragged object snaps.
    std::vector<QLineF> guides() const;

    // ------------------------------------------------------------ tools
    int activeTool = ToolSelect; // the check button that is down, 0 none
    int pointer = PointerArrow;  // the page's pointer shape
    void toolButtonClicked(int tool);
    void applyToolPointer(int tool);
    void pressToolSelect(); // the select tool goes down

    // ------------------------------------------------------------ pointer
    // Pointer events on the page surface in on-page twips (pixels × 15 at
    // the zoom). A press starts a gesture that lasts until its release.
    void pointerPress(QPointF pt, int button, int shift);
    void pointerMove(QPointF pt, int shift);
    void pointerRelease(QPointF pt, int button);
    void pointerDoubleClick(QPointF pt);
    // Ends any gesture without changing the document (a context menu or
    // dialog took the release).
    void cancelGesture();
    bool captured() const { return gesture_ != nullptr; }
    // Returns whether the key did something (help, or the selection moved).
    bool keyPress(int keyCode, int shift);

    // ------------------------------------------------------------ commands
    void deleteSelection(const QString& text = step::kDelete);
    void copySelection();
    void cutSelection();
    void paste();
    bool pasteEnabled() const { return !clip_.empty(); }
    void bringForward();
    void sendBackward();
    void bringToFront();
    void sendToBack();
    // The object's dialog (text, line or shape) on the selection.
    void editSelection();
    void sizeSelection();      // Size조절
    void restorePictureSize(); // 원래크기로...
    void changePicture();      // 그림바꾸기
    void changeBackground();   // 배경넣기 / 배경바꾸기
    void clearBackground();    // 배경삭제
    // Centres the selection on the margin box across, down or both; one step.
    void centreSelection(bool across, bool down);
    // Pictures dropped on the page at onPage (on-page twips at the zoom):
    // each becomes a picture object at its natural size, the first at the
    // point and each next one a little further on; all of them one step.
    // Files that cannot be read are told. Returns how many were added.
    int dropPictures(const QStringList& paths, QPointF onPage);
    // A barcode just drawn (its box at 100 %): the barcode dialog, started
    // from the last barcode's kind and data, and one step on OK. Without a
    // host it is placed as it is.
    void createBarcode(BarcodeObject b);
    // What the next barcode starts from: the last one placed or edited.
    BarcodeChoice lastBarcode;
    void setPageSetup(const PageSetup& page);
    // Opens the page setup dialog and applies its answer as one step.
    void pageSetupDialog();

    // ------------------------------------------------------------ colours
    ColourValue foreColour = 0;        // picForeColor
    ColourValue backColour = 0xFFFFFF; // picBackColor
    ColourSide colourMode = ColourSide::Fore;
    bool eyedropper = false;
    bool colourDragging = false; // the eyedropper's button is held on the page
    // The selection takes a colour on one side (a line's or shape's border
    // and a text's colour take the foreground; a shape's fill the
    // background). Returns whether the object changed. Calls within one
    // colour session merge into one step.
    bool applyColour(ColourSide side, ColourValue colour);
    void beginColourSession() { ++colourSession_; }

    // ------------------------------------------------------------ pictures
    QString pictureName, pictureFolder; // the chooser's last choice
    // The picture chooser, then the file loaded; null when cancelled or
    // unreadable (the user is told, under title). path gets the file.
    Picture choosePicture(const QString& start, const QString& title, QString* path);

    void notifyPage(const QRectF& damaged = {});
    void notifyOverlay();

private:
    EditorHost* host_ = nullptr;
    Document doc_;
    QUndoStack undo_;
    ObjectId selected_ = 0;
    int zoom_ = 0;
    ClipBuffer clip_;
    std::unique_ptr<Gesture> gesture_;
    int colourSession_ = 0;
    DataMerge merge_;
    QString mergePath_; // the file merge_'s table was read from

    // Reads the document's data file when it is not the one read; tells
    // the user when it cannot be read and report is set.
    void followDataFile(bool report);

    void objectChanged(ObjectId id, const QRectF& damaged);
    void showSelectionStatus();
    void createText(QPointF onPage);
    void insertPictureOrBackground(int tool);
    void openObjectMenu(ContextMenu menu);
    void openBackgroundMenu();
    void restack(int to);
    void pagePress(QPointF pt, int button);
    void textDialogOn(ObjectId id);
    void lineOrShapeDialogOn(ObjectId id);
    void barcodeDialogOn(ObjectId id);
    bool opensObjectMenu(const Object* o) const;
    ObjectId frontmostTextOrPicture(QPointF pt) const;
    void status();
};

} // namespace zep
