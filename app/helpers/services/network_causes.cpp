/*
 * Turns a Qt network error into a short text for the user. causeOf picks a translation key and its
 * English words, and text looks the key up under the translator's lock, so a worker thread may ask
 * while the language changes.
 */
#include "network_causes.h"

#include "helpers/services/localizations/translator.h"

namespace {

// Both pointers refer to string literals, so they stay valid after causeOf has returned.
struct Cause {
  const char* key;
  const char* english;
};

Cause causeOf(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
      return {"network_connection_refused", "Connection refused"};
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
      return {"network_connection_closed", "Connection closed"};
    case QNetworkReply::HostNotFoundError:
      return {"network_host_not_found", "Server not found"};
    case QNetworkReply::TimeoutError:
    // Qt reports a request stopped by its transfer timeout as cancelled, so both read as a
    // timeout. A request aborted on purpose gets the same words.
    case QNetworkReply::OperationCanceledError:
      return {"network_timed_out", "Connection timed out"};
    case QNetworkReply::SslHandshakeFailedError:
      return {"network_secure_connection_failed", "Secure connection failed"};
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
      return {"network_unavailable", "No network"};
    case QNetworkReply::TooManyRedirectsError:
      return {"network_too_many_redirects", "Too many redirects"};
    case QNetworkReply::InsecureRedirectError:
      return {"network_insecure_redirect", "Redirected to an insecure address"};
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return {"network_proxy_failed", "The proxy did not answer"};
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolFailure:
      return {"network_protocol_error", "Protocol error"};
    // Also takes the errors Qt derives from an HTTP status, such as ContentNotFoundError.
    default:
      return {"network_error", "Network error"};
  }
}

}  // namespace

namespace NetworkCauses {

QString text(QNetworkReply::NetworkError error) {
  const Cause cause = causeOf(error);
  // The English words are shown when no table is loaded or it lacks the key, and the key is not
  // recorded as untranslated.
  return Translator::translateOnAnyThread(QString::fromLatin1(cause.key), QString::fromLatin1(cause.english));
}

}  // namespace NetworkCauses
