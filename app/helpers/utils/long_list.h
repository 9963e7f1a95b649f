#pragma once

#include "helpers/services/json_decoder.h"
#include "helpers/utils/json_utils.h"

#include <QByteArray>
#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <utility>
#include <variant>

/// Reading a long list answer (tens of thousands of records) without holding
/// the window up, and keeping what each row needs small.
namespace Utils {

/// Runs `read` over an answer (its text, or the whole answer) on a worker
/// thread and gives back its result, or throws what it threw, here: the
/// window goes on drawing and answering while a long answer is read. `read`
/// must touch nothing of the window thread's.
template <typename T, typename Answer, typename Read>
QCoro::Task<T> readOnWorker(Answer answer, Read read) {
  using Outcome = std::variant<T, std::exception_ptr>;
  // Named, not made inside the awaited call: GCC 12 destroys a temporary made
  // in a co_await operand twice (the answer's text would be freed under the result).
  QFuture<Outcome> reading = QtConcurrent::run([answer = std::move(answer), read = std::move(read)]() -> Outcome {
    try {
      return read(answer);
    } catch (...) {
      return std::current_exception();
    }
  });
  Outcome outcome = co_await reading;
  if (const std::exception_ptr* failure = std::get_if<std::exception_ptr>(&outcome)) std::rethrow_exception(*failure);
  co_return std::get<T>(std::move(outcome));
}

/// Decodes each element of the JSON array that is the whole text with
/// `decode(begin, end)` (its [begin, end) bytes), in order. A long array is
/// decoded in runs side by side; the first failure in the array's order is
/// thrown, as decoding it in one go would. Throws JsonTypeError (through
/// `notAList`) when the text is no array.
template <typename Entry, typename Decode, typename NotAList>
QList<Entry> decodeArrayElements(const QByteArray& text, Decode decode, NotAList notAList) {
  const std::optional<QList<std::pair<qsizetype, qsizetype>>> elements = jsonArrayElements(text);
  if (!elements) notAList();
  struct Run {
    qsizetype from = 0;
    qsizetype to = 0;
    QList<Entry> entries;
    std::exception_ptr failure;
  };
  constexpr qsizetype kRunLength = 2000;
  QList<Run> runs;
  for (qsizetype from = 0; from < elements->size(); from += kRunLength) {
    runs.append(Run{from, std::min(from + kRunLength, elements->size()), {}, {}});
  }
  const auto decodeRun = [&elements, &decode](Run& run) {
    run.entries.reserve(run.to - run.from);
    try {
      for (qsizetype i = run.from; i < run.to; ++i) {
        const auto& [begin, end] = elements->at(i);
        run.entries.append(decode(begin, end));
      }
    } catch (...) {
      run.failure = std::current_exception();
    }
  };
  if (runs.size() > 1) {
    QtConcurrent::blockingMap(runs, decodeRun);
  } else {
    for (Run& run : runs) decodeRun(run);
  }
  QList<Entry> entries;
  entries.reserve(elements->size());
  for (Run& run : runs) {
    if (run.failure) std::rethrow_exception(run.failure);
    entries.append(std::move(run.entries));
  }
  return entries;
}

/// The object that lies at [begin, end) of the text (an element of a list,
/// see decodeArrayElements); anything else fails as
/// JsonField::requiredObject(value, what) does.
inline QJsonObject jsonObjectAt(const QByteArray& text, qsizetype begin, qsizetype end, const QString& what) {
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(text.constData() + begin, end - begin));
  return JsonField::requiredObject(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), what);
}

/// An object's text split at the list under `key` (a page of records beside
/// its count and links): the object's text with an empty list in its place,
/// and the list's own text, to be decoded element by element. None when the
/// text is no object written plainly with such a list (the key written with
/// escapes, its value no list): the caller reads it whole then.
inline std::optional<std::pair<QByteArray, QByteArray>> splitListMember(const QByteArray& text, const QByteArray& key) {
  const std::optional<std::pair<qsizetype, qsizetype>> value = jsonMemberValue(text, 0, text.size(), key);
  if (!value || text.at(value->first) != '[') return std::nullopt;
  QByteArray rest;
  rest.reserve(text.size() - (value->second - value->first) + 2);
  rest.append(text.constData(), value->first);
  rest.append("[]");
  rest.append(text.constData() + value->second, text.size() - value->second);
  return std::pair{rest, text.mid(value->first, value->second - value->first)};
}

/// A row's few texts in one allocation (each its UTF-8 length, one byte
/// below 128, then its UTF-8): a list of 50,000 rows holds 50,000 of these
/// rather than 50,000 times as many strings. A text may hold any character,
/// a zero one included.
class PackedTexts {
 public:
  PackedTexts() = default;
  PackedTexts(std::initializer_list<QString> texts) {
    for (const QString& text : texts) {
      const QByteArray utf8 = text.toUtf8();
      // The length seven bits at a time, lowest first; the high bit says more follow.
      for (auto length = static_cast<quint64>(utf8.size()); ; length >>= 7) {
        const auto low = static_cast<char>(length & 0x7f);
        if (length < 0x80) {
          m_bytes += low;
          break;
        }
        m_bytes += static_cast<char>(low | 0x80);
      }
      m_bytes += utf8;
    }
    m_bytes.squeeze();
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
