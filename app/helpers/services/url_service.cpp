/*
 * Hands addresses to the desktop's URL handler; the icon shortcuts start that coroutine without
 * waiting for it.
 */
#include "url_service.h"
#include "helpers/services/localizations/translator.h"

#include "app_constant.h"
#include "helpers/exceptions/app_exception.h"
#include "helpers/utils/async.h"

#include <QDesktopServices>
#include <QUrl>

QCoro::Task<> UrlService::goToUrl(QString address) {
  const QUrl url(address, QUrl::StrictMode);
  // Strict parsing still accepts a relative address such as "icons/a", so an empty scheme is
  // refused as well.
  if (!url.isValid() || url.scheme().isEmpty()) throw AppException(translated("invalid_address").arg(address));
  QDesktopServices::openUrl(url);
  co_return;
}

void UrlService::goToLucideIcon() { fireAndForget(goToUrl(AppConstant::lucideIconsUrl())); }

void UrlService::goToRemixIcon() { fireAndForget(goToUrl(AppConstant::remixIconsUrl())); }
