// Call by name: programs with one entry, by-reference arguments, kept loaded
// until cancelled.
//
// A program is a class deriving from erp::Program. Its members are its
// working storage: the registry creates it on the first call of its path and
// keeps it, so the storage keeps its values between calls, until cancel()
// destroys it.
//
// Arguments travel as views on the caller's own fields (pointer and length):
// the callee reads and writes the caller's bytes. A program declares the width
// of each parameter; the registry refuses a call with fewer arguments than
// declared or with an argument shorter than its declaration, before the
// program runs. A longer argument is accepted (callers sometimes pass a wider
// field) and the program sees only its declared leading bytes.
//
// A path is found through a hash index, so a call costs the same whatever
// the number of registered programs, and a call site that names its program
// with a constant (the reader form's numeric converter, called for every
// numeric column of every row) finds it again without hashing the name.
// A call site that calls one program many times can resolve its path once
// (erp::ResolvedProgram) and call through that, with no search at all.
// The registry serves one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace erp {

// One by-reference argument: the caller's bytes.
struct ArgView {
    char* data = nullptr;
    std::size_t size = 0;

    std::string_view str() const { return {data, size}; }
    std::span<char> bytes() const { return {data, size}; }
};

using Args = std::span<const ArgView>;

// Thrown when a call cannot be made: unknown name, too few arguments, an
// argument shorter than its declaration. The message says which.
class CallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Program {
public:
    virtual ~Program() = default;
    // Widths of the declared parameters, in order. Checked before run().
    virtual std::span<const std::size_t> parameters() const = 0;
    // The entry. Args holds exactly parameters().size() views, each cut to
    // its declared width (for a program taking its arguments whole: every
    // argument of the call, uncut). Returns the program's return code.
    virtual int run(Args args) = 0;
    // True for a program whose declaration is only the least it accepts: its
    // arguments reach run() whole, at the caller's length (the screen manager
    // takes each screen program's own data block), and all of them, however
    // many more the caller passed (a routine that serves callers with
    // argument lists of different lengths tells them apart by the number).
    virtual bool whole_arguments() const { return false; }
};

// Makes an ArgView from anything that is a block of bytes: a field type
// (has data() and size()), a char array, or an ArgView itself.
template <class T>
ArgView arg(T& field) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, ArgView>) {
        return field;
    } else if constexpr (std::is_array_v<T>) {
        static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>,
                      "only char arrays are byte blocks");
        return ArgView{field, sizeof(T)};
    } else {
        return ArgView{reinterpret_cast<char*>(field.data()), field.size()};
    }
}

using ProgramFactory = std::function<std::unique_ptr<Program>()>;

// One recorded call of a recording fake.
struct RecordedCall {
    std::string path;
    std::vector<std::string> args;  // each argument's bytes as they came in
};

class ResolvedProgram;

class Registry {
public:
    static Registry& instance();

    // Registers a program under its call path ("PGMS\\STDR\\..." as the
    // callers write it). Registering a path twice is a programming error.
    void add(std::string path, ProgramFactory factory);
    bool known(std::string_view path) const;

    // Calls the program registered under path. Throws CallError when the
    // path is unknown or the arguments do not fit the declaration.
    int call(std::string_view path, Args args);

    // Destroys the loaded instance, if any: the next call starts afresh.
    void cancel(std::string_view path);
    bool loaded(std::string_view path) const;

    // Test support: while a fake is installed it replaces whatever is
    // registered under its path (or stands for a path not registered).
    // install_fake returns the fake it replaces (empty if none), so that a
    // nested fake can put the outer one back.
    using FakeFn = std::function<int(Args)>;
    FakeFn install_fake(std::string path, FakeFn fn);
    void remove_fake(std::string_view path);

    std::vector<std::string> paths() const;

    // The declared parameter widths of a registered program (loading it if
    // it is not loaded yet). Throws CallError for an unknown path or a fake.
    std::vector<std::size_t> declared_parameters(std::string_view path);

private:
    friend class ResolvedProgram;
    Registry() = default;
    // One entry per path ever registered or faked. An entry is never
    // removed nor moved, so a pointer to it stays valid for the whole run:
    // its fake, its loaded instance and its factory are looked at on every
    // call, so a kept pointer always sees the current fake and a cancel.
    struct Entry;
    std::vector<std::unique_ptr<Entry>> entries_;
    // Path (as written, case included) to entry; the keys view the entries'
    // own path strings.
    std::unordered_map<std::string_view, Entry*> index_;
    // The entries last found, by the address and length of the text the
    // caller named them with: a call site naming its program with a
    // constant finds it here without hashing the path. A hit still compares
    // the text with the entry's path, so a reused buffer holding another
    // name falls through to the index.
    struct Recent {
        const char* text = nullptr;
        std::size_t size = 0;
        Entry* entry = nullptr;
    };
    static constexpr std::size_t kRecent = 64;
    mutable Recent recent_[kRecent];
    Entry* find(std::string_view path) const;
    Entry& make_entry(std::string path);
    // The entry of path, made (with no program yet) when the path is unknown.
    Entry& resolve(std::string_view path);
    // The call proper, once the entry is found: the entry is all it needs.
    static int call(Entry& e, Args args);
};

// Calls a program by name with the given fields as arguments.
template <class... F>
int call(std::string_view path, F&... fields) {
    ArgView views[] = {arg(fields)..., ArgView{}};
    return Registry::instance().call(path, Args(views, sizeof...(F)));
}

inline void cancel(std::string_view path) { Registry::instance().cancel(path); }

// A program's path resolved once. A call through it is the call by the path
// without the search: it sees what the path holds when the call is made (a
// fake installed or removed later, a cancel, a program registered later),
// refuses the same arguments, and a path still unknown at the call throws
// the same CallError.
class ResolvedProgram {
public:
    explicit ResolvedProgram(std::string_view path) : entry_(&Registry::instance().resolve(path)) {}
    int call(Args args) const { return Registry::call(*entry_, args); }
    // True while a fake stands in for the program. A caller that keeps the
    // answers of a routine whose outputs depend only on its inputs keeps
    // them only while the program itself answers, so a fake sees every call.
    bool faked() const;

private:
    Registry::Entry* entry_;
};

template <class... F>
int call(const ResolvedProgram& routine, F&... fields) {
    ArgView views[] = {arg(fields)..., ArgView{}};
    return routine.call(Args(views, sizeof...(F)));
}

// Builds the standard call path of a program id: "PGMS\" + dir + "\" + id + ".DLL",
// or "PGMS\" + id + ".DLL" when dir is empty (the standard routines).
std::string program_path(std::string_view dir, std::string_view id);

// Said by a fake that stands for a program this installation does not
// hold (a program of the wider suite a menu names, a path a test makes up).
struct UnregisteredPath {};
inline constexpr UnregisteredPath unregistered_path{};

// Installs a fake for the lifetime of this object; a fake it replaced on the
// same path comes back afterwards. A fake must stand for a program that is
// registered, in this binary or in the installation's catalogue of routine
// paths (the file ERP_ROUTINE_CATALOGUE names, made by the build for the
// tests): a fake of a mistyped path would be called by nobody, and a test
// through it would prove nothing, so it throws std::logic_error. A fake that
// means a path nothing registers says so with `unregistered_path`.
class ScopedFake {
public:
    ScopedFake(std::string path, Registry::FakeFn fn);
    ScopedFake(std::string path, Registry::FakeFn fn, UnregisteredPath);
    ~ScopedFake();
    ScopedFake(const ScopedFake&) = delete;
    ScopedFake& operator=(const ScopedFake&) = delete;

private:
    std::string path_;
    Registry::FakeFn previous_;
};

// A fake that records every call: program path and each argument's bytes.
// `on_call` may write results into the arguments and choose the return code.
class RecordingFake {
public:
    explicit RecordingFake(std::string path, Registry::FakeFn on_call = {});
    RecordingFake(std::string path, UnregisteredPath, Registry::FakeFn on_call = {});
    const std::vector<RecordedCall>& calls() const { return *calls_; }
    void clear() { calls_->clear(); }

private:
    std::shared_ptr<std::vector<RecordedCall>> calls_;
    ScopedFake fake_;
};

// Registers a program class at start-up. The class needs a default
// constructor and the members parameters() and run().
template <class P>
struct ProgramRegistrar {
    explicit ProgramRegistrar(const char* path) {
        Registry::instance().add(path, [] { return std::make_unique<P>(); });
    }
};

// Helper for programs: a fixed list of parameter widths.
template <std::size_t... W>
struct Params {
    static constexpr std::size_t widths[] = {W...};
    static std::span<const std::size_t> list() { return {widths, sizeof...(W)}; }
};

}  // namespace erp

#define ERP_CONCAT_INNER(a, b) a##b
#define ERP_CONCAT(a, b) ERP_CONCAT_INNER(a, b)
// ERP_REGISTER_PROGRAM(ClassName, "PGMS\\STDR0018.DLL")
// The registrar's name is numbered by __COUNTER__, which never repeats within
// a translation unit: several registrations in one file, or files built
// together as one unit, cannot clash as names made from __LINE__ would.
#define ERP_REGISTER_PROGRAM(Class, path) \
    static const ::erp::ProgramRegistrar<Class> ERP_CONCAT(erp_registrar_, __COUNTER__){path}
