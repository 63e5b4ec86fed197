// Steps 38 to 78 of the year-database upgrade, and the assembled list of all steps.
#include "core/schema/DevamEskiAnahtari.h"
#include "core/schema/VeriOnarimlari.h"
#include "core/schema/YilAsgariUcretYenile.h"
#include "core/schema/YilGuncelleAdimlari.h"
#include "core/schema/YilGuncelleAraclari.h"
#include "core/schema/YilTablolari.h"
#include "core/settings/AsgariUcret.h"

namespace nuvri::schema {

using namespace yil;

namespace {

// Brings an existing year database up to the current schema, one small function per change, for
// steps 38 to 78. yilSonAdimlar pairs each function with its number and description, and
// yilGuncellemeAdimlari joins that list to the earlier steps, which come first. Beside it runs a
// plan of the same column additions as plain data, built by yilSonEklemeler and handed out by
// yilOnEklemePlani, so columns can be added ahead of their steps. The functions and the plan share
// column lists where these are long and repeat them by hand elsewhere, so a change to one has to
// be made in the other.
const QString ogrenci = QStringLiteral("OgrenciBilgisi");
const QString sabit = QStringLiteral("SABIT_BILGILER");
const QString isletme = QStringLiteral("isletme_Bilgisi");
const QString eokulOgrenci = QStringLiteral("EOkulOgrenci");

void sinifSigortaKolu(db::Database& db, YilAdimBaglami&)
{
    // The two updates run only when alanEkle returns true, so a later run doesn't overwrite values
    // entered since. Step 54 and others below use the result the same way.
    if (!alanEkle(db, QStringLiteral("Siniflar"), QStringLiteral("Sinif_Sigorta_Kolu")))
        return;
    // Level L4 gets 7 and levels L1 to L3 get 19. A row with another level, or none, matches
    // neither update and keeps what alanEkle left in it.
    db.execute(QStringLiteral("UPDATE Siniflar SET Sinif_Sigorta_Kolu = 7 WHERE Sinif_Seviye = 'L4'"));
    db.execute(QStringLiteral("UPDATE Siniflar SET Sinif_Sigorta_Kolu = 19 WHERE Sinif_Seviye IN ('L3', 'L2', 'L1')"));
}

void calismaAraligi(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, sabit, QStringLiteral("SB_CALISMA_ARALIGI"), 0);
}

// The columns of the steps with long lists, shared with the plan of columns added ahead.
std::vector<DegerliAlan> puanAlanlari()
{
    // Step 40 and its plan entry both take this list, so the four columns and their QString()
    // value can't drift apart.
    std::vector<DegerliAlan> alanlar;
    for (const char* x : {"Isletme_Puani_1Donem", "Isletme_Puani_2Donem", "Isletme_Puani_YilSonu", "YilSonu_Puani"})
        alanlar.push_back({QString::fromLatin1(x), QString()});
    return alanlar;
}

QStringList egitimSorumlusuAlanlari()
{
    // Gives nine columns: the birth date without a number first, then four for each of the two
    // numbered persons. For i = 1 these are K_egitim_Sorumlusu1, K_egitim_sorumlu_dogumtarih1,
    // K_TC_KimlikNo1 and K_CepTel1. The mixed upper and lower case is part of the names as stored,
    // so keep it.
    QStringList alanlar{QStringLiteral("K_egitim_sorumlu_dogumtarih")};
    for (int i = 1; i <= 2; ++i)
        alanlar << QStringLiteral("K_egitim_Sorumlusu%1").arg(i) << QStringLiteral("K_egitim_sorumlu_dogumtarih%1").arg(i)
                << QStringLiteral("K_TC_KimlikNo%1").arg(i) << QStringLiteral("K_CepTel%1").arg(i);
    return alanlar;
}

QStringList ogrenciSorumlusuAlanlari()
{
    return {QStringLiteral("Ogr_AktifOkulAdi"), QStringLiteral("Ogr_EgitimSorumlusu"),
            QStringLiteral("Ogr_EgitimSorumlusu_dogumtarih"), QStringLiteral("Ogr_EgitimSorumlusu_KimlikNo"),
            QStringLiteral("Ogr_EgitimSorumlusu_CepTel"), QStringLiteral("Ogr_istenayrilis_nedeni")};
}

QStringList katkiAlanlari()
{
    // AsgariUcret_Net is also the column step 53 tests to see whether its work is done, and the
    // one its plan entry names separately. Taking it out of this list would leave that test
    // without a column to find.
    return {QStringLiteral("AsgariUcret_Net"), QStringLiteral("KucukIsletme_OdenecekUcretOrani"),
            QStringLiteral("KucukIsletme_OdenecekUcret"), QStringLiteral("KucukIsletme_DevletKatkisiOrani1"),
            QStringLiteral("KucukIsletme_DevletKatkisiOrani2"), QStringLiteral("KucukIsletme_DevletKatkisi"),
            QStringLiteral("BuyukIsletme_OdenecekUcretOrani"), QStringLiteral("BuyukIsletme_OdenecekUcret"),
            QStringLiteral("BuyukIsletme_DevletKatkisiOrani1"), QStringLiteral("BuyukIsletme_DevletKatkisiOrani2"),
            QStringLiteral("BuyukIsletme_DevletKatkisi")};
}

std::vector<DegerliAlan> degersiz(const QStringList& alanlar)
{
    // The steps pass their name lists straight to alanlariEkle, but a plan entry needs name and
    // value pairs. An invalid QVariant stands for "no value given", unlike the QString() or 0 that
    // other entries carry.
    std::vector<DegerliAlan> v;
    for (const QString& a : alanlar)
        v.push_back({a, QVariant()});
    return v;
}

void isletmePuanlari(db::Database& db, YilAdimBaglami&)
{
    alanlariEkle(db, QStringLiteral("Puanlar"), puanAlanlari());
}

void eokulDevamTc(db::Database& db, YilAdimBaglami&)
{
    // The numbers are filled in only on the run that adds the column. The fill comes second
    // because it needs D_Ogr_MernisNo to be there.
    if (alanEkle(db, QStringLiteral("EOkulDevam"), QStringLiteral("D_Ogr_MernisNo"), QString()))
        EOkulDevamTcDoldur(db);
}

void surekliDevamsiz(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, ogrenci, QStringLiteral("Ogr_SurekliDevamsiz"), 0);
}

void isletmeGunlerindeSigorta(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, sabit, QStringLiteral("SB_ISLETME_GUNLERINDE_SIGORTA_VAR"), 0);
}

void eokulKurum(db::Database& db, YilAdimBaglami&)
{
    // The table is judged by one column: if EOKUL_KURUM_KODU is found, the step leaves EOkulKurum
    // alone. Step 45 then puts a column of the same name, with 0, into the class and student
    // tables.
    if (!db.fieldExists(QStringLiteral("EOkulKurum"), QStringLiteral("EOKUL_KURUM_KODU")))
        tabloyuTamamla(db, QStringLiteral("EOkulKurum"));
}

void eokulKurumKodlari(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, QStringLiteral("EOkulSinif"), QStringLiteral("EOKUL_KURUM_KODU"), 0);
    alanEkle(db, eokulOgrenci, QStringLiteral("EOKUL_KURUM_KODU"), 0);
}

void isletmeVergiSicil(db::Database& db, YilAdimBaglami&)
{
    alanlariEkle(db, isletme, {{QStringLiteral("K_VergiNo"), QString()}, {QStringLiteral("K_SGK_Sicil_No"), QString()}});
}

void oncekiIsyerleri(db::Database& db, YilAdimBaglami& b)
{
    // Finding OGRENCI_NUMARASI means the table is already in place, so the earlier workplaces are
    // not carried over a second time.
    if (db.fieldExists(QStringLiteral("Ogrenci_OncekiIsyerleri"), QStringLiteral("OGRENCI_NUMARASI")))
        return;
    const OncekiIsyerleriSonucu s = OncekiIsyerleriTablosuOlustur(db, b.programYolu, b.okulNo, b.dersYili, b.okulAdi());
    // Students who could not be carried over don't stop the upgrade; their number and the name of
    // the file listing them go to the user as a note. The file name is put in last, so a percent
    // sign in it is not taken for another placeholder.
    if (!s.hataliOgrenciler.isEmpty())
        b.notlar << QStringLiteral("Önceki işyerlerine aktarılamayan %1 öğrenci %2 dosyasına yazıldı.")
                        .arg(s.hataliOgrenciler.size())
                        .arg(s.hataDosyasi);
}

void istenCikis(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, QStringLiteral("Ogrenci_OncekiIsyerleri"), QStringLiteral("ISTEN_CIKIS"), false);
}

void egitimSorumlulari(db::Database& db, YilAdimBaglami&)
{
    alanlariEkle(db, isletme, egitimSorumlusuAlanlari());
}

void ogrenciEgitimSorumlusu(db::Database& db, YilAdimBaglami&)
{
    alanlariEkle(db, ogrenci, ogrenciSorumlusuAlanlari());
}

void sgkSicilNo(db::Database& db, YilAdimBaglami&)
{
    // The column itself comes from step 46, so this has to stay after it. Its plan entry adds no
    // column and names this one in the separate list at the end.
    genislet(db, isletme, QStringLiteral("K_SGK_Sicil_No"));
}

void isletmeBanka(db::Database& db, YilAdimBaglami&)
{
    alanlariEkle(db, isletme,
                 {{QStringLiteral("K_TC_KimlikNo"), QString()},
                  {QStringLiteral("K_BankaIbanNo"), QString()},
                  {QStringLiteral("K_BankaID"), 0}});
}

void asgariUcretKatkilari(db::Database& db, YilAdimBaglami&)
{
    // Tests a single column for the whole group. When AsgariUcret_Net is there, neither the
    // columns nor the contribution amounts are touched, so values already stored stay.
    if (alanVar(db, QStringLiteral("AsgariUcret"), QStringLiteral("AsgariUcret_Net")))
        return;
    alanlariEkle(db, QStringLiteral("AsgariUcret"), katkiAlanlari());
    // Has to follow the line above, which makes the contribution columns. It takes no database
    // handle, so it doesn't work through the db passed to this step.
    AsgariUcretDevletKatkisiYaz();
}

void katkiPayiIstemiyor(db::Database& db, YilAdimBaglami&)
{
    // On the run that adds the column, K_isletme_Tipi is also reduced to two cases. NULL, an empty
    // text, blanks and '2' all become '0', since coalesce turns NULL into a text that can be
    // compared. A value such as ' 1 ' counts as '1' because of the trim, and is left as it stands,
    // spaces included.
    if (alanEkle(db, isletme, QStringLiteral("K_KatkiPayiIstemiyor"), 0))
        db.execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_isletme_Tipi = '0' "
                                  "WHERE trim(coalesce(K_isletme_Tipi, '')) <> '1'"));
}

void agiHaricAlanlari(db::Database& db, YilAdimBaglami&)
{
    // Removes columns together with what they hold, so nothing later in the list may read them.
    // Being a removal, this step has no entry in the plan of columns added ahead.
    alanlariSil(db, QStringLiteral("AsgariUcret"),
                {QStringLiteral("KatkiPayi_Kilit"), QStringLiteral("AsgariUcret_Net_AgiHaric"),
                 QStringLiteral("KucukIsletme_OdenecekUcret_AgiHaric"), QStringLiteral("KucukIsletme_DevletKatkisi_AgiHaric"),
                 QStringLiteral("BuyukIsletme_OdenecekUcret_AgiHaric"), QStringLiteral("BuyukIsletme_DevletKatkisi_AgiHaric")});
    alanSil(db, isletme, QStringLiteral("K_AgiHaricUcretVeriyor"));
}

void ogrenciKatkiPaylari(db::Database& db, YilAdimBaglami&)
{
    const QString t = QStringLiteral("OgrenciKatkiPaylari");
    if (db.fieldExists(t, QStringLiteral("IslemYili")))
        return;
    // EksikGunSayisi is not in this list; step 61 sees to it and gives it 0.
    tabloyuTamamla(db, t,
                   {QStringLiteral("IslemYili"), QStringLiteral("IslemAyi"), QStringLiteral("IsletmeAdi"),
                    QStringLiteral("TCKimlikNo"), QStringLiteral("IslemGunSayisi"), QStringLiteral("EnAzUcret"),
                    QStringLiteral("KatkiPayi"), QStringLiteral("OdemeYapildi")});
}

void ogrenciSgk(db::Database& db, YilAdimBaglami& b)
{
    if (db.fieldExists(QStringLiteral("Ogrenci_SGK"), QStringLiteral("ORENCI_NUMARASI")))
        return;
    // The returned list holds the attendance rows that clashed with another row under the same
    // key. They are reported as a note with student and year/month, and the step still ends
    // normally, so the note is what tells the user to look at those months.
    const QStringList cakisanlar = OgrenciSgkTablosuEkle(db);
    if (!cakisanlar.isEmpty())
        b.notlar << QStringLiteral("Aylık sigorta satırlarına aktarılamayan, aynı anahtarlı devamsızlık satırları "
                                   "(öğrenci yıl/ay): %1")
                        .arg(cakisanlar.join(QStringLiteral(", ")));
}

void hesapSahibi(db::Database& db, YilAdimBaglami&)
{
    // An account holder's name is copied from the workplace only when the column is new; names
    // typed in later are not replaced.
    if (!alanEkle(db, isletme, QStringLiteral("K_HesapSahibi")))
        return;
    // The size is read from the catalogue instead of being written here, so the cut follows the
    // column's definition. If it were 50, a K_Adi of 70 characters would keep its first 50; substr
    // counts from 1, and a shorter name is copied whole.
    const int boyut = katalogAlaniGetir(isletme, QStringLiteral("K_HesapSahibi")).size;
    db.execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_HesapSahibi = substr(K_Adi, 1, ?)"), {boyut});
}

void sevkDusumu(db::Database& db, YilAdimBaglami&)
{
    // Starts switched on, unlike SB_Karantina_Dusumu in step 73, which starts as false. The plan
    // entry for step 59 has to carry the same true.
    alanEkle(db, sabit, QStringLiteral("SB_Sevk_Dusumu"), true);
}

void hesapSahibiGenislet(db::Database& db, YilAdimBaglami&)
{
    genislet(db, isletme, QStringLiteral("K_HesapSahibi"));
}

void katkiEksikGun(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, QStringLiteral("OgrenciKatkiPaylari"), QStringLiteral("EksikGunSayisi"), 0);
}

void okulaTeslimTarihi(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, QStringLiteral("EvrakTakibi"), QStringLiteral("Okula_Teslim_Tarihi"));
}

void koordMudurCepTel(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, sabit, QStringLiteral("SB_Koord_Mudur_CepTel"), QString());
}

void donemPuanlari(db::Database& db, YilAdimBaglami&)
{
    // Only the two term marks are widened; the other two columns of step 40 keep their width.
    genislet(db, QStringLiteral("Puanlar"),
             QStringList{QStringLiteral("Isletme_Puani_1Donem"), QStringLiteral("Isletme_Puani_2Donem")});
}

void isletmeGunleri(db::Database& db, YilAdimBaglami&)
{
    tabloyuTamamla(db, QStringLiteral("IsletmeGunleri"));
}

void isletmeGunKodu(db::Database& db, YilAdimBaglami&)
{
    // The day codes are worked out for the students only when the column is new. The days table
    // from step 65 comes before this in the list. IsletmeGunleriGuncelle takes no handle and so
    // doesn't use db.
    if (alanEkle(db, ogrenci, QStringLiteral("Ogr_IsletmeGunKodu")))
        IsletmeGunleriGuncelle();
}

void isletmeGunKoduGenislet(db::Database& db, YilAdimBaglami&)
{
    const QString t = QStringLiteral("IsletmeGunleri");
    // Leaves early when the column is wide enough, which spares the index a needless drop and
    // rebuild.
    if (!darMi(db, t, QStringLiteral("IsletmeGunKodu")))
        return;
    // The order matters: the index is dropped, the column widened, and the index made again under
    // the same name. A new statement that can return early must not come between the drop and the
    // rebuild, or the table would be left without its index.
    indeksSil(db, t, QStringLiteral("IsletmeGunleriIndex"));
    genislet(db, t, QStringLiteral("IsletmeGunKodu"));
    indeksOlustur(db, t, QStringLiteral("IsletmeGunleriIndex"));
}

void isletmeGunAlanlari(db::Database& db, YilAdimBaglami&)
{
    genislet(db, QStringLiteral("IsletmeGunleri"), QStringLiteral("IsletmeGunAciklama"));
    // The student's copy of the day code is widened right after step 67 widened the code in
    // IsletmeGunleri, so that both sides can hold the longer codes.
    genislet(db, ogrenci, QStringLiteral("Ogr_IsletmeGunKodu"));
}

void sgkIsletmeOkul(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, sabit, QStringLiteral("SB_SGK_ISLETME_OKUL"), 0);
}

void okulSgkTarihleri(db::Database& db, YilAdimBaglami&)
{
    alanlariEkle(db, ogrenci,
                 {{QStringLiteral("Ogr_OKUL_SGK_BASLAMA_TARIHI"), QString()},
                  {QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI"), QString()}});
}

void asgariUcretler(db::Database& db, YilAdimBaglami& b)
{
    // One of the few steps that use the context; it is handed on whole, as the new amounts need
    // more than the database.
    AsgariUcretleriYenile(db, b);
}

void hesapTcSecimi(db::Database& db, YilAdimBaglami&)
{
    // Existing workplaces start with their own K_TC_KimlikNo as the account holder's number. That
    // column comes from step 52, so this step can't be moved ahead of it.
    if (alanEkle(db, isletme, QStringLiteral("K_HesapTCKimlikNo")))
        db.execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_HesapTCKimlikNo = K_TC_KimlikNo"));
    // Checked apart from the column above, so a database that has one of the two still gets the
    // other. The contribution amounts are written again only when K_HesapSecimi is new.
    if (alanEkle(db, isletme, QStringLiteral("K_HesapSecimi"), 0))
        AsgariUcretDevletKatkisiYaz();
}

void karantina(db::Database& db, YilAdimBaglami&)
{
    alanEkle(db, sabit, QStringLiteral("SB_Karantina_Dusumu"), false);
    // The second column sits in the insurance table, so this step depends on step 57 having made
    // Ogrenci_SGK.
    alanEkle(db, QStringLiteral("Ogrenci_SGK"), QStringLiteral("KARANTINA_SAYISI"), 0);
}

void sonAlanlar(db::Database& db, YilAdimBaglami&)
{
    // Each column gets its own starting value: working hours the text 08:30-17:30, the IBAN a
    // QString(), and MesemID no value at all. The plan entry for step 74 repeats them and has to
    // stay the same.
    alanlariEkle(db, ogrenci,
                 {{QStringLiteral("Ogr_Isletme_Saatleri"), QStringLiteral("08:30-17:30")},
                  {QStringLiteral("Ogr_Ibanno"), QString()},
                  {QStringLiteral("MesemID"), QVariant()}});
    alanEkle(db, QStringLiteral("Ogrenci_OncekiIsyerleri"), QStringLiteral("KOORDINATOR_OGRETMEN"), QString());
}

void isletmeAdi(db::Database&, YilAdimBaglami&)
{
    // The parameters are unnamed because neither is used; the called function takes no handle.
    IsletmeAdiAlaniGenislet();
}

// Workplace names are as long as K_Adi; the month's contribution rows keep them whole.
void katkiIsletmeAdi(db::Database& db, YilAdimBaglami&)
{
    genislet(db, QStringLiteral("OgrenciKatkiPaylari"), QStringLiteral("IsletmeAdi"));
}

// The insurance rows, the earlier workplaces and the tracked forms take a workplace's name whole
// (K_Adi is 150 characters): a longer name than the column took failed the insert, and the
// student lost the month's insured days.
void isletmeAdiGenislikleri(db::Database& db, YilAdimBaglami&)
{
    // The same column name serves both tables here, while EvrakTakibi spells it Isletme_Adi and is
    // handled apart. A table the database doesn't have is passed over instead of being widened.
    for (const char* t : {"Ogrenci_SGK", "Ogrenci_OncekiIsyerleri"})
        if (db.tableExists(QString::fromLatin1(t)))
            genislet(db, QString::fromLatin1(t), QStringLiteral("ISLETME_ADI"));
    if (db.tableExists(QStringLiteral("EvrakTakibi")))
        genislet(db, QStringLiteral("EvrakTakibi"), QStringLiteral("Isletme_Adi"));
}

// Months an older program kept under the number read as a whole number ("        42" for
// "0042") go to the student's present key when they are plainly his.
void devamEskiAnahtarlari(db::Database& db, YilAdimBaglami&)
{
    DevamEskiAnahtarlariniDuzelt(db);
}

} // namespace

void yilSonAdimlar(std::vector<YilAdimi>& h)
{
    // Entries are added in rising order without gaps, and many rely on it: step 51 widens a column
    // of step 46, step 58 makes the one that step 60 widens, and step 73 extends the table of step
    // 57. Put a new step at the end with the next number, and give it a plan entry if it adds a
    // column.
    h.push_back({38, "sınıf sigorta kolu (Siniflar.Sinif_Sigorta_Kolu)", false, sinifSigortaKolu});
    h.push_back({39, "çalışma aralığı (SABIT_BILGILER)", false, calismaAraligi});
    h.push_back({40, "işletme ve yıl sonu puanları (Puanlar)", false, isletmePuanlari});
    h.push_back({41, "e-Okul devam TC kimlik numarası (EOkulDevam.D_Ogr_MernisNo)", false, eokulDevamTc});
    h.push_back({42, "sürekli devamsız (OgrenciBilgisi)", false, surekliDevamsiz});
    h.push_back({43, "işletme günlerinde sigorta (SABIT_BILGILER)", false, isletmeGunlerindeSigorta});
    h.push_back({44, "e-Okul kurumları tablosu (EOkulKurum)", false, eokulKurum});
    h.push_back({45, "e-Okul kurum kodları (EOkulSinif, EOkulOgrenci)", false, eokulKurumKodlari});
    h.push_back({46, "işletme vergi ve SGK sicil numarası (isletme_Bilgisi)", false, isletmeVergiSicil});
    h.push_back({47, "önceki işyerleri tablosu (Ogrenci_OncekiIsyerleri)", false, oncekiIsyerleri});
    h.push_back({48, "önceki işyerinden çıkış (Ogrenci_OncekiIsyerleri.ISTEN_CIKIS)", false, istenCikis});
    h.push_back({49, "işletme eğitim sorumluları (isletme_Bilgisi)", false, egitimSorumlulari});
    h.push_back({50, "öğrencinin eğitim sorumlusu ve aktif okulu (OgrenciBilgisi)", false, ogrenciEgitimSorumlusu});
    h.push_back({51, "işletme SGK sicil numarası genişliği (isletme_Bilgisi)", false, sgkSicilNo});
    h.push_back({52, "işletme TC kimlik ve banka bilgileri (isletme_Bilgisi)", false, isletmeBanka});
    h.push_back({53, "asgari ücret net ücret ve devlet katkısı alanları (AsgariUcret)", false, asgariUcretKatkilari});
    h.push_back({54, "işletmenin katkı payı istememesi (isletme_Bilgisi)", false, katkiPayiIstemiyor});
    h.push_back({55, "AGİ hariç eski alanlar (AsgariUcret, isletme_Bilgisi)", false, agiHaricAlanlari});
    h.push_back({56, "öğrenci katkı payları tablosu (OgrenciKatkiPaylari)", false, ogrenciKatkiPaylari});
    h.push_back({57, "aylık sigorta satırları tablosu (Ogrenci_SGK)", false, ogrenciSgk});
    h.push_back({58, "işletme hesap sahibi (isletme_Bilgisi.K_HesapSahibi)", false, hesapSahibi});
    h.push_back({59, "sevk düşümü (SABIT_BILGILER)", false, sevkDusumu});
    h.push_back({60, "işletme hesap sahibi genişliği (isletme_Bilgisi)", false, hesapSahibiGenislet});
    h.push_back({61, "katkı payı eksik gün sayısı (OgrenciKatkiPaylari)", false, katkiEksikGun});
    h.push_back({62, "evrakın okula teslim tarihi (EvrakTakibi)", false, okulaTeslimTarihi});
    h.push_back({63, "koordinatör müdür cep telefonu (SABIT_BILGILER)", false, koordMudurCepTel});
    h.push_back({64, "dönem puanı genişlikleri (Puanlar)", false, donemPuanlari});
    h.push_back({65, "işletme günleri tablosu (IsletmeGunleri)", false, isletmeGunleri});
    h.push_back({66, "öğrencinin işletme gün kodu (OgrenciBilgisi.Ogr_IsletmeGunKodu)", false, isletmeGunKodu});
    h.push_back({67, "işletme gün kodu genişliği (IsletmeGunleri)", false, isletmeGunKoduGenislet});
    h.push_back({68, "işletme gün açıklaması ve öğrenci gün kodu genişlikleri", false, isletmeGunAlanlari});
    h.push_back({69, "SGK işletme-okul seçimi (SABIT_BILGILER)", false, sgkIsletmeOkul});
    h.push_back({70, "okulda sigorta başlangıç ve bitiş tarihleri (OgrenciBilgisi)", false, okulSgkTarihleri});
    // The only entry here that sets the last member to true; the others leave it at its default.
    h.push_back({71, "asgari ücret tutarlarının yenilenmesi (AsgariUcret)", false, asgariUcretler, true});
    h.push_back({72, "hesap sahibi TC kimlik numarası ve hesap seçimi (isletme_Bilgisi)", false, hesapTcSecimi});
    h.push_back({73, "karantina düşümü ve karantina sayısı", false, karantina});
    h.push_back({74, "işletme saatleri, önceki işyeri koordinatörü, IBAN ve MesemID", false, sonAlanlar});
    h.push_back({75, "işletme adı alanı genişliği ve birincil dizini (isletme_Bilgisi.K_Adi)", false, isletmeAdi});
    h.push_back({76, "katkı payı işletme adı genişliği (OgrenciKatkiPaylari.IsletmeAdi)", false, katkiIsletmeAdi});
    h.push_back({77, "sigorta, önceki işyeri ve evrak satırlarında işletme adı genişliği", false, isletmeAdiGenislikleri});
    h.push_back({78, "eski öğrenci numarası anahtarlı devamsızlık satırları (Ogrenci_Devamsizlik.D_OgrNo)", false,
                 devamEskiAnahtarlari});
}

void yilSonEklemeler(std::vector<PlanliEkleme>& h)
{
    // Suits these names because they are plain ASCII; fromLatin1 would garble a Turkish letter in
    // UTF-8 source text.
    const auto l = [](const char* x) { return QString::fromLatin1(x); };
    // Each entry holds the step number, one table and the columns with their values, which have to
    // match what the step passes to alanEkle. A step that touches two tables has two entries, as
    // 45, 73 and 74 do. Steps that only make a table, remove columns or run a data repair, such as
    // 44, 55 and 78, have none.
    h.push_back({38, l("Siniflar"), {{l("Sinif_Sigorta_Kolu"), {}}}, {}});
    h.push_back({39, sabit, {{l("SB_CALISMA_ARALIGI"), 0}}, {}});
    h.push_back({40, l("Puanlar"), puanAlanlari(), {}});
    h.push_back({41, l("EOkulDevam"), {{l("D_Ogr_MernisNo"), QString()}}, {}});
    h.push_back({42, ogrenci, {{l("Ogr_SurekliDevamsiz"), 0}}, {}});
    h.push_back({43, sabit, {{l("SB_ISLETME_GUNLERINDE_SIGORTA_VAR"), 0}}, {}});
    h.push_back({45, l("EOkulSinif"), {{l("EOKUL_KURUM_KODU"), 0}}, {}});
    h.push_back({45, eokulOgrenci, {{l("EOKUL_KURUM_KODU"), 0}}, {}});
    h.push_back({46, isletme, {{l("K_VergiNo"), QString()}, {l("K_SGK_Sicil_No"), QString()}}, {}});
    h.push_back({48, l("Ogrenci_OncekiIsyerleri"), {{l("ISTEN_CIKIS"), false}}, {}});
    h.push_back({49, isletme, degersiz(egitimSorumlusuAlanlari()), {}});
    h.push_back({50, ogrenci, degersiz(ogrenciSorumlusuAlanlari()), {}});
    // The empty column list is meant: this step adds nothing, and the last list names the column
    // it widens.
    h.push_back({51, isletme, {}, {}, {l("K_SGK_Sicil_No")}});
    h.push_back({52, isletme, {{l("K_TC_KimlikNo"), QString()}, {l("K_BankaIbanNo"), QString()}, {l("K_BankaID"), 0}}, {}});
    // The fourth member is filled only here in this function. It names AsgariUcret_Net, the same
    // column asgariUcretKatkilari looks for before doing its work.
    h.push_back({53, l("AsgariUcret"), degersiz(katkiAlanlari()), l("AsgariUcret_Net")});
    h.push_back({54, isletme, {{l("K_KatkiPayiIstemiyor"), 0}}, {}});
    h.push_back({58, isletme, {{l("K_HesapSahibi"), {}}}, {}});
    h.push_back({59, sabit, {{l("SB_Sevk_Dusumu"), true}}, {}});
    // Made with the table at step 56.
    h.push_back({61, l("OgrenciKatkiPaylari"), {{l("EksikGunSayisi"), 0}}, {}});
    h.push_back({62, l("EvrakTakibi"), {{l("Okula_Teslim_Tarihi"), {}}}, {}});
    h.push_back({63, sabit, {{l("SB_Koord_Mudur_CepTel"), QString()}}, {}});
    h.push_back({66, ogrenci, {{l("Ogr_IsletmeGunKodu"), {}}}, {}});
    h.push_back({69, sabit, {{l("SB_SGK_ISLETME_OKUL"), 0}}, {}});
    h.push_back({70, ogrenci, {{l("Ogr_OKUL_SGK_BASLAMA_TARIHI"), QString()}, {l("Ogr_OKUL_SGK_BITIS_TARIHI"), QString()}}, {}});
    h.push_back({72, isletme, {{l("K_HesapTCKimlikNo"), {}}, {l("K_HesapSecimi"), 0}}, {}});
    h.push_back({73, sabit, {{l("SB_Karantina_Dusumu"), false}}, {}});
    // Made with the table at step 57 (its rows are written there without it, and get their value here).
    h.push_back({73, l("Ogrenci_SGK"), {{l("KARANTINA_SAYISI"), 0}}, {}});
    h.push_back({74, ogrenci, {{l("Ogr_Isletme_Saatleri"), l("08:30-17:30")}, {l("Ogr_Ibanno"), QString()}, {l("MesemID"), {}}}, {}});
    h.push_back({74, l("Ogrenci_OncekiIsyerleri"), {{l("KOORDINATOR_OGRETMEN"), QString()}}, {}});
}

// 6: the changes of steps 6 to 21 (the attendance tables, the widenings of OgrenciBilgisi and the
// e-Okul tables); 22: the later ones, OgrenciBilgisi's added columns after step 18 copied the table.
const std::vector<int>& yilOnEklemeAdimlari()
{
    static const std::vector<int> adimlar{6, 22};
    return adimlar;
}

const std::vector<PlanliEkleme>& yilOnEklemePlani()
{
    // Built once, on the first call, and the reference stays good until the program ends. The
    // entries copy the table names from the top of the file, so the first call must not come from
    // another file's static initialiser, which might run before those names exist.
    static const std::vector<PlanliEkleme> plan = [] {
        std::vector<PlanliEkleme> v;
        yilIlkEklemeler(v);
        yilSonEklemeler(v);
        return v;
    }();
    return plan;
}

const std::vector<YilAdimi>& yilGuncellemeAdimlari()
{
    static const std::vector<YilAdimi> adimlar = [] {
        std::vector<YilAdimi> v;
        // The earlier steps have to be added first, since both functions append and the list is
        // meant to run from the lowest number to 78.
        yilIlkAdimlar(v);
        yilSonAdimlar(v);
        return v;
    }();
    return adimlar;
}

} // namespace nuvri::schema
