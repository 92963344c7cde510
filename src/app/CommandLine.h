#pragma once
#include <QString>
#include <QStringList>

namespace zep {

struct CommandLine {
    enum Mode { Edit, Export, Thumbnail, Help, Invalid } mode = Edit;
    QString file;   // the document to open (Edit) or to read (Export, Thumbnail)
    QStringList moreFiles; // Edit: further documents, each opened in a window of its own
    QString output; // Export, Thumbnail
    int dpi = 96;
    int size = 128; // Thumbnail: the longest side in pixels
    QString error; // Invalid
};

// zephyra [FILE.zep ...] | zephyra --export OUT IN.zep [--dpi N]
// | zephyra --thumbnail IN.zep OUT.png [--size N] | zephyra --help
CommandLine parseCommandLine(const QStringList& args);

QString usageText();

// Runs an export and writes messages to stderr; returns the exit code.
int runExport(const CommandLine& cl, const QString& appPath);
int runThumbnail(const CommandLine& cl, const QString& appPath);

} // namespace zep
