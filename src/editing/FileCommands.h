#pragma once
// New, Open, Save and Save As on the editor's one document, with the
// unsaved-changes prompts and the window title.
#include "model/Document.h"

#include <QString>

namespace zep {

class Document;
class Editor;
class EditorHost;
class RecentDocuments;

inline const QString kUntitled = QStringLiteral("제목없음");
inline const QString kProductTitle = QStringLiteral("Zephyra1.2");

QString titleFor(const QString& fileName); // "Zephyra1.2[" + name + "]"
// The document's name from a title: after the first "[" up to the last character.
QString nameFromTitle(const QString& title);

class FileCommands {
public:
    FileCommands(Editor& editor, EditorHost& host) : ed_(editor), host_(host) {}

    // Each returns false when it was cancelled or failed (nothing then changed).
    bool NewDocument();
    bool OpenDocument();
    bool OpenPath(const QString& path); // open without a dialog (command line)
    // A copy kept by crash recovery, shown under the document's own name
    // (untitled when it had none) and marked changed.
    bool OpenRecovered(const QString& dataFile, const QString& documentPath);
    bool SaveDocument();
    bool SaveDocumentAs();
    // A document chosen from the recent list or dropped on the window: the
    // unsaved-changes prompt, then the file. A recent document that is gone
    // is taken off the list and the user told.
    bool OpenRecent(const QString& path);
    bool OpenDropped(const QString& path);
    // The page to PDF, PNG or SVG through the command line's export.
    bool ExportDocument();

    // Opened and saved documents go on this list (none: not kept).
    RecentDocuments* recent = nullptr;

    // The unsaved-changes prompt of New, Open and exit: false means stop.
    // A Yes whose save does not happen also stops, so nothing is lost.
    bool confirmDiscard(const QString& title);

    // The page New starts from: A4 portrait with 13 mm margins.
    static Document emptyA4();

private:
    Editor& ed_;
    EditorHost& host_;
    void adopt(Document doc, const QString& path);
    bool write(const QString& path);
};

} // namespace zep
