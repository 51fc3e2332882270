/*
 * Fetches the exclusion list and stores it locally; readers always get the stored copy, so an
 * earlier list serves until a valid reply replaces it.
 */
#include "services/ads/ad_ng.h"

#include <QStringDecoder>
#include <QStringList>

#include "framework/my_util.h"
#include "runtime/ports/platform.h"

namespace trm {
namespace {

constexpr auto listField = "ngArray";

}  // namespace

AD_NG::AD_NG(const std::string& host, const ServiceContext& context)
    : store_(context.platform.smallFiles, "ng_ad_string"),
      fetch_(context, MyUtil::serverAddress(host, "/api_v1/ad_ng_list.php"),
             [this](const std::string& reply) { return keep(reply); }) {
    check_start();
}

std::vector<std::string> AD_NG::get_ng_list() const {
    return store_.list(listField);
}

bool AD_NG::keep(const std::string& reply) {
    // Stateless decoding also reports a sequence cut off at the end. Decoding happens on
    // conversion to QString, so hasError() must come after it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(reply);
    if (utf8.hasError()) return false;

    std::vector<std::string> entries;
    for (const QString& entry : text.split(QStringLiteral("\r\n"))) entries.push_back(entry.toStdString());
    store_.set(listField, entries);
    store_.flush();
    return true;
}

}  // namespace trm
