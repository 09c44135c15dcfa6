/*
 * Both directions take an empty conversion result as failure.
 */
#include "app/file_system_path.h"

std::string fileSystemPath(const wxString& path) {
    wxScopedCharBuffer bytes = path.fn_str();
    // An empty path skips the fallback, since its empty result is right.
    if (!path.empty() && bytes.length() == 0) bytes = path.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

wxString fromFileSystemPath(const std::string& bytes) {
    wxString path(bytes.c_str(), *wxConvFileName);
    return path.empty() ? wxString::FromUTF8(bytes) : path;
}
