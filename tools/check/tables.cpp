/*
 * Checks the game's tables for rows that are missing, surplus or doubled, then tries their texts
 * in the interface fields that show them. Pro and the play order are loaded once and shared by all
 * the checks. The row checks run first; the two text checks each have their own attempt, so a
 * runtime_error in one, such as for a missing field, does not stop the other.
 */
#include <algorithm>

#include "check/checks.h"
#include "data/pro.h"
#include "data/situation_custom_pro.h"
#include "runtime/clip.h"
#include "runtime/text_field.h"

namespace trm {
namespace {

/// A text field of the interface. A text fits when it needs neither smaller letters nor more line breaks than its own.
class Field {
public:
    // field_ refers to a field inside holder_, so holder_ has to be declared first and live as
    // long.
    Field(Runtime& runtime, const char* clip, const char* path) : holder_(runtime, clip), field_(holder_.text(path)) {
        TextStyle style = field_.style();
        // With wrapping and shrinking left on, the field could adapt itself to a long text, and
        // fits would not measure the text as written.
        style.wrap = false;
        field_.setStyle(style);
        field_.setShrinkToFit(false);
    }

    bool fits(const std::string& text, bool markup) {
        markup ? field_.setMarkup(text) : field_.setText(text);
        return field_.fits();
    }

private:
    Clip holder_;
    TextField& field_;
};

class TableCheck {
public:
    // The members below are set up before this body runs, and they read runtime_, so it has to
    // stay declared ahead of them.
    TableCheck(Runtime& runtime, Problems& problems) : runtime_(runtime), problems_(problems) { pro_._init(order_); }

    void checkRows() {
        const int stages = pro_.SITUATION_NUM();
        const auto expect = [&](bool holds, const char* table, const std::string& reason) {
            if (!holds) problems_.add(fileOf(table), reason);
        };
        // Summed over the valid stages only. A row that belongs to no such stage is missing from
        // the sum, which then differs from the table's own count.
        int seals = 0;
        for (int stage = 0; stage < stages; ++stage) {
            const std::string name = "stage " + std::to_string(stage);
            const int position = order_.transrateCustomToSituationNo(stage);
            expect(position >= 0 && position < stages, "SituationCustomTable", name + " has no play position");
            const auto* hints = pro_.getSituationHintArray(stage);
            // The pointer is tested first, since a stage may have no hints at all.
            expect(hints && hints->size() == Pro::HINT_NUM_MAX, "HintTable", name + " needs three hints");
            seals += pro_.getSituationCollectionNum(stage);
        }
        // Asks one past the end: with ten stages, numbered 0 to 9, a text for number 10 means a
        // line too many.
        expect(pro_.getQuickHintText(stages).empty(), "QuickHintTable", "more lines than stages");
        expect(!pro_.getSituationHintArray(stages), "HintTable", "more lines than stages");
        expect(seals == pro_.COLLECTION_NUM(), "CollectionTable", "a line is empty, or names no stage");
        for (int item = 0; item < pro_.ITEM_NUM(); ++item) {
            // A lookup gives one number per name. If items 2 and 5 shared a name, at least one of
            // them would get the wrong number back.
            expect(pro_.getItemNo(pro_.getItemName(item)) == item, "ItemTable",
                   pro_.getItemName(item) + " is there twice");
        }
    }

    void checkStageTexts() {
        Field header(runtime_, "ui/play/header", "situationName_text");
        Field plate(runtime_, "ui/select/name_label", "_in.title_text");
        Field quickHint(runtime_, "ui/play/quickhint", "_text");
        Field hint(runtime_, "ui/hints/hint_panel", "hint_text");
        for (int stage = 0; stage < pro_.SITUATION_NUM(); ++stage) {
            for (Field* field : {&header, &plate})
                expectFit(*field, pro_.getSituationName(stage), "SituationTable", stage);
            // The only text here that is set as markup; the others are taken literally.
            expectFit(quickHint, pro_.getQuickHintText(stage), "QuickHintTable", stage, true);
            // Missing hints already have their line from checkRows, so they are skipped here.
            if (const auto* hints = pro_.getSituationHintArray(stage)) {
                for (const std::string& text : *hints) expectFit(hint, text, "HintTable", stage);
            }
        }
    }

    void checkSealTexts() {
        Field title(runtime_, "ui/card/card", "title_text");
        Field hint(runtime_, "ui/hints/collection_hint_pop", "_in.hint.hint_text");
        // The seals are numbered through all stages, and a negative stage number marks the end.
        for (int seal = 0; pro_.getCollectionSituationNo(seal) >= 0; ++seal) {
            expectFit(title, pro_.getCollectionTitle(seal), "CollectionTable", pro_.getCollectionSituationNo(seal));
            expectFit(hint, pro_.getCollectionHint(seal), "CollectionTable", pro_.getCollectionSituationNo(seal));
        }
    }

private:
    static std::string fileOf(const std::string& table) { return "content/tables/" + table + ".txt"; }

    // The text is a copy because it is altered for the report. An empty one is a fault in itself
    // and is not tried in the field.
    void expectFit(Field& field, std::string text, const char* table, int stage, bool markup = false) {
        if (!text.empty() && field.fits(text, markup)) return;
        // Line breaks in the tables' texts are carriage returns; shown as @ they keep the report
        // on one line.
        std::ranges::replace(text, '\r', '@');
        const std::string fault = text.empty() ? " lacks a text" : ": '" + text + "' does not fit its field";
        problems_.add(fileOf(table), "stage " + std::to_string(stage) + fault);
    }

    Runtime& runtime_;
    Problems& problems_;
    Pro pro_{runtime_.library()};
    SituationCustomPro order_{runtime_.library()};
};

}  // namespace

void checkTables(Runtime& runtime, Problems& problems) {
    TableCheck check(runtime, problems);
    check.checkRows();
    problems.attempt([&] { check.checkStageTexts(); });
    problems.attempt([&] { check.checkSealTexts(); });
}

}  // namespace trm
