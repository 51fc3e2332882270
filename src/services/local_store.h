#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trm {

class SmallFiles;

/// A few named fields in a small file of their own, outside the save database. A damaged file reads as an empty store.
class LocalStore {
public:
    LocalStore(SmallFiles& files, std::string name);
    ~LocalStore();

    /// An absent field, or one of another type, reads as 0, nothing, or an empty list.
    int number(const std::string& field) const;
    std::optional<std::string> text(const std::string& field) const;
    std::vector<std::string> list(const std::string& field) const;

    void set(const std::string& field, int value);
    void set(const std::string& field, const std::string& value);
    void set(const std::string& field, const std::vector<std::string>& value);
    /// A failure is only traced: the next start works from what was kept.
    void flush();

private:
    struct Data;

    SmallFiles& files_;
    std::string name_;
    std::unique_ptr<Data> data_;
};

}  // namespace trm
