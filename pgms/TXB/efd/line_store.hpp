// The line store of the fiscal file (efd_run.hpp): lines filed under their
// sort keys in any order, given back in key order, in memory of a bounded
// size whatever the month holds.
//
// Block 0's lines are held in memory whole: they are the lines a writer
// looks up by key (a participant, unit, item or nature is registered
// once), and there is one per partner, item or code the month met, not
// one per document. Every other line goes into a sorted buffer; when the
// buffer passes its size, it is written to the work file as one sorted
// run and emptied. The lines come back by merging the runs, the buffer
// and block 0, so the file is the same, byte for byte, as one sorted
// store would give.
//
// A key filed twice is refused as it is filed when the first line stands
// in memory still; one whose first line went to the work file is found by
// the merge, which then stops at the second (filed later) line.
//
// The work file is made beside the text file (its name and ".sort"), only
// once a buffer fills, and deleted when the store goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/files/byte_stream.hpp"

namespace erp::txb::efd {

class LineStore {
public:
    // The buffer's size by default: lines, keys and their bookkeeping.
    static constexpr std::size_t kDefaultBufferBytes = 8u << 20;
    // The size new stores take (tests make it small, so that every run
    // uses the work file).
    static std::size_t& default_buffer_bytes();

    explicit LineStore(std::string work_path);
    LineStore(std::string work_path, std::size_t buffer_bytes);
    ~LineStore();
    LineStore(const LineStore&) = delete;
    LineStore& operator=(const LineStore&) = delete;

    enum class Added : unsigned char { added, duplicate, work_file_failed };
    // Files `line` under `key`; `held` keeps it in memory for good (block
    // 0's lines, which has() finds).
    Added add(bool held, std::string key, std::string line);
    // A line stands under `key` among the held lines or in the buffer.
    bool has(const std::string& key) const;
    std::size_t size() const { return count_; }
    // How many sorted runs went to the work file.
    std::size_t runs() const { return runs_.size(); }

    enum class Merged : unsigned char { done, stopped, duplicate, work_file_failed };
    // Hands every line to `out` in key order; false from `out` stops.
    // `duplicate` gets the second line of a key filed twice.
    Merged merge(const std::function<bool(std::string_view)>& out, std::string& duplicate);

    const std::string& work_path() const { return work_path_; }

private:
    struct Run {
        std::uint64_t offset, bytes;
    };
    bool spill();

    std::string work_path_;
    std::size_t buffer_limit_;
    std::map<std::string, std::string, std::less<>> held_;
    std::map<std::string, std::string, std::less<>> buffer_;
    std::size_t buffer_bytes_ = 0;
    std::size_t count_ = 0;
    files::ByteStream work_;
    std::uint64_t work_end_ = 0;
    std::vector<Run> runs_;
};

}  // namespace erp::txb::efd
