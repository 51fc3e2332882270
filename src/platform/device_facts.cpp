/*
 * Fixed facts for two kinds of phone; the iOS set starts from the Android one, so a change to
 * language or appVersion reaches both.
 */
#include "platform/device_facts.h"

namespace trm {

DeviceFacts androidFacts() {
    return {.manufacturer = "Android Linux",
            .os = "Linux",
            .language = "ja",
            .runtimeVersion = "AND 1.0",
            .appVersion = TERUMIKA_VERSION};
}

DeviceFacts iosFacts() {
    DeviceFacts facts = androidFacts();
    facts.manufacturer = "iOS";
    facts.os = "iPhone OS";
    facts.runtimeVersion = "IOS 1.0";
    return facts;
}

}  // namespace trm
