/*
 * Shows the HTML guide in a reusable top-level window: a QTextBrowser under a toolbar with back,
 * forward and home actions whose enabled state follows the browser's history. ShowHelp looks for
 * zephelp.html beside the program and reuses the window gHelpWindow points to, or creates one. It
 * loads the file through openFile unless that page is already shown. gHelpWindow is a QPointer, so
 * it becomes null when the window deletes itself on close.
 */
#include "ui/main/HelpWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace zep {

namespace {
QPointer<HelpWindow> gHelpWindow;
}

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Zephyra 도움말"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 620);

    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Web addresses belong in the user's browser, not in this window.
    browser_->setOpenExternalLinks(true);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("뒤로"));
    QAction* forward =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("앞으로"));
    QAction* home =
        bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("처음"));
    back->setObjectName(QStringLiteral("helpBack"));
    forward->setObjectName(QStringLiteral("helpForward"));
    home->setObjectName(QStringLiteral("helpHome"));
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    // Both start disabled; backwardAvailable and forwardAvailable enable them once there is
    // history.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home, &QAction::triggered, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // Escape closes the window, which deletes it.
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
}

bool HelpWindow::openFile(const QString& path) {
    const QFileInfo info(path);
    // Returns false without touching the browser when the path is not a readable file.
    if (!info.isFile() || !info.isReadable()) return false;
    // Relative links (a style sheet, pictures) resolve beside the guide.
    browser_->setSearchPaths({info.absolutePath()});
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

HelpWindow* HelpWindow::current() {
    return gHelpWindow.data();
}

bool ShowHelp(const QString& appPath, QWidget* owner) {
    const QString path = appPath + QStringLiteral("/zephelp.html");
    if (!QFileInfo(path).isFile()) return false;
    HelpWindow* w = gHelpWindow.data();
    const bool created = !w;
    if (created) w = new HelpWindow(owner);
    // Reopening the guide that is already shown keeps the reader's place.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // The fragment is dropped from the current source, so a guide scrolled to an anchor still
    // counts as the same page and is not reloaded.
    const bool same = !created && w->browser()->source().adjusted(QUrl::RemoveFragment) == url;
    if (!same && !w->openFile(path)) {
        // Only a window made by this call is deleted; an existing one keeps its page.
        if (created) delete w;
        return false;
    }
    // gHelpWindow is set only once loading has succeeded.
    gHelpWindow = w;
    // A minimised window is restored; otherwise it is shown as it is.
    if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    w->raise();
    w->activateWindow();
    return true;
}

} // namespace zep
