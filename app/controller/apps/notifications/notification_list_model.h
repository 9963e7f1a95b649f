#pragma once

#include "controller/kit/record_list_model.h"
#include "model/notification_model.h"

/// The notifications page's cards, in the gateway's order: the record's fields
/// ("recordId" for its id, "image" empty when there is no picture) and
/// "sentAtText", the sending time for reading in local time.
class NotificationListModel : public RecordListModel<NotificationModel> {
 public:
  /// The roles, in the record's field order.
  enum Role {
    IdRole = Qt::UserRole + 1,  ///< the gateway's id
    TitleRole,                  ///< the heading, empty when none
    MessageRole,                ///< the text, empty when none
    ImageRole,                  ///< the picture's address, empty when none
    IsBroadcastRole,            ///< sent to every user
    SentAtRole,                 ///< the sending time
    SentAtTextRole,             ///< the sending time for reading
  };

  explicit NotificationListModel(QObject* parent = nullptr);
};
