#pragma once
#include <QString>
#include <QStringList>

namespace zep {

struct CommandLine {
    enum Mode { Edit, Export, Print, Thumbnail, Help, Invalid } mode = Edit;
    QString file;          // the document to open (Edit) or to read (Export, Thumbnail)
    QStringList moreFiles; // Edit: further documents, each opened in a window of its own
    QString output;        // Export, Thumbnail
    int dpi = 96;
    int size = 128; // Thumbnail: the longest side in pixels
    QString error;  // Invalid
    // A card run (Export to .pdf or .png, Print): the data file, which rows,
    // several cards to a sheet of this paper ("A4"), cut marks, and the
    // column that names PNG files.
    QString data, rows, perSheet, nameColumn;
    bool cutMarks = false;
    QString printer; // Print: empty for the default printer
};

// zephyra [FILE.zep ...] | zephyra --export OUT IN.zep [--dpi N] [card run]
// | zephyra --print IN.zep [--printer NAME] [card run]
// | zephyra --thumbnail IN.zep OUT.png [--size N] | zephyra --help
// card run: [--data FILE] [--rows RANGE] [--per-sheet PAPER] [--cut-marks]
// [--name-column COLUMN]
CommandLine parseCommandLine(const QStringList& args);

QString usageText();

// Runs an export and writes messages to stderr; returns the exit code.
int runExport(const CommandLine& cl, const QString& appPath);
int runThumbnail(const CommandLine& cl, const QString& appPath);
int runPrint(const CommandLine& cl, const QString& appPath);

} // namespace zep
