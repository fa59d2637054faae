// Font fallback: the named Song face, then AR PL UMing CN, then any Simplified Chinese face.
#include "qt/Fonts.h"

#include "qt/Terminal.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <map>

namespace {

// The Song face is known by a Chinese and an English name; either may be installed.
QStringList withOtherName(const QString& face) {
    static const QString songChinese = QString::fromUtf8("宋体");
    static const QString songEnglish = QStringLiteral("SimSun");
    if (face.compare(songChinese, Qt::CaseInsensitive) == 0) {
        return {songChinese, songEnglish};
    }
    if (face.compare(songEnglish, Qt::CaseInsensitive) == 0) {
        return {songEnglish, songChinese};
    }
    return {face};
}

QString& missingFontAdvice() {
    static QString advice;
    return advice;
}

bool containsName(const QStringList& names, const QString& name) {
    return names.contains(name, Qt::CaseInsensitive);
}

// Whether fontconfig has a font for Simplified Chinese. Qt's font database belongs to the platform
// plugin and need not be fontconfig's: the minimal plugin's is empty unless it is told
// enable_fonts, though the fonts are installed.
bool installedForChinese() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = pattern && properties ? FcFontList(nullptr, pattern, properties) : nullptr;
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) {
        FcFontSetDestroy(fonts);
    }
    if (properties) {
        FcObjectSetDestroy(properties);
    }
    if (pattern) {
        FcPatternDestroy(pattern);
    }
    return found;
}

// Families chosen for a face, computed once per face: the font database does not change in a run.
const QStringList& familiesFor(const QString& face) {
    static std::map<QString, QStringList> chosen;
    auto found = chosen.find(face);
    if (found != chosen.end()) {
        return found->second;
    }
    QString warning;
    QStringList families =
        AfxChooseFamilies(face, QFontDatabase::families(),
                          QFontDatabase::families(QFontDatabase::SimplifiedChinese), &warning);
    static bool warned = false;
    if (!warning.isEmpty() && !warned && !installedForChinese()) {
        warned = true;
        AfxSayLine(warning);
    }
    return chosen.emplace(face, families).first->second;
}

} // namespace

void AfxSetMissingFontAdvice(const char* advice) {
    missingFontAdvice() = QString::fromUtf8(advice ? advice : "");
}

QStringList AfxChooseFamilies(const QString& face, const QStringList& installed,
                              const QStringList& chinese, QString* warning) {
    QStringList wanted = withOtherName(face);
    wanted << QStringLiteral("AR PL UMing CN") << chinese;
    QStringList families;
    bool coversChinese = false;
    for (const QString& name : wanted) {
        if (containsName(installed, name) && !containsName(families, name)) {
            families << name;
            coversChinese = coversChinese || containsName(chinese, name);
        }
    }
    if (!coversChinese && warning) {
        *warning = QStringLiteral("%1: no font with Simplified Chinese is installed, so Chinese "
                                  "text will not show")
                       .arg(AfxFromTerminal(program_invocation_short_name));
        if (!missingFontAdvice().isEmpty()) {
            *warning += QStringLiteral("; ") + missingFontAdvice();
        }
    }
    if (families.isEmpty()) {
        families << face;
    }
    return families;
}

QFont AfxMakeFont(const QString& face, int pixelSize) {
    QFont font;
    font.setFamilies(familiesFor(face));
    font.setPixelSize(pixelSize);
    // Crisp glyphs, like the bitmap Song face the screens were laid out with.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QString AfxFamiliesThatDraw(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList names;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString name = run.rawFont().familyName();
        if (!names.contains(name)) {
            names << name;
        }
    }
    return names.join(QStringLiteral(", "));
}
