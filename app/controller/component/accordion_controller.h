#pragma once

#include "controller/my_controller.h"

#include <QStringList>
#include <QVariantList>

/// The gallery's accordion page: which panels of its four accordions are
/// open. The page writes the flags itself (setExpanded); any number of
/// panels may be open at once.
class AccordionController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Twelve filler texts, drawn when the controller is made.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant dummyTexts READ dummyTexts CONSTANT)
  /// Three open flags per accordion, in the page's order. QVariants: each
  /// read gives QML a list of its own.
  Q_PROPERTY(QVariant defaultExpanded READ defaultExpanded NOTIFY expandedChanged)
  Q_PROPERTY(QVariant flushExpanded READ flushExpanded NOTIFY expandedChanged)
  Q_PROPERTY(QVariant simpleCardExpanded READ simpleCardExpanded NOTIFY expandedChanged)
  Q_PROPERTY(QVariant alwaysOpenExpanded READ alwaysOpenExpanded NOTIFY expandedChanged)

 public:
  /// The page's accordions, in order.
  enum Section { Default, Flush, SimpleCard, AlwaysOpen };
  Q_ENUM(Section)

  Q_INVOKABLE explicit AccordionController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }
  [[nodiscard]] QVariantList defaultExpanded() const { return flags(Default); }
  [[nodiscard]] QVariantList flushExpanded() const { return flags(Flush); }
  [[nodiscard]] QVariantList simpleCardExpanded() const { return flags(SimpleCard); }
  [[nodiscard]] QVariantList alwaysOpenExpanded() const { return flags(AlwaysOpen); }

  /// Sets one panel's flag; the other panels keep theirs. Nothing for a
  /// section or panel outside the page.
  Q_INVOKABLE void setExpanded(int section, int panel, bool open);
  [[nodiscard]] Q_INVOKABLE bool isExpanded(int section, int panel) const;

 signals:
  void expandedChanged();

 private:
  [[nodiscard]] QVariantList flags(Section section) const;

  QStringList m_dummyTexts;
  bool m_expanded[4][3] = {{false, true, false}, {true, false, false}, {false, false, true}, {false, false, true}};
};
