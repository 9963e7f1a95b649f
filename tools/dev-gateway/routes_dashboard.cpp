// The home dashboard's statistics.

#include "dev_gateway.h"

DEV_GATEWAY_ROUTES(dashboard) {
  // A statistic is counted from its area's list when that area is served here
  // (DevGateway::countWith). The areas not served yet give sample figures, the
  // business ones large enough to try long numbers on the cards.
  gateway.onAuthenticated("POST", "/api/auth/stats/", [&gateway](const RecordedRequest&, const DevSession& session) {
    const bool business = session.accountType == QLatin1String("business");
    const QMap<QString, int> samples{{"image_categories", business ? 8 : 2},
                                     {"task_applications", 4},
                                     {"images", business ? 1234567 : 245},
                                     {"models", business ? 9 : 2},
                                     {"predictions", business ? 310 : 17}};
    QJsonObject answer{{"donate_url", "https://norvia.ai/#pricing"},
                       {"subscribe_link", "https://norvia.ai/#pricing"},
                       {"credits", 40},
                       {"free_credits", 10},
                       {"total_credits", 50}};
    for (const char* statistic : {"projects", "image_categories", "task_applications", "images", "models", "predictions"}) {
      const QString name = QString::fromLatin1(statistic);
      answer.insert(name, gateway.count(name, session).value_or(samples.value(name)));
    }
    return FakeResponse::json(200, answer);
  });
}
