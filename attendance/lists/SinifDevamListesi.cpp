// The class attendance list.
#include "attendance/lists/SinifDevamListesi.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"

#include <QSet>

#include <algorithm>

#include <utility>

namespace nuvri {

// Turns stored month rows into a printable list of absence totals by class. Each month row carries
// one string of day letters for school and one for the workplace; their letters are counted and
// added up per student key, then joined to the chosen students. Building the list also fixes
// serial numbers, page breaks and page headers, so the report handler only plays back what was
// prepared. Rows and headers have to stay in step: one header is stored for each row that starts a
// page.
GunSayilari DevamsizlikGunleriniSay(const QString& gunler)
{
    GunSayilari s;
    // Letters beyond the month's day limit are ignored, and a shorter string is read to its end.
    // "XXİYR" gives 2 unexcused and 2 excused.
    const int son = std::min<int>(gunler.size(), kDevamGunSayisi);
    for (int i = 0; i < son; ++i) {
        const QChar c = gunler.at(i);
        if (c == u'X')
            ++s.ozursuz;
        else if (c == u'İ' || c == u'R' || c == u'S' || c == u'C')
            ++s.ozurlu;
    }
    return s;
}

QHash<QString, YillikDevamsizlik> YillikDevamsizliklariOku(const QStringList& anahtarNolar)
{
    QHash<QString, YillikDevamsizlik> sonuc;
    const QSet<QString> istenen(anahtarNolar.begin(), anahtarNolar.end());
    // With nobody asked for, no month is queried.
    if (istenen.isEmpty())
        return sonuc;
    const DonemAyTablosu& t = donemAyTablosu();
    for (int a = 1; a <= DonemAyTablosu::kAySayisi; ++a) {
        // Months whose year or month code is 0 are not set in the table and are passed over.
        if (t.gYilKodu[a] == 0 || t.gAyKodu[a] == 0)
            continue;
        // Fetches the month's rows of all students and filters them in memory, so the number of
        // queries does not grow with the number of students.
        const std::vector<QVariantList> satirlar = ogrenciDb().rows(
            QStringLiteral("SELECT D_OgrNo, d_okul_devamsizlik, d_isletme_devamsizlik FROM Ogrenci_Devamsizlik "
                           "WHERE D_Yil = ?1 AND D_Ay_Kod = ?2"),
            {QString::number(t.gYilKodu[a]), QString::number(t.gAyKodu[a])});
        QSet<QString> gorulen;  // only a student's first row of the month counts
        for (const QVariantList& s : satirlar) {
            const QString no = s.at(0).toString();
            if (!istenen.contains(no) || gorulen.contains(no))
                continue;
            gorulen.insert(no);
            // The first row found creates the student's entry with zeros and later months add to
            // it. A student whose rows hold no counted letter is thus present with zeros.
            YillikDevamsizlik& y = sonuc[no];
            const GunSayilari okul = DevamsizlikGunleriniSay(s.at(1).toString());
            const GunSayilari isletme = DevamsizlikGunleriniSay(s.at(2).toString());
            y.okul.ozursuz += okul.ozursuz;
            y.okul.ozurlu += okul.ozurlu;
            y.isletme.ozursuz += isletme.ozursuz;
            y.isletme.ozurlu += isletme.ozurlu;
        }
    }
    return sonuc;
}

QList<ListeOgrencisi> SinifOgrencileriniOku(const QStringList& siniflar, bool sinifBazinda)
{
    QList<ListeOgrencisi> ogrenciler;
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("Ogr_Sinif"), siniflar}};
    OgrencileriOku(sorgu, [&](const db::Recordset& rs) {
        ogrenciler << ListeOgrencisi{NullTrim(rs.field(QStringLiteral("Ogr_Numarasi"))),
                                     NullTrim(rs.field(QStringLiteral("Ogr_Adi"))),
                                     NullTrim(rs.field(QStringLiteral("Ogr_Soyadi"))),
                                     NullTrim(rs.field(QStringLiteral("Ogr_Sinif")))};
    });
    // The sort has to be stable: students of one class compare equal and must keep the number
    // order they were read in.
    if (sinifBazinda)
        std::stable_sort(ogrenciler.begin(), ogrenciler.end(),
                         [](const ListeOgrencisi& a, const ListeOgrencisi& b) {
                             return db::compareTurkish(a.sinif, b.sinif) < 0;
                         });
    return ogrenciler;
}

SinifDevamListesi SinifDevamListesiKur(const QList<ListeOgrencisi>& ogrenciler, const QString& tarih)
{
    QStringList anahtarlar;
    // Keys run parallel to the students, so index i means the same student in both lists. They are
    // made from the number as passed in, not from the printed form.
    for (const ListeOgrencisi& o : ogrenciler)
        anahtarlar << DevamsizlikAnahtarNo(o.numara);
    const QHash<QString, YillikDevamsizlik> sayilar = YillikDevamsizliklariOku(anahtarlar);

    SinifDevamListesi liste;
    QString oncekiSinif;
    int sira = 0;
    for (int i = 0; i < ogrenciler.size(); ++i) {
        const ListeOgrencisi& o = ogrenciler.at(i);
        const QString sinif = o.sinif.trimmed();
        // Only neighbours are compared: classes A, B, A would give A two blocks, each numbered
        // from 1.
        if (i == 0 || sinif != oncekiSinif)
            sira = 0;
        oncekiSinif = sinif;
        ++sira;
        SinifDevamSatiri s;
        s.sira = sira;
        bool sayi = false;
        const qlonglong deger = o.numara.trimmed().toLongLong(&sayi);
        // A number that is not wholly digits, such as "12A", fails the conversion and is printed
        // as text.
        s.numara = sayi ? QString::number(deger) : o.numara.trimmed();
        s.adSoyad = o.adi.trimmed() + QLatin1Char(' ') + o.soyadi.trimmed();
        // A student missing from the counts gets a default entry, all zeros.
        s.sayilar = sayilar.value(anahtarlar.at(i));
        // Serial 1 gives 0 % 36 and serial 37 gives 36 % 36, so both start a page, while 36 does
        // not. A class of 40 takes two pages.
        s.yeniSayfa = (sira - 1) % kSinifDevamSayfaSatiri == 0;
        // The second page of a long class gets a header of its own too, as pageStart takes one per
        // page.
        if (s.yeniSayfa)
            liste.basliklar << QStringList{sinif, tarih};
        liste.satirlar << s;
    }
    return liste;
}

AR_S_SinifDevamsizlik::AR_S_SinifDevamsizlik(SinifDevamListesi liste) : m_liste(std::move(liste)) {}

void AR_S_SinifDevamsizlik::reportStart(report::Report&)
{
    // fetchData advances before reading, so it starts one before the first row; the page counter
    // restarts with it to match the headers again.
    m_satir = -1;
    m_sayfa = 0;
}

bool AR_S_SinifDevamsizlik::fetchData(report::Report& rapor)
{
    if (++m_satir >= m_liste.satirlar.size())
        return true;
    const SinifDevamSatiri& s = m_liste.satirlar.at(m_satir);
    const auto sayi = [](int n) { return n == 0 ? QString() : QString::number(n); };
    const QStringList degerler{QString::number(s.sira),       s.numara,
                               s.adSoyad,                     sayi(s.sayilar.okul.ozursuz),
                               sayi(s.sayilar.okul.ozurlu),   sayi(s.sayilar.isletme.ozursuz),
                               sayi(s.sayilar.isletme.ozurlu), sayi(s.sayilar.toplam())};
    // The position in the list picks the field: the serial goes to Field1, the total to Field8.
    for (int i = 0; i < degerler.size(); ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("Field%1").arg(i + 1), degerler.at(i));
    return false;
}

void AR_S_SinifDevamsizlik::format(report::Report&, report::Section& bolum)
{
    // Set for each detail row, true or false, so a break asked for by one row is not left standing
    // for the next.
    if (bolum.kind() == report::SectionKind::Detail && m_satir >= 0 && m_satir < m_liste.satirlar.size())
        bolum.setNewPageBefore(m_liste.satirlar.at(m_satir).yeniSayfa);
}

void AR_S_SinifDevamsizlik::pageStart(report::Report& rapor)
{
    // Headers are taken by page count and not by row, so the layout must fit 36 rows on a page; an
    // extra page would use up the next page's header. Past the last header, value() gives empty
    // texts.
    const QStringList baslik = m_liste.basliklar.value(m_sayfa++);
    BelgeAlaniYaz(rapor, QStringLiteral("Field_Sinif"), QStringLiteral("Sınıf : ") + baslik.value(0));
    BelgeAlaniYaz(rapor, QStringLiteral("Field_Tarih"), QStringLiteral("Tarih : ") + baslik.value(1));
}

}  // namespace nuvri
