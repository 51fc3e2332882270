#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "runtime/picture.h"

namespace trm {

/// Captioned pictures in a grid, to judge an animation or a set of drawings at a glance.
class ContactSheet {
public:
    void add(const Picture& picture, const QString& caption);
    /// With 0 columns the sheet chooses a handy shape. It is at most `maxWidth` pixels wide. False when it cannot be
    /// written.
    bool save(const QString& file, int columns = 0, int maxWidth = 2000) const;

private:
    struct Cell {
        QImage image;
        QString caption;
    };
    std::vector<Cell> cells_;
};

}  // namespace trm
