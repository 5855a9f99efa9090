// The application type of a program file: what kind of session it wants.
// On Linux the type is read from the file's header; the file is never run.
#pragma once

#include <optional>
#include <string>

#include "pm/types.h"

inline constexpr ULONG FAPPTYP_NOTWINDOWCOMPAT = 0x0001;
inline constexpr ULONG FAPPTYP_WINDOWCOMPAT = 0x0002;
inline constexpr ULONG FAPPTYP_WINDOWAPI = 0x0003;
inline constexpr ULONG FAPPTYP_DOS = 0x0020;
inline constexpr ULONG FAPPTYP_WINDOWSREAL = 0x0200;
inline constexpr ULONG FAPPTYP_WINDOWSPROT = 0x0400;

namespace pm {

class AppTypeService {
  public:
    virtual ~AppTypeService() = default;
    // Nothing when the file cannot be read or is no program it knows.
    virtual std::optional<ULONG> queryAppType(const std::string& file) = 0;
};

}  // namespace pm

std::optional<ULONG> DosQueryAppType(const std::string& file);
