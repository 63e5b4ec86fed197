/*
 * Builds a year database that lags behind the current layout and fills it with rows chosen to
 * exercise the upgrade's conversions. The layout is made backwards: a new current file is created,
 * then tables and columns are dropped, columns narrowed and older ones added through the small
 * helpers in the unnamed namespace. yilEskiDuzenOlustur has to run before yilEskiDuzenVerisiYaz,
 * because the inserts name older columns and tables that the former adds. yilGuncelleBaglamiKur is
 * separate: it sets the session and takes no database.
 */
#include "tests/core/schema/YilEskiDuzen.h"

#include "core/schema/Catalogue.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QStringList>

namespace nuvri::test {

// Writes into the session that the whole process shares, so a caller that needs a clean state
// afterwards resets it, as YilGuncelleOrtami::TearDown does. The working year is 2025 although the
// year file is named after 2024, since March falls in the second half of the school year.
void yilGuncelleBaglamiKur(const QString& kok)
{
    CalismaBaglamiKur(kok);
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gOkulAdi = QStringLiteral("Deneme MTAL");
    o.gDersYili = QStringLiteral("2024-2025");
    o.gIslemYili = 2025;
    o.gIslemAyi = 3;
}

namespace {

db::FieldDef metin(const QString& ad, int boyut)
{
    db::FieldDef f;
    f.name = ad;
    f.type = db::FieldType::Text;
    f.size = boyut;
    return f;
}

db::FieldDef sayi(const QString& ad, db::FieldType tip = db::FieldType::Long)
{
    db::FieldDef f;
    f.name = ad;
    f.type = tip;
    return f;
}

void alanlariSil(db::Database& vt, const QString& tablo, const QStringList& alanlar)
{
    for (const QString& a : alanlar)
        vt.dropField(tablo, a);
}

// Starts from the column's present definition and changes its size alone, so the other attributes
// are handed back as they were. The column must exist: the looked-up definition is dereferenced
// without a test.
void daralt(db::Database& vt, const QString& tablo, const QString& alan, int boyut)
{
    db::FieldDef f = *vt.field(tablo, alan);
    f.size = boyut;
    vt.alterField(tablo, alan, f);
}

void tablo(db::Database& vt, const QString& ad, const std::vector<db::FieldDef>& alanlar)
{
    db::TableDef t;
    t.name = ad;
    t.fields = alanlar;
    vt.createTable(t);
}

// The two flags are passed on separately, so callers that want a primary index set both. With the
// defaults the index is a plain one that accepts repeated keys.
db::IndexDef indeks(const QString& ad, const QStringList& alanlar, bool birincil = false, bool tekil = false)
{
    return {ad, alanlar, birincil, tekil, false};
}

// Takes a run-time pointer, which QStringLiteral cannot, so the loops over plain literals can use
// it. Decoding as UTF-8 keeps Turkish letters such as those in 'Beta AŞ' intact.
QString L(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

void yilEskiDuzenOlustur(const QString& yol)
{
    schema::YeniYilVeritabani(yol);
    db::Database vt = db::Database::open(yol);
    db::Transaction t(vt);

    // With these gone the run has to make them again and fill several from other rows; the tests
    // expect Siniflar, for example, to list the classes found on the students.
    for (const char* x : {"NakilGelen", "NakilGiden", "Alanlar", "Dallar", "Semtler", "Siniflar", "Alan_Dallari",
                          "Gelisim_Tablosu", "Puanlar", "EOkulKurum", "Ogrenci_OncekiIsyerleri",
                          "OgrenciKatkiPaylari", "Ogrenci_SGK", "IsletmeGunleri"})
        vt.dropTable(L(x));

    // students: later columns missing, names and class narrow, older columns present, and the
    // class column an older program could not finish resizing
    const QString ogr = QStringLiteral("OgrenciBilgisi");
    // The run must bring these back with values, not just as empty columns: a student whose
    // coordinator is 'Ali Veli' is expected to end with 'Ali' and 'Veli' in the two Ogr_Ogretmen
    // columns.
    alanlariSil(vt, ogr,
                {L("Ogr_AktifOkulAdi"), L("Ogr_StajSuresi1"), L("Ogr_StajSuresi2"), L("Ogr_StajSuresi3"),
                 L("Ogr_StajSuresi4"), L("Ogr_OzurluKodu"), L("Ogr_SurekliDevamsiz"), L("MesemID"),
                 L("ogr_istenayrilis_nedeni"), L("Ogr_OKUL_SGK_BASLAMA_TARIHI"), L("Ogr_OKUL_SGK_BITIS_TARIHI"),
                 L("Ogr_IsletmeGunKodu"), L("Ogr_Isletme_Saatleri"), L("Ogr_Ibanno"), L("Ogr_EgitimSorumlusu"),
                 L("Ogr_EgitimSorumlusu_dogumtarih"), L("Ogr_EgitimSorumlusu_KimlikNo"),
                 L("Ogr_EgitimSorumlusu_CepTel"), L("Ogr_Isguvenligi_Belge_Tarihi"), L("Ogr_Isguvenligi_Belge_Sayi"),
                 L("Ogr_Isguvenligi_Egitim_Suresi"), L("Ogr_Isguvenligi_Egitimi_Var"), L("Ogr_Ogretmen_Adi"),
                 L("Ogr_Ogretmen_Soyadi")});
    // The current indexes go before the name and class columns are narrowed, and \"index\" must be
    // gone because its name is used again below for a different key.
    for (const char* x : {"PK_OgrNumarasi", "index1", "index2", "index3", "index4", "index"})
        vt.dropIndex(ogr, L(x));
    daralt(vt, ogr, L("Ogr_Adi"), 30);
    daralt(vt, ogr, L("Ogr_Soyadi"), 30);
    daralt(vt, ogr, L("Ogr_Sinif"), 10);
    daralt(vt, ogr, L("Ogr_Adresi2"), 100);
    // Old_Ogr_Sinif has to exist before the index on it is made. A test leaves Ogr_Sinif empty
    // with '12C' in this column and expects the upgrade to move the class back.
    for (const db::FieldDef& f : {metin(L("ogr_calistigi_isyeri_adresi1"), 100), metin(L("Ogr_Egitim_Sorumlusu"), 40),
                                  metin(L("Ogr_Sinifi"), 10), metin(L("Ogr_Bolumu"), 50), metin(L("Ogr_Seviye"), 2),
                                  metin(L("Old_Ogr_Sinif"), 10)})
        vt.addField(ogr, f);
    // Uniqueness covers the number and both names together, so two students may share a number as
    // long as their names differ.
    vt.createIndex(ogr, indeks(L("PrimaryKey"), {L("Ogr_Numarasi"), L("Ogr_Adi"), L("Ogr_Soyadi")}, true, true));
    vt.createIndex(ogr, indeks(L("index"), {L("Old_Ogr_Sinif"), L("Ogr_Numarasi")}));

    // attendance: later columns missing, names narrow, an older index, the older premium columns
    const QString dev = QStringLiteral("Ogrenci_Devamsizlik");
    alanlariSil(vt, dev,
                {L("D_Devamsiz_Sayisi"), L("D_EKSIK_GUN_SAYISI"), L("D_EKSIK_GUN_NEDENI"), L("D_ISTEN_CIKIS_NEDENI"),
                 L("D_ISTIRAHAT_SURESINDE_CALISMADI"), L("D_GUNLUK_UCRET"), L("D_AYLIK_UCRET")});
    vt.dropIndex(dev, L("index"));
    // Not unique, so a second row for the same student and month can be inserted; the test of a
    // failing step 21 depends on that.
    vt.createIndex(dev, indeks(L("index"), {L("D_OgrNo"), L("D_Yil")}));
    daralt(vt, dev, L("D_Ogr_Adi"), 30);
    daralt(vt, dev, L("D_Ogr_Soyadi"), 30);
    for (const db::FieldDef& f : {sayi(L("d_gunluk_prim_miktari")), sayi(L("d_toplu_prim_miktari")), sayi(L("D_Prim_Gunu"))})
        vt.addField(dev, f);

    // e-Okul staging tables as first created
    vt.dropIndex(L("EOkulDevam"), L("D_Index"));
    // D_Index is dropped before these columns and made again without them, on the number and the
    // two names.
    alanlariSil(vt, L("EOkulDevam"), {L("D_YIL"), L("D_AY"), L("D_Ogr_MernisNo")});
    vt.createIndex(L("EOkulDevam"), indeks(L("D_Index"), {L("D_Ogr_Numarasi"), L("D_Ogr_Adi"), L("D_OGR_SOYADI")}));
    alanlariSil(vt, L("EOkulOgrenci"), {L("EOKUL_KURUM_KODU")});
    daralt(vt, L("EOkulOgrenci"), L("ogr_bolumu"), 30);
    daralt(vt, L("EOkulOgrenci"), L("Ogr_Dali"), 30);
    alanlariSil(vt, L("EOkulSinif"), {L("EOKUL_KURUM_KODU")});
    daralt(vt, L("EOkulSinif"), L("SinifSube"), 100);

    alanlariSil(vt, L("BaslikOnay"), {L("Onay_okuladi")});
    alanlariSil(vt, L("KoordinatorBilgisi"), {L("KO_Ogretmen_EPosta")});
    alanlariSil(vt, L("EvrakTakibi"), {L("Okula_Teslim_Tarihi")});

    const QString sb = QStringLiteral("SABIT_BILGILER");
    // The tests expect defaults when these return, such as '000' in SB_IsyeriAraciNo and '0000.00'
    // in SB_MeslekKodu.
    alanlariSil(vt, sb,
                {L("SB_StajSuresi1"), L("SB_StajSuresi2"), L("SB_StajSuresi3"), L("SB_StajSuresi4"),
                 L("SB_IsyeriAraciNo"), L("SB_CSGB_IsKolu"), L("SB_MeslekKodu"), L("SB_Izin_Dusumu"),
                 L("SB_SGK_OGRENIM_KODU"), L("SB_CALISMA_ARALIGI"), L("SB_ISLETME_GUNLERINDE_SIGORTA_VAR"),
                 L("SB_Sevk_Dusumu"), L("SB_Koord_Mudur_CepTel"), L("SB_SGK_ISLETME_OKUL"), L("SB_Karantina_Dusumu")});
    daralt(vt, sb, L("SB_Okul_Adres1"), 30);
    daralt(vt, sb, L("SB_Okul_Adres2"), 30);

    const QString au = QStringLiteral("AsgariUcret");
    // The run computes these anew: for the first wage row the tests expect a net of 17002.12 and a
    // small-workplace contribution of 3400.424, a fifth of it, while AsgariUcret_Tutar stays 0.
    alanlariSil(vt, au,
                {L("AsgariUcret_Net"), L("KucukIsletme_OdenecekUcretOrani"), L("KucukIsletme_OdenecekUcret"),
                 L("KucukIsletme_DevletKatkisiOrani1"), L("KucukIsletme_DevletKatkisiOrani2"),
                 L("KucukIsletme_DevletKatkisi"), L("BuyukIsletme_OdenecekUcretOrani"), L("BuyukIsletme_OdenecekUcret"),
                 L("BuyukIsletme_DevletKatkisiOrani1"), L("BuyukIsletme_DevletKatkisiOrani2"),
                 L("BuyukIsletme_DevletKatkisi")});
    vt.addField(au, sayi(L("KatkiPayi_Kilit"), db::FieldType::Byte));
    vt.addField(au, sayi(L("AsgariUcret_Net_AgiHaric"), db::FieldType::Currency));

    // workplaces: the name narrow under its older primary index, later columns missing
    const QString is = QStringLiteral("isletme_Bilgisi");
    alanlariSil(vt, is,
                {L("K_egitim_sorumlu_dogumtarih"), L("K_TC_KimlikNo"), L("K_egitim_Sorumlusu1"),
                 L("K_egitim_sorumlu_dogumtarih1"), L("K_TC_KimlikNo1"), L("K_CepTel1"), L("K_egitim_Sorumlusu2"),
                 L("K_egitim_sorumlu_dogumtarih2"), L("K_TC_KimlikNo2"), L("K_CepTel2"), L("K_VergiNo"),
                 L("K_BankaIbanNo"), L("K_BankaID"), L("K_HesapSahibi"), L("K_HesapTCKimlikNo"), L("K_HesapSecimi"),
                 L("K_KatkiPayiIstemiyor")});
    vt.dropIndex(is, L("PK_K_Adi"));
    daralt(vt, is, L("K_Adi"), 100);
    // The sample number '123456789012345' fills these 15 characters exactly.
    daralt(vt, is, L("K_SGK_Sicil_No"), 15);
    vt.createIndex(is, indeks(L("PrimaryKey"), {L("K_Adi")}, true, true));
    vt.addField(is, sayi(L("K_AgiHaricUcretVeriyor"), db::FieldType::Byte));

    // older definition tables
    tablo(vt, L("Parametrik_giris"), {metin(L("Ta_Tanim_Grup"), 50), metin(L("Ta_tanim_aciklama"), 100)});
    // Made without an index, so the sample data can hold the same pair twice.
    tablo(vt, L("Ogrenci_Gelisim"), {metin(L("Ogr_G_Meslek_Alani"), 100), metin(L("Ogr_G_DetayAlani"), 100)});
    tablo(vt, L("Ogrenci_Gelisim_Tablosu"),
          {metin(L("Ogr_G_Meslek_Alani"), 100), metin(L("Ogr_G_DetayAlani"), 100), metin(L("Ogr_G_islemler"), 100)});
    t.commit();
}

// Needs a file from yilEskiDuzenOlustur. The rows go in under one transaction; with
// `ogrenciSayisi` 0 the student and attendance tables get none, while the lists, settings and wage
// rows are still written.
void yilEskiDuzenVerisiYaz(db::Database& vt, int ogrenciSayisi, int ilkYil)
{
    db::Transaction t(vt);
    vt.execute(L("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_Okul_Adres1, SB_Sgk_Tescil_Turu) "
                 "VALUES (1, 'Okul Cad. No 1', 0)"));
    // The two types convert differently: the tests expect '2' to become 0 and '1' to stay. The
    // NULL registration number must stay NULL.
    vt.execute(L("INSERT INTO isletme_Bilgisi (K_Adi, K_isletme_Tipi, K_Semt, K_SGK_Sicil_No) VALUES "
                 "('Acme Ltd', '2', 'Merkez', '123456789012345'), ('Beta AŞ', '1', NULL, NULL)"));
    vt.execute(L("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi) VALUES ('Ali', 'Veli')"));
    // Repeated, differently cased and empty entries test the merging: one 'Bilişim' is expected in
    // Alanlar, and one 'MERKEZ' in Semtler with no empty name.
    vt.execute(L("INSERT INTO Parametrik_giris VALUES ('Alan', 'Bilişim'), ('Alan', 'Bilişim'), "
                 "('Dal', 'Yazılım'), ('Semt Kodu', 'merkez'), ('Semt Adı', 'MERKEZ'), ('Semt Adı', '')"));
    vt.execute(L("INSERT INTO Ogrenci_Gelisim VALUES ('Bilişim', 'Yazılım'), ('Bilişim', 'Yazılım'), ('', 'Web')"));
    vt.execute(L("INSERT INTO Ogrenci_Gelisim_Tablosu VALUES ('Bilişim', 'Yazılım', 'Kodlama')"));
    // This staged row and the rights row after it are expected to be gone after the upgrade.
    vt.execute(L("INSERT INTO EOkulDevam (D_Ogr_Numarasi, D_Ogr_Adi, D_OGR_SOYADI) VALUES ('1001', 'A', 'B')"));
    vt.execute(L("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                 "VALUES ('admin', 'Öğrenci Bilgileri', 1, 1)"));

    // Starts a month early because the loop advances before it writes: row 1 is September of
    // `ilkYil`, row 4 December, row 5 wraps to January of the next year and row 14 is its October.
    int ay = 8;
    int yil = ilkYil;
    for (int sira = 1; sira <= 14; ++sira) {
        if (++ay > 12) {
            ay = 1;
            ++yil;
        }
        vt.execute(L("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, AsgariUcret_AyKodu, "
                     "AsgariUcret_Tutar, AsgariUcret_Gunluk, AsgariUcret_Kilit) VALUES (?, ?, ?, 0, 0, 0)"),
                   {sira, yil, ay});
    }

    // Values are bound by position, so the list passed in the loop must keep this column order.
    const QString ogrenciEkle =
        L("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, Ogr_Sinif, Old_Ogr_Sinif, "
          "Ogr_Seviye, Ogr_Semt, Ogr_onceki_isyeri, Ogr_onceki_ise_giris_tarihi, Ogr_onceki_isden_ayrilis_tarihi, "
          "ogr_bolum_adi, ogr_altbolum, Ogr_Koordinator_Ogretmen, Ogr_Isletme_Gunleri, ogr_calistigi_isyerinin_adi, "
          "ogr_calistigi_ise_giris_tarihi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString devamEkle =
        L("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, "
          "d_gunluk_prim_miktari, d_toplu_prim_miktari, D_Prim_Gunu) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // Class and level alternate by two and the workplace days by three, so the first four students
    // cover the four combinations. For example, i = 1 gives 1002, '11B', 'L4' and 'PERŞEMBE CUMA'.
    for (int i = 0; i < ogrenciSayisi; ++i) {
        const QString no = QString::number(1001 + i);
        const QString ad = QStringLiteral("Ad%1").arg(i);
        const QString soyad = QStringLiteral("Soyad%1").arg(i);
        const QString tc = QStringLiteral("%1").arg(10000000000LL + i);
        const QString sinif = i % 2 ? L("11B") : L("10A");
        // The earlier start date '14092015' is expected as '20150914', but the leaving date has
        // only seven digits and is expected to come out empty.
        vt.execute(ogrenciEkle, {no, ad, soyad, tc, sinif, sinif, i % 2 ? L("L4") : L("L2"), L("Kadikoy"),
                                 QStringLiteral("Eski İşyeri %1").arg(i), L("14092015"), L("3006201"), L("Bilişim"),
                                 L("Yazılım"), L("Ali Veli"), i % 3 ? L("PERŞEMBE CUMA") : L("PAZARTESİ SALI"),
                                 L("Acme Ltd"), L("01102024")});
        // Older premiums are whole numbers. The tests expect a daily 1234 to become 12.34 and the
        // 12345 below 12.345, while the totals 50000 and 60000 become 500 and 600.
        vt.execute(devamEkle, {QString::number(ilkYil), L("9"), no, ad, soyad, 1234, 50000, 20});
        vt.execute(devamEkle, {QString::number(ilkYil), L("10"), no, ad, soyad, 12345, 60000, 21});
    }
    t.commit();
}

} // namespace nuvri::test
