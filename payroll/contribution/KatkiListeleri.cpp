// Grid rows and list rows of the payroll window.
#include "payroll/contribution/KatkiListeleri.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiKayitlari.h"
#include "platform/db/TurkishCollation.h"

#include <algorithm>

namespace nuvri {

// Turns the month's results into text cells for the payroll grids, the printed lists and the
// spreadsheets. IsletmeSatiri and OgrenciSatiri fix the cell order; OgrenciListesiSatirlari builds
// on the student row and replaces some of its cells, while BankaListesiSatirlari starts from the
// workplace rows as the grid holds them. Cells are found by position, counted from 0 in the rows
// and from 1 in the SayiKolonlari sets, so a cell that moves has to move in the row, the headings,
// the number columns and the fixed indexes together.
QString KatkiTutarMetni(double tutar)
{
    return TutarFormatlaBos(tutar);
}

// Takes back what KatkiTutarMetni wrote: "1.234,50" gives 1234.5 and the blank shown for 0 gives 0
// again. Unreadable text also ends as 0, so a caller cannot tell it from an empty cell.
double KatkiTutarOku(const QString& metin)
{
    return IkiHaneYuvarla(TurkceSayiOku(metin).value_or(0));
}

// Gives 18 cells in the order of IsletmeBasliklari. The leading "1" is the tick
// BankaListesiSatirlari looks for, so a new row starts ticked. Cell 13, the amount to pay, stays
// blank without a stored row or with a receipt mark of 0, and that blank keeps the row out of the
// bank list.
QStringList IsletmeSatiri(const KatkiIsletmeSonucu& s)
{
    const KatkiIsletmesi& i = s.isletme;
    // With a stored row the count does not depend on `ogrenciler` being filled; otherwise the
    // computed students are counted.
    const int ogrenciSayisi = s.kayitVar ? s.ogrenciSayisi : static_cast<int>(s.ogrenciler.size());
    QStringList h;
    h << QStringLiteral("1") << i.ad << i.sgkNo << i.bankaMetni << i.iban
      << QString::number(i.personelSayisi) << QString::number(ogrenciSayisi)
      << KatkiTutarMetni(s.ucretToplami) << KatkiTutarMetni(s.katkiToplami) << i.vergiNo;
    // Only a locked month has receipts, amounts to pay and the stored students' day sums.
    h << (s.kayitVar ? QString::number(s.eksikGunToplami) : QString()) << s.kurumKodlari
      << (s.kayitVar ? QString::number(s.odemeYapildi) : QString())
      << (s.kayitVar && s.odemeYapildi != 0 ? KatkiTutarMetni(s.odenenKatki) : QString())
      << (s.kayitVar ? QString::number(s.gunToplami) : QString()) << i.hesapSahibi
      << i.hesapTcKimlikNo << QString::number(i.hesapSecimi);
    return h;
}

// The 13 cells follow OgrenciBasliklari. OgrenciListesiSatirlari takes this row over and
// overwrites cells 8, 9 and 11, so a new order here shifts the student lists too.
QStringList OgrenciSatiri(const KatkiOgrenciSatiri& o)
{
    return {o.kurumAdi,
            o.sinif,
            o.tcKimlikNo,
            o.ogrNo,
            o.adSoyad,
            QString::number(o.gun),
            KatkiTutarMetni(o.ucret),
            KatkiTutarMetni(o.katki),
            QString::number(o.dekont),
            QString::number(o.okulNo),
            QString::number(o.eksikGun),
            QString::number(o.personelSayisi),
            o.koordinator};
}

QStringList HataSatiri(const HesaplanamayanOgrenci& h)
{
    return {h.kurumAdi, h.ogrNo, h.adi, h.soyadi, h.sinif, h.aciklama};
}

QStringList IsletmeBasliklari()
{
    return {QString(),
            QStringLiteral("İşletme Adı"),
            QStringLiteral("SGK Sicil Numarası"),
            QStringLiteral("Banka Adı Ve Şubesi"),
            QStringLiteral("Banka IBAN Numarası"),
            QStringLiteral("Per. Say."),
            QStringLiteral("Öğr. Say."),
            QStringLiteral("Ödenmesi Gereken En Az Tutar"),
            QStringLiteral("İşletmeye Ödenecek Devlet Katkısı"),
            QStringLiteral("Vergi Sicil No"),
            QStringLiteral("Eksik Gün Sayısı"),
            QStringLiteral("Kurum Kodları"),
            QStringLiteral("Ödeme Dekontu Geldi"),
            QStringLiteral("Yapılacak Ödeme"),
            QStringLiteral("GUN SAYISI"),
            QStringLiteral("hesap sahibi"),
            QStringLiteral("hesap sahibi tc kimlik no"),
            QStringLiteral("hesap secimi")};
}

QStringList OgrenciBasliklari()
{
    return {QStringLiteral("Kurum Adı"),
            QStringLiteral("Sınıfı"),
            QStringLiteral("T.C. Kimlik No"),
            QStringLiteral("Öğrenci Numarası"),
            QStringLiteral("Öğrenci Adı Soyadı"),
            QStringLiteral("Ödeme Gün Sayısı"),
            QStringLiteral("İşletmenin Öğrenciye Ödeyeceği En Az Ücret"),
            QStringLiteral("İşletmeye Ödenecek Devlet Katkısı"),
            QStringLiteral("Ödeme Dekontu Geldi"),
            QStringLiteral("Kurum No"),
            QStringLiteral("Eksik Gün"),
            QStringLiteral("Personel sayısı"),
            QStringLiteral("Koordinatör Öğretmen")};
}

QStringList HataBasliklari()
{
    return {QStringLiteral("Kurum Adı"), QStringLiteral("Öğrenci No"), QStringLiteral("Adı"),
            QStringLiteral("Soyadı"),    QStringLiteral("Sınıf"),      QStringLiteral("Açıklama")};
}

QStringList IsletmeListesiBasliklari()
{
    QStringList b = IsletmeBasliklari();
    // Index 7 is column 8. The other 17 headings come from the grid, so a heading inserted before
    // this one would make the new text land on the wrong column.
    b[7] = QStringLiteral("İşletmenin Öğrenciye Ödeyeceği Toplam Ücret");
    return b;
}

QStringList OgrenciListesiBasliklari()
{
    // Of the two unnamed columns, 12 repeats the missing days of column 11 and 14 carries the
    // follow-up form's sort key.
    return {QStringLiteral("Kurum Adı"),
            QStringLiteral("Sınıfı"),
            QStringLiteral("T.C. Kimlik No"),
            QStringLiteral("Öğrenci Numarası"),
            QStringLiteral("Öğrenci Adı Soyadı"),
            QStringLiteral("SGK Gün"),
            QStringLiteral("İşletmenin Öğrenciye Ödeyeceği Toplam Ücret"),
            QStringLiteral("İşletmeye Ödenecek Devlet Katkısı"),
            QStringLiteral("İşletme Adı"),
            QStringLiteral("Personel Sayısı"),
            QStringLiteral("eksik gün"),
            QString(),
            QStringLiteral("Koordinatör Öğretmen"),
            QString()};
}

SayiKolonlari IsletmeListesiSayiKolonlari()
{
    // The amounts to pay and the personnel, student and day counts; numbers that are codes
    // (registration, tax and account numbers, the receipt mark) stay texts.
    return {{8, 9, 14}, {6, 7, 11, 15}};
}

SayiKolonlari OgrenciListesiSayiKolonlari()
{
    // Wage and contribution, then payment days, personnel count and the missing days twice. Column
    // 10 counts here because the list rows hold the personnel count where the grid row has the
    // school number.
    return {{7, 8}, {6, 10, 11, 12}};
}

QString IsletmeToplamiMetni()
{
    return QStringLiteral("İŞLETME TOPLAMI");
}

QList<QStringList> OgrenciListesiSatirlari(const std::vector<KatkiIsletmeSonucu>& isletmeler,
                                           OgrenciListesi tur,
                                           const OgrenciListesiSecenekleri& secenekler)
{
    QList<QStringList> satirlar;
    for (const KatkiIsletmeSonucu& is : isletmeler) {
        for (const KatkiOgrenciSatiri& o : is.ogrenciler) {
            // The mark must match exactly: with `getirenler` the students marked 1 stay, without
            // it those marked 0.
            if (tur == OgrenciListesi::Dekont && o.dekont != (secenekler.getirenler ? 1 : 0))
                continue;
            QStringList h = OgrenciSatiri(o);
            // Widens the grid row from 13 to 14 cells, so that index 13 exists for the sort key.
            h << QString();
            h[8] = is.isletme.ad;
            h[9] = QString::number(is.isletme.personelSayisi);
            h[11] = QString::number(o.eksikGun);
            if (tur == OgrenciListesi::UcretTakip)
                h[13] = o.koordinator + u' ' + is.isletme.ad;
            satirlar << h;
        }
        // The payroll leaves out no student, so the workplace's own totals are taken as they are
        // instead of being added up from the rows. A workplace without students gets no total row.
        if (tur == OgrenciListesi::Bordro && secenekler.isletmeToplami && !is.ogrenciler.empty()) {
            QStringList toplam(kOgrenciListesiKolonSayisi);
            toplam[4] = IsletmeToplamiMetni();
            toplam[6] = KatkiTutarMetni(is.ucretToplami);
            toplam[7] = KatkiTutarMetni(is.katkiToplami);
            satirlar << toplam;
        }
    }
    // The sort is stable, so students with the same coordinator and workplace keep the order in
    // which they came. It would tear total rows away from their students, but those are added for
    // the payroll only.
    if (tur == OgrenciListesi::UcretTakip)
        std::stable_sort(satirlar.begin(), satirlar.end(),
                         [](const QStringList& a, const QStringList& b) {
                             return db::compareTurkish(a.at(13), b.at(13)) < 0;
                         });
    return satirlar;
}

QList<QStringList> BankaListesiSatirlari(const QList<IsletmeIzgaraSatiri>& satirlar,
                                         const std::vector<KatkiOkulu>& okullar)
{
    QList<QStringList> liste;
    for (const IsletmeIzgaraSatiri& s : satirlar) {
        // The size is tested first because at() needs the index to exist. A ticked row with
        // "1.234,50" in cell 13 passes; a ticked row with a blank there reads as 0 and is left
        // out.
        if (s.hucreler.size() < kIsletmeKolonSayisi || s.hucreler.at(0).trimmed() != u"1" ||
            KatkiTutarOku(s.hucreler.at(13)) <= 0)
            continue;
        QStringList h = s.hucreler;
        if (s.kismiOdeme) {
            // Looked up by the workplace name over the ticked schools. With 5 students of whom 3
            // are marked, cell 6 changes from 5 to 3 and the day sums cover those 3; the amount in
            // cell 13 stays as the grid shows it.
            const KatkiGunToplami t = DekontluOgrenciSayisi(h.at(1), okullar);
            h[6] = QString::number(t.ogrenciSayisi);
            h[10] = QString::number(t.eksikGun);
            h[14] = QString::number(t.gun);
        }
        liste << h;
    }
    return liste;
}

} // namespace nuvri
