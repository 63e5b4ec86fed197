// Steps 1 to 37 of the year-database upgrade. Each tests first and acts only when its work is
// not done; the run gives each its own transaction.
#include "core/schema/Catalogue.h"
#include "core/schema/EskiDuzenGocu.h"
#include "core/schema/SchemaHelpers.h"
#include "core/schema/VeriOnarimlari.h"
#include "core/schema/YilGuncelleAdimlari.h"
#include "core/schema/YilGuncelleAraclari.h"
#include "core/schema/YilTablolari.h"
#include "core/startup/OturumBilgisi.h"

#include <QFileInfo>

namespace nuvri::schema {

using namespace yil;

namespace {

// The three table names are shared by the steps and the plan of columns added ahead, which is
// matched to the steps by table, column and step number.
const QString ogrenci = QStringLiteral("OgrenciBilgisi");
const QString devam = QStringLiteral("Ogrenci_Devamsizlik");
const QString sabit = QStringLiteral("SABIT_BILGILER");

void nakilTablolari(db::Database& db, YilAdimBaglami&)
{
    NAKILGELEN_TABLOSU_OLUSTUR(db);
    NAKILGIDEN_TABLOSU_OLUSTUR(db);
}

// The school names in Kurum.mdb take 100 characters. The file is one of its own, reached
// through a connection of this step.
void kurumOkulAdi(db::Database&, YilAdimBaglami& b)
{
    const QString yol = DosyaYoluHarfDuyarsiz(b.programYolu, QStringLiteral("Kurum.mdb"));
    // A program folder without Kurum.mdb has nothing to widen, so the step ends without an error.
    if (!QFileInfo::exists(yol))
        return;
    // The year database's transaction does not reach this second connection, so the change below
    // needs a transaction of its own.
    db::Database k = db::Database::open(yol);
    const std::optional<db::FieldDef> f = k.field(QStringLiteral("Okullar"), QStringLiteral("OkulAdi"));
    const db::FieldDef* hedef = katalogAlani(*kurumTablosu(QStringLiteral("Okullar")), QStringLiteral("OkulAdi"));
    // Acts only on a text column narrower than the catalogue's. A missing column, another type or
    // a wider column is left as it is, and so is a column widened by an earlier run.
    if (f && hedef && f->type == db::FieldType::Text && f->size < hedef->size) {
        db::Transaction t(k);
        k.alterField(QStringLiteral("Okullar"), QStringLiteral("OkulAdi"), *hedef);
        t.commit();
    }
    // The transaction lives in the inner block, so it has ended before the connection is closed.
    k.close();
}

// What it does to the year database, a stamped one has (see EskiDosyalariHazirla).
void eskiDosyalariHazirla(db::Database&, YilAdimBaglami& b)
{
    EskiDosyalariHazirla(!b.duzenGuncel);
}

// The column K_Semt in isletme_Bilgisi is the sign that the merge has been done: a file that has
// it skips the merge.
void eskiDosyalariBirlestir(db::Database& db, YilAdimBaglami&)
{
    if (db.fieldExists(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Semt")))
        return;
    EskiDosyalariBirlestir();
}

// Alanlar and Dallar are completed first and their results are not looked at. The result for
// Semtler, the last of the three, decides whether the transfer runs, and by then all three tables
// are in place.
void tanimTablolariEkle(db::Database& db, YilAdimBaglami&)
{
    tabloyuTamamla(db, QStringLiteral("Alanlar"));
    tabloyuTamamla(db, QStringLiteral("Dallar"));
    if (tabloyuTamamla(db, QStringLiteral("Semtler")))
        TanimTablolariniAktar(db);
}

// The length of a number as its text, as the older layout measured it: 1234 and 1234.0 both
// have four characters.
QString sayiUzunlugu(const QString& alan)
{
    // A whole number stored as a real is turned into an integer first, since 1234.0 as text would
    // have six characters. A real with a fraction keeps its point, which counts: 12.5 has length
    // 4. A null has a null length and so matches no length tested for.
    return QStringLiteral("length(CASE WHEN typeof(%1) = 'real' AND %1 = CAST(%1 AS INTEGER) THEN "
                          "CAST(CAST(%1 AS INTEGER) AS TEXT) ELSE CAST(%1 AS TEXT) END)")
        .arg(alan);
}

// The older daily premium as the daily wage: four digits were kept in hundredths, five in
// thousandths; any other length gives nothing. Shared with the plan of columns added ahead, which
// gives the column this value in the pass that also gives the monthly wage its own.
QString gunlukUcretIfadesi()
{
    // 1234 has four characters and gives 12.34; 12345 has five and gives 12.345. The divisors are
    // written as reals because SQLite divides two integers without a fraction, which would make
    // 1234 / 100 just 12. Without an ELSE every other length gives null.
    const QString uzunluk = sayiUzunlugu(QStringLiteral("d_gunluk_prim_miktari"));
    return QStringLiteral("CASE %1 WHEN 4 THEN d_gunluk_prim_miktari / 100.0 WHEN 5 THEN d_gunluk_prim_miktari / "
                          "1000.0 END")
        .arg(uzunluk);
}

// 123456 gives 1234.56. The real divisor keeps the fraction here too, and a null premium stays
// null.
QString aylikUcretIfadesi()
{
    return QStringLiteral("d_toplu_prim_miktari / 100.0");
}

// The conversion belongs to the run that adds the column; a file that already has it keeps its
// wages. A column added ahead of this step is still reported as added now, so the step goes on to
// its own work and takes the column as the plan expects.
void gunlukUcret(db::Database& db, YilAdimBaglami&)
{
    if (!alanEkle(db, devam, QStringLiteral("D_GUNLUK_UCRET")))
        return;
    // A file without the older premium column has nothing to convert.
    if (!db.fieldExists(devam, QStringLiteral("d_gunluk_prim_miktari")))
        return;
    // This must be the same text the plan passes for step 6, because onceHesaplanan compares the
    // work done ahead with this very expression.
    const QString ifade = gunlukUcretIfadesi();
    // Rows of other lengths are left out, as the expression would only give them null. What
    // onceHesaplanan returns begins with AND, so it has to come last, directly after the WHERE
    // condition.
    db.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_GUNLUK_UCRET = %1 WHERE %2 IN (4, 5)")
                   .arg(ifade, sayiUzunlugu(QStringLiteral("d_gunluk_prim_miktari"))) +
               onceHesaplanan(db, devam, QStringLiteral("D_GUNLUK_UCRET"), ifade));
}

void aylikUcret(db::Database& db, YilAdimBaglami&)
{
    // The column is added before the older one is looked for, so a file without the older premium
    // column still gets an empty D_AYLIK_UCRET.
    if (!alanEkle(db, devam, QStringLiteral("D_AYLIK_UCRET")) ||
        !db.fieldExists(devam, QStringLiteral("d_toplu_prim_miktari")))
        return;
    const QString ifade = aylikUcretIfadesi();
    // WHERE 1 takes every row and is there so that the text from onceHesaplanan, which is either
    // empty or begins with AND, can follow it.
    db.execute(QStringLiteral("UPDATE Ogrenci_Devamsizlik SET D_AYLIK_UCRET = %1 WHERE 1").arg(ifade) +
               onceHesaplanan(db, devam, QStringLiteral("D_AYLIK_UCRET"), ifade));
}

void eokulDevamYil(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, QStringLiteral("EOkulDevam"), QStringLiteral("D_YIL"));
}

// Everything after the test happens once, in the run that adds D_AY. The test is what protects
// rows stored later: without it each run of the step would empty both tables.
void eokulDevamAy(db::Database& db, YilAdimBaglami&)
{
    const QString t = QStringLiteral("EOkulDevam");
    if (!alanEkle(db, t, QStringLiteral("D_AY")))
        return;
    // indeksOlustur does nothing when an index of that name exists, so the old D_Index has to go
    // first or it would stay with its old fields.
    indeksSil(db, t, QStringLiteral("D_Index"));
    // The rows from before have no month, as the column was added without a value. They are
    // deleted before the index is made, so it is built on an empty table.
    db.execute(QStringLiteral("DELETE FROM EOkulDevam"));
    indeksOlustur(db, t, QStringLiteral("D_Index"));
    db.execute(QStringLiteral("DELETE FROM ProgramHaklari"));
}

void ogrenciSinif(db::Database& db, YilAdimBaglami&)
{
    genislet(db, ogrenci, QStringLiteral("Ogr_Sinif"));
}

// One narrow column is enough to start the work, and genislet then leaves the wide one alone.
// darMi also reports a column widened ahead as narrow; a plain look at its size would end the step
// early, and the check after it would throw because the column was not taken.
void devamAdSoyad(db::Database& db, YilAdimBaglami&)
{
    if (!darMi(db, devam, QStringLiteral("D_Ogr_Adi")) && !darMi(db, devam, QStringLiteral("D_Ogr_Soyadi")))
        return;
    // The index is dropped and made again around the change, so it ends as the catalogue declares
    // it even if the file had another definition under this name.
    indeksSil(db, devam, QStringLiteral("index3"));
    genislet(db, devam, QStringList{QStringLiteral("D_Ogr_Adi"), QStringLiteral("D_Ogr_Soyadi")});
    indeksOlustur(db, devam, QStringLiteral("index3"));
}

// Works as devamAdSoyad does, but with five indexes, the primary one among them. The one named
// "index" is not touched here; steps 17 and 18 rebuild it when the older class column is present.
void ogrenciAdSoyad(db::Database& db, YilAdimBaglami&)
{
    if (!darMi(db, ogrenci, QStringLiteral("Ogr_Soyadi")) && !darMi(db, ogrenci, QStringLiteral("Ogr_Adi")))
        return;
    for (const char* x : {"index1", "index2", "index3", "index4"})
        indeksSil(db, ogrenci, QString::fromLatin1(x));
    indeksSil(db, ogrenci, QString()); // the primary index, whatever its name
    genislet(db, ogrenci, QStringList{QStringLiteral("Ogr_Soyadi"), QStringLiteral("Ogr_Adi")});
    // The primary index comes back under the catalogue's name, whatever it was called before. All
    // five must be listed, since those dropped above return only through this loop.
    for (const char* x : {"index1", "index2", "index3", "index4", "PK_OgrNumarasi"})
        indeksOlustur(db, ogrenci, QString::fromLatin1(x));
}

void ogrenciAdres2(db::Database& db, YilAdimBaglami&)
{
    genislet(db, ogrenci, QStringLiteral("Ogr_Adresi2"));
}

// Shared with the plan of columns added ahead.
QStringList devamSayiAlanlari()
{
    // The order of this list is the order in which the columns are appended to the table. The step
    // and the plan both read it, so a column added here reaches both.
    return {QStringLiteral("D_Devamsiz_Sayisi"), QStringLiteral("D_EKSIK_GUN_SAYISI"), QStringLiteral("D_EKSIK_GUN_NEDENI"),
            QStringLiteral("D_ISTEN_CIKIS_NEDENI"), QStringLiteral("D_ISTIRAHAT_SURESINDE_CALISMADI")};
}

void devamSayilari(db::Database& db, YilAdimBaglami&)
{
    alanlariEkle(db, devam, devamSayiAlanlari());
}

// Nothing reads these columns: they go with the older class and level columns three steps later,
// in the same change of the table.
void eskiIsyeriAdresleri(db::Database&, YilAdimBaglami& b)
{
    // Only names are collected here and the table is not changed. alanlariSil later passes over
    // names the table lacks, so they need no test.
    b.ogrenciSilinecek << QStringLiteral("ogr_calistigi_isyeri_adresi1") << QStringLiteral("ogr_calistigi_isyeri_adresi2")
                       << QStringLiteral("ogr_onceki_isyeri_adresi1") << QStringLiteral("ogr_onceki_isyeri_adresi2")
                       << QStringLiteral("Ogr_Egitim_Sorumlusu");
}

// genislet throws on a missing column, so only the columns this file really has are handed to it.
void eokulBolumDal(db::Database& db, YilAdimBaglami&)
{
    const QString t = QStringLiteral("EOkulOgrenci");
    QStringList alanlar;
    for (const char* x : {"ogr_bolumu", "Ogr_Dali"})
        if (db.fieldExists(t, QString::fromLatin1(x)))
            alanlar << QString::fromLatin1(x);
    genislet(db, t, alanlar);
}

void eskiSinifAlanlari(db::Database& db, YilAdimBaglami& b)
{
    // The older class and department columns go in the next step, in one change of the table with
    // the older workplace address columns and the older level column, which that step reads first.
    // Nothing reads them in between; a run that stops before leaves them for the next.
    b.ogrenciSilinecek << QStringLiteral("Ogr_Sinifi");
    const QString eski = QStringLiteral("Old_Ogr_Sinif");
    if (db.fieldExists(ogrenci, eski)) {
        // An older program left the class in this side column when it could not finish a
        // resize; a student whose class column is empty gets it back before the column goes.
        if (db.fieldExists(ogrenci, QStringLiteral("Ogr_Sinif"))) {
            // The restored class is cut to the size of the column it goes into: with size 10, a
            // value of 12 characters keeps its first 10. A size of zero or less sets no usable
            // limit, so 255 is taken.
            const int boyut = db.field(ogrenci, QStringLiteral("Ogr_Sinif"))->size;
            db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Sinif = substr(Old_Ogr_Sinif, 1, ?) "
                                      "WHERE (Ogr_Sinif IS NULL OR Ogr_Sinif = '') AND Old_Ogr_Sinif IS NOT NULL"),
                       {boyut > 0 ? boyut : 255});
        }
        // A column that an index still uses cannot be dropped, so the index goes before the
        // columns do. The flag set below tells the next step to make it again once they are gone.
        indeksSil(db, ogrenci, QStringLiteral("index"));
        b.ogrenciSilinecek << eski;
        b.ogrenciSinifIndeksi = true;
    }
    // These names are added whether or not the side column was there.
    b.ogrenciSilinecek << QStringLiteral("Ogr_Bolumu") << QStringLiteral("Ogr_Bolum")
                       << QStringLiteral("Ogr_Koordinator_Ogretmeni") << QStringLiteral("Ogr_calistigi_isyeri_adi");
}

void siniflar(db::Database& db, YilAdimBaglami& b)
{
    // The requests of steps 15 and 17 are copied and the shared context is emptied at once, so no
    // later step sees them again.
    const QStringList silinecek = b.ogrenciSilinecek;
    const bool sinifIndeksi = b.ogrenciSinifIndeksi;
    b.ogrenciSilinecek.clear();
    b.ogrenciSinifIndeksi = false;
    // Remembered before anything is created: after SiniflarTablosuEkle the same test would give
    // another answer, and the move of the settings at the end still depends on it.
    const bool yeni = !db.fieldExists(QStringLiteral("Siniflar"), QStringLiteral("Sinif_Kodu"));
    // When the class table is made now, the list goes along to SiniflarTablosuEkle, because the
    // older level column has to be read before it is dropped. Otherwise the columns are dropped
    // directly.
    if (yeni)
        SiniflarTablosuEkle(db, silinecek);
    else
        alanlariSil(db, ogrenci, silinecek);
    // The student lists read in class order through this index.
    if (sinifIndeksi && db.fieldExists(ogrenci, QStringLiteral("Ogr_Sinif")))
        indeksOlustur(db, ogrenci, QStringLiteral("index"));
    if (yeni)
        SabitBilgilerTasi();
}

void eokulSinifSube(db::Database& db, YilAdimBaglami&)
{
    genislet(db, QStringLiteral("EOkulSinif"), QStringLiteral("SinifSube"));
}

// The column Alan_Adi in Alan_Dallari guards both calls, so the correction runs only together with
// the creation of the tables.
void alanDallari(db::Database& db, YilAdimBaglami&)
{
    if (db.fieldExists(QStringLiteral("Alan_Dallari"), QStringLiteral("Alan_Adi")))
        return;
    AlanDallariTablosuOlustur(db);
    IcelMersinDuzelt();
}

void devamIndeksi(db::Database& db, YilAdimBaglami&)
{
    // An index of the right name may still have the wrong fields, so its fields, their order and
    // their directions are compared, without regard to case. A missing index and a different one
    // both go on to be rebuilt. The text here has to agree with the catalogue, or the index would
    // be rebuilt each time the step runs.
    const std::optional<db::IndexDef> x = db.index(devam, QStringLiteral("index"));
    if (x && indeksAlanMetni(*x).compare(QStringLiteral("+D_Yil;+D_Ay_Kod;+D_OgrNo"), Qt::CaseInsensitive) == 0)
        return;
    indeksSil(db, devam, QStringLiteral("index"));
    indeksOlustur(db, devam, QStringLiteral("index"));
}

void ogretmenAdi(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, ogrenci, QStringLiteral("Ogr_Ogretmen_Adi"));
}

void onayOkulAdi(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, QStringLiteral("BaslikOnay"), QStringLiteral("Onay_okuladi"));
}

void ogretmenSoyadi(db::Database& db, YilAdimBaglami&)
{
    // A column added ahead also counts as added now, so the plan does not keep OgretmenAdSoyadAyir
    // from running. A file that had the column before is not processed again.
    if (alanEkle(db, ogrenci, QStringLiteral("Ogr_Ogretmen_Soyadi")))
        OgretmenAdSoyadAyir();
}

// Older files named the teacher column of the forms table with three trailing blanks.
void evrakOgretmenAdi(db::Database& db, YilAdimBaglami&)
{
    const QString t = QStringLiteral("EvrakTakibi");
    const QString dogru = QStringLiteral("Ogretmen_Adi");
    const std::optional<db::TableDef> tanim = db.table(t);
    // When the right name exists nothing is renamed, even if a padded column stands beside it,
    // since two columns cannot share one name.
    if (!tanim || db.fieldExists(t, dogru))
        return;
    // Any blanks around the name and any letter case are accepted, not just three trailing blanks.
    // The loop ends at the first match because a second rename would meet the name just given.
    for (const db::FieldDef& f : tanim->fields)
        if (f.name != dogru && f.name.trimmed().compare(dogru, Qt::CaseInsensitive) == 0) {
            db.renameField(t, f.name, dogru);
            return;
        }
}

void isGuvenligiBelgeTarihi(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, ogrenci, QStringLiteral("Ogr_Isguvenligi_Belge_Tarihi"));
}

void isGuvenligiBelgeSayi(db::Database& db, YilAdimBaglami&)
{
    // Every existing row gets 0 when the column is added; a column already present keeps its
    // values.
    alanEkle(db, ogrenci, QStringLiteral("Ogr_Isguvenligi_Belge_Sayi"), 0);
}

void isGuvenligiEgitimSuresi(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, ogrenci, QStringLiteral("Ogr_Isguvenligi_Egitim_Suresi"), 0);
}

void isGuvenligiEgitimiVar(db::Database& db, YilAdimBaglami&)
{
    // Each row starts with 0 and those with a document count above 0 become 1: a count of 2 gives
    // 1, while 0 or null leaves 0. The count column comes from step 27, so this step must follow
    // it. Values changed by the user later are not overwritten, as the update runs only when the
    // column is added.
    if (alanEkle(db, ogrenci, QStringLiteral("Ogr_Isguvenligi_Egitimi_Var"), 0))
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Isguvenligi_Egitimi_Var = 1 "
                                  "WHERE Ogr_Isguvenligi_Belge_Sayi > 0"));
}

void puanlar(db::Database& db, YilAdimBaglami&)
{
    if (!db.fieldExists(QStringLiteral("Puanlar"), QStringLiteral("Ogr_Numarasi")))
        PuanlarTablosuEkle(db);
}

void koordinatorEPosta(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, QStringLiteral("KoordinatorBilgisi"), QStringLiteral("KO_Ogretmen_EPosta"));
}

void okulAdresleri(db::Database& db, YilAdimBaglami&)
{
    // The first address alone decides for both: when it is wide enough, a narrow second one is
    // left. The plan's entry for step 32 carries the same condition.
    if (!darMi(db, sabit, QStringLiteral("SB_Okul_Adres1")))
        return;
    genislet(db, sabit, QStringList{QStringLiteral("SB_Okul_Adres1"), QStringLiteral("SB_Okul_Adres2")});
}

// The first of the four columns stands for the group; a table that has it is left alone even if a
// later one is missing. alanVar is asked rather than fieldExists, because a column added ahead
// would otherwise look like one from an earlier run and the step would never take it.
void stajSureleri(db::Database& db, const QString& tablo, const QString& onEk)
{
    if (alanVar(db, tablo, onEk + QLatin1Char('1')))
        return;
    std::vector<DegerliAlan> alanlar;
    // The names are the prefix with 1 to 4, such as SB_StajSuresi1 to SB_StajSuresi4, each filled
    // with 0. Columns the table already has are skipped and keep their values.
    for (int i = 1; i <= 4; ++i)
        alanlar.push_back({onEk + QString::number(i), 0});
    alanlariEkle(db, tablo, alanlar);
}

void okulStajSureleri(db::Database& db, YilAdimBaglami&)
{
    stajSureleri(db, sabit, QStringLiteral("SB_StajSuresi"));
}

void ogrenciStajSureleri(db::Database& db, YilAdimBaglami&)
{
    stajSureleri(db, ogrenci, QStringLiteral("Ogr_StajSuresi"));
}

void isyeriAraciMeslek(db::Database& db, YilAdimBaglami&)
{
    // The values with leading zeros are passed as text, since as numbers they would lose them. The
    // plan's entry for step 35 repeats these values and has to change with them.
    alanlariEkle(db, sabit,
                 {{QStringLiteral("SB_IsyeriAraciNo"), QStringLiteral("000")},
                  {QStringLiteral("SB_CSGB_IsKolu"), 0},
                  {QStringLiteral("SB_MeslekKodu"), QStringLiteral("0000.00")}});
}

void ozurluKodu(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, ogrenci, QStringLiteral("Ogr_OzurluKodu"), 0);
}

void izinOgrenimKodu(db::Database& db, YilAdimBaglami&)
{
    alanlariEkle(db, sabit, {{QStringLiteral("SB_Izin_Dusumu"), false}, {QStringLiteral("SB_SGK_OGRENIM_KODU"), 4}});
}

} // namespace

// Appends the steps in ascending number. The order carries meaning: 15 and 17 collect the columns
// that 18 drops, and 29 reads the column that 27 adds. The plan below refers to the steps by these
// numbers.
void yilIlkAdimlar(std::vector<YilAdimi>& h)
{
    h.push_back({1, "nakil tabloları (NakilGelen, NakilGiden)", false, nakilTablolari});
    h.push_back({2, "Kurum.mdb okul adı alanı (Okullar.OkulAdi)", true, kurumOkulAdi, true});
    h.push_back({3, "eski dosyaların hazırlanması", true, eskiDosyalariHazirla, true});
    h.push_back({4, "eski işletme, öğretmen ve ayar dosyalarının birleştirilmesi", true, eskiDosyalariBirlestir});
    h.push_back({5, "tanım tabloları (Alanlar, Dallar, Semtler)", false, tanimTablolariEkle});
    h.push_back({6, "günlük ücret (Ogrenci_Devamsizlik.D_GUNLUK_UCRET)", false, gunlukUcret});
    h.push_back({7, "aylık ücret (Ogrenci_Devamsizlik.D_AYLIK_UCRET)", false, aylikUcret});
    h.push_back({8, "e-Okul devam yılı (EOkulDevam.D_YIL)", false, eokulDevamYil});
    h.push_back({9, "e-Okul devam ayı ve dizini (EOkulDevam.D_AY)", false, eokulDevamAy});
    h.push_back({10, "öğrenci sınıf alanı (OgrenciBilgisi.Ogr_Sinif)", false, ogrenciSinif});
    h.push_back({11, "devamsızlık ad ve soyad alanları (Ogrenci_Devamsizlik)", false, devamAdSoyad});
    h.push_back({12, "öğrenci ad ve soyad alanları ve dizinleri (OgrenciBilgisi)", false, ogrenciAdSoyad});
    h.push_back({13, "öğrenci adres alanı (OgrenciBilgisi.Ogr_Adresi2)", false, ogrenciAdres2});
    h.push_back({14, "devamsızlık sayı ve neden alanları (Ogrenci_Devamsizlik)", false, devamSayilari});
    h.push_back({15, "öğrencilerin eski işyeri adres alanları", false, eskiIsyeriAdresleri});
    h.push_back({16, "e-Okul öğrenci alan ve dal alanları (EOkulOgrenci)", false, eokulBolumDal});
    h.push_back({17, "öğrencilerin eski sınıf ve bölüm alanları", false, eskiSinifAlanlari});
    h.push_back({18, "sınıflar tablosu ve okul ayarları (Siniflar, SABIT_BILGILER)", false, siniflar});
    h.push_back({19, "e-Okul sınıf şube alanı (EOkulSinif.SinifSube)", false, eokulSinifSube});
    h.push_back({20, "alan-dal ve gelişim tabloları (Alan_Dallari, Gelisim_Tablosu)", false, alanDallari});
    h.push_back({21, "devamsızlık dizini (Ogrenci_Devamsizlik.index)", false, devamIndeksi});
    h.push_back({22, "öğrencinin öğretmen adı (OgrenciBilgisi.Ogr_Ogretmen_Adi)", false, ogretmenAdi});
    h.push_back({23, "belgelerde okul adı (BaslikOnay.Onay_okuladi)", false, onayOkulAdi});
    h.push_back({24, "öğrencinin öğretmen soyadı (OgrenciBilgisi.Ogr_Ogretmen_Soyadi)", false, ogretmenSoyadi});
    h.push_back({25, "evrak takibi öğretmen adı alanı (EvrakTakibi.Ogretmen_Adi)", false, evrakOgretmenAdi});
    h.push_back({26, "iş güvenliği belge tarihi (OgrenciBilgisi)", false, isGuvenligiBelgeTarihi});
    h.push_back({27, "iş güvenliği belge sayısı (OgrenciBilgisi)", false, isGuvenligiBelgeSayi});
    h.push_back({28, "iş güvenliği eğitim süresi (OgrenciBilgisi)", false, isGuvenligiEgitimSuresi});
    h.push_back({29, "iş güvenliği eğitimi (OgrenciBilgisi)", false, isGuvenligiEgitimiVar});
    h.push_back({30, "puanlar tablosu (Puanlar)", false, puanlar});
    h.push_back({31, "koordinatör e-posta alanı (KoordinatorBilgisi)", false, koordinatorEPosta});
    h.push_back({32, "okul adres alanları (SABIT_BILGILER)", false, okulAdresleri});
    h.push_back({33, "okul staj süreleri (SABIT_BILGILER)", false, okulStajSureleri});
    h.push_back({34, "öğrenci staj süreleri (OgrenciBilgisi)", false, ogrenciStajSureleri});
    h.push_back({35, "işyeri aracı, iş kolu ve meslek kodu (SABIT_BILGILER)", false, isyeriAraciMeslek});
    h.push_back({36, "özürlü kodu (OgrenciBilgisi)", false, ozurluKodu});
    h.push_back({37, "izin düşümü ve öğrenim kodu (SABIT_BILGILER)", false, izinOgrenimKodu});
}

// Each entry must mirror its step: the same columns, values and conditions. A column prepared here
// that its step does not take makes the check after the step throw, and so does one taken by a
// step with another number. Steps that create, drop or rename, such as 20, 18 and 25, have no
// entry.
void yilIlkEklemeler(std::vector<PlanliEkleme>& h)
{
    const auto l = [](const char* x) { return QString::fromLatin1(x); };
    // The empty value means no constant; the expression fills the column instead. The last member
    // names the column it reads: without that column nothing is computed ahead, just as the step
    // stops there.
    h.push_back({6, devam, {{l("D_GUNLUK_UCRET"), {}}}, {}, {}, {}, gunlukUcretIfadesi(), l("d_gunluk_prim_miktari")});
    h.push_back({7, devam, {{l("D_AYLIK_UCRET"), {}}}, {}, {}, {}, aylikUcretIfadesi(), l("d_toplu_prim_miktari")});
    h.push_back({8, l("EOkulDevam"), {{l("D_YIL"), {}}}, {}});
    h.push_back({9, l("EOkulDevam"), {{l("D_AY"), {}}}, {}});
    std::vector<DegerliAlan> sayilar;
    // An invalid QVariant means the column is added without giving the rows a value, as the step
    // does.
    for (const QString& a : devamSayiAlanlari())
        sayilar.push_back({a, QVariant()});
    // The list of added columns is empty here; the names in the fifth place are columns to widen,
    // and those already wide enough are left alone.
    h.push_back({10, ogrenci, {}, {}, {l("Ogr_Sinif")}});
    h.push_back({11, devam, {}, {}, {l("D_Ogr_Adi"), l("D_Ogr_Soyadi")}});
    h.push_back({12, ogrenci, {}, {}, {l("Ogr_Soyadi"), l("Ogr_Adi")}});
    h.push_back({13, ogrenci, {}, {}, {l("Ogr_Adresi2")}});
    h.push_back({14, devam, sayilar, {}});
    h.push_back({16, l("EOkulOgrenci"), {}, {}, {l("ogr_bolumu"), l("Ogr_Dali")}});
    h.push_back({19, l("EOkulSinif"), {}, {}, {l("SinifSube")}});
    h.push_back({22, ogrenci, {{l("Ogr_Ogretmen_Adi"), {}}}, {}});
    h.push_back({23, l("BaslikOnay"), {{l("Onay_okuladi"), {}}}, {}});
    h.push_back({24, ogrenci, {{l("Ogr_Ogretmen_Soyadi"), {}}}, {}});
    h.push_back({26, ogrenci, {{l("Ogr_Isguvenligi_Belge_Tarihi"), {}}}, {}});
    h.push_back({27, ogrenci, {{l("Ogr_Isguvenligi_Belge_Sayi"), 0}}, {}});
    h.push_back({28, ogrenci, {{l("Ogr_Isguvenligi_Egitim_Suresi"), 0}}, {}});
    // Only the constant 0 is given ahead. Setting 1 for students with documents remains the step's
    // own work.
    h.push_back({29, ogrenci, {{l("Ogr_Isguvenligi_Egitimi_Var"), 0}}, {}});
    h.push_back({31, l("KoordinatorBilgisi"), {{l("KO_Ogretmen_EPosta"), {}}}, {}});
    // The last member is the condition: both addresses are widened ahead only while the first is
    // narrow, which is the test okulAdresleri makes.
    h.push_back({32, sabit, {}, {}, {l("SB_Okul_Adres1"), l("SB_Okul_Adres2")}, l("SB_Okul_Adres1")});
    // Steps 33 and 34 differ only in table and prefix, as their shared function stajSureleri does.
    for (const auto& [no, tablo, onEk] : {std::tuple{33, sabit, l("SB_StajSuresi")}, std::tuple{34, ogrenci, l("Ogr_StajSuresi")}}) {
        std::vector<DegerliAlan> alanlar;
        for (int i = 1; i <= 4; ++i)
            alanlar.push_back({onEk + QString::number(i), 0});
        // The condition is the first column of the group: if the table has it, none of the four is
        // added ahead. Without this a table lacking only the third would get it here, while the
        // step returns early and never takes it.
        h.push_back({no, tablo, alanlar, onEk + QLatin1Char('1')});
    }
    h.push_back({35, sabit, {{l("SB_IsyeriAraciNo"), l("000")}, {l("SB_CSGB_IsKolu"), 0}, {l("SB_MeslekKodu"), l("0000.00")}}, {}});
    h.push_back({36, ogrenci, {{l("Ogr_OzurluKodu"), 0}}, {}});
    // The values have to equal those in izinOgrenimKodu, so that the rows end the same whether the
    // columns are made ahead or by the step.
    h.push_back({37, sabit, {{l("SB_Izin_Dusumu"), false}, {l("SB_SGK_OGRENIM_KODU"), 4}}, {}});
}

} // namespace nuvri::schema
