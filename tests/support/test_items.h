// Menu items for a test's configuration.
#pragma once

#include <cstdint>
#include <string>

#include "state/settings.h"

namespace pennant::test {

// What a test's item holds; a program started directly unless it says so.
struct TestItem {
    std::string name = "Item";
    std::string program = "/usr/bin/app";
    std::string directory;
    std::string arguments;
    std::int16_t flags = ITEM_PM;
};

// Appends the item to user menu `menu`, making the menus up to it ("Menu"),
// and returns where it is.
ItemPosition AddItem(Settings& settings, int menu, const TestItem& item);

}  // namespace pennant::test
