#pragma once

#include "helpers/files/file_picker.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

/// The file picker for a QML page: set what it offers, open() it, and take
/// the files from `picked`.
///
///   FileChooser {
///       id: chooser
///       extensions: ["csv", "json"]       // none: any type
///       multiple: false
///       onPicked: files => screen.file = files[0]   // each {"path", "name", "size"}
///   }
///   MyButton { enabled: !chooser.busy; onClicked: chooser.open() }
///
/// `name` is the file's own name without a folder (what to show, and what an
/// upload announces); `path` is where a service reads it from. A controller
/// takes such a map back with PickedFile::fromVariant.
class FileChooser : public QObject {
  Q_OBJECT
  QML_ELEMENT

  /// The dialog's title; the platform's own when empty.
  Q_PROPERTY(QString title MEMBER m_title NOTIFY optionsChanged)
  /// Extensions offered, without the dot, in any case; empty: any type.
  Q_PROPERTY(QStringList extensions MEMBER m_extensions NOTIFY optionsChanged)
  /// Several files at once.
  Q_PROPERTY(bool multiple MEMBER m_multiple NOTIFY optionsChanged)
  /// True while the picker is open.
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

 public:
  explicit FileChooser(QObject* parent = nullptr);

  [[nodiscard]] bool busy() const { return m_busy; }

  /// Opens the picker; ignored while it is open.
  Q_INVOKABLE void open();
  [[nodiscard]] QCoro::Task<> openAsync();

 signals:
  void optionsChanged();
  void busyChanged();
  /// The user picked these files (at least one), each {"path", "name", "size"}.
  void picked(const QVariantList& files);
  /// The user closed the picker without choosing.
  void cancelled();

 private:
  QString m_title;
  QStringList m_extensions;
  bool m_multiple = false;
  bool m_busy = false;
};
