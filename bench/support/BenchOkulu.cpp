/*
 * Creates the school a benchmark works on, switches between schools made earlier, and supplies the
 * temporary folder pattern and a thread clock. Making and switching both point the working context
 * and the session at the school before any database is opened, because the path and open calls
 * take no folder or school as arguments. The rows are written separately, through whatever
 * database the caller passes, and no transaction is begun or committed here.
 */
#include "bench/support/BenchOkulu.h"

#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QDir>

#include <ctime>

namespace nuvri::bench {

namespace {

// The calendar of a month: Saturdays "C", Sundays "P", days the month lacks "X".
QString takvim(const QDate& ilkGun)
{
    // The result has 31 characters whatever the month, with day g at index g - 1. September 2023
    // starts on a Friday, so it begins with a blank, then "C" and "P", and ends with "X" for day
    // 31.
    QString metin;
    for (int g = 1; g <= 31; ++g) {
        if (g > ilkGun.daysInMonth()) {
            metin += u'X';
            continue;
        }
        const int hafta = QDate(ilkGun.year(), ilkGun.month(), g).dayOfWeek();
        metin += hafta == 7 ? u'P' : hafta == 6 ? u'C' : u' ';
    }
    return metin;
}

} // namespace

QString BellekKlasoruSablonu(const QString& ad)
{
    // QTemporaryDir replaces the six X's with characters of its own, so they must stay last and
    // repeated runs get separate folders.
    const QString kok = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return kok + QStringLiteral("/nuvri-") + ad + QStringLiteral("-XXXXXX");
}

double IslemciZamani()
{
    // Only the difference of two readings on the same thread means anything; time spent sleeping
    // or in other threads is not in it.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BenchOkuluAc(const QString& klasor)
{
    CalismaBaglamiKur(klasor);
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gOkulAdi = QStringLiteral("ATATÜRK MTAL");
    o.gDersYili = QStringLiteral("2023-2024");
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    VeritabaniAc();
}

void BenchOkulunaGec(const QString& klasor)
{
    // Closing comes first, while the context and the session still describe the school being left.
    VeritabaniKapat();
    CalismaBaglamiKur(klasor);
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gOkulAdi = QStringLiteral("ATATÜRK MTAL");
    o.gDersYili = QStringLiteral("2023-2024");
    VeritabaniAc();
    SabitBilgileriYukle();
}

void BenchOkulYiliniYaz(db::Database& db, int ilkYil)
{
    db.execute(QStringLiteral(
                   "INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Donem_Baslama_Tarihi, SB_Donem_Bitis_Tarihi, "
                   "SB_SGK_Meslek_Orani, SB_SGK_Saglik_Orani, SB_Rapor_Dusumu, SB_Izin_Dusumu) "
                   "VALUES (1, ?, ?, 2, 7.5, 1, 0)"),
               // Not "%10911".arg(...): arg() reads "%10" as the tenth placeholder.
               {QString::number(ilkYil) + QStringLiteral("0911"), QString::number(ilkYil + 1) + QStringLiteral("0621")});
    // Starting on the first lets addMonths carry the year without clamping a day: for 2023, row 5
    // is January 2024 and row 14 October 2024.
    QDate ay(ilkYil, 9, 1);
    for (int sira = 1; sira <= 14; ++sira, ay = ay.addMonths(1)) {
        db.execute(QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                                  "AsgariUcret_AyKodu, AsgariUcret_Tutar, AsgariUcret_Gunluk) "
                                  "VALUES (?, ?, ?, 20002.5, 666.75)"),
                   {sira, ay.year(), ay.month()});
        db.execute(QStringLiteral("INSERT INTO Sb_Takvim (Takvim_YilKodu, Takvim_AyKodu, Takvim_Gun, "
                                  "Takvim_Tatil) VALUES (?, ?, ?, ?)"),
                   {ay.year(), ay.month(), QString(31, u' '), takvim(ay)});
    }
}

} // namespace nuvri::bench
