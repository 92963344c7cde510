/*
 * Carries out the file commands on the editor's one document. Open, New and drop first call
 * confirmDiscard, which can save before going on. The commands get a path from the host, read or
 * write through ReadDocument and WriteDocument, and pass the result to the editor. Opening ends in
 * adopt, which replaces the document, resets tool and zoom, and refreshes layout, page and title.
 * Saving ends in write, which makes the undo stack clean. The window title carries the file name
 * in brackets, and SaveDocument reads it back with nameFromTitle to decide whether a Save needs a
 * name first.
 */
#include "editing/FileCommands.h"

#include "base/ProgramFolder.h"
#include "editing/Editor.h"
#include "editing/RecentDocuments.h"
#include "model/Document.h"
#include "model/Page.h"
#include "model/ZepFile.h"
#include "render/Export.h"

#include <QFileInfo>

namespace zep {

// For example, titleFor("a.ZEP") gives kProductTitle followed by "[a.ZEP]".
QString titleFor(const QString& fileName) {
    return kProductTitle + "[" + fileName + "]";
}

// It drops the last character, taking it to be the closing bracket. For "Zephyra1.2[x.ZEP]" the
// bracket is at index 10 and the size is 17, so mid(11, 5) gives "x.ZEP".
QString nameFromTitle(const QString& title) {
    const int open = title.indexOf('[');
    // A title with no '[', or with '[' as its last character, yields an empty name.
    if (open < 0 || title.size() < open + 2) return {};
    return title.mid(open + 1, title.size() - open - 2);
}

bool FileCommands::confirmDiscard(const QString& title) {
    if (!ed_.isModified()) return true;
    const int a = ed_.module.ask(title, QStringLiteral("내용을 저장하시겠습니까?"), IconQuestion,
                                 ButtonsYesNoCancel, DefaultFirst);
    if (a == AnswerCancel) return false;
    // On Yes the save may fall through to Save As, which the user can cancel. The modified flag is
    // checked again so that anything short of a clean state stops the caller. On No the changes
    // are dropped and the caller goes on.
    if (a == AnswerYes) return SaveDocument() && !ed_.isModified();
    return true;
}

Document FileCommands::emptyA4() {
    Document d;
    PageSetup& p = d.page;
    // 737.1 twips on each side is 737.1 / 1440 × 25.4 ≈ 13.0 mm.
    p.marginTop = p.marginBottom = p.marginLeft = p.marginRight = 737.1f;
    ApplyPageSize(p, 210, 297);
    return d;
}

bool FileCommands::NewDocument() {
    BusyScope busy(&host_);
    if (!confirmDiscard(QStringLiteral("새파일"))) return false;
    ed_.title = titleFor(kUntitled);
    host_.titleChanged();
    // The page stays hidden through the dialog, the swap and the zoom reset. It is shown again
    // just before the final repaint.
    ed_.pageVisible = false;
    ed_.fileName.clear();
    Document d = emptyA4();
    // The paper of a new page is part of making it, not a step to undo.
    if (const auto page = host_.runPageSetup(ed_, d.page)) d.page = *page;
    // replaceDocument empties the history and makes this the saved state, so a fresh page is not
    // reported as modified.
    ed_.replaceDocument(std::move(d));
    ed_.activeTool = ToolSelect;
    ed_.applyToolPointer(ToolSelect);
    ed_.setZoomTo75();
    ed_.pageVisible = true;
    ed_.notifyPage();
    return true;
}

bool FileCommands::OpenDocument() {
    BusyScope busy(&host_);
    if (!confirmDiscard(QStringLiteral("파일열기"))) return false;
    const QString path = host_.openFileDialog(QStringLiteral("ZEP파일 읽기"),
                                              documentsFolder(ed_.module.gAppPath),
                                              QStringLiteral("ZEP파일"));
    if (path.isEmpty()) return false;
    // Only names ending in ZEP (a dot is not required) that exist are taken.
    if (path.right(3).toUpper() != QStringLiteral("ZEP") || !QFileInfo(path).isFile()) return false;
    return OpenPath(path);
}

// Does not prompt about unsaved changes. OpenDocument and OpenDropped do that before calling here.
bool FileCommands::OpenPath(const QString& path) {
    BusyScope busy(&host_);
    QString error;
    ReadReport report;
    Document d;
    const bool ok = ReadDocument(
        d, ed_.module.gAppPath, path, &error, &report,
        [this](const QString& c, double t, double n) { ed_.module.ShowProgress(c, t, n); });
    if (!ok) {
        // What could not be read is not adopted: the page on screen stays.
        host_.showMessage(QStringLiteral("파일열기"), error);
        return false;
    }
    // A damaged file opens untitled, so no Save can overwrite what is left of it.
    const bool damaged = !report.losses.isEmpty();
    // An empty path makes adopt title the document untitled and leave fileName empty, so
    // SaveDocument goes to Save As.
    adopt(std::move(d), damaged ? QString() : path);
    // The path goes on the recent list even when the file was damaged.
    if (recent) recent->add(path);
    QStringList notes;
    if (damaged)
        notes << QStringLiteral("'%1' 파일이 손상되어 읽은 만큼만 열었습니다. 원래 파일을 덮어쓰지 "
                                "않도록 제목없음으로 열었으니 다른 이름으로 저장하십시오:\n")
                         .arg(QFileInfo(path).fileName()) +
                     report.losses.join('\n');
    if (!report.missingPictures.isEmpty())
        notes << QStringLiteral("다음 그림 파일을 찾을 수 없습니다. 자리는 그대로 두었으니 파일을 "
                                "되돌려 놓으면 다시 보입니다:\n") +
                     report.missingPictures.join('\n');
    // Warnings come last, and all notes are joined with blank lines into a single message.
    notes << report.warnings;
    if (!notes.isEmpty())
        host_.showMessage(QStringLiteral("파일열기"), notes.join(QStringLiteral("\n\n")));
    return true;
}

// Reads the recovery copy but adopts it under documentPath, so a later Save writes the document's
// own file, not dataFile.
bool FileCommands::OpenRecovered(const QString& dataFile, const QString& documentPath) {
    BusyScope busy(&host_);
    QString error;
    ReadReport report;
    Document d;
    if (!ReadDocument(d, ed_.module.gAppPath, dataFile, &error, &report)) {
        host_.showMessage(QStringLiteral("복구"), error);
        return false;
    }
    adopt(std::move(d), documentPath);
    // Not saved anywhere yet: the flag stays up until the user saves.
    ed_.markUnsaved();
    // adopt announced the title while the history was still clean, so it is announced again now
    // that the flag is up.
    host_.titleChanged();
    return true;
}

void FileCommands::adopt(Document doc, const QString& path) {
    ed_.pageVisible = false;
    ed_.replaceDocument(std::move(doc));
    ed_.fileName = path;
    ed_.title = titleFor(path.isEmpty() ? kUntitled : path);
    ed_.activeTool = ToolSelect;
    ed_.applyToolPointer(ToolSelect);
    ed_.setZoomTo75();
    ed_.pageVisible = true;
    // The zoom and paper may have changed, so the layout is refreshed before the page repaints.
    host_.layoutChanged();
    ed_.notifyPage();
    host_.titleChanged();
}

bool FileCommands::SaveDocument() {
    BusyScope busy(&host_);
    // Both a title naming the untitled document and an empty fileName send the save through Save
    // As. A damaged file opened untitled is one such case.
    if (nameFromTitle(ed_.title) == kUntitled || ed_.fileName.isEmpty()) return SaveDocumentAs();
    return write(ed_.fileName);
}

bool FileCommands::SaveDocumentAs() {
    BusyScope busy(&host_);
    QString path = host_.saveFileDialog(QStringLiteral("ZEP파일 저장"),
                                        documentsFolder(ed_.module.gAppPath), kUntitled);
    if (path.isEmpty()) return false;
    // Appends ".ZEP" unless the last four characters already match, ignoring case. So "plan"
    // becomes "plan.ZEP" and "plan.zep" stays as it is.
    if (path.right(4).toUpper() != QStringLiteral(".ZEP")) path += QStringLiteral(".ZEP");
    if (!write(path)) return false;
    // The name and title change only after a successful write, so a failed Save As keeps the old
    // name.
    ed_.fileName = path;
    ed_.title = titleFor(path);
    host_.titleChanged();
    return true;
}

bool FileCommands::write(const QString& path) {
    QString error;
    const bool ok = WriteDocument(
        ed_.doc(), ed_.module.gAppPath, path, &error,
        [this](const QString& c, double t, double n) { ed_.module.ShowProgress(c, t, n); });
    if (!ok) {
        host_.showMessage(QStringLiteral("저장"), error);
        return false;
    }
    // Sets the undo stack's clean point, so isModified is false until the next command.
    ed_.markSaved();
    host_.titleChanged();
    if (recent) recent->add(path);
    return true;
}

bool FileCommands::OpenRecent(const QString& path) {
    // A file that is gone is taken off the list before the user is told, so it does not come back.
    if (!QFileInfo(path).isFile()) {
        if (recent) recent->remove(path);
        host_.showMessage(QStringLiteral("최근 문서"),
                          QStringLiteral("'%1' 파일을 찾을 수 없어 최근 문서 목록에서 뺐습니다. "
                                         "파일을 옮겼다면 열기로 새 자리에서 여십시오.")
                              .arg(path));
        return false;
    }
    return OpenDropped(path);
}

bool FileCommands::OpenDropped(const QString& path) {
    BusyScope busy(&host_);
    if (!confirmDiscard(QStringLiteral("파일열기"))) return false;
    return OpenPath(path);
}

bool FileCommands::ExportDocument() {
    const QFileInfo named(ed_.fileName);
    // The dialog starts in the document's own folder with its base name. An untitled document
    // starts in the documents folder under kUntitled.
    const QString folder =
        ed_.fileName.isEmpty() ? documentsFolder(ed_.module.gAppPath) : named.absolutePath();
    const QString name = ed_.fileName.isEmpty() ? kUntitled : named.completeBaseName();
    const auto choice = host_.runExportDialog(folder, name);
    if (!choice || choice->path.isEmpty()) return false;
    // The busy pointer is taken only after the dialog closes, so it is not shown while the user
    // chooses.
    BusyScope busy(&host_);
    // Exports shown(), so the file holds the data row shown on screen in place of the raw field
    // text.
    const ExportResult r = exportLoaded(ed_.shown(), choice->path, choice->dpi, ed_.module.gAppPath);
    if (!r.ok) {
        host_.showMessage(QStringLiteral("내보내기"), r.error);
        return false;
    }
    return true;
}

} // namespace zep
