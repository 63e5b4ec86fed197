// The bulk number, first-name and surname change.
#include "students/bulk/TopluNumaraDegisimi.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/OgrenciSilmeDegistirme.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace nuvri {

QList<NumaraSatiri> NumaraDegisimListesi(const NumaraListesiIstegi& istek)
{
    QString anahtar;
    QString siralama;
    switch (istek.sira) {
    case NumaraListeSirasi::Numara:
        anahtar = QStringLiteral("Ogr_Numarasi");
        siralama = QStringLiteral("Ogr_Numarasi, Ogr_Soyadi, Ogr_Adi");
        break;
    case NumaraListeSirasi::Ad:
        anahtar = QStringLiteral("Ogr_Adi");
        siralama = QStringLiteral("Ogr_Adi");
        break;
    case NumaraListeSirasi::Soyad:
        anahtar = QStringLiteral("Ogr_Soyadi");
        siralama = QStringLiteral("Ogr_Soyadi, Ogr_Adi");
        break;
    }
    QString sql =
        QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM OgrenciBilgisi");
    QVariantList parametreler;
    const QString baslangic = istek.baslangic.trimmed();
    if (!baslangic.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + anahtar + QStringLiteral(" >= ?");
        parametreler << AnahtarNumara(baslangic);
    }
    sql += QStringLiteral(" ORDER BY ") + siralama + QStringLiteral(", _rowid_");

    const QString bitis = istek.bitis.trimmed();
    const double bitisDegeri = NumaraDegeri(bitis);
    const QString sinif = istek.sinif.trimmed();
    QList<NumaraSatiri> liste;
    for (const QVariantList& r : ogrenciDb().rows(sql, parametreler)) {
        const QString numara = NullTrim(r.value(0));
        const QString adi = NullTrim(r.value(1));
        const QString soyadi = NullTrim(r.value(2));
        if (!bitis.isEmpty()) {
            if (istek.sira == NumaraListeSirasi::Numara) {
                if (NumaraDegeri(numara) > bitisDegeri)
                    break;
            } else {
                const QString ad = istek.sira == NumaraListeSirasi::Ad ? adi : soyadi;
                if (db::compareTurkish(ad.left(bitis.size()), bitis) > 0)
                    break;
            }
        }
        const QString ogrSinif = NullTrim(r.value(3));
        if (!sinif.isEmpty() && db::compareTurkish(ogrSinif, sinif) != 0)
            continue;
        liste.append({AnahtarNumara(numara), adi, soyadi, numara, adi, soyadi, ogrSinif});
    }
    return liste;
}

bool SatirDegisti(const NumaraSatiri& s)
{
    return AnahtarNumara(s.yeniNo.trimmed()) != AnahtarNumara(s.eskiNo.trimmed()) ||
           s.yeniAdi.trimmed() != s.eskiAdi.trimmed() ||
           s.yeniSoyadi.trimmed() != s.eskiSoyadi.trimmed();
}

QString NumaraKayitliMesaji(const QString& numara)
{
    return numara.trimmed() + QStringLiteral(" No'lu Kayıtlı Bir Öğrenci Var.") +
           QStringLiteral(" Lütfen Başka Bir Numara Giriniz.");
}

namespace {

// A student of the year database as the save sees him: his number and names trimmed.
struct KayitliOgrenci {
    QString numara;
    QString adi;
    QString soyadi;
};

bool ayni(const QString& a, const QString& b)
{
    return db::compareTurkish(a, b) == 0;
}

bool numaraAlir(const QStringList& karsiliklar, const QString& numara)
{
    return std::any_of(karsiliklar.cbegin(), karsiliklar.cend(),
                       [&](const QString& k) { return ayni(k, numara); });
}

// A changed row on its way: the student it names and whether it is still to be carried.
struct Tasima {
    int satir = 0;    // in the grid's list
    int ogrenci = -1; // in the students read
    bool numaraDegisir = false;
    QStringList karsiliklar; // of the new number
    bool reddedildi = false;
};

QString kimMetni(const NumaraSatiri& s)
{
    return s.eskiNo.trimmed() + u' ' + s.eskiAdi.trimmed() + u' ' + s.eskiSoyadi.trimmed();
}

// Why rows were left as they were: the row and the reason.
using Notlar = std::vector<std::pair<int, QString>>;

QString nedenMetni(const NumaraDegisimiSonucu& d)
{
    return d.durum == NumaraDegisimiSonucu::Durum::Bulunamadi
               ? QStringLiteral("öğrenci kaydı bulunamadı")
               : d.hata;
}

// Refuses, row after row until nothing changes, every new number that another student would
// still hold once the save is done: a student the save leaves alone, a row refused, or an
// earlier row given the same number. Two students may so trade their numbers in one save.
void alinmisNumaralariReddet(std::vector<Tasima>& tasimalar,
                             const std::vector<KayitliOgrenci>& ogrenciler,
                             const QList<NumaraSatiri>& satirlar, Notlar& notlar)
{
    std::vector<int> tasiyan(ogrenciler.size(), -1); // the carried row of each student
    for (int t = 0; t < static_cast<int>(tasimalar.size()); ++t)
        tasiyan[tasimalar[t].ogrenci] = t;
    for (bool degisti = true; degisti;) {
        degisti = false;
        for (int t = 0; t < static_cast<int>(tasimalar.size()); ++t) {
            Tasima& r = tasimalar[t];
            if (r.reddedildi || !r.numaraDegisir)
                continue;
            bool alinmis = false;
            for (int o = 0; o < static_cast<int>(ogrenciler.size()) && !alinmis; ++o) {
                if (o == r.ogrenci)
                    continue;
                const int q = tasiyan[o];
                if (q < 0 || tasimalar[q].reddedildi || !tasimalar[q].numaraDegisir)
                    alinmis = numaraAlir(r.karsiliklar, ogrenciler[o].numara);
                else if (q < t)
                    alinmis =
                        numaraAlir(r.karsiliklar, satirlar.at(tasimalar[q].satir).yeniNo.trimmed());
            }
            if (alinmis) {
                r.reddedildi = true;
                degisti = true;
            }
        }
    }
    for (const Tasima& r : tasimalar)
        if (r.reddedildi)
            notlar.emplace_back(r.satir, NumaraKayitliMesaji(satirlar.at(r.satir).yeniNo));
}

// Carries rows that must move together (a row's new number is held now by the student of
// another): each student first under a temporary number, then under his new one, in one
// transaction, so that no table keyed by the number holds one number twice on the way (the
// attendance months and the grades are unique per number) and the rows stand or fall together.
// Gives the number of rows carried; a failure leaves all of them as they were and is noted.
int birlikteDegistir(const QList<NumaraSatiri>& satirlar, const QList<int>& grup, Notlar& notlar)
{
    const auto gecici = [](int i) { return QStringLiteral("\x01#%1").arg(i); };
    const auto eski = [&](int i) {
        const NumaraSatiri& s = satirlar.at(grup.at(i));
        return OgrenciAnahtari{s.eskiNo, s.eskiAdi, s.eskiSoyadi};
    };
    int hatali = -1;
    NumaraDegisimiSonucu d;
    try {
        db::Transaction islem(ogrenciDb());
        for (int adim = 0; adim < 2 * grup.size() && hatali < 0; ++adim) {
            const int i = adim % grup.size();
            const NumaraSatiri& s = satirlar.at(grup.at(i));
            d = adim < grup.size()
                    ? OgrenciBilgileriniDegistir(eski(i), {gecici(i), s.eskiAdi, s.eskiSoyadi})
                    : OgrenciBilgileriniDegistir({gecici(i), s.eskiAdi, s.eskiSoyadi},
                                                 {s.yeniNo, s.yeniAdi, s.yeniSoyadi});
            if (!d.degisti())
                hatali = i;
        }
        if (hatali < 0) {
            islem.commit();
            return static_cast<int>(grup.size());
        }
    } catch (const db::Error& e) {
        hatali = 0;
        d.durum = NumaraDegisimiSonucu::Durum::Hata;
        d.hata = e.message();
    }
    for (int i = 0; i < grup.size(); ++i)
        notlar.emplace_back(
            grup.at(i), i == hatali ? nedenMetni(d)
                                    : QStringLiteral("numarasını birlikte değiştirdiği ") +
                                          kimMetni(satirlar.at(grup.at(hatali))) +
                                          QStringLiteral(" değiştirilemediği için değiştirilmedi"));
    return 0;
}

} // namespace

TopluDegisimSonucu TopluBilgiDegistir(const QList<NumaraSatiri>& satirlar)
{
    TopluDegisimSonucu sonuc;
    Notlar notlar;
    std::vector<KayitliOgrenci> ogrenciler;
    for (const QVariantList& r :
         ogrenciDb().rows(QStringLiteral("SELECT _rowid_, trim(Ogr_Numarasi), trim(Ogr_Adi), "
                                         "trim(Ogr_Soyadi) FROM OgrenciBilgisi ORDER BY _rowid_")))
        ogrenciler.push_back({NullTrim(r.at(1), kirpmadan).toString(),
                              NullTrim(r.at(2), kirpmadan).toString(),
                              NullTrim(r.at(3), kirpmadan).toString()});

    std::vector<Tasima> tasimalar;
    std::vector<bool> tasinan(ogrenciler.size(), false);
    for (int i = 0; i < satirlar.size(); ++i) {
        const NumaraSatiri& s = satirlar.at(i);
        if (!SatirDegisti(s))
            continue;
        if (s.yeniNo.trimmed().isEmpty() || s.yeniAdi.trimmed().isEmpty() ||
            s.yeniSoyadi.trimmed().isEmpty()) {
            notlar.emplace_back(i, QStringLiteral("yeni numara, ad ve soyad boş olamaz"));
            continue;
        }
        // The row the change cascade rewrites: the first of that number and those names.
        const auto o =
            std::find_if(ogrenciler.cbegin(), ogrenciler.cend(), [&](const KayitliOgrenci& k) {
                return ayni(k.numara, s.eskiNo.trimmed()) && ayni(k.adi, s.eskiAdi.trimmed()) &&
                       ayni(k.soyadi, s.eskiSoyadi.trimmed());
            });
        const int ogrenci = static_cast<int>(o - ogrenciler.cbegin());
        if (o == ogrenciler.cend() || tasinan[ogrenci]) {
            notlar.emplace_back(i, QStringLiteral("öğrenci kaydı bulunamadı"));
            continue;
        }
        tasinan[ogrenci] = true;
        const QString yeniNo = s.yeniNo.trimmed();
        tasimalar.push_back(
            {i, ogrenci, yeniNo != s.eskiNo.trimmed(), NumaraKarsiliklari(yeniNo), false});
    }
    // A number another student holds would merge the two students' grades and extra
    // coordinators; such a row is left as it is, whatever names the other student has.
    alinmisNumaralariReddet(tasimalar, ogrenciler, satirlar, notlar);

    // Rows that must move together: a row's new number is now held by another carried row's
    // student.
    std::vector<int> kok(tasimalar.size());
    std::iota(kok.begin(), kok.end(), 0);
    const std::function<int(int)> bul = [&](int t) {
        return kok[t] == t ? t : kok[t] = bul(kok[t]);
    };
    for (int t = 0; t < static_cast<int>(tasimalar.size()); ++t)
        for (int q = 0; q < static_cast<int>(tasimalar.size()); ++q)
            if (q != t && !tasimalar[t].reddedildi && !tasimalar[q].reddedildi &&
                tasimalar[t].numaraDegisir && tasimalar[q].numaraDegisir &&
                numaraAlir(tasimalar[t].karsiliklar, ogrenciler[tasimalar[q].ogrenci].numara))
                kok[bul(t)] = bul(q);

    for (int t = 0; t < static_cast<int>(tasimalar.size()); ++t) {
        if (tasimalar[t].reddedildi || bul(t) != t)
            continue;
        QList<int> grup;
        for (int q = 0; q < static_cast<int>(tasimalar.size()); ++q)
            if (!tasimalar[q].reddedildi && bul(q) == t)
                grup << tasimalar[q].satir;
        std::sort(grup.begin(), grup.end());
        if (grup.size() > 1) {
            sonuc.degisen += birlikteDegistir(satirlar, grup, notlar);
            continue;
        }
        const NumaraSatiri& s = satirlar.at(grup.front());
        const NumaraDegisimiSonucu d = OgrenciBilgileriniDegistir(
            {s.eskiNo, s.eskiAdi, s.eskiSoyadi}, {s.yeniNo, s.yeniAdi, s.yeniSoyadi});
        if (d.degisti())
            ++sonuc.degisen;
        else
            notlar.emplace_back(grup.front(), nedenMetni(d));
    }
    std::stable_sort(notlar.begin(), notlar.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [satir, neden] : notlar)
        sonuc.kaydedilemeyenler << kimMetni(satirlar.at(satir)) + QStringLiteral(": ") + neden;
    return sonuc;
}

} // namespace nuvri
