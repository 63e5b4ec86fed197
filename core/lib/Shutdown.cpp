/*
 * Keeps cleanup functions in one process-wide state and, when the program is to end, runs them
 * from newest to oldest, then passes the exit code to the handler that was set or ends the process
 * itself.
 */
#include "core/lib/Shutdown.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace nuvri {

namespace {

struct KapanisDurumu {
    std::vector<std::function<void()>> hooks;
    std::function<void(int)> sonlandirici;
    bool sonlaniyor = false;
};

KapanisDurumu& durum()
{
    static KapanisDurumu d;
    return d;
}

void sureciBitir(int kod)
{
    if (QCoreApplication::instance())
        QCoreApplication::exit(kod);
    std::fflush(nullptr);
    std::exit(kod);
}

}  // namespace

void ShutdownHookEkle(std::function<void()> hook)
{
    if (hook)
        durum().hooks.push_back(std::move(hook));
}

void ProgramiSonlandir(int kod)
{
    KapanisDurumu& d = durum();
    if (d.sonlaniyor)
        return;
    d.sonlaniyor = true;
    std::vector<std::function<void()>> hooks;
    // Taking the list out first means each hook runs at most once, and a hook that registers
    // another cannot disturb this loop.
    hooks.swap(d.hooks);
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
            // Ending anyway: the remaining hooks still get their chance to close what they hold.
        }
    }
    // Cleared before the last step, so that after a handler that returns, a later call can run.
    d.sonlaniyor = false;
    if (d.sonlandirici)
        d.sonlandirici(kod);
    else
        sureciBitir(kod);
}

void setTerminateHandler(std::function<void(int)> handler)
{
    durum().sonlandirici = std::move(handler);
}

void ShutdownHooklariniTemizle()
{
    durum().hooks.clear();
}

}  // namespace nuvri
