#include "pm/posix/sound_module_service.h"

#include <dlfcn.h>

#include <cstdio>

#include "pm/deferred_call.h"
#include "pm/files.h"
#include "pm/services.h"
#include "pm/sound/module/sound_module.h"

namespace pm::posix {

SoundModuleService::SoundModuleService(std::string modulePath) : modulePath_(std::move(modulePath)) {}

// The module stays loaded: a worker thread of its own may outlive a sound.
SoundModuleService::~SoundModuleService() = default;

std::string SoundModuleService::ModuleBeside(const std::string& executableDir) {
    return executableDir + "/" PENNANT_SOUND_MODULE_FROM_BIN;
}

pm::SoundService* SoundModuleService::loaded() {
    if (tried_) return service_.get();
    tried_ = true;
    void* module = dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto make = module ? reinterpret_cast<MakeSoundService>(dlsym(module, kSoundModuleEntry)) : nullptr;
    if (make) service_.reset(make());
    if (!service_) {
        const char* why = dlerror();
        std::fprintf(stderr, "pennant: no sound (%s); the alarm sounds instead\n", why ? why : modulePath_.c_str());
    }
    return service_.get();
}

namespace {

// A sound named without a folder is a file in the program's folder, which
// the bar never makes current.
std::string InProgramFolder(const std::string& path) {
    if (path.empty() || path.front() == '/' || !pm::services().files) return path;
    return DosQueryProgramDir() + "/" + path;
}

}  // namespace

ULONG SoundModuleService::play(const std::string& path, SoundEnded ended) {
    if (pm::SoundService* service = loaded()) return service->play(InProgramFolder(path), std::move(ended));
    return CallAfter(0, [ended = std::move(ended)] {
        if (ended) ended(SoundOutcome::NoSoundServer);
    });
}

// Without the module the ids are those of the deferred answers.
void SoundModuleService::stop(ULONG sound) {
    if (pm::SoundService* service = loaded()) return service->stop(sound);
    CancelCall(sound);
}

}  // namespace pm::posix
