/*
 * Holds one JSON object in memory, read from its file at construction and written back whole by
 * flush(). The setters touch memory only, so a change that is not flushed is lost with the object.
 * Two stores open on one name do not see each other's changes, and each flush writes that store's
 * own full copy.
 */
#include "services/local_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "runtime/ports/small_files.h"
#include "runtime/trace.h"

namespace trm {

// Defined here to keep Qt's JSON types out of the header.
struct LocalStore::Data {
    QJsonValue get(const std::string& field) const { return object.value(QString::fromStdString(field)); }
    void set(const std::string& field, const QJsonValue& value) { object.insert(QString::fromStdString(field), value); }

    QJsonObject object;
};

// Reads through name_, since the parameter has been moved from by then; this relies on name_ being
// declared before data_.
LocalStore::LocalStore(SmallFiles& files, std::string name)
    : files_(files),
      name_(std::move(name)),
      data_(std::make_unique<Data>(QJsonDocument::fromJson(QByteArray::fromStdString(files.read(name_))).object())) {}

// Must stand where Data is complete, or the unique_ptr could not delete it.
LocalStore::~LocalStore() = default;

int LocalStore::number(const std::string& field) const {
    // Only whole numbers within int count: a stored 2.5 reads as 0, not 2.
    return data_->get(field).toInt();
}

std::optional<std::string> LocalStore::text(const std::string& field) const {
    const QJsonValue value = data_->get(field);
    return value.isString() ? std::optional(value.toString().toStdString()) : std::nullopt;
}

std::vector<std::string> LocalStore::list(const std::string& field) const {
    std::vector<std::string> entries;
    // An entry that is no string becomes "" and is not dropped, so the others keep their
    // positions.
    for (const auto& entry : data_->get(field).toArray()) entries.push_back(entry.toString().toStdString());
    return entries;
}

void LocalStore::set(const std::string& field, int value) {
    data_->set(field, value);
}

void LocalStore::set(const std::string& field, const std::string& value) {
    data_->set(field, QString::fromStdString(value));
}

void LocalStore::set(const std::string& field, const std::vector<std::string>& value) {
    QJsonArray entries;
    for (const std::string& entry : value) entries.append(QString::fromStdString(entry));
    data_->set(field, entries);
}

void LocalStore::flush() {
    if (!files_.write(name_, QJsonDocument(data_->object).toJson(QJsonDocument::Compact).toStdString()))
        trace("the local store ", name_, " could not be written");
}

}  // namespace trm
