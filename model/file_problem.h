#ifndef MULVO_MODEL_FILE_PROBLEM_H
#define MULVO_MODEL_FILE_PROBLEM_H

#include <string>

// A file a run could not use, with the system's reason, which the front
// ends show beside the report: the report's own sentences stay as they
// are, and this tells the organiser what to fix (a missing folder, a
// read-only one, a full disk).
struct FileProblem {
    std::string path;    // as the organiser gave it
    std::string reason;  // such as "Permission denied"
};

inline std::string cannotReadSentence(const FileProblem& problem) {
    return "cannot read " + problem.path + ": " + problem.reason;
}

inline std::string cannotWriteSentence(const FileProblem& problem) {
    return "cannot write " + problem.path + ": " + problem.reason;
}

#endif
