// The record pages' save and delete flows, one table per operation, a row per
// page (and per case): every page built on the record kit against the fake
// gateway. A deletion after its confirmation (the page reloads or the row
// goes, as the page's feature says), a cancelled deletion, a refused or failed
// deletion, a refused or failed save with the gateway's field messages, and a
// save that succeeds after its dialog was dismissed and opened again.

#include "app_constant.h"
#include "controller/apps/business/role_controller.h"
#include "controller/apps/business/user_controller.h"
#include "controller/apps/courses/course_controller.h"
#include "controller/apps/data_studio/dataset_controller.h"
#include "controller/apps/images/image_category_controller.h"
#include "controller/apps/models/models_controller.h"
#include "controller/apps/outfits/outfit_controller.h"
#include "controller/apps/processors/processor_controller.h"
#include "controller/apps/projects/project_controller.h"
#include "controller/apps/recipes/recipe_controller.h"
#include "controller/apps/tasks/task_controller.h"
#include "controller/apps/weather/weather_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "route/auth_state.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The text expected when an answer gives the page nothing to read: an empty 500 to a deletion on
// pages with worded refusals, and a 500 that is not JSON to a save on pages with form fields. It
// is compared character for character, so it has to match what the pages show, spelling included.
const QString kRecordPagesFallback = QStringLiteral("Error occured, try again latter");

/// One record page as the tables drive it: its collection on the gateway, the
/// two rows it lists, how it opens, fills its dialog, saves and deletes, and
/// what it says.
struct RecordPage {
  // Starts and ends with a slash, because the tests build record paths by appending to it:
  // "/api/projects/" with the id "a" gives "/api/projects/a/", and with ":id/" it gives the
  // pattern the DELETE answer is registered under.
  QString collection;
  /// The list's answer made of the rows (the rows themselves unless said).
  std::function<QJsonValue(const QJsonArray&)> answer;
  /// The page has a record dialog (the save tables), and its gateway says why
  /// it refuses (otherwise the page's own phrase is all a refusal says).
  bool saves = true;
  // When false, the refusal tables expect the page's own phrase even if the body carries a
  // "detail" or "error", and for an empty 500 as well.
  bool wordedRefusals = true;
  /// Where a new record is sent (the collection itself unless said).
  QString createPath;
  // Two rows, with the one named by firstId in first place: the tests expect a count of 2 before a
  // deletion and 1 after it, and the reloaded answer is made by removing the first row.
  QJsonArray rows;
  /// The id of the first row, as it stands in a path.
  QString firstId;
  /// Other answers the page needs (its side loads), and when they are in.
  std::function<void(FakeGateway&)> serve;
  // Left empty when the list itself is all there is to wait for; openPage then looks at the list's
  // own loading state alone.
  std::function<bool(ListController*)> sideLoadsDone;
  // Puts the page's controller in the registry and hands back a plain pointer to it. The tests
  // don't delete it: cleanup() clears the registry.
  std::function<ListController*()> open;
  // Left empty, like fillNew, firstField and save, on a page whose saves is false. Calling an
  // empty std::function throws std::bad_function_call, so a table that drives the dialog has to
  // take its names from recordPageNames(true).
  std::function<RecordForm*(ListController*)> form;
  /// The create button, then a valid form typed and chosen.
  std::function<void(ListController*)> fillNew;
  /// The text of the form's first field (what the user typed stays or goes).
  std::function<TextFieldController*(ListController*)> firstField;
  // Ends in true when the record was saved and in false when the save was refused or could not be
  // made. A QCoro task starts running as soon as it is called, which
  // saveAfterTheDialogWasDismissed relies on to have a save under way while it goes on with the
  // dialog.
  std::function<QCoro::Task<bool>(ListController*)> save;
  // Takes the id as text, since it also goes into a path, and converts it to the type the page's
  // controller wants. The result is true after a deletion, false after a cancelled, refused or
  // failed one.
  std::function<QCoro::Task<bool>(ListController*, const QString&)> remove;
  // Counts the rows the controller holds, not those the gateway would answer, so a test can tell
  // whether the page really dropped or reloaded them.
  std::function<int(ListController*)> rowCount;
  /// The fields whose gateway messages show under them (none: the gateway
  /// answers a refused save with one message).
  QStringList fields;
  // Decides how many GETs of the collection a deletion leaves behind: 2 when true (the opening and
  // the reload), 1 when false (the opening alone, the row being dropped in place).
  bool reloadsAfterDelete = false;
  /// The page's notices are the titled snack bars at the top.
  bool titled = false;
  /// The deletion is asked in the titled "Cancel"/"Ok" dialog with this title.
  QString confirmTitle;
  // Compared whole with what the dialog asked, so spaces and punctuation count.
  QString deleteQuestion;
  /// What a deletion answered 204 says, and the phrase of a refused one.
  QString deleted;
  // Also the start of the text when the deletion could not be sent: the phrase, then ": Exception:
  // " and the reason.
  QString deleteFailure;
  /// The phrase starts a refusal's text too ("phrase: the gateway's words").
  bool phraseBeforeRefusal = false;
  /// The phrase before a save's failure when the page has one of its own, and
  /// what a refusal without words says.
  QString saveFailure;
  // Follows saveFailure on the error line. For recipes, a 500 that is not JSON is expected as the
  // "failed_to_submit_recipe" phrase, a colon, then the "failed_to_add_recipe" phrase.
  QString saveRefused;
};

// Makes the controller the registry's current one of its type and gives its validator the form
// key. The key has to outlive the controller, which is why cleanup() clears the registry before it
// resets m_formKey.
template <typename T>
T* recordPageOpen(QObject* formKey) {
  auto* controller = ControllerRegistry::instance()->put<T>();
  // The dialog's form is mounted: validation goes through it.
  controller->validator()->setFormKey(formKey);
  return controller;
}

// Turns the tables' common pointer back into the page's own controller type. The cast is not
// checked at run time, so a page's functions may be given only the controller that the same page's
// open() returned.
template <typename T>
T* as(ListController* controller) {
  return static_cast<T*>(controller);
}

// Builds the page called by this name. The table functions pass a null formKey and read plain
// values only, as a page that is to be opened needs the real key. The translated phrases are
// looked up at the moment of the call, so a test builds its page again instead of taking phrases
// from the table. A name that matches no branch gives a page with no functions set.
RecordPage recordPage(const QString& name, QObject* formKey) {
  RecordPage page;
  if (name == QLatin1String("projects")) {
    page.collection = QStringLiteral("/api/projects/");
    page.rows = {QJsonObject{{"id", "a"}, {"name", "Alpha"}}, QJsonObject{{"id", "b"}, {"name", "Beta"}}};
    page.firstId = QStringLiteral("a");
    page.open = [formKey] { return recordPageOpen<ProjectController>(formKey); };
    page.form = [](ListController* c) { return as<ProjectController>(c)->form(); };
    page.fillNew = [](ListController* c) {
      as<ProjectController>(c)->prepareCreateProject();
      as<ProjectController>(c)->nameController()->setText(QStringLiteral("Fish"));
      as<ProjectController>(c)->descriptionController()->setText(QStringLiteral("Counting"));
    };
    page.firstField = [](ListController* c) { return as<ProjectController>(c)->nameController(); };
    page.save = [](ListController* c) { return as<ProjectController>(c)->submitProjectAsync(); };
    page.remove = [](ListController* c, const QString& id) { return as<ProjectController>(c)->deleteProjectAsync(id); };
    page.rowCount = [](ListController* c) { return as<ProjectController>(c)->projects()->count(); };
    // The first name has a second use: refusal rows that expect no message under a field check
    // that this one has none.
    page.fields = {QStringLiteral("name"), QStringLiteral("description")};
    page.reloadsAfterDelete = true;
    page.deleteQuestion = QStringLiteral("Are you sure you want to delete this project?");
    page.deleted = translated("project_deleted_successfully");
    page.deleteFailure = translated("failed_to_delete_project");
  } else if (name == QLatin1String("roles")) {
    page.collection = QStringLiteral("/api/auth/business-roles/");
    page.rows = {QJsonObject{{"id", 3}, {"name", "Admin"}}, QJsonObject{{"id", 6}, {"name", "Viewer"}}};
    page.firstId = QStringLiteral("3");
    // The page also asks for the permissions. An empty list is enough here, and as there is no
    // sideLoadsDone, openPage doesn't wait for it.
    page.serve = [](FakeGateway& gateway) {
      gateway.on("GET", "/api/auth/business-permissions/", FakeResponse::json(200, QJsonArray{}));
    };
    page.open = [formKey] { return recordPageOpen<RoleController>(formKey); };
    page.form = [](ListController* c) { return as<RoleController>(c)->form(); };
    page.fillNew = [](ListController* c) {
      as<RoleController>(c)->prepareCreateRole();
      as<RoleController>(c)->nameController()->setText(QStringLiteral("Steward"));
      // Chosen by id alone: the permission list served for this page is empty, and the save must
      // still reach the gateway.
      as<RoleController>(c)->togglePermission(5);
    };
    page.firstField = [](ListController* c) { return as<RoleController>(c)->nameController(); };
    page.save = [](ListController* c) { return as<RoleController>(c)->submitRoleAsync(); };
    // The role's id is a number to the controller and text to the paths: "3" is deleted as 3 and
    // counted under "/api/auth/business-roles/3/". toInt() gives 0 for text that is not a number,
    // so firstId has to be numeric here.
    page.remove = [](ListController* c, const QString& id) { return as<RoleController>(c)->deleteRoleAsync(id.toInt()); };
    page.rowCount = [](ListController* c) { return as<RoleController>(c)->roles()->count(); };
    page.fields = {QStringLiteral("name"), QStringLiteral("description")};
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_role");
    page.deleted = translated("role_deleted_successfully");
    page.deleteFailure = translated("failed_to_delete_role");
  } else if (name == QLatin1String("users")) {
    page.collection = QStringLiteral("/api/auth/business-users/");
    page.rows = {QJsonObject{{"id", 11}, {"name", "Neema"}, {"email", "neema@duka.co.tz"}},
                 QJsonObject{{"id", 12}, {"name", "Baraka"}, {"email", "baraka@duka.co.tz"}}};
    page.firstId = QStringLiteral("11");
    page.open = [formKey] { return recordPageOpen<UserController>(formKey); };
    page.form = [](ListController* c) { return as<UserController>(c)->form(); };
    page.fillNew = [](ListController* c) {
      as<UserController>(c)->prepareCreateUser();
      as<UserController>(c)->nameController()->setText(QStringLiteral("Rehema Ali"));
      as<UserController>(c)->emailController()->setText(QStringLiteral("rehema@duka.co.tz"));
      as<UserController>(c)->passwordController()->setText(QStringLiteral("secret1"));
      // The role is given by its id; no list of roles is served for this page.
      as<UserController>(c)->updateRole(6);
    };
    page.firstField = [](ListController* c) { return as<UserController>(c)->nameController(); };
    page.save = [](ListController* c) { return as<UserController>(c)->submitUserAsync(); };
    page.remove = [](ListController* c, const QString& id) {
      return as<UserController>(c)->removeUserFromBusinessAsync(id.toInt());
    };
    page.rowCount = [](ListController* c) { return as<UserController>(c)->users()->count(); };
    // With "email" first, the rows that expect no field message look under the email field, not
    // the name.
    page.fields = {QStringLiteral("email"), QStringLiteral("role"), QStringLiteral("name"), QStringLiteral("password")};
    page.deleteQuestion = translated("are_you_sure_you_want_to_remove_user_from_this_business");
    page.deleted = translated("user_deleted_successfully");
    page.deleteFailure = translated("failed_to_remove_user_from_business");
  } else if (name == QLatin1String("image categories")) {
    page.collection = QStringLiteral("/api/image-categories/");
    for (const auto& [id, category] : {std::pair{"c1", "Leaves"}, std::pair{"c2", "Roots"}}) {
      page.rows.append(QJsonObject{{"id", id}, {"name", category}, {"project_id", "p1"}, {"project_name", "Crops"},
                                   {"created_at", "2024-03-05T14:07:00Z"}});
    }
    page.firstId = QStringLiteral("c1");
    page.open = [formKey] { return recordPageOpen<ImageCategoryController>(formKey); };
    page.form = [](ListController* c) { return as<ImageCategoryController>(c)->form(); };
    page.fillNew = [](ListController* c) {
      as<ImageCategoryController>(c)->prepareCreate();
      as<ImageCategoryController>(c)->setSelectedProject(QStringLiteral("p1"));
      as<ImageCategoryController>(c)->nameController()->setText(QStringLiteral("Mildew"));
    };
    page.firstField = [](ListController* c) { return as<ImageCategoryController>(c)->nameController(); };
    page.save = [](ListController* c) { return as<ImageCategoryController>(c)->submitCategoryAsync(); };
    page.remove = [](ListController* c, const QString& id) {
      return as<ImageCategoryController>(c)->deleteCategoryAsync(id);
    };
    page.rowCount = [](ListController* c) { return as<ImageCategoryController>(c)->categories()->count(); };
    page.fields = {QStringLiteral("name"), QStringLiteral("project")};
    page.reloadsAfterDelete = true;
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_category");
    page.deleted = translated("category_deleted");
    page.deleteFailure = translated("failed_to_delete_category");
  } else if (name == QLatin1String("processors")) {
    page.collection = QStringLiteral("/api/processors/");
    page.rows = {QJsonObject{{"id", "p1"}, {"name", "First"}, {"base_url", "https://p1.example.org"}},
                 QJsonObject{{"id", "p2"}, {"name", "Second"}, {"base_url", "https://p2.example.org"}}};
    page.firstId = QStringLiteral("p1");
    page.serve = [](FakeGateway& gateway) {
      gateway.on("GET", "/api/processors/configuration-message/",
                 FakeResponse::json(200, QJsonObject{{"message", "Install the agent."}}));
    };
    page.open = [formKey] { return recordPageOpen<ProcessorController>(formKey); };
    // The configuration message loads beside the list. Waiting for it keeps a late answer from
    // changing the controller in the middle of a test, for instance while cancelledDelete counts
    // updates and expects none.
    page.sideLoadsDone = [](ListController* c) { return !as<ProcessorController>(c)->configurationLoading(); };
    page.form = [](ListController* c) { return as<ProcessorController>(c)->form(); };
    page.fillNew = [](ListController* c) {
      auto* processors = as<ProcessorController>(c);
      processors->prepareCreateProcessor();
      processors->field("name")->setText(QStringLiteral("Box"));
      processors->field("base_url")->setText(QStringLiteral("https://box.example.org"));
      processors->field("username")->setText(QStringLiteral("agent"));
      processors->field("password")->setText(QStringLiteral("secret1"));
    };
    page.firstField = [](ListController* c) { return as<ProcessorController>(c)->field(QStringLiteral("name")); };
    page.save = [](ListController* c) { return as<ProcessorController>(c)->submitProcessorAsync(); };
    page.remove = [](ListController* c, const QString& id) { return as<ProcessorController>(c)->deleteProcessorAsync(id); };
    page.rowCount = [](ListController* c) { return as<ProcessorController>(c)->processors()->count(); };
    // The order matters for the first entry only: "password" is where rows without a field message
    // check that nothing is shown.
    page.fields = {QStringLiteral("password"), QStringLiteral("name"), QStringLiteral("base_url"),
                   QStringLiteral("username")};
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_server");
    page.deleted = translated("processor_deleted");
    page.deleteFailure = translated("failed_to_delete_server");
  } else if (name == QLatin1String("courses")) {
    page.collection = QStringLiteral("/api/courses/");
    for (int id : {1, 2}) {
      page.rows.append(QJsonObject{{"id", id}, {"name", "Course " + QString::number(id)}, {"start_date", "2026-12-01"},
                                   {"end_date", "2026-12-31"}, {"created_at", "2026-11-30T10:00:00Z"}});
    }
    page.firstId = QStringLiteral("1");
    page.open = [formKey] { return recordPageOpen<CourseController>(formKey); };
    page.form = [](ListController* c) { return as<CourseController>(c)->form(); };
    page.fillNew = [](ListController* c) {
      auto* courses = as<CourseController>(c);
      courses->prepareCreateCourse();
      courses->nameController()->setText(QStringLiteral("Python"));
      // The start is picked before the end and lies 19 days ahead of it, so the dates are in order
      // at each step of the filling.
      courses->pickStartDate(QStringLiteral("2026-12-01"));
      courses->pickEndDate(QStringLiteral("2026-12-20"));
    };
    page.firstField = [](ListController* c) { return as<CourseController>(c)->nameController(); };
    page.save = [](ListController* c) { return as<CourseController>(c)->submitCourseAsync(); };
    page.remove = [](ListController* c, const QString& id) {
      return as<CourseController>(c)->deleteCourseAsync(id.toLongLong());
    };
    page.rowCount = [](ListController* c) { return as<CourseController>(c)->courses()->count(); };
    page.fields = {QStringLiteral("name"), QStringLiteral("start_date"), QStringLiteral("end_date")};
    page.reloadsAfterDelete = true;
    page.deleteQuestion = QStringLiteral("Are you sure you want to delete this course?");
    page.deleted = translated("course_deleted");
    page.deleteFailure = QStringLiteral("Failed to delete course");
  } else if (name == QLatin1String("to-do")) {
    page.collection = QStringLiteral("/api/personal/tasks/");
    for (int id : {7, 8}) {
      page.rows.append(QJsonObject{{"id", id}, {"title", "Task " + QString::number(id)}, {"description", QJsonValue::Null},
                                   {"due_at", QJsonValue::Null}, {"reminder_at", QJsonValue::Null},
                                   {"is_completed", false}, {"created_at", "2026-12-01T08:00:00Z"}});
    }
    page.firstId = QStringLiteral("7");
    page.open = [formKey] { return recordPageOpen<TaskController>(formKey); };
    page.form = [](ListController* c) { return as<TaskController>(c)->form(); };
    page.fillNew = [](ListController* c) {
      as<TaskController>(c)->prepareAddTask();
      as<TaskController>(c)->titleController()->setText(QStringLiteral("Read"));
    };
    page.firstField = [](ListController* c) { return as<TaskController>(c)->titleController(); };
    page.save = [](ListController* c) { return as<TaskController>(c)->submitTaskAsync(); };
    page.remove = [](ListController* c, const QString& id) { return as<TaskController>(c)->deleteTaskAsync(id.toLongLong()); };
    page.rowCount = [](ListController* c) { return as<TaskController>(c)->tasks()->count(); };
    page.fields = {QStringLiteral("title")};
    page.reloadsAfterDelete = true;
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_task");
    page.deleted = translated("task_deleted_successfully");
    page.deleteFailure = translated("failed_to_delete_task");
  } else if (name == QLatin1String("datasets")) {
    page.collection = QStringLiteral("/api/data-studio/datasets/");
    for (const char* id : {"a", "b"}) {
      // Both rows have the same name, so the id is all that tells them apart when one of them is
      // deleted.
      page.rows.append(QJsonObject{{"id", id}, {"name", "Sales"}, {"source_type", "csv"},
                                   {"created_at", "2024-03-05T23:30:00Z"}});
    }
    page.firstId = QStringLiteral("a");
    // Keeps the page out of the save tables; form, fillNew, firstField and save therefore stay
    // unset below.
    page.saves = false;
    page.open = [formKey] { return recordPageOpen<DatasetController>(formKey); };
    page.remove = [](ListController* c, const QString& id) { return as<DatasetController>(c)->deleteDatasetAsync(id); };
    page.rowCount = [](ListController* c) { return as<DatasetController>(c)->datasets()->count(); };
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_dataset");
    page.deleted = translated("data_deleted_successfully");
    page.deleteFailure = translated("failed_to_delete_dataset");
  } else if (name == QLatin1String("models")) {
    page.collection = QStringLiteral("/api/model-hub/models/");
    for (const char* id : {"m1", "m2"}) {
      page.rows.append(QJsonObject{{"id", id}, {"name", "Model"}, {"input_type", "image"}, {"scope", "user"},
                                   {"created_at", "2026-03-05T10:00:00Z"}});
    }
    page.firstId = QStringLiteral("m1");
    page.saves = false;
    page.serve = [](FakeGateway& gateway) {
      gateway.on("GET", "/api/model-hub/tasks/", FakeResponse::json(200, QJsonArray{QJsonObject{{"key", "t"}}}));
      gateway.on("GET", "/api/model-hub/model-identifiers/", FakeResponse::json(200, QJsonArray{}));
      gateway.on("GET", "/api/model-hub/supervised-model-algorithms/",
                 FakeResponse::json(200, QJsonArray{QJsonObject{{"id", 1}, {"name", "Forest"}, {"code", "rf"},
                                                                {"model_type", "classification"}}}));
    };
    // No form key is taken here: the page is driven for deletions only, so no dialog is validated.
    page.open = [] { return ControllerRegistry::instance()->put<ModelsController>(); };
    page.sideLoadsDone = [](ListController* c) {
      auto* models = as<ModelsController>(c);
      return !models->modelTasks().isEmpty() && !models->modelIdentifiers().isEmpty() &&
             !models->sckitAlgorithms().isEmpty();
    };
    page.remove = [](ListController* c, const QString& id) { return as<ModelsController>(c)->deleteModelAsync(id); };
    page.rowCount = [](ListController* c) { return as<ModelsController>(c)->rows()->count(); };
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_model");
    page.deleted = translated("model_deleted_successfully");
    page.deleteFailure = translated("failed_to_delete_model");
    // A refusal reads as the phrase followed by the gateway's words: for {"error":"In use"} the
    // page is expected to say the "failed_to_delete_model" phrase, then ": In use".
    page.phraseBeforeRefusal = true;
  } else if (name == QLatin1String("weather logs")) {
    page.collection = QStringLiteral("/api/weather/logs/");
    for (int id : {1, 2}) {
      page.rows.append(QJsonObject{{"id", id}, {"location", "-1.29, 36.82"}, {"latitude", -1.2921},
                                   {"longitude", 36.8219}, {"temperature", 21.0}, {"humidity", 80},
                                   {"created_at", "2024-03-05T14:07:00"}});
    }
    // This list comes wrapped in an object instead of as a bare array. The count follows the rows
    // passed in, so it is 2 when the page opens and 1 when the list is asked for again after the
    // deletion; a null "next" says that no further page follows.
    page.answer = [](const QJsonArray& rows) {
      return QJsonObject{{"count", rows.size()}, {"next", QJsonValue::Null}, {"results", rows}};
    };
    page.firstId = QStringLiteral("1");
    page.saves = false;
    // Whatever a refusal's body says, the page is expected to show its deletion phrase alone.
    page.wordedRefusals = false;
    page.open = [] { return ControllerRegistry::instance()->put<WeatherController>(); };
    page.remove = [](ListController* c, const QString& id) {
      return as<WeatherController>(c)->deleteWeatherLogAsync(id.toLongLong());
    };
    page.rowCount = [](ListController* c) { return as<WeatherController>(c)->logRows()->count(); };
    page.reloadsAfterDelete = true;
    page.deleteQuestion = translated("are_you_sure_you_want_to_delete_this_log");
    page.deleted = translated("weather_log_deleted_successfully");
    page.deleteFailure = translated("error_occurred_while_deleting_weather_log");
  } else if (name == QLatin1String("outfits") || name == QLatin1String("recipes")) {
    // The two pages are driven through the same GeneratedListController functions. They differ in
    // the controller opened, the paths, the inputs of the form and the phrases, and this flag
    // picks between them.
    const bool outfits = name == QLatin1String("outfits");
    const QString text = outfits ? QStringLiteral("suggestion") : QStringLiteral("steps");
    // The names of the form's inputs, which are also keys of the rows. The first one is the field
    // whose typed text the save tests follow.
    const QStringList inputs = outfits ? QStringList{"occasion", "weather"} : QStringList{"food"};
    page.collection = outfits ? QStringLiteral("/api/personal/outfits/") : QStringLiteral("/api/personal/recipes/");
    // A new record is posted to "/api/personal/outfits/generate/" or its recipe counterpart, while
    // listing and deleting stay on the collection.
    page.createPath = page.collection + QStringLiteral("generate/");
    for (int id : {1, 2}) {
      QJsonObject row{{"id", id}, {text, "Text " + QString::number(id)}, {"created_at", "2026-12-01T08:00:00Z"}};
      // Gives each input a value that differs by row: for outfits, row 1 gets "occasion1" and
      // "weather1".
      for (const QString& input : inputs) row.insert(input, input + QString::number(id));
      page.rows.append(row);
    }
    page.firstId = QStringLiteral("1");
    // The return type has to be written out: the two returns give pointers to different classes,
    // and a lambda can't deduce one type from them.
    page.open = [formKey, outfits]() -> ListController* {
      if (outfits) return recordPageOpen<OutfitController>(formKey);
      return recordPageOpen<RecipeController>(formKey);
    };
    page.form = [](ListController* c) { return as<GeneratedListController>(c)->form(); };
    // The input names are captured by copy, because the function runs long after this local list
    // is gone.
    page.fillNew = [inputs](ListController* c) {
      as<GeneratedListController>(c)->prepareNew();
      for (const QString& input : inputs) as<GeneratedListController>(c)->inputController(input)->setText("Some " + input);
    };
    page.firstField = [inputs](ListController* c) { return as<GeneratedListController>(c)->inputController(inputs.first()); };
    page.save = [](ListController* c) { return as<GeneratedListController>(c)->submitAsync(); };
    page.remove = [](ListController* c, const QString& id) {
      return as<GeneratedListController>(c)->deleteRecordAsync(id.toLongLong());
    };
    page.rowCount = [](ListController* c) { return as<GeneratedListController>(c)->records()->count(); };
    // From here on the branch leaves two members empty on purpose of the tests: without `deleted`,
    // a successful deletion is expected to show no notice, and without `fields`, refusedSave_data
    // takes its shorter set of rows, where the whole refusal goes to the error line.
    page.reloadsAfterDelete = true;
    page.wordedRefusals = false;
    page.titled = true;
    page.confirmTitle = translated("confirm_delete");
    // The space before the outfit question is part of the text the dialog is expected to show, so
    // it is part of the comparison.
    page.deleteQuestion = outfits ? " " + translated("are_you_sure_you_want_to_delete_this_outfit_suggestion")
                                  : translated("are_you_sure_you_want_to_delete_this_recipe");
    page.deleteFailure = translated(outfits ? "failed_to_delete_outfit" : "failed_to_delete_recipe");
    // For outfits this and saveRefused are the same phrase, so a refusal without words reads as
    // that phrase twice with a colon between; for recipes they differ.
    page.saveFailure = translated(outfits ? "failed_to_submit_outfit" : "failed_to_submit_recipe");
    page.saveRefused = translated(outfits ? "failed_to_submit_outfit" : "failed_to_add_recipe");
  }
  // Has to come after the branches, since it copies the collection they set. Outfits and recipes
  // have filled in their own path by now and keep it.
  if (page.createPath.isEmpty()) page.createPath = page.collection;
  return page;
}

/// The record pages; with `saving`, those with a record dialog only.
QStringList recordPageNames(bool saving = false) {
  // The names serve as table row names and as the keys recordPage() compares, so a name added here
  // needs a branch there. Without one the page would come back empty and opening it would fail.
  static const QStringList names{QStringLiteral("projects"),   QStringLiteral("roles"),
                                 QStringLiteral("users"),      QStringLiteral("image categories"),
                                 QStringLiteral("processors"), QStringLiteral("courses"),
                                 QStringLiteral("to-do"),      QStringLiteral("outfits"),
                                 QStringLiteral("recipes"),    QStringLiteral("datasets"),
                                 QStringLiteral("models"),     QStringLiteral("weather logs")};
  if (!saving) return names;
  QStringList savers;
  for (const QString& name : names) {
    // The page is built just to read its flag, so a null form key will do: the key is merely
    // stored in the open function, which is not called here.
    if (recordPage(name, nullptr).saves) savers.append(name);
  }
  return savers;
}

/// Answers the page's confirmation, and keeps what it asked.
class RecordPageConfirmation {
 public:
  // Creates one answerer, for the kind of dialog the page uses, and leaves the other pointer null.
  // It has to exist before the deletion starts, as that is when the question is asked.
  RecordPageConfirmation(const RecordPage& page, bool answer) : m_titled(!page.confirmTitle.isEmpty()) {
    if (m_titled) {
      m_default = std::make_unique<DefaultConfirmAnswerer>(answer);
    } else {
      m_plain = std::make_unique<ConfirmAnswerer>(answer);
    }
  }
  /// The questions asked ("title|question" in the titled dialog).
  [[nodiscard]] QStringList asked() const { return m_titled ? m_default->asked : m_plain->questions; }

 private:
  // Fixed at construction and tells which of the two pointers below is set; asked() goes by it and
  // would otherwise follow a null pointer.
  bool m_titled;
  std::unique_ptr<ConfirmAnswerer> m_plain;
  std::unique_ptr<DefaultConfirmAnswerer> m_default;
};

/// What the page asks before a deletion, as RecordPageConfirmation keeps it.
QString recordPageQuestion(const RecordPage& page) {
  // For outfits the result has a space after the bar, because the question itself begins with one.
  return page.confirmTitle.isEmpty() ? page.deleteQuestion : page.confirmTitle + "|" + page.deleteQuestion;
}

/// The failures the page showed, as "Error: text" for titled ones, and
/// whether each was red.
QStringList recordPageFailures(const SnackBarSpy& snacks, const RecordPage& page) {
  // Titled notices are already kept as "Error: text", so they are returned as they are, and the
  // plain messages are left out for such a page.
  if (page.titled) return snacks.titled;
  QStringList said;
  // Messages and colours are two lists matched by index. value() gives a default colour where one
  // is missing, instead of reading past the end of the list.
  for (int i = 0; i < snacks.messages.size(); ++i) {
    // A message in any colour but the error colour is written as "Success: ", so a test that
    // expects an error also fails when the text is right and the colour is not.
    said.append(snacks.colors.value(i) == Utils::kErrorColor ? "Error: " + snacks.messages.at(i)
                                                             : "Success: " + snacks.messages.at(i));
  }
  return said;
}

/// A table's expected text: "tr:key" is the key's translation, "page:failure"
/// the page's phrase of a failed deletion, "page:refusal:words" what a
/// refusal in those words says on the page (the tables are loaded only once
/// a test runs).
QString recordPageText(const QString& text, const RecordPage& page) {
  // The key starts after the three characters of "tr:". Text that matches none of the forms below
  // is returned unchanged.
  if (text.startsWith(QLatin1String("tr:"))) return Translator::translate(text.mid(3));
  if (text == QLatin1String("page:failure")) return page.deleteFailure;
  if (text.startsWith(QLatin1String("page:refusal:"))) {
    // The prefix "page:refusal:" is 13 characters long. From "page:refusal:In use" this leaves "In
    // use", which models shows after its phrase and a colon, and the other worded pages show
    // alone.
    const QString words = text.mid(13);
    return page.phraseBeforeRefusal ? page.deleteFailure + QStringLiteral(": ") + words : words;
  }
  return text;
}

}  // namespace

// Qt Test calls init() before and cleanup() after each table row, so a row starts with a new
// gateway, new storage and new controllers. A test builds its page with recordPage(), loads two
// rows through openPage(), then registers the answer under test and runs the deletion or save. The
// _data functions run outside that pair, when none of the members below is set, which is why they
// put keys such as "page:failure" in the tables and the tests turn them into text.
class TestRecordPages : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;
  // Null once unplugGateway() has run, so the tests for an unreachable gateway must not ask it for
  // request counts.
  std::unique_ptr<FakeGateway> m_gateway;
  // A bare QObject, given to the controllers' validators as the key of a mounted form.
  std::unique_ptr<QObject> m_formKey;

  /// The page with its two rows loaded.
  ListController* openPage(const RecordPage& page) {
    // Registered before the controller is opened, so that its first request already finds an
    // answer. The rows go out as they are unless the page wraps them.
    m_gateway->on("GET", page.collection, FakeResponse::json(200, page.answer ? page.answer(page.rows) : page.rows));
    if (page.serve) page.serve(*m_gateway);
    ListController* controller = page.open();
    // As the page does when it opens.
    controller->pageOpened();
    // The function returns a value, so QVERIFY, which returns nothing on failure, can't be used
    // here. A list that is not in after 5 seconds shows up in the row and request counts the tests
    // check later.
    [[maybe_unused]] const bool loaded = QTest::qWaitFor(
        [&page, controller] {
          // Both flags are needed: `loaded` says that an answer came, `loading` that no request is
          // still running. A page without side loads counts as done with them.
          return controller->loaded() && !controller->loading() && (!page.sideLoadsDone || page.sideLoadsDone(controller));
        },
        5000);
    return controller;
  }

  /// Nothing answers at the gateway's address any more.
  void unplugGateway() {
    // The address is read while the gateway still exists and set again once it is gone, so that
    // requests keep aiming at a place where nothing listens instead of some other address.
    const QString base = m_gateway->apiBaseUrl();
    m_gateway.reset();
    AppConstant::setApiBaseUrl(base);
  }

 private slots:
  void init() {
    // The order counts: storage must be ready before the tokens are written to it, and the gateway
    // must exist before its address can be set. The tokens must be stored before a page opens, as
    // requests without them end in the "session_expired" failure that the tests produce by
    // clearing them.
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    m_gateway = std::make_unique<FakeGateway>();
    AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
    AuthState::setLoggedIn(true);
    m_formKey = std::make_unique<QObject>();
  }

  void cleanup() {
    // Undoes init() from the users down to what they use: the controllers go first, since they
    // hold the form key and talk to the gateway. Deletions put off with deleteLater() are then
    // carried out at once, as they would otherwise wait for an event loop and could run after the
    // gateway and the environment are gone.
    ControllerRegistry::instance()->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_formKey.reset();
    m_gateway.reset();
    m_env.reset();
  }

  // Confirmed, the deletion goes out; the page then reloads its list or drops
  // the row, as its feature says, and says so once the list is as it stays.
  void deleteAfterConfirmation_data() {
    QTest::addColumn<QString>("name");
    // The page's name is both the row's label and its single value. cancelledDelete uses the same
    // table.
    for (const QString& name : recordPageNames()) QTest::newRow(qPrintable(name)) << name;
  }
  // Opens the page, changes the gateway's answers to those after a deletion, confirms, and then
  // compares what was asked, sent, listed and said.
  void deleteAfterConfirmation() {
    QFETCH(QString, name);
    const RecordPage page = recordPage(name, m_formKey.get());
    ListController* controller = openPage(page);
    // The ":id" part matches the record's id, so a deletion of "/api/projects/a/" gets the empty
    // 204.
    m_gateway->on("DELETE", page.collection + ":id/", FakeResponse::empty(204));
    // A copy, as the page is const and its own two rows must stay as they are.
    QJsonArray left = page.rows;
    left.removeFirst();
    // Replaces the list's answer after the page has loaded, so a reload brings one row. Registered
    // before openPage(), it would make the page start with one row and the count of 1 below would
    // prove nothing.
    m_gateway->on("GET", page.collection, FakeResponse::json(200, page.answer ? page.answer(left) : left));

    RecordPageConfirmation yes(page, true);
    SnackBarSpy snacks;
    // Stays at -1 until the first notice, whose row count is then kept; later changes of the snack
    // bar, such as its closing, don't overwrite it.
    int rowsWhenSaid = -1;
    // The connection belongs to this object and ends with it. The hub is shared by all tests, so
    // without this the lambda would stay connected and use locals of a test that has returned.
    QObject listening;
    connect(MessageHub::instance(), &MessageHub::snackBarChanged, &listening, [&] {
      if (rowsWhenSaid < 0) rowsWhenSaid = page.rowCount(controller);
    });
    QVERIFY(awaitTask(page.remove(controller, page.firstId)));

    QCOMPARE(yes.asked(), QStringList{recordPageQuestion(page)});
    QCOMPARE(m_gateway->count("DELETE", page.collection + page.firstId + "/"), 1);
    QCOMPARE(page.rowCount(controller), 1);
    // The opening accounts for one GET. A second one means the page reloaded, which is wrong for a
    // page that should drop the row itself.
    QCOMPARE(m_gateway->count("GET", page.collection), page.reloadsAfterDelete ? 2 : 1);
    // Said (when the page says anything) once the list is as it stays.
    if (page.deleted.isEmpty()) {
      QCOMPARE(recordPageFailures(snacks, page), QStringList());
    } else {
      QCOMPARE(recordPageFailures(snacks, page), QStringList{"Success: " + page.deleted});
      // A notice shown before the row was dropped or the reload was in would have found 2 rows
      // here.
      if (!page.titled) QCOMPARE(rowsWhenSaid, 1);
    }
    QVERIFY(!controller->loading());
  }

  // Cancelled, nothing is sent and nothing changes.
  void cancelledDelete_data() { deleteAfterConfirmation_data(); }
  // Answers no and checks that the deletion reports false, that the gateway got no DELETE and no
  // second GET, and that both rows remain.
  void cancelledDelete() {
    QFETCH(QString, name);
    const RecordPage page = recordPage(name, m_formKey.get());
    ListController* controller = openPage(page);
    RecordPageConfirmation no(page, false);
    // Created after openPage(), so that the updates from loading the list are not counted and the
    // expected number is 0.
    QSignalSpy updates(controller, &ReactiveController::updated);
    QVERIFY(!awaitTask(page.remove(controller, page.firstId)));

    QCOMPARE(no.asked(), QStringList{recordPageQuestion(page)});
    QCOMPARE(m_gateway->count("DELETE", page.collection + page.firstId + "/"), 0);
    QCOMPARE(m_gateway->count("GET", page.collection), 1);
    QCOMPARE(updates.count(), 0);
    QCOMPARE(page.rowCount(controller), 2);
  }

  // A refused or failed deletion says why in a red snack bar and keeps the row.
  void refusedDelete_data() {
    QTest::addColumn<QString>("name");
    // A positive number is the HTTP status the gateway answers with. Two values stand for cases
    // without an answer: 0 for an unreachable gateway and -1 for a session whose tokens are gone.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    for (const QString& name : recordPageNames()) {
      // A page whose gateway answers a refusal with no words of its own says its phrase.
      const bool worded = recordPage(name, nullptr).wordedRefusals;
      QTest::addRow("%s: detail", qPrintable(name)) << name << 403 << QByteArray(R"({"detail":"You may not delete it."})")
                                                    << (worded ? "page:refusal:You may not delete it." : "page:failure");
      QTest::addRow("%s: error", qPrintable(name)) << name << 409 << QByteArray(R"({"error":"In use"})")
                                                   << (worded ? "page:refusal:In use" : "page:failure");
      // The body has neither "detail" nor "error", and a list page has no form field to put the
      // message under, so pages with worded refusals are expected to show their phrase too.
      QTest::addRow("%s: field messages only", qPrintable(name)) << name << 400 << QByteArray(R"({"id":["In use"]})")
                                                                 << "page:failure";
      // With no words to read, a worded page shows the general fallback text; models puts its
      // phrase in front of it.
      QTest::addRow("%s: empty 500", qPrintable(name)) << name << 500 << QByteArray()
                                                       << (worded ? "page:refusal:" + kRecordPagesFallback
                                                                  : QStringLiteral("page:failure"));
      QTest::addRow("%s: unreachable", qPrintable(name)) << name << 0 << QByteArray() << "page:failure";
      QTest::addRow("%s: no session", qPrintable(name)) << name << -1 << QByteArray() << "page:failure";
    }
  }
  // Sets up the failure after the page has loaded, so that the deletion is what fails, then
  // expects one red notice, both rows still listed and no reload.
  void refusedDelete() {
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    const RecordPage page = recordPage(name, m_formKey.get());
    ListController* controller = openPage(page);
    // The key from the table is turned into text here, where the translations are loaded.
    QString expected = recordPageText(message, page);
    // What follows "Exception: " is the network's own wording, so for this case the text is
    // compared by its beginning only.
    if (status == 0) expected += QStringLiteral(": Exception: ");
    if (status < 0) expected += QStringLiteral(": Exception: ") + translated("session_expired");
    if (status == 0) {
      unplugGateway();
    } else if (status < 0) {
      // Cleared after the list is in: the page loaded with a session and the deletion finds none.
      awaitTask(LocalStorage::clearTokens());
    } else {
      // The body is sent as it stands, even when it is empty, and labelled as JSON, so the page
      // has to cope with what it really contains.
      m_gateway->on("DELETE", page.collection + ":id/", FakeResponse::text(status, body, "application/json"));
    }

    RecordPageConfirmation yes(page, true);
    SnackBarSpy snacks;
    QVERIFY(!awaitTask(page.remove(controller, page.firstId)));
    const QStringList said = recordPageFailures(snacks, page);
    QCOMPARE(said.size(), 1);
    if (status == 0) {
      QVERIFY2(said.value(0).startsWith("Error: " + expected), qPrintable(said.value(0)));
    } else {
      QCOMPARE(said.value(0), "Error: " + expected);
      // Asked in this branch alone, since with status 0 the gateway object no longer exists. A
      // count of 1 means the failed deletion caused no reload.
      QCOMPARE(m_gateway->count("GET", page.collection), 1);
      // Without tokens the deletion stops before anything is sent.
      if (status < 0) QCOMPARE(m_gateway->count("DELETE", page.collection + page.firstId + "/"), 0);
    }
    QCOMPARE(page.rowCount(controller), 2);
    QVERIFY(!controller->loading());
  }

  // A refused save shows the gateway's message for each of the form's fields
  // under it (once: the next validation checks what is typed) and the rest on
  // the error line; a save that cannot be made says why there. The dialog
  // stays open with everything typed.
  void refusedSave_data() {
    QTest::addColumn<QString>("name");
    // Same meaning as in refusedDelete_data: an HTTP status, 0 for unreachable, -1 for no session.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldMessage");
    QTest::addColumn<QString>("line");
    for (const QString& name : recordPageNames(true)) {
      const RecordPage page = recordPage(name, nullptr);
      const QStringList fields = page.fields;
      if (fields.isEmpty()) {
        // The gateway's "detail" is all such a page reads of a refusal.
        QTest::addRow("%s: detail", qPrintable(name)) << name << 400 << QByteArray(R"({"detail":"Too vague."})") << ""
                                                      << "" << "page:save: Too vague.";
        // Both phrases are filled in by the test: the one before a failure, then the one for a
        // refusal without words.
        QTest::addRow("%s: not json", qPrintable(name)) << name << 500 << QByteArray("<html>Server Error</html>") << ""
                                                        << "" << "page:save: page:refused";
        // A page answering in the gateway's place saved nothing.
        QTest::addRow("%s: 200 html page", qPrintable(name)) << name << 200 << QByteArray("<html>Sign in to the network</html>")
                                                             << "" << "" << "page:save: The gateway's answer is not JSON";
        QTest::addRow("%s: no session", qPrintable(name)) << name << -1 << QByteArray() << "" << ""
                                                          << "page:save: Exception: tr:session_expired";
        QTest::addRow("%s: unreachable", qPrintable(name)) << name << 0 << QByteArray() << "" << ""
                                                           << "page:save: Exception: ";
        continue;
      }
      // One row for each form field. For "name" the body is {"name":["Not this.","Nor
      // this."],"owner":"No owner."}: the first of the two messages goes under the name, and
      // "owner", which is not on the form, goes to the error line.
      for (const QString& field : fields) {
        QTest::addRow("%s: %s under its field", qPrintable(name), qPrintable(field))
            << name << 400 << (R"({")" + field.toUtf8() + R"(":["Not this.","Nor this."],"owner":"No owner."})") << field
            << "Not this." << "No owner.";
      }
      // Neither key is a form field, and one message comes in a list, the other as plain text.
      // They are joined without a separator: "No owner. " brings its own space, and with
      // "Upgrade." gives "No owner. Upgrade."
      QTest::addRow("%s: other fields run together", qPrintable(name))
          << name << 400 << QByteArray(R"({"owner":["No owner. "],"plan":"Upgrade."})") << fields.first() << ""
          << "No owner. Upgrade.";
      // "detail" takes precedence over field messages: on a page whose first field is "name", the
      // "x" must not appear under it.
      QTest::addRow("%s: detail", qPrintable(name)) << name << 400 << QByteArray(R"({"detail":"Quota reached","name":["x"]})")
                                                    << fields.first() << "" << "Quota reached";
      QTest::addRow("%s: error", qPrintable(name)) << name << 403 << QByteArray(R"({"error":"Not allowed"})")
                                                   << fields.first() << "" << "Not allowed";
      QTest::addRow("%s: not json", qPrintable(name)) << name << 500 << QByteArray("<html>Server Error</html>")
                                                      << fields.first() << "" << kRecordPagesFallback;
      // A page answering in the gateway's place saved nothing, whatever its status.
      QTest::addRow("%s: 200 html page", qPrintable(name)) << name << 200 << QByteArray("<html>Sign in to the network</html>")
                                                           << fields.first() << "" << "The gateway's answer is not JSON";
      // The status says created but the JSON breaks off, so the save has to count as failed.
      QTest::addRow("%s: 201 broken json", qPrintable(name)) << name << 201 << QByteArray(R"({"id": 4, "name": )")
                                                             << fields.first() << "" << "The gateway's answer is not JSON";
      QTest::addRow("%s: no session", qPrintable(name))
          << name << -1 << QByteArray() << fields.first() << "" << "tr:an_error_occurred: Exception: tr:session_expired";
      QTest::addRow("%s: unreachable", qPrintable(name))
          << name << 0 << QByteArray() << fields.first() << "" << "tr:an_error_occurred: Exception: ";
    }
  }
  // Fills the dialog, makes the save fail as the row says, and checks the message under the field,
  // the error line, and that the dialog, its text and the list are as before.
  void refusedSave() {
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, field);
    QFETCH(QString, line);
    const RecordPage page = recordPage(name, m_formKey.get());
    ListController* controller = openPage(page);
    RecordForm* form = page.form(controller);
    page.fillNew(controller);
    // Read back from the form instead of written out again, because fillNew types something
    // different on each page.
    const QString typed = page.firstField(controller)->text();
    if (status == 0) {
      unplugGateway();
    } else if (status < 0) {
      awaitTask(LocalStorage::clearTokens());
    } else {
      m_gateway->on("POST", page.createPath, FakeResponse::text(status, body, "application/json"));
    }

    SnackBarSpy snacks;
    QSignalSpy closed(form, &RecordForm::closeRequested);
    QVERIFY(!awaitTask(page.save(controller)));

    // QTEST compares with the "fieldMessage" column directly, so that column is not fetched above.
    // Rows for pages without form fields leave the name empty and skip this.
    if (!field.isEmpty()) QTEST(form->validator()->fieldError(field), "fieldMessage");
    QString expected = line;
    // The keys can stand in the middle of a line, so they are replaced where they occur:
    // "tr:an_error_occurred: Exception: tr:session_expired" becomes two translated phrases around
    // ": Exception: ". recordPageText() handles a key at the start only.
    expected.replace(QLatin1String("tr:an_error_occurred"), translated("an_error_occurred"));
    expected.replace(QLatin1String("tr:session_expired"), translated("session_expired"));
    expected.replace(QLatin1String("page:save"), page.saveFailure);
    expected.replace(QLatin1String("page:refused"), page.saveRefused);
    if (status == 0) {
      // The reason after "Exception: " depends on the network layer, so only the beginning is
      // compared.
      QVERIFY2(form->failureText().startsWith(expected), qPrintable(form->failureText()));
    } else {
      QCOMPARE(form->failureText(), expected);
    }
    // A page with titled notices says it in its "Error" snack bar too.
    QCOMPARE(recordPageFailures(snacks, page),
             page.titled ? QStringList{"Error: " + form->failureText()} : QStringList());
    // The dialog was not asked to close, so the user can correct the form and save again.
    QCOMPARE(closed.count(), 0);
    QVERIFY(!form->submitting());
    QCOMPARE(page.firstField(controller)->text(), typed);
    QCOMPARE(page.rowCount(controller), 2);
    // After unplugGateway() there is no gateway to ask. Otherwise a single GET shows that a failed
    // save doesn't reload the list.
    if (m_gateway) QCOMPARE(m_gateway->count("GET", page.collection), 1);
    // The gateway's messages were shown once.
    QVERIFY(form->validator()->errors().isEmpty());
  }

  // A save still running when its dialog was dismissed and the dialog opened
  // again (for a new record) succeeds as any other: it is said, the list is
  // reloaded; the new opening's form stays as the user is typing it, and the
  // dialog is not closed under them.
  void saveAfterTheDialogWasDismissed_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : recordPageNames(true)) QTest::newRow(qPrintable(name)) << name;
  }
  // Holds the gateway's answer back, so that the dialog can be refilled while the first save is
  // still waiting, then lets the answer through and checks the outcome of the save apart from the
  // state of the new form.
  void saveAfterTheDialogWasDismissed() {
    QFETCH(QString, name);
    const RecordPage page = recordPage(name, m_formKey.get());
    ListController* controller = openPage(page);
    RecordForm* form = page.form(controller);
    // Shared between the test and the held answer, so it lives as long as either needs it.
    auto gate = std::make_shared<FakeGate>();
    m_gateway->on("POST", page.createPath, FakeResponse::json(201, QJsonObject{{"message", "Saved."}}).heldBy(gate));

    SnackBarSpy snacks;
    QSignalSpy closed(form, &RecordForm::closeRequested);
    page.fillNew(controller);
    // The task is kept and not awaited yet: awaiting it here would block, as its answer is held
    // until the gate opens further down.
    QCoro::Task<bool> saving = page.save(controller);
    // Makes sure the request has reached the gateway before the dialog is opened again; otherwise
    // the second filling could come before the first save had been sent.
    QTRY_VERIFY(gate->waiting() == 1);
    // Dismissed while it runs, then opened again.
    page.fillNew(controller);
    // Differs from what fillNew types, so a form that the finished save had cleared or filled
    // again would be noticed.
    page.firstField(controller)->setText(QStringLiteral("Typing"));
    gate->open();
    // A task can be moved but not copied, so it is handed over to be awaited. It must end in true
    // although its dialog was dismissed.
    QVERIFY(awaitTask(std::move(saving)));

    // A page that announces saves says so (a generated text is its own news).
    QCOMPARE(recordPageFailures(snacks, page), page.titled ? QStringList() : QStringList{"Success: Saved."});
    QCOMPARE(m_gateway->count("POST", page.createPath), 1);
    // The opening and the reload after the save: dismissing the dialog must not cost the list its
    // new row.
    QCOMPARE(m_gateway->count("GET", page.collection), 2);
    QCOMPARE(page.firstField(controller)->text(), QStringLiteral("Typing"));
    QCOMPARE(closed.count(), 0);
    QVERIFY(!form->submitting());
  }
};

// Supplies main() with the application object and event loop support the tests need. The .moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestRecordPages)
#include "tst_record_pages.moc"
