// Runs that overlap: each in a process of its own with a session of its
// own on the test database, all let go at the same moment, as several users
// starting the same batch program at once would.
#pragma once

#include <pthread.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"

namespace erp::testing {

// The session handles a run gets, ready to pass by reference.
struct RunSession {
    char env[4] = {};
    char conn[4] = {};
};

// Starts `count` processes; each opens its own session on `config`, waits
// until all are started, runs `body(index, session)` and ends with its
// answer (0 to 255). Answers each process's exit status, -1 for one that
// did not end normally (or could not open its session: 254).
inline std::vector<int> run_overlapping(const db::ConnectionConfig& config, std::size_t count,
                                        const std::function<int(std::size_t, RunSession&)>& body) {
    int gate[2];
    if (::pipe(gate) != 0) return std::vector<int>(count, -1);
    std::vector<pid_t> children;
    for (std::size_t i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(gate[1]);
            db::Connection c = db::connect(config);
            char byte;
            while (::read(gate[0], &byte, 1) > 0) {
            }
            if (!c.ok()) ::_exit(254);
            RunSession s;
            db::store_id(s.env, c.env);
            db::store_id(s.conn, c.conn);
            const int answer = body(i, s);
            db::disconnect(c.env, c.conn);
            ::_exit(answer & 0xff);
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);  // every child reads the end of the gate at once
    std::vector<int> status;
    for (pid_t pid : children) {
        int st = 0;
        if (pid < 0 || ::waitpid(pid, &st, 0) != pid || !WIFEXITED(st)) status.push_back(-1);
        else status.push_back(WEXITSTATUS(st));
    }
    return status;
}

// A meeting point of the overlapping runs: made before run_overlapping (in
// memory the processes share), each run waits at it until `count` runs
// have come, so that a test can make every run reach one step before any
// goes on (all have read what they will claim before any claims it).
class SharedBarrier {
public:
    explicit SharedBarrier(unsigned count) {
        void* m = ::mmap(nullptr, sizeof(pthread_barrier_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS,
                         -1, 0);
        if (m == MAP_FAILED) return;
        barrier_ = static_cast<pthread_barrier_t*>(m);
        pthread_barrierattr_t attr;
        pthread_barrierattr_init(&attr);
        pthread_barrierattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
        pthread_barrier_init(barrier_, &attr, count);
        pthread_barrierattr_destroy(&attr);
    }
    ~SharedBarrier() {
        if (!barrier_) return;
        pthread_barrier_destroy(barrier_);
        ::munmap(barrier_, sizeof(pthread_barrier_t));
    }
    SharedBarrier(const SharedBarrier&) = delete;
    SharedBarrier& operator=(const SharedBarrier&) = delete;

    void wait() {
        if (barrier_) pthread_barrier_wait(barrier_);
    }

private:
    pthread_barrier_t* barrier_ = nullptr;
};

}  // namespace erp::testing
