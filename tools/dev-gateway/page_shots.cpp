// Saves pictures of pages as a signed-in user sees them, against the
// development gateway's sample data (in process), offscreen with the software
// renderer: every route asked for, at each width, in each language and theme.
//
//   page_shots [--out DIR] [--routes /dashboard,/projects] [--widths 1280,390]
//              [--langs en,fr] [--themes light,dark] [--height 800]
//              [--account demo|owner] [--wait MS] [--click name,name] [--tiles]
//              [--texts] [--down] [--requests] [--slow-pictures BYTES_PER_S]
//
// --click clicks the items of these objectNames in order once the page is up
// (scrolled into view first; pop-ups too), to shoot an open dialog, say; a
// name ending in "*" clicks the first shown item whose name starts so.
// --tiles draws maps with the development gateway's made-up tiles (without it
// they show their empty grid, as with no network).
// --texts also prints, under each picture's name, the texts the window shows
// (one a line, indented): what a translator reads through.
// --down stops the gateway once signed in, before the pages open: each page
// as it shows when the gateway cannot be reached.
// --requests prints each request the window sends while a page opens and its
// clicks are made (method, path, query, status, and the body's first 300
// bytes), indented under the picture's name: what a page asks the gateway for.
// --slow-pictures sends the sample pictures (galleries, plots, snapshots,
// notifications' and predictions' pictures) at that many bytes a second, and
// says under each picture's name how many were still being sent when it was
// taken and once the page was left.
// A route "login" (or any sign-in page) is shot signed out. Pictures are named
// <route>-<width>-<lang>-<theme>.png with the route's slashes as "_" (and
// "+<last click>" after the route).
#include "app_constant.h"
#include "dev_gateway.h"
#include "helpers/map/tile_source.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/theme/theme_customizer.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>
#include <cstdio>

namespace {
QStringList option(const QStringList& args, const QString& name, const QString& fallback) {
  const qsizetype at = args.indexOf(name);
  const QString value = at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
  return value.split(QLatin1Char(','), Qt::SkipEmptyParts);
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString out = option(args, "--out", "/tmp/norvia-shots").value(0);
  const QStringList routes = option(args, "--routes", "/dashboard,/projects");
  const QStringList widths = option(args, "--widths", "1280,390");
  const QStringList langs = option(args, "--langs", "en");
  const QStringList themes = option(args, "--themes", "light,dark");
  const int height = option(args, "--height", "800").value(0).toInt();
  const int wait = option(args, "--wait", "600").value(0).toInt();
  const bool owner = option(args, "--account", "demo").value(0) == QStringLiteral("owner");
  const QStringList clicks = option(args, "--click", "");
  const int slowPictures = option(args, "--slow-pictures", "0").value(0).toInt();
  QDir().mkpath(out);

  // The requests seen (--requests), kept by the server's threads: they outlive the server.
  QMutex sentLock;
  QStringList sent;
  TestEnvironment env;
  env.initStorage();
  FakeGateway server;
  DevGateway gateway(server, 3600);
  startDevGateway(gateway);
  if (slowPictures > 0) {
    for (const char* pattern : {"/media/images/:file", "/media/generated/:file", "/media/plots/:file", "/media/cameras/:name",
                                "/media/predictions/:name", "/media/notifications/:name"}) {
      server.pace(QStringLiteral("GET"), QString::fromLatin1(pattern), slowPictures);
    }
  }
  AppConstant::setApiBaseUrl(server.apiBaseUrl());
  NetworkTileSource devTiles(server.baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"), QStringLiteral("development tiles"));
  if (args.contains(QStringLiteral("--tiles"))) TileSource::install(&devTiles);
  const bool printRequests = args.contains(QStringLiteral("--requests"));
  if (printRequests) {
    server.setObserver([&sentLock, &sent](const RecordedRequest& request, const FakeResponse& response) {
      QStringList query;
      for (const auto& [key, value] : request.query) query.append(key + QLatin1Char('=') + value);
      QString line = QStringLiteral("%1 %2%3 %4").arg(request.method, request.path,
                                                       query.isEmpty() ? QString() : QLatin1Char('?') + query.join(QLatin1Char('&')),
                                                       QString::number(response.status));
      if (!request.body.isEmpty()) line += QLatin1Char(' ') + QString::fromUtf8(request.body.left(300));
      for (const RecordedPart& part : request.parts) line += QStringLiteral(" [%1%2]").arg(part.name, part.fileName.isEmpty() ? QStringLiteral("=") + QString::fromUtf8(part.content.left(60)) : QStringLiteral(" file ") + part.fileName);
      const QMutexLocker locker(&sentLock);
      sent.append(line);
    });
  }

  for (const QString& widthText : widths) {
    const int width = widthText.toInt();
    for (const QString& lang : langs) {
      for (const QString& theme : themes) {
        for (const QString& route : routes) {
          const bool signIn = route == QStringLiteral("login") || route.startsWith(QStringLiteral("/auth/"));
          if (signIn) {
            awaitTask(LocalStorage::clearAllPreferences());
            AuthState::setLoggedIn(false);
          } else if (!AuthState::loggedIn()) {
            const QVariantMap account{{"email", owner ? "owner@norvia.ai" : "demo@norvia.ai"}, {"password", "demo1234"}};
            if (!awaitTask(AuthService::loginUser(account)).success) {
              std::fprintf(stderr, "sign-in refused\n");
              return 1;
            }
            if (owner) {
              const std::optional<LoginResponse> accounts = awaitTask(AuthService::fetchLoginAccounts());
              if (accounts && !accounts->businessOptions.isEmpty()) {
                awaitTask(AuthService::loginUser2(accounts->userId, accounts->businessOptions.first().businessUserRoleId));
              }
            }
          }
          {
            const QMutexLocker locker(&sentLock);
            sent.clear();
          }
          auto view = std::make_unique<ViewHarness>();
          if (!view->start(width, height)) return 1;
          awaitTask(AppNotifier::switchLanguage(lang));
          if (args.contains(QStringLiteral("--down"))) server.stop();
          ThemeCustomizer::setTheme(theme == QStringLiteral("dark") ? ThemeMode::dark : ThemeMode::light);
          const QString target = route == QStringLiteral("login") ? QStringLiteral("/auth/login") : route;
          // The root view opens on the sign-in page; every other page is opened.
          if (target != QStringLiteral("/auth/login")) NavigationService::instance()->offAllNamed(target);
          ViewHarness::settle(wait);
          for (const QString& name : clicks) {
            // A trailing "*" takes the first shown item whose name starts so ("retrainModel:*").
            QQuickItem* item = nullptr;
            if (name.endsWith(QLatin1Char('*'))) {
              const QString prefix = name.chopped(1);
              item = ViewHarness::firstItem(view->window()->contentItem(), [&prefix](QQuickItem* candidate) {
                return candidate->objectName().startsWith(prefix) && ViewHarness::shown(candidate);
              });
            } else {
              item = view->find(name);
            }
            QQuickItem* page = view->currentPage();
            if (item != nullptr && page != nullptr && page->isAncestorOf(item)) {
              const qreal y = item->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF()).y();
              const qreal maxY = std::max(0.0, page->property("contentHeight").toReal() - page->height());
              page->setProperty("contentY", std::clamp(y - 80, 0.0, maxY));
              ViewHarness::settle(50);
            }
            if (!view->click(item)) std::fprintf(stderr, "  no %s to click\n", qPrintable(name));
            ViewHarness::settle(300);
          }
          const QImage image = view->window()->grabWindow();
          QString name = target;
          if (!clicks.isEmpty()) name += QLatin1Char('+') + clicks.last();
          name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('?'), QLatin1Char('-'))
              .replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('-'));
          const QString file = QStringLiteral("%1/%2-%3-%4-%5.png").arg(out, name.mid(1), widthText, lang, theme);
          image.save(file);
          std::printf("%s\n", qPrintable(file));
          if (args.contains(QStringLiteral("--texts"))) {
            for (const QString& text : view->shownTexts()) {
              std::printf("    %s\n", qPrintable(QString(text).replace(QLatin1Char('\n'), QStringLiteral(" / "))));
            }
          }
          if (printRequests) {
            const QMutexLocker locker(&sentLock);
            for (const QString& line : sent) std::printf("    > %s\n", qPrintable(QString(line).replace(QLatin1Char('\n'), QLatin1Char(' '))));
            sent.clear();
          }
          for (const QString& message : ViewHarness::messages()) std::fprintf(stderr, "  %s\n", qPrintable(message));
          ViewHarness::clearMessages();
          if (slowPictures > 0) {
            std::printf("    pictures being sent: %d shown", server.answering());
            // Left for the dashboard: its requests end at once; the gateway
            // hears of it at its next write (a tenth of a second).
            NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
            (void)QTest::qWaitFor([&server] { return server.answering() == 0; }, 3000);
            std::printf(", %d once it was left\n", server.answering());
          }
        }
      }
    }
  }
  return 0;
}
