// CHK00244, the observation lines of a receiving-note line, read a note at
// a time. A program that asks for the texts of every line of a note, one
// note after the other (the receiving-note print), opens a NoteTextsBatch
// for its run: while it lives, the first call for a note reads the texts of
// all the note's lines (its own "000" and its "ZZZ" too) in one statement,
// and the further calls for the same note, company, unit and session answer
// from that read. Calls for another note read it afresh. Without a batch,
// and for a line key holding a blank, every call reads its line alone. The
// answers are the ones the line's own statement gives.
#pragma once

namespace erp::chk {

class NoteTextsBatch {
public:
    NoteTextsBatch();
    ~NoteTextsBatch();
    NoteTextsBatch(const NoteTextsBatch&) = delete;
    NoteTextsBatch& operator=(const NoteTextsBatch&) = delete;
};

}  // namespace erp::chk
