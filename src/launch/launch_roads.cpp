/*
 * Picks the road for an item and supplies the start fields and folder check that the roads share.
 */
#include "launch/launch_roads.h"

#include <filesystem>
#include <system_error>

namespace pennant {

LaunchRoad ChooseRoad(const MenuItem& item) {
    // The flags are tested before the program, so a WIN-OS/2 item with an empty program does not
    // become a command shell.
    if (item.flags & (ITEM_WPS_OBJECT | ITEM_WPS_SETTINGS)) return LaunchRoad::WorkplaceObject;
    if (item.flags & ITEM_WINOS2) return LaunchRoad::WinOs2;
    if (item.program.empty()) return LaunchRoad::CommandShell;
    return LaunchRoad::Program;
}

STARTDATA CommonStartData() {
    STARTDATA data;
    data.Length = STARTDATA_LENGTH;
    data.Related = SSF_RELATED_INDEPENDENT;
    data.FgBg = SSF_FGBG_FORE;
    data.TraceOpt = SSF_TRACEOPT_NONE;
    data.InheritOpt = SSF_INHERTOPT_PARENT;
    return data;
}

std::string ItemFolder(const MenuItem& item) {
    std::error_code error;
    const std::string directory = item.directory.str();
    // The error_code overload makes a folder that cannot be examined count as none instead of
    // throwing.
    if (directory.empty() || !std::filesystem::is_directory(directory, error)) return {};
    return directory;
}

}  // namespace pennant
