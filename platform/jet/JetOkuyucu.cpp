// nuvri-jet-okuyucu: the helper process of the Jet reader (see JetKaynagi.h).
//   nuvri-jet-okuyucu katalog <file>                      the catalogue on standard output
//   nuvri-jet-okuyucu yukle <file> <target.db> <table>...  copies the tables into the target
//   nuvri-jet-okuyucu katalogyukle <file> <target.db> <table>...  both in one run: the tables
//                                                     copied, then the catalogue on standard output
//   nuvri-jet-okuyucu hepsiniyukle <file> <target.db>  the same for every table of the file
// Exit status 0 on success, 3 for a file that cannot be read, 2 for a wrong call. The program
// that starts it sets its memory and time limits.
#include "platform/jet/JetDosyasi.h"
#include "platform/jet/JetKatalogMetni.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QStringList arguman;
    for (int i = 1; i < argc; ++i)
        arguman << QString::fromLocal8Bit(argv[i]);
    const QString kip = arguman.value(0);
    const bool hepsi = kip == QLatin1String("hepsiniyukle");
    const bool katalog =
        kip == QLatin1String("katalog") || kip == QLatin1String("katalogyukle") || hepsi;
    const bool yukle = kip == QLatin1String("yukle") || kip == QLatin1String("katalogyukle") || hepsi;
    if ((kip != QLatin1String("katalog") || arguman.size() != 2) &&
        (kip != QLatin1String("yukle") || arguman.size() < 4) &&
        (kip != QLatin1String("katalogyukle") || arguman.size() < 4) &&
        (!hepsi || arguman.size() != 3)) {
        std::fputs("kullanım: nuvri-jet-okuyucu katalog <dosya> | yukle <dosya> <hedef> <tablo>... "
                   "| katalogyukle <dosya> <hedef> <tablo>... | hepsiniyukle <dosya> <hedef>\n",
                   stderr);
        return 2;
    }
    try {
        nuvri::jet::detail::JetDosyasi dosya(arguman[1]);
        if (yukle)
            dosya.yukle(hepsi ? dosya.tabloAdlari() : arguman.mid(3), arguman[2]);
        if (katalog) {
            const QByteArray metin = nuvri::jet::detail::katalogMetni(dosya.katalog());
            std::fwrite(metin.constData(), 1, size_t(metin.size()), stdout);
        }
        return std::fflush(stdout) == 0 ? 0 : 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nuvri-jet-okuyucu: %s\n", e.what());
        return 3;
    }
}
