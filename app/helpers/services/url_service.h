#pragma once

#include <QCoroTask>
#include <QString>

/// Opens addresses in the system browser.
class UrlService {
 public:
  /// Asks the platform to open the address; its answer is ignored. An address
  /// that cannot be parsed fails toward the caller.
  static QCoro::Task<> goToUrl(QString address);
  static void goToLucideIcon();
  static void goToRemixIcon();
};
