// The application type of a program file, read from its header: an ELF
// linked to a GUI toolkit is a window-API program, another ELF or a "#!"
// script window-compatible; an MZ executable is DOS, or Windows when it has
// a PE (protected mode) or NE (real mode) header. Each table is read in one
// bounded read whatever the file claims, and a FIFO or device is never
// opened for reading.
#pragma once

#include <optional>
#include <string>

#include "pm/app_type.h"

namespace pm::posix {

std::optional<ULONG> ExecutableType(const std::string& path);

class PosixAppTypeService final : public AppTypeService {
  public:
    std::optional<ULONG> queryAppType(const std::string& file) override { return ExecutableType(file); }
};

}  // namespace pm::posix
