#include "runtime/files/indexed_file.hpp"

#include "temp_dir.hpp"

#include <vector>

namespace erp::files::indexed_file_test {
namespace {

// A work record like the fiscal file's: a 65-character sort key and a text.
constexpr std::size_t kKey = 65, kRecord = 80;

std::string record(std::string key, std::string text = "") {
    key.resize(kKey, ' ');
    text.resize(kRecord - kKey, ' ');
    return key + text;
}
std::string key_of(const std::string& rec) {
    std::string k = rec.substr(0, kKey);
    return k.substr(0, k.find_last_not_of(' ') + 1);
}

class IndexedFileTest : public test::TempDirTest {
protected:
    IndexedFile make(bool dups = false) { return IndexedFile(path("LVFWGEFD.idx"), kRecord, {0, kKey, dups}); }

    // Creates the file with these records, in this order; checks each write's status.
    void fill(const std::vector<std::pair<std::string, FileStatus>>& recs, bool dups = false) {
        IndexedFile f = make(dups);
        ASSERT_EQ(f.open(OpenMode::output), FileStatus("00"));
        for (const auto& [r, s] : recs) EXPECT_EQ(f.write(r), s) << r;
        ASSERT_EQ(f.close(), FileStatus("00"));
    }
    // The keys (or whole records) read next from the current position to the end.
    static std::vector<std::string> rest(IndexedFile& f, bool whole = false) {
        std::vector<std::string> out;
        std::string rec(kRecord, ' ');
        FileStatus s;
        while ((s = f.read_next(rec)) == FileStatus("00")) out.push_back(whole ? rec : key_of(rec));
        EXPECT_EQ(s, FileStatus("10"));
        EXPECT_EQ(f.read_next(rec), FileStatus("46"));
        return out;
    }
};

TEST_F(IndexedFileTest, ReadNextGoesInByteOrderOfTheKey) {
    // The order of the fiscal file: "0" < "B" < "C" ... < "Z", digits of the
    // sequence, and Latin-1 letters after ASCII ones.
    fill({{record("C0000" + std::string(50, ' ') + "0000000002", "c2"), "00"},
          {record("Z9999"), "00"},
          {record("00000"), "00"},
          {record("C0000" + std::string(50, ' ') + "0000000001", "c1"), "00"},
          {record("00150\xC9MPRESA"), "00"},
          {record("00150EMPRESA"), "00"},
          {record("00150empresa"), "00"},
          {record("00000"), "22"}});
    IndexedFile f = make();
    ASSERT_EQ(f.open(OpenMode::input), FileStatus("00"));
    EXPECT_EQ(rest(f), (std::vector<std::string>{"00000", "00150EMPRESA", "00150empresa", "00150\xC9MPRESA",
                                                 "C0000" + std::string(50, ' ') + "0000000001",
                                                 "C0000" + std::string(50, ' ') + "0000000002", "Z9999"}));
    EXPECT_EQ(f.close(), FileStatus("00"));
}

TEST_F(IndexedFileTest, StartPositionsReadNext) {
    fill({{record("B"), "00"}, {record("D"), "00"}, {record("F"), "00"}});
    struct Case {
        std::string key;
        StartOp op;
        FileStatus status;
        std::vector<std::string> then;
    } cases[] = {
        {"", StartOp::not_less, "00", {"B", "D", "F"}},  // the lowest key: the copy to the text file
        {"D", StartOp::not_less, "00", {"D", "F"}},
        {"C", StartOp::not_less, "00", {"D", "F"}},
        {"D", StartOp::greater, "00", {"F"}},
        {"D", StartOp::equal, "00", {"D", "F"}},
        {"C", StartOp::equal, "23", {}},
        {"F", StartOp::greater, "23", {}},
        {"G", StartOp::not_less, "23", {}},
    };
    IndexedFile f = make();
    ASSERT_EQ(f.open(OpenMode::input), FileStatus("00"));
    for (const Case& c : cases) {
        EXPECT_EQ(f.start(record(c.key), c.op), c.status) << c.key;
        if (c.status.ok()) {
            EXPECT_EQ(rest(f), c.then) << c.key;
        } else {
            std::string rec(kRecord, ' ');
            EXPECT_EQ(f.read_next(rec), FileStatus("46")) << "no position after a failed start";
        }
    }
}

TEST_F(IndexedFileTest, KeyedReadRewriteDeleteInInputOutput) {
    fill({{record("A", "one"), "00"}, {record("B", "two"), "00"}, {record("C", "three"), "00"}});
    {
        IndexedFile f = make();
        ASSERT_EQ(f.open(OpenMode::io), FileStatus("00"));
        std::string rec = record("B");
        ASSERT_EQ(f.read(rec), FileStatus("00"));
        EXPECT_EQ(rec, record("B", "two"));
        std::string next(kRecord, ' ');
        ASSERT_EQ(f.read_next(next), FileStatus("00"));  // read next follows a keyed read
        EXPECT_EQ(key_of(next), "C");

        std::string missing = record("BB", "keep");
        EXPECT_EQ(f.read(missing), FileStatus("23"));
        EXPECT_EQ(missing, record("BB", "keep"));  // area untouched
        EXPECT_EQ(f.read_next(next), FileStatus("46"));
        EXPECT_EQ(f.write(missing), FileStatus("00"));  // the register-once pattern
        EXPECT_EQ(f.unlock(), FileStatus("00"));
        EXPECT_EQ(f.write(record("BB", "again")), FileStatus("22"));
        EXPECT_EQ(f.rewrite(record("A", "uno")), FileStatus("00"));
        EXPECT_EQ(f.rewrite(record("X", "none")), FileStatus("23"));
        EXPECT_EQ(f.remove(record("C")), FileStatus("00"));
        EXPECT_EQ(f.remove(record("C")), FileStatus("23"));
        ASSERT_EQ(f.close(), FileStatus("00"));
    }
    IndexedFile f = make();
    ASSERT_EQ(f.open(OpenMode::input), FileStatus("00"));  // committed on close
    EXPECT_EQ(rest(f, true), (std::vector<std::string>{record("A", "uno"), record("B", "two"), record("BB", "keep")}));
    f.close();
    ASSERT_EQ(f.open(OpenMode::output), FileStatus("00"));  // output starts anew
    f.close();
    ASSERT_EQ(f.open(OpenMode::input), FileStatus("00"));
    EXPECT_TRUE(rest(f).empty());
}

TEST_F(IndexedFileTest, DuplicatesKeepTheirWritingOrder) {
    fill({{record("K", "1st"), "00"}, {record("A"), "00"}, {record("K", "2nd"), "02"}, {record("K", "3rd"), "02"}},
         true);
    IndexedFile f = make(true);
    ASSERT_EQ(f.open(OpenMode::io), FileStatus("00"));
    std::string rec = record("K");
    ASSERT_EQ(f.read(rec), FileStatus("00"));
    EXPECT_EQ(rec, record("K", "1st"));
    ASSERT_EQ(f.read_next(rec), FileStatus("00"));
    EXPECT_EQ(rec, record("K", "2nd"));
    EXPECT_EQ(f.rewrite(record("K", "2nd*")), FileStatus("00"));  // the record last read
    EXPECT_EQ(f.start(record("A"), StartOp::greater), FileStatus("00"));
    EXPECT_EQ(rest(f, true), (std::vector<std::string>{record("K", "1st"), record("K", "2nd*"), record("K", "3rd")}));
}

TEST_F(IndexedFileTest, OpenAndModeStatuses) {
    IndexedFile f = make();
    std::string rec = record("A");
    EXPECT_EQ(f.open(OpenMode::input), FileStatus("35"));
    EXPECT_EQ(f.open(OpenMode::io), FileStatus("35"));
    EXPECT_EQ(f.open(OpenMode::extend), FileStatus("37"));
    EXPECT_EQ(f.close(), FileStatus("42"));
    EXPECT_EQ(f.read(rec), FileStatus("47"));

    ASSERT_EQ(f.open(OpenMode::output), FileStatus("00"));
    EXPECT_EQ(f.open(OpenMode::output), FileStatus("41"));
    EXPECT_EQ(f.read_next(rec), FileStatus("47"));
    EXPECT_EQ(f.rewrite(rec), FileStatus("49"));
    EXPECT_EQ(f.write(std::string(kRecord - 1, 'x')), FileStatus("44"));
    EXPECT_EQ(f.write(rec), FileStatus("00"));
    f.close();
    ASSERT_EQ(f.open(OpenMode::input), FileStatus("00"));
    EXPECT_EQ(f.write(rec), FileStatus("48"));
    EXPECT_EQ(f.remove(rec), FileStatus("49"));
    f.close();

    // The same file declared with another record or key is refused.
    IndexedFile other(path("LVFWGEFD.idx"), kRecord + 1, {0, kKey, false});
    EXPECT_EQ(other.open(OpenMode::input), FileStatus("39"));
    IndexedFile dups(path("LVFWGEFD.idx"), kRecord, {0, kKey, true});
    EXPECT_EQ(dups.open(OpenMode::io), FileStatus("39"));
    // A file that is no indexed file.
    spit(path("text.txt"), "not a database at all, just some text that is long enough\n");
    IndexedFile text(path("text.txt"), kRecord, {0, kKey, false});
    EXPECT_TRUE(text.open(OpenMode::input).is_error());
    EXPECT_THROW(IndexedFile(path("x"), 10, {5, 6, false}), std::invalid_argument);
}

}  // namespace
}  // namespace erp::files
