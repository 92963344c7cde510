/*
 * Loads qtbase_ko from Qt's translations path and installs it on the application once per process.
 */
#include "base/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zep {

bool installQtKorean(QCoreApplication& app) {
    // Set only after a successful load, so a failed call lets the next call try again.
    static QTranslator* installed = nullptr;
    if (installed) return true;
    auto* t = new QTranslator(&app);
    if (!t->load(QStringLiteral("qtbase_ko"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed = t;
    return true;
}

} // namespace zep
