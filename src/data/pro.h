#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/master_tables.h"

namespace trm {

class SituationCustomPro;

/// The master data: items, stage titles, hints and seals. Outside its table a look-up answers "", -1, 0 or null.
///
/// A seal has a seal number, its place in the whole collection, and an ending index, its place among its stage's seals.
/// In hints and seal texts a CR breaks the line.
class Pro {
public:
    static constexpr int SITUATION_MIN = 0;
    /// How many play positions may be open and not yet cleared.
    static constexpr int SITUATION_RELEASE_NUM = 30;
    /// The quick hint comes after this many game overs.
    static constexpr int QUICKHINT_PLAY_NUM = 0;
    static constexpr int HINT_NUM_MAX = 3;
    static constexpr std::array<const char*, HINT_NUM_MAX> HINT_NAME{"提示１", "提示２", "提示３"};

    explicit Pro(const Library& library) : Pro(MasterTables::read(library)) {}
    explicit Pro(const MasterTables& tables);
    /// Numbers the seals in play order. The seal look-ups answer nothing before it.
    void _init(const SituationCustomPro& order);

    int ITEM_NUM() const { return int(itemNameArray_.size()); }
    /// The number of stages, and of play positions.
    int SITUATION_NUM() const { return int(situationNameArray_.size()); }
    int COLLECTION_NUM() const { return int(collectionArray_.size()); }

    int getItemNo(std::string_view id) const;
    /// The item's id, such as "CAMERA".
    std::string getItemName(int item) const;

    std::string getSituationName(int stage) const;
    std::string getQuickHintText(int stage) const;
    const std::vector<std::string>* getSituationHintArray(int stage) const;

    int getSituationCollectionNum(int stage) const;
    int getCollectionNo(int stage, int endingIndex) const;
    int getCollectionSituationNo(int seal) const;
    int getCollectionSituationIndex(int seal) const;
    std::string getCollectionTitle(int seal) const;
    std::string getCollectionHint(int seal) const;

private:
    using Texts = std::vector<std::string>;
    struct Seal {
        int stage;
        int endingIndex;
        Texts row;
    };

    Texts itemNameArray_;
    Texts situationNameArray_;
    Texts quickHintArray_;
    std::vector<Texts> situationHintArray_;
    /// By line of the table; the row of an empty line is empty.
    std::vector<Texts> collectionArray_;
    /// By seal number.
    std::vector<Seal> collectionArrayCustom_;
    /// The seal numbers of each stage.
    std::map<int, std::vector<int>> collectionSituationGroupArray_;
};

}  // namespace trm
