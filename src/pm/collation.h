// Comparing texts as the user's language orders them (its collation), for
// lists a person reads in order: "Éditeur" between "Dessin" and "Fichiers".
#pragma once

#include <string>

#include "pm/types.h"

inline constexpr ULONG WCS_ERROR = 0;
inline constexpr ULONG WCS_EQ = 1;
inline constexpr ULONG WCS_LT = 2;
inline constexpr ULONG WCS_GT = 3;

namespace pm {

class CollationService {
  public:
    virtual ~CollationService() = default;
    // WCS_LT, WCS_EQ or WCS_GT by the collation of the language that LC_ALL,
    // LC_COLLATE or LANG names now.
    virtual ULONG compareStrings(const std::string& a, const std::string& b) = 0;
};

}  // namespace pm

// Without a service wired the texts compare by their bytes.
ULONG WinCompareStrings(const std::string& a, const std::string& b);
