/*
 * Walks clip trees, redraws nodes as pictures, formats numbers and durations, and does arithmetic
 * on angles, rings and weights. The functions keep nothing between calls and need no order; what
 * changes is the node or the random source passed in. Pictures are made by drawing into a new one
 * through the runtime, and the duration strings share one formatter for minutes and seconds.
 */
#include "framework/my_funcs.h"

#include <QDateTime>
#include <QRegularExpression>
#include <numeric>

#include "runtime/clip.h"
#include "runtime/leaves.h"

namespace trm::MyFuncs {
namespace {

/// Parents first. A list of its own, since playing a clip may add and remove others.
std::vector<Ref<Clip>> nestedClips(const Container& top) {
    std::vector<Ref<Clip>> clips;
    top.forEachDescendant([&](Node& node) {
        if (auto* clip = dynamic_cast<Clip*>(&node)) clips.emplace_back(clip);
    });
    return clips;
}

// The sign is cut from the text instead of negating the number, so the lowest int64 works too.
std::string digitsOf(std::int64_t number) {
    return std::to_string(number).substr(number < 0 ? 1 : 0);
}

std::string minutesAndSeconds(std::int64_t ms, bool padded) {
    return QString::asprintf(padded ? "%02d:%02d" : "%d:%d", TimeGetMinutes(ms), TimeGetSeconds(ms)).toStdString();
}

}  // namespace

bool hitTestMCPoint(const Node& space, const Node& clip, int x, int y) {
    const Rect bounds = clip.bounds(space);
    return !bounds.empty() && int(bounds.x) <= x && x <= int(bounds.right()) && int(bounds.y) <= y &&
           y <= int(bounds.bottom());
}

bool hitTestPointAlpha(const Container& clip, Point point, const Node& space) {
    const Point inPicture = point - clip.bounds(space).topLeft();
    return std::ranges::any_of(clip.children(), [&](const Node* child) {
        const auto* bitmap = dynamic_cast<const Bitmap*>(child);
        return bitmap && bitmap->rect().contains(bitmap->rect().topLeft() + inPicture);
    });
}

void childStop(Container& clip) {
    for (const Ref<Clip>& nested : nestedClips(clip)) nested->stop();
}

void childStart(Container& clip) {
    for (const Ref<Clip>& nested : nestedClips(clip)) {
        if (nested) nested->start();
    }
}

void childRemove(Container& clip) {
    for (const Ref<Clip>& nested : nestedClips(clip)) {
        nested->stop();
        nested->removeFromParent();
    }
}

Node& getScaledMinDisplayObject(Node& object, double width, double height) {
    // The scale goes back to 1 first, so that an earlier fit does not distort the measured size.
    // Empty bounds return before the division. A 200 by 100 object fitted to 100 by 100 gets
    // min(0.5, 1) = 0.5.
    object.setScale(1);
    if (object.localBounds().empty()) return object;
    object.setScale(getScaleFromMinLength(object.width(), object.height(), width, height));
    return object;
}

double getScaleFromMinLength(double width, double height, double maxWidth, double maxHeight) {
    return std::min(maxWidth / width, maxHeight / height);
}

ColorTransform getLightness(double value) {
    return ColorTransform::lightness(value);
}

ColorTransform getAlpha(double alpha) {
    return {.alphaMultiplier = alpha};
}

Picture movieClipToBitmapData(const Runtime& runtime, const Node& clip, const Rect& area, double scale,
                              bool transparent) {
    Picture picture({0, 0, std::trunc(area.width * scale), std::trunc(area.height * scale)}, 1,
                    transparent ? Color::transparent() : Color::rgb(0x000000));
    runtime.drawInto(picture, clip, Matrix::scaling(scale) * Matrix::translation(area.topLeft() * -1));
    return picture;
}

Picture transformed(const Runtime& runtime, const Picture& picture, const Matrix& matrix) {
    Picture result(matrix.map(picture.area()), picture.pixelsPerUnit());
    runtime.drawInto(result, Bitmap(std::make_shared<Picture>(picture)), matrix);
    return result;
}

Picture getReverseBitmapData(const Runtime& runtime, const Picture& picture) {
    // Each x becomes 2 * centre - x. For an area from 10 to 30, tx is 40, so 10 goes to 30 and 30
    // to 10.
    return transformed(runtime, picture, {.a = -1, .tx = 2 * picture.area().center().x});
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result;
    // Text already put in is not searched again, so a replacement may contain the search text. An
    // empty search skips the loop, where it would match at 0 for ever.
    for (std::size_t at; !search.empty() && (at = text.find(search)) != text.npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + search.size());
    }
    return result.append(text);
}

int getDigitLength(std::int64_t number) {
    return int(digitsOf(number).size());
}

int getDigit(std::int64_t number, int place) {
    const std::string digits = digitsOf(number);
    return place <= 0 || place > int(digits.size()) ? -1 : digits.rbegin()[place - 1] - '0';
}

std::string transNumberCommaStr(double number, int digits) {
    // A digit gets a comma when the digits after it make whole groups of three: in 1234567 those
    // are 1 and 4, giving "1,234,567".
    return QString::number(number, 'f', digits)
        .replace(QRegularExpression(R"((\d)(?=(\d{3})+(?!\d)))"), R"(\1,)")
        .toStdString();
}

std::string TimeGetHourMinutesString(std::int64_t ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString("HH:mm").toStdString();
}

std::string TimeGetTimeString(std::int64_t ms, int mode, bool noPad) {
    // Hours are not wrapped by the day, so 90,000,000 ms gives "25:00:00".
    return (mode == 1 ? "" : std::to_string(TimeGetHour(ms)) + ":") + minutesAndSeconds(ms, !noPad);
}

std::string TimeGetMilliSecString(std::int64_t ms, int digits) {
    const QString fraction = QString::number(double(ms % 1000) / 1000, 'f', digits);
    return minutesAndSeconds(ms, true) + "." + fraction.mid(2).toStdString();
}

int getRandomIndex(Random& random, const std::vector<int>& weights) {
    // The draw starts at 1, so a zero weight is never picked. Weights 1, 0, 3 draw from 1 to 4: a
    // 1 takes index 0, and 2 to 4 take index 2.
    int drawn = random.between(1, std::accumulate(weights.begin(), weights.end(), 0));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] >= drawn) return int(i);
        drawn -= weights[i];
    }
    return -1;
}

double _absXY(Point p, Point q) {
    return (p - q).length();
}

Point translateRotatePoint(Point center, Point point, double angle) {
    return center + Matrix::rotation(angle / radians(1)).map(point - center);
}

bool isDegreeBetween(double degrees, double from, double to) {
    for (double* angle : {&degrees, &from, &to}) *angle = std::fmod(*angle, 360);
    if (from < to) return from <= degrees && degrees < to;
    // 350 to 370 is now 350 to 10, which wraps: 355 passes the first test and 5 the second. 0 to
    // 360 is now 0 to 0, and takes any angle from 0 up.
    return from <= degrees || (0 <= degrees && degrees < to);
}

int getCircleDefShorter(int places, int from, int to) {
    // The second modulo lifts a negative remainder: on 8 places, 7 to 1 is -6 and then 2. From 1
    // to 7 is 6 upwards, more than half the ring, so the result is -2.
    const int upwards = ((to - from) % places + places) % places;
    return 2 * upwards <= places ? upwards : upwards - places;
}

int getCircleDefLonger(int places, int from, int to) {
    const int shorter = getCircleDefShorter(places, from, to);
    // The other way round differs by one full ring: on 8 places 2 becomes -6, and -2 becomes 6.
    // Equal places stay at 0 instead of making a lap.
    return shorter == 0 ? 0 : shorter > 0 ? shorter - places : shorter + places;
}

}  // namespace trm::MyFuncs
