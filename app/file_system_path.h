#ifndef MULVO_APP_FILE_SYSTEM_PATH_H
#define MULVO_APP_FILE_SYSTEM_PATH_H

#include <string>

#include <wx/string.h>

// Paths cross between the toolkit and the engine in the file system's own
// encoding (UTF-8 on Linux), so that a folder such as "Camp Grüße ✓" opens
// like any other; a path that encoding cannot hold falls back to UTF-8.
std::string fileSystemPath(const wxString& path);
wxString fromFileSystemPath(const std::string& bytes);

#endif
