// The attendance book.
#include "attendance/lists/DevamsizlikDefteri.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "attendance/lists/SinifDevamListesi.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"

#include <algorithm>

namespace nuvri {

namespace {

// Text that does not parse as a whole number, empty text included, counts as 0, so one bad cell
// neither stops the reading nor spoils a sum.
int tamSayi(const QVariant& deger)
{
    bool tamam = false;
    const int n = NullTrim(deger).toInt(&tamam);
    return tamam ? n : 0;
}

// A zero prints as an empty cell, so a month without absences shows its name alone.
QString bosSifir(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

}  // namespace

QList<DefterAyi> DefterAylariniOku(const QString& numara)
{
    // Year and month sit beside the row only for the sort; DefterAyi itself does not carry them.
    struct Satir {
        int yil;
        int ay;
        DefterAyi ay_;
    };
    std::vector<Satir> satirlar;
    for (const QVariantList& s : ogrenciDb().rows(
             QStringLiteral("SELECT D_Yil, D_Ay_Kod, D_Ay_Adi, D_Rapor_Sayisi, D_izin_sayisi, d_okul_devamsizlik "
                            "FROM Ogrenci_Devamsizlik WHERE D_OgrNo = ?1"),
             {DevamsizlikAnahtarNo(numara)})) {
        DefterAyi a;
        a.ayAdi = NullTrim(s.at(2));
        // Report and leave days are added: 2 and 3 print as 5.
        a.ozurlu = tamSayi(s.at(3)) + tamSayi(s.at(4));
        a.ozursuz = DevamsizlikGunleriniSay(NullTrim(s.at(5))).ozursuz;
        satirlar.push_back({tamSayi(s.at(0)), tamSayi(s.at(1)), a});
    }
    // Sorting on the parsed numbers puts month 9 before month 10, which text order would not. The
    // year decides first, so month 12 of one year comes before month 1 of the next.
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const Satir& a, const Satir& b) {
        return a.yil != b.yil ? a.yil < b.yil : a.ay < b.ay;
    });
    QList<DefterAyi> aylar;
    for (const Satir& s : satirlar)
        aylar << s.ay_;
    return aylar;
}

Act_Devamsizlik_Defteri::Act_Devamsizlik_Defteri(const grid::SpreadGrid& ogrenciler, bool devamsizliklar)
    : m_okuyucu(ogrenciler), m_devamsizliklar(devamsizliklar)
{
}

void Act_Devamsizlik_Defteri::reportStart(report::Report&)
{
    // Rewinding here lets the same handler run again from the first ticked row.
    m_okuyucu.basaDon();
    m_ogrenciler.yeniCalisma();
}

bool Act_Devamsizlik_Defteri::fetchData(report::Report& rapor)
{
    if (!m_okuyucu.sonraki())
        return true;
    const QString numara = m_okuyucu.hucre(ogrenci_sutunu::Numara);
    if (numara.isEmpty())
        return true;
    // The name and branch come from the grid, but they print only when the number is found in the
    // run's student index.
    const bool var = m_ogrenciler.dizin().bul(numara).bulundu();
    const auto yaz = [&rapor](const QString& ad, const QString& deger) { BelgeAlaniYaz(rapor, ad, deger); };
    // A number no student has prints the page without the previous page's student.
    yaz(QStringLiteral("FLD_ADISOYADI"),
        var ? m_okuyucu.hucre(ogrenci_sutunu::Adi) + QLatin1Char(' ') + m_okuyucu.hucre(ogrenci_sutunu::Soyadi)
            : QString());
    yaz(QStringLiteral("FLD_OGRNO"), var ? numara : QString());
    yaz(QStringLiteral("FLD_BOLUM"), var ? m_okuyucu.hucre(ogrenci_sutunu::AlanDal) : QString());
    yaz(QStringLiteral("FLD_DERSYILI"), oturum().gDersYili);

    // Each page its own student's months.
    const QList<DefterAyi> aylar = m_devamsizliklar && var ? DefterAylariniOku(numara) : QList<DefterAyi>();
    // All twelve rows are written on each page. value() yields an empty DefterAyi past the end of
    // the list, so a student with 4 months clears rows 5 to 12 of what the previous page left
    // there. Months beyond the twelfth are not printed.
    for (int i = 1; i <= kDefterAySatiri; ++i) {
        const DefterAyi a = aylar.value(i - 1);
        const QString g = QStringLiteral("G%1").arg(i);
        yaz(g, a.ayAdi);
        yaz(g + QStringLiteral("_Ö"), bosSifir(a.ozurlu));
        yaz(g + QStringLiteral("_D"), bosSifir(a.ozursuz));
    }
    return false;
}

}  // namespace nuvri
