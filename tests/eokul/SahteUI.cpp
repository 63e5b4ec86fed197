// Stands in for the e-Okul transfer program in the tests, copied into the install folder as
// "UI.exe" (so its processes carry that image name). Each start appends to "ui_kayit.txt"
// beside its own file: "start <pid>", one "arg <argument>" per argument, "env NAME=value" for
// the data root, school and year, and "child <pid>" for the /bin/sleep it starts; then it
// sleeps until it is ended (at most a minute).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    char yol[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", yol, sizeof(yol) - 1);
    if (n <= 0)
        return 2;
    std::string klasor(yol, static_cast<size_t>(n));
    klasor.resize(klasor.rfind('/'));

    const pid_t cocuk = fork();
    if (cocuk == 0) {
        execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
        _exit(127);
    }
    FILE* kayit = std::fopen((klasor + "/ui_kayit.txt").c_str(), "a");
    if (!kayit)
        return 3;
    std::fprintf(kayit, "start %d\n", static_cast<int>(getpid()));
    for (int i = 1; i < argc; ++i)
        std::fprintf(kayit, "arg %s\n", argv[i]);
    for (const char* ad : {"NUVRI_ROOT", "NUVRI_OKUL_NO", "NUVRI_DERS_YILI"}) {
        const char* deger = std::getenv(ad);
        std::fprintf(kayit, "env %s=%s\n", ad, deger ? deger : "(yok)");
    }
    std::fprintf(kayit, "child %d\n", static_cast<int>(cocuk));
    std::fclose(kayit);
    sleep(60);
    return 0;
}
