// The whole-year import from another program's data folder, over folders the test writes with
// the Jet writer: the school list and file names, the tables it empties, settings, teachers,
// workplaces and banks, students with their numbers, codes and photos, the months with their
// insurance rows, and what leaves everything as it was (a refusal, an unreadable source, a
// failure in the student step).
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/digerprogram/DigerProgramAktarimi.h"
#include "imports/digerprogram/Frm_Diger_Program_Al.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/jet/JetKaynagi.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/imports/digerprogram/DigerProgramTestVerisi.h"
#include "tests/imports/morvu/MorvuTestVerisi.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include <QBuffer>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

#include <map>
#include <memory>

namespace nuvri::test {
namespace {

using namespace nuvri::digerprogram;

// Encodes an 8x8 picture of one colour as JPEG bytes in memory. The photo tests put these bytes
// into files and later compare whole files with them, so the colour tells which file ended up at a
// path, and equality means the import copied the photo byte for byte instead of encoding it anew.
QByteArray jpeg(QColor renk)
{
    QImage resim(8, 8, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    // The format has to be named here: a memory buffer has no file name from which QImage could
    // take it.
    resim.save(&tampon, "JPG");
    return bayt;
}

// Builds one row of the source's Ogrenciler table, to be passed to m_yil.ekle. The columns in ek
// go in first and the fixed ones are inserted over them, so ek can add a column such as
// DogumTarihi but cannot replace one of the six set here. The surname is made from the guid: "g1"
// gives "Soyg1", which the expected values further down rely on.
QVariantMap ogrenci(const QString& guid, const QVariant& no, const QString& adi, const QString& tc,
                    QVariantMap ek = {})
{
    ek.insert(QStringLiteral("OgrenciGuid"), guid);
    ek.insert(QStringLiteral("OgrenciNumarasi"), no);
    ek.insert(QStringLiteral("OgrenciAdi"), adi);
    ek.insert(QStringLiteral("OgrenciSoyadi"), QStringLiteral("Soy") + guid);
    ek.insert(QStringLiteral("KimlikNumarasi"), tc);
    ek.insert(QStringLiteral("Cinsiyeti"), 0);
    return ek;
}

// The frame of the import tests. A test adds source rows to m_yil, aktar() writes them as the year
// file below m_kaynak and runs the import for school 007, and metinler() or dokum() reads the
// target databases back as text. The target side (year database, Kurum.mdb, session, scripted
// dialogs) comes from SigortaTestOrtami.
class DigerProgramTesti : public SigortaTestOrtami {
protected:
    void SetUp() override
    {
        SigortaTestOrtami::SetUp();
        // The import refuses to run without the right to write, so it is granted here; the refusal
        // test takes it away again.
        oturum().gYazmaHakki = true;
        calismaAyi(2023, 10);
        // The import writes student photos into this folder, named by identity number. It lies
        // inside the test's own temporary tree, which lets the photo test also watch a file just
        // outside it.
        oturum().gOgrenciResimYolu = m_klasor.file(QStringLiteral("Resimler/1"));
        m_kaynak = m_klasor.file(QStringLiteral("Diğer Program"));
        // The school list is written out of order and with two entries that must not show for
        // 2023-2024: 005 belongs to another year, and 008 has a year row but no name row. What
        // remains is 007 and 009.
        digerSabitYaz(m_kaynak,
                      {{QStringLiteral("2023-2024"), QStringLiteral("009")},
                       {QStringLiteral("2023-2024"), QStringLiteral("007")},
                       {QStringLiteral("2022-2023"), QStringLiteral("005")},
                       {QStringLiteral("2023-2024"), QStringLiteral("008")}},
                      {{QStringLiteral("007"), QStringLiteral("Atatürk MTAL")},
                       {QStringLiteral("005"), QStringLiteral("Eski Okul")},
                       {QStringLiteral("009"), QStringLiteral("Cumhuriyet MTAL")}});
    }

    // The name is "d", the school code and the two short years: 007 and 2023-2024 give
    // d0072324.mdb. It is in lower case on purpose of the name test, which checks that a file on
    // disk is found under its own spelling although the composed name is in capitals.
    QString yilDosyasi() const { return m_kaynak + QStringLiteral("/d0072324.mdb"); }
    QString resim(const QString& ad) const { return m_kaynak + QStringLiteral("/r0072324/") + ad; }
    QString hedefResim(const QString& ad) const { return oturum().gOgrenciResimYolu + u'/' + ad; }

    // Writes the collected source rows to the year file before every run, so rows or columns
    // changed between two runs take effect in the second one. It returns the result unchecked;
    // tests that expect a refusal or a failure use it directly.
    AktarimSonucu aktar()
    {
        m_yil.yaz(yilDosyasi());
        return DigerProgramdanAktar(m_kaynak, QStringLiteral("007"));
    }

    // Runs the import and expects success, printing the refusal and error texts if there was none.
    // EXPECT is used because the ASSERT macros need a function returning void; a failed run
    // therefore still goes on to the caller's own checks.
    AktarimSonucu aktarTamam()
    {
        const AktarimSonucu s = aktar();
        EXPECT_TRUE(s.tamam()) << s.red.toStdString() << s.hata.toStdString();
        return s;
    }

    // Reads a query as one string per row, with the values joined by "|". Null becomes "<null>" so
    // that it differs from an empty string: "Selin|Ak||" has two empty values, while "<null>"
    // means that the column was never filled.
    QStringList metinler(const QString& sorgu, const QVariantList& p = {})
    {
        QStringList sonuc;
        for (const QVariantList& r : satirlar(sorgu, p)) {
            QStringList d;
            for (const QVariant& v : r)
                d << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            sonuc << d.join(u'|');
        }
        return sonuc;
    }

    // Every row of every table of the year database and of Kurum.mdb's banks.
    QStringList dokum()
    {
        QStringList d;
        // The table names are sorted and the rows read in rowid order, so two dumps of an
        // unchanged database are equal line by line. Each table name is put in before its rows,
        // which keeps a row from being mistaken for one of a neighbouring table.
        QStringList tablolar = yil().tableNames();
        tablolar.sort();
        for (const QString& t : tablolar)
            d << t << metinler(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
        // The banks live in a different database from the year's tables, and the import adds to
        // them too. An import that is undone must leave both as they were, so the dump covers
        // both.
        for (const QVariantList& r : kurumDb().rows(QStringLiteral("SELECT * FROM Bankalar ORDER BY rowid")))
            d << r.value(0).toString() + r.value(1).toString() + r.value(2).toString();
        return d;
    }

    // The folder of the other program, as a user would choose it in the window.
    QString m_kaynak;
    // The source rows collected so far. They stay after being written, so a second aktar() imports
    // the same data again unless the test has changed it.
    KaynakYil m_yil;
};

// --- folder, school list, question ------------------------------------------------------------

TEST_F(DigerProgramTesti, OkulListesiYilinKurumuOlanOkullariniKodSirasiylaVerirDosyaAdlariYildan)
{
    // 005 is dropped for its year and 008 for its missing name. The other two come in code order,
    // 007 before 009, although SetUp wrote 009 first.
    const std::vector<DigerOkul> okullar = DigerProgramOkullari(m_kaynak, QStringLiteral("2023-2024"));
    QStringList metin;
    for (const DigerOkul& o : okullar)
        metin << o.metin();
    EXPECT_EQ(metin, (QStringList{QStringLiteral("007 Atatürk MTAL"), QStringLiteral("009 Cumhuriyet MTAL")}));
    // A folder that does not exist gives an empty list, not an error; the window depends on this
    // when a path is typed in.
    EXPECT_TRUE(DigerProgramOkullari(m_klasor.file(QStringLiteral("yok")), QStringLiteral("2023-2024")).empty());

    // No year file has been written yet, so the answer is the composed name in capitals: D, 007,
    // 23, 24.
    EXPECT_EQ(QFileInfo(KaynakYilDosyasi(m_kaynak, QStringLiteral("007"), QStringLiteral("2023-2024"))).fileName(),
              QStringLiteral("D0072324.MDB"));
    // Once the file exists, the returned path must carry the spelling found on disk. On a file
    // system that tells capitals apart, the composed name would not open it.
    m_yil.yaz(yilDosyasi());
    EXPECT_EQ(KaynakYilDosyasi(m_kaynak, QStringLiteral("007"), QStringLiteral("2023-2024")), yilDosyasi());
    EXPECT_EQ(QFileInfo(KaynakResimKlasoru(m_kaynak, QStringLiteral("007"), QStringLiteral("2023-2024"))).fileName(),
              QStringLiteral("R0072324"));
}

// Takes the window through its three ways out in turn: no school to choose, the question answered
// No, and the question answered Yes. The dump taken before the window opens is compared after No,
// and the old student 555 serves to show that Yes replaces the data instead of adding to it.
TEST_F(DigerProgramTesti, PencereBosListedeVeHayirdaHicbirSeyYapmazEvetteBirKezSorupAktarir)
{
    m_yil.ekle(QStringLiteral("Ogrenciler"), ogrenci(QStringLiteral("g1"), QStringLiteral("101"), QStringLiteral("Ali"),
                                                     QStringLiteral("11111111110")));
    m_yil.yaz(yilDosyasi());
    sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi) VALUES ('       555', 'Eski')"));
    const QStringList once = dokum();

    Frm_Diger_Program_Al p;
    // With an unreadable folder there is no school in the list, and the save button must then end
    // without even asking. An empty message list is the proof.
    p.TxtPath_Change(m_klasor.file(QStringLiteral("yok")));
    EXPECT_EQ(p.CmbOkul()->count(), 0);
    p.CmdKaydet_Click();
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());

    p.TxtPath_Change(m_kaynak);
    ASSERT_EQ(p.CmbOkul()->count(), 2);
    p.CmbOkul()->setCurrentIndex(0);
    p.CmdKaydet_Click(); // unscripted: the default button, No
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    const auto& soru = m_dialoglar.lastMessage().message;
    // The second button is No, so pressing Enter on the question does not start an import that
    // empties tables.
    EXPECT_EQ(soru.defaultButton, 2);
    // The question must name the school, the school year and the tables to be emptied, since these
    // are what the user is agreeing to.
    EXPECT_TRUE(soru.text.contains(QStringLiteral("007 Atatürk MTAL")));
    EXPECT_TRUE(soru.text.contains(QStringLiteral("2023-2024")));
    EXPECT_TRUE(soru.text.contains(QStringLiteral("OgrenciBilgisi")));
    EXPECT_EQ(dokum(), once);

    // The answer is queued before the click because the question is asked and answered inside
    // CmdKaydet_Click.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    p.CmdKaydet_Click();
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(QStringLiteral("Aktarım İşlemi Tamamlanmıştır.")));
    // Only the imported student is left; 555 is gone. The number is trimmed because it is stored
    // right-aligned in ten characters.
    EXPECT_EQ(metinler(QStringLiteral("SELECT trim(Ogr_Numarasi), Ogr_Adi FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("101|Ali")});
    // No number had to be replaced in this source, so the grid and its print button stay hidden.
    // The window itself is never shown in the test, so isVisible would be false in any case;
    // isVisibleTo asks whether the widget would appear with its window.
    EXPECT_FALSE(p.SPR_OGRENCI()->isVisibleTo(&p));
    EXPECT_FALSE(p.CMD_YAZDIR()->isVisibleTo(&p));
    // The progress field keeps the last student handled, as number-name surname.
    EXPECT_EQ(p.TXT_AKTARILAN()->text(), QStringLiteral("101-Ali Soyg1"));
}

// Stops the import while it is working on the students, when earlier steps have already run, and
// expects both databases and the working month to be as before. This holds only if all steps share
// one undoable unit of work.
TEST_F(DigerProgramTesti, DurdurulanAktarimHicbirSeyiDegistirmez)
{
    // The digit of the guid is reused in the number and the identity number: g1 gets 101 and
    // 11111111111, g2 gets 102 and 11111111112. Two students are needed because the stop comes at
    // the second.
    for (const char* g : {"g1", "g2"})
        m_yil.ekle(QStringLiteral("Ogrenciler"),
                   ogrenci(QString::fromLatin1(g), QStringLiteral("10") + QLatin1Char(g[1]),
                           QStringLiteral("Ali"),
                           QStringLiteral("1111111111") + QLatin1Char(g[1])));
    m_yil.yaz(yilDosyasi());
    sql(QStringLiteral(
        "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi) VALUES ('       555', 'Eski')"));
    const QStringList once = dokum();
    // The working month is session state, not a database row, so the dump cannot show whether it
    // has changed; it is kept and compared separately.
    const int ay = oturum().gIslemAyi;
    Frm_Diger_Program_Al p;
    p.TxtPath_Change(m_kaynak);
    p.CmbOkul()->setCurrentIndex(0);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    // The clerk's "İptal" at the second student.
    m_dialoglar.queueRunStop(2);
    p.CmdKaydet_Click();
    // A stop has its own closing text, distinct from both success and failure, and tells the user
    // that the year's data was left alone.
    EXPECT_EQ(
        m_dialoglar.lastMessage().message.text,
        QStringLiteral("Aktarım durduruldu; bu ders yılının bilgileri olduğu gibi bırakıldı."));
    EXPECT_EQ(dokum(), once);
    EXPECT_EQ(oturum().gIslemAyi, ay);
}

// Three reasons for refusal, each reported in s.red with its own text: a file that is not a
// database, a school code that cannot be part of a file name, and a missing right to write. The
// old student must survive all three.
TEST_F(DigerProgramTesti, OkunamayanKaynakVeYazmaHakkiYokkenHicbirSeyDegismez)
{
    sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi) VALUES ('       555', 'Eski')"));
    const QStringList once = dokum();
    // 4096 bytes of "x" stand where the year file belongs, so the file is found but cannot be read
    // as a Jet database.
    dosyaYaz(yilDosyasi(), QByteArray(4096, 'x'));
    AktarimSonucu s = DigerProgramdanAktar(m_kaynak, QStringLiteral("007"));
    EXPECT_EQ(s.red, jet::okunamadiMesaji(yilDosyasi()));
    EXPECT_EQ(dokum(), once);

    m_yil.ekle(QStringLiteral("Ogrenciler"), ogrenci(QStringLiteral("g1"), QStringLiteral("101"), QStringLiteral("Ali"),
                                                     QStringLiteral("11111111110")));
    // The code becomes part of a path, so "/.." is refused by its form. The year file on disk is
    // still the unreadable one here, and the refusal is nevertheless about the code, which shows
    // that the code is checked before the file is read.
    s = DigerProgramdanAktar(m_kaynak, QStringLiteral("/.."));
    EXPECT_EQ(s.red, QStringLiteral("\"/..\" okul kodu geçersiz."));

    // aktar() now writes a readable source, so the missing right is the only thing left that can
    // refuse this run.
    oturum().gYazmaHakki = false;
    s = aktar();
    EXPECT_EQ(s.red, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(dokum(), once);
}

// Puts a row into every table, imports an empty source and compares the counts. Tables named by
// BosaltilanTablolar must be empty afterwards, the settings table must hold one row, and all
// others must keep their count. A table that a step empties without being on that list makes the
// test fail.
TEST_F(DigerProgramTesti, YalnizcaAdimlarinTablolariBosaltilirPuanlarKalir)
{
    // A row in every table of the year database (required columns filled), so that any table
    // the import empties without reason shows.
    for (const QString& t : yil().tableNames()) {
        QStringList adlar;
        QStringList yerler;
        QVariantList degerler;
        // The columns are taken from the table's definition, so a table added to the year database
        // later is covered without changing this test.
        const std::optional<db::TableDef> tanim = yil().table(t);
        for (const db::FieldDef& f : tanim->fields) {
            // Numbers of automatic columns are left for the database to assign.
            if (f.autoIncrement)
                continue;
            adlar << QLatin1Char('"') + f.name + QLatin1Char('"');
            yerler << QStringLiteral("?");
            // The smallest value of either kind: the text "1" for text and memo columns, the
            // number 1 for all others.
            degerler << (f.type == db::FieldType::Text || f.type == db::FieldType::Memo ? QVariant(QStringLiteral("1"))
                                                                                         : QVariant(1));
        }
        // A row that collides with one already there is ignored. That does no harm to the test, as
        // the table then holds a row anyway; the check that every count was above zero confirms
        // it. The names are quoted because they come from the definition and may not be plain
        // words.
        sql(QStringLiteral("INSERT OR IGNORE INTO \"%1\" (%2) VALUES (%3)")
                .arg(t, adlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
            degerler);
    }
    std::map<QString, int> once;
    for (const QString& t : yil().tableNames())
        once[t] = deger(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t)).toInt();

    aktarTamam(); // an empty source
    const QStringList bosalanlar = BosaltilanTablolar();
    for (const auto& [t, sayi] : once) {
        const int sonra = deger(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t)).toInt();
        // The settings table is emptied and then written again with one row, so it needs its own
        // expected count even if it is on the list.
        if (t == QLatin1String("SABIT_BILGILER"))
            EXPECT_EQ(sonra, 1);
        else if (bosalanlar.contains(t))
            EXPECT_EQ(sonra, 0) << t.toStdString();
        else
            EXPECT_EQ(sonra, sayi) << t.toStdString();
        // A table that was empty from the start would pass the other checks without proving
        // anything, so this is an error too.
        EXPECT_GT(sayi, 0) << t.toStdString();
    }
    // Puanlar is checked by name as well. If it were put on the list of emptied tables by mistake,
    // the loop above would accept an empty table; this line would not.
    EXPECT_EQ(deger(QStringLiteral("SELECT count(*) FROM Puanlar")).toInt(), once[QStringLiteral("Puanlar")]);
    // An empty source still leaves the settings row of the school.
    EXPECT_EQ(metinler(QStringLiteral("SELECT SB_Okul_Kodu, SB_SGK_ISLETME_OKUL FROM SABIT_BILGILER")),
              QStringList{QStringLiteral("1|1")});
    // The settings held in memory must follow the row written to the database; otherwise the
    // program would go on with the old ones until they are next loaded.
    EXPECT_EQ(kurumAyarlari().gSgkIsletmeOkul, 1);
}

// --- settings, teachers, workplaces -----------------------------------------------------------

TEST_F(DigerProgramTesti, AyarlarKaynaginSabitleriyleYenidenYazilir)
{
    // Atlantis is in no province table, so this row tests a name without a code. The neighbourhood
    // is longer than its target column, to show that addresses are cut and not refused.
    m_yil.ekle(QStringLiteral("Sabitler"),
               {{QStringLiteral("AdresIl"), QStringLiteral("Atlantis")},
                {QStringLiteral("AdresIlce"), QStringLiteral("Merkez")},
                {QStringLiteral("MudurAdi"), QStringLiteral("Hasan Yılmaz")},
                {QStringLiteral("AdresMahalle"), QStringLiteral("Cumhuriyet Mahallesi Çok Uzun Adlı Kısım")},
                {QStringLiteral("AdresCadde"), QStringLiteral("İnönü Cad.")},
                {QStringLiteral("AdresDisKapiNo1"), QStringLiteral("12")},
                {QStringLiteral("EMail"), QStringLiteral("okul@example.org")}});
    // Seven of these fields are joined into the one workplace number of the target: 2, 8532, 01,
    // 1234567, 006, 01 and 55 give 285320112345670060155. They are texts, because the leading
    // zeros count. There is no end date, so that column comes out empty.
    m_yil.ekle(QStringLiteral("SigortaSabit"),
               {{QStringLiteral("VergiNumara"), QStringLiteral("1234567890")},
                {QStringLiteral("MahiyetKodu"), QStringLiteral("2")},
                {QStringLiteral("IsKoluKodu"), QStringLiteral("8532")},
                {QStringLiteral("UniteKodu"), QStringLiteral("01")},
                {QStringLiteral("IsyeriSiraNo"), QStringLiteral("1234567")},
                {QStringLiteral("IlKodu"), QStringLiteral("006")},
                {QStringLiteral("IlceKodu"), QStringLiteral("01")},
                {QStringLiteral("KontrolNo"), QStringLiteral("55")},
                {QStringLiteral("BaslamaTarihi"), QDate(2023, 9, 14)},
                {QStringLiteral("MeslekKodu"), QStringLiteral("7233.01")}});
    const AktarimSonucu s = aktarTamam();
    // The cut address does not count as a skipped record: shortening is silent here, unlike a
    // value that is left out.
    EXPECT_TRUE(s.atlananlar.empty());
    // The unknown province keeps its name but gets no code (null), and the district code is 0. The
    // first address line is the neighbourhood cut to 30 characters, with the blank at position 30
    // kept: "Cumhuriyet Mahallesi Çok Uzun ". The start date is stored year first, as 20230914,
    // whereas student dates are stored day first.
    EXPECT_EQ(metinler(QStringLiteral(
                  "SELECT SB_Okul_Kodu, SB_il_kodu, SB_il_adi, SB_ilce_kodu, SB_Mudur_Adi, SB_Okul_Adres1, "
                  "SB_Okul_Adres2, SB_Kurum_Numarasi, SB_VergiNo, SB_Donem_Baslama_Tarihi, SB_Donem_Bitis_Tarihi, "
                  "SB_SGK_Saglik_Orani, SB_SGK_Meslek_Orani, SB_MeslekKodu, SB_SGK_ISLETME_OKUL FROM SABIT_BILGILER")),
              QStringList{QStringLiteral("1|<null>|Atlantis|0|Hasan Yılmaz|Cumhuriyet Mahallesi Çok Uzun |"
                                         "İnönü Cad. No:12 |285320112345670060155|1234567890|20230914||5|1|"
                                         "7233.01|1")});
}

TEST_F(DigerProgramTesti, IlVeIlceKodlariYilinTablolarindanBulunur)
{
    // Rows with code 6 that the year database may already hold are removed first, so the name can
    // only match the rows inserted here and the expected codes 6 and 2 do not depend on the
    // starting data.
    sql(QStringLiteral("DELETE FROM Meb_Il_Tablo WHERE Meb_Il_Kodu = 6"));
    sql(QStringLiteral("DELETE FROM Meb_Ilce_Tablo WHERE Meb_Ilce_Il_Kodu = 6"));
    sql(QStringLiteral("INSERT INTO Meb_Il_Tablo (Meb_Il_Kodu, Meb_Il_Adi) VALUES (6, 'ANKARA')"));
    sql(QStringLiteral("INSERT INTO Meb_Ilce_Tablo (Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, Meb_Ilce_Ilce_Adi) "
                       "VALUES (6, 2, 'ALTINDAĞ')"));
    m_yil.ekle(QStringLiteral("Sabitler"), {{QStringLiteral("AdresIl"), QStringLiteral("ANKARA")},
                                            {QStringLiteral("AdresIlce"), QStringLiteral("ALTINDAĞ")}});
    aktarTamam();
    EXPECT_EQ(metinler(QStringLiteral("SELECT SB_il_kodu, SB_il_adi, SB_ilce_kodu, SB_ilce_adi FROM SABIT_BILGILER")),
              QStringList{QStringLiteral("6|ANKARA|2|ALTINDAĞ")});
}

// Follows teacher t1 through the linked tables: the branch code leads to the branch name, the duty
// d1 leads to workplace i1, and the day rows hang on d1. Teacher t2 has none of these, and must
// still get a teacher row and a weekly row.
TEST_F(DigerProgramTesti, OgretmenlerHaftalikSatirlariVeGorevSaatleri)
{
    m_yil.ekle(QStringLiteral("Ogretmenler"), {{QStringLiteral("OgretmenGuid"), QStringLiteral("t1")},
                                               {QStringLiteral("OgretmenAdi"), QStringLiteral("Abdurrahmangazi Mehmet")},
                                               {QStringLiteral("OgretmenSoyadi"), QStringLiteral("Kara")}});
    m_yil.ekle(QStringLiteral("Ogretmenler"), {{QStringLiteral("OgretmenGuid"), QStringLiteral("t2")},
                                               {QStringLiteral("OgretmenAdi"), QStringLiteral("Selin")},
                                               {QStringLiteral("OgretmenSoyadi"), QStringLiteral("Ak")}});
    m_yil.ekle(QStringLiteral("OgretmenAdres"), {{QStringLiteral("OgretmenGuid"), QStringLiteral("t1")},
                                                 {QStringLiteral("CepTelefon"), QStringLiteral("5321112233")}});
    m_yil.ekle(QStringLiteral("OgretmenBrans"), {{QStringLiteral("OgretmenGuid"), QStringLiteral("t1")},
                                                 {QStringLiteral("BransKodu"), QStringLiteral("B9")}});
    m_yil.ekle(QStringLiteral("Branslar"), {{QStringLiteral("BransKodu"), QStringLiteral("B9")},
                                            {QStringLiteral("BransAdi"), QStringLiteral("Elektrik")}});
    m_yil.ekle(QStringLiteral("Isletmeler"), {{QStringLiteral("IsletmeGuid"), QStringLiteral("i1")},
                                              {QStringLiteral("IsletmeAdi"), QStringLiteral("BETA LTD")}});
    m_yil.ekle(QStringLiteral("OgretmenIsletme"), {{QStringLiteral("OgretmenGuid"), QStringLiteral("t1")},
                                                   {QStringLiteral("OgretmenIsletmeGuid"), QStringLiteral("d1")},
                                                   {QStringLiteral("IsletmeGuid"), QStringLiteral("i1")}});
    // Each entry is a weekday with a first and a last lesson. Day 3 comes twice, so its two spans
    // have to be merged into one string, and day 5 runs to lesson 18, beyond the 15 places of the
    // duty table.
    for (const auto& [gun, ilk, son] : {std::tuple{3, 2, 4}, std::tuple{3, 7, 7}, std::tuple{5, 14, 18}})
        m_yil.ekle(QStringLiteral("OgretmenIsletmeGunleri"), {{QStringLiteral("OgretmenIsletmeGuid"), QStringLiteral("d1")},
                                                              {QStringLiteral("IsletmeGunu"), gun},
                                                              {QStringLiteral("IsletmeGittigiSira"), ilk},
                                                              {QStringLiteral("IsletmeDonduguSira"), son}});
    const AktarimSonucu s = aktarTamam();
    EXPECT_EQ(s.ogretmen, 2);
    // The first name is cut to 20 characters: "Abdurrahmangazi Mehmet" has 22 and loses "et". For
    // Selin, who has no address or branch row, the phone and the branch are empty strings and not
    // null.
    EXPECT_EQ(metinler(QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, KO_Ogretmen_CepTelefon, "
                                      "KO_ogretmen_bolum_adi FROM KoordinatorBilgisi ORDER BY rowid")),
              (QStringList{QStringLiteral("Abdurrahmangazi Mehm|Kara|5321112233|Elektrik"),
                           QStringLiteral("Selin|Ak||")}));
    // Each teacher gets a weekly row of zeros, 20 for a day, whether or not there are duties. It
    // carries the cut name, as does the duty row, so the name agrees across the three tables.
    EXPECT_EQ(metinler(QStringLiteral("SELECT Ogretmen_Adi, Program_Saati1, Program_Saati7 FROM OgretmenHaftalikZaman "
                                      "ORDER BY rowid")),
              (QStringList{QStringLiteral("Abdurrahmangazi Mehm|00000000000000000000|00000000000000000000"),
                           QStringLiteral("Selin|00000000000000000000|00000000000000000000")}));
    // Selin has no duty: no duty row.
    EXPECT_EQ(metinler(QStringLiteral("SELECT KG_Adi, KG_Isletme_Adi, KG_Pazartesi, KG_Carsamba, KG_Cuma, "
                                      "KG_Program_Saati1, KG_Program_Saati3, KG_Program_Saati5 "
                                      "FROM Koord_GorevGiris_Cizelgesi")),
              QStringList{QStringLiteral("Abdurrahmangazi Mehm|BETA LTD|<null>|X|X|000000000000000|"
                                         "011100100000000|000000000000011")});
}

// Five workplaces, each with its own case: i1 is complete, i2 shares its bank, i3 names a bank
// that does not exist, i4 has a mobile number that is too long, and i5 repeats the name of i1. Two
// further runs then check that banks are not added twice and that a source without the IBAN column
// can still be read.
TEST_F(DigerProgramTesti, IsletmelerBankalarVeAtlananlarListesi)
{
    const auto isletme = [&](const QString& g, const QString& ad, QVariantMap ek = {}) {
        ek.insert(QStringLiteral("IsletmeGuid"), g);
        ek.insert(QStringLiteral("IsletmeAdi"), ad);
        m_yil.ekle(QStringLiteral("Isletmeler"), ek);
    };
    isletme(QStringLiteral("i1"), QStringLiteral("ALFA A.Ş."), {{QStringLiteral("IsletmeTuru"), 1},
                                                              {QStringLiteral("PersonelSayisi"), 12},
                                                              {QStringLiteral("DevletKatkiYok"), 1}});
    isletme(QStringLiteral("i2"), QStringLiteral("BETA LTD"), {{QStringLiteral("IsletmeTuru"), 2}});
    isletme(QStringLiteral("i3"), QStringLiteral("GAMA"));
    isletme(QStringLiteral("i4"), QStringLiteral("UZUN TELEFON"));
    isletme(QStringLiteral("i5"), QStringLiteral("ALFA A.Ş."));
    m_yil.ekle(QStringLiteral("IsletmeAdres"), {{QStringLiteral("IsletmeGuid"), QStringLiteral("i1")},
                                                {QStringLiteral("AdresBucak"), QStringLiteral("Kızılcahamam")},
                                                {QStringLiteral("Telefon1"), QStringLiteral("0312 123 45 67 89")}});
    // This mobile number has 25 digits. Only the number is left out and reported; the workplace
    // itself is still stored.
    m_yil.ekle(QStringLiteral("IsletmeAdres"), {{QStringLiteral("IsletmeGuid"), QStringLiteral("i4")},
                                                {QStringLiteral("CepTelefon"), QString(25, u'5')}});
    // Trainer name and surname are joined with a blank and cut to 40 characters: 25 letters, the
    // blank and 14 of the 20 letters of the surname.
    m_yil.ekle(QStringLiteral("IsletmeEgitici"), {{QStringLiteral("IsletmeGuid"), QStringLiteral("i1")},
                                                  {QStringLiteral("EgiticiAdi"), QString(25, u'A')},
                                                  {QStringLiteral("EgiticiSoyadi"), QString(20, u'B')}});
    m_yil.ekle(QStringLiteral("Bankalar"), {{QStringLiteral("BankaGuid"), QStringLiteral("b1")},
                                            {QStringLiteral("BankaAdi"), QStringLiteral("Ziraat Bankası")}});
    // i1 and i2 give the same bank and branch and must share one bank row. The guid b404 is not in
    // Bankalar, so i3 keeps its IBAN but gets bank number 0.
    for (const auto& [g, banka] : {std::pair{"i1", "b1"}, std::pair{"i2", "b1"}, std::pair{"i3", "b404"}})
        m_yil.ekle(QStringLiteral("IsletmeBanka"), {{QStringLiteral("IsletmeGuid"), QLatin1String(g)},
                                                    {QStringLiteral("IbanNo"), QStringLiteral("TR%1").arg(QLatin1String(g))},
                                                    {QStringLiteral("BankaGuid"), QLatin1String(banka)},
                                                    {QStringLiteral("SubeAdi"), QStringLiteral("Kızılay")}});
    const auto bankaSayisi = [] { return kurumDb().scalar(QStringLiteral("SELECT count(*) FROM Bankalar")).toInt(); };
    // The bank table may hold rows before the import, so the tests compare with this count and not
    // with a fixed one.
    const int bankalarOnce = bankaSayisi();
    const AktarimSonucu s = aktarTamam();
    // Four of five: i5 is refused because its name is taken.
    EXPECT_EQ(s.isletme, 4);
    EXPECT_EQ(bankaSayisi(), bankalarOnce + 1);
    // Bank and branch are stored in capitals by Turkish rules, where i becomes İ and ı becomes I:
    // "Ziraat Bankası" turns into "ZİRAAT BANKASI". The query has to use that spelling to find the
    // row. Its number is assigned by the database, so it is read here for the expected rows below.
    const QString banka = kurumDb()
                              .scalar(QStringLiteral("SELECT Banka_ID FROM Bankalar WHERE Banka_Adi = 'ZİRAAT BANKASI' "
                                                     "AND Banka_Subesi = 'KIZILAY'"))
                              .toString();
    ASSERT_FALSE(banka.isEmpty());
    // Type 1 stays 1, while type 2 and a missing type become 0. The ordinary phone is cut to 15
    // characters, "0312 123 45 67 ", in contrast to the mobile number, which is left out when too
    // long. Workplaces without an address row have null in the address columns; i4 has such a row,
    // so its missing village and phone are empty strings.
    EXPECT_EQ(metinler(QStringLiteral("SELECT K_Adi, K_isletme_Tipi, K_Personel_Sayisi, K_KatkiPayiIstemiyor, K_Koy, "
                                      "K_Telefon, K_CepTel, K_egitim_sorumlusu, K_BankaIbanNo, K_BankaID "
                                      "FROM isletme_Bilgisi ORDER BY rowid")),
              (QStringList{QStringLiteral("ALFA A.Ş.|1|12|1|Kızılcahamam|0312 123 45 67 ||") + QString(25, u'A') +
                               u' ' + QString(14, u'B') + QStringLiteral("|TRi1|") + banka,
                           QStringLiteral("BETA LTD|0|0|0|<null>|<null>|<null>|<null>|TRi2|") + banka,
                           QStringLiteral("GAMA|0|0|0|<null>|<null>|<null>|<null>|TRi3|0"),
                           QStringLiteral("UZUN TELEFON|0|0|0|||<null>|<null>|<null>|0")}));

    // Skipped and listed: the phone that does not fit, and the workplace whose name was taken.
    ASSERT_EQ(s.atlananlar.size(), 2u);
    EXPECT_EQ(s.atlananlar[0].tablo, QStringLiteral("isletme_Bilgisi"));
    EXPECT_EQ(s.atlananlar[0].anahtar, QStringLiteral("UZUN TELEFON"));
    // The reason names the target column, so a user can tell which value has to be entered by
    // hand.
    EXPECT_TRUE(s.atlananlar[0].neden.contains(QStringLiteral("K_CepTel"))) << s.atlananlar[0].neden.toStdString();
    EXPECT_EQ(s.atlananlar[1].anahtar, QStringLiteral("ALFA A.Ş."));
    EXPECT_TRUE(s.atlananlar[1].neden.startsWith(QStringLiteral("Kayıt eklenemedi")));

    aktarTamam(); // a second run adds no bank
    EXPECT_EQ(bankaSayisi(), bankalarOnce + 1);

    // Without the IBAN column the bank step writes nothing for any workplace: every one ends with
    // bank number 0 and a null IBAN, and the import still succeeds.
    m_yil.sutunuKaldir(QStringLiteral("IsletmeBanka"), QStringLiteral("IbanNo"));
    aktarTamam();
    EXPECT_EQ(metinler(QStringLiteral("SELECT DISTINCT K_BankaID, K_BankaIbanNo FROM isletme_Bilgisi")),
              QStringList{QStringLiteral("0|<null>")});
}

// --- students ---------------------------------------------------------------------------------

TEST_F(DigerProgramTesti, NumaralarAdlarKodlarVeYeniNumaraListesi)
{
    // Three classes for the day codes: 10-A and 12-A have the same days but levels 3 and 4, and
    // 12-B has level 4 and no days. The students below show that these lead to three different
    // results.
    m_yil.ekle(QStringLiteral("Siniflar"), {{QStringLiteral("SinifKodu"), QStringLiteral("10-A")},
                                            {QStringLiteral("SeviyeNo"), 3},
                                            {QStringLiteral("Gun01"), 1},
                                            {QStringLiteral("Gun03"), 1}});
    m_yil.ekle(QStringLiteral("Siniflar"), {{QStringLiteral("SinifKodu"), QStringLiteral("12-A")},
                                            {QStringLiteral("SeviyeNo"), 4},
                                            {QStringLiteral("Gun01"), 1},
                                            {QStringLiteral("Gun03"), 1}});
    m_yil.ekle(QStringLiteral("Siniflar"), {{QStringLiteral("SinifKodu"), QStringLiteral("12-B")},
                                            {QStringLiteral("SeviyeNo"), 4}});
    // One student of the table below. A null din means that the source row has no Dini value at
    // all, as opposed to an empty one; an empty sinif means that no class row is written.
    struct Durum {
        const char* guid;
        QVariant no;
        const char* sinif;
        const char* kan;
        const char* din;
    };
    const std::vector<Durum> durumlar{
        {"a", QStringLiteral("101"), "10-A", "AB Rh+", "İslam"},
        {"b", QStringLiteral("101"), "12-A", "0 Rh-", "Hristiyan"},
        {"c", QString(), "12-B", "ORh+", "musevi"},
        {"d", QStringLiteral("0042"), "12-A", "B Rh-", nullptr},
        {"e", QStringLiteral("123456789012"), "", "A+", ""},
        {"f", QString(), "", "", "Budist"},
        {"g", QStringLiteral("42"), "", "", ""},
        {"h", QStringLiteral("12A"), "", "", ""},
    };
    for (const Durum& d : durumlar) {
        const QString g = QLatin1String(d.guid);
        // Only student "a" gets a long name, 21 characters, whose final "1" must be cut off at 20.
        // The last digit of the identity number runs from 0 for "a" to 7 for "h", so that no two
        // students share one.
        m_yil.ekle(QStringLiteral("Ogrenciler"),
                   ogrenci(g, d.no, g == QLatin1String("a") ? QStringLiteral("Muhammedmustafakemal1") : g.toUpper(),
                           QStringLiteral("1111111111") + QString::number(g.at(0).unicode() - u'a')));
        if (*d.sinif)
            m_yil.ekle(QStringLiteral("OgrenciSinif"), {{QStringLiteral("OgrenciGuid"), g},
                                                        {QStringLiteral("SinifKodu"), QLatin1String(d.sinif)}});
        QVariantMap nufus{{QStringLiteral("OgrenciGuid"), g}, {QStringLiteral("KanGrubu"), QLatin1String(d.kan)}};
        if (d.din)
            nufus.insert(QStringLiteral("Dini"), QString::fromUtf8(d.din));
        m_yil.ekle(QStringLiteral("OgrenciNufus"), nufus);
    }
    const AktarimSonucu s = aktarTamam();
    // Ordered by the source's number text: empty ones first, then "0042", "101", "101", ...
    // Each number is read as a number: none is 0 for the first, "0042" is 42, so the next 42
    // takes a replacement number; a number that is not one keeps its text.
    EXPECT_EQ(
        metinler(QStringLiteral(
            "SELECT Ogr_Numarasi, Ogr_Adi, ogr_sinif, Ogr_IsletmeGunKodu, "
            "ogr_nufus_kangrubu, ogr_nufus_dini FROM OgrenciBilgisi ORDER BY rowid")),
        (QStringList{
            QStringLiteral("         0|C|12-B|||3"), QStringLiteral(" 990000001|F||<null>||1"),
            QStringLiteral("        42|D|12-A|PÇ|4|1"),
            QStringLiteral("       101|Muhammedmustafakemal|10-A|<null>|5|1"),
            QStringLiteral(" 990000002|B|12-A|PÇ|8|2"), QStringLiteral("3456789012|E||<null>|1|1"),
            QStringLiteral("       12A|H||<null>||1"), QStringLiteral(" 990000003|G||<null>||1")}));
    // Monday and Wednesday set places 1 and 3 of the seven-place string. The table gets one row
    // for this pattern, however many students use it, and none for a class without days.
    EXPECT_EQ(metinler(QStringLiteral("SELECT IsletmeGunKodu, IsletmeGunAciklama, IsletmeGunDetay FROM IsletmeGunleri")),
              QStringList{QStringLiteral("PÇ|Pazartesi-Çarşamba|1010000")});
    // The class level decides the insurance branch: level 3 gives L3 with 37, level 4 gives L4
    // with 7.
    EXPECT_EQ(metinler(QStringLiteral("SELECT Sinif_Kodu, Sinif_Seviye, Sinif_Sigorta_Kolu FROM Siniflar ORDER BY rowid")),
              (QStringList{QStringLiteral("10-A|L3|37"), QStringLiteral("12-A|L4|7"), QStringLiteral("12-B|L4|7")}));
    // The cut names go into the month rows too.
    EXPECT_EQ(metinler(QStringLiteral("SELECT DISTINCT D_Ogr_Adi FROM Ogrenci_Devamsizlik WHERE D_OgrNo = '       101'")),
              QStringList{QStringLiteral("Muhammedmustafakemal")});

    // The grid lists the number as read.
    ASSERT_EQ(s.yeniNumaralar.size(), 3u);
    // The list has only the students whose number was replaced, in the order of import. F had no
    // number, which reads as 0, and C had already taken 0.
    EXPECT_EQ(s.yeniNumaralar[0].adi, QStringLiteral("F"));
    EXPECT_EQ(s.yeniNumaralar[0].eskiNo, QStringLiteral("0"));
    EXPECT_EQ(s.yeniNumaralar[0].yeniNo, QStringLiteral(" 990000001"));
    EXPECT_EQ(s.yeniNumaralar[1].adi, QStringLiteral("B"));
    EXPECT_EQ(s.yeniNumaralar[1].eskiNo, QStringLiteral("101"));
    EXPECT_EQ(s.yeniNumaralar[1].yeniNo, QStringLiteral(" 990000002"));
    EXPECT_EQ(s.yeniNumaralar[2].adi, QStringLiteral("G"));
    // G's "42" comes last because the source is ordered by text, where "42" follows "12A". By then
    // D's "0042" had become 42, so it is G and not D that gets the new number.
    EXPECT_EQ(s.yeniNumaralar[2].eskiNo, QStringLiteral("42"));
}

// The source's dates are read as their days whatever their form: a time of day, a day before
// the Jet calendar's zero (a negative value with a time), a year past 9999 (no date), Null.
// Names the other program kept in decomposed form ("S" + combining cedilla ...) are stored with
// their letters composed, before the cut to 20 characters: the surname of 18 letters in 28
// units is stored whole, in the month rows too.
TEST_F(DigerProgramTesti, AyrisikHarfliAdlarBirlesikYazilir)
{
    QVariantMap o = ogrenci(QStringLiteral("a"), QStringLiteral("7"),
                            QString::fromUtf16(u"Ays\u0327e"), QStringLiteral("11111111110"));
    o.insert(QStringLiteral("OgrenciSoyadi"),
             QString::fromUtf16(u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327 "
                                u"S\u0327AHI\u0307N"));
    m_yil.ekle(QStringLiteral("Ogrenciler"), o);
    // The former surname comes from another source table, so this checks that composing letters is
    // not limited to the columns of Ogrenciler.
    m_yil.ekle(QStringLiteral("OgrenciNufus"),
               {{QStringLiteral("OgrenciGuid"), QStringLiteral("a")},
                {QStringLiteral("IlkSoyadi"), QString::fromUtf16(u"O\u0308z")}});
    aktarTamam();
    // The expected texts are in composed form. The decomposed form looks the same on screen but is
    // unequal as a string, so an uncomposed name fails here.
    EXPECT_EQ(
        metinler(QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi, Ogr_Ilk_Soyadi FROM OgrenciBilgisi")),
        QStringList{QStringLiteral("Ayşe|ŞİMŞEK ÇÖĞÜŞ ŞAHİN|Öz")});
    EXPECT_EQ(metinler(QStringLiteral(
                  "SELECT DISTINCT D_Ogr_Adi, D_Ogr_Soyadi FROM Ogrenci_Devamsizlik")),
              QStringList{QStringLiteral("Ayşe|ŞİMŞEK ÇÖĞÜŞ ŞAHİN")});
}

TEST_F(DigerProgramTesti, TarihlerSaatliVeUcDegerlerdeGunleriyleAlinir)
{
    struct Durum {
        QVariant dogum;
        const char* beklenen;
    };
    // 29 December 1899 at noon is the hard case. Jet counts days from 30 December 1899 and stores
    // the time as a fraction away from zero, so this moment is -1.5; rounding down would give -2,
    // the day before. 23:59:59 checks that a time late in the day does not move the date on to the
    // next.
    const std::vector<Durum> durumlar{
        {QDate(2007, 3, 15), "15032007"},
        {QDateTime(QDate(2007, 3, 16), QTime(23, 59, 59), Qt::UTC), "16032007"},
        {QDateTime(QDate(1899, 12, 29), QTime(12, 0), Qt::UTC), "29121899"},
        {QDate(1753, 1, 1), "01011753"},
        {QDate(2024, 2, 29), "29022024"},
        {QDate(10000, 1, 1), ""},
        {QVariant(), ""},
    };
    QStringList beklenen;
    // The numbers run from 1 to 7, one digit each. The import orders students by number text, so
    // the stored order equals the order of this table and the results can be compared as a list.
    for (size_t i = 0; i < durumlar.size(); ++i) {
        const QString g = QStringLiteral("t%1").arg(i);
        m_yil.ekle(QStringLiteral("Ogrenciler"),
                   ogrenci(g, QString::number(i + 1), g, QStringLiteral("2222222222") + QString::number(i),
                           {{QStringLiteral("DogumTarihi"), durumlar[i].dogum}}));
        beklenen << QString::number(i + 1) + u'|' + QLatin1String(durumlar[i].beklenen);
    }
    // Attendance records at a time of day count for their day.
    const auto devam = [&](const QDateTime& t, const char* kod) {
        m_yil.ekle(QStringLiteral("OgrenciDevam"), {{QStringLiteral("OgrenciGuid"), QStringLiteral("t0")},
                                                    {QStringLiteral("DevamTarih"), t},
                                                    {QStringLiteral("DevamOkulIsletme"), QStringLiteral("0")},
                                                    {QStringLiteral("DevamKodu"), QLatin1String(kod)}});
    };
    // Three times of day at school: one in the morning, one a second before midnight and one a
    // second after. The codes D, F and SV become X, F and R, so each day can be recognised by its
    // own letter.
    devam(QDateTime(QDate(2023, 10, 13), QTime(8, 30), Qt::UTC), "D");
    devam(QDateTime(QDate(2023, 10, 16), QTime(23, 59, 59), Qt::UTC), "F");
    devam(QDateTime(QDate(2023, 10, 17), QTime(0, 0, 1), Qt::UTC), "SV");
    aktarTamam();
    EXPECT_EQ(metinler(QStringLiteral("SELECT trim(Ogr_Numarasi), ogr_dogum_tarihi FROM OgrenciBilgisi ORDER BY rowid")),
              beklenen);
    // The month is a string of 31 places with day d at index d - 1. The 13th, 16th and 17th are
    // therefore at 12, 15 and 16.
    QString okul(31, u' ');
    okul[12] = u'X';
    okul[15] = u'F';
    okul[16] = u'R';
    EXPECT_EQ(metinler(QStringLiteral("SELECT D_okul_devamsizlik FROM Ogrenci_Devamsizlik "
                                      "WHERE trim(D_OgrNo) = '1' AND D_Ay_Kod = '10'")),
              QStringList{okul});
}

// Checks the three conversion functions directly, without an import. Blood groups are matched
// without regard to case and with or without "Rh", and an unknown one gives an empty code.
// Religion falls back to 1, so "Hıristiyan" with a dotless ı is not recognised as 2. "MUSEVİ"
// matches, so İ counts as the capital of i.
TEST_F(DigerProgramTesti, KodTablolari)
{
    const std::vector<std::pair<const char*, const char*>> kanlar{
        {"AB Rh+", "5"}, {"ab rh-", "6"}, {"A Rh+", "1"}, {"A-", "2"}, {"B+", "3"},
        {"B Rh-", "4"},  {"0 Rh+", "7"},  {"0 Rh-", "8"}, {"ORh+", ""}, {"", ""}};
    for (const auto& [kan, kod] : kanlar)
        EXPECT_EQ(KanGrubuKodu(QString::fromUtf8(kan)), QLatin1String(kod)) << kan;
    const std::vector<std::pair<const char*, const char*>> dinler{
        {"Musevi", "3"}, {"MUSEVİ", "3"}, {"hristiyan", "2"}, {"Hıristiyan", "1"}, {"İslam", "1"}, {"", "1"}};
    for (const auto& [din, kod] : dinler)
        EXPECT_EQ(DinKodu(QString::fromUtf8(din)), QLatin1String(kod)) << din;
    // The identity number becomes a file name in the photo folder. A separator or ".." could lead
    // out of that folder, so a value with one is refused, as are a letter, a tab and an empty
    // value.
    for (const auto& [tc, gecerli] :
         {std::pair{"12345678901", true}, std::pair{"../x", false}, std::pair{"1/2", false}, std::pair{"12a", false},
          std::pair{"", false}, std::pair{"1\t2", false}})
        EXPECT_EQ(FotografAdiGecerli(QLatin1String(tc)), gecerli) << tc;
}

// Three students each have a photo in the source but differ in identity number: a proper one,
// none, and one that would lead out of the folder. Only the first photo may be written. Blue marks
// the source pictures and red the files already present, so the colour found afterwards shows
// whether a file was overwritten.
TEST_F(DigerProgramTesti, ResimlerKimlikNumarasiylaYazilirGecersizAdHicbirDosyayaDokunmaz)
{
    const QByteArray kirmizi = jpeg(Qt::red);
    const QByteArray mavi = jpeg(Qt::blue);
    m_yil.ekle(QStringLiteral("Ogrenciler"), ogrenci(QStringLiteral("g1"), QStringLiteral("1"), QStringLiteral("A"),
                                                     QStringLiteral("11111111110")));
    m_yil.ekle(QStringLiteral("Ogrenciler"), ogrenci(QStringLiteral("g2"), QStringLiteral("2"), QStringLiteral("B"),
                                                     QString()));
    m_yil.ekle(QStringLiteral("Ogrenciler"), ogrenci(QStringLiteral("g3"), QStringLiteral("3"), QStringLiteral("C"),
                                                     QStringLiteral("../x")));
    // The source names its photos by student guid, while the target names them by identity number.
    // The import has to translate between the two.
    for (const char* g : {"g1", "g2", "g3"})
        dosyaYaz(resim(QLatin1String(g) + QStringLiteral(".JPG")), mavi);
    // A photo is already there for this student, so the import has to replace it and not merely
    // add one.
    dosyaYaz(hedefResim(QStringLiteral("11111111110.JPG")), kirmizi);
    // This is the file that "../x" would reach from the photo folder. It exists beforehand so that
    // a write to it would be seen as a change of colour.
    const QString disari = QFileInfo(oturum().gOgrenciResimYolu + QStringLiteral("/../x.JPG")).absoluteFilePath();
    dosyaYaz(disari, kirmizi);

    const AktarimSonucu s = aktarTamam();
    EXPECT_EQ(s.fotograf, 1);
    EXPECT_EQ(dosyaOku(hedefResim(QStringLiteral("11111111110.JPG"))), mavi);
    EXPECT_EQ(dosyaOku(disari), kirmizi);
    EXPECT_EQ(QDir(oturum().gOgrenciResimYolu).entryList(QDir::Files), QStringList{QStringLiteral("11111111110.JPG")});
    QStringList resimler;
    for (const AtlananKayit& a : s.atlananlar)
        if (a.tablo == QStringLiteral("Öğrenci resmi"))
            resimler << a.anahtar;
    // The key in the list is the student number followed by the identity number. Student 2, who
    // has no identity number, gets no photo and is not reported; only an unusable name is.
    EXPECT_EQ(resimler, QStringList{QStringLiteral("3 ../x")});
}

// --- months -----------------------------------------------------------------------------------

class DigerProgramAylari : public DigerProgramTesti {
protected:
    // Sets up a school year around one student, g1, with a current and a former workplace,
    // attendance records on days chosen for their edge cases, and insurance reasons. The month
    // tests share this data, so a changed record here changes the expected strings of several of
    // them.
    void SetUp() override
    {
        DigerProgramTesti::SetUp();
        // October 2023 is locked: the engine leaves it alone, so its row keeps the import's
        // own total string.
        QList<AyTanimi> aylar;
        // Runs from September 2023 to October 2024: i = 0 gives (8 + 0) % 12 + 1 = 9, and i = 13
        // gives 21 % 12 + 1 = 10. October therefore occurs twice, and the lock has to test the
        // year as well as the month.
        for (int i = 0; i < 14; ++i) {
            AyTanimi a;
            a.yil = i < 4 ? 2023 : 2024;
            a.ay = (8 + i) % 12 + 1;
            a.kilit = a.yil == 2023 && a.ay == 10;
            aylar << a;
        }
        ayTablosuYaz(aylar);
        calismaAyi(2023, 10);
        m_yil.ekle(QStringLiteral("SigortaSabit"), {{QStringLiteral("BaslamaTarihi"), QDate(2023, 9, 11)},
                                                    {QStringLiteral("BitisTarihi"), QDate(2024, 6, 21)}});
        // Days 1 to 3 of a level 4 class give the day code PSÇ.
        m_yil.ekle(QStringLiteral("Siniflar"), {{QStringLiteral("SinifKodu"), QStringLiteral("12-A")},
                                                {QStringLiteral("SeviyeNo"), 4},
                                                {QStringLiteral("Gun01"), 1},
                                                {QStringLiteral("Gun02"), 1},
                                                {QStringLiteral("Gun03"), 1}});
        m_yil.ekle(QStringLiteral("Isletmeler"), {{QStringLiteral("IsletmeGuid"), QStringLiteral("i1")},
                                                  {QStringLiteral("IsletmeAdi"), QStringLiteral("BETA MAKİNA LTD")}});
        m_yil.ekle(QStringLiteral("Isletmeler"), {{QStringLiteral("IsletmeGuid"), QStringLiteral("i0")},
                                                  {QStringLiteral("IsletmeAdi"), QStringLiteral("ESKİ İŞYERİ")}});
        m_yil.ekle(QStringLiteral("Ogrenciler"),
                   ogrenci(QStringLiteral("g1"), QStringLiteral("42"), QStringLiteral("Ayşe"), QStringLiteral("12345678901"),
                           {{QStringLiteral("DogumTarihi"), QDate(2007, 3, 15)},
                            {QStringLiteral("SigortaGirisTarihi"), QDate(2023, 9, 11)}}));
        m_yil.ekle(QStringLiteral("OgrenciSinif"), {{QStringLiteral("OgrenciGuid"), QStringLiteral("g1")},
                                                    {QStringLiteral("SinifKodu"), QStringLiteral("12-A")}});
        m_yil.ekle(QStringLiteral("OgrenciIsletme"), {{QStringLiteral("OgrenciGuid"), QStringLiteral("g1")},
                                                      {QStringLiteral("IsletmeGuid"), QStringLiteral("i1")},
                                                      {QStringLiteral("GirisTarihi"), QDate(2023, 9, 1)}});
        m_yil.ekle(QStringLiteral("OgrenciEskiIsletme"), {{QStringLiteral("OgrenciGuid"), QStringLiteral("g1")},
                                                          {QStringLiteral("IsletmeGuid"), QStringLiteral("i0")},
                                                          {QStringLiteral("GirisTarihi"), QDate(2023, 9, 5)}});
        // Adds an attendance record for g1. The type "1" stands for a workplace day and "0" for a
        // school day; the two go into separate strings and are then combined into the total.
        const auto devam = [&](QDate t, const char* tur, const QString& kod) {
            m_yil.ekle(QStringLiteral("OgrenciDevam"), {{QStringLiteral("OgrenciGuid"), QStringLiteral("g1")},
                                                        {QStringLiteral("DevamTarih"), t},
                                                        {QStringLiteral("DevamOkulIsletme"), QLatin1String(tur)},
                                                        {QStringLiteral("DevamKodu"), kod}});
        };
        devam(QDate(2023, 8, 31), "1", QStringLiteral("D"));      // before the year
        devam(QDate(2023, 10, 5), "0", QStringLiteral("D"));      // school X
        devam(QDate(2023, 10, 9), "1", QStringLiteral("SV"));     // workplace R + school İ = R
        devam(QDate(2023, 10, 9), "0", QStringLiteral("İ"));
        devam(QDate(2023, 10, 10), "1", QStringLiteral("SV"));    // workplace R + school ÖY = X
        devam(QDate(2023, 10, 10), "0", QStringLiteral("ÖY"));
        devam(QDate(2023, 10, 11), "1", QStringLiteral("F"));     // own string only
        devam(QDate(2023, 10, 12), "1", QStringLiteral("ZZ"));    // not a code
        devam(QDate(2024, 8, 31), "1", QStringLiteral("C"));      // last day in
        devam(QDate(2024, 9, 1), "1", QStringLiteral("C"));       // next year: out
        // October is locked, yet its reasons are still written: 1 becomes "01" with two places,
        // and 22 stays as it is.
        m_yil.ekle(QStringLiteral("OgrenciSigorta"), {{QStringLiteral("OgrenciGuid"), QStringLiteral("g1")},
                                                      {QStringLiteral("YilKodu"), QStringLiteral("2023")},
                                                      {QStringLiteral("AyKodu"), 10},
                                                      {QStringLiteral("AyIciEksikNedeni"), 1},
                                                      {QStringLiteral("AyIciCikisNedeni"), 22}});
        // November is computed by the engine: its reasons are written after it.
        m_yil.ekle(QStringLiteral("OgrenciSigorta"), {{QStringLiteral("OgrenciGuid"), QStringLiteral("g1")},
                                                      {QStringLiteral("YilKodu"), QStringLiteral("2023")},
                                                      {QStringLiteral("AyKodu"), 11},
                                                      {QStringLiteral("AyIciEksikNedeni"), 3}});
        // A reason of another year is not this month's.
        m_yil.ekle(QStringLiteral("OgrenciSigorta"), {{QStringLiteral("OgrenciGuid"), QStringLiteral("g1")},
                                                      {QStringLiteral("YilKodu"), QStringLiteral("2024")},
                                                      {QStringLiteral("AyKodu"), 12},
                                                      {QStringLiteral("AyIciEksikNedeni"), 5}});
    }

    // Builds the expected month string: 31 blanks, with each given letter at index day - 1. The
    // pair (5, X) puts X at index 4, and an empty list gives a blank month. Days must lie between
    // 1 and 31, as the string has no other places.
    static QString gun(std::initializer_list<std::pair<int, QChar>> g)
    {
        QString s(31, u' ');
        for (const auto& [d, c] : g)
            s[d - 1] = c;
        return s;
    }
};

TEST_F(DigerProgramAylari, OnikiAySatiriGunHarfleriToplamVeNedenler)
{
    aktarTamam();
    // The twelve rows are written in calendar order and not in school-year order: months 1 to 8
    // belong to 2024 and 9 to 12 to 2023. The size is asserted next, because the checks after it
    // read fixed positions.
    const QStringList aylar =
        metinler(QStringLiteral("SELECT D_Ay_Kod, D_Ay_Adi, D_Yil FROM Ogrenci_Devamsizlik ORDER BY rowid"));
    ASSERT_EQ(aylar.size(), 12);
    EXPECT_EQ(aylar.first(), QStringLiteral("1|Ocak|2024"));
    EXPECT_EQ(aylar.at(8), QStringLiteral("9|Eylül|2023"));
    EXPECT_EQ(aylar.last(), QStringLiteral("12|Aralık|2023"));

    // In the total, the workplace's R on the 9th outweighs the school's İ, and R with Y on the
    // 10th becomes X. The F of the 11th stays in the workplace string and is left out of the
    // total. "ZZ" on the 12th is no known code and leaves the day blank everywhere.
    EXPECT_EQ(metinler(QStringLiteral("SELECT D_isletme_devamsizlik, D_okul_devamsizlik, D_toplam_devamsizlik, "
                                      "D_EKSIK_GUN_NEDENI, D_ISTEN_CIKIS_NEDENI FROM Ogrenci_Devamsizlik "
                                      "WHERE D_Ay_Kod = '10'")),
              QStringList{gun({{9, u'R'}, {10, u'R'}, {11, u'F'}}) + u'|' +
                          gun({{5, u'X'}, {9, QChar(0x130)}, {10, u'Y'}}) + u'|' +
                          gun({{5, u'X'}, {9, u'R'}, {10, u'X'}}) + QStringLiteral("|01|22")});
    // November has a missing-day reason only, so its leaving reason is filled with "00".
    // December's only reason belongs to 2024 while its row is of 2023, so both columns remain
    // null.
    EXPECT_EQ(metinler(QStringLiteral("SELECT D_Ay_Kod, D_EKSIK_GUN_NEDENI, D_ISTEN_CIKIS_NEDENI FROM Ogrenci_Devamsizlik "
                                      "WHERE D_Ay_Kod IN ('11', '12') ORDER BY D_Ay_Kod")),
              (QStringList{QStringLiteral("11|03|00"), QStringLiteral("12|<null>|<null>")}));
    // The August row stands for August 2024, and the C of its last day is stored as X.
    EXPECT_EQ(metinler(QStringLiteral("SELECT D_isletme_devamsizlik FROM Ogrenci_Devamsizlik WHERE D_Ay_Kod = '8'")),
              QStringList{gun({{31, u'X'}})});
    // September is blank: the record of 1 September 2024 has the same month number but lies in the
    // following school year, so it must not land in September 2023.
    EXPECT_EQ(metinler(QStringLiteral("SELECT D_toplam_devamsizlik FROM Ogrenci_Devamsizlik WHERE D_Ay_Kod = '9'")),
              QStringList{gun({})});
    EXPECT_EQ(metinler(QStringLiteral("SELECT Ogr_IsletmeGunKodu, ogr_calistigi_isyerinin_adi, "
                                      "ogr_calistigi_ise_giris_tarihi, ogr_dogum_tarihi FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("PSÇ|BETA MAKİNA LTD|01092023|15032007")});
}

// Records of several students interleaved in the table go each to its own student, in the
// table's order; a student without records gets empty months, a record of no student is lost.
TEST_F(DigerProgramAylari, OgrencilerinKayitlariKendilerineKalir)
{
    m_yil.ekle(QStringLiteral("Ogrenciler"), ogrenci(QStringLiteral("g2"), QStringLiteral("43"), QStringLiteral("Can"),
                                                     QStringLiteral("12345678902")));
    m_yil.ekle(QStringLiteral("Ogrenciler"), ogrenci(QStringLiteral("g3"), QStringLiteral("44"), QStringLiteral("Efe"),
                                                     QStringLiteral("12345678903")));
    const auto devam = [&](const char* guid, QDate t, const char* tur, const QString& kod) {
        m_yil.ekle(QStringLiteral("OgrenciDevam"), {{QStringLiteral("OgrenciGuid"), QLatin1String(guid)},
                                                    {QStringLiteral("DevamTarih"), t},
                                                    {QStringLiteral("DevamOkulIsletme"), QLatin1String(tur)},
                                                    {QStringLiteral("DevamKodu"), kod}});
    };
    // Each record here tests one way of mixing students up. g2 is absent on a day when g1 is too,
    // g9 is no student of the source, and the two records for 9 October fall on the same day and
    // type, where the later D must replace F.
    devam("g2", QDate(2023, 10, 5), "1", QStringLiteral("SV")); // g1 has a school X that day
    devam("g9", QDate(2023, 10, 6), "1", QStringLiteral("D"));
    devam("g2", QDate(2023, 10, 9), "0", QStringLiteral("F"));
    devam("g2", QDate(2023, 10, 9), "0", QStringLiteral("D")); // the later one stays
    devam("g2", QDate(2024, 3, 1), "1", QStringLiteral("İ"));
    aktarTamam();
    // The number and month are parameters, so the same query serves each student; the stored
    // number is trimmed because of its padding.
    const QString sorgu = QStringLiteral("SELECT D_isletme_devamsizlik, D_okul_devamsizlik, D_toplam_devamsizlik "
                                         "FROM Ogrenci_Devamsizlik WHERE trim(D_OgrNo) = ? AND D_Ay_Kod = ?");
    // These are the same October strings as in the test with g1 alone, so the other students'
    // records have not touched them.
    EXPECT_EQ(metinler(sorgu, {QStringLiteral("42"), QStringLiteral("10")}),
              QStringList{gun({{9, u'R'}, {10, u'R'}, {11, u'F'}}) + u'|' +
                          gun({{5, u'X'}, {9, QChar(0x130)}, {10, u'Y'}}) + u'|' +
                          gun({{5, u'X'}, {9, u'R'}, {10, u'X'}})});
    EXPECT_EQ(metinler(sorgu, {QStringLiteral("43"), QStringLiteral("10")}),
              QStringList{gun({{5, u'R'}}) + u'|' + gun({{9, u'X'}}) + u'|' + gun({{5, u'R'}, {9, u'X'}})});
    // An İ with nothing from the other side passes into the total unchanged; it gives way only to
    // a stronger letter on the same day.
    EXPECT_EQ(metinler(sorgu, {QStringLiteral("43"), QStringLiteral("3")}),
              QStringList{gun({{1, QChar(0x130)}}) + u'|' + gun({}) + u'|' + gun({{1, QChar(0x130)}})});
    // DISTINCT reduces the twelve months of this student to one row, which is possible only if all
    // of them are equal; the expected value is three blank months joined together.
    EXPECT_EQ(metinler(QStringLiteral("SELECT DISTINCT D_isletme_devamsizlik || D_okul_devamsizlik || "
                                      "D_toplam_devamsizlik FROM Ogrenci_Devamsizlik WHERE trim(D_OgrNo) = '44'")),
              QStringList{gun({}) + gun({}) + gun({})});
}

// Imports twice, then checks that nothing has doubled, and finally removes the insurance rows and
// computes them again with the engine alone. Equal rows mean that the import feeds the engine the
// same input as ordinary use would.
TEST_F(DigerProgramAylari, OncekiIsyerleriBirKezSigortaSatirlariDogrudanMotorHesabinaEsit)
{
    aktarTamam();
    aktarTamam();
    // One row after two runs, so the former workplaces are cleared before they are written again.
    // The entry date is stored year first in this table, and the leaving date is empty because the
    // source gave none.
    EXPECT_EQ(metinler(QStringLiteral("SELECT OGRENCI_NUMARASI, TC_KIMLIK_NO, ISLETME_ADI, ISE_GIRIS_TARIHI, "
                                      "ISTEN_CIKIS_TARIHI FROM Ogrenci_OncekiIsyerleri")),
              QStringList{QStringLiteral("        42|12345678901|ESKİ İŞYERİ|20230905|")});
    // The insurance pass goes through the months of the year, so the user's working month has to
    // be put back afterwards.
    EXPECT_EQ(oturum().gIslemYili, 2023);
    EXPECT_EQ(oturum().gIslemAyi, 10);

    const QString sgk = QStringLiteral("SELECT YIL, AY, ISLETME_ADI, ISE_GIRIS_TARIHI, SGK_GUNU, DEVAMSIZLIK_SAYISI, "
                                       "RAPOR_SAYISI, IZIN_SAYISI, EKSIK_GUN_SAYISI, EKSIK_GUN_NEDENI "
                                       "FROM Ogrenci_SGK ORDER BY YIL, AY, ISLETME_ADI");
    const QStringList aktarilan = metinler(sgk);
    ASSERT_FALSE(aktarilan.isEmpty());
    // Every month of the year but the locked October.
    EXPECT_EQ(aktarilan.size(), 11) << aktarilan.join(u'\n').toStdString();
    EXPECT_FALSE(aktarilan.join(u'\n').contains(QStringLiteral("2023|10|")));

    // The engine run directly on the stored months gives the same rows.
    sql(QStringLiteral("DELETE FROM Ogrenci_SGK"));
    OgrenciTanimi o;
    o.no = QStringLiteral("42");
    o.adi = QStringLiteral("Ayşe");
    o.soyadi = QStringLiteral("Soyg1");
    o.sinif = QStringLiteral("12-A");
    o.tc = QStringLiteral("12345678901");
    // The engine function takes no arguments and works on shared state, so the order matters:
    // choose the month, load the student and that month into the frame, then compute. October is
    // visited too, but it is locked and gets no row, which keeps the count at 11.
    for (int ay = 1; ay <= 12; ++ay) {
        const int y = ay >= 9 ? 2023 : 2024;
        calismaAyi(y, ay);
        cerceveyeKoy(o, y, ay);
        OgrenciAyiniHesapla();
    }
    EXPECT_EQ(metinler(sgk), aktarilan);
}

// Makes the import fail at its second student, after workplaces, banks and the first student have
// been handled. Tables, bank list, existing photo, settings in memory and working month must all
// be as before, though they lie in two databases, in files and in the session.
TEST_F(DigerProgramAylari, OgrenciAdimindakiHataHerSeyiVeResimleriOlduguGibiBirakir)
{
    const QByteArray kirmizi = jpeg(Qt::red);
    // The source has a new blue photo for the first student, and the target holds a red one under
    // that student's identity number. Red must still be there at the end.
    dosyaYaz(resim(QStringLiteral("g1.JPG")), jpeg(Qt::blue));
    dosyaYaz(hedefResim(QStringLiteral("12345678901.JPG")), kirmizi);
    sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi) VALUES ('       555', 'Eski')"));
    sql(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES ('ESKİ')"));
    const QStringList once = dokum();
    // A copy is taken, since the settings object in memory may be reloaded during the import.
    const KurumAyarlari ayarlar = kurumAyarlari();

    // A second student whose mobile phone does not fit its column.
    m_yil.ekle(QStringLiteral("Ogrenciler"), ogrenci(QStringLiteral("g2"), QStringLiteral("43"), QStringLiteral("Can"),
                                                     QStringLiteral("22222222220")));
    // For a workplace, a mobile number that does not fit is skipped and listed; for a student it
    // ends the whole import.
    m_yil.ekle(QStringLiteral("OgrenciAdres"), {{QStringLiteral("OgrenciGuid"), QStringLiteral("g2")},
                                                {QStringLiteral("CepTelefon"), QString(200, u'5')}});
    // This bank would add a row to Kurum.mdb, which is a separate database from the year's. The
    // dump would show the row if only the year database were rolled back.
    m_yil.ekle(QStringLiteral("Bankalar"), {{QStringLiteral("BankaGuid"), QStringLiteral("b1")},
                                            {QStringLiteral("BankaAdi"), QStringLiteral("Halkbank")}});
    m_yil.ekle(QStringLiteral("IsletmeBanka"), {{QStringLiteral("IsletmeGuid"), QStringLiteral("i1")},
                                                {QStringLiteral("IbanNo"), QStringLiteral("TR1")},
                                                {QStringLiteral("BankaGuid"), QStringLiteral("b1")}});
    const AktarimSonucu s = aktar();
    EXPECT_FALSE(s.tamam());
    // The error names the step, the target table and the record, so the user can find the student
    // in the other program and correct the entry.
    EXPECT_TRUE(s.hata.contains(QStringLiteral("Adım: Sınıflar ve öğrenciler"))) << s.hata.toStdString();
    EXPECT_TRUE(s.hata.contains(QStringLiteral("Tablo: OgrenciBilgisi"))) << s.hata.toStdString();
    EXPECT_TRUE(s.hata.contains(QStringLiteral("Kayıt: 43-Can Soyg2"))) << s.hata.toStdString();
    EXPECT_EQ(dokum(), once);
    EXPECT_EQ(dosyaOku(hedefResim(QStringLiteral("12345678901.JPG"))), kirmizi);
    EXPECT_EQ(kurumAyarlari().gSgkIsletmeOkul, ayarlar.gSgkIsletmeOkul);
    EXPECT_EQ(oturum().gIslemAyi, 10);
}

TEST_F(DigerProgramAylari, PencereYeniNumaralariGosterirVeRaporOnlariBasar)
{
    // Number 42 already belongs to g1, who is imported first, so Can gets the first replacement
    // number, 990000001.
    m_yil.ekle(QStringLiteral("Ogrenciler"), ogrenci(QStringLiteral("g2"), QStringLiteral("42"), QStringLiteral("Can"),
                                                     QStringLiteral("22222222220")));
    m_yil.yaz(yilDosyasi());
    Frm_Diger_Program_Al p;
    p.TxtPath_Change(m_kaynak);
    p.CmbOkul()->setCurrentIndex(0);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    p.CmdKaydet_Click();
    ASSERT_TRUE(p.SPR_OGRENCI()->isVisibleTo(&p));
    EXPECT_TRUE(p.CMD_YAZDIR()->isVisibleTo(&p));
    // The columns are name, surname, old number, identity number, new number and identity number
    // again. The new number is shown as stored, with the blank that fills it up to ten places.
    EXPECT_EQ(p.yeniNumaraSatirlari(),
              (QList<QStringList>{{QStringLiteral("Can"), QStringLiteral("Soyg2"), QStringLiteral("42"),
                                   QStringLiteral("22222222220"), QStringLiteral(" 990000001"),
                                   QStringLiteral("22222222220")}}));

    // The print button is pressed inside the callback, and the previews it opens are returned as
    // documents, so their contents can be read without a window.
    const QList<report::Document> belgeler = GosterilenOnizlemeler([&] { p.CMD_YAZDIR_Click(); });
    ASSERT_EQ(belgeler.size(), 1);
    QStringList metin;
    // Only the title and the detail lines are compared, so page furniture such as headings or page
    // numbers does not affect the test.
    for (const report::PageItem& i : belgeler.front().page(0).items)
        if (i.sectionName == QLatin1String("Detail") || i.controlName == QLatin1String("LBL_BASLIK2"))
            metin << i.text;
    // After the title come the running number, the name and surname as one text, and the old and
    // new numbers, each with the identity number. The new number is printed without its leading
    // blank.
    EXPECT_EQ(metin, (QStringList{QStringLiteral("ÖĞRENCİ NUMARASI ÇİFT OLANLAR LİSTESİ"), QStringLiteral("1"),
                                  QStringLiteral("Can Soyg2"), QStringLiteral("42"), QStringLiteral("22222222220"),
                                  QStringLiteral("990000001"), QStringLiteral("22222222220")}));
}

// Two clerks: the month table was loaded with November 2023 open, and another clerk, on a
// computer of his own, locks November before the migration. The insurance pass reads each
// month's lock inside the migration's transaction: November's insurance rows stay as they are
// (as a month seen locked keeps them) and the month is named among the rows left out. With nobody
// locking, November is computed as every open month.
class DigerProgramBaskaKatip : public DigerProgramAylari,
                               public ::testing::WithParamInterface<bool> {};

// Runs twice, with and without the lock by another clerk. The open case matters as much as the
// locked one: it proves that the November row used here really is replaced when nothing prevents
// it, so that its survival in the other case means something.
TEST_P(DigerProgramBaskaKatip, SigortaGecisiBaskaKatibinSonradanKilitledigiAyiBirakirVeAdlandirir)
{
    const bool kilitlenir = GetParam();
    // 99 insured days cannot be the result of any month, so a November computed anew is sure to
    // differ from this row.
    sql(QStringLiteral(
        "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
        "ISE_GIRIS_TARIHI, SGK_GUNU) VALUES ('        42', '12345678901', 2023, 11, "
        "'BETA MAKİNA LTD', '01092023', 99)"));
    const QString kasimSorgusu =
        QStringLiteral("SELECT * FROM Ogrenci_SGK WHERE YIL = 2023 AND AY = 11 ORDER BY rowid");
    const QStringList kasim = metinler(kasimSorgusu);
    // The lock is set before the import starts but after this session has loaded its month table,
    // so the session still takes November for open. Only a fresh look at the database can find the
    // lock.
    if (kilitlenir)
        BaskaKatipAyiKilitler(2023, 11);
    const AktarimSonucu s = aktarTamam();

    // Returns the reason given for November among the skipped records, or an empty string if it is
    // not listed. The key has the year first, "2023 Kasım", while the message itself has the month
    // first.
    const auto kasimAtlandi = [&s] {
        for (const AtlananKayit& a : s.atlananlar)
            if (a.tablo == QStringLiteral("Ogrenci_SGK") &&
                a.anahtar == QStringLiteral("2023 Kasım"))
                return a.neden;
        return QString();
    };
    // Without a lock the row must have changed and November must not be reported; the checks that
    // follow apply only to the locked case.
    if (!kilitlenir) {
        EXPECT_NE(metinler(kasimSorgusu), kasim);
        EXPECT_TRUE(kasimAtlandi().isEmpty());
        return;
    }
    EXPECT_EQ(metinler(kasimSorgusu), kasim);
    // The message tells the user why the month was passed over and that none of its insurance rows
    // were changed.
    EXPECT_EQ(
        kasimAtlandi(),
        QStringLiteral("Kasım 2023 ayı, okul bilgileri yüklendikten sonra başka bir kullanıcı "
                       "tarafından kilitlenmiş; bu ayın hiçbir SGK kaydı değiştirilmedi."));
    // The other open months are computed as ever.
    EXPECT_FALSE(metinler(QStringLiteral("SELECT * FROM Ogrenci_SGK WHERE YIL = 2023 AND AY = 12"))
                     .isEmpty());
}

// Bool() supplies false and true, and the function turns them into readable test names. Google
// Test accepts only letters, digits and underscores there, which is why the names have no Turkish
// letters or blanks.
INSTANTIATE_TEST_SUITE_P(, DigerProgramBaskaKatip, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Kilitlenir" : "KimseKilitlemez");
                         });

} // namespace
} // namespace nuvri::test
