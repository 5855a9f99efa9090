// The real files with the program's folder in a temporary folder, as
// XDG_CONFIG_HOME/pennant is for the bar: what lives there is reached by its
// full path, whatever the current folder is.
#pragma once

#include <string>
#include <utility>

#include "pm/posix/posix_files.h"
#include "support/temp_folder.h"

namespace pennant::test {

class ProgramFolderFiles : public pm::PosixFileService {
  public:
    // In a temporary folder of its own.
    ProgramFolderFiles() : folder_(own_.path()) {}
    // In `folder`, which the test looks into.
    explicit ProgramFolderFiles(std::string folder) : folder_(std::move(folder)) {}

    std::string programDirectory() override { return folder_; }

  private:
    TempFolder own_;
    std::string folder_;
};

}  // namespace pennant::test
