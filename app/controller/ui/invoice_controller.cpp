/*
 * Fills the sample invoice once, at construction, with fixed rows.
 */
#include "invoice_controller.h"

#include "controller/component/dummy_texts.h"

InvoiceController::InvoiceController(QObject* parent)
    : MyController(parent), m_dummyTexts(Gallery::dummyTexts()), m_lines(new RecordListModel<InvoiceLine>(this)) {
  // Amounts are finished text and nothing is multiplied here: 3 at $499.00 is entered as $1497.00,
  // so a new quantity or price needs its total edited too.
  m_lines->setRecords({
      {1, QStringLiteral("Laptop"), QStringLiteral("Brand Model VGN-TXN27N/B 11.1' Notebook PC"), QStringLiteral("1"),
       QStringLiteral("$1799.00"), QStringLiteral("$1799.00")},
      {2, QStringLiteral("Warranty"), QStringLiteral("Two Year Extended Warranty - Parts and Labor"), QStringLiteral("3"),
       QStringLiteral("$499.00"), QStringLiteral("$1497.00")},
      {3, QStringLiteral("LED"), QStringLiteral("80cm (32) HD Ready LED TV"), QStringLiteral("2"),
       QStringLiteral("$412.00"), QStringLiteral("$824.00")},
  });
}
