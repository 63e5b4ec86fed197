#pragma once
// A system library opened the first time one of its functions is called. libcurl, libarchive
// and libcups bring some thirty libraries more (TLS, Kerberos, LDAP, compression) whose loading
// and initialisers took about a tenth of every start, though a start calls none of them; the
// layers that use them link their stand-ins here instead (CurlFunctions.cpp and its siblings),
// whose functions have the libraries' own names and signatures and pass each call on.
#include <QString>

#include <mutex>

namespace nuvri::lazy {

class LazyLibrary {
public:
    // `soname` is the name the loader knows the library by ("libcurl.so.4"), fixed at build time.
    explicit LazyLibrary(const char* soname) : m_soname(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // The library's function `name`, or nullptr with the reason in `error` when the library or
    // the function cannot be found.
    void* tryFunction(const char* name, QString* error = nullptr);
    // The same, but a library or function that cannot be found ends the program with a message
    // that names it: the program was installed without a package it needs.
    void* function(const char* name);

    const char* soname() const { return m_soname; }

private:
    const char* m_soname;
    std::once_flag m_once;
    void* m_handle = nullptr;
    QString m_error;
};

template <typename F>
F function(LazyLibrary& library, const char* name)
{
    return reinterpret_cast<F>(library.function(name));
}

} // namespace nuvri::lazy

// Defines `getter()`, the library this file's functions come from (its name fixed at build time
// as NUVRI_LAZY_SONAME).
#define NUVRI_LAZY_LIBRARY(getter)                                                                 \
    namespace {                                                                                    \
    ::nuvri::lazy::LazyLibrary& getter()                                                           \
    {                                                                                              \
        static ::nuvri::lazy::LazyLibrary library(NUVRI_LAZY_SONAME);                              \
        return library;                                                                            \
    }                                                                                              \
    }

// Defines the C function `name` (declared by the library's header) as a call of the library's
// own, looked up once: NUVRI_LAZY_FUNCTION(curl, void, curl_slist_free_all, (curl_slist* a), (a)).
#define NUVRI_LAZY_FUNCTION(library, result, name, parameters, arguments)                            \
    extern "C" result name parameters                                                              \
    {                                                                                              \
        static const auto real = ::nuvri::lazy::function<decltype(&name)>(library, #name);         \
        return real arguments;                                                                     \
    }
