/*
 * Parses both addresses with QUrl, so validity, host, scheme and equality are judged on parsed
 * parts and not on raw text.
 */
#include "services/address.h"

#include <QUrl>

namespace trm {

bool isWebAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

bool isSameAddress(const std::string& one, const std::string& other) {
    return QUrl(QString::fromStdString(one)) == QUrl(QString::fromStdString(other));
}

}  // namespace trm
