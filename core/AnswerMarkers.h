#pragma once

// The answer area of a problem (which option was chosen, which markers show, the result labels),
// stored in every problem-file record right after the template's block. The problem file writes
// and reads it through this interface; the session of the problem on display (ProblemSession)
// implements it, and the window draws the session.

namespace marovin {

class CFile;

class AnswerMarkers {
public:
    virtual ~AnswerMarkers() = default;

    // Writes the block at the file's current position.
    virtual void FileOutFormState(CFile& file) = 0;
    // Reads the block from the file's current position, so the position always ends after it;
    // only with setState are the values applied to the window.
    virtual void FileInFormState(CFile& file, bool setState) = 0;
};

} // namespace marovin
