/*
 * Keeps small texts as files under escaped names, with one size limit for reading and writing.
 */
#include "platform/storage_files.h"

#include <QDir>
#include <QSaveFile>

namespace trm {
namespace {

// 4 MiB, or 4194304 bytes; a text of exactly that size still passes.
constexpr qint64 maxFileSize = 4 << 20;

QString fileOf(const std::filesystem::path& folder, const std::string& name) {
    // Escaped, so that no name leads out of the folder.
    return QDir(folder).filePath(QString::fromLatin1(QByteArray::fromStdString(name).toPercentEncoding("", ".")));
}

}  // namespace

std::string StorageFiles::read(const std::string& name) {
    QFile file(fileOf(folder_, name));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize) return "";
    return file.readAll().toStdString();
}

bool StorageFiles::write(const std::string& name, const std::string& text) {
    const auto size = qint64(text.size());
    QSaveFile file(fileOf(folder_, name));
    // The folder must exist before the file opens. QSaveFile replaces the old file only at commit,
    // so a failure at any step leaves it whole.
    return size <= maxFileSize && QDir(folder_).mkpath(QStringLiteral(".")) && file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), size) == size && file.commit();
}

}  // namespace trm
