/*
 * Turns text fields into lists, formats numbers for display, and sends links and shared text to
 * the device. A field's text is trimmed, split, and then shifted by placedFrom so that its entries
 * can be counted from 1. Every link goes through webOpen, which drops an empty address; a blank
 * domain gives one, so the server pages then do nothing.
 */
#include "framework/my_util.h"

#include <QLocale>
#include <QUrl>

#include "framework/my_funcs.h"
#include "runtime/ports/device.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace trm::MyUtil {
namespace {

std::vector<std::string> piecesOf(const std::string& text, std::string_view split) {
    std::vector<std::string> pieces;
    // The split keeps empty pieces, and placedFrom needs them to find the end of a list.
    for (const QString& piece : QString::fromStdString(text).split(QString::fromUtf8(split.data(), split.size()))) {
        pieces.push_back(piece.toStdString());
    }
    return pieces;
}

/// The pieces before the first empty one, after `start` empty places.
std::vector<std::string> placedFrom(int start, std::vector<std::string> pieces) {
    // With `start` 1, the pieces "a", "b", "", "c" become "", "a", "b". Without an empty piece
    // nothing is cut.
    pieces.erase(std::ranges::find(pieces, std::string()), pieces.end());
    pieces.insert(pieces.begin(), std::size_t(start), "");
    return pieces;
}

std::string withLineFeeds(const std::string& text) {
    // The pairs go first. Replacing "\r" first would make two breaks of "\r\n", and the empty line
    // between them would end the list in textFieldToArrayArray.
    return MyFuncs::replaceAll(MyFuncs::replaceAll(text, "\r\n", "\n"), "\r", "\n");
}

std::string address(const AppLinks& app, const std::string& path) {
    return serverAddress(app.domain, path);
}

std::string appLine(const AppLinks& app) {
    return "アプリ→" + address(app, "/kv-" + app.appPrefix);
}

}  // namespace

int xGetRandom(Random& random, int min, int max) {
    return random.between(min, max);
}

std::string Han2Zen(std::string_view text) {
    QString wide = QString::fromUtf8(text.data(), qsizetype(text.size()));
    for (QChar& letter : wide) {
        if (letter >= u'0' && letter <= u'9') letter = QChar(letter.unicode() - u'0' + u'０');
    }
    return wide.toStdString();
}

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \n\r";
    const std::size_t first = text.find_first_not_of(blanks);
    // For text made only of blanks, substr would throw at npos.
    if (first == text.npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::string numberFormat(std::int64_t number) {
    return QLocale(QLocale::English).toString(qlonglong(number)).toStdString();
}

std::string numberFormatJP(std::int64_t number) {
    // This one value is shown as one less, 9999兆9999億9999万9999.
    std::string text = std::to_string(number == 10'000'000'000'000'000 ? number - 1 : number);
    std::size_t ungrouped = text.size();
    // Units go in from the right, so the positions still to come stay valid: 12345678 becomes
    // 1234万5678. A minus sign raises the limit to 5, or -1234 would become -万1234.
    for (const char* unit : {"万", "億", "兆", "京", "垓"}) {
        if (ungrouped <= (number < 0 ? 5U : 4U)) break;
        text.insert(ungrouped -= 4, unit);
    }
    return text;
}

std::string formatZero(double number, int width) {
    const QString text = QString::number(std::abs(number), 'f', QLocale::FloatingPointShortest);
    const QString whole = text.section('.', 0, 0);
    // For -7.25 and width 3, "7" is padded to "007" and ".25" is put back, giving "-007.25": the
    // sign is outside the width. 12345 gives "345".
    return (number < 0 ? "-" : "") +
           (whole.rightJustified(width, '0').right(width) + text.mid(whole.size())).toStdString();
}

std::array<std::string, 3> secToArray(int seconds) {
    const auto padded = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    seconds = std::max(seconds, 0);
    // 3725 gives "01", "02", "05". Hours are not wrapped at 24, and a negative time counts as 0.
    return {padded(seconds / 3600), padded(seconds / 60 % 60), padded(seconds % 60)};
}

std::vector<std::string> textFieldToArray(const TextField& field, std::string_view split, int start) {
    const auto pieces = piecesOf(trim(field.text()), split);
    return start == 0 ? pieces : placedFrom(start, pieces);
}

std::vector<std::vector<std::string>> textFieldToArrayArray(const TextField& field, std::string_view split, int row,
                                                            int col) {
    std::vector<std::vector<std::string>> rows(std::size_t(row), std::vector<std::string>{});
    // Lines are tested for emptiness before each is trimmed, so one that holds a single space does
    // not end the list but gives a row of `col` empty places. By default "1,2\n3" split at "," has
    // "2" at rows[1][2].
    for (const std::string& line : placedFrom(0, piecesOf(withLineFeeds(trim(field.text())), "\n"))) {
        rows.push_back(placedFrom(col, piecesOf(trim(line), split)));
    }
    return rows;
}

Point getGlobalPoint(const Node& object) {
    return object.localToGlobal({});
}

void meidoChange(Node& clip, double lightness) {
    clip.setColorTransform(ColorTransform::lightness(lightness, clip.alpha()));
}

Picture createReSizeBitmapData(const Runtime& runtime, const Picture& picture, double scale) {
    return MyFuncs::transformed(runtime, picture, Matrix::scaling(scale));
}

Picture movieClipToBitmapData(const Runtime& runtime, const Node& clip, const Rect& area, double scale) {
    return MyFuncs::movieClipToBitmapData(runtime, clip, area, scale);
}

bool checkJP(const Device& device) {
    return device.facts().language == "ja";
}

std::string serverAddress(const std::string& host, const std::string& path) {
    return host.empty() ? "" : "http://" + host + path;
}

std::string percentEncoded(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

void webOpen(Device& device, const std::string& url) {
    if (!url.empty()) device.openLink(url);
}

void _line_friend(Device& device, const AppLinks& app) {
    webOpen(device, address(app, "/kv-friend?" + std::to_string(app.appID) + "-banner"));
}

void _review(Device& device, const AppLinks& app) {
    webOpen(device, address(app, "/api_v1/review.php?app_id=" + std::to_string(app.appID)));
}

void _line(Device& device, const AppLinks& app, const std::string& text) {
    const std::string message = app.appName + "\n" + text + "\n" + appLine(app);
    // Only the message is encoded, so its line breaks and any "&" stay inside in_msg while the
    // address keeps its own separators.
    webOpen(device, address(app, "/api_v1/line_ver2.php?in_msg=" + percentEncoded(message)));
}

void _fb(Device& device, const AppLinks& app, const std::string& text) {
    const std::string query = "app_id=" + std::to_string(app.appID) + "&fb_ins=1&in_msg=" + percentEncoded(text);
    webOpen(device, address(app, "/api_v1/fb.php?" + query));
}

void setShare(TextField& field, const AppLinks& app, const std::string& text) {
    // An empty text drops its line break too, so no blank line parts the title from the link.
    field.setText(app.appName + "\n" + (text.empty() ? "" : text + "\n") + appLine(app) + "\n");
}

void copyShare(Device& device, const TextField& field) {
    device.setClipboard(withLineFeeds(field.text()));
}

void _line_kidou(Device& device) {
    // The scheme names no server, so this and the three below need no AppLinks.
    webOpen(device, "line://nv/chat");
}

void _tw_kidou(Device& device) {
    webOpen(device, "twitter://post?message=");
}

void _fb_kidou(Device& device) {
    webOpen(device, "fb-messenger://");
}

void _insta_kidou(Device& device) {
    webOpen(device, "instagram://app");
}

}  // namespace trm::MyUtil
