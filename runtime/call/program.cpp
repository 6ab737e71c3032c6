#include "runtime/call/program.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>
#include <fmt/format.h>

namespace erp {

struct Registry::Entry {
    std::string path;
    ProgramFactory factory;            // empty for a path known only as a fake
    std::unique_ptr<Program> instance;  // the loaded program, kept between calls
    // The loaded program's declaration, read once when it is loaded: a
    // program's parameter list is fixed for the life of its instance.
    std::span<const std::size_t> decl;
    bool whole = false;
    // When set, stands in for the program. Held on the heap so that a fake
    // replaced or removed while it runs (a fake ending its own scope) is
    // kept, in `retired`, until its call returns: calls use it in place,
    // never through a copy.
    std::unique_ptr<FakeFn> fake;
    std::vector<std::unique_ptr<FakeFn>> retired;
    int fakes_running = 0;              // fake calls of this entry now on the stack
    int running = 0;                    // calls of this entry now on the stack
    bool cancel_pending = false;        // cancelled while running: drop on return

    void load() {
        instance = factory();
        decl = instance->parameters();
        whole = instance->whole_arguments();
    }
    // Drops the fake in place, or keeps it until its running calls return.
    void retire_fake() {
        if (!fake) return;
        if (fakes_running > 0) retired.push_back(std::move(fake));
        fake.reset();
    }
};

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

Registry::Entry* Registry::find(std::string_view path) const {
    const auto address = reinterpret_cast<std::uintptr_t>(path.data());
    Recent& recent = recent_[(address ^ (address >> 6)) % kRecent];
    if (recent.entry && recent.text == path.data() && recent.size == path.size() &&
        recent.entry->path == path)
        return recent.entry;
    const auto it = index_.find(path);
    if (it == index_.end()) return nullptr;
    recent = {path.data(), path.size(), it->second};
    return it->second;
}

Registry::Entry& Registry::make_entry(std::string path) {
    auto e = std::make_unique<Entry>();
    e->path = std::move(path);
    Entry& made = *e;
    entries_.push_back(std::move(e));
    index_.emplace(std::string_view(made.path), &made);
    return made;
}

Registry::Entry& Registry::resolve(std::string_view path) {
    if (Entry* e = find(path)) return *e;
    return make_entry(std::string(path));
}

void Registry::add(std::string path, ProgramFactory factory) {
    if (Entry* e = find(path)) {
        if (e->factory) throw CallError(fmt::format("programa registrado duas vezes: {}", path));
        e->factory = std::move(factory);
        return;
    }
    make_entry(std::move(path)).factory = std::move(factory);
}

bool Registry::known(std::string_view path) const {
    const Entry* e = find(path);
    return e && (e->factory || e->fake);
}

bool Registry::loaded(std::string_view path) const {
    const Entry* e = find(path);
    return e && e->instance;
}

std::vector<std::string> Registry::paths() const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e->factory) out.push_back(e->path);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::size_t> Registry::declared_parameters(std::string_view path) {
    Entry* e = find(path);
    if (!e || !e->factory) throw CallError(fmt::format("programa não encontrado: {}", path));
    if (!e->instance) e->load();
    return {e->decl.begin(), e->decl.end()};
}

namespace {
// Fills `cut` (decl.size() views) with each argument cut to its declared
// width, after checking it is long enough.
void check_args(std::string_view path, std::span<const std::size_t> decl, Args args, bool whole,
                std::span<ArgView> cut) {
    if (args.size() < decl.size())
        throw CallError(fmt::format("chamada de {} com {} argumento(s); o programa declara {}",
                                    path, args.size(), decl.size()));
    for (std::size_t i = 0; i < decl.size(); ++i) {
        if (args[i].data == nullptr || args[i].size < decl[i])
            throw CallError(fmt::format("chamada de {}: argumento {} tem {} byte(s); o programa declara {}",
                                        path, i + 1, args[i].size, decl[i]));
        cut[i] = whole ? args[i] : ArgView{args[i].data, decl[i]};
    }
    for (std::size_t i = decl.size(); i < cut.size(); ++i) cut[i] = args[i];
}

// Programs declare a handful of parameters: their cut views live on the
// stack, and only a longer list takes the heap. The slots are left
// unset (zeroing them cost more than the rest of the call); check_args
// writes every slot the program gets.
constexpr std::size_t kInlineArgs = 16;
union InlineArgs {
    InlineArgs() {}
    ArgView views[kInlineArgs];
};

// Counts the entry as running for the length of a call. When the outermost
// call ends, normally or by an exception, a cancel made meanwhile takes
// effect, so the next call starts afresh.
template <class E>
struct RunningGuard {
    E& e;
    explicit RunningGuard(E& entry) : e(entry) { ++e.running; }
    ~RunningGuard() {
        if (--e.running == 0 && e.cancel_pending) {
            e.cancel_pending = false;
            e.instance.reset();
        }
    }
};
// Counts a fake's calls of the entry; when the outermost returns, the fakes
// replaced or removed meanwhile go.
template <class E>
struct FakeRunningGuard {
    E& e;
    explicit FakeRunningGuard(E& entry) : e(entry) { ++e.fakes_running; }
    ~FakeRunningGuard() {
        if (--e.fakes_running == 0 && !e.retired.empty()) e.retired.clear();
    }
};
}  // namespace

int Registry::call(std::string_view path, Args args) {
    Entry* e = find(path);
    if (!e) throw CallError(fmt::format("programa não encontrado: {}", path));
    return call(*e, args);
}

int Registry::call(Entry& e, Args args) {
    if (e.fake) {
        // In place: a fake that removes itself while it runs is kept until
        // it returns.
        FakeFn& fn = *e.fake;
        FakeRunningGuard<Entry> guard(e);
        return fn(args);
    }
    if (!e.instance) {
        if (!e.factory) throw CallError(fmt::format("programa não encontrado: {}", e.path));
        e.load();
    }
    Program* p = e.instance.get();
    const auto decl = e.decl;
    // The usual call: each declared argument at its declared width. The
    // caller's views go to the program as they are, with no cut copies.
    if (!e.whole && args.size() >= decl.size()) {
        bool exact = true;
        for (std::size_t i = 0; i < decl.size(); ++i)
            exact = exact && args[i].data != nullptr && args[i].size == decl[i];
        if (exact) {
            RunningGuard<Entry> guard(e);
            return p->run(args.first(decl.size()));
        }
    }
    // A program taking its arguments whole gets every argument the caller
    // passed: its declaration is only the least it accepts, in number as in
    // width.
    const bool whole = e.whole;
    const std::size_t n = whole ? std::max(decl.size(), args.size()) : decl.size();
    InlineArgs inline_cut;
    std::span<ArgView> cut(inline_cut.views, std::min(n, kInlineArgs));
    std::vector<ArgView> heap_cut;
    if (n > kInlineArgs) [[unlikely]] {
        heap_cut.resize(n);
        cut = heap_cut;
    }
    check_args(e.path, decl, args, whole, cut);
    RunningGuard<Entry> guard(e);
    return p->run(Args(cut));
}

void Registry::cancel(std::string_view path) {
    Entry* e = find(path);
    if (!e) return;
    if (e->running > 0) {
        e->cancel_pending = true;  // still on the call chain: drop when it returns
        return;
    }
    e->instance.reset();
}

Registry::FakeFn Registry::install_fake(std::string path, FakeFn fn) {
    Entry* e = find(path);
    if (!e) e = &make_entry(std::move(path));
    // The fake replaced is handed back as a copy: the one in place may be
    // running.
    FakeFn previous = e->fake ? *e->fake : FakeFn();
    e->retire_fake();
    if (fn) e->fake = std::make_unique<FakeFn>(std::move(fn));
    return previous;
}

void Registry::remove_fake(std::string_view path) {
    if (Entry* e = find(path)) e->retire_fake();
}

bool ResolvedProgram::faked() const { return entry_->fake != nullptr; }

std::string program_path(std::string_view dir, std::string_view id) {
    if (dir.empty()) return fmt::format("PGMS\\{}.DLL", id);
    return fmt::format("PGMS\\{}\\{}.DLL", dir, id);
}

namespace program_local {
namespace {

// The installation's routine paths, read once from the file the build makes
// (one path a line); empty when no file is named, and then every path passes.
const std::set<std::string>& catalogue() {
    static const std::set<std::string> paths = [] {
        std::set<std::string> read;
        const char* file = std::getenv("ERP_ROUTINE_CATALOGUE");
        if (file == nullptr || *file == '\0') return read;
        std::ifstream in(file);
        if (!in) throw std::logic_error(std::string("catálogo de rotinas ilegível: ") + file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) read.insert(line);
        return read;
    }();
    return paths;
}

const std::string& registered(const std::string& path) {
    const auto& known = catalogue();
    if (!known.empty() && !Registry::instance().known(path) && !known.contains(path))
        throw std::logic_error("fake de uma rotina que nenhum programa registra: " + path);
    return path;
}

}  // namespace
}  // namespace program_local

ScopedFake::ScopedFake(std::string path, Registry::FakeFn fn)
    : path_(program_local::registered(path)),
      previous_(Registry::instance().install_fake(path_, std::move(fn))) {}

ScopedFake::ScopedFake(std::string path, Registry::FakeFn fn, UnregisteredPath)
    : path_(std::move(path)), previous_(Registry::instance().install_fake(path_, std::move(fn))) {}

ScopedFake::~ScopedFake() {
    if (previous_)
        Registry::instance().install_fake(path_, std::move(previous_));
    else
        Registry::instance().remove_fake(path_);
}

namespace program_local {
namespace {

Registry::FakeFn recorder(std::shared_ptr<std::vector<RecordedCall>> calls, std::string path,
                          Registry::FakeFn on_call) {
    return [calls = std::move(calls), path = std::move(path), on_call = std::move(on_call)](Args args) {
        RecordedCall rec{path, {}};
        for (const ArgView& a : args) rec.args.emplace_back(a.data, a.size);
        calls->push_back(std::move(rec));
        return on_call ? on_call(args) : 0;
    };
}

}  // namespace
}  // namespace program_local

RecordingFake::RecordingFake(std::string path, Registry::FakeFn on_call)
    : calls_(std::make_shared<std::vector<RecordedCall>>()),
      fake_(path, program_local::recorder(calls_, path, std::move(on_call))) {}

RecordingFake::RecordingFake(std::string path, UnregisteredPath, Registry::FakeFn on_call)
    : calls_(std::make_shared<std::vector<RecordedCall>>()),
      fake_(path, program_local::recorder(calls_, path, std::move(on_call)), unregistered_path) {}

}  // namespace erp
