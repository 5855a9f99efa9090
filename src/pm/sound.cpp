#include "pm/sound.h"

#include "pm/services.h"

pm::SoundOutcome mciPlayFile(HWND, const std::string& path) {
    return pm::require(pm::services().sound, "sound").playFile(path);
}
