/*
 * Moves staged e-Okul students, classes, fields and branches into the tables of the year database.
 * The listing turns staging rows into grid rows; the caller hands the chosen ones back, and the
 * transfer looks up each one's staged row again by identity number. That row becomes a list of
 * column and value pairs, added behind the grid's own columns and passed to one OgrenciYazici
 * shared by the whole run. Classes and definitions are written in transactions opened here, one
 * per call, while a student's failure is caught inside the loop and recorded in the result. The
 * staging table is only read.
 */
#include "eokul/aktarim/OgrenciAktarimi.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/startup/OturumBilgisi.h"
#include "eokul/aktarim/WebModule.h"
#include "platform/db/Error.h"
#include "students/records/OgrenciYazici.h"

#include <QDir>
#include <QHash>

#include <array>

namespace nuvri::eokul {

namespace {

// The staged columns the transfer reads, in the order of the SELECT below.
constexpr std::array<const char*, 29> kAsamaAlanlari{
    "Ogr_Veli_Adi",          "Ogr_Veli_Yakinlik",     "Ogr_Veli_Ev_Telefon",
    "Ogr_Veli_Is_Telefon",   "Ogr_Veli_Email",        "Ogr_Veli_Soyadi",
    "Ogr_Baba_Soyadi",       "Ogr_Anne_Soyadi",       "Ogr_Baba_Adi",
    "Ogr_Anne_Adi",          "Ogr_Nufus_Dogum_Yeri",  "Ogr_Nufus_Dogum_Tarih",
    "ogr_nufus_cinsiyet",    "ogr_nufus_medeni_hali", "ogr_nufus_kan_grubu",
    "ogr_nufus_uyrugu",      "ogr_nufus_ili",         "ogr_nufus_ilce",
    "ogr_nufus_mahalle_koy", "ogr_nufus_cilt",        "ogr_nufus_aile_sira_no",
    "ogr_nufus_sira_no",     "ogr_nufus_kayit_no",    "ogr_nufus_veris_tarihi",
    "Ogr_Nufus_Dini",        "Ogr_MernisNo",          "Ogr_Veli_CepTelefon",
    "Ogr_Anne_Cep_Telefon",  "Ogr_Baba_Cep_Telefon",
};

using Atamalar = std::vector<std::pair<QString, QVariant>>;

// "yyyymmdd" as "ddmmyyyy" by character positions.
QString gunAyYil(const QString& t)
{
    // "20240915" gives "15" + "09" + "2024", so "15092024". The pieces are cut by position without
    // any check; a text of four characters comes back as it was, since mid past the end is empty.
    return t.mid(6, 2) + t.mid(4, 2) + t.left(4);
}

// What the staged row writes into OgrenciBilgisi, every value judged on this row alone.
Atamalar asamaAtamalari(const QVariantList& satir)
{
    QHash<QString, QString> d;
    // Value i belongs to name i only because the SELECT is joined from this same array.
    for (size_t i = 0; i < kAsamaAlanlari.size(); ++i)
        d.insert(QString::fromLatin1(kAsamaAlanlari[i]).toLower(), NullTrim(satir.value(int(i))));
    // A name that is not in the array yields an empty text, the same as an empty column, so a
    // typing mistake here shows up as data that is not carried over.
    auto v = [&](const char* ad) { return d.value(QString::fromLatin1(ad).toLower()); };

    Atamalar a;
    // An empty staged value adds no pair at all, so this row has no say over that column. The
    // default length -1 means uncut; with 20, a name of 25 characters keeps its first 20.
    auto doluysa = [&](const char* kaynak, const char* hedef, int uzunluk = -1) {
        const QString deger = v(kaynak);
        if (!deger.isEmpty())
            a.emplace_back(QString::fromLatin1(hedef), uzunluk < 0 ? deger : deger.left(uzunluk));
    };
    doluysa("Ogr_Veli_Adi", "Ogr_Veli_Adi", 20);
    // Upper-cased before the cut, so the limit of 20 applies to the text that is really handed on.
    if (const QString y = v("Ogr_Veli_Yakinlik"); !y.isEmpty())
        a.emplace_back(QStringLiteral("Ogr_Veli_Yakinlik"), TurkceBuyukHarf(y).left(20));
    // The two phones and the e-mail are added without the emptiness test: an empty staged value
    // goes out as an empty text instead of being left out.
    a.emplace_back(QStringLiteral("ogr_veli_ev_tel"), v("Ogr_Veli_Ev_Telefon").left(15));
    a.emplace_back(QStringLiteral("ogr_veli_is_tel"), v("Ogr_Veli_Is_Telefon").left(15));
    a.emplace_back(QStringLiteral("Ogr_VeliEMail"), v("Ogr_Veli_Email"));
    doluysa("Ogr_Veli_Soyadi", "Ogr_Veli_Soyadi", 20);
    doluysa("Ogr_Baba_Soyadi", "Ogr_Baba_Soyadi", 20);
    doluysa("Ogr_Anne_Soyadi", "Ogr_Anne_Soyadi", 20);
    doluysa("Ogr_Baba_Adi", "ogr_nufus_baba_adi", 20);
    doluysa("Ogr_Anne_Adi", "ogr_nufus_ana_adi", 20);
    doluysa("Ogr_Nufus_Dogum_Yeri", "ogr_nufus_dogum_yeri");
    if (const QString t = v("Ogr_Nufus_Dogum_Tarih"); !t.isEmpty())
        a.emplace_back(QStringLiteral("ogr_nufus_dogum_tarihi"), gunAyYil(t));
    // "E" becomes "1" and "K" becomes "2"; with any other text, empty included, the column is left
    // out.
    const QString cinsiyet = v("ogr_nufus_cinsiyet");
    if (cinsiyet == QLatin1String("E") || cinsiyet == QLatin1String("K"))
        a.emplace_back(QStringLiteral("ogr_nufus_cinsiyeti"),
                       cinsiyet == QLatin1String("E") ? QStringLiteral("1") : QStringLiteral("2"));
    // "B" becomes "2" and "E" becomes "1". The letter E stands in both this field and the one
    // above, so the two mappings must not be merged.
    const QString medeni = v("ogr_nufus_medeni_hali");
    if (medeni == QLatin1String("B") || medeni == QLatin1String("E"))
        a.emplace_back(QStringLiteral("ogr_nufus_medeni_hali"),
                       medeni == QLatin1String("B") ? QStringLiteral("2") : QStringLiteral("1"));
    // Added unconditionally: a text that KanGrubuKodu does not know puts an empty code into the
    // column.
    a.emplace_back(QStringLiteral("ogr_nufus_kangrubu"), KanGrubuKodu(v("ogr_nufus_kan_grubu")));
    const QString uyruk = v("ogr_nufus_uyrugu");
    // "T.C." is settled here without a lookup. When the lookup of another text returns nothing,
    // the code falls back to "0" as well, so the column gets a non-empty code in each case.
    QString uyrukKodu = uyruk == QLatin1String("T.C.") ? QStringLiteral("0") : UyrukKodu(uyruk);
    if (uyrukKodu.isEmpty())
        uyrukKodu = QStringLiteral("0");
    a.emplace_back(QStringLiteral("ogr_nufus_uyrugu"), uyrukKodu);
    doluysa("ogr_nufus_ili", "ogr_nufus_ili");
    doluysa("ogr_nufus_ilce", "ogr_nufus_ilcesi");
    doluysa("ogr_nufus_mahalle_koy", "ogr_nufus_mahalle_koy");
    doluysa("ogr_nufus_cilt", "ogr_nufus_cilt_no");
    doluysa("ogr_nufus_aile_sira_no", "ogr_nufus_sayfa");
    doluysa("ogr_nufus_sira_no", "ogr_nufus_hane");
    doluysa("ogr_nufus_kayit_no", "ogr_nufus_kayit_no");
    if (const QString t = v("ogr_nufus_veris_tarihi"); !t.isEmpty())
        a.emplace_back(QStringLiteral("ogr_nufus_verilis_tarihi"), gunAyYil(t));
    // DinKodu answers "4" for an unknown text, but an empty one has to be kept out here, or an
    // empty code would be added.
    if (const QString din = v("Ogr_Nufus_Dini"); !din.isEmpty())
        a.emplace_back(QStringLiteral("ogr_nufus_dini"), DinKodu(din));
    doluysa("Ogr_MernisNo", "Ogr_Mernis");
    doluysa("Ogr_Veli_CepTelefon", "Ogr_Veli_CepTelefon");
    doluysa("Ogr_Anne_Cep_Telefon", "Ogr_Anne_Cep_Telefon");
    doluysa("Ogr_Baba_Cep_Telefon", "Ogr_Baba_Cep_Telefon");
    return a;
}

QString ogrenciAdi(const EOkulOgrenciSatiri& s)
{
    // The label that opens each message about a student. The number arrives padded with blanks in
    // front, so it is trimmed: "       123" gives "123 Ad Soyad".
    return s.numara.trimmed() + u' ' + s.adi + u' ' + s.soyadi;
}

// Copies the distinct values of one staging column into a definition table and returns how many
// were added. Table and column names are spliced into the SQL because a placeholder can only stand
// for a value; they must therefore be fixed names from the code, as in both callers, while the
// values themselves are bound. The commit comes after the loop, so the additions belong together.
int tanimlariEkle(db::Database& yil, const QString& kaynakAlani, const QString& tablo,
                  const QString& alan)
{
    int eklenen = 0;
    db::Transaction islem(yil);
    for (const QVariantList& r :
         yil.rows(QStringLiteral("SELECT DISTINCT trim(%1) FROM EOkulOgrenci WHERE trim(%1) <> ''")
                      .arg(kaynakAlani))) {
        const QString deger = NullTrim(r.value(0));
        // The count runs inside the same transaction and sees the rows inserted by earlier turns,
        // so two staged values that become equal after NullTrim add a single row.
        if (yil.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(tablo, alan),
                       {deger})
                .toInt() > 0)
            continue;
        yil.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tablo, alan), {deger});
        ++eklenen;
    }
    islem.commit();
    return eklenen;
}

} // namespace

// Blanks are trimmed first, so a number that is already padded gives the same result as the bare
// one. The listing uses it for both range bounds and for the number it returns.
QString OgrenciNumarasi10(const QString& numara)
{
    return AnahtarNumara(numara.trimmed());
}

std::vector<EOkulOgrenciSatiri> EOkulOgrencileriniListele(db::Database& yil,
                                                         const EOkulAraligi& aralik)
{
    // Three cases for each pair: both filled sets a condition, both blank means no limit, and one
    // alone ends the listing before a query is run.
    const bool sinifVar =
        !aralik.baslSinif.trimmed().isEmpty() && !aralik.bitisSinif.trimmed().isEmpty();
    const bool sinifYarim =
        !sinifVar && (!aralik.baslSinif.trimmed().isEmpty() || !aralik.bitisSinif.trimmed().isEmpty());
    const bool noVar = !aralik.baslOgr.trimmed().isEmpty() && !aralik.bitisOgr.trimmed().isEmpty();
    const bool noYarim =
        !noVar && (!aralik.baslOgr.trimmed().isEmpty() || !aralik.bitisOgr.trimmed().isEmpty());
    if (sinifYarim || noYarim)
        return {};

    // The inner join drops a student without a matching institution row. "WHERE 1 = 1" lets each
    // range below be appended with a leading AND, whether or not the other one is present.
    QString sorgu = QStringLiteral(
        "SELECT o.Ogr_Numarasi, o.Ogr_Adi, o.Ogr_Soyadi, o.Ogr_Sinif, o.Ogr_MernisNo, "
        "o.ogr_bolumu, o.ogr_nufus_cinsiyet, o.Ogr_Nufus_Dogum_Tarih, o.ogr_dali, "
        "k.EOKUL_KURUM_ADI FROM EOkulOgrenci o "
        "JOIN EOkulKurum k ON k.EOKUL_KURUM_KODU = o.EOKUL_KURUM_KODU WHERE 1 = 1");
    // Values are bound by position, so they must be added in the order in which their conditions
    // are appended.
    QVariantList p;
    if (sinifVar) {
        sorgu += QStringLiteral(" AND o.Ogr_Sinif BETWEEN ? AND ?");
        p << aralik.baslSinif << aralik.bitisSinif;
    }
    if (noVar) {
        // Compared as text in the program's form of a number, right-aligned in 10: so "99"
        // comes before "100", and a range from 100 to 99 holds nothing.
        sorgu += QStringLiteral(" AND substr('          ' || trim(o.Ogr_Numarasi), -10, 10) "
                                "BETWEEN ? AND ?");
        p << OgrenciNumarasi10(aralik.baslOgr) << OgrenciNumarasi10(aralik.bitisOgr);
    }
    sorgu += QStringLiteral(" ORDER BY o.Ogr_Sinif, o.Ogr_Numarasi");

    std::vector<EOkulOgrenciSatiri> sonuc;
    // Indexes 0 to 9 follow the column order of the SELECT; a column inserted in the middle shifts
    // all those after it.
    for (const QVariantList& r : yil.rows(sorgu, p)) {
        EOkulOgrenciSatiri s;
        s.numara = OgrenciNumarasi10(NullTrim(r.value(0)));
        s.adi = NullTrim(r.value(1));
        s.soyadi = NullTrim(r.value(2));
        s.sinif = NullTrim(r.value(3));
        s.tcKimlikNo = NullTrim(r.value(4));
        s.alan = NullTrim(r.value(5));
        s.cinsiyet = NullTrim(r.value(6));
        s.dogumTarihi = YilAyGunTarih(NullTrim(r.value(7)));
        s.dal = NullTrim(r.value(8));
        s.okulAdi = NullTrim(r.value(9));
        sonuc.push_back(s);
    }
    return sonuc;
}

void EOkulSiniflariniAktar(db::Database& yil, bool yazStaji)
{
    // One transaction covers the whole list, so a failure at a later class does not leave the
    // earlier ones committed.
    db::Transaction islem(yil);
    // A code staged twice is inserted on its first row and found by the count on its second, so
    // the level of the later rowid stands.
    for (const QVariantList& r :
         yil.rows(QStringLiteral("SELECT OgrSinif, Seviye FROM EOkulSinif ORDER BY rowid"))) {
        const QString kod = NullTrim(r.value(0));
        const QString seviye = NullTrim(r.value(1));
        if (yil.scalar(QStringLiteral("SELECT count(*) FROM Siniflar WHERE Sinif_Kodu = ?"), {kod})
                .toInt() > 0) {
            // The insurance branch is left out of this statement on purpose of the rule that an
            // existing class keeps its own; only the INSERT below sets it.
            yil.execute(QStringLiteral("UPDATE Siniflar SET Sinif_Kodu = ?, Sinif_Seviye = ? "
                                       "WHERE Sinif_Kodu = ?"),
                        {kod, seviye, kod});
            continue;
        }
        const int kol = YeniSinifSigortaKolu(seviye, yazStaji);
        yil.execute(QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye, "
                                   "Sinif_Sigorta_Kolu) VALUES (?, ?, ?)"),
                    {kod, seviye, kol});
    }
    islem.commit();
}

// Only builds the path, from the school and year of the session at the moment of the call. The
// transfer window creates the folder.
QString EOkulResimKlasoru()
{
    const OturumBilgisi& o = oturum();
    return QDir(o.gProgramYolu).filePath(QStringLiteral("Data/ResimEOkul/%1/%2/")
                                             .arg(o.gOkulNo, o.gDersYili));
}

// Each ticked row is checked, completed from its staged row, written, counted, and only then is
// its photo copied. Database errors raised by the lookup or the write are caught per student;
// refusals, errors and photo problems go into three separate lists.
EOkulAktarimSonucu EOkulOgrencileriniAktar(db::Database& yil,
                                           const std::vector<EOkulOgrenciSatiri>& isaretliler,
                                           const QString& asamaResimKlasoru,
                                           const QString& ogrenciResimKlasoru,
                                           const EOkulIlerleme& ilerleme)
{
    EOkulAktarimSonucu sonuc;
    QStringList asamaAlanlari;
    for (const char* a : kAsamaAlanlari)
        asamaAlanlari << QString::fromLatin1(a);
    // When an identity number is staged more than once, the row with the lowest rowid supplies the
    // data. The column is trimmed here to match the trimmed number that is bound.
    const QString asamaSorgusu =
        QStringLiteral("SELECT %1 FROM EOkulOgrenci WHERE trim(Ogr_MernisNo) = ? ORDER BY rowid "
                       "LIMIT 1")
            .arg(asamaAlanlari.join(QStringLiteral(", ")));
    // Matched by identity number alone: a stored student takes over the e-Okul number, names
    // and class.
    OgrenciYazici yazici(yil, {.bulma = OgrenciBulma::KimlikNo,
                               .kayitli = KayitliOgrenci::Guncellenir,
                               .doluNumara = DoluNumara::IkinciSatir,
                               .numara = NumaraBicimi::Yazildigi,
                               .fotografKlasoru = ogrenciResimKlasoru});

    for (const EOkulOgrenciSatiri& s : isaretliler) {
        // Stopped after the student before, who is whole (his photo included).
        if (sonuc.durduruldu)
            break;
        const QString tc = s.tcKimlikNo.trimmed();
        // The identity number is the key for both the staged row and the stored student, so
        // without one there is nothing to match on.
        if (tc.isEmpty()) {
            sonuc.yazilmayanlar << ogrenciAdi(s) + QStringLiteral(": T.C. Kimlik No boş");
            continue;
        }
        // Measured without the padding: "         7" counts as one character, not ten.
        if (s.numara.trimmed().size() > 10) {
            sonuc.yazilmayanlar << ogrenciAdi(s) +
                                       QStringLiteral(": öğrenci numarası 10 karakterden uzun");
            continue;
        }
        YazilacakOgrenci ogrenci;
        ogrenci.numara = s.numara;
        ogrenci.adi = s.adi.trimmed().left(50);
        ogrenci.soyadi = s.soyadi.trimmed().left(50);
        ogrenci.tcKimlikNo = tc;
        ogrenci.sutunlar = {
            {QStringLiteral("Ogr_Adi"), ogrenci.adi},
            {QStringLiteral("ogr_soyadi"), ogrenci.soyadi},
            {QStringLiteral("ogr_sinif"), s.sinif.trimmed()},
            {QStringLiteral("ogr_bolum_adi"), s.alan},
            {QStringLiteral("ogr_cinsiyeti"), s.cinsiyet},
            {QStringLiteral("ogr_dogum_tarihi"), Noktasiz_Tarih(s.dogumTarihi)},
            {QStringLiteral("ogr_ise_baslama_durumu"), QStringLiteral("İ")},
            {QStringLiteral("Ogr_dali"), s.dal},
            {QStringLiteral("Ogr_AktifOkulAdi"), s.okulAdi},
        };
        ogrenci.yeniyse = {{QStringLiteral("check_ktr"), QStringLiteral("1")}};
        // Both are declared outside the try because the counting and photo steps after it depend
        // on them.
        OgrenciYazimSonucu yazim;
        bool asamaVar = false;
        try {
            // The lookup sits inside the try too, so a failed read is charged to this student and
            // the loop goes on.
            const std::vector<QVariantList> asama = yil.rows(asamaSorgusu, {tc});
            asamaVar = !asama.empty();
            if (asamaVar) {
                for (auto& a : asamaAtamalari(asama.front()))
                    ogrenci.sutunlar.push_back(std::move(a));
                // The staged photo: the .bmp wins over the .jpg; either is kept as TC.jpg.
                for (const QString& uzanti : {QStringLiteral(".bmp"), QStringLiteral(".jpg")})
                    ogrenci.fotograflar.push_back(
                        {DosyaYoluHarfDuyarsiz(asamaResimKlasoru, tc + uzanti), QStringLiteral(".jpg")});
            }
            yazim = yazici.yaz(ogrenci);
        } catch (const db::Error& e) {
            sonuc.hatalar << ogrenciAdi(s) + QStringLiteral(": ") + e.message();
            // Leaves before the counters, so a failed student is not counted and does not trigger
            // the progress call.
            continue;
        }
        ++sonuc.aktarilan;
        // Without a staged row no photo was offered, and neither the count nor the progress call
        // applies.
        if (!asamaVar)
            continue;
        ++sonuc.sayilan;
        // Only sets the flag: the photo steps below still run for this student, and the loop ends
        // at its next turn. An empty callback leaves it false.
        sonuc.durduruldu = ilerleme && !ilerleme(sonuc.sayilan);

        // The student is already written and counted at this point; only his photo is reported.
        if (yazim.fotografDurumu == FotografDurumu::AdGecersiz) {
            sonuc.fotografHatalari << ogrenciAdi(s) +
                                          QStringLiteral(": T.C. Kimlik No 11 haneli bir numara "
                                                         "değil, resim aktarılmadı");
            continue;
        }
        // The copy is tried only when the writer reports a photo as ready, thanks to the
        // short-circuit. The states not named here pass without a message.
        if (yazim.fotografDurumu == FotografDurumu::Hazir &&
            !FotografiKopyala(yazim.fotograf, sonuc.fotograf))
            sonuc.fotografHatalari << ogrenciAdi(s) + QStringLiteral(": resim kopyalanamadı");
    }
    return sonuc;
}

int EOkulAlanlariniEkle(db::Database& yil)
{
    return tanimlariEkle(yil, QStringLiteral("ogr_bolumu"), QStringLiteral("Alanlar"),
                         QStringLiteral("Alan_Adi"));
}

// Runs in its own transaction, separate from the fields: those added by EOkulAlanlariniEkle stay
// even if this call throws.
int EOkulDallariniEkle(db::Database& yil)
{
    return tanimlariEkle(yil, QStringLiteral("ogr_dali"), QStringLiteral("Dallar"),
                         QStringLiteral("Dal_Adi"));
}

} // namespace nuvri::eokul
