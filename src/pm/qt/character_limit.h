// An entry field's text limit counts characters, as the record the text is
// stored in does, whatever bytes of UTF-8 they take. An edit that would go
// past it keeps what fits: of the characters just before the cursor, where
// the keystroke or paste put them, those beyond the limit are left out.
#pragma once

#include <QString>
#include <QValidator>

namespace pm::qt {

// The characters of `text`: a surrogate pair is one, and so is a lone half.
int CharacterCount(QStringView text);

// The QChar index after the first `characters` characters of `text`.
int CharacterPrefixLength(QStringView text, int characters);

class CharacterLimit final : public QValidator {
  public:
    CharacterLimit(int characters, QObject* parent) : QValidator(parent), characters_(characters) {}
    void setCharacters(int characters) { characters_ = characters; }
    State validate(QString& input, int& position) const override;

    // The QLineEdit limit (UTF-16 units) that lets `characters` characters
    // beyond the BMP in, leaving the count to this validator.
    static int Utf16Room(int characters);

  private:
    int characters_;
};

}  // namespace pm::qt
