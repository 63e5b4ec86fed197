// The lists of the coordinator-student distribution windows.
#include "coordination/letters/DagilimListeleri.h"

#include "coordination/duty/GorevTablosu.h"
#include "core/lib/TextHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/TurkishCollation.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace nuvri {

namespace {

// Gathers schools, teachers, fields and students for the distribution windows and puts them in
// Turkish order. Lists over several schools go through okullariGez, which runs a callback once for
// each school it can open; the callback fetches ogrenciDb() anew and adds to a result shared by
// all runs. Sorting follows once the loop is over, because each query orders only its own school's
// rows. For a student's day and hours, OgretmeninDagilimi either decodes the student's own day
// code or asks OgretmenZiyaretGunu, which reads the duty rows according to the school's duty
// model.
bool turkceOnce(const QString& a, const QString& b)
{
    return db::compareTurkish(a, b) < 0;
}

// Adds the teachers and fields of the open year database that are not in the lists yet.
void ogretmenVeAlanEkle(db::Database& db, OgretmenlerVeAlanlar& sonuc)
{
    const auto ogretmenler = db.rows(QStringLiteral(
        "SELECT KO_ogretmen_adi, KO_ogretmen_soyadi, KO_ogretmen_bolum_adi, KO_Ogretmen_EPosta "
        "FROM KoordinatorBilgisi ORDER BY KO_ogretmen_adi, rowid"));
    for (const QVariantList& s : ogretmenler) {
        DagilimOgretmeni o{NullTrim(s.value(0)), NullTrim(s.value(1)), DegerMetni(s.value(2)), NullTrim(s.value(3))};
        // The trimmed full name is the identity of a teacher. If two schools both list the same
        // name, one entry remains, with the department and e-mail address of the school read
        // first.
        const QString metin = o.metin().trimmed();
        const bool varMi = std::any_of(sonuc.ogretmenler.begin(), sonuc.ogretmenler.end(),
                                       [&](const DagilimOgretmeni& x) { return x.metin().trimmed() == metin; });
        if (!varMi)
            sonuc.ogretmenler.push_back(std::move(o));
    }
    for (const QVariantList& s : db.rows(QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY Alan_Adi, rowid"))) {
        const QString alan = NullTrim(s.value(0));
        // Blank field names are dropped; the duplicate test is exact, so names differing in letter
        // case stay separate.
        if (!alan.isEmpty() && !sonuc.alanlar.contains(alan))
            sonuc.alanlar << alan;
    }
}

void sirala(OgretmenlerVeAlanlar& sonuc)
{
    // The sort is stable: entries that compare equal keep the order in which the schools were
    // read.
    std::stable_sort(sonuc.ogretmenler.begin(), sonuc.ogretmenler.end(),
                     [](const DagilimOgretmeni& a, const DagilimOgretmeni& b) { return turkceOnce(a.metin(), b.metin()); });
    std::stable_sort(sonuc.alanlar.begin(), sonuc.alanlar.end(), turkceOnce);
}

// The first dated visit of the teacher to the workplace: the earliest date; a row without a
// date only when there is no dated one.
std::optional<GorevSatiri> ilkZiyaret(db::Database& db, const QString& ad, const QString& soyad,
                                      const QString& isletme)
{
    std::optional<GorevSatiri> tarihsiz;
    for (GorevSatiri& s : OgretmenGorevSatirlari(db, ad, soyad)) {
        // Only the stored name is trimmed here, so the caller has to pass `isletme` already
        // trimmed or nothing matches.
        if (s.isletme.trimmed() != isletme)
            continue;
        if (s.tarih().isValid())
            return std::move(s);  // the rows come in date order
        // Keeps the first undated row as a fallback and goes on looking, since a dated row may
        // still follow.
        if (!tarihsiz)
            tarihsiz = std::move(s);
    }
    return tarihsiz;
}

// Runs `oku` in each school whose year database exists: the user's own school as it is open,
// every other one switched to through OkulGecisi, which brings the user's school back however
// the loop ends.
void okullariGez(const QList<int>& okullar, const std::function<void()>& oku)
{
    const int kendi = oturum().gOkulNo.trimmed().toInt();
    // The user's own school is read before any switch, whatever its place in the list. For own
    // school 3 and the list 1, 3, 5 the order is 3, 1, 5.
    if (okullar.contains(kendi))
        oku();
    // Without another school there is nothing to switch to, so no OkulGecisi is created. An empty
    // list also returns here, because all_of is true for an empty range.
    if (std::all_of(okullar.begin(), okullar.end(), [kendi](int no) { return no == kendi; }))
        return;
    OkulGecisi gecis;
    for (int no : okullar)
        if (no != kendi && gecis.OkulaGec(QString::number(no)))
            oku();
    gecis.GeriDon();
}

}  // namespace

std::vector<DagilimOkulu> DagilimOkullari(db::Database& kurum, const QString& dersYili, int gecerliOkulNo)
{
    std::vector<DagilimOkulu> okullar;
    const auto satirlar = kurum.rows(
        QStringLiteral("SELECT OkulAdi, OkulNo FROM Okullar WHERE OkulDersYili = ? ORDER BY OkulNo, rowid"), {dersYili});
    for (const QVariantList& s : satirlar) {
        const int no = NullTrim(s.value(1)).toInt();
        okullar.push_back({NullTrim(s.value(0)), no, no == gecerliOkulNo});
    }
    return okullar;
}

OgretmenlerVeAlanlar DagilimOgretmenVeAlanlari(const QList<int>& okullar)
{
    OgretmenlerVeAlanlar sonuc;
    // ogrenciDb() is called inside the lambda on purpose: the open database changes with each
    // switch, and a reference taken before the loop would not follow it.
    okullariGez(okullar, [&sonuc] { ogretmenVeAlanEkle(ogrenciDb(), sonuc); });
    sirala(sonuc);
    return sonuc;
}

OgretmenlerVeAlanlar OkulOgretmenVeAlanlari(db::Database& db)
{
    OgretmenlerVeAlanlar sonuc;
    ogretmenVeAlanEkle(db, sonuc);
    sirala(sonuc);
    return sonuc;
}

// Follows the school's duty model: the dated model takes one visit from ilkZiyaret, the weekly
// model combines several days of one duty row. Both fields stay empty if no row is found.
GunVeSaat OgretmenZiyaretGunu(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme,
                              const QString& isletmeGunDeseni)
{
    GunVeSaat sonuc;
    if (GecerliGorevModeli() == GorevModeli::Tarihli) {
        const std::optional<GorevSatiri> ziyaret = ilkZiyaret(db, ad, soyad, isletme);
        if (!ziyaret)
            return sonuc;
        sonuc.gun = HaftaGunuAdi(ZiyaretHaftaGunu(ziyaret->tarih()));
        sonuc.saat = ziyaret->gittigiSaat.trimmed() + QStringLiteral("-") + ziyaret->donduguSaat.trimmed();
        return sonuc;
    }
    const std::optional<GorevSatiri> satir = HaftalikGorevSatiri(db, ad, soyad, isletme);
    if (!satir)
        return sonuc;
    // Days count from 1, string positions from 0, hence gun - 1. The pattern "1010000" lets days 1
    // and 3 through; a pattern that is too short yields an empty string from mid, which counts as
    // not set. The arrays of the duty row are indexed by the day itself.
    for (int gun = 1; gun <= kHaftaGunSayisi; ++gun) {
        if (isletmeGunDeseni.mid(gun - 1, 1) != QStringLiteral("1"))
            continue;
        // A day is listed only if three conditions hold: the student's pattern has it, the duty
        // row flags it with "X", and its programme entry passes MaskeMi.
        if (satir->gunBayragi[static_cast<size_t>(gun)] != QStringLiteral("X"))
            continue;
        if (!MaskeMi(satir->programSaati[static_cast<size_t>(gun)]))
            continue;
        // The separator is chosen before the name is appended, so the first day gets none: one day
        // gives its name alone, two give both names with a single "-" between them.
        sonuc.gun += (sonuc.gun.isEmpty() ? QString() : QStringLiteral("-")) + HaftaGunuAdi(gun);
        // A later day's hours replace an earlier day's: the column shows the last listed day.
        if (satir->gunuIsaretli(gun)) {
            const ZiyaretSaatleri z = satir->haftalikSaatler(gun);
            sonuc.saat = z.gidis + QStringLiteral("-") + z.donus;
        }
    }
    return sonuc;
}

std::vector<DagilimSatiri> OgretmeninDagilimi(db::Database& db, const DagilimOgretmeni& ogretmen,
                                              const DagilimSecenekleri& secenekler)
{
    // The values below are read by position, from 0 for Ogr_Numarasi to 10 for Ogr_IsletmeGunKodu,
    // so a new column belongs at the end or all the indexes shift.
    QString sql = QStringLiteral(
        "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Koordinator_Ogretmen, ogr_sinif, Ogr_CepTelAlanKodu, "
        "Ogr_CepTel, ogr_bolum_adi, ogr_dali, ogr_calistigi_isyerinin_adi, Ogr_IsletmeGunKodu "
        "FROM OgrenciBilgisi WHERE Ogr_Koordinator_Ogretmen = ?");
    // The teacher's text has to be the first value, matching the first placeholder, and is
    // compared as a whole with the stored coordinator text.
    QVariantList degerler{ogretmen.metin()};
    // A student counts as still present when the leaving date is Null or blank; both become '' in
    // this comparison.
    if (!secenekler.ayrilanlar)
        sql += QStringLiteral(" AND trim(ifnull(ogr_calistigi_isden_ayrilis_tarihi, '')) = ''");
    // Adds one placeholder and one value per ticked field, so their numbers stay equal. Two fields
    // give IN (?, ?) and three values in all, the teacher's first.
    if (!secenekler.alanlar.isEmpty()) {
        QStringList yerler;
        for (const QString& alan : secenekler.alanlar) {
            yerler << QStringLiteral("?");
            degerler << alan.trimmed();
        }
        sql += QStringLiteral(" AND trim(ifnull(ogr_bolum_adi, '')) IN (") + yerler.join(QStringLiteral(", ")) +
               QStringLiteral(")");
    }
    sql += QStringLiteral(" ORDER BY ogr_calistigi_isyerinin_adi, Ogr_Numarasi, rowid");

    std::vector<DagilimSatiri> satirlar;
    for (const QVariantList& s : db.rows(sql, degerler)) {
        DagilimSatiri r;
        r.numara = NullTrim(s.value(0));
        r.ad = NullTrim(s.value(1));
        r.soyad = NullTrim(s.value(2));
        r.ogretmen = NullTrim(s.value(3));
        r.sinif = NullTrim(s.value(4));
        r.cepTel = NullTrim(s.value(5)) + NullTrim(s.value(6));
        const QString alan = DegerMetni(s.value(7));
        const QString dal = NullTrim(s.value(8));
        r.alan = dal.isEmpty() ? alan : alan + QStringLiteral(" / ") + dal;
        r.isletme = NullTrim(s.value(9));
        r.ogretmenBolumu = ogretmen.bolum;
        if (secenekler.gun == GunKaynagi::Ogrenci) {
            // With the student as source only the day is filled; the hours stay empty.
            r.gun = IsletmeGunKoduOku(NullTrim(s.value(10)));
        } else {
            // Called for the day pattern it leaves in the shared gIsletmeGunDetayi, which the next
            // statement reads; the returned text isn't needed. It has to run for each student, or
            // the pattern of the one before would be used.
            IsletmeGunKoduOku(NullTrim(s.value(10)));
            const GunVeSaat g = OgretmenZiyaretGunu(db, ogretmen.ad, ogretmen.soyad, r.isletme,
                                                    yardimciSonuclar().gIsletmeGunDetayi);
            r.gun = g.gun;
            r.saat = g.saat;
        }
        satirlar.push_back(std::move(r));
    }
    return satirlar;
}

std::vector<DagilimSatiri> DagilimOgrencileri(const QList<int>& okullar,
                                              const std::vector<DagilimOgretmeni>& ogretmenler,
                                              const DagilimSecenekleri& secenekler)
{
    std::vector<DagilimSatiri> satirlar;
    okullariGez(okullar, [&] {
        // The full teacher list is asked in every school visited, so a teacher whose name occurs
        // in two schools gets the students of both.
        for (const DagilimOgretmeni& o : ogretmenler) {
            std::vector<DagilimSatiri> ogretmeninki = OgretmeninDagilimi(ogrenciDb(), o, secenekler);
            std::move(ogretmeninki.begin(), ogretmeninki.end(), std::back_inserter(satirlar));
        }
    });
    // Sorting after the loop mixes the schools: a teacher's students from different schools end up
    // next to each other.
    DagilimSatirlariniSirala(satirlar);
    return satirlar;
}

void DagilimSatirlariniSirala(std::vector<DagilimSatiri>& satirlar)
{
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const DagilimSatiri& a, const DagilimSatiri& b) {
        // The first differing key decides: teacher, workplace, first name, surname, and then the
        // student number. The pairs hold addresses so that comparing does not copy the strings.
        for (const auto& [x, y] : {std::pair{&a.ogretmen, &b.ogretmen}, std::pair{&a.isletme, &b.isletme},
                                   std::pair{&a.ad, &b.ad}, std::pair{&a.soyad, &b.soyad}}) {
            const int k = db::compareTurkish(*x, *y);
            if (k != 0)
                return k < 0;
        }
        // Numbers by their value, as the grid sorts its number column.
        bool sayiA = false, sayiB = false;
        const qlonglong na = a.numara.trimmed().toLongLong(&sayiA);
        const qlonglong nb = b.numara.trimmed().toLongLong(&sayiB);
        if (sayiA && sayiB)
            return na < nb;
        return db::compareTurkish(a.numara, b.numara) < 0;
    });
}

QList<int> DagilimSiraAnahtarlari(int kolon)
{
    // The numbers are grid columns in the order of DagilimSatiri, counted from 1. A click on
    // column 8 gives 4, 8, 1: teacher, workplace, then student number.
    switch (kolon) {
    case 1: return {4, 1};
    case 2: return {4, 2, 3, 1};
    case 3: return {4, 3, 2, 1};
    case 4: return {4, 1, 2, 3};
    case 5: return {4, 5, 1};
    case 8: return {4, 8, 1};
    default: return {};
    }
}

QList<int> TekOkulSiraAnahtarlari(int kod, bool ogretmenBazinda)
{
    // The code names the leading column except for 4, which leads with column 5, as column 4 holds
    // the teacher. With `ogretmenBazinda`, column 4 moves to the front: code 2 starts 4, 2, 3
    // instead of 2, 3, 4. Other codes return an empty list.
    switch (kod) {
    case 1: return ogretmenBazinda ? QList<int>{4, 1, 2, 3, 5, 6, 7, 8} : QList<int>{1, 2, 3, 4, 5, 6, 7};
    case 2: return ogretmenBazinda ? QList<int>{4, 2, 3, 5, 6, 7, 8, 1} : QList<int>{2, 3, 4, 5, 6, 7, 8, 1};
    case 3: return ogretmenBazinda ? QList<int>{4, 3, 5, 6, 7, 8, 1, 2} : QList<int>{3, 4, 5, 6, 7, 8, 1, 2};
    case 4: return ogretmenBazinda ? QList<int>{4, 5, 1, 2, 3, 6, 7, 8} : QList<int>{5, 1, 2, 3, 4, 6, 7};
    case 8: return ogretmenBazinda ? QList<int>{4, 8, 1, 2, 3, 5, 6, 7} : QList<int>{8, 1, 2, 3, 4, 5, 6, 7};
    default: return {};
    }
}

}  // namespace nuvri
