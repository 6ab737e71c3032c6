#include "runtime/files/xml_writer.hpp"

#include <filesystem>

#include "temp_dir.hpp"

namespace erp::files::xml_writer_test {
namespace {

TEST(XmlValue, CleansEscapesAndConvertsEachValue) {
    struct Case {
        std::string_view in, out, why;
    } cases[] = {
        {"  A & B  ", "A &amp; B", "blanks around dropped, ampersand escaped"},
        {"<x>", "&lt;x&gt;", "angle brackets escaped"},
        {"A\xC7\xC3O", "A\xC3\x87\xC3\x83O", "Latin-1 becomes UTF-8"},
        {"D\x92\x41GUA", "D&#39;AGUA", "curly apostrophe, escaped as an apostrophe"},
        {"A\x96" "B\x97" "C", "A-B-C", "dashes"},
        {"A\tB\x7F" "C\x81" "D\x01", "A B C D", "controls, DEL and 0x80-0x9F blank; trailing one trimmed"},
        {"   ", "", "blanks only"},
        {"\"q\" 'a'", "&quot;q&quot; &#39;a&#39;", "quotes escaped, never lost"},
        {"AB C\x01                  ", "AB C", "a fixed-width field's trailing blanks, a control among them"},
        {"                  \x81 A  B", "A  B", "a long run of leading blanks"},
        {"                ", "", "blanks only, two runs of eight"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xml_value(c.in), c.out) << c.why;
        EXPECT_EQ(xml_value_blank(c.in), c.out.empty()) << c.why;
    }
    // Bytes that all become blanks: controls, DEL, 0x80-0x9F.
    EXPECT_TRUE(xml_value_blank("\x01\t\x7F\x81         \x9F"));
    EXPECT_FALSE(xml_value_blank("\x01         \x92"));  // a curly apostrophe is kept
}

// Any byte at any place of a long value comes out as it does alone: plain
// text is taken in blocks, so a byte that needs escaping or converting must
// be found wherever it falls in one.
TEST(XmlValue, EveryByteAtEveryPlaceOfALongValue) {
    for (int b = 1; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const std::string alone = xml_value(std::string("a") + byte + "a");
        const std::string out = alone.substr(1, alone.size() - 2);
        for (std::size_t at = 0; at < 40; ++at) {
            std::string in(42, 'a');
            in[1 + at] = byte;
            const std::string want = std::string(1 + at, 'a') + out + std::string(40 - at, 'a');
            ASSERT_EQ(xml_value(in), want) << "byte " << b << " at " << at;
        }
    }
}

using XmlWriterTest = test::TempDirTest;

TEST_F(XmlWriterTest, WritesMarkupAndValuesWithoutLineBreaksInBlocks) {
    XmlWriter w;
    ASSERT_EQ(w.create(path("a.xml")), 0);
    w.markup("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>");
    w.element("b", " S\xE3o Jo\xE3o ");
    w.optional_element("c", "   ");
    w.optional_element("d", "x");
    const std::string big(XmlWriter::kBlock * 2 + 7, 'z');
    w.element("e", big);
    w.markup("</a>");
    ASSERT_EQ(w.close(), 0);
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b>S\xC3\xA3o Jo\xC3\xA3o</b><d>x</d><e>" +
                                 big + "</e></a>";
    EXPECT_EQ(slurp(path("a.xml")), expected);

    // Small pieces across several blocks: none lost or doubled at a block's end.
    XmlWriter many;
    ASSERT_EQ(many.create(path("m.xml")), 0);
    std::string want;
    for (int i = 0; i < 30000; ++i) {
        many.value("a&\xE7 ");
        many.element("t", "<");
        want += "a&amp;\xC3\xA7<t>&lt;</t>";
    }
    EXPECT_EQ(many.size(), want.size());
    ASSERT_EQ(many.close(), 0);
    EXPECT_EQ(slurp(path("m.xml")), want);
}

TEST_F(XmlWriterTest, DiscardRemovesThePartialFileAndAFailedCreateIsReported) {
    XmlWriter w;
    ASSERT_EQ(w.create(path("b.xml")), 0);
    w.markup("<a>");
    w.discard();
    EXPECT_FALSE(std::filesystem::exists(path("b.xml")));

    XmlWriter bad;
    EXPECT_NE(bad.create(path("no/such/folder/c.xml")), 0);
    bad.markup("<a/>");
    EXPECT_NE(bad.close(), 0);
}

}  // namespace
}  // namespace erp::files
