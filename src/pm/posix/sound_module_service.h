// The sound service behind a module loaded on the first sound (dlopen), so
// that the sound libraries cost nothing until a chime or a reminder plays.
// Without the module every sound finds no sound server (told through a
// deferred call), so the caller sounds the alarm; the reason is said once on
// stderr.
#pragma once

#include <memory>
#include <string>

#include "pm/sound.h"

namespace pm::posix {

class SoundModuleService final : public pm::SoundService {
  public:
    explicit SoundModuleService(std::string modulePath);
    ~SoundModuleService() override;

    ULONG play(const std::string& path, SoundEnded ended) override;
    void stop(ULONG sound) override;

    // The module beside a program at `executableDir`, where the build and an
    // install put it.
    static std::string ModuleBeside(const std::string& executableDir);

  private:
    pm::SoundService* loaded();

    std::string modulePath_;
    bool tried_ = false;
    std::unique_ptr<pm::SoundService> service_;
};

}  // namespace pm::posix
