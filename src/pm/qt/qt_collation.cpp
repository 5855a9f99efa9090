/*
 * Compares strings with a collator for the locale that the environment names. The variables are
 * read on each call, but the collator is rebuilt just when the name has changed.
 */
#include "pm/qt/qt_collation.h"

#include <QLocale>
#include <cstdlib>

namespace pm::qt {

namespace {

QString CollationLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, and the encoding is cut off: "de_DE.UTF-8" gives
        // "de_DE".
        if (value && *value) return QString::fromLocal8Bit(value).section(QLatin1Char('.'), 0, 0);
    }
    return QStringLiteral("C");
}

}  // namespace

ULONG QtCollation::compareStrings(const std::string& a, const std::string& b) {
    const QString name = CollationLocaleName();
    if (name != localeName_) {
        localeName_ = name;
        collator_ = QCollator(QLocale(name));
        // A new collator starts with default settings, so both are set again.
        collator_.setCaseSensitivity(Qt::CaseInsensitive);
        collator_.setNumericMode(true);
    }
    const int order = collator_.compare(QString::fromStdString(a), QString::fromStdString(b));
    return order < 0 ? WCS_LT : order > 0 ? WCS_GT : WCS_EQ;
}

}  // namespace pm::qt
