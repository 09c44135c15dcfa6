// Stand-ins for library calls, bound by the dynamic linker in front of the
// libraries' own because the program exports them. The first two exist for
// the speed of the results workbook, which libxlsxwriter writes with
// millions of fprintf calls and then deflates; the third keeps its own
// messages off standard error.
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
// - glibc's checked fprintf, which libxlsxwriter (built with fortified
//   calls) uses both to write its XML and to log its failures to standard
//   error ("[ERROR][./src/packager.c:...]: ..."), naming a temporary file the
//   organiser never chose; the library has no switch to turn that off. Its
//   lines to standard error are dropped, since the write's failure is
//   reported once, in the program's words, with the destination; every
//   other call passes on to glibc unchanged.

#include "output/library_stand_ins.h"

#include <dlfcn.h>
#include <minizip/zip.h>
#include <printf.h>
#include <xlsxwriter.h>

#include <cstdarg>
#include <cstdio>

namespace {

using OpenPart = decltype(&zipOpenNewFileInZip4_64);

OpenPart minizipOpenPart() {
    static const OpenPart real =
        reinterpret_cast<OpenPart>(dlsym(RTLD_NEXT, "zipOpenNewFileInZip4_64"));
    return real;
}

// The start of the loaded file that holds this code; null if unknown.
const void* fileHolding(const void* code) {
    Dl_info info;
    return dladdr(code, &info) != 0 ? info.dli_fbase : nullptr;
}

// Whether a call came from libxlsxwriter: only where it is a library of its
// own, told apart from the program (which must go on printing).
bool fromWorkbookLibrary(const void* caller) {
    static const void* const library = fileHolding(reinterpret_cast<const void*>(&workbook_new));
    static const void* const program = fileHolding(reinterpret_cast<const void*>(&fileHolding));
    return library != nullptr && library != program && fileHolding(caller) == library;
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

// glibc's own, behind the stand-in (declared by its headers only for
// fortified builds).
extern "C" int __vfprintf_chk(FILE* stream, int flag, const char* format, va_list arguments);

extern "C" int __fprintf_chk(FILE* stream, int flag, const char* format, ...) {
    if (stream == stderr && fromWorkbookLibrary(__builtin_return_address(0))) return 0;
    va_list arguments;
    va_start(arguments, format);
    const int written = __vfprintf_chk(stream, flag, format, arguments);
    va_end(arguments);
    return written;
}
