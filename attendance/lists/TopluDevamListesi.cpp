// The bulk attendance sheets.
#include "attendance/lists/TopluDevamListesi.h"

#include "attendance/entry/DevamsizlikKurallari.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QHash>
#include <QLocale>

namespace nuvri {

// Fills the bulk attendance report, one sheet per ticked student, from the stored day strings.
// reportStart() resets the row counter and writes the headings; fetchData() then moves that
// counter on to the next usable student at each call and fills the sheet. For each month entry it
// empties the cells through bul(), and where a row exists AySatiriHucreleri() splits the day
// string into 32 texts that go, in the same order, to the cells named by AySatiriAlanAdlari().
QStringList AySatiriHucreleri(const QVariant& gunler, bool okul)
{
    const bool yok = !gunler.isValid() || gunler.isNull();
    const QString metin = yok ? QString() : gunler.toString();
    QStringList hucreler(kAySatiriHucresi, QStringLiteral(" "));
    // A workplace string that is empty but not Null passes this test and gives 32 empty cells
    // instead of blanks.
    if (okul ? metin.isEmpty() : yok)
        return hucreler;
    int sayi = 0;
    for (int k = 0; k < kAySatiriHucresi; ++k) {
        const QString gun = k < metin.size() ? QString(metin.at(k)) : QString();
        hucreler[k] = gun;
        const QString kod = gun.trimmed().toUpper();
        // The emptiness test matters because contains() is true for an empty string, so days past
        // the end of the text would be counted. The workplace text "X D" gives "X", " ", "D" and a
        // count of 2.
        if (!okul && k < kDevamGunSayisi && !kod.isEmpty() &&
            QStringLiteral("XDRSİIKC").contains(kod))
            ++sayi;
    }
    // Overwrites what the loop put in the last cell, so a 32nd character of the string is not
    // shown.
    hucreler[kAySatiriHucresi - 1] = (!okul && sayi > 0) ? QString::number(sayi) : QString();
    return hucreler;
}

QStringList AySatiriAlanAdlari(int ay)
{
    // First field number of each month's block. The blocks do not ascend throughout: entry 1
    // covers Field18 to Field49, entry 12 starts at 1012 and entry 14 at 978.
    static const int ilkler[] = {18, 82, 146, 210, 274, 338, 402, 466, 786, 850, 914, 1012, 1044, 978};
    QStringList adlar;
    if (ay < 1 || ay > 14)
        return adlar;
    for (int k = 0; k < kAySatiriHucresi; ++k)
        adlar << QStringLiteral("Field%1").arg(ilkler[ay - 1] + k);
    return adlar;
}

// Keeps a reference to the grid, so the grid must outlive the handler, and the ticks are read
// while the report runs.
Act_Devamsizliklar::Act_Devamsizliklar(const grid::SpreadGrid& ogrenciler, bool okul)
    : m_ogrenciler(ogrenciler), m_okul(okul)
{
}

void Act_Devamsizliklar::bul(report::Report& rapor, int ay)
{
    for (const QString& ad : AySatiriAlanAdlari(ay))
        BelgeAlaniYaz(rapor, ad, QString());
}

void Act_Devamsizliklar::reportStart(report::Report& rapor)
{
    m_satir = 0;
    m_kayitlar.yeniCalisma();
    BelgeAlaniYaz(rapor, QStringLiteral("Lbl_BASLIK2"),
                  m_okul ? QStringLiteral("TOPLU OKUL DEVAM DEVAMSIZLIK BİLDİRME FORMU")
                         : QStringLiteral("TOPLU İŞLETME DEVAM DEVAMSIZLIK BİLDİRME FORMU"));
    BelgeAlaniYaz(rapor, QStringLiteral("Lbl_BASLIK1"), RaporOkulAdi());
    const DonemAyTablosu& t = donemAyTablosu();
    for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("FLD_AY_%1").arg(i),
                      QStringLiteral("%1/%2").arg(t.gYilKodu[i]).arg(t.gAyAdi[i]));
}

bool Act_Devamsizliklar::fetchData(report::Report& rapor)
{
    for (;;) {
        // m_satir keeps its place between calls, so each call goes on with the row after the last
        // sheet; true means that no sheet is left.
        if (++m_satir > m_ogrenciler.maxRows())
            return true;
        if (m_ogrenciler.text(m_satir, 1).trimmed() != QLatin1String("1"))
            continue;
        const QString numara = m_ogrenciler.text(m_satir, ogrenci_sutunu::Numara).trimmed();
        const BelgeOgrencisi o = m_kayitlar.dizin().bul(numara);
        if (!o.bulundu())
            continue;
        const QString isyeri = o.metin(QStringLiteral("ogr_calistigi_isyerinin_adi"));
        BelgeAlaniYaz(rapor, QStringLiteral("txt_tarih"),
                      QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        BelgeAlaniYaz(rapor, QStringLiteral("txt_isletme_adi"), isyeri);
        BelgeAlaniYaz(rapor, QStringLiteral("txt_ogrno"), numara);
        BelgeAlaniYaz(rapor, QStringLiteral("txt_adsoyad"),
                      o.metin(QStringLiteral("Ogr_Adi")) + QLatin1Char(' ') + o.metin(QStringLiteral("Ogr_Soyadi")));
        BelgeAlaniYaz(rapor, QStringLiteral("txt_sinif"), o.metin(QStringLiteral("Ogr_Sinif")));

        // The student's rows of the year, the first of each month.
        QHash<QString, QVariant> aylar;
        for (const QVariantList& s : ogrenciDb().rows(
                 QStringLiteral("SELECT D_Yil, D_Ay_Kod, d_okul_devamsizlik, d_isletme_devamsizlik "
                                "FROM Ogrenci_Devamsizlik WHERE D_OgrNo = ?1"),
                 {DevamsizlikAnahtarNo(numara)})) {
            // toInt() drops leading zeros, so the stored months "09" and "9" both give a key such
            // as "2024/9".
            const QString anahtar = QStringLiteral("%1/%2").arg(s.at(0).toString().trimmed().toInt())
                                        .arg(s.at(1).toString().trimmed().toInt());
            if (!aylar.contains(anahtar))
                aylar.insert(anahtar, m_okul ? s.at(2) : s.at(3));
        }
        const DonemAyTablosu& t = donemAyTablosu();
        for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
            // Emptied before the lookup, so a month without a row keeps nothing from the student
            // before.
            bul(rapor, i);
            const QString anahtar = QStringLiteral("%1/%2").arg(t.gYilKodu[i]).arg(t.gAyKodu[i]);
            if (!aylar.contains(anahtar))
                continue;
            const QStringList hucreler = AySatiriHucreleri(aylar.value(anahtar), m_okul);
            const QStringList adlar = AySatiriAlanAdlari(i);
            for (int k = 0; k < kAySatiriHucresi; ++k)
                BelgeAlaniYaz(rapor, adlar.at(k), hucreler.at(k));
        }
        // Has to come before the next line, which reads the phone from the shared card loaded
        // here.
        IsletmeBilgileriYukle(isyeri, KartSayimi::Ogrencisiz);
        BelgeAlaniYaz(rapor, QStringLiteral("txt_isletme_tel"), isletmeKarti().gIsletmeTelefon);
        return false;
    }
}

}  // namespace nuvri
