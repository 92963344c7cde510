/*
 * Turns pointer presses, keys, menu picks and dialog answers into undoable commands on the
 * document it holds, and tells its host, when there is one, what to repaint or refresh. Every
 * change is pushed onto the undo stack, and each command edits doc_ through commandTarget and
 * reports back to objectChanged. objectChanged rebuilds the filled-in copy, drops a vanished
 * selection and notifies the host. A press starts at most one Gesture, kept in gesture_ until the
 * release or a cancel. Hit tests, selection marks and status sizes read shown(), while the
 * commands edit doc_.
 */
#include "editing/Editor.h"

#include "base/Numbers.h"
#include "base/Units.h"
#include "editing/BarcodeDialogLogic.h"
#include "editing/Gestures.h"
#include "editing/HitTest.h"
#include "editing/LineShapeDialogLogic.h"
#include "editing/TextDialogLogic.h"
#include "model/Geometry.h"
#include "model/TextLayout.h"
#include "render/PageRenderer.h"
#include "render/Zoom.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace zep {

namespace {
// One screen pixel in twips: the hit tolerance, the inset of a shape's outline and the unit for
// drop offsets.
constexpr double kPixel = kTwipsPerPixel;

// A picture at its natural size, or a quarter of the printable width (height
// on a landscape page) when it is more than half the paper, as the picture
// tool places it.
PictureObject placedPicture(const QString& path, const Picture& pic, const PageSetup& pg,
                            double left, double top) {
    PictureObject p;
    p.path = path;
    p.picture = pic;
    p.left = left;
    p.top = top;
    // Fractions of a twip are dropped before comparing, so 3000.7 x 2000.2 twips becomes 3000 x
    // 2000.
    const double W0 = std::trunc(pic.naturalSizeTwips().width());
    const double H0 = std::trunc(pic.naturalSizeTwips().height());
    // Both sides must fit in half the paper: on a 12000 x 16000 page, a 3000 x 2000 picture keeps
    // its natural size.
    if (W0 <= pg.width / 2.0 && H0 <= pg.height / 2.0) {
        p.width = W0;
        p.height = H0;
    } else if (pg.width >= pg.height) {
        const double h = (pg.height - (pg.marginTop + pg.marginBottom)) / 4.0;
        p.height = editValue(h);
        // Landscape case: on a 16000 x 12000 page with top and bottom margins of 1000, h = 10000 /
        // 4 = 2500, so a 9000 x 6000 picture becomes 3750 x 2500; a zero height gives width 0
        // instead of dividing by it.
        p.width = editValue(H0 > 0 ? h / H0 * W0 : 0);
    } else {
        const double w = (pg.width - (pg.marginLeft + pg.marginRight)) / 4.0;
        p.width = editValue(w);
        // Portrait case: the width is a quarter of the printable width and the height follows the
        // picture's aspect ratio.
        p.height = editValue(W0 > 0 ? w / W0 * H0 : 0);
    }
    return p;
}
} // namespace

DropKind dropKindOf(const QString& path) {
    const QFileInfo fi(path);
    // Folders and missing paths are never documents or pictures.
    if (!fi.isFile()) return DropKind::Other;
    static const QStringList pictures = {"jpg", "jpeg", "gif", "bmp", "ico", "cur", "wmf", "png"};
    const QString ext = fi.suffix().toLower();
    // The suffix is lower-cased first, so "A.ZEP" also counts as a document.
    if (ext == QLatin1String("zep")) return DropKind::Document;
    if (pictures.contains(ext)) return DropKind::Picture;
    // A renamed document still starts with its page block.
    QFile f(path);
    // Only the first 14 bytes are read; a file that cannot be opened or is shorter falls through
    // to Other.
    if (f.open(QIODevice::ReadOnly) && f.read(14) == "BEGIN picLayer") return DropKind::Document;
    return DropKind::Other;
}

// These tools stay pressed in; bring-forward and send-backward act at once and are not among them.
bool isCheckTool(int tool) {
    return tool == ToolSelect || tool == ToolBackground || tool == ToolPicture ||
           tool == ToolText || isDrawingTool(tool);
}

SelectionMarks selectionMarksFor(const ObjectData& d, double z, bool withGrips) {
    SelectionMarks m;
    if (const auto* l = std::get_if<LineObject>(&d)) {
        // A line's outline runs from end to end, scaled by z; the true argument places the grips
        // for a line rather than a box.
        m.outline[0] = {z * l->x1, z * l->y1, z * l->x2, z * l->y2, true};
        if (withGrips) placeGrips(m, true);
        return m;
    }
    const QRectF b = boundsAt(d, z);
    // A shape's outline is pulled in one pixel on its right and bottom edges.
    if (std::holds_alternative<ShapeObject>(d))
        setOutlineRect(m, b.left(), b.top(), b.right() - kPixel, b.bottom() - kPixel);
    else
        setOutlineRect(m, b.left(), b.top(), b.right(), b.bottom());
    // Texts size themselves, so they have no grips.
    if (withGrips && !std::holds_alternative<TextObject>(d)) placeGrips(m, false);
    return m;
}

Editor::Editor(EditorHost* host) : host_(host) {}

Editor::~Editor() = default;

void Editor::notifyPage(const QRectF& damaged) {
    // Each notify does nothing when there is no host.
    if (host_) host_->pageChanged(damaged);
}

void Editor::notifyOverlay() {
    if (host_) host_->overlayChanged();
}

void Editor::status() {
    if (host_) host_->statusChanged();
}

// ---------------------------------------------------------------- document

void Editor::replaceDocument(Document doc) {
    // Gesture and selection go first, so nothing still refers to an object of the old document.
    gesture_.reset();
    selected_ = 0;
    colourDragging = false;
    colourMode = ColourSide::Fore;
    clip_.clear();
    if (host_) host_->pasteStateChanged();
    // The stack is cleared before the swap, because its commands point at doc_ and would otherwise
    // replay onto the new document.
    undo_.clear();
    doc_ = std::move(doc);
    // The new document counts as unmodified.
    undo_.setClean();
    merge_.invalidate();
    // report is true, so a data file that cannot be read is reported here, unlike after an undo.
    followDataFile(true);
    if (host_) host_->layoutChanged();
    notifyPage();
}

void Editor::followDataFile(bool report) {
    // Returns when the linked path is already the one followed, so repeated calls do not read the
    // file again.
    if (doc_.dataFile == mergePath_) return;
    mergePath_ = doc_.dataFile;
    std::shared_ptr<const DataTable> table;
    // An empty path, or a read that fails, leaves the table null, and the fields are shown as
    // typed.
    if (!mergePath_.isEmpty()) {
        DataReadResult r = readDataFile(mergePath_);
        if (r.ok())
            table = std::make_shared<const DataTable>(std::move(r.table));
        else if (report && host_)
            host_->showMessage(QStringLiteral("데이터 열기"),
                               r.error + QStringLiteral("\n\n문서는 필드를 쓴 그대로 보입니다."));
    }
    merge_.setTable(std::move(table));
    if (host_) host_->dataChanged();
}

bool Editor::openDataFile(const QString& path) {
    // The file is read first; when that fails, neither the link nor the table changes.
    DataReadResult r = readDataFile(path);
    if (!r.ok()) {
        if (host_) host_->showMessage(QStringLiteral("데이터 열기"), r.error);
        return false;
    }
    // With mergePath_ set first, followDataFile, reached again when the link command reports id 0,
    // finds the path already followed and keeps this table instead of reading the file a second
    // time.
    mergePath_ = path;
    merge_.setTable(std::make_shared<const DataTable>(std::move(r.table)));
    // When the document already links this path, the table is reloaded with no undo step.
    if (doc_.dataFile != path) push(new DataFileCommand(commandTarget(), doc_.dataFile, path));
    if (host_) host_->dataChanged();
    notifyPage();
    return true;
}

void Editor::closeDataFile() {
    if (doc_.dataFile.isEmpty()) return;
    // The table is dropped later, when the command reports id 0 and followDataFile sees the empty
    // path.
    push(new DataFileCommand(commandTarget(), doc_.dataFile, QString()));
}

void Editor::showRow(int row) {
    // setRow returns false when the clamped row is the one already shown, and then nothing is
    // repainted.
    if (!merge_.setRow(row)) return;
    if (host_) host_->dataChanged();
    notifyPage();
    notifyOverlay();
}

CommandTarget Editor::commandTarget() {
    // Every pushed command edits doc_ through this pointer and reports each change back to
    // objectChanged.
    return CommandTarget{
        &doc_, [this](ObjectId id, const QRectF& damaged) { objectChanged(id, damaged); }};
}

void Editor::push(QUndoCommand* command) {
    undo_.push(command);
}

// id 0 means a change to the document as a whole, such as the data link or the paper.
void Editor::objectChanged(ObjectId id, const QRectF& damaged) {
    QRectF area = damaged;
    if (id == 0) followDataFile(false); // an undone or redone link
    if (merge_.active()) {
        // A filled-in text may reach further than its fields: repaint what
        // the shown copy covered before and after.
        auto shownArea = [&](const Document* d) {
            const Object* o = d ? d->find(id) : nullptr;
            return o ? paintBounds(o->data) : QRectF();
        };
        // Read before invalidate(): after it, lastShown() returns null until shown() builds the
        // copy again.
        const QRectF before = shownArea(merge_.lastShown());
        merge_.invalidate();
        const QRectF after = shownArea(&shown());
        // A null area is kept null rather than grown to the object's bounds.
        if (!area.isNull()) area = area.united(before).united(after);
    }
    // The selection is dropped when the command removed its object, as when an add is undone.
    if (selected_ != 0 && !doc_.find(selected_)) selected_ = 0;
    if (id != 0 && id == selected_) showSelectionStatus();
    if (id == 0 && host_) host_->layoutChanged(); // the paper may have changed
    if (id != 0 && host_) host_->objectChanged(id);
    notifyPage(area);
}

// ---------------------------------------------------------------- zoom

void Editor::applyZoom(int zoom) {
    // Only the view changes: the host re-lays the page out and the overlay is redrawn, but no
    // command is pushed.
    zoom_ = zoom;
    if (host_) host_->layoutChanged();
    if (selected_) showSelectionStatus();
    // The document is as it was: the view draws it at the new zoom itself.
    notifyOverlay();
}

void Editor::setZoomTo75() {
    // setZoomBoxText ignores an unchanged text, so when the box already reads 75 the zoom is
    // applied directly.
    if (leadingNumber(zoomBoxText) == 75)
        zoomBoxEdited(zoomBoxText);
    else
        setZoomBoxText(QStringLiteral("75"));
}

void Editor::setZoomBoxText(const QString& text) {
    if (text == zoomBoxText) return; // an unchanged text raises no change
    zoomBoxText = text;
    if (host_) host_->zoomBoxChanged();
    zoomBoxEdited(text);
}

void Editor::zoomBoxEdited(const QString& text) {
    zoomBoxText = text;
    // Text that gives no zoom is kept in the box, but the zoom stays as it is.
    const auto z = zoomForTypedText(text, zoom_);
    if (!z) return;
    // When zooming in, pageVisible is false through applyZoom's host calls and is set back
    // afterwards.
    if (*z > zoom_) pageVisible = false;
    applyZoom(*z);
    pageVisible = true;
    notifyOverlay();
}

void Editor::zoomListChosen(const QString& text) {
    // Unlike typed text, a list choice is stored in the box only when it gives a zoom.
    const auto z = zoomForListChoice(text, zoom_);
    if (!z) return;
    zoomBoxText = text;
    if (*z > zoom_) pageVisible = false;
    applyZoom(*z);
    pageVisible = true;
    notifyOverlay();
}

void Editor::zoomButtonClicked(int button) {
    const auto t = zoomButtonText(button, zoomBoxText);
    // A button that yields no text changes nothing.
    if (t) setZoomBoxText(*t);
}

// ---------------------------------------------------------------- selection

const Object* Editor::selectedObject() const {
    return doc_.find(selected_);
}

void Editor::select(ObjectId id) {
    // An id missing from the document clears the selection; the overlay is redrawn either way.
    selected_ = doc_.find(id) ? id : 0;
    if (selected_) showSelectionStatus();
    notifyOverlay();
}

void Editor::selectAt(QPointF pt) {
    // The hit test runs on the shown copy; a miss leaves the selection as it was, so callers
    // deselect first.
    const ObjectId hit = frontmostAt(shown(), pt.x(), pt.y(), z(), kPixel);
    if (hit) select(hit);
}

void Editor::showSelectionStatus() {
    const Object* o = selectedObject();
    if (!o) return;
    if (const auto* l = o->as<LineObject>()) {
        // A line shows its start point and the absolute sizes of its extents, in twips without
        // zoom.
        statusText[0] = wholeText(l->x1) + ", " + wholeText(l->y1);
        statusText[1] =
            wholeText(std::fabs(l->x2 - l->x1)) + " x " + wholeText(std::fabs(l->y2 - l->y1));
    } else {
        const double zz = z();
        const QRectF b = boundsAt(o->data, zz);
        // Other objects are measured at the zoom and divided back: at zoom 2, a screen left of
        // 2000 shows as 1000.
        statusText[0] = wholeText(b.left() / zz) + ", " + wholeText(b.top() / zz);
        statusText[1] = wholeText(b.width() / zz) + " x " + wholeText(b.height() / zz);
    }
    status();
}

SelectionMarks Editor::marks() const {
    SelectionMarks m;
    // A running gesture's own marks take the place of the selection's.
    if (gesture_ && gesture_->decorate(m)) return m;
    if (const Object* o = shown().find(selected_)) return selectionMarksFor(o->data, z(), true);
    return m;
}

ObjectId Editor::hiddenObject() const {
    return gesture_ ? gesture_->hiddenObject() : 0;
}

std::optional<ObjectData> Editor::beingDrawn() const {
    return gesture_ ? gesture_->preview() : std::nullopt;
}

std::vector<QLineF> Editor::guides() const {
    return gesture_ ? gesture_->guides() : std::vector<QLineF>{};
}

// ---------------------------------------------------------------- tools

void Editor::applyToolPointer(int tool) {
    // Tools not named here keep the current pointer, but the host is still told.
    if (tool == ToolSelect)
        pointer = PointerArrow;
    else if (tool == ToolBackground || tool == ToolPicture || isDrawingTool(tool))
        pointer = PointerCross;
    else if (tool == ToolText)
        pointer = PointerText;
    if (host_) host_->toolChanged();
}

void Editor::pressToolSelect() {
    activeTool = ToolSelect;
    applyToolPointer(ToolSelect);
}

void Editor::toolButtonClicked(int tool) {
    // Restacking acts on the selection and leaves the active tool as it is.
    if (tool == ToolBringForward) return bringForward();
    if (tool == ToolSendBackward) return sendBackward();
    if (!isCheckTool(tool)) return;
    // Choosing any check tool switches the eyedropper off.
    eyedropper = false;
    if (activeTool != tool) {
        activeTool = tool;
        applyToolPointer(tool);
        // The picture and background tools open the chooser at once.
        if (tool == ToolBackground || tool == ToolPicture) insertPictureOrBackground(tool);
    } else {
        // Clicking the active tool again returns to the select tool.
        pressToolSelect();
    }
}

void Editor::createText(QPointF pt) {
    fillFontNames(module);
    bool brush = false;
    // The first font name is used when any installed name equals it after trimming; otherwise the
    // second.
    for (const QString& f : module.gFontNames)
        if (f.trimmed() == QStringLiteral("평붓")) brush = true;
    TextObject t;
    t.caption.clear();
    t.colour = foreColour;
    t.fontName = brush ? QStringLiteral("평붓") : QStringLiteral("굴림체");
    t.fontSize = 72;
    t.left = editValue(pt.x() / z());
    t.top = editValue(pt.y() / z());
    std::optional<TextChoice> choice;
    // Without a host there is no choice, so nothing is added.
    if (host_) choice = host_->runTextDialog(*this, textChoiceFrom(t), true);
    // The tool returns to select whether the dialog was accepted or cancelled.
    pressToolSelect();
    // A cancelled dialog, or text that is blank after trimming, adds nothing.
    if (!choice || trimBlanks(choice->text).isEmpty()) {
        deselect();
        return;
    }
    auto* cmd = new AddObjectCommand(commandTarget(), Object{0, applyTextChoice(t, *choice)},
                                     step::kCreate);
    push(cmd);
    // The new id is read from the command after push has added the object.
    select(cmd->objectId());
}

Picture Editor::choosePicture(const QString& start, const QString& title, QString* path) {
    const QString chosen = host_ ? host_->runPictureChooser(start) : QString();
    if (path) *path = chosen;
    // A cancelled or blank choice returns a null picture and shows no message.
    if (chosen.trimmed().isEmpty()) return {};
    QString error;
    const Picture pic = Picture::load(chosen, &error);
    if (pic.isNull() && host_)
        host_->showMessage(title,
                           QStringLiteral("'%1' 그림을 열 수 없습니다: %2").arg(chosen, error));
    if (!pic.isNull()) {
        // Both separators are searched: "C:\pics\a.png" gives folder "C:\pics\" and name "a.png";
        // with no separator, -1 + 1 = 0 leaves the folder empty.
        const int slash = std::max(chosen.lastIndexOf('/'), chosen.lastIndexOf('\\'));
        pictureFolder = chosen.left(slash + 1);
        pictureName = chosen.mid(slash + 1);
    }
    return pic;
}

void Editor::insertPictureOrBackground(int tool) {
    // The background tool starts from the current background's file when there is one.
    const QString start = (tool == ToolBackground && !doc_.background.path.trimmed().isEmpty())
                              ? doc_.background.path
                              : pictureFolder;
    QString path;
    const Picture pic = choosePicture(start, QStringLiteral("그림"), &path);
    // A cancelled chooser skips to pressToolSelect and adds nothing.
    if (!path.trimmed().isEmpty()) {
        // Nothing is added and the tool stays down, as after any failed step.
        if (pic.isNull()) return;
        if (tool == ToolPicture) {
            const PageSetup& pg = doc_.page;
            // 100 screen twips inside the margin corner at the zoom in use.
            const PictureObject p =
                placedPicture(path, pic, pg, editValue(decimalOf(pg.marginLeft) + 100 / z()),
                              editValue(decimalOf(pg.marginTop) + 100 / z()));
            auto* cmd = new AddObjectCommand(commandTarget(), Object{0, p}, step::kCreate);
            push(cmd);
            select(cmd->objectId());
        } else if (path != doc_.background.path) {
            push(new BackgroundCommand(commandTarget(), doc_.background, Background{path, pic},
                                       step::kBackground));
        }
    }
    pressToolSelect();
    notifyOverlay();
}

// ---------------------------------------------------------------- pointer

ObjectId Editor::frontmostTextOrPicture(QPointF pt) const {
    // Walks from the end of the list, where the front-most object is, skipping every kind but
    // texts and pictures; returns 0 when nothing is hit.
    const auto& list = shown().objects();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->kind() != ObjectKind::Text && it->kind() != ObjectKind::Picture) continue;
        if (objectHit(it->data, pt.x(), pt.y(), z(), kPixel)) return it->id;
    }
    return 0;
}

void Editor::openObjectMenu(ContextMenu menu) {
    ContextMenuState st;
    const int pos = doc_.indexOf(selected_);
    const Object* o = selectedObject();
    st.sizeEditVisible = o && o->kind() != ObjectKind::Text;
    // Forward is disabled for the last object in the list and backward for the first.
    st.upEnabled = pos != doc_.count() - 1;
    st.downEnabled = pos != 0;
    if (host_) host_->showContextMenu(*this, menu, st);
}

void Editor::openBackgroundMenu() {
    ContextMenuState st;
    const bool none = doc_.background.path.isEmpty();
    st.layerChangeCaption = none ? QStringLiteral("배경넣기") : QStringLiteral("배경바꾸기");
    st.layerDeleteVisible = !none;
    st.pasteVisible = pasteEnabled();
    if (host_) host_->showContextMenu(*this, ContextMenu::Background, st);
}

void Editor::pointerPress(QPointF pt, int button, int shift) {
    (void)shift;
    if (gesture_) return; // a second button while one is held
    const SelectionMarks m = marks();
    // Grips are tried from last to first, so where two overlap the later one takes the press.
    for (int g = kGripCount - 1; g >= 0; --g) {
        const GripMark& k = m.grips[g];
        if (k.Visible && QRectF(k.Left, k.Top, kGripSize, kGripSize).contains(pt)) {
            gesture_ = startResize(*this, selected_, static_cast<Grip>(g), {k.Left, k.Top});
            notifyOverlay();
            return;
        }
    }
    // Texts and pictures take their own presses: the front-most object there
    // is selected, and dragged when it is a text or picture itself.
    const ObjectId target = frontmostTextOrPicture(pt);
    // The kind is read before deselecting. selectAt may pick a front-most object of any kind, and
    // the press is handled here only when that object has the same kind.
    if (target && activeTool == ToolSelect) {
        const ObjectKind kind = doc_.find(target)->kind();
        deselect();
        selectAt(pt);
        const Object* sel = selectedObject();
        if (sel && sel->kind() == kind) {
            // A left press with the arrow pointer drags; any other press holds an idle gesture so
            // that its release is still seen.
            if (button == ButtonLeft && pointer == PointerArrow) {
                gesture_ = startMove(*this, selected_, pt);
            } else {
                gesture_ = startIdle(*this);
                if (button == ButtonRight) {
                    openObjectMenu(kind == ObjectKind::Text ? ContextMenu::Object
                                                            : ContextMenu::Picture);
                    // The menu took the release.
                    gesture_.reset();
                }
            }
            notifyOverlay();
            return;
        }
    }
    // Anything else, including a text or picture under another tool, is handled as a press on the
    // page.
    pagePress(pt, button);
}

void Editor::pagePress(QPointF pt, int button) {
    if (activeTool == ToolLine) {
        deselect();
        gesture_ = startLine(*this, pt);
        return notifyOverlay();
    }
    if (activeTool >= ToolRectangle && activeTool <= ToolOval) {
        deselect();
        // Circle and oval map to their codes; any other tool in the range draws a rectangle.
        const int code = activeTool == ToolCircle ? ShapeCircle
                         : activeTool == ToolOval ? ShapeOval
                                                  : ShapeRectangle;
        gesture_ = startShape(*this, code, pt);
        return notifyOverlay();
    }
    if (activeTool == ToolBarcode) {
        deselect();
        gesture_ = startBarcode(*this, pt);
        return notifyOverlay();
    }
    // pointerRelease returns when no gesture is held, so this idle gesture is what lets a text
    // tool's release reach createText.
    gesture_ = startIdle(*this);
    if (eyedropper) {
        // Each press of the eyedropper is a step of its own.
        beginColourSession();
        colourDragging = true;
        return;
    }
    // Other tools, such as text, stop here with only the idle gesture.
    if (activeTool != ToolSelect) return;
    deselect();
    selectAt(pt);
    const Object* sel = selectedObject();
    if (button == ButtonLeft && pointer == PointerArrow) {
        // A left press on empty page leaves nothing selected and starts no drag.
        if (sel) gesture_ = startMove(*this, selected_, pt);
        notifyOverlay();
        return;
    }
    if (button == ButtonRight) {
        if (opensObjectMenu(sel))
            openObjectMenu(ContextMenu::Object);
        else
            openBackgroundMenu();
        gesture_.reset(); // the menu took the release
    }
}

void Editor::pointerMove(QPointF pt, int shift) {
    // While a gesture drags an object, the pointer position is not written to the status.
    const bool objectDrag = gesture_ && gesture_->hiddenObject() != 0;
    if (!objectDrag) {
        statusText[0] = wholeText(pt.x() / z()) + ", " + wholeText(pt.y() / z());
        status();
    }
    if (gesture_) gesture_->move(pt, shift);
}

void Editor::pointerRelease(QPointF pt, int button) {
    (void)button;
    if (!gesture_) return;
    // The gesture is taken out before release, so release and createText's dialog run with no
    // gesture held.
    std::unique_ptr<Gesture> g = std::move(gesture_);
    colourDragging = false;
    g->release(pt);
    // The text tool places its new text at the release point.
    if (activeTool == ToolText) createText(pt);
    notifyOverlay();
}

void Editor::cancelGesture() {
    gesture_.reset();
    colourDragging = false;
    notifyOverlay();
}

void Editor::pointerDoubleClick(QPointF pt) {
    if (activeTool != ToolSelect) return;
    const ObjectId target = frontmostTextOrPicture(pt);
    const Object* sel = selectedObject();
    const Object* t = doc_.find(target);
    // A double click on a text or picture of the selection's kind opens its dialog; otherwise it
    // goes by the selection alone.
    if (t && sel && sel->kind() == t->kind()) {
        if (sel->kind() == ObjectKind::Text)
            textDialogOn(selected_);
        else
            changePicture();
        return;
    }
    if (sel && (sel->kind() == ObjectKind::Line || sel->kind() == ObjectKind::Shape))
        lineOrShapeDialogOn(selected_);
    else if (sel && sel->kind() == ObjectKind::Barcode)
        barcodeDialogOn(selected_);
}

// Lines, shapes and barcodes share the object menu on a right press.
bool Editor::opensObjectMenu(const Object* o) const {
    return o && (o->kind() == ObjectKind::Line || o->kind() == ObjectKind::Shape ||
                 o->kind() == ObjectKind::Barcode);
}

void Editor::barcodeDialogOn(ObjectId id) {
    const Object* o = doc_.find(id);
    if (!o || !host_) return;
    // The object under id is taken to be a barcode; callers pass it only for the selected barcode.
    const BarcodeObject before = *o->as<BarcodeObject>();
    const auto choice = host_->runBarcodeDialog(*this, barcodeChoiceFrom(before), false);
    if (!choice) return;
    // Remembered even when nothing changed, so the next new barcode starts from this choice.
    lastBarcode = *choice;
    const BarcodeObject after = applyBarcodeChoice(before, *choice);
    if (!(after == before))
        push(new ChangeObjectCommand(commandTarget(), id, before, after, step::kBarcode));
    notifyOverlay();
}

void Editor::createBarcode(BarcodeObject b) {
    // Starts from the last barcode choice, but in the colour the barcode was drawn with.
    BarcodeChoice start = lastBarcode;
    start.colour = b.colour;
    b = applyBarcodeChoice(b, start);
    std::optional<BarcodeChoice> choice = start;
    // Without a host, the start choice is used as if accepted.
    if (host_) choice = host_->runBarcodeDialog(*this, start, true);
    pressToolSelect();
    if (!choice) {
        deselect();
        return;
    }
    lastBarcode = *choice;
    b = applyBarcodeChoice(b, *choice);
    // A click without a drag places the barcode at its usual size.
    if (b.width < 2 * kPixel || b.height < 2 * kPixel) {
        const QSizeF size = defaultBarcodeSize(b.symbology);
        b.width = size.width();
        b.height = size.height();
    }
    auto* cmd = new AddObjectCommand(commandTarget(), Object{0, b}, step::kCreate);
    push(cmd);
    select(cmd->objectId());
}

void Editor::textDialogOn(ObjectId id) {
    const Object* o = doc_.find(id);
    if (!o || !host_) return;
    const TextObject before = *o->as<TextObject>();
    const auto choice = host_->runTextDialog(*this, textChoiceFrom(before), false);
    if (!choice) return;
    // Text that is blank after trimming removes the object instead of changing it.
    if (trimBlanks(choice->text).isEmpty()) {
        // An emptied text goes, as the text dialog has always done.
        push(new RemoveObjectCommand(commandTarget(), id, step::kText));
        return;
    }
    const TextObject after = applyTextChoice(before, *choice);
    // An unchanged text pushes no step.
    if (after == before) return;
    push(new ChangeObjectCommand(commandTarget(), id, before, after, step::kText));
}

void Editor::lineOrShapeDialogOn(ObjectId id) {
    const Object* o = doc_.find(id);
    if (!o || !host_) return;
    if (const auto* l = o->as<LineObject>()) {
        const LineObject before = *l;
        const auto look = host_->runLineDialog(*this, lineLookFrom(before));
        if (!look) return;
        const LineObject after = applyLineLook(before, *look);
        if (!(after == before))
            push(new ChangeObjectCommand(commandTarget(), id, before, after, step::kLine));
    } else if (const auto* s = o->as<ShapeObject>()) {
        const ShapeObject before = *s;
        const auto look = host_->runShapeDialog(*this, shapeLookFrom(before));
        if (!look) return;
        const ShapeObject after = applyShapeLook(before, *look);
        if (!(after == before))
            push(new ChangeObjectCommand(commandTarget(), id, before, after, step::kShape));
    }
    notifyOverlay();
}

bool Editor::keyPress(int keyCode, int shift) {
    // F1 is always taken; the other keys return false so the host can handle them.
    if (keyCode == KeyF1) {
        if (host_) host_->showHelp();
        return true;
    }
    // Arrows move the selection only with no modifier or Shift alone, under the select tool, with
    // something selected and no gesture running.
    if ((shift != ShiftNone && shift != ShiftShift) || activeTool != ToolSelect) return false;
    if (keyCode < KeyLeft || keyCode > KeyDown) return false;
    const Object* o = selectedObject();
    if (!o || gesture_) return false;
    // A step is one (or a tenth of a) millimetre on the screen at this zoom.
    const double d = (shift == ShiftNone ? kTwipsPerMm : kTwipsPerMm / 10) / z();
    const double dx = keyCode == KeyLeft ? -d : keyCode == KeyRight ? d : 0;
    const double dy = keyCode == KeyUp ? -d : keyCode == KeyDown ? d : 0;
    ObjectData after = o->data;
    translate(after, dx, dy);
    push(new ChangeObjectCommand(commandTarget(), selected_, o->data, after, step::kMove,
                                 MergeNudge));
    return true;
}

// ---------------------------------------------------------------- commands

void Editor::deleteSelection(const QString& text) {
    if (!selectedObject()) return;
    // text names the undo step, such as the cut step.
    push(new RemoveObjectCommand(commandTarget(), selected_, text));
    selected_ = 0;
    notifyOverlay();
}

void Editor::copySelection() {
    BusyScope busy(host_);
    const Object* o = selectedObject();
    if (!o) return;
    // The copy goes into the editor's own clip, which paste reads back.
    clip_.object = o->data;
    if (host_) host_->pasteStateChanged();
}

void Editor::cutSelection() {
    BusyScope busy(host_);
    if (!selectedObject()) return;
    copySelection();
    deleteSelection(step::kCut);
}

void Editor::paste() {
    BusyScope busy(host_);
    if (clip_.empty()) return;
    ObjectData d = *clip_.object;
    // 100 screen twips inside the margin corner at the zoom in use.
    const double x0 = editValue(decimalOf(doc_.page.marginLeft) + 100 / z());
    const double y0 = editValue(decimalOf(doc_.page.marginTop) + 100 / z());
    const QPointF at = origin(d);
    // The whole object is moved first, so a line keeps its direction and length; then its start,
    // or left and top, is set to exactly x0, y0.
    translate(d, x0 - at.x(), y0 - at.y());
    std::visit(
        [&](auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, LineObject>) {
                o.x1 = x0;
                o.y1 = y0;
            } else {
                o.left = x0;
                o.top = y0;
            }
        },
        d);
    auto* cmd = new AddObjectCommand(commandTarget(), Object{0, d}, step::kPaste);
    push(cmd);
    select(cmd->objectId());
}

void Editor::restack(int to) {
    BusyScope busy(host_);
    const int from = doc_.indexOf(selected_);
    // A missing selection, a target outside the list or an unchanged place pushes nothing, so
    // bringForward on the front-most object does nothing.
    if (from < 0 || to < 0 || to >= doc_.count() || to == from) return;
    push(new RestackCommand(commandTarget(), selected_, from, to));
}

void Editor::bringForward() {
    restack(doc_.indexOf(selected_) + 1);
}

void Editor::sendBackward() {
    const int p = doc_.indexOf(selected_);
    if (p > 0) restack(p - 1);
}

void Editor::bringToFront() {
    restack(doc_.count() - 1);
}

void Editor::sendToBack() {
    if (selected_) restack(0);
}

void Editor::editSelection() {
    BusyScope busy(host_);
    if (activeTool != ToolSelect) return;
    const Object* o = selectedObject();
    if (!o) return;
    if (o->kind() == ObjectKind::Text)
        textDialogOn(selected_);
    else if (o->kind() == ObjectKind::Line || o->kind() == ObjectKind::Shape)
        lineOrShapeDialogOn(selected_);
    else if (o->kind() == ObjectKind::Barcode)
        barcodeDialogOn(selected_);
}

void Editor::sizeSelection() {
    BusyScope busy(host_);
    const Object* o = selectedObject();
    if (!o || !host_ || o->kind() == ObjectKind::Text) return;
    const ObjectId id = selected_;
    const ObjectData before = o->data;
    const auto after = host_->runSizeDialog(*this, before);
    // The object is looked up again after the dialog; an unchanged size pushes nothing.
    if (!after || !doc_.find(id) || *after == before) return;
    push(new ChangeObjectCommand(commandTarget(), id, before, *after, step::kResize));
}

void Editor::restorePictureSize() {
    BusyScope busy(host_);
    const Object* o = selectedObject();
    if (!o || o->kind() != ObjectKind::Picture) return;
    PictureObject p = *o->as<PictureObject>();
    const QSizeF natural = p.picture.naturalSizeTwips();
    // Truncated the same way placedPicture sizes a picture.
    p.width = std::trunc(natural.width());
    p.height = std::trunc(natural.height());
    if (p == *o->as<PictureObject>()) return;
    push(new ChangeObjectCommand(commandTarget(), selected_, o->data, p, step::kOriginalSize));
}

void Editor::changePicture() {
    BusyScope busy(host_);
    const Object* o = selectedObject();
    if (!o || o->kind() != ObjectKind::Picture || !host_) return;
    const ObjectId id = selected_;
    QString path;
    const Picture pic =
        choosePicture(o->as<PictureObject>()->path, QStringLiteral("그림바꾸기"), &path);
    if (pic.isNull()) return;
    // Looked up again after the chooser; choosing the same file pushes nothing.
    o = doc_.find(id);
    if (!o || o->as<PictureObject>()->path == path) return; // the same file again
    PictureObject p = *o->as<PictureObject>();
    p.path = path;
    p.picture = pic; // keeps its rectangle, stretched into it
    push(new ChangeObjectCommand(commandTarget(), id, o->data, p, step::kPicture));
}

void Editor::changeBackground() {
    BusyScope busy(host_);
    if (!host_) return;
    const QString start =
        doc_.background.path.trimmed().isEmpty() ? pictureFolder : doc_.background.path;
    QString path;
    const Picture pic = choosePicture(start, QStringLiteral("배경그림"), &path);
    // A failed load or the current file again pushes nothing.
    if (pic.isNull() || path == doc_.background.path) return;
    push(new BackgroundCommand(commandTarget(), doc_.background, Background{path, pic},
                               step::kBackground));
}

void Editor::clearBackground() {
    BusyScope busy(host_);
    if (doc_.background.isEmpty()) return;
    push(new BackgroundCommand(commandTarget(), doc_.background, Background{}, step::kBackground));
}

void Editor::centreSelection(bool across, bool down) {
    const Object* o = selectedObject();
    if (!o || gesture_) return;
    // On screen at the zoom, where a text's box is measured.
    const double zz = z();
    const PageSetup& pg = doc_.page;
    // The centre of the printable area: margins of 1000 on a 12000-wide page give x = (1000 +
    // 12000 - 1000) / 2 = 6000.
    const QPointF centre((decimalOf(pg.marginLeft) + pg.width - decimalOf(pg.marginRight)) / 2,
                         (decimalOf(pg.marginTop) + pg.height - decimalOf(pg.marginBottom)) / 2);
    // The bounds are taken at the zoom, where a text's box is measured, then divided back to
    // twips.
    const QPointF now = boundsAt(o->data, zz).center() / zz;
    const double dx = across ? centre.x() - now.x() : 0;
    const double dy = down ? centre.y() - now.y() : 0;
    ObjectData after = o->data;
    translate(after, dx, dy);
    // An object already centred pushes no step.
    if (after == o->data) return;
    push(new ChangeObjectCommand(commandTarget(), selected_, o->data, after, step::kCentre));
}

int Editor::dropPictures(const QStringList& paths, QPointF onPage) {
    BusyScope busy(host_);
    // Each next picture 20 screen pixels further down and right.
    const double step = 20 * kPixel / z();
    const QPointF at(onPage.x() / z(), onPage.y() / z());
    QStringList refused;
    int added = 0;
    ObjectId last = 0;
    // Only pictures that load count toward the offset, so the second good one is one step from the
    // first even if a failure came between.
    for (const QString& path : paths) {
        QString error;
        const Picture pic = Picture::load(path, &error);
        if (pic.isNull()) {
            refused << QStringLiteral("%1: %2").arg(path, error);
            continue;
        }
        const PictureObject p =
            placedPicture(path, pic, doc_.page, editValue(at.x() + added * step),
                          editValue(at.y() + added * step));
        // The macro opens at the first good picture, so all the added pictures undo as one step;
        // when none load, no macro is begun or ended.
        if (added == 0) undo_.beginMacro(step::kDrop);
        auto* cmd = new AddObjectCommand(commandTarget(), Object{0, p}, step::kCreate);
        push(cmd);
        last = cmd->objectId();
        ++added;
    }
    if (added > 0) {
        undo_.endMacro();
        pressToolSelect();
        // Only the last added picture is selected.
        select(last);
    }
    if (!refused.isEmpty() && host_)
        host_->showMessage(QStringLiteral("그림 넣기"),
                           QStringLiteral("다음 그림을 열 수 없어 넣지 않았습니다:\n") +
                               refused.join('\n'));
    return added;
}

void Editor::setPageSetup(const PageSetup& page) {
    // An unchanged page pushes nothing.
    if (page == doc_.page) return;
    push(new PageSetupCommand(commandTarget(), doc_.page, page));
}

void Editor::pageSetupDialog() {
    if (!host_) return;
    const auto page = host_->runPageSetup(*this, doc_.page);
    if (page) setPageSetup(*page);
}

// ---------------------------------------------------------------- colours

bool Editor::applyColour(ColourSide side, ColourValue colour) {
    const Object* o = selectedObject();
    if (!o) return false;
    // Only the low 24 bits are kept, so 0x12FF0000 becomes 0xFF0000.
    colour &= 0xFFFFFF;
    ObjectData after = o->data;
    const bool fore = side == ColourSide::Fore;
    ColourValue* target = nullptr;
    if (auto* l = std::get_if<LineObject>(&after)) {
        if (fore) target = &l->colour;
    } else if (auto* s = std::get_if<ShapeObject>(&after)) {
        // Only shapes take a back colour; a back choice on a line, text or barcode changes
        // nothing.
        target = fore ? &s->borderColour : &s->backColour;
    } else if (auto* t = std::get_if<TextObject>(&after)) {
        // Text labels are transparent: only their colour takes a colour.
        if (fore) target = &t->colour;
    } else if (auto* b = std::get_if<BarcodeObject>(&after)) {
        // Its bars; the ground stays clear, as a scanner needs it light.
        if (fore) target = &b->colour;
    }
    // A colour equal to the present one pushes no step.
    if (!target || *target == colour) return false;
    *target = colour;
    // The colour session is passed along with the change, and each eyedropper press begins a new
    // session.
    push(new ChangeObjectCommand(commandTarget(), selected_, o->data, after, step::kColour,
                                 MergeColour, colourSession_));
    return true;
}

} // namespace zep
