/*
 * Opens a shared library once and looks functions up in it by name, either handing a failure back
 * as text or ending the program with it.
 */
#include "platform/lazy/LazyLibrary.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace nuvri::lazy {

void* LazyLibrary::tryFunction(const char* name, QString* error)
{
    // A failed open isn't tried again: later calls return the stored m_error.
    std::call_once(m_once, [this] {
        m_handle = dlopen(m_soname, RTLD_LAZY | RTLD_LOCAL);
        if (!m_handle)
            m_error = QStringLiteral("%1 kitaplığı açılamadı: %2")
                          .arg(QString::fromUtf8(m_soname), QString::fromLocal8Bit(dlerror()));
    });
    if (!m_handle) {
        if (error)
            *error = m_error;
        return nullptr;
    }
    void* f = dlsym(m_handle, name);
    if (!f && error)
        *error = QStringLiteral("%1 kitaplığında %2 işlevi yok.")
                     .arg(QString::fromUtf8(m_soname), QString::fromUtf8(name));
    return f;
}

void* LazyLibrary::function(const char* name)
{
    QString error;
    void* f = tryFunction(name, &error);
    if (!f)
        qFatal("%s Program bu kitaplığın paketi olmadan kurulmuş; kurulum betiğini (scripts/setup) "
               "yeniden çalıştırın.",
               qUtf8Printable(error));
    return f;
}

} // namespace nuvri::lazy
