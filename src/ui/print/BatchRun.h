#pragma once
// 파일 > 일괄 인쇄… and 일괄 내보내기…: the card of the open document once
// per row of its data, through the same renderer and printer path as one
// page, with progress and a cancel button.
#include "ui/dialogs/BatchDialog.h"

#include <functional>

class QWidget;

namespace zep {

class Editor;

// Tests answer the questions through these instead of the modal windows.
struct BatchHooks {
    std::function<std::optional<BatchChoice>(const Document&, const DataTable&, bool forPrint)>
        choose;
    // Where an export goes ("" cancels): a PDF file, or the first PNG's name.
    std::function<QString(bool png)> target;
};
BatchHooks& batchHooks();

// Each returns whether the run finished (false: nothing to run, cancelled or
// failed; the user has been told why).
bool runBatchPrint(QWidget* parent, Editor& editor);
bool runBatchExport(QWidget* parent, Editor& editor);

} // namespace zep
