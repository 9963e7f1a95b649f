/*
 * Supplies fixed sample rows to the basic tables page and formats their amounts, counts and bar
 * colours. The constructor fills four lists from literals and from one shared table of persons,
 * and nothing here changes them afterwards. Each row getter turns its records into new
 * QVariantMaps, whose string keys are the names QML has to use. persons() goes past the lists to
 * the shared table itself, so it works out the account numbers anew on each call.
 */
#include "basic_table_controller.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

struct BasicTablePerson {
  QString name;
  QString phone;
  QString birthDate;
  QString accountPrefix;  // empty: no account
};

// Invented persons; their phone numbers are in a range no one is given.
const QList<BasicTablePerson>& basicTablePersons() {
  // Built on the first call and shared from then on, so the returned reference stays valid while
  // the program runs. The constructor picks persons by index, so a new order here changes the
  // striped table too.
  static const QList<BasicTablePerson> persons = {
      {u"Amina Okafor"_s, u"555-014-2231"_s, u"July 24, 1950"_s, u"AC"_s},
      {u"Lucas Moreau"_s, u"555-019-7740"_s, u"January 25, 1959"_s, u"SB"_s},
      {u"Wanjiru Kamau"_s, u"555-012-9083"_s, u"September 1, 1939"_s, u"DL"_s},
      {u"Diego Salinas"_s, u"555-017-3356"_s, u"May 3, 1962"_s, QString()},
      {u"Hana Takeda"_s, u"555-011-6428"_s, u"February 5, 1994"_s, u"CA"_s},
  };
  return persons;
}

// Derives the number from the phone: the dashes go and the ten digits are split 3-3-4 behind the
// prefix, so "AC" and 555-014-2231 give "AC555 014 2231". Without a prefix the result is empty.
QString basicTableAccount(const BasicTablePerson& person) {
  if (person.accountPrefix.isEmpty()) return {};
  const QString digits = QString(person.phone).remove(u'-');
  return person.accountPrefix + digits.left(3) + u' ' + digits.mid(3, 3) + u' ' + digits.mid(6);
}

}  // namespace

BasicTableController::BasicTableController(QObject* parent) : MyController(parent) {
  const auto& people = basicTablePersons();
  const QStringList avatars = {u"assets/images/users/avatar-2.jpg"_s, u"assets/images/users/avatar-3.jpg"_s,
                               u"assets/images/users/avatar-4.jpg"_s, u"assets/images/users/avatar-5.jpg"_s};
  // Index 3 is left out: that person has no prefix and so no account number. Avatars go by the
  // loop's counter, not by the person's index, so person 4 gets avatar-5. The loop's 4 has to
  // match the length of both lists.
  const int stripedPersons[] = {0, 1, 2, 4};
  for (int i = 0; i < 4; ++i) {
    const BasicTablePerson& person = people.at(stripedPersons[i]);
    m_striped.append({person.name, basicTableAccount(person), person.birthDate, avatars.at(i)});
  }

  const QString courierA = u"Swiftline Freight"_s;
  const QString courierB = u"Parcel Kite"_s;
  const QString courierC = u"Harbour Express"_s;
  const QString first = u"Norrland Denim Trail Jacket"_s;
  const QString second = u"Kestrel Lightweight Shirt"_s;
  const QString third = u"Half Sleeve Shirt"_s;
  const QString fourth = u"Lightweight Jacket"_s;
  m_tableHead = {
      {first, courierA, 100, u"Delivered"_s},
      {second, courierB, 50, u"Shipped"_s},
      {third, courierC, 25, u"Order Received"_s},
      {fourth, courierA, 100, u"Delivered"_s},
      {u"Cargo Pant & Shirt"_s, courierA, 10, u"Payment Failed"_s},
  };
  // Amounts are literals, not computed here: 79.49 × 82 = 6518.18. A changed price or quantity
  // needs its amount changed by hand.
  m_hoverable = {
      {first, 79.49, 82, 6518.18},
      {second, 128.5, 37, 4754.5},
      {third, 39.99, 64, 2559.36},
      {fourth, 20, 184, 3680},
  };
  // The small table repeats the hoverable rows and adds a fifth, so m_hoverable must be filled
  // first.
  for (const auto& row : m_hoverable) m_small.append({row.product, row.price, row.quantity, row.amount});
  m_small.append({u"Kestrel Shoes"_s, 28.49, 69, 1965.81});
}

QVariantList BasicTableController::persons() const {
  QVariantList rows;
  for (const BasicTablePerson& person : basicTablePersons())
    rows.append(QVariantMap{{u"name"_s, person.name},
                            {u"phone"_s, person.phone},
                            {u"birthDate"_s, person.birthDate},
                            {u"accountNumber"_s, basicTableAccount(person)}});
  return rows;
}

QVariantList BasicTableController::stripedRows() const {
  QVariantList rows;
  for (const auto& row : m_striped)
    rows.append(QVariantMap{{u"name"_s, row.name},
                            {u"accountNumber"_s, row.accountNumber},
                            {u"birthDate"_s, row.birthDate},
                            {u"avatar"_s, row.avatar}});
  return rows;
}

QVariantList BasicTableController::tableHeadRows() const {
  QVariantList rows;
  for (const auto& row : m_tableHead)
    rows.append(QVariantMap{{u"product"_s, row.product},
                            {u"courier"_s, row.courier},
                            {u"progress"_s, row.progress},
                            {u"status"_s, row.status}});
  return rows;
}

QVariantList BasicTableController::hoverableRows() const {
  QVariantList rows;
  for (const auto& row : m_hoverable)
    rows.append(QVariantMap{{u"product"_s, row.product},
                            {u"price"_s, row.price},
                            {u"quantity"_s, row.quantity},
                            {u"amount"_s, row.amount}});
  return rows;
}

QVariantList BasicTableController::smallTableRows() const {
  QVariantList rows;
  for (const auto& row : m_small)
    rows.append(QVariantMap{{u"product"_s, row.product},
                            {u"price"_s, row.price},
                            {u"quantity"_s, row.quantity},
                            {u"amount"_s, row.amount}});
  return rows;
}

QString BasicTableController::money(double value) { return u"$"_s + QString::number(value, 'f', 2); }

QString BasicTableController::pieces(int quantity) { return QString::number(quantity) + u" Pcs"_s; }

// The bounds are tested from the top down and the first that holds wins: 50 is orange, 10 falls
// through to red.
QColor BasicTableController::getProgressColor(double progress) {
  if (progress >= 100) return QColor::fromRgba(0xFF4CAF50);
  if (progress >= 50) return QColor::fromRgba(0xFFFF9800);
  if (progress >= 25) return QColor::fromRgba(0xFF2196F3);
  return QColor::fromRgba(0xFFF44336);
}
