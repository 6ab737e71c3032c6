#include "runtime/files/byte_stream.hpp"

#include "runtime/call/program.hpp"
#include "temp_dir.hpp"

#include <cstring>
#include <filesystem>

namespace erp::files::byte_stream_test {
namespace {

using ByteStreamTest = test::TempDirTest;

TEST_F(ByteStreamTest, WritesAtOffsetsAndReadsBack) {
    ByteStream s;
    ASSERT_EQ(s.create(path("nfe.xml"), Access::read_write), kByteOk);
    const std::string text = "<NFe>a\xE7</NFe>";
    for (std::size_t i = 0; i < text.size(); ++i) ASSERT_EQ(s.write(i, std::span(&text[i], 1)), kByteOk);
    ASSERT_EQ(s.write(1, std::span("X", 1)), kByteOk);  // out of sequence: an earlier offset
    char buf[6] = {};
    ASSERT_EQ(s.read(0, std::span(buf, 5)), kByteOk);
    EXPECT_EQ(std::string(buf, 5), "<XFe>");
    EXPECT_EQ(s.read(text.size() - 2, std::span(buf, 5)), kByteEnd);
    EXPECT_EQ(std::string(buf, 2), "e>");
    ASSERT_EQ(s.close(), kByteOk);
    EXPECT_EQ(slurp(path("nfe.xml")), "<XFe>a\xE7</NFe>");
    EXPECT_EQ(s.close(), kByteNotOpen);
    EXPECT_EQ(s.write(0, std::span("x", 1)), kByteNotOpen);

    ASSERT_EQ(s.create(path("nfe.xml"), Access::write), kByteOk);  // an existing file is emptied
    EXPECT_EQ(s.read(0, std::span(buf, 1)), kByteNoRead);
    s.close();
    EXPECT_EQ(slurp(path("nfe.xml")), "");

    EXPECT_EQ(s.open(path("none.xml"), Access::read), kByteNotFound);
    spit(path("in.xml"), "abc");
    ASSERT_EQ(s.open(path("in.xml"), Access::read), kByteOk);
    EXPECT_EQ(s.write(0, std::span("x", 1)), kByteNoWrite);
    s.close();
}

TEST_F(ByteStreamTest, RenameNeverReplacesAFile) {
    spit(path("a.xml"), "A");
    spit(path("b.xml"), "B");
    std::filesystem::create_directory(path("ESPERA"));
    EXPECT_EQ(rename_file(path("a.xml"), path("b.xml")), kByteExists);
    EXPECT_EQ(slurp(path("a.xml")), "A");
    EXPECT_EQ(slurp(path("b.xml")), "B");
    EXPECT_EQ(rename_file(path("a.xml"), path("ESPERA/a.xml")), kByteOk);
    EXPECT_EQ(slurp(path("ESPERA/a.xml")), "A");
    EXPECT_FALSE(std::filesystem::exists(path("a.xml")));
    EXPECT_EQ(rename_file(path("a.xml"), path("c.xml")), kByteNotFound);
    EXPECT_EQ(rename_file(path("b.xml"), path("ERRO/b.xml")), kByteFailed);  // no such folder
    EXPECT_EQ(slurp(path("b.xml")), "B");
}

// Files made by name in a folder opened once: new files are noted as made by
// the run, an existing file is emptied, and nothing is written through a
// link, at the name or on the way, even after the folder's path is turned
// into a link while the folder is open.
TEST_F(ByteStreamTest, FilesMadeByNameInAnOpenFolder) {
    namespace fs = std::filesystem;
    fs::create_directory(path("NFE"));
    Folder folder;
    ASSERT_EQ(folder.open(path("NFE") + "/"), kByteOk);
    EXPECT_EQ(folder.path(), path("NFE"));

    ByteStream s;
    ASSERT_EQ(s.create_in(folder, "a.xml", Access::write), kByteOk);
    ASSERT_EQ(s.write(0, std::span("<NFe/>", 6)), kByteOk);
    ASSERT_EQ(s.close(), kByteOk);
    EXPECT_EQ(slurp(path("NFE/a.xml")), "<NFe/>");
    EXPECT_TRUE(created_by_this_process(path("NFE/a.xml")));

    spit(path("NFE/old.xml"), "earlier");  // not made by the run: emptied, not noted
    ASSERT_EQ(s.create_in(folder, "old.xml", Access::write), kByteOk);
    s.close();
    EXPECT_EQ(slurp(path("NFE/old.xml")), "");
    EXPECT_FALSE(created_by_this_process(path("NFE/old.xml")));

    for (const char* bad : {"", ".", "..", "sub/a.xml"}) EXPECT_EQ(s.create_in(folder, bad, Access::write), kByteFailed) << bad;
    fs::create_directory(path("NFE/pasta"));
    EXPECT_EQ(s.create_in(folder, "pasta", Access::write), kByteFailed);

    spit(path("alvo.txt"), "alvo");
    fs::create_symlink(path("alvo.txt"), path("NFE/link.xml"));
    EXPECT_EQ(s.create_in(folder, "link.xml", Access::write), kByteDenied);
    EXPECT_EQ(slurp(path("alvo.txt")), "alvo");

    // The folder's path now leads elsewhere through a link: the open folder
    // is still the one written in.
    fs::rename(path("NFE"), path("NFE-real"));
    fs::create_directory(path("OUTRA"));
    fs::create_directory_symlink(path("OUTRA"), path("NFE"));
    ASSERT_EQ(s.create_in(folder, "b.xml", Access::write), kByteOk);
    s.close();
    EXPECT_TRUE(fs::exists(path("NFE-real/b.xml")));
    EXPECT_FALSE(fs::exists(path("OUTRA/b.xml")));

    // Opening refuses a link on the way, a missing folder and a file.
    Folder other;
    EXPECT_EQ(other.open(path("NFE")), kByteDenied);
    EXPECT_EQ(other.open(path("NENHUMA")), kByteNotFound);
    EXPECT_EQ(other.open(path("alvo.txt")), kByteFailed);
    EXPECT_FALSE(other.is_open());
    EXPECT_EQ(s.create_in(other, "c.xml", Access::write), kByteFailed);
}

// A file finished under a temporary name in an open folder takes its own
// name there, over an earlier file of that name, and the record of files
// made follows it; a link or a folder at either name is refused and left as
// it is, and the folder opened stays the one renamed in after its path is
// swapped for a link.
TEST_F(ByteStreamTest, FilesNamedAgainInsideAnOpenFolder) {
    namespace fs = std::filesystem;
    fs::create_directory(path("NFE"));
    Folder folder;
    ASSERT_EQ(folder.open(path("NFE")), kByteOk);
    ByteStream s;
    ASSERT_EQ(s.create_in(folder, "a.xml.tmp", Access::write), kByteOk);
    ASSERT_EQ(s.write(0, std::span("novo", 4)), kByteOk);
    ASSERT_EQ(s.close(), kByteOk);
    spit(path("NFE/a.xml"), "antigo");
    ASSERT_EQ(folder.replace("a.xml.tmp", "a.xml"), kByteOk);
    EXPECT_EQ(slurp(path("NFE/a.xml")), "novo");
    EXPECT_FALSE(fs::exists(path("NFE/a.xml.tmp")));
    EXPECT_TRUE(created_by_this_process(path("NFE/a.xml")));
    EXPECT_FALSE(created_by_this_process(path("NFE/a.xml.tmp")));

    spit(path("alvo.txt"), "alvo");
    spit(path("NFE/b.tmp"), "b");
    fs::create_symlink(path("alvo.txt"), path("NFE/link.xml"));
    fs::create_directory(path("NFE/pasta.xml"));
    const struct {
        const char* from;
        const char* to;
        int rc;
    } cases[] = {
        {"b.tmp", "link.xml", kByteDenied},   // a link at the new name
        {"b.tmp", "pasta.xml", kByteDenied},  // a folder at the new name
        {"link.xml", "c.xml", kByteDenied},   // a link as the file
        {"nada.tmp", "c.xml", kByteNotFound},
        {"b.tmp", "../c.xml", kByteFailed},
        {"b.tmp", "..", kByteFailed},
        {"", "c.xml", kByteFailed},
    };
    for (const auto& c : cases) EXPECT_EQ(folder.replace(c.from, c.to), c.rc) << c.from << " -> " << c.to;
    EXPECT_EQ(slurp(path("NFE/b.tmp")), "b");
    EXPECT_EQ(slurp(path("alvo.txt")), "alvo");
    EXPECT_TRUE(fs::is_symlink(path("NFE/link.xml")));
    EXPECT_FALSE(fs::exists(path("c.xml")));

    fs::rename(path("NFE"), path("NFE-real"));
    fs::create_directory(path("OUTRA"));
    fs::create_directory_symlink(path("OUTRA"), path("NFE"));
    ASSERT_EQ(folder.replace("b.tmp", "b.xml"), kByteOk);
    EXPECT_EQ(slurp(path("NFE-real/b.xml")), "b");
    EXPECT_TRUE(fs::is_empty(path("OUTRA")));

    Folder closed;
    EXPECT_EQ(closed.replace("b.xml", "c.xml"), kByteFailed);
}

// The routines by name, with the argument fields of the programs that call them.
class ByName : public ByteStreamTest {
protected:
    void SetUp() override {
        ByteStreamTest::SetUp();
        register_byte_stream_routines();
        register_byte_stream_routines();  // a second registration does nothing
    }
    // A path field of 256 characters ended by a zero byte, with Windows separators.
    std::string field(const std::string& name) {
        std::string f = dir_.string() + "\\" + name;
        f.push_back('\0');
        f.resize(256, 'g');  // what follows the zero byte does not count
        return f;
    }
};

TEST_F(ByName, CreateWriteByteByByteCloseAndRename) {
    std::string p = field("NFe1.XML");
    char access[1] = {2}, deny[1] = {0}, device[1] = {0}, handle[4] = {'x', 'x', 'x', 'x'};
    ASSERT_EQ(call("CBL_CREATE_FILE", p, access, deny, device, handle), 0);
    char offset[8] = {}, count[4] = {0, 0, 0, 1}, flags[1] = {0}, byte[1];
    for (char c : std::string("<x>")) {
        byte[0] = c;
        ASSERT_EQ(call("CBL_WRITE_FILE", handle, offset, count, flags, byte), 0);
        ++offset[7];
    }
    ASSERT_EQ(call("CBL_CLOSE_FILE", handle), 0);
    EXPECT_EQ(slurp(path("NFe1.XML")), "<x>");
    // A closed handle reaches no file.
    EXPECT_EQ(call("CBL_WRITE_FILE", handle, offset, count, flags, byte), kByteNotOpen);
    EXPECT_EQ(call("CBL_CLOSE_FILE", handle), kByteNotOpen);

    // A failed create leaves a zero handle, on which writes are refused.
    std::string bad = field("no\\folder\\x.XML");
    EXPECT_NE(call("CBL_CREATE_FILE", bad, access, deny, device, handle), 0);
    EXPECT_EQ(std::string(handle, 4), std::string(4, '\0'));
    EXPECT_EQ(call("CBL_WRITE_FILE", handle, offset, count, flags, byte), kByteNotOpen);

    // A count beyond the buffer passed is refused, not read past.
    char read_mode[1] = {'1'};  // a digit works as well as the binary value
    ASSERT_EQ(call("CBL_OPEN_FILE", p, read_mode, deny, device, handle), 0);
    char big_count[4] = {0, 0, 1, 0};
    std::memset(offset, 0, sizeof offset);
    EXPECT_EQ(call("CBL_READ_FILE", handle, offset, big_count, flags, byte), kByteFailed);
    char three[4] = {0, 0, 0, 3}, buf[3];
    ASSERT_EQ(call("CBL_READ_FILE", handle, offset, three, flags, buf), 0);
    EXPECT_EQ(std::string(buf, 3), "<x>");
    call("CBL_CLOSE_FILE", handle);

    std::filesystem::create_directory(path("ESPERA"));
    std::string to = field("ESPERA\\NFe1.XML");
    char two_bytes[2] = {};
    EXPECT_EQ(call("CBL_RENAME_FILE", p, to, two_bytes), 0);
    EXPECT_EQ(slurp(path("ESPERA/NFe1.XML")), "<x>");
}

}  // namespace
}  // namespace erp::files
