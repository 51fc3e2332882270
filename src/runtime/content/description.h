#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/content/library.h"

namespace trm {

/// The keys that describe one child or clip, gathered from its own lines and from what it is built on.
/// It remembers which of them were read, so that a misspelt one is reported.
class Description {
public:
    struct Field {
        std::string key;
        const Yaml* value;
        /// Where the names in the value are looked up.
        std::string folder;
    };

    /// One entry of `keys`: "12" or "12-30".
    struct Moment {
        int begin;
        int end;
        bool range;
        const Yaml* values;
        std::string folder;
    };

    /// `name` is what an empty value refers to.
    Description(Library& library, const Yaml& value, const std::string& folder, const std::string& name);
    /// An entry of a kind, like "motion walk", that the field names or describes in place.
    Description(Library& library, std::string kind, const Field& field);
    /// A drawing, by its name alone.
    Description(Library& library, const std::string& folder, const std::string& drawing);

    Library& library() const { return library_; }
    std::string where() const { return where_; }
    bool has(std::string_view key) const;
    /// The last value given for the key, or null.
    const Field* take(std::string_view key);
    /// The same, without its folder.
    const Yaml* option(std::string_view key);
    double number(std::string_view key, double otherwise);
    bool flag(std::string_view key, bool otherwise);
    /// Every value given for the key, the base's first.
    std::vector<Field> takeAll(std::string_view key);
    /// Lays more keys over these.
    void extend(const Yaml& value, const std::string& folder);

    /// The timed keys, in the order of their frames.
    const std::vector<Moment>& moments();
    /// Component `index` of a numeric property over time. A lone number stands for every component.
    /// It starts from the untimed value, else from the first timed one if that is no range, else from `plain`.
    NumberTrack numbers(std::initializer_list<std::pair<std::string_view, int>> properties, double plain,
                        bool hops = false);
    /// A property that changes at once, with the untimed value at frame 0.
    StepTrack<Field> steps(std::string_view property);

    /// Allows a key in `keys` that the caller reads from moments() itself.
    void allowTimed(std::string_view key) { timeable_.emplace(key); }

    /// Starts from where `earlier` ends: its untimed keys, and the last value of each timed one.
    void follow(Description earlier);
    bool follows() const { return follows_; }
    /// Fails at the first key that nobody has read.
    void checkAllRead();

private:
    void use(const std::string& name, const std::string& folder, const Yaml& at);

    Library& library_;
    std::string where_;
    std::string kind_;
    std::vector<Field> fields_;
    bool follows_ = false;
    std::optional<std::vector<Moment>> moments_;
    std::set<std::string, std::less<>> read_;
    std::set<std::string, std::less<>> timeable_{"ease", "arc"};
    std::vector<std::shared_ptr<const Yaml>> invented_;
};

/// The ease that an entry of `keys` asks for.
Ease easeOf(const Yaml& values);
/// Reads "12" or "12-30" as its first and last frame.
std::pair<int, int> readFrames(const std::string& text, const Yaml& at);
/// Adds `colors: {name: "#rrggbb"}` to a palette.
void readColors(Palette& palette, const Yaml& colors);

}  // namespace trm
