#pragma once

#include <QString>

namespace Utils {

/// The tables' short form of a long text: its first `length` UTF-16 code
/// units followed by "..." when it is longer, else the text whole.
[[nodiscard]] inline QString cutText(const QString& text, qsizetype length = 30) {
  return text.size() > length ? text.left(length) + QStringLiteral("...") : text;
}

}  // namespace Utils
