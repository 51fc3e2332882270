#pragma once

#include <QRectF>
#include <functional>

class QPainter;

namespace trm {

/// The smallest rectangle round all that `paint` draws. Qt's own bounds take every corner of a stroke as bevelled,
/// which cuts the tips off round and mitred ones.
QRectF inkBounds(const std::function<void(QPainter&)>& paint);

}  // namespace trm
