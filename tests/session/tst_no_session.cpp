// Without a session nothing leaves the machine: a signed-in call, read or
// write, fails at once with the translated "session_expired" (the calls
// whose headers come from the request helpers' own reading of the token,
// with "Session expired. Please log in again.") and sends nothing. The table
// is a sample, not every call (about a third of the services' calls): reads
// and writes of most features' services, and both ways of reading the token.
#include "app_constant.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/services/camera_service.h"
#include "helpers/services/contact_service.h"
#include "helpers/services/course_service.h"
#include "helpers/services/dataset_service.h"
#include "helpers/services/education_service.h"
#include "helpers/services/exam_service.h"
#include "helpers/services/expense_service.h"
#include "helpers/services/faq_service.h"
#include "helpers/services/image_category_service.h"
#include "helpers/services/image_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/models_service.h"
#include "helpers/services/notification_service.h"
#include "helpers/services/prediction_service.h"
#include "helpers/services/processor_service.h"
#include "helpers/services/project_service.h"
#include "helpers/services/role_service.h"
#include "helpers/services/services_api.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/task_application_service.h"
#include "helpers/services/task_service.h"
#include "helpers/services/user_service.h"
#include "helpers/services/weather_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using NoSessionCall = std::function<QCoro::Task<>()>;

/// Awaits a call for its failure alone.
template <typename T>
QCoro::Task<> noSessionAwait(QCoro::Task<T> task) {
  // Whatever the call returns is dropped, so tasks of different result types all become one type
  // that the table can hold. An exception from the call comes out of co_await and passes on to
  // whoever awaits this task. The task is taken by value and so lives in this coroutine's frame
  // until it is done.
  co_await std::move(task);
}

/// Every call of the table, by the name of its row.
const QList<std::pair<const char*, NoSessionCall>>& noSessionCalls() {
  // The list is built once, on first use, and shared by the data slot and the test. It holds
  // lambdas and not tasks, so building it starts no call: each one begins when its row invokes it,
  // after the test has set up the storage and the gateway's address.
  static const QList<std::pair<const char*, NoSessionCall>> calls = {
      {"projects: list", [] { return noSessionAwait(ProjectService::fetchProjects()); }},
      {"projects: add", [] { return noSessionAwait(ProjectService::addProject(QJsonObject{})); }},
      {"projects: update", [] { return noSessionAwait(ProjectService::updateProject("a", QJsonObject{})); }},
      {"projects: delete", [] { return noSessionAwait(ProjectService::deleteProject("a")); }},
      {"projects: zip upload",
       [] { return noSessionAwait(ProjectService::addZippedImages("a", std::nullopt, QStringLiteral("https://x/y.zip"))); }},
      {"roles: list", [] { return noSessionAwait(RoleService::fetchRoles()); }},
      {"roles: permissions", [] { return noSessionAwait(RoleService::fetchPermissions()); }},
      {"roles: add", [] { return noSessionAwait(RoleService::addRole(Utils::OrderedFields{})); }},
      {"roles: update", [] { return noSessionAwait(RoleService::updateRole(1, Utils::OrderedFields{})); }},
      {"roles: delete", [] { return noSessionAwait(RoleService::deleteRole(1)); }},
      {"users: list", [] { return noSessionAwait(UserService::fetchUsers()); }},
      {"users: add", [] { return noSessionAwait(UserService::addUser(Utils::OrderedFields{})); }},
      {"users: update", [] { return noSessionAwait(UserService::updateUser(1, Utils::OrderedFields{})); }},
      {"users: delete", [] { return noSessionAwait(UserService::deleteUser(1)); }},
      {"image categories: list", [] { return noSessionAwait(ImageCategoryService::fetchCategories()); }},
      {"image categories: delete", [] { return noSessionAwait(ImageCategoryService::deleteCategory("c1")); }},
      {"images: delete", [] { return noSessionAwait(ImageService::deleteImage("i1")); }},
      {"processors: add", [] { return noSessionAwait(ProcessorService::addProcessor(QJsonObject{})); }},
      {"datasets: list", [] { return noSessionAwait(DatasetService::fetchDatasets()); }},
      {"models: delete", [] { return noSessionAwait(ModelsService::deleteModel("m1")); }},
      {"task applications: list", [] { return noSessionAwait(TaskApplicationService::fetchTaskApplications()); }},
      {"camera predictions: delete", [] { return noSessionAwait(CameraService::deleteCameraPrediction("3")); }},
      {"service requests: delete", [] { return noSessionAwait(ServicesApi::deleteUserRequest(4)); }},
      {"study tools: submit",
       [] {
         // This call takes a request object, so its lambda needs a body. Just the category is
         // filled in, as the call is expected to fail for want of a session.
         EducationService::EducationRequest request;
         request.category = QStringLiteral("notes");
         return noSessionAwait(EducationService::submitEducationData(request));
       }},
      {"courses: mark a note read", [] { return noSessionAwait(CourseService::markTopicNoteAsRead(1, 2)); }},
      {"exams: delete", [] { return noSessionAwait(ExamService::deleteExam(3)); }},
      {"exams: generate", [] { return noSessionAwait(ExamService::generateExam({})); }},
      {"exams: submit", [] { return noSessionAwait(ExamService::submitExam(7, {})); }},
      {"to-do: list", [] { return noSessionAwait(TaskService::fetchTasks()); }},
      {"to-do: switch", [] { return noSessionAwait(TaskService::toggleTaskCompletion(7, true)); }},
      {"expenses: list", [] { return noSessionAwait(ExpenseService::fetchExpenses()); }},
      {"weather: logs",
       [] { return noSessionAwait(WeatherService(AppConstant::weatherUrl()).fetchLogs(1)); }},
      {"weather: ask",
       [] { return noSessionAwait(WeatherService(AppConstant::weatherUrl()).submitWeather(QStringLiteral("p"), 1, 2)); }},
      {"weather: delete a log",
       [] { return noSessionAwait(WeatherService(AppConstant::weatherUrl()).deleteWeatherLog(1)); }},
      {"faqs: list", [] { return noSessionAwait(FaqService::fetchFaq()); }},
      {"notifications: list", [] { return noSessionAwait(NotificationService::fetchNotifications()); }},
      {"contact: send",
       [] { return noSessionAwait(ContactService::sendContact(ContactMessage{"Ana", "Hi", "a@b.co", "Hello"})); }},
      // Their headers come from the request helpers' reading of the token.
      {"models: list", [] { return noSessionAwait(ModelsService::fetchModels(QString())); }},
      {"predictions: delete", [] { return noSessionAwait(PredictionService::deleteModelPrediction("p1")); }},
  };
  return calls;
}

}  // namespace

// The data slot makes one row for each call in the table, and the test finds the call again by the
// row's name. The names must therefore be unique: with two alike, both rows would run the later
// call, because the search keeps its last match. A new service call is covered by adding it to the
// table, and to ownReading as well if it fails with the fixed English text.
class TestNoSession : public QObject {
  Q_OBJECT

 private slots:
  void everyCallFailsAndSendsNothing_data() {
    QTest::addColumn<QString>("message");
    // The calls that answer with the fixed English text. An entry must match its row's name
    // exactly, or that row will expect the translated text instead.
    const QList<QByteArray> ownReading{"models: list", "predictions: delete"};
    for (const auto& [name, call] : noSessionCalls()) {
      // The prefix tr: marks a translation key and not a finished text. The data slot runs before
      // the test body has prepared its environment, so the key is looked up there and not here.
      QTest::newRow(name) << (ownReading.contains(name) ? QStringLiteral("Session expired. Please log in again.")
                                                        : QStringLiteral("tr:session_expired"));
    }
  }
  // The order of the steps matters: storage and gateway are set up, the address is pointed at the
  // gateway and the tokens are cleared, and only then is the call made.
  void everyCallFailsAndSendsNothing() {
    QFETCH(QString, message);
    TestEnvironment env;
    env.initStorage();
    const FakeGateway gateway;
    // The calls must be pointed at this gateway, since the check at the end counts the requests it
    // recorded. A request sent to another address would go unnoticed.
    AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
    // Clears the tokens explicitly, so that having no session does not depend on what the prepared
    // storage holds.
    awaitTask(LocalStorage::clearTokens());
    // mid(3) drops the prefix: tr:session_expired becomes the key session_expired. The fixed
    // English text has no prefix and stays as it is.
    if (message.startsWith(QLatin1String("tr:"))) message = Translator::translate(message.mid(3));

    NoSessionCall call;
    for (const auto& [name, each] : noSessionCalls()) {
      // The tag is a C string. Wrapping the name in a QByteArray compares the characters, where
      // comparing two char pointers would compare addresses.
      if (QByteArray(name) == QTest::currentDataTag()) call = each;
    }
    // A call that returns normally leaves this text in place. It equals neither expected message,
    // so the comparison below fails and shows what happened.
    QString failure = QStringLiteral("no failure");
    try {
      // The task is created and awaited inside the try, so a failure is caught whether it comes
      // while the call is being made or while it runs. Another exception type is not taken for the
      // expected failure.
      awaitTask(call());
    } catch (const AppException& error) {
      failure = error.message();
    }
    QCOMPARE(failure, message);
    // The right message alone is not enough, since a call could send its request first and fail
    // afterwards.
    QCOMPARE(gateway.requests().size(), 0);
  }
};

QTEST_MAIN(TestNoSession)
#include "tst_no_session.moc"
