#pragma once
// Every edit of a document is one of these commands on the editor's undo
// stack. A command holds what it changes (one object, the page setup or the
// background), never a copy of the document.
#include "model/Document.h"

#include <QRectF>
#include <QUndoCommand>
#include <functional>

namespace zep {

// Told after a command changed the document: the object concerned (0 for the
// page or background) and the area to paint again (100 % twips; null: all).
struct CommandTarget {
    Document* doc = nullptr;
    std::function<void(ObjectId, const QRectF&)> changed;
    void notify(ObjectId id, const QRectF& damaged = {}) const {
        if (changed) changed(id, damaged);
    }
};

// Step names shown after "실행 취소: " and "다시 실행: ".
namespace step {
inline const QString kCreate = QStringLiteral("만들기");
inline const QString kPaste = QStringLiteral("붙여넣기");
inline const QString kMove = QStringLiteral("이동");
inline const QString kResize = QStringLiteral("크기 조절");
inline const QString kDelete = QStringLiteral("지우기");
inline const QString kCut = QStringLiteral("잘라내기");
inline const QString kRestack = QStringLiteral("순서 바꾸기");
inline const QString kText = QStringLiteral("글자 편집");
inline const QString kLine = QStringLiteral("선 편집");
inline const QString kShape = QStringLiteral("도형 편집");
inline const QString kBarcode = QStringLiteral("바코드 편집");
inline const QString kColour = QStringLiteral("색 바꾸기");
inline const QString kPage = QStringLiteral("용지 설정");
inline const QString kBackground = QStringLiteral("배경");
inline const QString kPicture = QStringLiteral("그림 바꾸기");
inline const QString kOriginalSize = QStringLiteral("원래 크기로");
inline const QString kCentre = QStringLiteral("가운데 맞춤");
inline const QString kDrop = QStringLiteral("그림 끌어 놓기");
inline const QString kData = QStringLiteral("데이터 연결");
} // namespace step

// Merge keys: consecutive commands with the same key and object merge.
enum MergeKey : int { MergeNone = -1, MergeNudge = 1, MergeColour = 2 };

// Adds an object at a stacking position (the front when -1).
class AddObjectCommand : public QUndoCommand {
public:
    AddObjectCommand(CommandTarget t, Object object, const QString& text, int index = -1);
    void redo() override;
    void undo() override;
    ObjectId objectId() const { return object_.id; }

private:
    CommandTarget t_;
    Object object_;
    int index_;
};

class RemoveObjectCommand : public QUndoCommand {
public:
    RemoveObjectCommand(CommandTarget t, ObjectId id, const QString& text);
    void redo() override;
    void undo() override;

private:
    CommandTarget t_;
    Object object_; // held while removed
    int index_ = -1;
};

// One object's data before and after. Commands with a merge key merge with
// the one before them when both change the same object under the same key
// and session (a nudge run, one drag of a colour bar).
class ChangeObjectCommand : public QUndoCommand {
public:
    ChangeObjectCommand(CommandTarget t, ObjectId id, ObjectData before, ObjectData after,
                        const QString& text, int mergeKey = MergeNone, int session = 0);
    void redo() override;
    void undo() override;
    int id() const override { return mergeKey_; }
    bool mergeWith(const QUndoCommand* other) override;
    ObjectId objectId() const { return object_; }

private:
    CommandTarget t_;
    ObjectId object_;
    ObjectData before_, after_;
    int mergeKey_;
    int session_;
};

class RestackCommand : public QUndoCommand {
public:
    RestackCommand(CommandTarget t, ObjectId id, int from, int to);
    void redo() override;
    void undo() override;

private:
    CommandTarget t_;
    ObjectId object_;
    int from_, to_;
    void notifyArea();
};

class PageSetupCommand : public QUndoCommand {
public:
    PageSetupCommand(CommandTarget t, PageSetup before, PageSetup after);
    void redo() override;
    void undo() override;

private:
    CommandTarget t_;
    PageSetup before_, after_;
};

// Sets the document's data file (a full path; empty for none).
class DataFileCommand : public QUndoCommand {
public:
    DataFileCommand(CommandTarget t, QString before, QString after);
    void redo() override;
    void undo() override;

private:
    CommandTarget t_;
    QString before_, after_;
};

class BackgroundCommand : public QUndoCommand {
public:
    BackgroundCommand(CommandTarget t, Background before, Background after, const QString& text);
    void redo() override;
    void undo() override;

private:
    CommandTarget t_;
    Background before_, after_;
};

} // namespace zep
