// The user's home folder: $HOME, else the password database's entry; empty
// when neither names one.
#pragma once

#include <string>

namespace pm::posix {

std::string HomeDirectory();

}  // namespace pm::posix
