#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/picture.h"
#include "runtime/ports/random.h"

namespace trm {

class Container;
class Node;
class Runtime;

/// Helpers for clips and pictures, and some arithmetic.
namespace MyFuncs {

/// True when the point, in the coordinates of `space`, lies in the clip's bounds cut to whole units, edges included.
bool hitTestMCPoint(const Node& space, const Node& clip, int x, int y);
/// True when the point lies on the picture of a direct child, laid at the top left of the clip's bounds.
bool hitTestPointAlpha(const Container& clip, Point point, const Node& space);

/// These act on every clip nested in the given one, and not on itself.
void childStop(Container& clip);
void childStart(Container& clip);
/// Stops them and takes them off the display. Their owners still own them.
void childRemove(Container& clip);

/// Scales the object evenly, so that it just fits the size.
Node& getScaledMinDisplayObject(Node& object, double width, double height);
double getScaleFromMinLength(double width, double height, double maxWidth, double maxHeight);

/// -1 is black, 0 the plain look and 1 white.
ColorTransform getLightness(double value);
ColorTransform getAlpha(double alpha);

/// That area of the clip, as a picture from (0, 0) whose units are pixels; on black unless it is transparent.
Picture movieClipToBitmapData(const Runtime& runtime, const Node& clip, const Rect& area, double scale,
                              bool transparent = false);
/// A new picture of what the matrix makes of this one.
Picture transformed(const Runtime& runtime, const Picture& picture, const Matrix& matrix);
/// Mirrored left to right, in the same place.
Picture getReverseBitmapData(const Runtime& runtime, const Picture& picture);

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
int getDigitLength(std::int64_t number);
/// The digit at a place counted from 1, the units; -1 when there is none.
int getDigit(std::int64_t number, int place);
/// With `digits` decimals, and commas inside each run of digits.
std::string transNumberCommaStr(double number, int digits = 0);

/// The local "HH:mm" of a time in milliseconds since the epoch.
std::string TimeGetHourMinutesString(std::int64_t ms);
/// A duration as "1:02:03", or with mode 1 as "02:03".
std::string TimeGetTimeString(std::int64_t ms, int mode = 0, bool noPad = false);
/// A duration as "02:03.45".
std::string TimeGetMilliSecString(std::int64_t ms, int digits = 2);
constexpr int TimeGetHour(std::int64_t ms) {
    return int(ms / 3'600'000);
}
/// Within the day.
constexpr int TimeGetHours(std::int64_t ms) {
    return TimeGetHour(ms) % 24;
}
constexpr int TimeGetMinutes(std::int64_t ms) {
    return int(ms / 60'000 % 60);
}
constexpr int TimeGetSeconds(std::int64_t ms) {
    return int(ms / 1000 % 60);
}

/// Values copy in depth by themselves.
template <class T>
T clone(const T& value) {
    return value;
}
template <class T>
std::vector<T> getArrayCopy(const std::vector<T>& list) {
    return list;
}
template <class T>
void shaffleArray(Random& random, std::vector<T>& list) {
    for (T& entry : list) std::swap(entry, list[std::size_t(random.between(0, int(list.size()) - 1))]);
}
/// An index drawn by weight, or -1 when nothing has any.
int getRandomIndex(Random& random, const std::vector<int>& weights);

double _absXY(Point p, Point q);
/// `angle` is in radians.
Point translateRotatePoint(Point center, Point point, double angle);
/// `from` is included and `to` is not. The range may wrap past 360.
bool isDegreeBetween(double degrees, double from, double to);
/// Signed steps on a ring of places. Half the ring is walked upwards by the shorter way, and downwards by the longer.
int getCircleDefShorter(int places, int from, int to);
int getCircleDefLonger(int places, int from, int to);

}  // namespace MyFuncs
}  // namespace trm
