/*
 * Reads, generates, submits and deletes exams through the gateway. The three list reads hand a
 * URL, a failure phrase and an element reader to ListReader, while the metadata read checks its
 * own status. Generating and submitting write their body with orderedJson() and send it with
 * postOrdered(), then let Utils::recordResult() pair the result with the decoded record.
 */
#include "exam_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

namespace {


// The name completes the failure text: "attempt" gives "The attempt is not an object".
QJsonObject objectOf(const HttpResponse& response, const QString& what) {
  return Utils::objectAnswer(response, QStringLiteral("The ") + what + QStringLiteral(" is not an object"));
}

/// A JSON text literal of the value ("\"a\\\"b\"").
QByteArray quoted(const QString& text) {
  // A QJsonDocument holds a list or an object, not a bare text, so the text is wrapped in a list
  // and the brackets are cut off: ["a"] is 5 bytes, and mid(1, 3) leaves "a" with its quotes. Qt
  // does the escaping.
  const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return list.mid(1, list.size() - 2);
}

// Takes its arguments by value: callers pass temporaries, and the coroutine still needs them after
// it has waited for the headers.
QCoro::Task<HttpResponse> postOrdered(QString url, QByteArray body) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  HttpRequest request;
  request.method = "POST";
  request.url = QUrl(url);
  request.headers = headers;
  request.body = std::move(body);
  co_return co_await HttpClient::send(std::move(request));
}

}  // namespace

namespace ExamService {

// Written by hand because QJsonObject sorts its keys. The pairs ("b", "1"), ("a", "2") give
// {"b":"1","a":"2"}; no pairs give {}. A key given twice is written twice.
QByteArray orderedJson(const OrderedTexts& fields) {
  QByteArray out("{");
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += quoted(fields.at(i).first) + ':' + quoted(fields.at(i).second);
  }
  out += '}';
  return out;
}

QCoro::Task<QList<Exam>> fetchExams(std::optional<qint64> examId) {
  QUrl url(AppConstant::examsUrl());
  // An id of 0 counts as no id and fetches the whole list.
  if (examId && *examId != 0) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("examId"), QString::number(*examId));
    url.setQuery(query);
  }
  co_return co_await ListReader::fetchList<Exam>(url, translated("failed_to_fetch_exams"), QStringLiteral("exam"),
                                                 &Exam::fromJson);
}

QCoro::Task<ExamMetaData> fetchExamMetaData() {
  const QUrl url(AppConstant::examsUrl() + QStringLiteral("metadata/"));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const QString failureText = translated("failed_to_load_countries_and_exam_levels");
  const HttpResponse response = co_await Utils::failingAs(HttpClient::get(url, headers), failureText);
  // Comes before decoding, so an error answer is reported with the phrase and not as metadata of
  // the wrong shape.
  if (response.status != 200) Utils::failStatus(response, failureText);
  co_return ExamMetaData::fromJson(objectOf(response, QStringLiteral("exam metadata")));
}

QCoro::Task<GeneratedExam> generateExam(OrderedTexts fields) {
  const HttpResponse response =
      co_await postOrdered(AppConstant::examsUrl() + QStringLiteral("generate/"), orderedJson(fields));
  GeneratedExam generated;
  // 201 is the one status accepted here, so even a 200 is refused. The reader borrows the
  // response, which lives in this coroutine until it returns.
  generated.result = Utils::recordResult(response, {201}, translated("failed_to_generate_exam"), generated.exam,
                                         [&response] { return Exam::fromJson(objectOf(response, QStringLiteral("exam"))); });
  co_return generated;
}

QCoro::Task<QList<ExamQuestion>> fetchExamQuestions(qint64 examId) {
  const QUrl url(Utils::resourceUrl(AppConstant::examsUrl(), examId) + QStringLiteral("questions/"));
  co_return co_await ListReader::fetchList<ExamQuestion>(url, translated("failed_to_fetch_exam_questions"),
                                                         QStringLiteral("question"), &ExamQuestion::fromJson);
}

QCoro::Task<SubmittedExam> submitExam(qint64 examId, QList<std::pair<qint64, QString>> answers) {
  OrderedTexts byId;
  byId.reserve(answers.size());
  // JSON keys are texts, so the ids are written as such; a list of pairs keeps the order the
  // answers came in.
  for (const auto& [questionId, text] : answers) byId.append({QString::number(questionId), text});
  // The inner object is joined in as finished JSON, since quoted() would turn it into a text.
  // Question 7 answered "Paris" gives {"answers":{"7":"Paris"}}.
  const QByteArray body = QByteArrayLiteral("{\"answers\":") + orderedJson(byId) + '}';
  const HttpResponse response =
      co_await postOrdered(Utils::resourceUrl(AppConstant::examsUrl(), examId) + QStringLiteral("submit/"), body);
  SubmittedExam submitted;
  submitted.result =
      Utils::recordResult(response, {200}, translated("failed_to_submit_exam"), submitted.attempt,
                          [&response] { return ExamAttempt::fromJson(objectOf(response, QStringLiteral("attempt"))); });
  co_return submitted;
}

QCoro::Task<QList<ExamAttempt>> fetchExamAttempts(qint64 examId) {
  const QUrl url(Utils::resourceUrl(AppConstant::examsUrl(), examId) + QStringLiteral("attempts/"));
  co_return co_await ListReader::fetchList<ExamAttempt>(url, translated("failed_to_fetch_exam_attempts"),
                                                        QStringLiteral("attempt"), &ExamAttempt::fromJson);
}

QCoro::Task<Utils::ResultMap> deleteExam(qint64 examId) {
  // An exam is deleted at a "delete/" path of its own, not at its bare resource URL.
  const QUrl url(Utils::resourceUrl(AppConstant::examsUrl(), examId) + QStringLiteral("delete/"));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("exam_deleted_successfully"));
}

}  // namespace ExamService
