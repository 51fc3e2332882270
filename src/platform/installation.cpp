/*
 * Goes one level up from the running program's folder: /opt/game/bin gives
 * /opt/game/share/terumika.
 */
#include "platform/installation.h"

#include <QCoreApplication>

namespace trm {

std::filesystem::path installationFolder() {
    const std::filesystem::path programs = QCoreApplication::applicationDirPath().toStdString();
    return programs.parent_path() / "share" / "terumika";
}

}  // namespace trm
