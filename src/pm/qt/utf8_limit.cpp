/*
 * Measures the text in UTF-8 bytes, so "é" counts as two.
 */
#include "pm/qt/utf8_limit.h"

namespace pm::qt {

QValidator::State Utf8Limit::validate(QString& input, int&) const {
    return input.toUtf8().size() <= bytes_ ? Acceptable : Invalid;
}

}  // namespace pm::qt
