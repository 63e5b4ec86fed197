/*
 * Builds the databases that the migration tests start from, in a temporary folder, and gives the
 * tests short ways to query the open year database. SetUp creates and opens current databases; a
 * test that needs an older layout then calls eskiYilVeritabaniKur or dortDosyaDuzeniKur, which
 * replace the year file. The session object and the open databases are global, so the tests share
 * them with the program code, and TearDown has to reset them.
 */
#include "tests/core/schema/GocOrtami.h"

#include "core/schema/Catalogue.h"
#include "core/schema/Templates.h"
#include "core/schema/YilTablolari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/core/schema/YilEskiDuzen.h"

#include <QFile>

#include <algorithm>

namespace nuvri::test {

void GocOrtami::SetUp()
{
    // Installed before anything else, so that a dialog raised during the setup already goes to the
    // scripted ones.
    m_dialogKapsami = std::make_unique<ui::ScopedDialogs>(m_dialoglar);
    CalismaBaglamiKur(m_klasor.path());
    OturumBilgisi& o = oturum();
    // School number and year have to be set before files are created, because file names are made
    // from them, as in eskiDosyaYolu.
    o.gOkulNo = QStringLiteral("1");
    o.gDersYili = QStringLiteral("2015-2016");
    o.gIslemYili = 2015;
    o.gIslemAyi = 10;
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());
    VeritabaniAc();
    // An empty optional means the year database did not open; a fatal failure in SetUp makes
    // GoogleTest skip the test body.
    ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
}

// Undoes SetUp in reverse: the databases close while the session still describes them, then the
// session returns to its defaults so that no value reaches the next test.
void GocOrtami::TearDown()
{
    VeritabaniKapat();
    oturum() = OturumBilgisi{};
    m_dialogKapsami.reset();
}

db::Database& GocOrtami::yil()
{
    return ogrenciDb();
}

void GocOrtami::sql(const QString& komut, const QVariantList& parametreler)
{
    ogrenciDb().execute(komut, parametreler);
}

QVariant GocOrtami::deger(const QString& sorgu, const QVariantList& parametreler)
{
    return ogrenciDb().scalar(sorgu, parametreler);
}

// Gives the first column of each row, in query order. A Null becomes an empty string, so the two
// cannot be told apart in the result.
QStringList GocOrtami::sutun(const QString& sorgu, const QVariantList& parametreler)
{
    QStringList s;
    for (const QVariantList& r : ogrenciDb().rows(sorgu, parametreler))
        s << r.value(0).toString();
    return s;
}

namespace {

// Reads a short description of the form name:type. K_Adi:t50 gives a text field of size 50; only
// the first letter of the type counts, and digits matter for 't' alone. The type must not be
// empty, since its first character is read without a check.
db::FieldDef alanTanimi(const QString& a)
{
    const QString ad = a.section(QLatin1Char(':'), 0, 0);
    const QString tip = a.section(QLatin1Char(':'), 1);
    db::FieldDef f;
    f.name = ad;
    switch (tip.at(0).toLatin1()) {
    case 't':
        f.type = db::FieldType::Text;
        f.size = tip.mid(1).toInt();
        break;
    case 'm':
        f.type = db::FieldType::Memo;
        break;
    case 'b':
        f.type = db::FieldType::Byte;
        break;
    case 'l':
        f.type = db::FieldType::Long;
        break;
    case 'c':
        f.type = db::FieldType::Currency;
        break;
    // Letters not listed above end up here, among them the 'y' that the callers use for Yes/No
    // fields.
    default:
        f.type = db::FieldType::Boolean;
        break;
    }
    return f;
}

} // namespace

void GocOrtami::tabloYap(db::Database& db, const QString& tablo, const QStringList& alanlar)
{
    db::TableDef t;
    t.name = tablo;
    for (const QString& a : alanlar)
        t.fields.push_back(alanTanimi(a));
    db.createTable(t);
}

// Builds an old form of a catalogue table: first the fields in eskiAlanlar, then the catalogue's
// template fields except those in haric, then the named indexes. The two groups are not compared,
// so a template field that is also in eskiAlanlar has to be listed in haric.
void GocOrtami::eskiKatalogTablosu(db::Database& db, const QString& tablo, const QStringList& eskiAlanlar,
                                   const QStringList& haric, const QStringList& indeksler)
{
    const auto& katalog = schema::yilKatalogTablolari();
    const auto k = std::find_if(katalog.begin(), katalog.end(), [&](const schema::KatalogTablosu& x) {
        return x.tablo.name.compare(tablo, Qt::CaseInsensitive) == 0;
    });
    // A failed ASSERT leaves only this function; the caller carries on without the table.
    ASSERT_NE(k, katalog.end()) << tablo.toStdString();
    db::TableDef t;
    t.name = tablo;
    for (const QString& a : eskiAlanlar)
        t.fields.push_back(alanTanimi(a));
    for (std::size_t i = 0; i < k->tablo.fields.size(); ++i) {
        const db::FieldDef& f = k->tablo.fields[i];
        // kokenler runs parallel to the fields, so one index serves both. Fields of any other
        // origin are skipped.
        if (k->kokenler[i] == schema::Koken::Sablon && !haric.contains(f.name, Qt::CaseInsensitive))
            t.fields.push_back(f);
    }
    for (const QString& ad : indeksler) {
        const db::IndexDef* x = schema::katalogIndeksi(k->tablo, ad);
        ASSERT_NE(x, nullptr) << ad.toStdString();
        t.indexes.push_back(*x);
    }
    db.createTable(t);
}

void GocOrtami::eskiYilVeritabaniKur()
{
    // The file is removed and written anew, so the connection to it has to be closed first.
    // References obtained from yil() before this call must not be used afterwards.
    VeritabaniKapat();
    ASSERT_TRUE(QFile::remove(YilVeritabaniYolu()));
    yilEskiDuzenOlustur(YilVeritabaniYolu());
    VeritabaniAc();
    ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
}

namespace {

// Twelve blocks of 31 characters, block k filled with `ilk` + k.
QString yillikMetin(char ilk)
{
    // The result has 12 * 31 = 372 characters, and block k starts at 31 * k. Because each block
    // has its own character, a test can tell from one letter which month was cut out.
    QString s;
    for (int k = 0; k < 12; ++k)
        s += QString(31, QLatin1Char(static_cast<char>(ilk + k)));
    return s;
}

} // namespace

// Prefix, school number and first year: IS, 1 and 2015-2016 give IS12015.MDB in the data folder.
QString GocOrtami::eskiDosyaYolu(const QString& onEk)
{
    const OturumBilgisi& o = oturum();
    return VeriKlasoru() + QLatin1Char('/') + onEk + o.gOkulNo + o.gDersYili.left(4) + QStringLiteral(".MDB");
}

// Spreads one school year over the student file, three further files and the school database. Each
// further file is filled in a block of its own, so its Database object is gone before a test
// starts the move.
void GocOrtami::dortDosyaDuzeniKur()
{
    // The student file of the four-file layout: the oldest single-file layout without the
    // tables the other three files held and without the settings table that the move of
    // SabitBilgiler creates.
    eskiYilVeritabaniKur();
    // Taken only now, because the rebuild above closed the earlier database and opened another.
    db::Database& og = yil();
    for (const char* t : {"isletme_Bilgisi", "KoordinatorBilgisi", "Koord_GorevGiris_Cizelgesi", "OgretmenHaftalikZaman",
                          "EvrakTakibi", "Sb_Takvim", "kullanici", "ProgramHaklari", "AsgariUcret", "BaslikOnay",
                          "SABIT_BILGILER"})
        og.dropTable(QString::fromLatin1(t));
    // A stub with one column stays in the student file, so the merge meets an existing table that
    // it has to complete. The failure test also needs it, to hang its trigger on.
    tabloYap(og, QStringLiteral("isletme_Bilgisi"), {QStringLiteral("K_Adi:t50")});
    tabloYap(og, QStringLiteral("Ogrenci_Prim"), {QStringLiteral("P_OgrNo:t10")});
    const QString devam = QStringLiteral("Ogrenci_Devamsizlik");
    // A year string of 372 characters needs a Memo; its size is set to 0.
    for (const char* a : {"d_isletme_devamsizlik", "d_okul_devamsizlik", "D_toplam_devamsizlik"}) {
        db::FieldDef f = *og.field(devam, QString::fromLatin1(a));
        f.type = db::FieldType::Memo;
        f.size = 0;
        og.alterField(devam, f.name, f);
    }
    // The last string stops at 300 characters, inside block 9, so October is only partly covered.
    sql(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, d_isletme_devamsizlik, "
                       "d_okul_devamsizlik, D_toplam_devamsizlik) VALUES ('2015', '10', '0042', ?, ?, ?)"),
        {yillikMetin('a'), yillikMetin('A'), yillikMetin('0').left(300)});
    // A row without a month, which the split has no block for.
    sql(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo) VALUES ('2015', '', '0043')"));

    {
        db::Database is = db::Database::open(eskiDosyaYolu(QStringLiteral("IS")), db::OpenMode::Create);
        // The address columns are added by the preparation of the older files.
        eskiKatalogTablosu(is, QStringLiteral("isletme_Bilgisi"),
                           {QStringLiteral("K_Adi:t50"), QStringLiteral("K_Semt_Kodu:t5"), QStringLiteral("Okul_Adi:t50")},
                           {QStringLiteral("K_il"), QStringLiteral("K_ilce"), QStringLiteral("K_Semt"),
                            QStringLiteral("K_Koy"), QStringLiteral("K_Bulvar"), QStringLiteral("K_Cadde"),
                            QStringLiteral("K_Sokak"), QStringLiteral("K_DisKapi"), QStringLiteral("K_icKapi"),
                            QStringLiteral("K_PostaKodu"), QStringLiteral("K_CepTel")},
                           {QStringLiteral("index")});
        db::IndexDef anahtar;
        anahtar.name = QStringLiteral("PrimaryKey");
        anahtar.fields = {QStringLiteral("K_Adi")};
        anahtar.primary = anahtar.unique = true;
        is.createIndex(QStringLiteral("isletme_Bilgisi"), anahtar);
        // BETA goes in before ACME on purpose for the order check, and the two types differ so
        // that the conversion of each can be seen.
        is.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Telefon, K_Semt_Kodu, Okul_Adi, K_isletme_Tipi) "
                                  "VALUES ('BETA', '222', '1', 'X', '1'), ('ACME', '111', '2', 'X', '2')"));
    }
    {
        db::Database ko = db::Database::open(eskiDosyaYolu(QStringLiteral("KO")), db::OpenMode::Create);
        eskiKatalogTablosu(ko, QStringLiteral("KoordinatorBilgisi"),
                           {QStringLiteral("KO_Ogretmen_Semt_Kodu:t10"), QStringLiteral("okul_no:t5")}, {},
                           {QStringLiteral("index1")});
        ko.execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                  "KO_Ogretmen_Semt_Kodu, okul_no) VALUES ('AYŞE', 'KAYA', 'MERKEZ', '1')"));
        eskiKatalogTablosu(ko, QStringLiteral("Koord_GorevGiris_Cizelgesi"), {});
        ko.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi) "
                                  "VALUES ('AYŞE', 'KAYA', 'ACME')"));
        schema::OgretmenHaftalikZamanTablosuEkle(ko);
        // The second teacher's surname is blank, so one of the two rows has to be left out.
        ko.execute(QStringLiteral("INSERT INTO OgretmenHaftalikZaman (Ogretmen_Adi, Ogretmen_Soyadi, Program_Saati1) "
                                  "VALUES ('AYŞE', 'KAYA', '1'), ('MEHMET', '  ', '2')"));
    }
    {
        db::Database sb = db::Database::open(eskiDosyaYolu(QStringLiteral("SB")), db::OpenMode::Create);
        tabloYap(sb, QStringLiteral("SabitBilgiler"),
                 {QStringLiteral("SB_Okul_Kodu:b"), QStringLiteral("SB_il_kodu:b"), QStringLiteral("SB_il_adi:t30"),
                  QStringLiteral("SB_Mudur_Adi:t40"), QStringLiteral("SB_Okul_Adi:t50"), QStringLiteral("SB_Rapor_Dusumu:y"),
                  QStringLiteral("SB_baslik:t240"), QStringLiteral("SB_onay1:t90")});
        // There is no column list, so the values have to follow the field order given to tabloYap.
        sb.execute(QStringLiteral("INSERT INTO SabitBilgiler VALUES (1, 6, ' ANKARA ', 'Müdür Bey', 'Okul', 1, 'Başlık', 'Onay')"));
        eskiKatalogTablosu(sb, QStringLiteral("kullanici"), {}, {}, {QStringLiteral("indKullanici")});
        sb.execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi, kullanicisifre) VALUES ('admin', 'özet')"));
        eskiKatalogTablosu(sb, QStringLiteral("ProgramHaklari"), {});
        sb.execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                  "VALUES ('admin', 'Öğrenci Bilgileri', 1, 0)"));
        tabloYap(sb, QStringLiteral("Okullar"), {QStringLiteral("OkulNo:t10")});
    }
    {
        db::Database& kurum = kurumDb();
        tabloYap(kurum, QStringLiteral("Sb_Takvim"),
                 {QStringLiteral("Takvim_DersYili:t9"), QStringLiteral("Takvim_Gun:m"), QStringLiteral("Takvim_Tatil:m")});
        // Capitals for the days and small letters for the holidays, so that a mix-up of the two
        // columns would show.
        kurum.execute(QStringLiteral("INSERT INTO Sb_Takvim VALUES ('2015-2016', ?, ?)"),
                      {yillikMetin('A'), yillikMetin('a')});
    }
    QFile aovtml(oturum().gProgramYolu + QStringLiteral("/aovtml.txt"));
    ASSERT_TRUE(aovtml.open(QIODevice::WriteOnly));
}

} // namespace nuvri::test
