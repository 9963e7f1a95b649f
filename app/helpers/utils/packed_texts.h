#pragma once

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <initializer_list>

namespace Utils {

/// A row's few texts in one allocation (each its UTF-8 length, one byte
/// below 128, then its UTF-8): a list of 50,000 rows holds 50,000 of these
/// rather than 50,000 times as many strings. A text may hold any character,
/// a zero one included.
class PackedTexts {
 public:
  PackedTexts() = default;
  PackedTexts(std::initializer_list<QString> texts) {
    // Written first where the longest each text can be fits (three bytes of
    // UTF-8 for each of its UTF-16 units, and its length's bytes), then kept
    // in a block of the size written, taken once. A block taken larger and
    // given back down would leave the rest freed beside each row's texts: a
    // hole per row that the rows around it keep from going back (40 MB of
    // them among 50,000 models).
    qsizetype most = 0;
    for (const QString& text : texts) most += text.size() * 3 + 10;
    QVarLengthArray<char, 1024> written(most);
    char* out = written.data();
    for (const QString& text : texts) {
      const QByteArray utf8 = text.toUtf8();
      // The length seven bits at a time, lowest first; the high bit says more follow.
      for (auto length = static_cast<quint64>(utf8.size()); ; length >>= 7) {
        const auto low = static_cast<char>(length & 0x7f);
        if (length < 0x80) {
          *out++ = low;
          break;
        }
        *out++ = static_cast<char>(low | 0x80);
      }
      std::copy(utf8.cbegin(), utf8.cend(), out);
      out += utf8.size();
    }
    m_bytes = QByteArray(written.constData(), out - written.constData());
  }

  /// The text at `index` (from 0); empty past the last.
  [[nodiscard]] QString at(int index) const {
    const qsizetype size = m_bytes.size();
    qsizetype from = 0;
    for (int i = 0; from < size; ++i) {
      quint64 length = 0;
      for (int shift = 0; from < size; shift += 7) {
        const auto byte = static_cast<unsigned char>(m_bytes.at(from++));
        length |= static_cast<quint64>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) break;
      }
      const qsizetype taken = std::min<qsizetype>(static_cast<qsizetype>(length), size - from);
      if (i == index) return QString::fromUtf8(m_bytes.constData() + from, taken);
      from += taken;
    }
    return {};
  }

  friend bool operator==(const PackedTexts&, const PackedTexts&) = default;

 private:
  QByteArray m_bytes;
};

}  // namespace Utils
