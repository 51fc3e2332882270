#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace trm {

enum class Ease { smooth, linear, in, out, back, bounce, elastic, step };

std::optional<Ease> easeNamed(std::string_view name);
/// How far a tween has come when `share` of its time has passed.
double eased(Ease ease, double share);

/// A number over time. It holds its first value before the first key and its last one after the last.
class NumberTrack {
public:
    struct Key {
        double frame;
        double value;
        /// Of the tween that ends at this key.
        Ease ease = Ease::smooth;
        /// How far that tween dips below its line halfway, which on y is a hop.
        double arc = 0;
    };

    /// Keys come in the order of their frames.
    void add(const Key& key) { keys_.push_back(key); }
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    double at(double frame, double whenEmpty = 0) const;

private:
    std::vector<Key> keys_;
};

/// A value that changes at once, at given frames.
template <class T>
class StepTrack {
public:
    struct Key {
        double frame;
        T value;
    };

    /// Keys come in the order of their frames.
    void add(double frame, T value) {
        if (!keys_.empty() && keys_.back().frame == frame) keys_.pop_back();
        keys_.push_back({frame, std::move(value)});
    }
    const std::vector<Key>& keys() const { return keys_; }
    /// The index of the key in force; -1 before the first.
    int indexAt(double frame) const {
        return int(std::ranges::upper_bound(keys_, frame, {}, &Key::frame) - keys_.begin()) - 1;
    }
    const T* at(double frame) const {
        const int index = indexAt(frame);
        return index < 0 ? nullptr : &keys_[index].value;
    }

private:
    std::vector<Key> keys_;
};

}  // namespace trm
