// libcsv's functions the spreadsheet reader calls, opened with the library at the first call.
#include "platform/lazy/LazyLibrary.h"

#include <csv.h>

// Defines libcsv's parser functions under their own names, each passing its call on to the
// library, which the first call opens and whose function addresses are then kept.
NUVRI_LAZY_LIBRARY(libcsv)

namespace {

using FieldDone = void (*)(void*, size_t, void*);
using RowDone = void (*)(int, void*);

} // namespace

// The parser struct stays the caller's and passes through by pointer. The callbacks given to
// csv_parse and csv_fini go on unchanged too.
NUVRI_LAZY_FUNCTION(libcsv(), int, csv_init, (struct csv_parser * a, unsigned char b), (a, b))
NUVRI_LAZY_FUNCTION(libcsv(), void, csv_set_delim, (struct csv_parser * a, unsigned char b), (a, b))
NUVRI_LAZY_FUNCTION(libcsv(), size_t, csv_parse,
                    (struct csv_parser * a, const void* b, size_t c, FieldDone d, RowDone e, void* f),
                    (a, b, c, d, e, f))
NUVRI_LAZY_FUNCTION(libcsv(), int, csv_fini, (struct csv_parser * a, FieldDone b, RowDone c, void* d), (a, b, c, d))
NUVRI_LAZY_FUNCTION(libcsv(), void, csv_free, (struct csv_parser * a), (a))
