#pragma once
// Qt's own texts (file, print, colour and message dialogs, standard buttons)
// in Korean, from the translations installed with Qt.
class QCoreApplication;

namespace zep {

// Installs Qt's Korean translations once; returns whether they were found.
bool installQtKorean(QCoreApplication& app);

} // namespace zep
