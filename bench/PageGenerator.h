#pragma once
// Seeded A4 pages of N objects in a fixed mix, written as a .zep document and
// as a plain SVG of the same primitives. The same seed and N give the same page.
#include "model/Document.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace zepbench {

struct GeneratedPage {
    int count = 0;
    QString zepPath, svgPath;
};

class PageGenerator {
public:
    // Writes the picture files into folder/pictures once; homePath is the
    // program folder (relative picture paths are taken below it).
    PageGenerator(const QString& folder, const QString& homePath, quint32 seed = 20240611);

    // The page in memory: 35 % shapes (some filled), 25 % lines, 15 % texts
    // (some vertical), 25 % pictures.
    zep::Document makeDocument(int count) const;

    // Writes page-<count>.zep and page-<count>.svg (once per count).
    GeneratedPage write(int count) const;

    const QStringList& pictureFiles() const { return pictures_; }

private:
    QDir dir_;
    QString home_;
    quint32 seed_;
    QStringList pictures_;     // what the documents refer to
    QStringList flatPictures_; // the same as raster files, for the plain SVG
    QList<zep::Picture> loaded_;
};

} // namespace zepbench
