#pragma once

#include "controller/my_controller.h"

#include <QColor>
#include <QList>
#include <QVariantList>

/// The records of the basic tables page.
namespace BasicTables {

struct StripedData {
  QString name;
  QString accountNumber;
  QString birthDate;
  QString avatar;
};

struct TableHeadData {
  QString product;
  QString courier;
  double progress = 0;  // percent of the delivery
  QString status;
};

/// A product line; `amount` is the stored line total.
struct HoverableData {
  QString product;
  double price = 0;
  int quantity = 0;
  double amount = 0;
};

struct SmallTableData {
  QString product;
  double price = 0;
  int quantity = 0;
  double amount = 0;
};

}  // namespace BasicTables

/// The basic tables page: twelve still tables of sample persons and products.
class BasicTableController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// {"name", "phone", "birthDate", "accountNumber"} of the five sample persons.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant persons READ persons CONSTANT)
  Q_PROPERTY(QVariantList stripedRows READ stripedRows CONSTANT)
  Q_PROPERTY(QVariantList tableHeadRows READ tableHeadRows CONSTANT)
  Q_PROPERTY(QVariantList hoverableRows READ hoverableRows CONSTANT)
  Q_PROPERTY(QVariantList smallTableRows READ smallTableRows CONSTANT)

 public:
  Q_INVOKABLE explicit BasicTableController(QObject* parent = nullptr);

  [[nodiscard]] const QList<BasicTables::StripedData>& stripedData() const { return m_striped; }
  [[nodiscard]] const QList<BasicTables::TableHeadData>& tableHeadData() const { return m_tableHead; }
  [[nodiscard]] const QList<BasicTables::HoverableData>& hoverableData() const { return m_hoverable; }
  [[nodiscard]] const QList<BasicTables::SmallTableData>& smallTableData() const { return m_small; }

  [[nodiscard]] QVariantList persons() const;
  [[nodiscard]] QVariantList stripedRows() const;
  [[nodiscard]] QVariantList tableHeadRows() const;
  [[nodiscard]] QVariantList hoverableRows() const;
  [[nodiscard]] QVariantList smallTableRows() const;

  /// "$" and two decimals, no grouping: 128.5 → "$128.50".
  Q_INVOKABLE static QString money(double value);
  /// 82 → "82 Pcs".
  Q_INVOKABLE static QString pieces(int quantity);
  /// The delivery bar's colour: green from 100, orange from 50, blue from 25, red below.
  Q_INVOKABLE static QColor getProgressColor(double progress);

 private:
  QList<BasicTables::StripedData> m_striped;
  QList<BasicTables::TableHeadData> m_tableHead;
  QList<BasicTables::HoverableData> m_hoverable;
  QList<BasicTables::SmallTableData> m_small;
};
