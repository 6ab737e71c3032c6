// The line store of the fiscal file (line_store.hpp).
#include "pgms/TXB/efd/line_store.hpp"

#include <algorithm>
#include <cstring>
#include <queue>
#include <utility>

#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::txb::efd {

namespace line_store_detail {
namespace {

// What a buffered line costs beside its key and text: the tree node and
// the two strings.
constexpr std::size_t kNodeBytes = 112;
// The read-ahead of each run while merging.
constexpr std::size_t kChunkBytes = 32u << 10;

using Lines = std::map<std::string, std::string, std::less<>>;

// One sorted source of the merge: the held lines, the buffer, or a run of
// the work file (records of key length, line length, key, line).
struct Source {
    std::size_t rank = 0;  // filing order: earlier runs first, then buffer, then held
    std::string_view key, line;
    // A map.
    Lines::const_iterator at{}, end{};
    bool from_map = false;
    // A run.
    std::uint64_t offset = 0, stop = 0;
    std::string chunk, key_text, line_text;
    std::size_t pos = 0;
    bool failed = false;

    bool take(files::ByteStream& work, std::size_t n, std::string& out) {
        out.clear();
        while (out.size() < n) {
            if (pos == chunk.size()) {
                if (offset >= stop) return false;
                chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kChunkBytes, stop - offset)));
                if (work.read(offset, chunk) != files::kByteOk) {
                    failed = true;
                    return false;
                }
                offset += chunk.size();
                pos = 0;
            }
            const std::size_t k = std::min(n - out.size(), chunk.size() - pos);
            out.append(chunk, pos, k);
            pos += k;
        }
        return true;
    }

    // Steps to the next line; false at the end (or on a failed read).
    bool next(files::ByteStream& work) {
        if (from_map) {
            if (at == end) return false;
            key = at->first;
            line = at->second;
            ++at;
            return true;
        }
        std::string lengths;
        if (!take(work, 8, lengths)) {
            if (!lengths.empty()) failed = true;
            return false;
        }
        std::uint32_t key_size = 0, line_size = 0;
        std::memcpy(&key_size, lengths.data(), 4);
        std::memcpy(&line_size, lengths.data() + 4, 4);
        if (!take(work, key_size, key_text) || !take(work, line_size, line_text)) {
            failed = true;
            return false;
        }
        key = key_text;
        line = line_text;
        return true;
    }
};

}  // namespace
}  // namespace line_store_detail

std::size_t& LineStore::default_buffer_bytes() {
    static std::size_t bytes = kDefaultBufferBytes;
    return bytes;
}

LineStore::LineStore(std::string work_path) : LineStore(std::move(work_path), default_buffer_bytes()) {}

LineStore::LineStore(std::string work_path, std::size_t buffer_bytes)
    : work_path_(std::move(work_path)), buffer_limit_(buffer_bytes) {}

LineStore::~LineStore() {
    if (runs_.empty() && !work_.is_open()) return;
    work_.close();
    // Only the work file this run made goes.
    if (files::created_by_this_process(work_path_)) files::delete_file(work_path_);
}

LineStore::Added LineStore::add(bool held, std::string key, std::string line) {
    if (held_.contains(key) || buffer_.contains(key)) return Added::duplicate;
    const std::size_t bytes = key.size() + line.size() + line_store_detail::kNodeBytes;
    if (held) {
        held_.emplace(std::move(key), std::move(line));
    } else {
        buffer_.emplace(std::move(key), std::move(line));
        buffer_bytes_ += bytes;
    }
    ++count_;
    if (buffer_bytes_ > buffer_limit_ && !spill()) return Added::work_file_failed;
    return Added::added;
}

bool LineStore::has(const std::string& key) const { return held_.contains(key) || buffer_.contains(key); }

// The buffer as one sorted run at the end of the work file.
bool LineStore::spill() {
    if (!work_.is_open()) {
        if (work_path_.empty() || work_.create(work_path_, files::Access::read_write) != files::kByteOk) return false;
    }
    const std::uint64_t start = work_end_;
    std::string record;
    for (const auto& [key, line] : buffer_) {
        const auto key_size = static_cast<std::uint32_t>(key.size());
        const auto line_size = static_cast<std::uint32_t>(line.size());
        record.assign(reinterpret_cast<const char*>(&key_size), 4);
        record.append(reinterpret_cast<const char*>(&line_size), 4);
        record += key;
        record += line;
        if (work_.write(work_end_, record) != files::kByteOk) return false;
        work_end_ += record.size();
    }
    runs_.push_back({start, work_end_ - start});
    buffer_.clear();
    buffer_bytes_ = 0;
    return true;
}

LineStore::Merged LineStore::merge(const std::function<bool(std::string_view)>& out, std::string& duplicate) {
    using line_store_detail::Source;
    std::vector<Source> sources(runs_.size() + 2);
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        sources[i].rank = i;
        sources[i].offset = runs_[i].offset;
        sources[i].stop = runs_[i].offset + runs_[i].bytes;
    }
    Source& buffered = sources[runs_.size()];
    buffered.rank = runs_.size();
    buffered.from_map = true;
    buffered.at = buffer_.cbegin();
    buffered.end = buffer_.cend();
    Source& held = sources[runs_.size() + 1];
    held.rank = runs_.size() + 1;
    held.from_map = true;
    held.at = held_.cbegin();
    held.end = held_.cend();

    // The smallest key first; of two equal keys, the one filed first.
    const auto later = [&](std::size_t a, std::size_t b) {
        const int c = sources[a].key.compare(sources[b].key);
        return c != 0 ? c > 0 : sources[a].rank > sources[b].rank;
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> queue(later);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].next(work_)) queue.push(i);
        else if (sources[i].failed) return Merged::work_file_failed;
    }
    std::string last;
    bool first = true;
    while (!queue.empty()) {
        const std::size_t i = queue.top();
        queue.pop();
        Source& s = sources[i];
        if (!first && s.key == last) {
            duplicate.assign(s.line);
            return Merged::duplicate;
        }
        first = false;
        last.assign(s.key);
        if (!out(s.line)) return Merged::stopped;
        if (s.next(work_)) queue.push(i);
        else if (s.failed) return Merged::work_file_failed;
    }
    return Merged::done;
}

}  // namespace erp::txb::efd
