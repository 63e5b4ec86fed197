// SANE's functions the scanner calls, opened with the library at the first call.
#include "platform/lazy/LazyLibrary.h"

#include <sane/sane.h>

// Lists the SANE calls by result type, name, parameters and the same parameters as arguments,
// which must keep the types and order of sane.h. SANE itself wants sane_init before the rest and
// sane_exit last, with handles from sane_open closed by sane_close in between.
NUVRI_LAZY_LIBRARY(sane)

NUVRI_LAZY_FUNCTION(sane(), SANE_Status, sane_init, (SANE_Int * a, SANE_Auth_Callback b), (a, b))
NUVRI_LAZY_FUNCTION(sane(), void, sane_exit, (void), ())
NUVRI_LAZY_FUNCTION(sane(), SANE_Status, sane_get_devices, (const SANE_Device*** a, SANE_Bool b), (a, b))
NUVRI_LAZY_FUNCTION(sane(), SANE_Status, sane_open, (SANE_String_Const a, SANE_Handle* b), (a, b))
NUVRI_LAZY_FUNCTION(sane(), void, sane_close, (SANE_Handle a), (a))
NUVRI_LAZY_FUNCTION(sane(), SANE_Status, sane_get_parameters, (SANE_Handle a, SANE_Parameters* b), (a, b))
NUVRI_LAZY_FUNCTION(sane(), SANE_Status, sane_start, (SANE_Handle a), (a))
NUVRI_LAZY_FUNCTION(sane(), SANE_Status, sane_read, (SANE_Handle a, SANE_Byte* b, SANE_Int c, SANE_Int* d),
                    (a, b, c, d))
NUVRI_LAZY_FUNCTION(sane(), void, sane_cancel, (SANE_Handle a), (a))
