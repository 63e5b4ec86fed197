// libcurl's functions the network layer calls, opened with the library at the first call.
#include "platform/lazy/LazyLibrary.h"

#include <curl/curl.h>

#include <cstdarg>

// curl.h wraps the two calls of three arguments in macros of the same name.
#undef curl_easy_setopt
#undef curl_easy_getinfo

NUVRI_LAZY_LIBRARY(curl)

NUVRI_LAZY_FUNCTION(curl(), CURLcode, curl_global_init, (long a), (a))
NUVRI_LAZY_FUNCTION(curl(), CURL*, curl_easy_init, (void), ())
NUVRI_LAZY_FUNCTION(curl(), CURLcode, curl_easy_perform, (CURL * a), (a))
NUVRI_LAZY_FUNCTION(curl(), void, curl_easy_cleanup, (CURL * a), (a))
NUVRI_LAZY_FUNCTION(curl(), const char*, curl_easy_strerror, (CURLcode a), (a))
NUVRI_LAZY_FUNCTION(curl(), curl_slist*, curl_slist_append, (curl_slist * a, const char* b), (a, b))
NUVRI_LAZY_FUNCTION(curl(), void, curl_slist_free_all, (curl_slist * a), (a))
NUVRI_LAZY_FUNCTION(curl(), curl_mime*, curl_mime_init, (CURL * a), (a))
NUVRI_LAZY_FUNCTION(curl(), void, curl_mime_free, (curl_mime * a), (a))
NUVRI_LAZY_FUNCTION(curl(), curl_mimepart*, curl_mime_addpart, (curl_mime * a), (a))
NUVRI_LAZY_FUNCTION(curl(), CURLcode, curl_mime_data, (curl_mimepart * a, const char* b, size_t c), (a, b, c))
NUVRI_LAZY_FUNCTION(curl(), CURLcode, curl_mime_encoder, (curl_mimepart * a, const char* b), (a, b))
NUVRI_LAZY_FUNCTION(curl(), CURLcode, curl_mime_filedata, (curl_mimepart * a, const char* b), (a, b))
NUVRI_LAZY_FUNCTION(curl(), CURLcode, curl_mime_type, (curl_mimepart * a, const char* b), (a, b))

// The option's number tells the type of its one value, as libcurl itself reads it.
extern "C" CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    static const auto real = nuvri::lazy::function<decltype(&curl_easy_setopt)>(curl(), "curl_easy_setopt");
    va_list values;
    va_start(values, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(handle, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = real(handle, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = real(handle, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = real(handle, option, va_arg(values, curl_off_t));
    else
        result = real(handle, option, va_arg(values, void*));
    va_end(values);
    return result;
}

// Every piece of information is written through the one pointer passed.
extern "C" CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
{
    static const auto real = nuvri::lazy::function<decltype(&curl_easy_getinfo)>(curl(), "curl_easy_getinfo");
    va_list values;
    va_start(values, info);
    void* where = va_arg(values, void*);
    va_end(values);
    return real(handle, info, where);
}
