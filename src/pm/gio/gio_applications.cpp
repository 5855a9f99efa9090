/*
 * Lists the installed applications a menu should show, as GIO knows them. The full list is
 * filtered, and each entry that is kept yields its id, name and split categories.
 */
#include "pm/gio/gio_applications.h"

#include <gio/gdesktopappinfo.h>

#include <memory>

namespace pm::gio {

namespace {

// g_app_info_get_all hands over the list and a reference to each element, so both are released
// here.
struct ListFree {
    void operator()(GList* list) const { g_list_free_full(list, g_object_unref); }
};

// Splits at semicolons and drops empty parts: "Audio;;Video;" gives Audio and Video. Null gives an
// empty list.
std::vector<std::string> SplitCategories(const char* categories) {
    std::vector<std::string> split;
    if (!categories) return split;
    std::string current;
    for (const char* c = categories; *c; ++c) {
        if (*c == ';') {
            if (!current.empty()) split.push_back(current);
            current.clear();
        } else {
            current += *c;
        }
    }
    // Keeps a last part that has no semicolon after it.
    if (!current.empty()) split.push_back(current);
    return split;
}

}  // namespace

std::vector<InstalledApplication> GioApplicationService::queryInstalledApplications() {
    // GIO drops hidden entries and those whose TryExec is missing when it
    // loads them; should_show covers NoDisplay and OnlyShowIn/NotShowIn.
    std::unique_ptr<GList, ListFree> all(g_app_info_get_all());
    std::vector<InstalledApplication> applications;
    for (GList* node = all.get(); node; node = node->next) {
        GAppInfo* info = G_APP_INFO(node->data);
        if (!G_IS_DESKTOP_APP_INFO(info) || !g_app_info_should_show(info)) continue;
        const char* id = g_app_info_get_id(info);
        const char* name = g_app_info_get_name(info);
        // GIO may give a null id, and an entry with an empty name would have nothing to show.
        if (!id || !name || !*name) continue;
        applications.push_back(
            {id, name, SplitCategories(g_desktop_app_info_get_categories(G_DESKTOP_APP_INFO(info)))});
    }
    return applications;
}

}  // namespace pm::gio
