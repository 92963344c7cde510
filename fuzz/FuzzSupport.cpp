#include "FuzzSupport.h"

#include <QGuiApplication>

namespace zep::fuzz {

void startApplication(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's readers warn about every damaged file; that is the expected case
    // here and would only flood the log. Fatal messages still abort.
    if (qEnvironmentVariableIsEmpty("ZEPHYRA_FUZZ_VERBOSE"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Lives as long as the process; the fuzzer exits without returning here.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
}

QImage canvas(int width, int height) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

} // namespace zep::fuzz
