/*
 * Loads two sample lists, hands them to QML as lists of maps and reorders them in memory. onInit()
 * starts both loads as separate coroutines, each storing its result through a callback. The
 * reorder handlers then change the stored lists and call update(), but they count the target index
 * differently.
 */
#include "dragula_controller.h"

#include "controller/component/dummy_texts.h"
#include "helpers/utils/async.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcDragula, "app.gallery.dragula")

namespace {

// The parameters are taken by value so that they are kept in the coroutine frame and outlive the
// suspension at co_await.
QCoro::Task<> dragulaLoadGrid(QPointer<DragulaController> controller, std::function<void(QList<DragNDropModel>)> store) {
  QList<DragNDropModel> items = co_await DragNDropModel::dummyList();
  // The callback captures the raw controller, so it may run only while the guarded pointer is
  // still set; the controller can be destroyed during the load.
  if (controller) store(std::move(items));
}

QCoro::Task<> dragulaLoadList(QPointer<DragulaController> controller,
                              std::function<void(QList<NormalDragNDrop>)> store) {
  QList<NormalDragNDrop> items = co_await NormalDragNDrop::dummyList();
  if (controller) store(std::move(items));
}

}  // namespace

DragulaController::DragulaController(QObject* parent) : MyController(parent), m_dummyTexts(Gallery::dummyTexts(12)) {}

void DragulaController::onInit() {
  // Each load fills only its own list; a failed one leaves it empty.
  fireAndForget(dragulaLoadGrid(this,
                                [this](QList<DragNDropModel> items) {
                                  m_gridItems = std::move(items);
                                  update();
                                }),
                [](const std::exception& error) { qCWarning(lcDragula) << "grid not loaded:" << error.what(); });
  fireAndForget(dragulaLoadList(this,
                                [this](QList<NormalDragNDrop> items) {
                                  m_listItems = std::move(items);
                                  update();
                                }),
                [](const std::exception& error) { qCWarning(lcDragula) << "list not loaded:" << error.what(); });
  MyController::onInit();
}

QVariantList DragulaController::listItemsForView() const {
  QVariantList rows;
  rows.reserve(m_listItems.size());
  for (const NormalDragNDrop& item : m_listItems) {
    rows.append(QVariantMap{{QStringLiteral("fullName"), item.fullName()},
                            {QStringLiteral("phoneNumber"), item.phoneNumber},
                            {QStringLiteral("balance"), item.balance}});
  }
  return rows;
}

QVariantList DragulaController::gridItemsForView() const {
  QVariantList cards;
  cards.reserve(m_gridItems.size());
  for (const DragNDropModel& item : m_gridItems) cards.append(QVariantMap{{QStringLiteral("image"), item.image}});
  return cards;
}

void DragulaController::onNormalReorder(int oldIndex, int newIndex) {
  // newIndex may equal the size, which means a drop after the last row, while oldIndex must name
  // an existing row.
  if (oldIndex < 0 || oldIndex >= m_listItems.size() || newIndex < 0 || newIndex > m_listItems.size()) return;
  const NormalDragNDrop item = m_listItems.takeAt(oldIndex);
  // Taking the row out shifts the later ones up by one, so a move towards the end subtracts one:
  // with A B C D, (0, 3) takes A, inserts it at 2 and gives B C A D.
  m_listItems.insert(oldIndex < newIndex ? newIndex - 1 : newIndex, item);
  update();
}

void DragulaController::onGridReorder(int from, int to) {
  // Here the target is the card's final position, so the size itself is out of range: with A B C,
  // (0, 2) gives B C A.
  if (from < 0 || from >= m_gridItems.size() || to < 0 || to >= m_gridItems.size()) return;
  if (from != to) m_gridItems.move(from, to);
  update();
}
