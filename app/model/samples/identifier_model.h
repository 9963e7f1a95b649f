#pragma once

#include <QMetaType>

/// Common base of the sample records read from the asset bundle (and of the
/// drag-and-drop gallery's items): no fields, no behaviour.
struct IdentifierModel {
  Q_GADGET
};
