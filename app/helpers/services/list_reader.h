#pragma once

// The one way a list is read from the gateway. Every list, whole or paged,
// whatever its rows, is asked for as a list (its answer may be as large as a
// list's limit, HttpClient::answerLimit(AnswerKind::List)) and read off the
// window thread, element by element, into the rows a page keeps:
//
//   co_return co_await ListReader::fetchList<Row>(url, translated("failed_to_fetch_projects"),
//                                                 QStringLiteral("project"), &Row::fromJson);
//   co_return co_await ListReader::fetchPage<Row>(url, failureText, QStringLiteral("image"), &Row::fromJson);
//
// or, where a call asks and checks its answer itself:
//
//   const HttpResponse response = co_await ListReader::get(url, headers);
//   if (response.status != 200) ... its own failure ...
//   co_return co_await ListReader::readList<Row>(response, QStringLiteral("project"), read);
//
// and for an answer that holds lists among other members (today's notes and
// exams, a dataset with its versions), readObject() with a Document.
//
// Shapes and their failures (JsonTypeError, the words of ListReader::Names):
// - a whole list: the answer is a JSON list; anything else ("null", an
//   object) reads "The <list> list is not a list";
// - a page: an object with "results" (missing: no rows; null or anything but
//   a list: the wrong shape, as above), "count" (missing or null: 0), "next"
//   and "previous" (texts or null);
// - an element that is no object: "Unexpected value for "<element>"" (as
//   JsonField::requiredObject says); the row's reader fails as it fails.
// An answer that is no JSON at all reads as Utils::unreadableText() says
// (not JSON, empty, or the failure status it came with). fetchList() and
// fetchPage() name the call before either failure (Utils::ReadFailure); a
// call that reads its answer itself awaits the reading through
// Utils::failingAs() with its failure text.
//
// A row is read by `read`, given the element's object (a QJsonObject) or, for
// a row that keeps parts of it as written, the Element itself. It runs on
// worker threads, many elements side by side: it touches nothing of the
// window thread's (no text table, no QObject) and keeps nothing it does not
// need, as a page of 50,000 rows holds 50,000 of what it returns.

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/utils/json_utils.h"
#include "helpers/utils/request_utils.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace ListReader {

/// How a list's failures name it: "The <list> list is not a list" for the
/// wrong shape, "Unexpected value for "<element>"" for an element that is no
/// object. One name serves both unless two are given.
struct Names {
  Names(const QString& what) : list(what), element(what) {}  // NOLINT: a name converts
  Names(const char* what) : Names(QString::fromUtf8(what)) {}  // NOLINT
  Names(QString listName, QString elementName) : list(std::move(listName)), element(std::move(elementName)) {}
  QString list;
  QString element;
};

/// "The <list> list is not a list".
[[nodiscard]] QString wrongShape(const Names& names);

/// One element of a list, where the answer holds it.
class Element {
 public:
  Element(const QByteArray& text, qsizetype begin, qsizetype end, QString what)
      : m_text(&text), m_begin(begin), m_end(end), m_what(std::move(what)) {}

  /// The element as an object; anything else fails as
  /// JsonField::requiredObject(element, what) does.
  [[nodiscard]] QJsonObject object() const;
  /// The object with one of its members' values (a range of text(), as
  /// member() finds it) read as an empty list: for a row that keeps that
  /// member as written.
  [[nodiscard]] QJsonObject objectWithEmptyList(std::pair<qsizetype, qsizetype> member) const;
  /// Its text as written.
  [[nodiscard]] QByteArrayView text() const { return {m_text->constData() + m_begin, m_end - m_begin}; }
  /// Where the value of its member written `"key"` lies, in text(); none
  /// when there is none (or the key is written with escapes).
  [[nodiscard]] std::optional<std::pair<qsizetype, qsizetype>> member(const QByteArray& key) const;
  /// The elements of a list that is its member, where the answer holds them
  /// (`member` as member() found it, each element named `what`); none when
  /// that value is no list. For a row that reads a list of its own element
  /// by element.
  [[nodiscard]] std::optional<QList<Element>> elementsOf(std::pair<qsizetype, qsizetype> member, const QString& what) const;

 private:
  /// The answer's text, which outlives every element read from it.
  const QByteArray* m_text;
  qsizetype m_begin;
  qsizetype m_end;
  /// Its name, held here: a caller may name it with a temporary.
  QString m_what;
};

/// A page of a paged list.
template <typename Row>
struct Page {
  QList<Row> rows;
  /// Every record of the list, on every page.
  qint64 count = 0;
  /// The next and the previous page's address; none on the last (first).
  std::optional<QString> next;
  std::optional<QString> previous;
};

namespace detail {

/// Where each element of the JSON list written at [begin, end) of the text
/// lies; none when the text there is no list.
[[nodiscard]] std::optional<QList<std::pair<qsizetype, qsizetype>>> elementsAt(const QByteArray& text, qsizetype begin,
                                                                               qsizetype end);

/// Calls `read` with the element, as it takes it: its object, or the Element.
template <typename Read>
auto readElement(const Read& read, const Element& element) {
  if constexpr (std::is_invocable_v<const Read&, const Element&>) {
    return read(element);
  } else {
    return read(element.object());
  }
}

/// Each element through `read`, in order. A long list is read in runs side
/// by side; the first failure in the list's order is thrown, as reading it
/// in one go would.
template <typename Row, typename Read>
QList<Row> readElements(const QByteArray& text, const QList<std::pair<qsizetype, qsizetype>>& elements,
                        const QString& what, const Read& read) {
  struct Run {
    qsizetype from = 0;
    qsizetype to = 0;
    QList<Row> rows;
    std::exception_ptr failure;
  };
  constexpr qsizetype kRunLength = 2000;
  QList<Run> runs;
  for (qsizetype from = 0; from < elements.size(); from += kRunLength) {
    runs.append(Run{from, std::min(from + kRunLength, elements.size()), {}, {}});
  }
  const auto readRun = [&](Run& run) {
    run.rows.reserve(run.to - run.from);
    // A run's own copy of the name: its elements' copies then count on it
    // alone, not on one counter shared by the runs side by side.
    const QString name(what.constData(), what.size());
    try {
      for (qsizetype i = run.from; i < run.to; ++i) {
        const Element element(text, elements.at(i).first, elements.at(i).second, name);
        run.rows.append(readElement(read, element));
      }
    } catch (...) {
      run.failure = std::current_exception();
    }
  };
  if (runs.size() > 1) {
    // The reading runs on a thread of the pool and waits here while the runs
    // are read: it lends its place in the pool meanwhile. Holding it, it left
    // the runs one thread fewer than there are cores: on two cores, one, and
    // 50,000 roles were read by a single thread while the other stayed idle.
    struct Lent {
      Lent() { QThreadPool::globalInstance()->releaseThread(); }
      ~Lent() { QThreadPool::globalInstance()->reserveThread(); }
      Lent(const Lent&) = delete;
      Lent& operator=(const Lent&) = delete;
    } lent;
    QtConcurrent::blockingMap(runs, readRun);
  } else {
    for (Run& run : runs) readRun(run);
  }
  QList<Row> rows;
  rows.reserve(elements.size());
  for (Run& run : runs) {
    if (run.failure) std::rethrow_exception(run.failure);
    rows.append(std::move(run.rows));
  }
  return rows;
}

/// A read of an answer of `bytes` ended: what a long one's reading freed (the
/// decoded elements, on the worker threads' heaps) goes back to the system
/// soon after, rather than staying with the process while the page shows.
void answerRead(qsizetype bytes);

/// Runs `read` over the answer's text on a worker thread and gives back its
/// result, or throws what it threw, here. A text that is no JSON at all
/// fails with `unreadable` instead of the reader's own words.
template <typename T, typename Read>
QCoro::Task<T> onWorker(QByteArray text, QString unreadable, Read read) {
  using Outcome = std::variant<T, std::exception_ptr>;
  const qsizetype bytes = text.size();
  // Named, not made inside the awaited call: GCC 12 destroys a temporary made
  // in a co_await operand twice.
  QFuture<Outcome> reading =
      QtConcurrent::run([text = std::move(text), unreadable = std::move(unreadable), read = std::move(read)]() -> Outcome {
        try {
          return Utils::readJsonAnswer(text, unreadable, [&] { return read(text); });
        } catch (...) {
          return std::current_exception();
        }
      });
  Outcome outcome = co_await reading;
  answerRead(bytes);
  if (const std::exception_ptr* failure = std::get_if<std::exception_ptr>(&outcome)) std::rethrow_exception(*failure);
  co_return std::get<T>(std::move(outcome));
}

}  // namespace detail

/// An answer that holds lists among other members: each list is read
/// element by element with list(), the rest with rest(). On the reading's
/// own thread (inside readObject).
class Document {
 public:
  Document(const QByteArray& text, Names names) : m_text(text), m_names(std::move(names)) {}

  /// The rows of the list under `key`: none when the answer has no such
  /// member; the wrong shape when it is null or anything but a list, or when
  /// the answer is no object.
  template <typename Row, typename Read>
  QList<Row> list(const QByteArray& key, const Names& names, const Read& read) {
    const std::optional<std::pair<qsizetype, qsizetype>> found = listMember(key, names);
    if (!found) return {};
    const std::optional<QList<std::pair<qsizetype, qsizetype>>> elements =
        detail::elementsAt(listText(), found->first, found->second);
    if (!elements) throw JsonTypeError(wrongShape(names));
    return detail::readElements<Row>(listText(), *elements, names.element, read);
  }

  /// The answer's object, the lists read by list() as empty lists; the wrong
  /// shape when the answer is no object.
  [[nodiscard]] QJsonObject rest() const;

 private:
  /// Where the list under `key` lies in listText(); none when there is none.
  std::optional<std::pair<qsizetype, qsizetype>> listMember(const QByteArray& key, const Names& names);
  /// The text the lists are read from: the answer's, or that of a list that
  /// could not be found in it as written (its key written with escapes).
  [[nodiscard]] const QByteArray& listText() const { return m_rewritten.isNull() ? m_text : m_rewritten; }

  const QByteArray& m_text;
  Names m_names;
  /// The ranges of the answer's text read as lists.
  QList<std::pair<qsizetype, qsizetype>> m_taken;
  /// A list found only in the answer read whole, written anew, and the keys
  /// of such lists.
  QByteArray m_rewritten;
  QStringList m_rewrittenKeys;
};

/// The rows of a whole list's text (see the shapes above). On the calling thread.
template <typename Row, typename Read>
QList<Row> listOf(const QByteArray& text, const Names& names, const Read& read) {
  const std::optional<QList<std::pair<qsizetype, qsizetype>>> elements = detail::elementsAt(text, 0, text.size());
  if (!elements) throw JsonTypeError(wrongShape(names));
  return detail::readElements<Row>(text, *elements, names.element, read);
}

/// The page of a paged list's text. On the calling thread.
template <typename Row, typename Read>
Page<Row> pageOf(const QByteArray& text, const Names& names, const Read& read) {
  Document document(text, names);
  Page<Row> page;
  page.rows = document.list<Row>("results", names, read);
  const QJsonObject rest = document.rest();
  page.count = JsonField::integer(rest, QStringLiteral("count"));
  page.next = JsonField::textOrNone(rest, QStringLiteral("next"));
  page.previous = JsonField::textOrNone(rest, QStringLiteral("previous"));
  return page;
}

/// A GET whose answer is a list (its size limit a list's).
[[nodiscard]] QCoro::Task<HttpResponse> get(QUrl url, Utils::Headers headers);

/// The rows of a whole list's answer, read on worker threads.
template <typename Row, typename Read>
QCoro::Task<QList<Row>> readList(const HttpResponse& response, Names names, Read read) {
  return detail::onWorker<QList<Row>>(response.body, Utils::unreadableText(response),
                                      [names = std::move(names), read = std::move(read)](const QByteArray& text) {
                                        return listOf<Row>(text, names, read);
                                      });
}

/// The page of a paged list's answer, read on worker threads.
template <typename Row, typename Read>
QCoro::Task<Page<Row>> readPage(const HttpResponse& response, Names names, Read read) {
  return detail::onWorker<Page<Row>>(response.body, Utils::unreadableText(response),
                                     [names = std::move(names), read = std::move(read)](const QByteArray& text) {
                                       return pageOf<Row>(text, names, read);
                                     });
}

/// What `read` makes of an answer holding lists: it is given the answer's
/// Document, on worker threads.
template <typename Result, typename Read>
QCoro::Task<Result> readObject(const HttpResponse& response, Names names, Read read) {
  return detail::onWorker<Result>(response.body, Utils::unreadableText(response),
                                  [names = std::move(names), read = std::move(read)](const QByteArray& text) {
                                    Document document(text, names);
                                    return read(document);
                                  });
}

/// The session's headers and a GET of a list, any status but 200 failing
/// with `failureText` (Utils::failStatus), no answer too
/// (Utils::failingAs).
inline QCoro::Task<HttpResponse> fetchAnswer(QUrl url, QString failureText) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  HttpResponse response = co_await Utils::failingAs(get(std::move(url), headers), failureText);
  if (response.status != 200) Utils::failStatus(response, failureText);
  co_return response;
}

/// The usual list call: the answer of fetchAnswer(), its rows read as
/// readList() does; an answer that does not read fails with `failureText`
/// too (Utils::failingAs).
template <typename Row, typename Read>
QCoro::Task<QList<Row>> fetchList(QUrl url, QString failureText, Names names, Read read) {
  const HttpResponse response = co_await fetchAnswer(std::move(url), failureText);
  co_return co_await Utils::failingAs(readList<Row>(response, std::move(names), std::move(read)), failureText);
}

/// The same for a page of a paged list (readPage()).
template <typename Row, typename Read>
QCoro::Task<Page<Row>> fetchPage(QUrl url, QString failureText, Names names, Read read) {
  const HttpResponse response = co_await fetchAnswer(std::move(url), failureText);
  co_return co_await Utils::failingAs(readPage<Row>(response, std::move(names), std::move(read)), failureText);
}

}  // namespace ListReader
