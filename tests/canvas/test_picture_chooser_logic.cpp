/*
 * Exercises the plain helpers behind the picture chooser dialog without showing it. It checks
 * where a picture sits in the preview frame, which folder and file name the chooser opens on, and
 * which folders and files get listed. It also checks which list entry starts selected and which
 * side-list place holds a folder. Most checks run over tables of cases, and each failure message
 * names its input so a broken row is easy to find. The folder tests build real directories under a
 * temporary folder, so their answers depend on what exists on disk.
 */
#include "editing/PictureChooserLogic.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// Creates an empty file and fails the test if it cannot. An ASSERT inside a helper returns only
// from the helper, so the calling test carries on after a failure here.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(PictureChooserLogic, PreviewFitsAtNaturalSizeElseFillsTheInnerFrame) {
    // The dialog's preview frame, 2850 x 2610 twips at 3585, 360.
    const QRectF frame(3585, 360, 2850, 2610);
    // This is the frame inset by 30 on every side: 3585 + 30 = 3615 and 2850 − 60 = 2790. Any
    // picture that does not fit is stretched to fill this rectangle.
    const QRectF inner(3615, 390, 2790, 2550);
    // A picture that fits keeps its size and is centred in the full frame. For 600 x 300 the left
    // is 3585 + (2850 − 600) / 2 = 4710 and the top is 360 + (2610 − 300) / 2 = 1515. An empty
    // size lands on the centre point 5010, 1665. Going past either side by a single twip switches
    // to the stretched inner rectangle.
    const struct {
        QSizeF natural;
        QRectF want;
        bool stretched;
    } cases[] = {
        {{600, 300}, {4710, 1515, 600, 300}, false},
        // As large as the frame is not larger: centred, over the inset.
        {{2850, 2610}, {3585, 360, 2850, 2610}, false},
        {{2851, 100}, inner, true},
        {{100, 2611}, inner, true},
        {{9000, 9000}, inner, true},
        {{0, 0}, {5010, 1665, 0, 0}, false},
    };
    for (const auto& c : cases) {
        const PreviewPlacement p = previewPlacement(c.natural, frame);
        EXPECT_EQ(p.rect, c.want) << c.natural.width() << " x " << c.natural.height();
        EXPECT_EQ(p.stretched, c.stretched) << c.natural.width() << " x " << c.natural.height();
    }
}

TEST(PictureChooserLogic, StartPathGivesFolderAndFileName) {
    QTemporaryDir tmp;
    // Only the program folder gets the 이미지 subfolder, which is where blank, relative and
    // unreachable starts open.
    const QString app = tmp.filePath("prog"), pics = tmp.filePath("pics");
    ASSERT_TRUE(QDir().mkpath(app + "/이미지"));
    ASSERT_TRUE(QDir().mkpath(pics + "/안쪽"));
    touch(pics + "/a.jpg");

    // Backslashes count as separators and come back as slashes. A missing file in a folder that
    // exists keeps its name. When a folder on the way is missing, or is really a file, the chooser
    // falls back to the nearest folder that exists and drops the name.
    const struct {
        QString start;
        ChooserStart want;
    } cases[] = {
        {"", {app + "/이미지", ""}},
        {"   ", {app + "/이미지", ""}},
        {pics + "/a.jpg", {pics, "a.jpg"}},
        {pics + "/", {pics, ""}},
        {pics + "\\", {pics, ""}},
        {pics + "\\안쪽\\a.jpg", {pics + "/안쪽", "a.jpg"}},
        {pics + "/안쪽", {pics + "/안쪽", ""}}, // a folder without its separator
        {pics + "/없는파일.jpg", {pics, "없는파일.jpg"}},
        // Places that cannot be opened: the nearest one that can, no name.
        {pics + "/사라짐/더깊이/a.jpg", {pics, ""}},
        {pics + "/a.jpg/b.jpg", {pics, ""}},
        {"C:\\이미지\\a.jpg", {app + "/이미지", ""}},
        {"a.jpg", {app + "/이미지", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooserStart(c.start, app), c.want) << c.start.toStdString();

    // No 이미지 folder: the program folder itself.
    ASSERT_TRUE(QDir(app + "/이미지").removeRecursively());
    EXPECT_EQ(chooserStart("", app), (ChooserStart{app, ""}));
}

// An empty string means the folder can be listed. Anything else is a message that includes the
// path as given, even for an empty or relative path.
TEST(PictureChooserLogic, FolderErrorOnlyForWhatCannotBeListed) {
    QTemporaryDir tmp;
    touch(tmp.filePath("file.jpg"));
    EXPECT_EQ(folderError(tmp.path()), "");
    EXPECT_EQ(folderError("/"), "");
    for (const QString& bad :
         {tmp.filePath("gone"), tmp.filePath("file.jpg"), QString("rel"), QString()}) {
        const QString e = folderError(bad);
        EXPECT_FALSE(e.isEmpty()) << bad.toStdString();
        EXPECT_TRUE(e.contains(bad)) << e.toStdString();
    }
}

TEST(PictureChooserLogic, OnlyTheSixPictureTypesAreListedInAnyCase) {
    QTemporaryDir tmp;
    // Only files with the six extensions are listed, matched in any case. .png, .jpeg, a double
    // extension, a bare "jpg", a text file and the dot-file are all left out.
    for (const char* name : {"a.jpg", "B.GIF", "c.bmp", "d.Wmf", "e.ico", "f.cur", "g.png",
                             "h.jpeg", "i.jpg.bak", "jpg", "k.txt", ".hidden.jpg"})
        touch(tmp.filePath(name));
    // A folder whose name looks like a picture appears only among the subfolders.
    ASSERT_TRUE(QDir(tmp.path()).mkdir("folder.jpg"));
    EXPECT_EQ(pictureFiles(tmp.path()),
              QStringList({"a.jpg", "B.GIF", "c.bmp", "d.Wmf", "e.ico", "f.cur"}));
    EXPECT_EQ(subfolders(tmp.path()), QStringList({"folder.jpg"}));
}

TEST(PictureChooserLogic, StartEntryPrefersTheExactName) {
    // Matching is case-sensitive and ignores trailing blanks on either side, but not leading ones.
    // So "a.jpg " finds 1 and "b.jpg" finds "b.jpg " at 3, while "B.jpg" and the empty name give
    // -1.
    const QStringList names = {" a.jpg", "a.jpg", "A.JPG", "b.jpg "};
    const std::pair<QString, int> cases[] = {{"a.jpg", 1}, {" a.jpg", 0}, {"a.jpg ", 1},
                                             {"A.JPG", 2}, {"b.jpg", 3},  {"B.jpg", -1},
                                             {"", -1}};
    for (const auto& [name, want] : cases)
        EXPECT_EQ(startEntry(names, name), want) << name.toStdString();
}

TEST(PictureChooserLogic, PlacesOnceEachAndTheDeepestHoldsTheFolder) {
    // The trailing slash on the program folder is dropped. The root, offered as a mount, appears
    // only once, and the remaining mounts follow the home and program folders.
    const QList<ChooserPlace> places =
        chooserPlaces("/home/ann/zep/", "/home/ann",
                      {{"/", "/"}, {"/home (data)", "/home"}, {"/media/usb", "/media/usb"}});
    QStringList paths;
    for (const ChooserPlace& p : places)
        paths << p.path;
    EXPECT_EQ(paths, QStringList({"/", "/home/ann", "/home/ann/zep", "/home", "/media/usb"}));

    const std::pair<QString, QString> cases[] = {
        {"/", "/"},
        {"/etc", "/"},
        {"/home/ann", "/home/ann"},
        {"/home/ann/pics", "/home/ann"},
        {"/home/ann/zep/이미지", "/home/ann/zep"},
        {"/home/ann2", "/home"}, // a prefix of the name is not inside
        {"/media/usb/a", "/media/usb"},
    };
    for (const auto& [folder, place] : cases) {
        // The deepest place containing the folder wins. For example, /home/ann/zep/이미지 picks
        // /home/ann/zep over /home/ann and /home.
        const int i = placeIndexFor(places, folder);
        ASSERT_GE(i, 0) << folder.toStdString();
        EXPECT_EQ(places[i].path, place) << folder.toStdString();
    }
    // A folder that lies under no place gives -1.
    EXPECT_EQ(placeIndexFor({{"/home", "/home"}}, "/etc"), -1);
}
