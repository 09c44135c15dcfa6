// The results workbook's zip parts are deflated by Debian's libxlsxwriter
// through the system's minizip, at zlib's default level and with no way to
// ask for another. On a big camp that default costs most of the time the
// workbook takes. The program therefore carries its own definition of the
// one minizip call that opens a part: the dynamic linker binds
// libxlsxwriter to it, and it opens the part in minizip's own code with
// zlib's fastest level, which makes the file a little larger and several
// times quicker to write. Every other argument passes through untouched.

#include "output/zip_level.h"

#include <dlfcn.h>
#include <minizip/zip.h>

namespace {

using OpenPart = decltype(&zipOpenNewFileInZip4_64);

OpenPart minizipOpenPart() {
    static const OpenPart real =
        reinterpret_cast<OpenPart>(dlsym(RTLD_NEXT, "zipOpenNewFileInZip4_64"));
    return real;
}

}  // namespace

bool workbookZipWriterFound() { return minizipOpenPart() != nullptr; }

extern "C" int zipOpenNewFileInZip4_64(zipFile file, const char* filename,
                                       const zip_fileinfo* zipfi, const void* extrafield_local,
                                       uInt size_extrafield_local, const void* extrafield_global,
                                       uInt size_extrafield_global, const char* comment,
                                       int method, int level, int raw, int windowBits,
                                       int memLevel, int strategy, const char* password,
                                       uLong crcForCrypting, uLong versionMadeBy,
                                       uLong flagBase, int zip64) {
    OpenPart real = minizipOpenPart();
    if (!real) return ZIP_INTERNALERROR;
    if (method == Z_DEFLATED && level == Z_DEFAULT_COMPRESSION) level = Z_BEST_SPEED;
    return real(file, filename, zipfi, extrafield_local, size_extrafield_local,
                extrafield_global, size_extrafield_global, comment, method, level, raw,
                windowBits, memLevel, strategy, password, crcForCrypting, versionMadeBy,
                flagBase, zip64);
}
