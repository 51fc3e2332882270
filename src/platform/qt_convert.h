/*
 * Turns the runtime's geometry and colours into Qt's, and wraps a picture's pixels in a QImage
 * without copying them. Such an image does not own its pixels, so they must stay in place while it
 * is used.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

#include "runtime/picture.h"

namespace trm {

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

inline QColor toQt(Color color) {
    return QColor::fromRgba(color.argb());
}

/// Both share the picture's pixels; painting on the first changes them.
inline QImage imageOn(Picture& picture) {
    return {reinterpret_cast<uchar*>(picture.pixels().data()), picture.size().width, picture.size().height,
            QImage::Format_ARGB32_Premultiplied};
}

// Built on a const pointer, the image copies the pixels before any write to it.
inline QImage imageOf(const Picture& picture) {
    return {reinterpret_cast<const uchar*>(picture.pixels().data()), picture.size().width, picture.size().height,
            QImage::Format_ARGB32_Premultiplied};
}

}  // namespace trm
