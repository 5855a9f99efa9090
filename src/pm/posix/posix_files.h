// The file service on POSIX: the XDG configuration folder and the
// write-to-a-temporary-then-rename replacement of a file.
#pragma once

#include "pm/files.h"

namespace pm {

class PosixFileService : public FileService {
  public:
    std::string programDirectory() override;
    ULONG replaceFile(const std::string& path, std::string_view contents) override;
    void removeLeftoverCopies(const std::string& path) override;
    bool isPrivateFile(const std::string& path) override;
    ReadableFile openRegularFile(const std::string& path) override;
};

}  // namespace pm
