#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace trm {

/// Between two images of one size and format: the mean and the greatest difference of any channel.
inline std::pair<double, int> imageDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    int greatest = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i) {
        const int d = std::abs(a.constBits()[i] - b.constBits()[i]);
        sum += d;
        greatest = std::max(greatest, d);
    }
    return {sum / double(a.sizeInBytes()), greatest};
}

}  // namespace trm
