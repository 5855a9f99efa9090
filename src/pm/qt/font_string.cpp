/*
 * Converts between presentation font strings and QFont. Parsing starts from a copy of the base
 * font and changes only what the text gives: the size before the first dot, then the styles, and
 * last the face, which is what remains once the style words are gone.
 */
#include "pm/qt/font_string.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "pm/qt/pm_text.h"

namespace pm::qt {

namespace {

struct ClassicFace {
    const char* name;
    const char* family;
    QFont::StyleHint hint;
};

// The faces of the classic desktop and what stands in for them here.
constexpr ClassicFace kClassicFaces[] = {
    {"Helv", "Sans Serif", QFont::SansSerif},  // Helvetica clones cut menu texts at large sizes
    {"Helvetica", "Helvetica", QFont::SansSerif},
    {"Tms Rmn", "Times", QFont::Serif},
    {"Times New Roman", "Times", QFont::Serif},
    {"Courier", "Courier", QFont::Monospace},
    {"System Proportional", "Sans Serif", QFont::SansSerif},
    {"WarpSans", "Sans Serif", QFont::SansSerif},
    {"System Monospaced", "Monospace", QFont::Monospace},
    {"System VIO", "Monospace", QFont::Monospace},
};

void SetFace(QFont& font, const QString& face) {
    for (const ClassicFace& classic : kClassicFaces) {
        if (face.compare(QLatin1String(classic.name), Qt::CaseInsensitive) == 0) {
            font.setFamilies({QString::fromLatin1(classic.family)});
            font.setStyleHint(classic.hint);
            return;
        }
    }
    // A face outside the table goes to Qt as it is, and the style hint stays that of the base
    // font.
    font.setFamilies({face});
}

// Takes the style words off the end of the face: "Tms Rmn Bold Italic".
bool TakeStyleWord(QStringList& words, QFont& font) {
    // The last word left is never taken, so a face named just "Bold" remains a face.
    if (words.size() < 2) return false;
    const QString last = words.last();
    if (last.compare(QLatin1String("Bold"), Qt::CaseInsensitive) == 0) {
        font.setBold(true);
    } else if (last.compare(QLatin1String("Italic"), Qt::CaseInsensitive) == 0) {
        font.setItalic(true);
    } else {
        return false;
    }
    words.removeLast();
    return true;
}

}  // namespace

QFont FontFromString(const std::string& value, const QFont& base) {
    QFont font = base;
    const QString text = ToQt(value).trimmed();
    const qsizetype dot = text.indexOf(u'.');
    // Without a dot, or with nothing before it, the base font comes back unchanged. A size that is
    // not a positive number is skipped, but the face after it still counts.
    if (dot <= 0) return font;
    bool sizeOk = false;
    const int points = text.left(dot).toInt(&sizeOk);
    if (sizeOk && points > 0) font.setPointSize(std::min(points, kLargestMenuPointSize));

    // Attributes may also follow as ".Bold.Italic".
    QStringList parts = text.mid(dot + 1).split(u'.', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return font;
    QStringList words = parts.takeFirst().split(u' ', Qt::SkipEmptyParts);
    for (const QString& attribute : parts) {
        if (attribute.compare(QLatin1String("Bold"), Qt::CaseInsensitive) == 0) font.setBold(true);
        if (attribute.compare(QLatin1String("Italic"), Qt::CaseInsensitive) == 0) font.setItalic(true);
    }
    // "17.Tms Rmn Bold Italic" loses Italic, then Bold, and leaves "Tms Rmn" for the table.
    while (TakeStyleWord(words, font)) {
    }
    if (!words.isEmpty()) SetFace(font, words.join(u' '));
    return font;
}

std::string FontToString(const QFont& font) {
    // A font sized in pixels reports -1 points and is written as 10. The cap is applied before
    // narrowing to int; 10.5 rounds to 11.
    const int points =
        font.pointSizeF() > 0 ? int(std::min<long>(std::lround(font.pointSizeF()), kLargestMenuPointSize)) : 10;
    QString text = QString::number(points) + u'.' + font.family();
    if (font.bold()) text += QLatin1String(" Bold");
    if (font.italic()) text += QLatin1String(" Italic");
    return FromQt(text);
}

}  // namespace pm::qt
