// Two stand-ins for library calls, bound by the dynamic linker in front of
// the libraries' own because the program exports them. Each exists for the
// speed of the results workbook, which libxlsxwriter writes with millions
// of fprintf calls and then deflates.
//
// - minizip's call that opens a zip part: Debian's libxlsxwriter deflates
//   every part at zlib's default level and offers no other. This one opens
//   the part in minizip's own code at zlib's fastest level, which makes the
//   file a little larger and its deflating several times quicker. Every
//   other argument passes through untouched.
// - glibc's calls that register printf extensions: libquadmath, which the
//   optimisation libraries bring in, registers its __float128 conversions
//   when it is loaded, and from then on glibc formats every printf of the
//   process by its slow general path. Nothing here prints a __float128, so
//   the registrations are refused (-1, as glibc answers a failed one), and
//   libquadmath, seeing the first fail, makes no more.

#include "output/library_stand_ins.h"

#include <dlfcn.h>
#include <minizip/zip.h>
#include <printf.h>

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

extern "C" int register_printf_type(printf_va_arg_function*) noexcept { return -1; }

extern "C" int register_printf_modifier(const wchar_t*) noexcept { return -1; }

extern "C" int register_printf_specifier(int, printf_function*,
                                         printf_arginfo_size_function*) noexcept {
    return -1;
}
