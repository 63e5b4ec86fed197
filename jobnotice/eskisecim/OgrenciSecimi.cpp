/*
 * Builds the school, class and student lists for the selection, narrows the students by the chosen
 * conditions, and turns ticked rows into grid content. The two readers of a school's data follow
 * one path: switch to the school with OkulGecisi, take ogrenciDb(), make sure the notification
 * columns exist, then query. That order matters because the student query names those columns.
 * Student rows travel as plain string lists laid out by the 1-based kolon numbers, and the
 * filtering, sorting, transfer and grid steps all rely on that layout.
 */
#include "jobnotice/eskisecim/OgrenciSecimi.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/schema/SchemaHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/bulk/BildirimRaporlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace nuvri::eskisecim {

namespace {

const QString kOgrenci = QStringLiteral("OgrenciBilgisi");

// bayt picks both the column type and its starting value: true gives a Byte column filled with 0,
// false a Text column of 50.
struct BildirimAlani {
    const char* ad;
    bool bayt;
};
constexpr BildirimAlani kBildirimAlanlari[] = {
    {"Ogr_WebIseGirisVar", true},
    {"Ogr_WebIseGirisTarihi", false},
    {"Ogr_WebIstenCikisVar", true},
    {"Ogr_WebIstenCikisTarihi", false},
};

// The job date and the notification columns of the mode.
struct ModAlanlari {
    QString isTarihi, bildirildi, bildirimTarihi;
};

// The returned names are put straight into the SQL text of OgrencileriListele, so they must stay
// fixed column names and never come from user input.
ModAlanlari modAlanlari(SecimTuru tur)
{
    if (tur == SecimTuru::Giris)
        return {QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("Ogr_WebIseGirisVar"),
                QStringLiteral("Ogr_WebIseGirisTarihi")};
    return {QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), QStringLiteral("Ogr_WebIstenCikisVar"),
            QStringLiteral("Ogr_WebIstenCikisTarihi")};
}

// Closes the shared students' recordset while the table's columns change; the restore of the
// working school opens it again.
void ortakOgrenciKumesiniKapat()
{
    AcikVeritabanlari& acik = acikVeritabanlari();
    if (acik.gRsOgrenci) {
        acik.gRsOgrenci->close();
        acik.gRsOgrenci.reset();
    }
}

// Whether the date lies inside the bounds that are dates (both inclusive).
bool aralikta(const QDate& tarih, const QString& ilk, const QString& son)
{
    // A row without a readable date passes whatever the bounds are. Students with no job date
    // therefore stay in the list, and so do those with no earlier notification date.
    if (!tarih.isValid())
        return true;
    const QDate alt = TarihOku(ilk);
    const QDate ust = TarihOku(son);
    // Each bound works alone. With 01.09.2024 as the lower bound and no readable upper one,
    // 31.08.2024 fails while 01.09.2024 and every later date pass.
    if (alt.isValid() && tarih < alt)
        return false;
    if (ust.isValid() && tarih > ust)
        return false;
    return true;
}

// One Turkish, case-insensitive collator, built on first use and shared by the class and field
// lists and by Sirala, so that they order letters alike.
const QCollator& harfSirasi()
{
    static const QCollator c = [] {
        QCollator t(QLocale(QLocale::Turkish, QLocale::Turkey));
        t.setCaseSensitivity(Qt::CaseInsensitive);
        return t;
    }();
    return c;
}

}  // namespace

SecimTuru GecerliSecimTuru()
{
    // The comparison is exact, so a lower-case "g" or an empty value selects job exit.
    return gGirisCikisKontrolTuru() == u"G" ? SecimTuru::Giris : SecimTuru::Cikis;
}

QList<OkulSatiri> OkulListesi()
{
    QList<OkulSatiri> liste;
    for (const QVariantList& s : kurumDb().rows(
             QStringLiteral("SELECT OkulNo, OkulAdi, OkulDersYili FROM Okullar WHERE OkulDersYili = ? ORDER BY OkulNo"),
             {oturum().gDersYili}))
        liste.push_back({NullTrim(s.value(0)), NullTrim(s.value(1)), NullTrim(s.value(2))});
    return liste;
}

QString OkulVeritabaniYolu(const QString& okulNo)
{
    return YilVeritabaniYolu(okulNo, oturum().gDersYili);
}

// Also the message of the NotFound error that SiniflarVeAlanDallar and OgrencileriListele throw
// when the switch to the school fails.
QString VeritabaniYokMesaji(const QString& okulNo)
{
    return QDir::toNativeSeparators(OkulVeritabaniYolu(okulNo)) + QStringLiteral("\r\nDosyası Bulunamadı!\r\n") +
           QStringLiteral("Okul ve Ders Yılını Kontrol Ederek Yeniden Deneyiniz.");
}

void BildirimAlanlariniEkle(db::Database& vt)
{
    QList<const BildirimAlani*> eksikler;
    for (const BildirimAlani& a : kBildirimAlanlari)
        if (!schema::daoFieldExists(vt, kOgrenci, QString::fromLatin1(a.ad)))
            eksikler << &a;
    // When every column is there, the call ends before it touches the shared recordset or opens a
    // transaction, so calling it ahead of each read changes nothing.
    if (eksikler.isEmpty())
        return;
    ortakOgrenciKumesiniKapat();
    // Adding a column and filling it belong to one transaction. If a column could remain without
    // its fill, the next call would find it present and skip it, leaving its rows unfilled.
    db::Transaction islem(vt);
    for (const BildirimAlani* a : eksikler) {
        db::FieldDef alan;
        alan.name = QString::fromLatin1(a->ad);
        alan.type = a->bayt ? db::FieldType::Byte : db::FieldType::Text;
        alan.size = a->bayt ? 0 : 50;
        alan.allowZeroLength = true;
        vt.addField(kOgrenci, alan);
        vt.execute(QStringLiteral("UPDATE OgrenciBilgisi SET %1 = ?").arg(alan.name),
                   {a->bayt ? QVariant(0) : QVariant(QString())});
    }
    islem.commit();
}

OkulBilgileri SiniflarVeAlanDallar(const QString& okulNo)
{
    // The switch object is held until the function returns, since the reads below depend on the
    // school it selected. ogrenciDb() is asked for only after OkulaGec has succeeded.
    OkulGecisi gecis;
    if (!gecis.OkulaGec(okulNo))
        throw db::Error(db::ErrorKind::NotFound, VeritabaniYokMesaji(okulNo));
    db::Database& vt = ogrenciDb();
    BildirimAlanlariniEkle(vt);
    OkulBilgileri bilgi;
    QSet<QString> siniflar;
    QSet<QString> ciftler;
    for (const QVariantList& s : vt.rows(QStringLiteral("SELECT Ogr_Sinif, Ogr_Bolum_Adi, Ogr_Dali FROM OgrenciBilgisi"))) {
        const QString sinif = NullTrim(s.value(0));
        // Duplicates are matched exactly after trimming, although the sort ignores case: "9-a" and
        // "9-A" stay two entries, placed side by side.
        if (!siniflar.contains(sinif)) {
            siniflar.insert(sinif);
            bilgi.siniflar << sinif;
        }
        const AlanDal cift{NullTrim(s.value(1)), NullTrim(s.value(2))};
        // The separator keeps pairs apart that would otherwise join to the same text, such as "AB"
        // + "C" and "A" + "BC". OgrencileriListele builds its key the same way.
        const QString anahtar = cift.first + QChar(0x1F) + cift.second;
        if (!ciftler.contains(anahtar)) {
            ciftler.insert(anahtar);
            bilgi.alanDallar << cift;
        }
    }
    const QCollator& c = harfSirasi();
    std::sort(bilgi.siniflar.begin(), bilgi.siniflar.end(), [&](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    std::sort(bilgi.alanDallar.begin(), bilgi.alanDallar.end(), [&](const AlanDal& a, const AlanDal& b) {
        // The branch decides only between entries whose fields compare equal.
        if (const int r = c.compare(a.first, b.first); r != 0)
            return r < 0;
        return c.compare(a.second, b.second) < 0;
    });
    return bilgi;
}

// Questions come in a fixed order: field-branch, class, job-date bounds, then the
// earlier-notification bounds and a closing warning when oncekiler is set. At most seven result.
QList<QPair<QString, QString>> DenetimSorulari(const SecimKosullari& k)
{
    QList<QPair<QString, QString>> sorular;
    if (k.alanDallar.isEmpty())
        sorular.push_back({QStringLiteral("İşaretli Alan/Dal Bilgisi Bulunamadı!"),
                           QStringLiteral("Devam Ederseniz Alan/Dal Kontrolü Yapılmayacaktır.")});
    if (k.siniflar.isEmpty())
        sorular.push_back({QStringLiteral("İşaretli Sınıf Bilgisi Bulunamadı!"),
                           QStringLiteral("Devam Ederseniz Sınıf Kontrolü Yapılmayacaktır.")});
    const bool giris = k.tur == SecimTuru::Giris;
    const QString islem = giris ? QStringLiteral("İşe Giriş") : QStringLiteral("İşten Ayrılış");
    const QString tarihAdi = giris ? QStringLiteral("İşe Başlama") : QStringLiteral("İşten Ayrılış");
    // Adds a question only for a text that is no date. For job entry with an unreadable sonTarih,
    // the first line reads "İşe Giriş Son Tarihi Geçerli Bir Tarih Değil!" and the second speaks
    // of the "Üst" bound.
    const auto tarihSorusu = [&](const QString& metin, bool onceki, bool ilk) {
        if (TarihOku(metin).isValid())
            return;
        const QString on = onceki ? QStringLiteral("Önceki ") : QString();
        sorular.push_back({QStringLiteral("%1%2 %3 Tarihi Geçerli Bir Tarih Değil!")
                               .arg(on, islem, ilk ? QStringLiteral("İlk") : QStringLiteral("Son")),
                           QStringLiteral("Devam Ederseniz Öğrencilerin %1%2 Tarihinin %3 Sınır Kontrolü Yapılmayacaktır.")
                               .arg(on, tarihAdi, ilk ? QStringLiteral("Alt") : QStringLiteral("Üst"))});
    };
    tarihSorusu(k.ilkTarih, false, true);
    tarihSorusu(k.sonTarih, false, false);
    if (k.oncekiler) {
        tarihSorusu(k.oncekiIlk, true, true);
        tarihSorusu(k.oncekiSon, true, false);
        const QString bildirge = giris ? QStringLiteral("İşe Giriş") : QStringLiteral("İşten Ayrılış");
        sorular.push_back({QStringLiteral("Daha Önce %1 Bildirgesi Verilenleri De Göster Bilgisi İşaretli!").arg(bildirge),
                           QStringLiteral("Devam Ederseniz Daha Önce %1 Bildirgesi Verilmiş Öğrenciler de Listelenecektir.")
                               .arg(bildirge)});
    }
    return sorular;
}

QString SoruMetni(const QPair<QString, QString>& satirlar)
{
    return satirlar.first + QStringLiteral("\r\n") + satirlar.second +
           QStringLiteral("\r\n\r\nİşleme Devam Etmek İstiyor musunuz?");
}

QList<QStringList> OgrencileriListele(const QString& okulNo, const SecimKosullari& k)
{
    OkulGecisi gecis;
    if (!gecis.OkulaGec(okulNo))
        throw db::Error(db::ErrorKind::NotFound, VeritabaniYokMesaji(okulNo));
    db::Database& vt = ogrenciDb();
    BildirimAlanlariniEkle(vt);

    const ModAlanlari alan = modAlanlari(k.tur);
    QSet<QString> siniflar(k.siniflar.begin(), k.siniflar.end());
    QSet<QString> ciftler;
    for (const AlanDal& c : k.alanDallar)
        ciftler.insert(c.first + QChar(0x1F) + c.second);
    const QString yil = oturum().gDersYili.left(4);

    QList<QStringList> liste;
    // Values are read by position below: 7 is the job date, 8 the notified flag and 9 the
    // notification date of the mode, 10 check_ktr, 11 Ogr_SigortaYatmayacak. Changing the column
    // order means changing those indexes.
    const auto satirlar = vt.rows(
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Bolum_Adi, Ogr_Dali, Ogr_Mernis, %1, "
                       "%2, %3, check_ktr, Ogr_SigortaYatmayacak FROM OgrenciBilgisi ORDER BY Ogr_Sinif, Ogr_Numarasi")
            .arg(alan.isTarihi, alan.bildirildi, alan.bildirimTarihi));
    for (const QVariantList& s : satirlar) {
        QString isTarihi = NullTrim(s.value(7));
        // An eight-character date goes through Tarih_Noktala before TarihOku reads it; other
        // lengths are read as they stand.
        if (isTarihi.size() == 8)
            isTarihi = Tarih_Noktala(isTarihi);
        const QDate is = TarihOku(isTarihi);
        const QString kayitli = NullTrim(s.value(9));
        // The stored text is cut by position as year, month, day: "2024-09-16" becomes
        // "16.09.2024", and anything after the tenth character is dropped.
        const QString onceki = kayitli.isEmpty() ? QString()
                                                 : kayitli.mid(8, 2) + u'.' + kayitli.mid(5, 2) + u'.' + kayitli.left(4);
        const QString sinif = NullTrim(s.value(3));
        if (!siniflar.isEmpty() && !siniflar.contains(sinif))
            continue;
        const QString ktr = NullTrim(s.value(10));
        // With both types ticked check_ktr is not tested, so other values are listed too. With one
        // ticked only its own value passes, and with neither ticked no student does.
        if (!(k.tescil0722 && k.tescil4243)) {
            const bool gecer = (k.tescil0722 && ktr == u"1") || (k.tescil4243 && ktr == u"0");
            if (!gecer)
                continue;
        }
        const QString alani = NullTrim(s.value(4));
        const QString dali = NullTrim(s.value(5));
        if (!ciftler.isEmpty() && !ciftler.contains(alani + QChar(0x1F) + dali))
            continue;
        if (!aralikta(is, k.ilkTarih, k.sonTarih))
            continue;
        // With oncekiler set the notified flag is ignored and only the date range counts;
        // otherwise a flag of 1 drops the student.
        if (k.oncekiler) {
            if (!aralikta(TarihOku(onceki), k.oncekiIlk, k.oncekiSon))
                continue;
        } else if (NullTrim(s.value(8)).toInt() == 1) {
            continue;
        }
        // "E" excludes the student whatever conditions were chosen.
        if (NullTrim(s.value(11)) == u"E")
            continue;
        QStringList satir(kolon::Sayisi);
        // Rows with a readable job date start ticked. Undated ones, which the range check lets
        // through, are listed unticked.
        satir[kolon::Sec - 1] = is.isValid() ? QStringLiteral("1") : QStringLiteral("0");
        satir[kolon::Numara - 1] = s.value(0).toString();
        satir[kolon::Adi - 1] = NullTrim(s.value(1));
        satir[kolon::Soyadi - 1] = NullTrim(s.value(2));
        satir[kolon::Sinif - 1] = sinif;
        satir[kolon::Alani - 1] = alani;
        satir[kolon::Dali - 1] = dali;
        satir[kolon::Tc - 1] = NullTrim(s.value(6)).left(11);
        // The date is rewritten in one form, and a text that could not be read is shown as blank.
        satir[kolon::IsTarihi - 1] = is.isValid() ? is.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        satir[kolon::OkulNo - 1] = okulNo;
        satir[kolon::DersYili - 1] = yil;
        satir[kolon::OncekiTarih - 1] = onceki;
        liste.push_back(satir);
    }
    return liste;
}

QList<AktarimSatiri> AktarilacakSatirlar(const QList<QStringList>& satirlar)
{
    QList<AktarimSatiri> aktarilacak;
    for (const QStringList& s : satirlar)
        if (s.value(kolon::Sec - 1) == u"1")
            aktarilacak.push_back(s.mid(0, kAktarimSutunu));
    return aktarilacak;
}

void ListeyeYaz(grid::SpreadGrid& hedef, const QList<AktarimSatiri>& satirlar)
{
    // Dropping to zero rows first clears the old content. Columns are only ever added, so a wider
    // grid keeps its extra ones.
    hedef.setMaxRows(0);
    if (hedef.maxCols() < kAktarimSutunu)
        hedef.setMaxCols(kAktarimSutunu);
    hedef.setMaxRows(static_cast<int>(satirlar.size()));
    int r = 1;
    for (const AktarimSatiri& s : satirlar) {
        for (int k = 1; k <= kAktarimSutunu; ++k)
            hedef.setText(r, k, s.value(k - 1));
        ++r;
    }
}

void Sirala(QList<QStringList>& satirlar, int baslik)
{
    // Entry 0 belongs to heading 2, hence the baslik - 2 below. Heading 6, for example, sorts by
    // field, then branch, class and number. A new heading needs both an entry here and a wider
    // range check.
    static const QList<QList<int>> anahtarlar = {
        {2}, {3, 4, 2}, {4, 3, 2}, {5, 2}, {6, 7, 5, 2}, {7, 6, 5, 2}, {8}, {9, 5, 2},
    };
    if (baslik < 2 || baslik > 9)
        return;
    const QList<int>& sira = anahtarlar.at(baslik - 2);
    const QCollator& c = harfSirasi();
    // The sort is stable, so rows equal on all keys keep their previous order.
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const QStringList& a, const QStringList& b) {
        for (const int k : sira) {
            const QString x = a.value(k - 1);
            const QString y = b.value(k - 1);
            int r = 0;
            // Compared as text, 02.10.2024 would come before 15.09.2024; as dates the September
            // one is first. Rows without a readable date go ahead of dated ones.
            if (k == kolon::IsTarihi) {
                const QDate dx = TarihOku(x);
                const QDate dy = TarihOku(y);
                r = dx == dy ? 0 : (!dx.isValid() ? -1 : (!dy.isValid() ? 1 : (dx < dy ? -1 : 1)));
            } else {
                // Every other key is compared as text, student numbers included, so "10" comes
                // before "9".
                r = c.compare(x, y);
            }
            if (r != 0)
                return r < 0;
        }
        return false;
    });
}

}  // namespace nuvri::eskisecim
