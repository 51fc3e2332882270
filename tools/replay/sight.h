#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"

namespace trm {

class GameScene;
class HeadlessGame;
class IFScene;
class IFSituation;
class Node;
class PopUp;

/// What a player would make out on the screen. It only looks, and its answers hold for the present frame.
class Sight {
public:
    explicit Sight(const HeadlessGame& game) : game_(game) {}

    /// Each is null when there is none on the display.
    IFScene* scene() const;
    GameScene* playScreen() const;
    IFSituation* stage() const;
    /// The front-most pop-up that is not closed.
    PopUp* popUp() const;

    /// What a dotted instance path may mean, the likeliest first. Its first name is looked for at any depth of the
    /// front-most pop-up, else of the stage, else of the scene, else anywhere; what shows comes before what is hidden.
    std::vector<Node*> findAll(std::string_view path) const;
    Node* find(std::string_view path) const;
    /// Throws std::runtime_error when there is nothing at the path.
    Node& get(std::string_view path) const;

    /// The part of the game that is on the screen, in design units.
    Rect area() const;
    /// A point on the screen where a touch reaches the node, as near its centre as there is one.
    std::optional<Point> pointOn(const Node& node) const;
    /// All that shows and listens to the pointer.
    std::vector<Node*> touchables() const;

private:
    bool reaches(Point point, const Node& node) const;

    const HeadlessGame& game_;
};

}  // namespace trm
