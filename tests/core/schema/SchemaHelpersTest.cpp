// The schema helpers' contracts: tests that never throw, changes that test first, the resize
// that keeps values and position in one transaction, and the two error reports.
#include "core/schema/SchemaHelpers.h"

#include "core/lib/Shutdown.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

using namespace nuvri;
using namespace nuvri::schema;
using db::FieldType;

namespace {

// Builds a text field definition; bos says whether an empty string may be stored. The name is read
// as Latin-1, so letters such as ş or ğ cannot be passed through it.
db::FieldDef metin(const char* ad, int boyut, bool bos = true)
{
    db::FieldDef f;
    f.name = QString::fromLatin1(ad);
    f.type = FieldType::Text;
    f.size = boyut;
    f.allowZeroLength = bos;
    return f;
}

// Gives each test a new in-memory database with two filled-in layouts, and catches the helpers'
// side effects: message boxes land in m_dialogs, a request to end the program lands in m_sonlanma.
// The tests call a helper, then compare the layout, the rows and the recorded messages with what
// they were before.
class SchemaHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before any table is made, so a message raised during the set-up is recorded
        // too and does not wait for a user.
        ui::setDialogs(&m_dialogs);
        // The handler keeps a pointer to this fixture, which is why TearDown has to remove it
        // before the object goes away.
        setTerminateHandler([this](int kod) { m_sonlanma = kod; });

        db::TableDef ogrenci;
        ogrenci.name = QStringLiteral("OgrenciBilgisi");
        ogrenci.fields = {metin("Ogr_Numarasi", 10), metin("Ogr_Adi", 20), metin("Ogr_Sinif", 20),
                          metin("Ogr_Soyadi", 20)};
        // The three flags are primary, unique and ignoreNulls, in that order. index1 is unique but
        // not primary, which leaves room for a test to add a primary index to this table later.
        ogrenci.indexes = {db::IndexDef{QStringLiteral("index1"),
                                        {QStringLiteral("Ogr_Numarasi"),
                                         QStringLiteral("Ogr_Soyadi"), QStringLiteral("Ogr_Adi")},
                                        false,
                                        true,
                                        true}};
        m_db.createTable(ogrenci);

        db::TableDef devam;
        devam.name = QStringLiteral("Ogrenci_Devamsizlik");
        devam.fields = {metin("D_Yil", 4), metin("D_Ay_Kod", 2), metin("D_OgrNo", 10)};
        // The two indexes hold the same fields with the first two swapped, so a comparison that
        // ignored order could not tell them apart. The first one is primary, so a further primary
        // index on this table must fail.
        devam.indexes = {
            db::IndexDef{
                QStringLiteral("index"),
                {QStringLiteral("D_Yil"), QStringLiteral("D_Ay_Kod"), QStringLiteral("D_OgrNo")},
                true,
                true,
                true},
            db::IndexDef{
                QStringLiteral("index2"),
                {QStringLiteral("D_Ay_Kod"), QStringLiteral("D_Yil"), QStringLiteral("D_OgrNo")}},
        };
        m_db.createTable(devam);

        const QString ekle = QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, "
                                            "Ogr_Sinif, Ogr_Soyadi) VALUES (?, ?, ?, ?)");
        // The rows go in as ogrenciler() lists them, so the rowid order that tumSatirlar() reads
        // by is the order of that list.
        for (const QVariantList& s : ogrenciler())
            m_db.execute(ekle, s);
    }

    void TearDown() override
    {
        // Both hooks are global and point into this fixture, so they are taken out before its
        // members are destroyed.
        ui::setDialogs(nullptr);
        setTerminateHandler({});
        // Applies to all tests of the fixture: a helper that asks for the program to end fails the
        // test, even if its other checks pass.
        EXPECT_FALSE(m_sonlanma.has_value()) << "the program was ended";
    }

    // Rows picked for their edges. The first name has exactly 20 characters, the full size of
    // Ogr_Adi, and more bytes than that in UTF-8, so sizes have to be counted in characters. Two
    // numbers have leading zeros that a numeric conversion would lose, and Ogr_Sinif is filled
    // once, empty once and null once.
    static std::vector<QVariantList> ogrenciler()
    {
        return {
            {QStringLiteral("0042"), QStringLiteral("Ayşegül Nur Işıkoğlu"),
             QStringLiteral("12-ELEKTRİK-A"), QStringLiteral("Çelik")},
            {QStringLiteral("7"), QStringLiteral("İsmail"), QStringLiteral(""),
             QStringLiteral("Öztürk")},
            {QStringLiteral("0100"), QStringLiteral("Ğ"), QVariant(), QStringLiteral("Şahin")},
        };
    }

    // The columns are named one by one and the rows come in rowid order, so two snapshots can be
    // compared directly even if a rebuild were to move a column. It needs the four fields to keep
    // their names.
    std::vector<QVariantList> tumSatirlar()
    {
        return m_db.rows(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Sinif, Ogr_Soyadi FROM "
                                        "OgrenciBilgisi ORDER BY rowid"));
    }

    // Field names in table order and in their stored spelling, so one comparison catches a moved,
    // lost, added or respelled field. A missing table gives an empty list.
    QStringList alanAdlari(const QString& tablo)
    {
        QStringList adlar;
        const std::optional<db::TableDef> t = m_db.table(tablo);
        if (!t)
            return adlar;
        for (const db::FieldDef& f : t->fields)
            adlar << f.name;
        return adlar;
    }

    db::Database m_db = db::Database::memory();
    ui::ScriptedDialogs m_dialogs;
    // Stays empty unless the terminate handler runs; then it holds the exit code.
    std::optional<int> m_sonlanma;
};

const QString kOgrenci = QStringLiteral("OgrenciBilgisi");

TEST_F(SchemaHelpersTest, TestlerHarfBuyuklugunuGozetmezVeHicHataFirlatmaz)
{
    // The call is wrapped in a function, so it runs inside the no-throw check and not while the
    // list is being built.
    struct Durum {
        const char* ad;
        std::function<bool()> test;
        bool beklenen;
    };
    db::Database& d = m_db;
    // daoTableExists takes the name as it stands, so a trailing blank makes it miss, while
    // fTableIsExist trims first and finds the same table. The missing field is asked for size 0 so
    // that a helper treating "not found" as size 0 would be caught.
    const std::vector<Durum> durumlar = {
        {"table, lower case", [&] { return daoTableExists(d, QStringLiteral("ogrencibilgisi")); },
         true},
        {"table, upper case", [&] { return daoTableExists(d, QStringLiteral("OGRENCIBILGISI")); },
         true},
        {"table with a trailing blank",
         [&] { return daoTableExists(d, QStringLiteral("OgrenciBilgisi ")); }, false},
        {"missing table", [&] { return daoTableExists(d, QStringLiteral("Puanlar")); }, false},
        {"table by name",
         [&] { return daoTableNameExists(d, QStringLiteral("ogrenci_DEVAMSIZLIK")); }, true},
        {"missing table by name", [&] { return daoTableNameExists(d, QStringLiteral("Puanlar")); },
         false},
        {"table name trimmed", [&] { return fTableIsExist(d, QStringLiteral(" OgrenciBilgisi ")); },
         true},
        {"table name trimmed, other case",
         [&] { return fTableIsExist(d, QStringLiteral("ogrencibilgisi ")); }, true},
        {"missing table trimmed", [&] { return fTableIsExist(d, QStringLiteral("EOkulDevam")); },
         false},
        {"field", [&] { return daoFieldExists(d, kOgrenci, QStringLiteral("OGR_ADI")); }, true},
        {"missing field", [&] { return daoFieldExists(d, kOgrenci, QStringLiteral("Ogr_Sinifi")); },
         false},
        {"field of a missing table",
         [&] { return daoFieldExists(d, QStringLiteral("Puanlar"), QStringLiteral("Ogr_Adi")); },
         false},
        {"AlanVarmi",
         [&] {
             return AlanVarmi(d, QStringLiteral("ogrencibilgisi"), QStringLiteral("ogr_soyadi"));
         },
         true},
        {"AlanVarmi, missing table",
         [&] {
             return AlanVarmi(d, QStringLiteral("IsletmeGunleri"),
                              QStringLiteral("IsletmeGunKodu"));
         },
         false},
        {"index", [&] { return daoIndexExists(d, kOgrenci, QStringLiteral("INDEX1")); }, true},
        {"missing index",
         [&] { return daoIndexExists(d, kOgrenci, QStringLiteral("PK_OgrNumarasi")); }, false},
        {"index of a missing table",
         [&] { return daoIndexExists(d, QStringLiteral("Puanlar"), QStringLiteral("INX")); },
         false},
        {"size equal", [&] { return daoFieldSizeIs(d, kOgrenci, QStringLiteral("ogr_adi"), 20); },
         true},
        {"size differs", [&] { return daoFieldSizeIs(d, kOgrenci, QStringLiteral("Ogr_Adi"), 50); },
         false},
        {"size of a missing field",
         [&] { return daoFieldSizeIs(d, kOgrenci, QStringLiteral("Ogr_Yok"), 0); }, false},
        {"size of a missing table",
         [&] {
             return daoFieldSizeIs(d, QStringLiteral("Puanlar"), QStringLiteral("Ogr_Adi"), 20);
         },
         false},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        // Starts as the wrong answer, so a call that throws before assigning cannot pass the
        // comparison by luck.
        bool sonuc = !durum.beklenen;
        EXPECT_NO_THROW(sonuc = durum.test());
        EXPECT_EQ(sonuc, durum.beklenen);
    }
    // A negative answer is an ordinary result here and must not bring up a message box.
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
}

TEST_F(SchemaHelpersTest, IndeksAlanlariSirasiylaKarsilastirilir)
{
    struct Durum {
        const char* indeks;
        const char* alanlar;
        bool beklenen;
    };
    // The text form is a plus sign before each field and a semicolon between them. Letter case is
    // ignored, but the order, the number of fields, the plus signs and the lack of a closing
    // semicolon all count. A missing index, as index3, compares as false and raises no error.
    const std::vector<Durum> durumlar = {
        {"index", "+D_Yil;+D_Ay_Kod;+D_OgrNo", true},
        {"INDEX", "+d_yil;+d_ay_kod;+d_ogrno", true},
        {"index", "+D_Ay_Kod;+D_Yil;+D_OgrNo", false},
        {"index", "+D_Yil;+D_Ay_Kod", false},
        {"index", "+D_Yil;+D_Ay_Kod;+D_OgrNo;", false},
        {"index", "D_Yil;D_Ay_Kod;D_OgrNo", false},
        {"index2", "+D_Yil;+D_Ay_Kod;+D_OgrNo", false},
        {"index3", "+D_Yil;+D_Ay_Kod;+D_OgrNo", false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.indeks) + " " + d.alanlar);
        EXPECT_EQ(daoIndexFieldsAre(m_db, QStringLiteral("Ogrenci_Devamsizlik"),
                                    QString::fromLatin1(d.indeks), QString::fromLatin1(d.alanlar)),
                  d.beklenen);
    }
}

TEST_F(SchemaHelpersTest, AlanEklemeIkinciKezHataKutusuGosterirVeDevamEder)
{
    // The last argument is the default value; the row inserted further down leaves this field out
    // and must read 0.
    daoAddFieldToTable(m_db, kOgrenci, QStringLiteral("Ogr_StajSuresi1"), FieldType::Integer, 0,
                       false, false, 0);
    daoAddFieldToTable(m_db, kOgrenci, QStringLiteral("MesemID"), FieldType::Text, 20, true, false);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    const std::optional<db::FieldDef> mesem = m_db.field(kOgrenci, QStringLiteral("MesemID"));
    ASSERT_TRUE(mesem.has_value());
    EXPECT_EQ(mesem->size, 20);
    EXPECT_TRUE(mesem->allowZeroLength);
    // A new field goes to the end of the table.
    EXPECT_EQ(alanAdlari(kOgrenci).last(), QStringLiteral("MesemID"));
    m_db.execute(
        QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi) VALUES ('9', 'Ece')"));
    EXPECT_EQ(
        m_db.scalar(QStringLiteral(
                        "SELECT Ogr_StajSuresi1 FROM OgrenciBilgisi WHERE Ogr_Numarasi = '9'"))
            .toInt(),
        0);

    struct Durum {
        const char* ad;
        QString tablo;
        QString alan;
        FieldType tip;
        int boyut;
    };
    // Each case must fail inside the helper. "mesemid" differs from the existing field only in
    // letter case and asks for size 50, so the check after the loop, which still finds 20, shows
    // that the old field was not touched.
    const std::vector<Durum> durumlar = {
        {"field already there", kOgrenci, QStringLiteral("mesemid"), FieldType::Text, 50},
        {"missing table", QStringLiteral("Puanlar"), QStringLiteral("Toplam_Puan"), FieldType::Text,
         6},
        {"text of size 0", kOgrenci, QStringLiteral("Ogr_Bos"), FieldType::Text, 0},
        {"unknown type", kOgrenci, QStringLiteral("Ogr_Tur"), static_cast<FieldType>(9), 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Messages pile up over the cases, so the list is emptied for the count of one below to
        // belong to this case alone.
        m_dialogs.clear();
        const QStringList onceki = alanAdlari(kOgrenci);
        daoAddFieldToTable(m_db, d.tablo, d.alan, d.tip, d.boyut, true, false);
        ASSERT_EQ(m_dialogs.messages().size(), 1);
        const ui::Message& m = m_dialogs.lastMessage().message;
        EXPECT_EQ(m.title, QStringLiteral("Genel HATA"));
        // The text has to name the helper that failed, as the title is a general one.
        EXPECT_TRUE(m.text.contains(QStringLiteral("daoAddFieldToTable")));
        EXPECT_EQ(alanAdlari(kOgrenci), onceki);
        // Adding a field to a missing table must not create that table on the side.
        EXPECT_FALSE(m_db.tableExists(QStringLiteral("Puanlar")));
    }
    EXPECT_EQ(m_db.field(kOgrenci, QStringLiteral("MesemID"))->size, 20);
}

TEST_F(SchemaHelpersTest, TabloyaAlanEkleIkinciKezSessizceHicbirSeyYapmaz)
{
    // The first round creates the table and both fields; the second makes the same calls and must
    // leave exactly the same two fields, without an error.
    for (int tur = 0; tur < 2; ++tur) {
        SCOPED_TRACE(tur);
        QString tablo = QStringLiteral("Puanlar");
        // A text in the new-table argument lets the helper create the missing table with this
        // field as its first. The table name is passed by reference and may be overwritten, so
        // each call gets its own variable.
        TabloyaAlanEkle(m_db, tablo, QStringLiteral("Ogr_Numarasi"), FieldType::Text, 100, false,
                        QStringLiteral("Puanlar"));
        EXPECT_EQ(tablo, QStringLiteral("Puanlar"));
        QString ayni = QStringLiteral("Puanlar");
        // With an empty new-table text the field is added to the table that already exists.
        TabloyaAlanEkle(m_db, ayni, QStringLiteral("Toplam_Puan"), FieldType::Text, 6, true,
                        QString());
        EXPECT_EQ(alanAdlari(QStringLiteral("Puanlar")),
                  (QStringList{QStringLiteral("Ogr_Numarasi"), QStringLiteral("Toplam_Puan")}));
    }
    EXPECT_FALSE(
        m_db.field(QStringLiteral("Puanlar"), QStringLiteral("Ogr_Numarasi"))->allowZeroLength);
    EXPECT_TRUE(
        m_db.field(QStringLiteral("Puanlar"), QStringLiteral("Toplam_Puan"))->allowZeroLength);

    // The caller's variable takes the new-table text; a missing table gets no field.
    QString tablo = QStringLiteral("EOkulKurum");
    // The table is created under the name passed in, EOkulKurum; the differing new-table text ends
    // up only in the caller's variable. Code that goes on using the variable would therefore ask
    // for EOkulKurumlari.
    TabloyaAlanEkle(m_db, tablo, QStringLiteral("EOKUL_KURUM_KODU"), FieldType::Byte, 0,
                    std::nullopt, QStringLiteral("EOkulKurumlari"));
    EXPECT_EQ(tablo, QStringLiteral("EOkulKurumlari"));
    EXPECT_TRUE(m_db.fieldExists(QStringLiteral("EOkulKurum"), QStringLiteral("EOKUL_KURUM_KODU")));
    QString yok = QStringLiteral("Yok");
    TabloyaAlanEkle(m_db, yok, QStringLiteral("A"), FieldType::Long, 0, std::nullopt, QString());
    EXPECT_FALSE(m_db.tableExists(QStringLiteral("Yok")));

    QString sayacli = QStringLiteral("Bankalar");
    // The final true makes the field a counter.
    TabloyaAlanEkle(m_db, sayacli, QStringLiteral("Banka_ID"), FieldType::Long, 0, std::nullopt,
                    QStringLiteral("Bankalar"), true);
    EXPECT_TRUE(m_db.field(QStringLiteral("Bankalar"), QStringLiteral("Banka_ID"))->autoIncrement);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
}

TEST_F(SchemaHelpersTest, BoyutBuyutmeDegerleriVeYeriKorur)
{
    // Names and rows are taken before the change, because the resize has to rebuild the field and
    // could lose either its place or its values.
    const QStringList adlar = alanAdlari(kOgrenci);
    const auto onceki = tumSatirlar();

    // Grows the field from 20 to 50 and asks for it in lower case. The name comparison below also
    // shows that the stored spelling Ogr_Sinif survives. The value written at the end has 32
    // characters, so it fits only after this step.
    daoResizeField(m_db, kOgrenci, QStringLiteral("ogr_sinif"), FieldType::Text, 50, true);

    EXPECT_TRUE(daoFieldSizeIs(m_db, kOgrenci, QStringLiteral("Ogr_Sinif"), 50));
    EXPECT_TRUE(m_db.field(kOgrenci, QStringLiteral("Ogr_Sinif"))->allowZeroLength);
    EXPECT_EQ(alanAdlari(kOgrenci), adlar);
    EXPECT_EQ(tumSatirlar(), onceki);
    // No field with the Old_ prefix may remain: as the test on an existing Old_ field shows, one
    // left behind would block the next resize of this field.
    EXPECT_FALSE(daoFieldExists(m_db, kOgrenci, QStringLiteral("Old_Ogr_Sinif")));
    EXPECT_TRUE(daoIndexFieldsAre(m_db, kOgrenci, QStringLiteral("index1"),
                                  QStringLiteral("+Ogr_Numarasi;+Ogr_Soyadi;+Ogr_Adi")));
    EXPECT_TRUE(m_dialogs.messages().isEmpty());

    // A field inside an index keeps the index through the rebuild.
    daoResizeField(m_db, kOgrenci, QStringLiteral("Ogr_Adi"), FieldType::Text, 50, true);
    // Ogr_Adi is the third field of index1, unlike Ogr_Sinif, so here the index itself is at
    // stake.
    EXPECT_TRUE(daoFieldSizeIs(m_db, kOgrenci, QStringLiteral("Ogr_Adi"), 50));
    EXPECT_TRUE(daoIndexFieldsAre(m_db, kOgrenci, QStringLiteral("index1"),
                                  QStringLiteral("+Ogr_Numarasi;+Ogr_Soyadi;+Ogr_Adi")));
    EXPECT_EQ(tumSatirlar(), onceki);
    EXPECT_EQ(alanAdlari(kOgrenci), adlar);

    // A longer value now fits.
    m_db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Sinif = ? WHERE Ogr_Numarasi = '7'"),
                 {QStringLiteral("11-BİLİŞİM TEKNOLOJİLERİ ALANI-B")});
}

TEST_F(SchemaHelpersTest, BoyutDegisikligiSigmayincaTabloOlduguGibiKalir)
{
    const QStringList adlar = alanAdlari(kOgrenci);
    const auto onceki = tumSatirlar();

    // "12-ELEKTRİK-A" has 13 characters and cannot go into 5, so the copy of the values must fail
    // after the change has begun.
    daoResizeField(m_db, kOgrenci, QStringLiteral("Ogr_Sinif"), FieldType::Text, 5, true);

    // The failure is reported in one message box and does not reach the caller as an exception.
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.contains(QStringLiteral("daoResizeField")));
    EXPECT_TRUE(daoFieldSizeIs(m_db, kOgrenci, QStringLiteral("Ogr_Sinif"), 20));
    EXPECT_EQ(alanAdlari(kOgrenci), adlar);
    EXPECT_EQ(tumSatirlar(), onceki);
    // The failed resize must also close its own transaction; if it stayed open, later writes would
    // become part of it.
    EXPECT_EQ(m_db.transactionDepth(), 0);
}

TEST_F(SchemaHelpersTest, OldAlaniVarsaBoyutDegismez)
{
    // The blocking field is written in lower case, so the helper has to find it without regard to
    // case.
    m_db.addField(kOgrenci, metin("old_ogr_sinif", 20));
    const QStringList adlar = alanAdlari(kOgrenci);
    const auto onceki = tumSatirlar();

    daoResizeField(m_db, kOgrenci, QStringLiteral("Ogr_Sinif"), FieldType::Text, 50, true);

    // With an Old_ field present the helper leaves quietly: the size stays 20 and no message
    // appears, so a caller learns of it only by checking the size.
    EXPECT_TRUE(daoFieldSizeIs(m_db, kOgrenci, QStringLiteral("Ogr_Sinif"), 20));
    EXPECT_EQ(alanAdlari(kOgrenci), adlar);
    EXPECT_EQ(tumSatirlar(), onceki);
    EXPECT_TRUE(m_dialogs.messages().isEmpty());

    // A missing field is treated differently from a value that does not fit: this error is thrown
    // to the caller.
    EXPECT_THROW(
        daoResizeField(m_db, kOgrenci, QStringLiteral("Ogr_Yok"), FieldType::Text, 50, true),
        db::Error);
}

TEST_F(SchemaHelpersTest, IndeksOlusturmaHatalariMesajlaBildirilir)
{
    struct Durum {
        const char* ad;
        QString tablo;
        QString indeks;
        QString alanlar;
    };
    // Field names are parted by single blanks, and a double blank is an error and is not skipped.
    // The last case fails because Ogrenci_Devamsizlik already has a primary index, and each call
    // below asks for one.
    const std::vector<Durum> durumlar = {
        {"name taken", kOgrenci, QStringLiteral("INDEX1"), QStringLiteral("Ogr_Adi")},
        {"two blanks in a row", kOgrenci, QStringLiteral("index2"),
         QStringLiteral("Ogr_Adi  Ogr_Soyadi")},
        {"missing field", kOgrenci, QStringLiteral("index3"), QStringLiteral("Ogr_Adi Ogr_Yok")},
        {"missing table", QStringLiteral("Puanlar"), QStringLiteral("INX"),
         QStringLiteral("Ogr_Numarasi")},
        {"second primary index", QStringLiteral("Ogrenci_Devamsizlik"), QStringLiteral("PK"),
         QStringLiteral("D_OgrNo")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        m_dialogs.clear();
        // Empty for the missing table, which is why the index count is compared only when there
        // was a table before.
        const std::optional<db::TableDef> once = m_db.table(d.tablo);
        // The flags follow the order primary, unique, ignoreNulls, then comes the field list.
        daoCreateIndex(m_db, d.tablo, d.indeks, true, true, true, d.alanlar);
        ASSERT_EQ(m_dialogs.messages().size(), 1);
        const ui::Message& m = m_dialogs.lastMessage().message;
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("CreateIndex Hatası: ")));
        // Something must follow the fixed prefix, so the user sees a cause and not just that it
        // failed.
        EXPECT_GT(m.text.size(), QStringLiteral("CreateIndex Hatası: ").size());
        EXPECT_EQ(m.title, QStringLiteral("Hata!"));
        EXPECT_EQ(m.icon, ui::Icon::Critical);
        EXPECT_EQ(m.buttons, ui::Buttons::Ok);
        if (once) {
            EXPECT_EQ(m_db.table(d.tablo)->indexes.size(), once->indexes.size());
        }
    }
    EXPECT_TRUE(daoIndexFieldsAre(m_db, kOgrenci, QStringLiteral("index1"),
                                  QStringLiteral("+Ogr_Numarasi;+Ogr_Soyadi;+Ogr_Adi")));

    m_dialogs.clear();
    // The good case follows the failed ones on the same table, so none of them may have left
    // anything that blocks it. It works because index1 is not primary.
    daoCreateIndex(m_db, kOgrenci, QStringLiteral("PK_OgrNumarasi"), true, true, false,
                   QStringLiteral("Ogr_Numarasi Ogr_Adi Ogr_Soyadi"));
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    const std::optional<db::IndexDef> pk = m_db.index(kOgrenci, QStringLiteral("pk_ogrnumarasi"));
    ASSERT_TRUE(pk.has_value());
    EXPECT_TRUE(pk->primary);
    EXPECT_TRUE(pk->unique);
    EXPECT_FALSE(pk->ignoreNulls);
    // The blank-separated list comes back in the plus and semicolon form, the same one
    // daoIndexFieldsAre compares with. The order is the one given in the call, not the order of
    // the fields in the table.
    EXPECT_EQ(indeksAlanMetni(*pk), QStringLiteral("+Ogr_Numarasi;+Ogr_Adi;+Ogr_Soyadi"));
}

TEST_F(SchemaHelpersTest, AdDegistirmeSilmeVeGuncelleme)
{
    // rename
    EXPECT_FALSE(
        daoRenameField(m_db, kOgrenci, QStringLiteral("Ogr_Sinif"), QStringLiteral("ogr_adi")));
    // The rename before this one returned false because Ogr_Adi is taken, even in another letter
    // case. This one succeeds only if that attempt left Ogr_Sinif as it was.
    EXPECT_TRUE(
        daoRenameField(m_db, kOgrenci, QStringLiteral("Ogr_Sinif"), QStringLiteral("Ogr_Sube")));
    EXPECT_EQ(m_db.scalar(QStringLiteral(
                              "SELECT Ogr_Sube FROM OgrenciBilgisi WHERE Ogr_Numarasi = '0042'"))
                  .toString(),
              QStringLiteral("12-ELEKTRİK-A"));
    // A taken target gives false, but a missing source field throws, so callers have to be ready
    // for both.
    EXPECT_THROW(
        daoRenameField(m_db, kOgrenci, QStringLiteral("Ogr_Yok"), QStringLiteral("Ogr_Var")),
        db::Error);

    // deletions ignore their errors; a field still in an index stays
    EXPECT_NO_THROW(daoDeleteField(m_db, kOgrenci, QStringLiteral("Ogr_Adi")));
    // index1 still uses the field, so the deletion fails without a word. Callers that need the
    // field gone must drop the index first or check afterwards.
    EXPECT_TRUE(daoFieldExists(m_db, kOgrenci, QStringLiteral("Ogr_Adi")));
    EXPECT_NO_THROW(daoDeleteField(m_db, kOgrenci, QStringLiteral("Ogr_Yok")));
    daoDeleteField(m_db, kOgrenci, QStringLiteral("ogr_sube"));
    EXPECT_FALSE(daoFieldExists(m_db, kOgrenci, QStringLiteral("Ogr_Sube")));
    EXPECT_NO_THROW(daoDeleteIndex(m_db, kOgrenci, QStringLiteral("index9")));
    // Dropping the index works in another letter case as well, and must come after the check
    // above, which relies on index1 being there.
    daoDeleteIndex(m_db, kOgrenci, QStringLiteral("INDEX1"));
    EXPECT_FALSE(daoIndexExists(m_db, kOgrenci, QStringLiteral("index1")));
    EXPECT_NO_THROW(daoDropTable(m_db, QStringLiteral("Parametrik_giris")));
    daoDropTable(m_db, QStringLiteral("ogrenci_devamsizlik"));
    EXPECT_FALSE(daoTableExists(m_db, QStringLiteral("Ogrenci_Devamsizlik")));

    // updates fail as a whole
    EXPECT_TRUE(daoUpdateField(m_db, kOgrenci, QStringLiteral("?"), QStringLiteral("Ogr_Soyadi"),
                               {QStringLiteral("Kaya")}));
    // The update has no row condition, so all three rows take the new value. The value expression
    // comes before the field in the call, and its ? is filled from the list.
    EXPECT_EQ(
        m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE Ogr_Soyadi = 'Kaya'"))
            .toInt(),
        3);
    // An expression that cannot be evaluated gives false; nothing is thrown and no message is
    // shown.
    EXPECT_FALSE(
        daoUpdateField(m_db, kOgrenci, QStringLiteral("Ogr_Yok"), QStringLiteral("Ogr_Soyadi")));
    // "Ayşegül Nur Işıkoğlu" twice does not fit in 20 characters: no row changes.
    EXPECT_FALSE(daoUpdateField(m_db, kOgrenci, QStringLiteral("Ogr_Adi || Ogr_Adi"),
                                QStringLiteral("Ogr_Adi")));
    // "İsmail" twice has only 12 characters and would fit, so finding it unchanged shows that one
    // row too long (40 characters against 20) holds back the rows that fit.
    EXPECT_EQ(
        m_db.scalar(QStringLiteral("SELECT Ogr_Adi FROM OgrenciBilgisi WHERE Ogr_Numarasi = '7'"))
            .toString(),
        QStringLiteral("İsmail"));
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
}

TEST_F(SchemaHelpersTest, AlanYeriKopyalanir)
{
    m_db.addField(kOgrenci, metin("Ogr_Yeni", 20));
    // Ogr_Yeni was added at the end, as the fifth field. Copying the position puts it directly
    // before Ogr_Adi, in second place, and moves the others back by one without changing their
    // order.
    daoCopyFieldPosition(m_db, kOgrenci, QStringLiteral("ogr_adi"), QStringLiteral("Ogr_Yeni"));
    EXPECT_EQ(alanAdlari(kOgrenci),
              (QStringList{QStringLiteral("Ogr_Numarasi"), QStringLiteral("Ogr_Yeni"),
                           QStringLiteral("Ogr_Adi"), QStringLiteral("Ogr_Sinif"),
                           QStringLiteral("Ogr_Soyadi")}));
    // A missing source field or table is ignored without an exception.
    EXPECT_NO_THROW(daoCopyFieldPosition(m_db, kOgrenci, QStringLiteral("Ogr_Yok"),
                                         QStringLiteral("Ogr_Yeni")));
    EXPECT_NO_THROW(daoCopyFieldPosition(m_db, QStringLiteral("Yok"), QStringLiteral("A"),
                                         QStringLiteral("B")));
}

} // namespace
