#include "runtime/db/batch.hpp"

#include <stdexcept>

#include "runtime/db/odbc.hpp"

namespace erp::db {

BatchCommit::BatchCommit(const DbContext& ctx, CommitPolicy policy) : ctx_(ctx), policy_(policy) {
    if (policy_.unit == CommitPolicy::Unit::Rows && policy_.rows == 0) policy_.rows = 1;
}

// An open unit rolls back with tx_. The staged rows are not touched: their
// queue may be gone already, and its rows were never sent.
BatchCommit::~BatchCommit() = default;

bool BatchCommit::broken() const { return tx_state(ctx_.conn) == TxState::Broken; }

bool BatchCommit::row(const std::function<int()>& body) {
    ++row_;
    if (skip_document_) return false;
    if (!tx_.open()) {
        if (broken()) return false;  // reported when it broke
        if (tx_info(ctx_.conn).depth != 0)
            throw std::logic_error("a batch unit cannot open inside another transaction");
        unit_rows_ = 0;
        unit_first_row_ = row_;
        unit_first_document_ = document_;
        if (staged_) {
            staged_->discard();
            staged_->reset_failure();
        }
        if (!tx_.begin(ctx_)) {
            // Autocommit could not be turned off (reported): the row is not in.
            unit_rows_ = 1;
            fail_unit(-1);
            return false;
        }
    }
    ++unit_rows_;
    int code;
    try {
        code = body();
    } catch (...) {
        fail_unit(-1);
        throw;
    }
    if (code == 0 && staged_ && staged_->failed()) code = staged_->result();
    if (code != 0 || tx_state(ctx_.conn) != TxState::Active) {
        fail_unit(code != 0 ? code : -1);
        return false;
    }
    if (policy_.unit == CommitPolicy::Unit::Rows && unit_rows_ >= policy_.rows) return commit_unit();
    return true;
}

bool BatchCommit::end_document() {
    bool ok = !document_failed_;
    if (policy_.unit == CommitPolicy::Unit::Document && tx_.open()) ok = commit_unit() && ok;
    skip_document_ = false;
    document_failed_ = false;
    ++document_;
    return ok;
}

bool BatchCommit::finish() {
    if (tx_.open()) commit_unit();
    return failures_.empty();
}

bool BatchCommit::commit_unit() {
    if (!tx_.open()) return true;
    if (staged_) {
        staged_->flush();
        if (staged_->failed()) {
            fail_unit(staged_->result());
            return false;
        }
    }
    if (tx_state(ctx_.conn) != TxState::Active) {
        fail_unit(-1);
        return false;
    }
    if (!tx_.commit()) {  // reported; the transaction has ended either way
        fail_unit(-1);
        return false;
    }
    committed_rows_ += unit_rows_;
    ++commits_;
    unit_rows_ = 0;
    return true;
}

void BatchCommit::fail_unit(int code) {
    if (staged_) staged_->discard();
    if (tx_.open()) tx_.rollback();
    failures_.push_back(UnitFailure{unit_first_row_, unit_rows_, unit_first_document_, document_, code});
    unit_rows_ = 0;
    document_failed_ = true;
    if (policy_.unit == CommitPolicy::Unit::Document) skip_document_ = true;
}

}  // namespace erp::db
