/*
 * Places an item's children in rows on a responsive grid. Property setters, child changes and
 * width changes end in relayout(), which only asks for a polish, so several changes before a frame
 * share one pass. That pass, updatePolish(), reads the children's properties, gets boxes from
 * MyFlex::layout, then sets widths, measures the runs and sets positions, in that order. The
 * window's width picks the media class, while the item's own width is what the boxes have to fit.
 */
#include "flex_grid.h"

#include "helpers/theme/app_style.h"
#include "my_screen_media.h"

#include <QMetaProperty>
#include <QQuickWindow>

#include <cmath>

namespace {

// Unset, null, non-numeric and non-finite values give nullopt, which stays distinct from a spacing
// of 0.
std::optional<double> optionalSpacing(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Free space handed out before the first item and between items.
std::pair<double, double> distribute(const QString& alignment, double free, int count) {
  // An overfull row packs from the start instead of getting negative gaps, and the count check
  // keeps the divisions below from dividing by zero.
  if (free <= 0 || count == 0) return {0, 0};
  if (alignment == QLatin1String("end")) return {free, 0};
  if (alignment == QLatin1String("center")) return {free / 2, 0};
  // The gaps lie only between items: 90 free with 4 items gives 30 each, and a lone item stays at
  // the start.
  if (alignment == QLatin1String("spaceBetween")) return {0, count > 1 ? free / (count - 1) : 0};
  // Half a share stands at each end: 120 free with 3 items gives 20 before the first and 40
  // between.
  if (alignment == QLatin1String("spaceAround")) return {free / count / 2, free / count};
  // The ends count as full gaps: 120 free with 3 items makes four gaps of 30.
  if (alignment == QLatin1String("spaceEvenly")) return {free / (count + 1), free / (count + 1)};
  return {0, 0};
}

}  // namespace

FlexGrid::FlexGrid(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, false);
  // The properties' shared notify signal is also the layout trigger, so a setter only has to emit
  // it.
  connect(this, &FlexGrid::layoutChanged, this, &FlexGrid::relayout);
}

void FlexGrid::setSpacing(const QVariant& spacing) {
  if (spacing == m_spacing) return;
  m_spacing = spacing;
  emit layoutChanged();
}

void FlexGrid::setContentPadding(bool on) {
  if (on == m_contentPadding) return;
  m_contentPadding = on;
  emit layoutChanged();
}

void FlexGrid::setWrapAlignment(const QString& alignment) {
  if (alignment == m_wrapAlignment) return;
  m_wrapAlignment = alignment;
  emit layoutChanged();
}

void FlexGrid::setWrapCrossAlignment(const QString& alignment) {
  if (alignment == m_wrapCrossAlignment) return;
  m_wrapCrossAlignment = alignment;
  emit layoutChanged();
}

void FlexGrid::setRunAlignment(const QString& alignment) {
  if (alignment == m_runAlignment) return;
  m_runAlignment = alignment;
  emit layoutChanged();
}

void FlexGrid::relayout() { polish(); }

void FlexGrid::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemChildAddedChange) {
    watchChild(value.item);
    relayout();
  } else if (change == ItemChildRemovedChange) {
    relayout();
  } else if (change == ItemSceneChange) {
    watchWindow(value.window);
  }
  QQuickItem::itemChange(change, value);
}

void FlexGrid::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // updatePolish() sets the implicit height, which can change the height; reacting to the width
  // alone keeps that from asking for another pass.
  if (newGeometry.width() != oldGeometry.width()) relayout();
}

void FlexGrid::watchChild(QQuickItem* child) {
  if (child == nullptr) return;
  connect(child, &QQuickItem::implicitHeightChanged, this, &FlexGrid::relayout);
  connect(child, &QQuickItem::heightChanged, this, &FlexGrid::relayout);
  connect(child, &QQuickItem::visibleChanged, this, &FlexGrid::relayout);
  const QMetaObject* meta = child->metaObject();
  // The child's class is not known here, so its notify signals are found by name and connected by
  // index. This needs relayout() to stay a slot with this exact signature.
  const int slot = metaObject()->indexOfMethod("relayout()");
  for (const char* name : {"sizes", "displays"}) {
    const int index = meta->indexOfProperty(name);
    if (index < 0 || slot < 0) continue;
    const QMetaProperty property = meta->property(index);
    if (property.hasNotifySignal()) QMetaObject::connect(child, property.notifySignalIndex(), this, slot);
  }
}

void FlexGrid::watchWindow(QQuickWindow* window) {
  // Without this, a window the grid has left would go on updating the class.
  disconnect(m_windowConnection);
  if (window != nullptr) {
    m_windowConnection = connect(window, &QWindow::widthChanged, this, &FlexGrid::updateScreenMediaType);
  }
  updateScreenMediaType();
}

void FlexGrid::updateScreenMediaType() {
  // Outside a window the grid's own width stands in.
  const double windowWidth = window() != nullptr ? window()->width() : width();
  const QString type = MyScreenMedia::instance()->typeFromWidth(windowWidth);
  if (type != m_screenMediaType) {
    m_screenMediaType = type;
    emit screenMediaTypeChanged();
  }
  relayout();
}

void FlexGrid::updatePolish() {
  const QList<QQuickItem*> children = childItems();
  const auto type = MyScreenMediaTypes::fromClassName(m_screenMediaType).value_or(MyScreenMediaType::xs);
  const std::optional<double> spacing = optionalSpacing(m_spacing);

  // Children hidden by their page take no place; those the grid hid for a
  // class are considered again.
  QList<QQuickItem*> cellItems;
  QList<MyFlexCell> cells;
  for (QQuickItem* child : children) {
    // A child without this property reads as false, so when hidden it is skipped.
    const bool hiddenByGrid = child->property("flexHidden").toBool();
    if (!child->isVisible() && !hiddenByGrid) continue;
    // Both lists grow together, so a box's index finds its item as well as its cell.
    cellItems.append(child);
    cells.append({child->property("sizes").toString(), child->property("displays").toString()});
  }

  const QList<MyFlexBox> boxes = MyFlex::layout(cells, type, width(), m_contentPadding, spacing);
  QList<bool> shown(cellItems.size(), false);
  for (const MyFlexBox& box : boxes) shown[box.index] = true;
  for (int i = 0; i < cellItems.size(); ++i) {
    // Setting an undeclared name would create a dynamic property on the child, hence the check.
    if (cellItems[i]->metaObject()->indexOfProperty("flexHidden") >= 0) {
      cellItems[i]->setProperty("flexHidden", !shown[i]);
    }
  }

  // Widths first: a cell's height may follow its width.
  for (const MyFlexBox& box : boxes) {
    QQuickItem* item = cellItems[box.index];
    item->setWidth(box.width);
    item->setProperty("leftGutter", box.leftPadding);
    item->setProperty("rightGutter", box.rightPadding);
  }

  // Runs: their heights, then their places.
  const double runSpacing = AppStyle::flexSpacing();
  QList<double> runHeights;
  QList<double> runWidths;
  QList<int> runCounts;
  for (const MyFlexBox& box : boxes) {
    // Grows the three lists until this run has an entry, so they stay equally long.
    while (runHeights.size() <= box.run) {
      runHeights.append(0);
      runWidths.append(0);
      runCounts.append(0);
    }
    runHeights[box.run] = std::max(runHeights[box.run], cellItems[box.index]->height());
    // The last box of a run sets its width, which relies on boxes coming left to right.
    runWidths[box.run] = box.x + box.width;
    runCounts[box.run] += 1;
  }
  double contentHeight = 0;
  for (double h : runHeights) contentHeight += h;
  if (runHeights.size() > 1) contentHeight += runSpacing * (runHeights.size() - 1);
  setImplicitHeight(contentHeight);

  const auto [runLead, runBetween] =
      distribute(m_runAlignment, height() - contentHeight, static_cast<int>(runHeights.size()));
  QList<double> runTops;
  double top = runLead;
  for (double h : runHeights) {
    runTops.append(top);
    top += h + runSpacing + runBetween;
  }

  int seen = 0;
  int currentRun = -1;
  double lead = 0;
  double between = 0;
  for (const MyFlexBox& box : boxes) {
    // Boxes of one run must come together, since the count restarts at each change of run.
    if (box.run != currentRun) {
      currentRun = box.run;
      seen = 0;
      std::tie(lead, between) = distribute(m_wrapAlignment, width() - runWidths[box.run], runCounts[box.run]);
    }
    QQuickItem* item = cellItems[box.index];
    double y = runTops[box.run];
    const double free = runHeights[box.run] - item->height();
    if (m_wrapCrossAlignment == QLatin1String("end")) {
      y += free;
    } else if (m_wrapCrossAlignment == QLatin1String("center")) {
      y += free / 2;
    }
    // The alignment's shares add to the box's own x: with 30 between, the third cell moves 60
    // further right.
    item->setPosition(QPointF(lead + box.x + between * seen, y));
    ++seen;
  }
}
