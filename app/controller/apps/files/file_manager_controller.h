#pragma once

#include "controller/kit/record_list_model.h"
#include "controller/my_controller.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

/// A quick-access tile of the sample file manager.
struct FileManagerTile {
  Q_GADGET
  Q_PROPERTY(QString glyph MEMBER glyph)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(qint64 size MEMBER size)

 public:
  /// The line-set glyph's name.
  QString glyph;
  QString name;
  /// In bytes.
  qint64 size = 0;
};

/// A row of the sample file manager's recent files.
struct FileManagerRecentFile {
  Q_GADGET
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QDateTime modified MEMBER modified)
  Q_PROPERTY(QString modifiedBy MEMBER modifiedBy)
  Q_PROPERTY(qint64 size MEMBER size)
  Q_PROPERTY(QString owner MEMBER owner)
  Q_PROPERTY(QStringList members MEMBER members)

 public:
  QString name;
  /// A calendar date, in UTC.
  QDateTime modified;
  QString modifiedBy;
  /// In bytes.
  qint64 size = 0;
  QString owner;
  /// The members' pictures (asset keys).
  QStringList members;
};

/// The sample file manager: fixed tiles and recent files, and which of the
/// two view buttons is highlighted (which changes nothing else).
class FileManagerController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// 0 or 1: the highlighted view button.
  Q_PROPERTY(int selectedViewToggle READ selectedViewToggle NOTIFY updated)
  /// The quick-access tiles, with the computed role "sizeText" ("2.30 MB").
  Q_PROPERTY(RecordListModelBase* tiles READ tileRows CONSTANT)
  /// The recent files, with the computed roles "dateText" ("25 Jan 2023")
  /// and "sizeText".
  Q_PROPERTY(RecordListModelBase* recentFiles READ recentRows CONSTANT)

 public:
  Q_INVOKABLE explicit FileManagerController(QObject* parent = nullptr);

  [[nodiscard]] int selectedViewToggle() const { return m_selectedViewToggle; }
  [[nodiscard]] RecordListModel<FileManagerTile>* tiles() const { return m_tiles; }
  [[nodiscard]] RecordListModelBase* tileRows() const { return m_tiles; }
  [[nodiscard]] RecordListModel<FileManagerRecentFile>* recentFiles() const { return m_recent; }
  [[nodiscard]] RecordListModelBase* recentRows() const { return m_recent; }

  /// Highlights the view button of this value.
  Q_INVOKABLE void onSelectGridToggle(int value);

 private:
  int m_selectedViewToggle = 0;
  RecordListModel<FileManagerTile>* m_tiles;
  RecordListModel<FileManagerRecentFile>* m_recent;
};
