// dev-gateway [port] [--host address] [--access-seconds n]
//
// Serves the development gateway on http://127.0.0.1:<port>/api (8765 unless
// given; 0 takes any free port) until it is stopped. Its first line names the
// address. Point norvia at it with
//   build/bin/norvia --gateway http://127.0.0.1:8765/api
// or let tools/run --demo start both.

#include "dev_gateway.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdio>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

// cpp-httplib binds with SO_REUSEPORT: a second gateway started on a port in use
// would share it and answer part of the requests with its own keys. Such a port
// is refused instead: one where something already accepts connections. (A
// plain bind is no test: it also fails for a minute after a gateway stopped,
// beside the connections it left waiting out their close.)
bool portInUse(const QString& host, int port) {
  if (port == 0) return false;
  const QString target = host == QLatin1String("0.0.0.0") ? QStringLiteral("127.0.0.1")
                         : host == QLatin1String("::")    ? QStringLiteral("::1")
                                                          : host;
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(qPrintable(target), QByteArray::number(port).constData(), &hints, &found) != 0) return false;
  bool inUse = false;
  for (addrinfo* address = found; address != nullptr && !inUse; address = address->ai_next) {
    const int probe = socket(address->ai_family, address->ai_socktype, address->ai_protocol);
    if (probe < 0) continue;
    inUse = ::connect(probe, address->ai_addr, address->ai_addrlen) == 0;
    close(probe);
  }
  freeaddrinfo(found);
  return inUse;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8765;
  int accessSeconds = 15 * 60;
  QString host = QStringLiteral("127.0.0.1");
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument == QLatin1String("--host") && i + 1 < argc) {
      host = QString::fromLocal8Bit(argv[++i]);
    } else if (argument == QLatin1String("--access-seconds") && i + 1 < argc) {
      accessSeconds = QString::fromLocal8Bit(argv[++i]).toInt();
    } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
      std::printf("usage: dev-gateway [port] [--host address] [--access-seconds n]\n");
      return 0;
    } else {
      bool number = false;
      port = argument.toInt(&number);
      if (!number) port = -1;
    }
  }
  if (port < 0 || port > 65535 || accessSeconds <= 0) {
    std::fprintf(stderr, "dev-gateway: bad port or token lifetime\n");
    return 2;
  }

  if (portInUse(host, port)) {
    std::fprintf(stderr, "dev-gateway: %s:%d is in use\n", qPrintable(host), port);
    return 1;
  }
  FakeGateway server(host, port);
  if (!server.isListening()) {
    std::fprintf(stderr, "dev-gateway: cannot listen on %s:%d\n", qPrintable(host), port);
    return 1;
  }
  server.setRecording(false);
  // Method, path and status only: bodies and headers carry passwords and tokens.
  server.setObserver([](const RecordedRequest& request, const FakeResponse& response) {
    std::printf("%s %s %s %d\n", qPrintable(QDateTime::currentDateTime().toString("HH:mm:ss")),
                qPrintable(request.method), qPrintable(request.path), response.status);
    std::fflush(stdout);
  });

  DevGateway gateway(server, accessSeconds);
  startDevGateway(gateway);
  QStringList areas;
  for (const auto& [area, routes] : devRouteFiles()) areas.append(area);

  std::printf("dev-gateway: %s (areas: %s; access tokens last %d s)\n", qPrintable(server.apiBaseUrl()),
              qPrintable(areas.join(", ")), accessSeconds);
  std::printf("  sign in as demo@norvia.ai / demo1234, or owner@norvia.ai / demo1234 (business accounts)\n");
  std::fflush(stdout);
  server.waitUntilStopped();
  return 0;
}
