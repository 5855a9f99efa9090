// An entry field's text limit counts the bytes its UTF-8 text takes, since
// that is what the field it is stored in holds: an edit that would go past
// it is refused.
#pragma once

#include <QValidator>

namespace pm::qt {

class Utf8Limit final : public QValidator {
  public:
    Utf8Limit(int bytes, QObject* parent) : QValidator(parent), bytes_(bytes) {}
    void setBytes(int bytes) { bytes_ = bytes; }
    State validate(QString& input, int& position) const override;

  private:
    int bytes_;
};

}  // namespace pm::qt
