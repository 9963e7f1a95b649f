/*
 * Reads lists out of a JSON answer by byte ranges, so that each element is decoded by itself and
 * not with the whole answer. Ranges are half-open: an Element keeps offsets into the answer's text
 * but hands out ranges counted from its own start. Document notes the range of each list it finds,
 * and rest() blanks those ranges, so the lists have to be read before rest() for it to leave them
 * out. A key the scan does not find is looked up in a full parse.
 */
#include "list_reader.h"

#include "heap_policy.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// Where the answer's own text starts: after a UTF-8 byte-order mark.
qsizetype textStart(const QByteArray& text) { return text.startsWith("\xEF\xBB\xBF") ? 3 : 0; }

}  // namespace

namespace ListReader {

QString wrongShape(const Names& names) { return QStringLiteral("The %1 list is not a list").arg(names.list); }

QJsonObject Element::object() const {
  // The bytes are borrowed, not copied, so the answer's text has to stay alive while they are
  // parsed. An element such as 5 gives no object, and a null value then goes to requiredObject(),
  // which names the element in its failure.
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(m_text->constData() + m_begin, m_end - m_begin));
  return JsonField::requiredObject(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), m_what);
}

QJsonObject Element::objectWithEmptyList(std::pair<qsizetype, qsizetype> member) const {
  const QByteArrayView whole = text();
  QByteArray rest;
  // Two bytes are added for the "[]" put in the value's place: {"a":[1,2,3]} with the member at
  // [5, 12) needs 13 - 7 + 2 = 8 bytes, {"a":[]}.
  rest.reserve(whole.size() - (member.second - member.first) + 2);
  rest.append(whole.first(member.first));
  rest.append("[]");
  rest.append(whole.sliced(member.second));
  const QJsonDocument document = QJsonDocument::fromJson(rest);
  return JsonField::requiredObject(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), m_what);
}

std::optional<std::pair<qsizetype, qsizetype>> Element::member(const QByteArray& key) const {
  const std::optional<std::pair<qsizetype, qsizetype>> found = Utils::jsonMemberValue(*m_text, m_begin, m_end, key);
  if (!found) return std::nullopt;
  // The scan answers in offsets of the whole text. For an element starting at 100, a value at
  // [105, 112) becomes [5, 12); elementsOf() adds the start again.
  return std::pair{found->first - m_begin, found->second - m_begin};
}

std::optional<QList<Element>> Element::elementsOf(std::pair<qsizetype, qsizetype> member, const QString& what) const {
  const std::optional<QList<std::pair<qsizetype, qsizetype>>> found =
      Utils::jsonArrayElements(*m_text, m_begin + member.first, m_begin + member.second);
  if (!found) return std::nullopt;
  QList<Element> elements;
  elements.reserve(found->size());
  for (const auto& [begin, end] : *found) elements.append(Element(*m_text, begin, end, what));
  return elements;
}

namespace detail {

std::optional<QList<std::pair<qsizetype, qsizetype>>> elementsAt(const QByteArray& text, qsizetype begin, qsizetype end) {
  return Utils::jsonArrayElements(text, begin, end);
}

void answerRead(qsizetype bytes) {
  // A MiB of answer leaves some MiB freed behind it; less is not worth a walk
  // of the heaps.
  constexpr qsizetype kLongAnswer = 1024 * 1024;
  if (bytes >= kLongAnswer) HeapPolicy::giveBackSoon(std::chrono::milliseconds(200));
}

}  // namespace detail

std::optional<std::pair<qsizetype, qsizetype>> Document::listMember(const QByteArray& key, const Names& names) {
  // listText() chooses its text by whether this one is null, so a list left from an earlier key
  // would have the new range read from the wrong text.
  m_rewritten = QByteArray();
  const std::optional<std::pair<qsizetype, qsizetype>> found =
      Utils::jsonMemberValue(m_text, textStart(m_text), m_text.size(), key);
  if (found) {
    m_taken.append(*found);
    return found;
  }
  // No member written so, or no object written plainly: the answer read
  // whole tells which (a key written with escapes is still found).
  const QJsonDocument document = QJsonDocument::fromJson(m_text.sliced(textStart(m_text)));
  if (!document.isObject()) throw JsonTypeError(wrongShape(m_names));
  const QJsonValue value = document.object().value(QString::fromUtf8(key));
  // Only an absent key means no rows; a null value is present, is no array, and throws below.
  if (value.isUndefined()) return std::nullopt;
  if (!value.isArray()) throw JsonTypeError(wrongShape(names));
  m_rewritten = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
  m_rewrittenKeys.append(QString::fromUtf8(key));
  return std::pair<qsizetype, qsizetype>{0, m_rewritten.size()};
}

QJsonObject Document::rest() const {
  QByteArray text;
  if (m_taken.isEmpty()) {
    text = m_text;
  } else {
    QList<std::pair<qsizetype, qsizetype>> taken = m_taken;
    // Lists may be read in any order, while the copy below runs forward through the text once.
    std::sort(taken.begin(), taken.end());
    qsizetype from = 0;
    for (const auto& [begin, end] : taken) {
      // A list read twice is noted twice; its second range starts before `from` and would give a
      // negative length.
      if (begin < from) continue;
      text.append(m_text.constData() + from, begin - from);
      text.append("[]");
      from = end;
    }
    text.append(m_text.constData() + from, m_text.size() - from);
  }
  const QJsonDocument document = QJsonDocument::fromJson(text.sliced(textStart(text)));
  if (!document.isObject()) throw JsonTypeError(wrongShape(m_names));
  QJsonObject object = document.object();
  // These lists have no range in the answer's text to blank, so they were decoded with the rest
  // and are emptied here.
  for (const QString& key : m_rewrittenKeys) object.insert(key, QJsonArray());
  return object;
}

QCoro::Task<HttpResponse> get(QUrl url, Utils::Headers headers) {
  return HttpClient::get(std::move(url), std::move(headers), AnswerKind::List);
}

}  // namespace ListReader
