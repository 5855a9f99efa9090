// Texts between the program (UTF-8, "~" marks a mnemonic, a literal "~" is
// doubled) and Qt ("&" marks it, a literal "&" is doubled).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pm::qt {

QString ToQt(std::string_view text);
std::string FromQt(const QString& text);

// "~Open & Save ~~" -> "&Open && Save ~".
QString MnemonicToQt(std::string_view text);
// The reverse, for texts read back from widgets.
std::string MnemonicFromQt(const QString& text);
// The text without its mnemonic mark, for widgets that cannot show one.
QString WithoutMnemonic(std::string_view text);

}  // namespace pm::qt
