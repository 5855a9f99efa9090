// Icons on the items of user menus whose target is a desktop entry: the
// entry's icon from the icon theme, at the menu's text height, drawn from
// the theme's larger size at a scale of 2.
#include <gtest/gtest.h>

#include <QMenu>
#include <QStyle>

#include "bar_fixture.h"
#include "pm/posix/posix_object_service.h"
#include "pm/posix/spawn.h"
#include "pm/qt/menu_item_icons.h"
#include "pm/qt/pm_menu.h"
#include "support/installed_entries.h"

namespace pennant::test {
namespace {

class MenuIconsTest : public BarTest {
  protected:
    MenuIconsTest() {
        UseInstalledEntries();
        pm::Services real = pm::services();
        real.applications = &readers.applications;
        real.desktopEntries = &readers.entries;
        real.objects = &objects;
        scoped = std::make_unique<pm::ScopedServices>(real);
    }
    ~MenuIconsTest() override {
        if (state && state->bar.windows.frame != NULLHANDLE) stopBar();
    }

    // The opened pull-down's action of each item, by its text.
    std::map<std::string, QAction*> actionsOf(int menu) {
        auto* pulldown = qobject_cast<QMenu*>(qt->windows.widgetOf(openPulldown(MenuCommandId(menu))));
        std::map<std::string, QAction*> actions;
        for (QAction* action : pulldown->actions())
            if (auto* item = dynamic_cast<pm::qt::PmMenuAction*>(action)) actions[item->text] = action;
        textHeight = pulldown->fontMetrics().height();
        iconSize = pulldown->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, pulldown);
        return actions;
    }

    InstalledApplicationReaders readers;
    pm::posix::ProgramStarter starter;
    pm::posix::PosixObjectService objects{starter};
    std::unique_ptr<pm::ScopedServices> scoped;
    int textHeight = 0;
    int iconSize = 0;  // as the menu draws its icons
};

TEST_F(MenuIconsTest, EntriesShowTheirIconAtTheMenusTextHeight) {
    startBar();
    ASSERT_EQ(state->settings.menus[1].name.str(), "~Graphics");
    const auto graphics = actionsOf(1);
    const QIcon paint = graphics.at("~Paint")->icon();
    ASSERT_FALSE(paint.isNull());
    EXPECT_EQ(paint.availableSizes(), QList<QSize>{QSize(textHeight, textHeight)});
    EXPECT_EQ(iconSize, textHeight);

    const auto system = actionsOf(2);
    EXPECT_FALSE(system.at("~Terminal")->icon().isNull());         // an icon named by its file
    EXPECT_TRUE(system.at("~Display Settings")->icon().isNull());  // the entry names none

    // Opened again, the items are made again with the same icons.
    EXPECT_EQ(actionsOf(1).at("~Paint")->icon().cacheKey(), paint.cacheKey());
}

// A scale of 2 draws twice the pixels from the theme's own larger picture,
// not the small one blown up.
TEST(MenuItemIcons, AtAScaleOfTwoTheLargerPictureIsDrawn) {
    UseInstalledEntries();
    pm::qt::QtWindowService windows;
    pm::qt::MenuItemIcons icons(windows);
    const QPixmap one = icons.iconAt("pennant-paint", 16, 1.0).pixmap(QSize(16, 16), 1.0);
    const QPixmap two = icons.iconAt("pennant-paint", 16, 2.0).pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(one.size(), QSize(16, 16));
    EXPECT_EQ(two.size(), QSize(32, 32));
    EXPECT_EQ(one.toImage().pixelColor(8, 8), kPaintIconColours.at(16));
    EXPECT_EQ(two.toImage().pixelColor(16, 16), kPaintIconColours.at(32));
    EXPECT_TRUE(icons.iconAt("pennant-no-such-icon", 16, 1.0).isNull());
}

}  // namespace
}  // namespace pennant::test
