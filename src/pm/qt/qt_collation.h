// The user's collation through QCollator (ICU), which knows every language
// whether or not the C library's locales are installed.
#pragma once

#include <QCollator>
#include <QString>

#include "pm/collation.h"

namespace pm::qt {

class QtCollation : public CollationService {
  public:
    ULONG compareStrings(const std::string& a, const std::string& b) override;

  private:
    QString localeName_;  // of the collator, made again when the variables change
    QCollator collator_;
};

}  // namespace pm::qt
