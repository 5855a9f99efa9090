/*
 * Forwards the file functions to the file service wired at the time of each call, handing back its
 * error numbers and opened files unchanged.
 */
#include "pm/files.h"

#include "pm/services.h"

namespace {
pm::FileService& files() { return pm::require(pm::services().files, "file"); }
}  // namespace

std::string DosQueryProgramDir() { return files().programDirectory(); }

// `contents` is only a view, so its bytes must stay valid during the call.
ULONG DosReplaceFile(const std::string& path, std::string_view contents) { return files().replaceFile(path, contents); }

void DosRemoveLeftoverCopies(const std::string& path) { files().removeLeftoverCopies(path); }

BOOL DosIsPrivateFile(const std::string& path) { return files().isPrivateFile(path) ? 1 : 0; }
ReadableFile DosOpenRegularFile(const std::string& path) { return files().openRegularFile(path); }
