/*
 * Turns the text of a JSON object into a map that holds each member both as plain text and as
 * compact JSON, so callers choose the form they need.
 */
#include "services/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace trm {

std::optional<JsonMembers> readJsonObject(const std::string& text) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    JsonMembers members;
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QJsonValue value = member.value();
        if (value.isNull()) continue;
        // Qt writes only arrays and objects.
        const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // The value was wrapped in an array to be written, so the brackets come off again: [5]
        // becomes 5, and ["a"] becomes "a" with its quotes.
        const std::string json = list.sliced(1).chopped(1).toStdString();
        members[member.key().toStdString()] = {value.isString() ? value.toString().toStdString() : json, json};
    }
    return members;
}

}  // namespace trm
