#pragma once

#include "helpers/utils/request_utils.h"
#include "model/processor_model.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

/// The gateway's processors ("/processors/"): the outside servers the user
/// registers, and the set-up message of their agent. Every call first obtains
/// a valid access token and fails with the translation of "session_expired"
/// (sending nothing) without one; a request that gets no answer fails with
/// NetworkException.
namespace ProcessorService {

/// GET "/processors/": the processors in the gateway's order. Any answer but
/// 200 fails with the translation of "failed_to_fetch_servers"; a 200 that is
/// not a list of complete processors fails with JsonTypeError.
[[nodiscard]] QCoro::Task<QList<ProcessorModel>> fetchProcessors();

/// POST "/processors/" with {"name", "base_url", "username", "password"}; 200
/// and 201 succeed ("server_added_successfully" unless the answer says more).
[[nodiscard]] QCoro::Task<Utils::ResultMap> addProcessor(QJsonObject body);
/// PUT "/processors/<id>/" with the same body ("server_updated_successfully").
[[nodiscard]] QCoro::Task<Utils::ResultMap> updateProcessor(QString processorId, QJsonObject body);
/// DELETE "/processors/<id>/"; 204 succeeds with "processor_deleted".
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteProcessor(QString processorId);

/// GET "/processors/configuration-message/": the answer's "message", or the
/// translation of "no_conf_mes" when it has none. Any answer but 200 fails
/// with the translation of "failed_to_load_processor_configuration_message".
[[nodiscard]] QCoro::Task<QString> fetchConfigurationMessage();

}  // namespace ProcessorService
