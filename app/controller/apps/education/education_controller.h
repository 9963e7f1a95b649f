#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/reactive_controller.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>

class ModelPredictionController;

/// The study tools' form and its request: the task kind, the inputs that kind
/// asks for (values typed for one kind stay when switching to another, and
/// are sent with it), the picked document or image, and the sending. The
/// history of study-tool requests is the ModelPredictionController it
/// registers (shared with the page), reloaded after each success.
///
/// Refused checks and failures are red snack bars; a success opens the text
/// dialog with the answer and says so in a green one. The form is never cleared.
class EducationController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT

  /// The drop-downs' options: [{text: the key's translation, value: key}].
  Q_PROPERTY(QVariantList categoryChoices READ categoryChoices NOTIFY updated)
  Q_PROPERTY(QVariantList questionTypeChoices READ questionTypeChoices NOTIFY updated)
  Q_PROPERTY(QVariantList educationLevelChoices READ educationLevelChoices NOTIFY updated)
  Q_PROPERTY(QVariantList summaryTypeChoices READ summaryTypeChoices NOTIFY updated)
  Q_PROPERTY(QVariantList answersProvidedChoices READ answersProvidedChoices NOTIFY updated)
  Q_PROPERTY(QVariantList difficultyLevelChoices READ difficultyLevelChoices NOTIFY updated)

  /// The task kind; "" while none is chosen.
  Q_PROPERTY(QString selectedCategory READ selectedCategory WRITE setSelectedCategory NOTIFY updated)
  /// The inputs the chosen kind shows, in the form's order (see inputsFor).
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant shownInputs READ shownInputs NOTIFY updated)
  /// Whether the chosen kind picks an image rather than a document.
  Q_PROPERTY(bool picksImage READ picksImage NOTIFY updated)
  Q_PROPERTY(QString topic MEMBER m_topic NOTIFY updated)
  Q_PROPERTY(QString level MEMBER m_level NOTIFY updated)
  Q_PROPERTY(QString question MEMBER m_question NOTIFY updated)
  Q_PROPERTY(QString summaryType MEMBER m_summaryType NOTIFY updated)
  Q_PROPERTY(QString questionType MEMBER m_questionType NOTIFY updated)
  Q_PROPERTY(QString difficultyLevel MEMBER m_difficultyLevel NOTIFY updated)
  Q_PROPERTY(QString answersProvided MEMBER m_answersProvided NOTIFY updated)
  Q_PROPERTY(int noOfParagraphs READ noOfParagraphs NOTIFY updated)
  Q_PROPERTY(int noOfQuestions READ noOfQuestions NOTIFY updated)
  /// The picked file's own name; "" while none is picked.
  Q_PROPERTY(QString selectedFileName READ selectedFileName NOTIFY updated)
  Q_PROPERTY(bool loading READ loading NOTIFY updated)

 public:
  Q_INVOKABLE explicit EducationController(QObject* parent = nullptr);

  /// An option table: key and English label, in the order offered.
  using OptionTable = QList<std::pair<QString, QString>>;
  static const OptionTable& categories();
  static const OptionTable& questionTypes();
  static const OptionTable& educationLevels();
  static const OptionTable& summaryTypes();
  static const OptionTable& answersProvidedOptions();
  static const OptionTable& difficultyLevels();

  /// The inputs a task kind shows, in the form's order, among "topic",
  /// "questions", "paragraphs", "level", "questionType", "answersProvided",
  /// "difficulty", "summaryType", "file" and "question"; none for no kind.
  [[nodiscard]] static QStringList inputsFor(const QString& category);
  /// The first refused check of a form, as its text key; none when it may be sent.
  [[nodiscard]] static std::optional<QString> refusal(const QString& category, bool hasFile, const QString& question,
                                                      const QString& summaryType, const QString& topic,
                                                      const QString& level, const QString& difficultyLevel,
                                                      const QString& questionType);

  [[nodiscard]] QVariantList categoryChoices() const;
  [[nodiscard]] QVariantList questionTypeChoices() const;
  [[nodiscard]] QVariantList educationLevelChoices() const;
  [[nodiscard]] QVariantList summaryTypeChoices() const;
  [[nodiscard]] QVariantList answersProvidedChoices() const;
  [[nodiscard]] QVariantList difficultyLevelChoices() const;

  [[nodiscard]] QString selectedCategory() const { return m_selectedCategory.value_or(QString()); }
  void setSelectedCategory(const QString& category);
  [[nodiscard]] QStringList shownInputs() const { return inputsFor(selectedCategory()); }
  [[nodiscard]] bool picksImage() const;
  [[nodiscard]] int noOfParagraphs() const { return m_noOfParagraphs; }
  [[nodiscard]] int noOfQuestions() const { return m_noOfQuestions; }
  [[nodiscard]] const std::optional<PickedFile>& selectedFile() const { return m_selectedFile; }
  [[nodiscard]] QString selectedFileName() const { return m_selectedFile ? m_selectedFile->uploadName() : QString(); }
  [[nodiscard]] bool loading() const { return m_loading.busy(); }
  [[nodiscard]] ModelPredictionController* predictionController() const { return m_predictionController; }

  /// The typed number of paragraphs: a whole number, else 1.
  Q_INVOKABLE void setParagraphsText(const QString& text);
  /// The typed number of questions: a whole number, else 5.
  Q_INVOKABLE void setQuestionCountText(const QString& text);

  /// Registers the history's controller (the page's registration then shares it).
  void onInit() override;

  /// Checks the form and sends it; does nothing while a request runs.
  Q_INVOKABLE void submit();
  [[nodiscard]] QCoro::Task<> submitAsync();
  /// Picks the document (pdf, docx or txt); cancelling keeps the file.
  Q_INVOKABLE void selectFile();
  /// Picks the image (png, jpeg or jpg); cancelling keeps the file.
  Q_INVOKABLE void selectImageFile();

 private:
  QCoro::Task<> pick(QStringList extensions);

  QPointer<ModelPredictionController> m_predictionController;
  std::optional<QString> m_selectedCategory;
  QString m_topic;
  QString m_level;
  std::optional<PickedFile> m_selectedFile;
  QString m_question;
  int m_noOfParagraphs = 1;
  QString m_summaryType;
  QString m_questionType;
  QString m_difficultyLevel;
  int m_noOfQuestions = 5;
  QString m_answersProvided;
  BusyCounter m_loading;
};
