/*
 * Follows values from a store's data map to the rows of the SQLite file and back. A flush encodes
 * each changed value as a text and a type tag; a second launch then reads the file, so what it
 * sees cannot come from memory. Further tests go to OneSQL below the stores, for bound values,
 * tables copied from a master database and the backup offered for an empty card. Several use the
 * file's bytes or rows as the judge instead of asking the store itself.
 */
#include <QScopeGuard>
#include <cmath>

#include "data/save/value_codec.h"
#include "save_fixture.h"

namespace trm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using List = SaveValue::List;
using Text = SaveValue::Text;
template <class Element>
using Lists = std::vector<std::vector<Element>>;

class Store : public SaveFixture {
protected:
    /// Whether a flush writes, told by the change counter in the file's header.
    bool writes(MySqlLite& so) const {
        // Asking performs the flush: after a true answer the change is stored, and the next call
        // judges only what has been set since.
        const QByteArray before = bytesOf(save);
        so.flush();
        return bytesOf(save) != before;
    }
};

TEST_F(Store, EveryKindHasItsTextAndComesBack) {
    // The last field is filled in only where reading gives something other than what was written;
    // without it the value must come back equal.
    struct Case {
        SaveValue value;
        const char* type;
        const char* text;
        std::optional<SaveValue> back;
    };
    // P does not record the kind of scalar: 3 comes back as the text "3", and the text "false" as
    // a boolean. In lists a newline ends each row and a tab each inner element. Generic lists keep
    // two levels, so a third is joined with commas: the list 1, 2 becomes "1,2". A plain 5 among
    // inner lists is written as a line without a tab and comes back as an empty list.
    const std::vector<Case> cases{
        {3, "P", "3", "3"},
        {1'775'000'000'000, "P", "1775000000000", "1775000000000"},
        {0.1, "P", "0.1", "0.1"},
        {true, "P", "true"},
        {"false", "P", "false", false},
        {"it's \"テルミ\"; --", "P", "it's \"テルミ\"; --"},
        {List{"abc", true, 3}, "A", "abc\ntrue\n3\n", List{"abc", true, "3"}},
        {List{nullptr, SaveValue(), NAN, "undefined"}, "A", "null\n\n\n\n", List{"null", "", "", ""}},
        {List{List{"abc", "def"}, 5}, "AA", "abc\tdef\t\n5\n", List{List{"abc", "def"}, List{}}},
        {List{1, List{false, List{1, 2}}}, "AA", "1\nfalse\t1,2\t\n", List{List{}, List{false, "1,2"}}},
        {std::vector{1, 0, -2}, "VI", "1\n0\n-2\n"},
        {std::vector<int>{}, "VI", ""},
        {std::vector{4'000'000'000U}, "VUI", "4000000000\n"},
        {std::vector<double>{1.5, NAN}, "VN", "1.5\n0\n", std::vector{1.5, 0.0}},
        {std::vector<Text>{"abc", std::nullopt}, "VS", "abc\nnull\n"},
        {std::vector{true, false}, "VB", "true\nfalse\n"},
        {Lists<int>{{1, 0}, {}, {0}}, "VVI", "1\t0\t\n\n0\t\n"},
        {Lists<unsigned>{{7}}, "VVUI", "7\t\n"},
        {Lists<double>{{0.25}}, "VVN", "0.25\t\n"},
        {Lists<Text>{{"a", std::nullopt}}, "VVS", "a\tnull\t\n"},
        {Lists<bool>{{false, true}}, "VVB", "false\ttrue\t\n"},
    };
    MySqlLite& so = launch();
    for (std::size_t i = 0; i < cases.size(); ++i) so.data[std::to_string(i)] = cases[i].value;
    so.flush();
    // NaN is unequal even to itself, so a plain comparison of numbers would find a change at every
    // flush.
    EXPECT_FALSE(writes(so)) << "a list with NaN in it must not count as changed for ever";

    MySqlLite& next = launch();
    Rows rows = rowsOf(save);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(rows[std::to_string(i)], Rows::mapped_type(cases[i].text, cases[i].type));
        EXPECT_TRUE(next.data[std::to_string(i)] == cases[i].back.value_or(cases[i].value));
    }
}

TEST(ValueCodec, ReadsTextsThatItDidNotWrite) {
    // Integers are cut towards zero and wrap at 32 bits: 2.9 gives 2, and 4294967297 gives 1,
    // while -1 read as unsigned gives 4294967295. Text that is no number gives 0, and a last line
    // without a line end, here "rest", is dropped. For booleans "null", "undefined" and the empty
    // line are false, but "0" is true. An unknown tag gives an absent value.
    const std::vector<std::pair<StoredValue, SaveValue>> cases{
        {{"2.9\r\n-2.9\nx\n4294967297\n 7 \nrest", "VI"}, std::vector{2, -2, 0, 1, 7}},
        {{"-1\n", "VUI"}, std::vector{4'294'967'295U}},
        {{"\n1e3\n", "VN"}, std::vector{0.0, 1000.0}},
        {{"null\nundefined\n\n0\n", "VB"}, std::vector{false, false, false, true}},
        {{"null\n1\t2\n", "VVI"}, Lists<int>{{}, {1}}},
        {{"1\n", "VX"}, {}},
    };
    for (const auto& [stored, value] : cases) EXPECT_TRUE(decodeValue(stored) == value) << stored.value;
}

TEST_F(Store, AFlushWritesOnlyWhatChanged) {
    MySqlLite& first = launch();
    first.data = {{"flag", 1}, {"generic", List{1}}, {"typed", std::vector{1, 2}}};
    EXPECT_TRUE(writes(first));

    MySqlLite& so = launch();
    EXPECT_EQ(so.getInt("flag"), 1);
    EXPECT_EQ(so.data["never stored"].toInt(), 0);
    // The loaded value is the text "1". The number 1 and true both match it, so neither causes a
    // write.
    so.data["flag"] = 1;
    EXPECT_FALSE(writes(so)) << "the text 1 and the number 1 are one scalar";
    so.data["flag"] = true;
    EXPECT_FALSE(writes(so));
    so.data["flag"] = "1.0";
    EXPECT_TRUE(writes(so)) << "two texts compare letter by letter";
    // The list is changed in place through the pointer, with no assignment to the key; the flush
    // must still notice.
    so.data["typed"].as<std::vector<int>>()->back() = 3;
    EXPECT_TRUE(writes(so));
    EXPECT_EQ(rowsOf(save)["typed"].first, "1\n3\n");
    // Inside lists the comparison is strict, so the text 1 and the number 1 differ.
    EXPECT_FALSE(storesAlike(List{"1"}, List{1}));
}

TEST_F(Store, NullDeletesARowAndErasingAKeyDoesNot) {
    MySqlLite& so = launch();
    so.data = {{"erased", 1}, {"nulled", 2}};
    so.flush();
    so.data.erase("erased");
    so.data["nulled"] = nullptr;
    so.flush();
    // The erased key has left the map but its row remains; only the null removed one.
    EXPECT_THAT(rowsOf(save), ElementsAre(Key("erased")));

    // The same value as before, but its row has been deleted, so it must count as new and be
    // written again.
    so.data["nulled"] = 2;
    so.flush();
    EXPECT_EQ(launch().getInt("nulled"), 2);
}

TEST_F(Store, StoresShareOneFileAndKeepTheirOwnKeys) {
    MySqlLite& so = launch();
    so.data["a"] = 1;
    so.flush();
    EXPECT_EQ(&stores->getLocal("trm"), &so);

    // The rows of this select are left unfetched while another store is opened and flushed on the
    // same file.
    launch().oneSQL().selectAction("select * from etc_data_trm");
    MySqlLite& other = stores->getLocal("other");
    EXPECT_TRUE(other.data.empty());
    other.data["b"] = 2;
    other.flush();
    EXPECT_THAT(rowsOf(save, "other"), ElementsAre(Key("b")));
}

TEST_F(Store, AnUnreadableRowIsLeftAloneUntilItsKeyIsSet) {
    launch();
    // One row has an unknown tag, one has no value and one is sound.
    tamper("INSERT INTO etc_data_trm VALUES ('odd', '1', 'ZZ'), ('void', NULL, 'P'), ('good', '5', 'P')");
    MySqlLite& so = launch();
    EXPECT_TRUE(so.data["odd"].absent());
    // Rows that cannot be read must not be taken for deleted or changed ones.
    EXPECT_FALSE(writes(so));

    so.data["odd"] = 1;
    // The key already has a row, so writing it must replace that row; even 0 must count as a
    // change from the unreadable value.
    so.data["void"] = 0;
    so.flush();
    EXPECT_EQ(page(), "");
    EXPECT_EQ(rowsOf(save), (Rows{{"good", {"5", "P"}}, {"odd", {"1", "P"}}, {"void", {"0", "P"}}}));
}

TEST_F(Store, OnlyTheTwoTimeExpressionsReachTheSqlText) {
    OneSQL& sql = launch().oneSQL();
    // Shaped like an embedded SQL expression, yet it has to come back letter by letter from both
    // an insert and an update.
    const std::string attack = "#(SELECT 'stolen')#";
    sql.execute("CREATE TABLE log (id, at, day, note)");
    sql.insertAction("log", {{"id", 1}, {"at", OneSQL::getTime()}, {"note", attack}});
    sql.insertAction("log", {{"id", 2}});
    sql.insertAction("log", {{"id", 3}});
    // The condition has its own list of values for its placeholders, separate from the columns
    // being set.
    sql.updateAction("log", {{"day", OneSQL::getNow()}, {"note", attack}}, "id = ?", {2});
    sql.deleteAction("log", "id = ?", List{3});

    sql.selectAction("SELECT * FROM log ORDER BY id");
    // Row 3 has been deleted, which leaves the inserted row 1 and the updated row 2.
    ASSERT_EQ(sql.getResultLength(), 2) << page();
    SaveValues inserted = *sql.fetchRow();
    SaveValues updated = *sql.fetchRow();
    EXPECT_FALSE(sql.fetchRow());
    EXPECT_GT(inserted["at"].toNumber(), 1e9);
    EXPECT_THAT(updated["day"].toText(), testing::MatchesRegex("[0-9-]{10} [0-9:]{8}"));
    EXPECT_EQ(inserted["note"].toText(), attack);
    EXPECT_EQ(updated["note"].toText(), attack);
}

TEST_F(Store, TakesTheListedTablesFromTheMaster) {
    const TempFolder installation;
    options.installation = installation.path();
    Database master(installation.path() / "trmDB_Master.db", Database::Mode::create);
    for (const char* sql : {"CREATE TABLE wanted (a)", "CREATE INDEX by_a ON wanted (a)", "CREATE TABLE other (b)",
                            "CREATE UNIQUE INDEX cannot_be_made_twice ON wanted (a)"}) {
        master.run(sql);
    }
    // The second launch finds the copies already in place. Making the unique index again would
    // fail, so an empty error page shows that nothing is copied twice.
    launch({.masterTables = {"wanted"}});
    OneSQL& sql = launch({.masterTables = {"wanted"}}).oneSQL();

    // The store's own tables are left out of the list. The master's table "other" must be missing
    // too, as it was not asked for.
    sql.selectAction("SELECT group_concat(name) AS names FROM sqlite_master WHERE name NOT LIKE '%etc_data%'");
    ASSERT_EQ(page(), "");
    EXPECT_EQ((*sql.fetchRow())["names"].toText(), "wanted,by_a,cannot_be_made_twice");
}

TEST_F(Store, ANewMemoryCardIsOfferedTheBackupFromHome) {
    const TempFolder home;
    const TempFolder card;
    const TempFolder newCard;
    // The guard reads the old HOME when it is created, so it has to stand before the next line. It
    // is declared after the folders and thus restores HOME before they are removed.
    const auto realHome = qScopeGuard([was = qgetenv("HOME")] { qputenv("HOME", was); });
    qputenv("HOME", home.path().c_str());
    MySqlLite& so = launch({.removableStorage = card.path()});
    so.data["kept"] = 1;
    so.flush();
    so.backupEXE();

    // The new card is empty, so the value can only come from the backup; the page offers it and
    // the button accepts.
    launch({.removableStorage = newCard.path()});
    EXPECT_THAT(page(), HasSubstr("SDカードにデータが存在していません"));
    pressButton();
    EXPECT_EQ(launch({.removableStorage = newCard.path()}).getInt("kept"), 1);
    // With removable storage given, the file in the ordinary storage folder is never made.
    EXPECT_FALSE(exists(save));
}

}  // namespace
}  // namespace trm
