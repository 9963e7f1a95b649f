/*
 * Builds request headers and URLs, sends authorized posts and turns gateway answers into result
 * maps, readable words or typed exceptions. There are two readers: writeResult and deleteResult
 * use parseErrors, which takes only 200 and 201 as success and gathers messages by field, while
 * post uses parseResponse, which goes by isSuccess() and keeps the answer's other fields. Both
 * paths first refuse a success whose body is not JSON. Failure texts fall back from the answer's
 * own words to statusWords. The decodedAnswer functions throw instead, and failAs, called from a
 * catch handler, puts the caller's failure text on such errors.
 */
#include "request_utils.h"

#include "helpers/services/auth_service.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

// The result map's text when the answer says nothing, in the current language.
QString fallbackError() {
  // saysWhy and writeResult recognise an answer without a reason by comparing its error with this
  // text, so parseErrors has to take its last resort from here too.
  return Translator::translateOr(QStringLiteral("error_occured_try_again_latter"),
                                 QStringLiteral("Error occured, try again latter"));
}

// "detail" and "error" are meant to be texts; a list of texts (as some
// validators answer) reads as its items, anything else as its plain form.
QString messageText(const QJsonValue& value) {
  // Null and missing both read as empty, which lets callers move on to their next source with a
  // plain isEmpty().
  if (value.isNull() || value.isUndefined()) return {};
  if (value.isString()) return value.toString();
  if (value.isArray()) {
    QStringList items;
    for (const QJsonValue& item : value.toArray()) items.append(Utils::jsonPlainText(item));
    return items.join(QStringLiteral(", "));
  }
  return Utils::jsonPlainText(value);
}

// The longest part of an answer's plain text a failure quotes: a whole page
// of text would not fit a snack bar.
constexpr qsizetype kQuotedLength = 300;
// The longest reason phrase of the answer's own that stands for an unknown status.
constexpr qsizetype kReasonLength = 60;

/// The translation key of a status's standard phrase; none for a status
/// without one of ours.
const char* statusKey(int status) {
  switch (status) {
    case 400: return "http_status_400";
    case 401: return "http_status_401";
    case 403: return "http_status_403";
    case 404: return "http_status_404";
    case 405: return "http_status_405";
    case 408: return "http_status_408";
    case 409: return "http_status_409";
    case 413: return "http_status_413";
    case 415: return "http_status_415";
    case 422: return "http_status_422";
    case 429: return "http_status_429";
    case 500: return "http_status_500";
    case 501: return "http_status_501";
    case 502: return "http_status_502";
    case 503: return "http_status_503";
    case 504: return "http_status_504";
    default: return nullptr;
  }
}

/// A text on one line, cut to `length` characters with an ellipsis.
QString oneLine(const QString& text, qsizetype length) {
  QString line = text.simplified();
  // The ellipsis comes on top of the limit: with a length of 300, a text of 301 characters becomes
  // 300 and the ellipsis, while one of exactly 300 stays whole.
  if (line.size() > length) line = line.left(length) + QChar(0x2026);
  return line;
}

using FieldMessages = QList<std::pair<QString, QStringList>>;

// A field named again (a flattened "a.b" beside a nested "a": {"b"}) keeps
// its first place and takes the later messages.
void putField(FieldMessages& fields, const QString& key, QStringList messages) {
  for (auto& [field, existing] : fields) {
    if (field == key) {
      existing = std::move(messages);
      return;
    }
  }
  fields.append({key, std::move(messages)});
}

// Walks nested objects and joins their keys with dots: {"a": {"b": "x"}} becomes the field "a.b".
// Null values are passed over, and an empty nested object leaves no field. An empty list does
// leave a field, with no messages.
void addFieldEntries(FieldMessages& fields, const OrderedJsonObject& object, const QString& prefix) {
  for (const OrderedJsonObject::Entry& entry : object.entries()) {
    const QString key = prefix.isEmpty() ? entry.key : prefix + QLatin1Char('.') + entry.key;
    const QJsonValue& value = entry.value;
    if (value.isNull() || value.isUndefined()) continue;
    if (value.isArray()) {
      QStringList messages;
      for (const QJsonValue& item : value.toArray()) messages.append(Utils::jsonPlainText(item));
      putField(fields, key, messages);
    } else if (entry.nested) {
      addFieldEntries(fields, *entry.nested, key);
    } else {
      putField(fields, key, {Utils::jsonPlainText(value)});
    }
  }
}

}  // namespace

namespace Utils {

InvalidPathSegment::InvalidPathSegment()
    : AppException(Translator::translateOnAnyThread(QStringLiteral("item_without_valid_id"),
                                                    QStringLiteral("The item has no valid id"))) {}

QVariantMap ResultMap::errorsMap() const {
  QVariantMap map;
  // Only the first message of a field is kept, or an empty text if it has none. The map sorts by
  // key, so the answer's order survives only in `errors`.
  for (const auto& [field, messages] : errors) map.insert(field, messages.value(0));
  return map;
}

QString ResultMap::fieldError(const QString& field) const { return fieldMessages(field).value(0); }

QStringList ResultMap::fieldMessages(const QString& field) const {
  for (const auto& [name, messages] : errors) {
    if (name == field) return messages;
  }
  return {};
}

QStringList ResultMap::allMessages() const {
  QStringList all;
  for (const auto& [field, messages] : errors) all.append(messages);
  return all;
}

// Two fields read as {email: [Taken, Too long], name: [Missing]}, in the order they were added.
QString ResultMap::fieldsText() const {
  QStringList entries;
  for (const auto& [field, messages] : errors) {
    entries.append(field + QStringLiteral(": [") + messages.join(QStringLiteral(", ")) + QLatin1Char(']'));
  }
  return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QVariantMap ResultMap::toVariantMap() const {
  QVariantMap map;
  map.insert(QStringLiteral("success"), success);
  map.insert(QStringLiteral("successMessage"), successMessage);
  if (hasErrorKeys) {
    map.insert(QStringLiteral("error"), error);
    map.insert(QStringLiteral("errors"), errorsMap());
  }
  // Extra fields go in last, so one named like a key above replaces it. parseResponse keeps
  // "success" and "error" out of them, so an answer cannot replace those two.
  for (auto it = extraFields.constBegin(); it != extraFields.constEnd(); ++it) map.insert(it.key(), it.value());
  return map;
}

ResultMap ResultMap::deleted(const QString& successMessage) {
  ResultMap result;
  result.success = true;
  result.successMessage = successMessage;
  // Makes toVariantMap leave out "error" and "errors" altogether rather than give them empty.
  result.hasErrorKeys = false;
  result.status = 204;
  return result;
}

ResultMap ResultMap::refused(const QString& error, int status) {
  ResultMap result;
  result.error = error;
  result.status = status;
  return result;
}

ResultMap ResultMap::fieldRefusal(const OrderedJsonObject& body, int status) {
  ResultMap result;
  result.status = status;
  // A "detail" stands for the whole refusal, and the other keys are then not read. Without one,
  // each top-level key becomes a field.
  if (body.contains(QStringLiteral("detail"))) {
    result.errors.append({QStringLiteral("non_field_errors"), {jsonPlainText(body.value(QStringLiteral("detail")))}});
  } else {
    addFieldEntries(result.errors, body, QString());
  }
  return result;
}

QString getLanguageCode() { return Language::getLanguage().code(); }

Headers buildHeaders(const std::optional<QString>& token, bool contentType) {
  Headers headers;
  if (contentType) headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
  // Without a token the header is left out, not sent empty.
  if (token) headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
  headers.insert(QStringLiteral("Accept-Language"), getLanguageCode());
  return headers;
}

QCoro::Task<Headers> getAuthHeaders(bool contentType) {
  const std::optional<QString> token = co_await AuthService::getValidAccessToken();
  if (!token) {
    throw AppException(Translator::translateOr(QStringLiteral("session_expired_log_in_again"),
                                               QStringLiteral("Session expired. Please log in again.")));
  }
  co_return buildHeaders(token, contentType);
}

// Differs from getAuthHeaders in the text of the exception. sessionHeaders builds on it, so a
// missing token ends that call too before any header is made.
QCoro::Task<QString> requireAccessToken() {
  const std::optional<QString> token = co_await AuthService::getValidAccessToken();
  if (!token) throw AppException(Translator::translate(QStringLiteral("session_expired")));
  co_return *token;
}

QCoro::Task<Headers> sessionHeaders(bool contentType) {
  const QString token = co_await requireAccessToken();
  co_return buildHeaders(token, contentType);
}

// For a failure, "detail" comes first, then "error", then the lists and texts of the top-level
// keys as field messages, and last the fallback. Once "detail" or "error" speaks, no fields are
// read. Status 400 with {"email": ["Taken"], "code": 5} gives the one field email and an empty
// error; the number is passed over.
ResultMap parseErrors(const OrderedJsonObject& body, int statusCode, const QString& successMessage,
                      const QVariantMap& extraFields) {
  ResultMap result;
  result.status = statusCode;
  const QString detail = messageText(body.value(QStringLiteral("detail")));
  QString error = messageText(body.value(QStringLiteral("error")));

  if (statusCode == 200 || statusCode == 201) {
    result.success = true;
    const QJsonValue message = body.value(QStringLiteral("message"));
    // A "message" that is present wins over the caller's text even when it is empty; only null or
    // a missing key leaves the caller's.
    result.successMessage = (message.isNull() || message.isUndefined()) ? successMessage : messageText(message);
    // A success carries no error, whatever the answer's "error" held.
    error.clear();
  } else if (!detail.isEmpty()) {
    error = detail;
  } else if (error.isEmpty()) {
    for (const OrderedJsonObject::Entry& entry : body.entries()) {
      if (entry.value.isArray()) {
        QStringList messages;
        for (const QJsonValue& item : entry.value.toArray()) messages.append(messageText(item));
        // An empty list is no reason: kept as a field, it would hold back the fallback below.
        if (!messages.isEmpty()) result.errors.append({entry.key, messages});
      } else if (entry.value.isString()) {
        result.errors.append({entry.key, {entry.value.toString()}});
      }
    }
  }
  // Keeps the rule that a failure read from an answer has an error text or at least one field.
  if (!result.success && error.isEmpty() && result.errors.isEmpty()) error = fallbackError();
  result.error = error;

  // The caller's fields are applied last and overrule what was read: the four known keys rewrite
  // the result itself, and the others are added as extra fields. "errors" replaces all the fields
  // read, in the map's key order.
  for (auto it = extraFields.constBegin(); it != extraFields.constEnd(); ++it) {
    if (it.key() == QLatin1String("success")) {
      result.success = it.value().toBool();
    } else if (it.key() == QLatin1String("successMessage")) {
      result.successMessage = it.value().toString();
    } else if (it.key() == QLatin1String("error")) {
      result.error = it.value().toString();
    } else if (it.key() == QLatin1String("errors")) {
      result.errors.clear();
      const QVariantMap errors = it.value().toMap();
      for (auto e = errors.constBegin(); e != errors.constEnd(); ++e) result.errors.append({e.key(), e.value().toStringList()});
    } else {
      result.extraFields.insert(it.key(), it.value());
    }
  }
  return result;
}

QString statusWords(int status, const QByteArray& reasonPhrase) {
  if (const char* key = statusKey(status)) return QString::number(status) + QLatin1Char(' ') + translated(key);
  const QString reason = oneLine(QString::fromUtf8(reasonPhrase), kReasonLength);
  if (!reason.isEmpty() && !holdsMarkup(reasonPhrase)) return QString::number(status) + QLatin1Char(' ') + reason;
  return QStringLiteral("HTTP ") + QString::number(status);
}

QString statusWords(const HttpResponse& response) { return statusWords(response.status, response.reasonPhrase); }

bool holdsMarkup(const QByteArray& text) {
  // A tag: "<" then a name, "/", "!" or "?" and, further on, ">" (a page, a
  // comment, a doctype); a lone "<" among words ("a < b") is no markup.
  static const QRegularExpression tag(QStringLiteral(R"(<\s*[/!?]?\s*[A-Za-z][^<>]*>|<!--)"));
  return QString::fromUtf8(text).contains(tag);
}

QString answerNotJson() { return translated("answer_not_json"); }

QString answerEmpty() { return translated("answer_empty"); }

QString answerWrongShape() { return translated("answer_wrong_shape"); }

QString unreadableText(const HttpResponse& response) {
  // For a failure the status tells more than the form of the body, so the body is looked at only
  // for a success.
  if (!response.isSuccess()) return statusWords(response);
  // Made before a long answer is read: looks no further than its first character.
  const bool blank = std::all_of(response.body.cbegin(), response.body.cend(),
                                 [](char c) { return QChar::isSpace(static_cast<unsigned char>(c)); });
  // An empty body counts as blank too, since all_of is true for an empty range.
  return blank ? answerEmpty() : answerNotJson();
}

// Must be called while an exception is being handled: the bare throw raises that one again, and
// with none in flight the program would terminate. It never returns normally, and an exception of
// a type not caught below passes through unchanged.
void failAs(const QString& failureText) {
  try {
    throw;
  } catch (const TransportFailure&) {
    // Already carries a failure text from nearer the cause; wrapping it again would put this
    // call's text in its place.
    throw;
  } catch (const ReadFailure&) {
    throw;
  } catch (const NetworkException& error) {
    throw TransportFailure(failureText, error);
  } catch (const UnreadableAnswer& error) {
    throw ReadFailure(failureText, error.message());
  } catch (const JsonTypeError& error) {
    throw ReadFailure(failureText, error.message(), error.detail());
  }
}

void failStatus(const HttpResponse& response, const QString& failureText) {
  throw StatusFailure(failureText, response.status, statusWords(response));
}

// Does not look at the status when the body decodes: a failure with a JSON body is returned like a
// success, so callers that care check the status first.
QJsonValue decodedAnswer(const HttpResponse& response) {
  std::optional<QJsonValue> answer = response.json();
  if (!answer) throw UnreadableAnswer(unreadableText(response));
  return *std::move(answer);
}

// Uses the caller's wording where the other overload derives one from the status and body.
QJsonValue decodedAnswer(const HttpResponse& response, const QString& unreadable) {
  std::optional<QJsonValue> answer = response.json();
  if (!answer) throw UnreadableAnswer(unreadable);
  return *std::move(answer);
}

// Tells two failures apart by type: UnreadableAnswer for a body that is not JSON, JsonTypeError
// for JSON of another kind, such as a list.
QJsonObject objectAnswer(const HttpResponse& response, const QString& wrongShape) {
  const QJsonValue answer = decodedAnswer(response);
  if (!answer.isObject()) throw JsonTypeError(wrongShape);
  return answer.toObject();
}

bool isJson(const QByteArray& text) {
  // Wrapped, so that a bare scalar counts as JSON too.
  QJsonParseError error{};
  // The byte order mark has to go first, as it would otherwise stand inside the brackets.
  const QJsonDocument document = QJsonDocument::fromJson('[' + withoutByteOrderMark(text) + ']', &error);
  // The brackets alone would let too much through: "1,2" parses as a list of two and an empty text
  // as a list of none, so exactly one item is asked for.
  return error.error == QJsonParseError::NoError && document.array().size() == 1;
}

QString quotedWords(const HttpResponse& response) {
  if (response.json()) {
    const QJsonObject answer = response.jsonObject();
    // "detail" is tried before "error", and only a text that is not blank is quoted.
    for (const QString& key : {QStringLiteral("detail"), QStringLiteral("error")}) {
      const QJsonValue value = answer.value(key);
      if (value.isString() && !value.toString().trimmed().isEmpty()) return oneLine(value.toString(), kQuotedLength);
    }
    // Comes back empty for a status up to 399, or when the answer holds no words, as the fallback
    // passed is empty. The status words at the end then make sure the quote is not.
    const QString words = oneLine(parseErrorResponse(response, QString()), kQuotedLength);
    if (!words.isEmpty()) return words;
  } else if (!holdsMarkup(response.body)) {
    const QString text = oneLine(QString::fromUtf8(withoutByteOrderMark(response.body)), kQuotedLength);
    if (!text.isEmpty()) return text;
  }
  return statusWords(response);
}

std::optional<ResultMap> unreadableAnswer(const HttpResponse& response) {
  // No value means that the answer may be read on. A blank body is let through because a success
  // need not say anything; only text that fails to decode is refused.
  if (response.body.trimmed().isEmpty() || response.json()) return std::nullopt;
  return ResultMap::refused(answerNotJson(), response.status);
}

bool saysWhy(const HttpResponse& response) {
  const ResultMap read = parseErrors(response.orderedObject(), response.status, QString());
  // Field messages count as a reason by themselves; an error text counts only if it is not the one
  // parseErrors fills in.
  return !read.errors.isEmpty() || (!read.error.isEmpty() && read.error != fallbackError());
}

ResultMap writeResult(const HttpResponse& response, const QString& successMessage) {
  if (response.status == 200 || response.status == 201) {
    // parseErrors goes by the status, so without this a web page sent with status 200 would be
    // reported as a success.
    if (std::optional<ResultMap> refusal = unreadableAnswer(response)) return *refusal;
  }
  ResultMap result = parseErrors(response.orderedObject(), response.status, successMessage);
  // A failure status whose answer says nothing (a proxy's page, an empty or
  // wordless body) names that status rather than "try again".
  if (!result.success && result.errors.isEmpty() && result.error == fallbackError() && response.status >= 400)
    result.error = statusWords(response);
  return result;
}

ResultMap deleteResult(const HttpResponse& response, const QString& successMessage) {
  // Handled apart because parseErrors counts only 200 and 201 as success and would turn 204 into a
  // failure.
  if (response.status == 204) return ResultMap::deleted(successMessage);
  return writeResult(response, successMessage);
}

QString parseErrorResponse(const HttpResponse& response, const QString& fallback) {
  if (response.status <= 399) return {};
  const std::optional<QJsonValue> decoded = response.json();
  // Not the page itself, which may be markup: the status it came with.
  if (!decoded) return fallback + QStringLiteral(": ") + statusWords(response);
  const auto joinLines = [](const QStringList& lines) { return lines.join(QLatin1Char('\n')).trimmed(); };
  QString text;
  if (decoded->isObject()) {
    // One entry for each top-level value, in the answer's order and without the keys. Lists and
    // nested objects are opened one level: {"a": ["x", "y"], "b": {"c": "z"}} gives two lines for
    // "a" and one for "b".
    QStringList lines;
    const OrderedJsonObject answer = response.orderedObject();
    for (const OrderedJsonObject::Entry& entry : answer.entries()) {
      if (entry.value.isArray()) {
        QStringList items;
        for (const QJsonValue& item : entry.value.toArray()) items.append(jsonPlainText(item));
        lines.append(items.join(QLatin1Char('\n')));
      } else if (entry.nested) {
        QStringList values;
        for (const OrderedJsonObject::Entry& inner : entry.nested->entries()) values.append(jsonPlainText(inner.value));
        lines.append(values.join(QLatin1Char('\n')));
      } else {
        lines.append(jsonPlainText(entry.value));
      }
    }
    text = joinLines(lines);
  } else if (decoded->isArray()) {
    QStringList items;
    for (const QJsonValue& item : decoded->toArray()) items.append(jsonPlainText(item));
    text = joinLines(items);
  } else if (decoded->isString()) {
    text = decoded->toString().trimmed();
  }
  // A bare number or boolean fills no text above and so ends at the fallback, as does an answer
  // whose lines are all blank.
  return text.isEmpty() ? fallback : text;
}

// Address and body are taken by value because the coroutine may be suspended for the token first;
// references to the caller's temporaries could be gone by then.
QCoro::Task<ResultMap> post(QString url, QJsonObject body) {
  const std::optional<QString> token = co_await AuthService::getValidAccessToken();
  if (!token) throw AppException(Translator::translateOr(QStringLiteral("session_expired_short"), QStringLiteral("Session expired")));
  Headers headers;
  headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
  headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
  const HttpResponse response = co_await HttpClient::postJson(QUrl(url), headers, body);
  co_return parseResponse(response);
}

QCoro::Task<ResultMap> post(QString url, OrderedFields body) {
  const std::optional<QString> token = co_await AuthService::getValidAccessToken();
  if (!token) throw AppException(Translator::translateOr(QStringLiteral("session_expired_short"), QStringLiteral("Session expired")));
  HttpRequest request;
  request.method = "POST";
  request.url = QUrl(url);
  request.headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
  request.headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
  // The body is written out here as bytes, since passing it through QJsonObject would sort the
  // fields.
  request.body = orderedJsonText(body);
  const HttpResponse response = co_await HttpClient::send(std::move(request));
  co_return parseResponse(response);
}

ResultMap parseResponse(const HttpResponse& response) {
  if (response.isSuccess()) {
    // Refused although the status is a success: the caller would otherwise take a page that is not
    // JSON for a completed request.
    if (std::optional<ResultMap> refusal = unreadableAnswer(response)) return *refusal;
  }
  ResultMap result;
  result.success = response.isSuccess();
  result.status = response.status;
  // A failure status (from 400) whose answer brings no "error" of its own
  // names that status; below 400 the answer's form is what went wrong.
  const bool statusSays = response.status >= 400;
  // A success with an empty body, or with JSON that is no object, stays a success, only without
  // extra fields.
  if (!response.isJsonObject()) {
    if (!result.success) {
      result.error = statusSays ? statusWords(response)
                                : Translator::translateOr(QStringLiteral("invalid_response_format"),
                                                         QStringLiteral("Invalid response format"));
    }
    return result;
  }
  const QJsonObject answer = response.jsonObject();
  if (!result.success) {
    // An "error" that is null, missing or empty gives way to the status: 500 with {"error": null,
    // "id": 7} is named by its status words and still keeps "id" as an extra field.
    const QString error = messageText(answer.value(QStringLiteral("error")));
    result.error = !error.isEmpty() ? error
                   : statusSays     ? statusWords(response)
                                    : Translator::translateOr(QStringLiteral("unknown_error"), QStringLiteral("Unknown error"));
  }
  // The status alone decides the outcome: the answer may not rewrite it.
  for (auto it = answer.constBegin(); it != answer.constEnd(); ++it) {
    if (it.key() == QLatin1String("success") || it.key() == QLatin1String("error")) continue;
    result.extraFields.insert(it.key(), it.value().toVariant());
  }
  return result;
}

QString pathSegment(const QString& id) {
  // Percent-encoding leaves "." and ".." as they are, and URL resolution treats them as steps in
  // the path; an empty id would address the collection itself. None of them can name an item, so
  // they throw.
  if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String("..")) throw InvalidPathSegment();
  // Encodes the slash as well: "a/b" becomes "a%2Fb" and stays one segment. The result is plain
  // ASCII, which makes the Latin-1 conversion exact.
  return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString pathSegment(qint64 id) { return QString::number(id); }

QString resourceUrl(const QString& collectionUrl, const QString& id) {
  // "items" and "items/" with the id 7 both give "items/7/". An id that pathSegment refuses throws
  // out of here before a URL is made.
  const QString base = collectionUrl.endsWith(QLatin1Char('/')) ? collectionUrl : collectionUrl + QLatin1Char('/');
  return base + pathSegment(id) + QLatin1Char('/');
}

QString resourceUrl(const QString& collectionUrl, qint64 id) { return resourceUrl(collectionUrl, QString::number(id)); }

}  // namespace Utils
