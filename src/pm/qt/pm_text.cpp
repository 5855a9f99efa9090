/*
 * Converts between UTF-8 and QString, and translates or strips mnemonic marks in one pass from
 * left to right. A doubled mark is consumed as a pair, so its second half is not read as a mark of
 * its own.
 */
#include "pm/qt/pm_text.h"

namespace pm::qt {

QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

QString MnemonicToQt(std::string_view text) {
    QString out;
    const QString in = ToQt(text);
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        // The pair is tested before the single mark: "~~~Exit" becomes "~&Exit". A lone "~" at the
        // very end still counts as a mark.
        if (c == u'~' && i + 1 < in.size() && in[i + 1] == u'~') {
            out += u'~';
            ++i;
        } else if (c == u'~') {
            out += u'&';
        } else if (c == u'&') {
            out += QStringLiteral("&&");
        } else {
            out += c;
        }
    }
    return out;
}

std::string MnemonicFromQt(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'~') {
            out += QStringLiteral("~~");
        } else if (text[i] != u'&') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'&') {
            // Skipping the second "&" keeps it from becoming a mark: "A&&B&C" becomes "A&B~C".
            out += u'&';
            ++i;
        } else {
            out += u'~';
        }
    }
    return FromQt(out);
}

QString WithoutMnemonic(std::string_view text) {
    QString out;
    const QString in = ToQt(text);
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != u'~') {
            out += in[i];
        } else if (i + 1 < in.size() && in[i + 1] == u'~') {
            out += u'~';
            ++i;
        }
    }
    return out;
}

}  // namespace pm::qt
