// The home dashboard's statistics.

#include "dev_gateway.h"

DEV_GATEWAY_ROUTES(dashboard) {
  // Every statistic is counted from its area's list (DevGateway::countWith),
  // so the dashboard's figures agree with the pages they lead to.
  gateway.onAuthenticated("POST", "/api/auth/stats/", [&gateway](const RecordedRequest&, const DevSession& session) {
    QJsonObject answer{{"donate_url", "https://norvia.ai/#pricing"},
                       {"subscribe_link", "https://norvia.ai/#pricing"},
                       {"credits", 40},
                       {"free_credits", 10},
                       {"total_credits", 50}};
    for (const char* statistic : {"projects", "image_categories", "task_applications", "images", "models", "predictions"}) {
      const QString name = QString::fromLatin1(statistic);
      answer.insert(name, gateway.count(name, session).value_or(0));
    }
    return FakeResponse::json(200, answer);
  });
}
