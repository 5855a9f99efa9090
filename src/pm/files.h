// The program's own folder and the durable replacement of a file in it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "pm/types.h"

// A file opened for reading, or why none was.
struct ReadableFile {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
    // Something other than a regular file stands at the path (a device, a
    // FIFO, a folder, itself or behind a link).
    bool notRegular = false;
};

namespace pm {

class FileService {
  public:
    virtual ~FileService() = default;
    // The program's directory ($XDG_CONFIG_HOME/pennant, by default
    // ~/.config/pennant), created with mode 0700 when it is missing.
    virtual std::string programDirectory() = 0;
    // Puts `contents` in the place of the file at `path` so that a failure at
    // any step leaves the old file whole: a symbolic link keeps pointing at
    // the replaced file, an existing file keeps its permissions, a new one is
    // 0600. Returns 0, or the error number of the step that failed.
    virtual ULONG replaceFile(const std::string& path, std::string_view contents) = 0;
    // Removes the temporary copies that replacements of `path` left behind
    // when they were killed half-way: only regular files of this user
    // named as replaceFile names them.
    virtual void removeLeftoverCopies(const std::string& path) = 0;
    // True when the file `path` names, with its links resolved, and every
    // folder above it are owned by this user or root and writable by no one
    // else. A folder above the file's own may be shared when it is sticky
    // (/tmp): no one else can then move what lies in it.
    virtual bool isPrivateFile(const std::string& path) = 0;
    // Opens a regular file for reading; never blocks on what stands in its
    // place and never opens anything else.
    virtual ReadableFile openRegularFile(const std::string& path) = 0;
};

}  // namespace pm

std::string DosQueryProgramDir();
ULONG DosReplaceFile(const std::string& path, std::string_view contents);
void DosRemoveLeftoverCopies(const std::string& path);
BOOL DosIsPrivateFile(const std::string& path);
ReadableFile DosOpenRegularFile(const std::string& path);
