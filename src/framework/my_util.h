#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/picture.h"

namespace trm {

class Device;
class Node;
class Random;
class Runtime;
class TextField;

/// Text and number helpers, and links.
namespace MyUtil {

/// From `min` to `max`, both included.
int xGetRandom(Random& random, int min, int max);
/// With full-width digits.
std::string Han2Zen(std::string_view text);
/// Without outer spaces and line breaks. Tabs stay.
std::string trim(std::string_view text);
/// "1,000".
std::string numberFormat(std::int64_t number);
/// "1万0000".
std::string numberFormatJP(std::int64_t number);
/// The whole part in exactly `width` digits: padded with zeros, or cut to its last ones.
std::string formatZero(double number, int width);
/// Hours, minutes and seconds, each of at least two digits.
std::array<std::string, 3> secToArray(int seconds);

/// The field's pieces up to the first empty one, from the index `start` on. With `start` 0, all of them.
std::vector<std::string> textFieldToArray(const TextField& field, std::string_view split, int start = 1);
/// The same for each line up to the first empty one.
std::vector<std::vector<std::string>> textFieldToArrayArray(const TextField& field, std::string_view split, int row = 1,
                                                            int col = 1);

Point getGlobalPoint(const Node& object);
/// Replaces the colour transform by a lightness from -1 to 1, and keeps the alpha.
void meidoChange(Node& clip, double lightness);
Picture createReSizeBitmapData(const Runtime& runtime, const Picture& picture, double scale);
/// That area of the clip, on black.
Picture movieClipToBitmapData(const Runtime& runtime, const Node& clip, const Rect& area, double scale);

/// True when the device speaks Japanese.
bool checkJP(const Device& device);
/// A path on one of the maker's servers. Empty while the host is not set.
std::string serverAddress(const std::string& host, const std::string& path);
std::string percentEncoded(const std::string& text);
/// Opens the address in the system's browser. An empty address and a failure are ignored.
void webOpen(Device& device, const std::string& url);

/// The product on the maker's app server.
struct AppLinks {
    /// The server's host.
    std::string domain;
    int appID = 0;
    std::string appName;
    std::string appPrefix;
};

/// These open the maker's messenger friend page, the review page and the two share pages.
void _line_friend(Device& device, const AppLinks& app);
void _review(Device& device, const AppLinks& app);
void _line(Device& device, const AppLinks& app, const std::string& text);
void _fb(Device& device, const AppLinks& app, const std::string& text);
/// Shows the text between the product's title and its link.
void setShare(TextField& field, const AppLinks& app, const std::string& text);
void copyShare(Device& device, const TextField& field);

/// These start (kidou) a social application through its own link scheme.
void _line_kidou(Device& device);
void _tw_kidou(Device& device);
void _fb_kidou(Device& device);
void _insta_kidou(Device& device);

}  // namespace MyUtil
}  // namespace trm
