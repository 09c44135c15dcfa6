#ifndef MULVO_OUTPUT_TEMP_NAMES_H
#define MULVO_OUTPUT_TEMP_NAMES_H

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

// The name of the private folder a write works in: ".mulvo-PID-XXXXXX",
// hidden, with the writing process's id, so that a later run can tell
// whether its writer is gone, and six random letters and digits, so that
// no one can take the name beforehand.
std::string privateFolderName(pid_t pid, std::string_view randomPart);
// Six random letters and digits, from the system's random source.
std::string randomNamePart();

// What a name this program left behind holds.
struct LeftoverName {
    pid_t pid = 0;
    bool isFolder = false;  // a private folder; otherwise an older version's file
};

// A name this program's writes use, or once used (".mulvo-PID-SERIAL.tmp",
// a file beside the destination): nothing for any other name.
std::optional<LeftoverName> leftoverName(std::string_view name);

#endif
