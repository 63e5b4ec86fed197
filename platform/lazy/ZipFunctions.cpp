// libzip's functions the spreadsheet reader calls, opened with the library at the first call.
#include "platform/lazy/LazyLibrary.h"

#include <zip.h>

// Lists the libzip calls for opening an archive, looking up an entry and reading its bytes. In
// libzip, zip_close and zip_discard both end the archive's life, the latter dropping changes, so
// call just one of them per archive.
NUVRI_LAZY_LIBRARY(libzip)

NUVRI_LAZY_FUNCTION(libzip(), zip_t*, zip_open, (const char* a, int b, int* c), (a, b, c))
NUVRI_LAZY_FUNCTION(libzip(), int, zip_close, (zip_t * a), (a))
NUVRI_LAZY_FUNCTION(libzip(), void, zip_discard, (zip_t * a), (a))
NUVRI_LAZY_FUNCTION(libzip(), int, zip_stat, (zip_t * a, const char* b, zip_flags_t c, zip_stat_t* d), (a, b, c, d))
NUVRI_LAZY_FUNCTION(libzip(), zip_file_t*, zip_fopen, (zip_t * a, const char* b, zip_flags_t c), (a, b, c))
NUVRI_LAZY_FUNCTION(libzip(), zip_int64_t, zip_fread, (zip_file_t * a, void* b, zip_uint64_t c), (a, b, c))
NUVRI_LAZY_FUNCTION(libzip(), int, zip_fclose, (zip_file_t * a), (a))
