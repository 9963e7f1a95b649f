#include "auth_service.h"

QCoro::Task<> AuthService::changeLanguage(QString code) {
  Q_UNUSED(code);
  co_return;
}
