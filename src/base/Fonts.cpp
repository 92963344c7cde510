/*
 * Maps the Windows Korean font names that documents use to installed Nanum families, through Qt's
 * substitution table and in the list of names offered to the user.
 */
#include "base/Fonts.h"

#include <QFontDatabase>

namespace zep {

const std::initializer_list<FontAlias>& fontAliases() {
    // A static initializer_list keeps its backing array for the whole program, so the returned
    // reference stays valid.
    static const std::initializer_list<FontAlias> aliases = {
        {"굴림", "NanumGothic"},        {"굴림체", "NanumGothicCoding"},
        {"돋움", "NanumGothic"},        {"돋움체", "NanumGothicCoding"},
        {"바탕", "NanumMyeongjo"},      {"바탕체", "NanumMyeongjo"},
        {"궁서", "Nanum Brush Script"}, {"평붓", "Nanum Brush Script"},
    };
    return aliases;
}

void installFontSubstitutions() {
    for (const auto& a : fontAliases()) {
        const QString win = QString::fromUtf8(a.windowsName);
        // A substitution that is already set is kept, which makes repeat calls harmless.
        if (QFont::substitutes(win).isEmpty())
            QFont::insertSubstitution(win, QString::fromUtf8(a.nanumFamily));
    }
}

QFont documentFont(const QString& name, double pointSize, bool bold, bool italic, bool underline) {
    QFont f(name);
    // Qt refuses point sizes of zero or less, so these become 1 point.
    f.setPointSizeF(pointSize > 0 ? pointSize : 1.0);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QStringList installedFontNames() {
    QStringList out;
    const QStringList families = QFontDatabase::families();
    for (const auto& a : fontAliases()) {
        if (families.contains(QString::fromUtf8(a.nanumFamily)))
            out << QString::fromUtf8(a.windowsName);
    }
    for (const QString& f : families) {
        // Skips names already listed, such as a Windows name that was added above.
        if (!out.contains(f)) out << f;
    }
    return out;
}

} // namespace zep
