#pragma once

#include "controller/my_controller.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "kanban_board.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

/// The project a new task belongs to (not carried onto the card).
enum class Project { select, adminDashboard, crmDesignDevelopment, iosAppDesign };
/// A task's priority.
enum class Priority { high, medium, low };
/// Who a new task is for (not carried onto the card).
enum class Assign { brightloom, liamKariuki, zaraMensah, tomasRivera, noorHaddad, elinBerg };

/// "Select", "Admin Dashboard", "CRM - Design & Development", "iOS - App Design".
[[nodiscard]] QString projectLabel(Project project);
/// "High", "Medium", "Low".
[[nodiscard]] QString priorityLabel(Priority priority);
/// The value's name with a capital first letter: "Brightloom", "LiamKariuki".
[[nodiscard]] QString assignLabel(Assign assign);
/// Red 400, brown, green 400.
[[nodiscard]] QColor priorityColor(Priority priority);

/// The kanban board's page controller; the page's views bind to it.
class KanbanBoardController : public MyController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit KanbanBoardController(QObject* parent = nullptr) : MyController(parent) {}
};

/// The add-task form and the board it adds to: the ten sample cards in four
/// groups, the form's choices, and the move log.
class AddKanbanTaskController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The board: its groups and their cards.
  Q_PROPERTY(KanbanBoardData* boardData READ boardData CONSTANT)
  /// The form's fields "title" and "description".
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// The description's text (its multi-line box binds to it).
  Q_PROPERTY(TextFieldController* descriptionController READ descriptionController CONSTANT)
  /// The choices of the three drop-downs ({text, value}) and the chosen values.
  Q_PROPERTY(QVariantList projectChoices READ projectChoices NOTIFY updated)
  Q_PROPERTY(QVariantList priorityChoices READ priorityChoices NOTIFY updated)
  Q_PROPERTY(QVariantList assignChoices READ assignChoices NOTIFY updated)
  Q_PROPERTY(int selectedProject READ selectedProjectValue NOTIFY updated)
  Q_PROPERTY(int selectedPriority READ selectedPriorityValue NOTIFY updated)
  Q_PROPERTY(int selectedAssign READ selectedAssignValue NOTIFY updated)
  /// The chosen date, "yyyy-MM-dd" for the picker and "dd/MM/yyyy" as shown;
  /// both empty while none is chosen.
  Q_PROPERTY(QString selectedDateIso READ selectedDateIso NOTIFY updated)
  Q_PROPERTY(QString selectedDateText READ selectedDateText NOTIFY updated)
  /// The message under the title field (a title already in "To Do").
  Q_PROPERTY(QString titleMessage READ titleMessage NOTIFY updated)
  /// Grows when a task has been added (the dialog closes on it).
  Q_PROPERTY(int addedCount READ addedCount NOTIFY updated)

 public:
  Q_INVOKABLE explicit AddKanbanTaskController(QObject* parent = nullptr);

  /// The id of the group new cards go to, and the tag they carry.
  static constexpr const char* newTaskGroupId = "To Do";
  static constexpr const char* newTaskTag = "Qt";

  [[nodiscard]] KanbanBoardData* boardData() const { return m_boardData; }
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] TextFieldController* titleController() const { return m_titleController; }
  [[nodiscard]] TextFieldController* descriptionController() const { return m_descriptionController; }
  [[nodiscard]] Project selectedProject() const { return m_selectedProject; }
  [[nodiscard]] Priority selectedPriority() const { return m_selectedPriority; }
  [[nodiscard]] Assign selectedAssign() const { return m_selectedAssign; }
  [[nodiscard]] const std::optional<QDate>& selectedDate() const { return m_selectedDate; }
  [[nodiscard]] int selectedProjectValue() const { return static_cast<int>(m_selectedProject); }
  [[nodiscard]] int selectedPriorityValue() const { return static_cast<int>(m_selectedPriority); }
  [[nodiscard]] int selectedAssignValue() const { return static_cast<int>(m_selectedAssign); }
  [[nodiscard]] static QVariantList projectChoices();
  [[nodiscard]] static QVariantList priorityChoices();
  [[nodiscard]] static QVariantList assignChoices();
  [[nodiscard]] QString selectedDateIso() const;
  [[nodiscard]] QString selectedDateText() const;
  [[nodiscard]] const QString& titleMessage() const { return m_titleMessage; }
  [[nodiscard]] int addedCount() const { return m_addedCount; }

  /// The ten sample cards in their four groups.
  void onInit() override;

  Q_INVOKABLE void onSelectProjectTitle(int project);
  Q_INVOKABLE void onSelectPriority(int priority);
  Q_INVOKABLE void onSelectAssign(int assign);
  /// The date picked in the calendar ("yyyy-MM-dd"); the same date again, or
  /// no date, changes nothing.
  Q_INVOKABLE void pickDate(const QString& date);
  /// Adds the task to the end of "To Do" and closes the dialog. Without a
  /// title or a date nothing happens; a title already in "To Do" keeps the
  /// dialog open with a message under the title.
  Q_INVOKABLE void onTapAddTask();
  /// The dialog opens: the message of an earlier try goes.
  Q_INVOKABLE void dialogOpened();

 private:
  KanbanBoardData* m_boardData;
  MyFormValidator* m_validator;
  TextFieldController* m_titleController;
  TextFieldController* m_descriptionController;
  Project m_selectedProject = Project::select;
  Priority m_selectedPriority = Priority::medium;
  Assign m_selectedAssign = Assign::brightloom;
  std::optional<QDate> m_selectedDate;
  QString m_titleMessage;
  int m_addedCount = 0;
};
