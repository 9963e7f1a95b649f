#pragma once

#include "controller/kit/record_list_model.h"
#include "controller/my_controller.h"

#include <QString>
#include <QStringList>

/// One line of the sample invoice. Its fields are read by the names the
/// invoice's rows carry ("unit_cost").
struct InvoiceLine {
  Q_GADGET
  Q_PROPERTY(int id MEMBER id)
  Q_PROPERTY(QString item MEMBER item)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString quantity MEMBER quantity)
  Q_PROPERTY(QString unit_cost MEMBER unitCost)
  Q_PROPERTY(QString total MEMBER total)

 public:
  int id = 0;
  QString item;
  QString description;
  QString quantity;
  QString unitCost;
  QString total;
};

/// "/pages/invoice": twelve filler texts drawn when it is made (the note shows
/// the second) and the invoice's three lines. Nothing on the page changes them.
class InvoiceController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QStringList dummyTexts READ dummyTexts CONSTANT)
  /// The invoice's lines, in order; the id reads as the role "recordId".
  Q_PROPERTY(RecordListModelBase* invoiceLines READ invoiceRows CONSTANT)

 public:
  Q_INVOKABLE explicit InvoiceController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }
  [[nodiscard]] RecordListModel<InvoiceLine>* invoiceLines() const { return m_lines; }
  [[nodiscard]] RecordListModelBase* invoiceRows() const { return m_lines; }

 private:
  QStringList m_dummyTexts;
  RecordListModel<InvoiceLine>* m_lines;
};
