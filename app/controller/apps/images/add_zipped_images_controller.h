#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/reactive_controller.h"
#include "helpers/forms/text_field_controller.h"
#include "model/new_project_model.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

/// The zip upload of images into a project: the project choices, the picked
/// archive or its URL, and the upload. One instance serves the page of its
/// route and the dialog over the image gallery; the gallery watches it and
/// reloads after each successful upload (uploadSucceeded, uploadCount).
class AddZippedImagesController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT

  /// True while the project list loads or an upload runs.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)
  /// True once an upload through this instance has succeeded; stays true.
  Q_PROPERTY(bool uploaded READ uploaded NOTIFY uploadedChanged)
  /// How many uploads through this instance have succeeded.
  Q_PROPERTY(int uploadCount READ uploadCount NOTIFY updated)
  /// The text of the zip URL field.
  Q_PROPERTY(TextFieldController* zipUrlController READ zipUrlController CONSTANT)
  /// The picked archive's file name; empty while none is picked.
  Q_PROPERTY(QString pickedZipName READ pickedZipName NOTIFY updated)
  /// The project choices: {"text": name, "value": id}.
  Q_PROPERTY(QVariantList projectChoices READ projectChoices NOTIFY updated)
  /// The chosen project's id; undefined while none is chosen.
  Q_PROPERTY(QVariant selectedProjectId READ selectedProjectValue NOTIFY updated)

 public:
  Q_INVOKABLE explicit AddZippedImagesController(QObject* parent = nullptr);

  [[nodiscard]] bool loading() const { return m_loading.busy(); }
  [[nodiscard]] bool uploaded() const { return m_uploaded; }
  [[nodiscard]] int uploadCount() const { return m_uploadCount; }
  [[nodiscard]] TextFieldController* zipUrlController() const { return m_zipUrlController; }
  [[nodiscard]] QString pickedZipName() const;
  [[nodiscard]] const std::optional<PickedFiles>& pickedZipFile() const { return m_pickedZipFile; }
  [[nodiscard]] const QList<NewProjectModel>& projects() const { return m_projects; }
  [[nodiscard]] QVariantList projectChoices() const;
  [[nodiscard]] const std::optional<QString>& selectedProjectId() const { return m_selectedProjectId; }
  [[nodiscard]] QVariant selectedProjectValue() const;

  /// Loads the project choices (the newest load lands).
  Q_INVOKABLE void fetchProjects();
  [[nodiscard]] QCoro::Task<> fetchProjectsAsync();
  /// The project choice; an empty id chooses none.
  Q_INVOKABLE void setSelectedProjectId(const QString& projectId);
  /// Lets the user pick one zip archive; a cancelled pick keeps the earlier one.
  Q_INVOKABLE void pickZipFile();
  [[nodiscard]] QCoro::Task<> pickZipFileAsync();
  /// Checks the choices and uploads the archive and/or the URL; ignored while
  /// loading. A success shows in green and emits uploadSucceeded.
  Q_INVOKABLE void submitProjectZip();
  [[nodiscard]] QCoro::Task<> submitProjectZipAsync();

 signals:
  void uploadedChanged();
  /// An upload succeeded (each one): the view closes, the gallery reloads.
  void uploadSucceeded();

 private:
  BusyCounter m_loading;
  TextFieldController* m_zipUrlController;
  std::optional<PickedFiles> m_pickedZipFile;
  QList<NewProjectModel> m_projects;
  std::optional<QString> m_selectedProjectId;
  int m_projectTicket = 0;
  bool m_uploaded = false;
  int m_uploadCount = 0;
};
