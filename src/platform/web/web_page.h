#pragma once

#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <map>
#include <memory>

#include "runtime/picture.h"

namespace trm {

/// A fetched page in Qt's rich-text engine. It reads nothing by itself: it has only the pictures that it is given.
class WebPage final : private QTextDocument {
public:
    /// Null for a page that is too large or too intricate to lay out between two frames.
    static std::unique_ptr<WebPage> parse(const std::string& html, const std::string& address);

    std::string address() const { return baseUrl().toEncoded().toStdString(); }
    std::string title() const { return metaInformation(DocumentTitle).toStdString(); }
    /// The addresses of its pictures.
    std::vector<std::string> pictures() const;
    /// What is not a PNG, JPEG or GIF of a modest size stays blank.
    void setPicture(const std::string& address, const std::string& bytes);

    /// Lays the page out to the picture's width, and draws what fits.
    void draw(Picture& picture);
    /// The target of the link at that point of the page as it was last drawn, or "".
    std::string linkAt(Point point) const;

private:
    QVariant loadResource(int type, const QUrl& name) override;
    std::string resolve(const QUrl& link) const;

    std::map<std::string, QImage> pictures_;
};

}  // namespace trm
