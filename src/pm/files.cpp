#include "pm/files.h"

#include "pm/services.h"

namespace {
pm::FileService& files() { return pm::require(pm::services().files, "file"); }
}  // namespace

std::string DosQueryProgramDir() { return files().programDirectory(); }

ULONG DosReplaceFile(const std::string& path, std::string_view contents) { return files().replaceFile(path, contents); }

ReadableFile DosOpenRegularFile(const std::string& path) { return files().openRegularFile(path); }
