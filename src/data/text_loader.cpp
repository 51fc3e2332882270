#include "data/text_loader.h"

#include <QFile>

#include "runtime/ports/device.h"
#include "runtime/scheduler.h"

namespace trm {

TextLoader::TextLoader(Scheduler& scheduler, const Device& device, const std::string& fileName) {
    scheduler.post(lifetime_.guard([this, path = device.installationFolder() / "textfile" / fileName] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return;
        completeListener(file.readAll().replace("\r\n", "\r").replace('\n', '\r').toStdString());
    }));
}

void TextLoader::completeListener(std::string text) {
    text.erase(text.find_last_not_of(" \r") + 1);
    text.erase(0, text.find_first_not_of(" \r"));
    loadText_ = std::move(text);
    loadFlg_ = true;
}

}  // namespace trm
