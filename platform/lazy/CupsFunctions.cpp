// libcups's functions the print queue asks, opened with the library at the first call.
#include "platform/lazy/LazyLibrary.h"

#include <cups/cups.h>

// Defines the CUPS calls for jobs, destinations and options under their own names and passes them
// on to the library. Lists that cupsGetJobs2 and cupsGetNamedDest allocate go back through
// cupsFreeJobs and cupsFreeDests, which reach the same loaded library through the shared getter.
NUVRI_LAZY_LIBRARY(cups)

NUVRI_LAZY_FUNCTION(cups(), void, cupsSetServer, (const char* a), (a))
NUVRI_LAZY_FUNCTION(cups(), int, cupsGetJobs2, (http_t * a, cups_job_t** b, const char* c, int d, int e),
                    (a, b, c, d, e))
NUVRI_LAZY_FUNCTION(cups(), void, cupsFreeJobs, (int a, cups_job_t* b), (a, b))
NUVRI_LAZY_FUNCTION(cups(), ipp_status_t, cupsCancelJob2, (http_t * a, const char* b, int c, int d),
                    (a, b, c, d))
NUVRI_LAZY_FUNCTION(cups(), cups_dest_t*, cupsGetNamedDest, (http_t * a, const char* b, const char* c), (a, b, c))
NUVRI_LAZY_FUNCTION(cups(), void, cupsFreeDests, (int a, cups_dest_t* b), (a, b))
NUVRI_LAZY_FUNCTION(cups(), const char*, cupsGetOption, (const char* a, int b, cups_option_t* c), (a, b, c))
