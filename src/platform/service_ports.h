#pragma once

#include "platform/stand_ins/push_stand_in.h"
#include "platform/stand_ins/stand_in_extensions.h"
#include "platform/storage_files.h"
#include "platform/web/qt_http.h"
#include "platform/web/rich_text_view.h"
#include "runtime/ports/platform.h"

namespace trm {

/// The ports behind the ads, analytics and device services. They are the same with a window and without one.
class ServicePorts {
public:
    ServicePorts(Runtime& runtime, Device& device, const StandInSetup& setup);

    Platform platformWith(Audio& audio);

    QtHttp http;
    RichTextViews webViews;
    StorageFiles smallFiles;
    StandInExtensions extensions;
    PushStandIn push;

private:
    Runtime& runtime_;
    Device& device_;
};

}  // namespace trm
