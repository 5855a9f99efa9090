// dbusmenu's labels in Qt's form: "_" marks the mnemonic, "__" is an
// underscore, and Qt's own "&" must show as itself.
#include <gtest/gtest.h>

#include "pm/dbus/dbus_menu.h"

namespace pennant::test {
namespace {

TEST(DBusMenuLabel, MnemonicsAndAmpersandsBecomeQts) {
    struct Case {
        const char* label;
        const char* qt;
    };
    const Case cases[] = {
        {"_Open", "&Open"},
        {"Save _As", "Save &As"},
        {"snake__case", "snake_case"},
        {"Tom & Jerry", "Tom && Jerry"},
        {"trailing_", "trailing&"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pm::dbus::MenuLabelToQt(QString::fromUtf8(c.label)), QString::fromUtf8(c.qt)) << c.label;
    EXPECT_EQ(pm::dbus::MenuLabelToQt(QString(5000, QLatin1Char('x'))).size(), 256) << "a label is cut";
}

}  // namespace
}  // namespace pennant::test
