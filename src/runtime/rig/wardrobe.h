#pragma once

#include "runtime/content/description.h"
#include "runtime/rig/appearance.h"

namespace trm {

/// Reads how one person looks: the "person" entry, and the build, hair, outfit, wear and faces that it is made of.
class Wardrobe {
public:
    using Field = Description::Field;

    /// What a placement changes; null leaves the person's own.
    struct Changes {
        const Field* build = nullptr;
        const Field* hair = nullptr;
        const Field* outfit = nullptr;
        const Field* wears = nullptr;
    };

    /// `palette` wins over the colours of the person and the clothes.
    Wardrobe(Library& library, const Field& person, Palette palette);

    Appearance appearance(const Changes& changes);
    /// The person's usual face when `face` is null.
    Face face(const Field* face);
    Held held(const Field& field);
    /// Null for "none".
    std::shared_ptr<const ClipDef> mark(const Field& field);

private:
    const Field& chosen(const Field* change, std::string_view key);
    /// A name may be a pair, for the two eyes; `other` takes the second.
    Art art(const Yaml& name, const std::string& folder, const Palette& palette, bool other = false);
    void addPieces(Description& owner, bool onHead, Palette palette, std::vector<Piece>& pieces);

    Library& library_;
    Description person_;
    Palette palette_;
    /// The person's own drawings in place of the common ones.
    std::map<std::string, Field> swaps_;
};

}  // namespace trm
