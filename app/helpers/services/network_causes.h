#pragma once

#include <QNetworkReply>
#include <QString>

/// Why a request got no answer, in the user's language: our own words for
/// the transport failures the network layer reports ("Connection refused",
/// "Connection timed out" …), never the toolkit's description, which it
/// words in English for most languages. Safe on any thread.
namespace NetworkCauses {

/// The cause of `error` (a QNetworkReply transport or redirect error); a
/// general "Network error" for one without words of its own.
[[nodiscard]] QString text(QNetworkReply::NetworkError error);

}  // namespace NetworkCauses
