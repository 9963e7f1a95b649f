#pragma once

#include "controller/my_controller.h"
#include "model/samples/drag_n_drop_model.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

/// The drag-and-drop page: a list of contact rows and a grid of picture
/// cards, both reordered by dragging. The orders live as long as the route;
/// nothing is written back.
class DragulaController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Rows as {fullName, phoneNumber, balance}.
  Q_PROPERTY(QVariantList listItems READ listItemsForView NOTIFY updated)
  /// Cards as {image}.
  Q_PROPERTY(QVariantList gridItems READ gridItemsForView NOTIFY updated)
  /// Captions by grid position: they stay where they are when cards move.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant dummyTexts READ dummyTexts CONSTANT)

 public:
  Q_INVOKABLE explicit DragulaController(QObject* parent = nullptr);

  void onInit() override;

  [[nodiscard]] const QList<NormalDragNDrop>& listItems() const { return m_listItems; }
  [[nodiscard]] const QList<DragNDropModel>& gridItems() const { return m_gridItems; }
  [[nodiscard]] QVariantList listItemsForView() const;
  [[nodiscard]] QVariantList gridItemsForView() const;
  [[nodiscard]] QStringList dummyTexts() const { return m_dummyTexts; }

  /// Moves the row at oldIndex; newIndex counts positions in the list as it
  /// was before the drag, so (0, 3) puts the first row third.
  Q_INVOKABLE void onNormalReorder(int oldIndex, int newIndex);
  /// Moves the card at `from` to position `to` of the new order.
  Q_INVOKABLE void onGridReorder(int from, int to);

 private:
  QList<NormalDragNDrop> m_listItems;
  QList<DragNDropModel> m_gridItems;
  QStringList m_dummyTexts;
};
