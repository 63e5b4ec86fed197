// Opening the record window, finding and showing students, clearing and stepping through them.
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "core/lib/TextHelpers.h"
#include "students/records/OgrenciFoto.h"
#include "students/records/OgrenciKaydi.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvri::test::ogrenci {
namespace {

using namespace Qt::StringLiterals;

// Drives the student record window against a test database and checks what its boxes, lists and
// message dialogs end up holding. A test fills the tables first and builds the window after that,
// because the student count and the repeated-number warning are produced while the window is
// constructed. Loads then go in by typed number, by name or by the step buttons' methods, and the
// results are read back from controls looked up by object name. The fixture's settings are global
// state shared with the window, so they are set before each test and reset after it.
const QString kTc = QStringLiteral("12345678901");

// Each test starts with one registered workplace, one coordinator teacher and the school's
// province and district codes. Several expectations below rest on these, such as the officer "Veli
// Usta" and the insurance prefix "3501".
class OgrenciYuklemeTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the records and settings added
        // here live entirely inside its lifetime.
        OgrenciTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"), QStringLiteral("Kemeraltı Cd. 5"), QStringLiteral("Veli Usta"));
        koordinatorEkle(QStringLiteral("Mehmet"), QStringLiteral("Yılmaz"));
        // A number without a record shows these two codes joined as its first insurance part, so
        // changing them changes the expected "3501".
        kurumAyarlari().gIlKodu = QStringLiteral("35");
        kurumAyarlari().gIlceKodu = QStringLiteral("1");
    }
    void TearDown() override
    {
        // Assigning a default-constructed value clears every setting at once; otherwise the codes
        // would stay in the global object for whichever test runs next in the process.
        kurumAyarlari() = KurumAyarlari{};
        OgrenciTesti::TearDown();
    }

    // Typing a number and Enter, as the user does.
    void numarayiYukle(ogrenci_bilgi_kayit& w, const QString& numara)
    {
        // Filling the box comes before the load because a change of the number empties the
        // student's other boxes. The load gets its own copy, so the caller's text stays as it was
        // whatever the load does with its argument.
        yaz(w, "wogrenci_numarasi", numara);
        QString n = numara;
        w.OgrencileriGoster(n);
    }
};

TEST_F(OgrenciYuklemeTesti, AcilistaCiftNumaralarUyarilirSayiGosterilir)
{
    // Numbers are compared as trimmed text, so the padded and the plain 15 form one repeated
    // number with two records.
    ogrenciEkle(ogrenci(QStringLiteral("        15"), QStringLiteral("Ali"), QStringLiteral("Veli")));
    ogrenciEkle(ogrenci(QStringLiteral("15"), QStringLiteral("Ayşe"), QStringLiteral("Kaya")));
    ogrenciEkle(ogrenci(QStringLiteral("12"), QStringLiteral("Can"), QStringLiteral("Er")));
    ogrenciEkle(ogrenci(QStringLiteral("0012"), QStringLiteral("Ece"), QStringLiteral("Su")));
    ogrenci_bilgi_kayit w;
    // Stops the test here if no message came, since the next line reads the last one.
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Çift Numara Tespiti"));
    EXPECT_EQ(m.icon, ui::Icon::Warning);
    // 12 and 0012 are two numbers, not a repeated one.
    EXPECT_EQ(m.text, QStringLiteral("Dikkat: Çift (tekrar eden) Öğrenci numaralarını lütfen düzeltiniz:\n15 · 2 kayıt"));
    // The label counts records, not distinct numbers: the two 15s, 12 and 0012 make 4.
    EXPECT_EQ(kontrol<QLabel>(w, "LBL_OGRENCI_SAYISI")->text(), QStringLiteral("4"));
}

// The check gives what cleaning every number and counting gives, whether the numbers are read
// in one piece or, for a blob, a separator or a replacement character among them, one by one.
TEST_F(OgrenciYuklemeTesti, CiftNumaralarHerNumaraTemizlenmisGibiSayilir)
{
    // The null character is appended separately to give a three-character text that must still
    // count as 12, because characters below 32 are dropped.
    const QString nul = QStringLiteral("12") + QChar(0);
    // Each row gives the stored numbers and the repeated ones expected, sorted by number. In the
    // row with 0x1f, two texts lose that character and join the plain 12 for a count of 3, while
    // the lone 0x1f becomes empty and is not counted. 0x7f is above the limit of 32 and stays, so
    // "1" followed by it is a different number from "1".
    const struct {
        QVariantList numaralar;
        QList<QPair<QString, int>> beklenen;
    } durumlar[] = {
        {{u"i1"_s, u"İ1"_s}, {{u"İ1"_s, 2}}},
        {{u" 12"_s, u"12"_s, u"12 "_s}, {{u"12"_s, 3}}},
        {{u"ı"_s, u"I"_s}, {{u"I"_s, 2}}},
        {{u"a1"_s, u"A1"_s, u"b1"_s}, {{u"A1"_s, 2}}},
        {{u"\t7"_s, u"7"_s, u"7\u00A0"_s}, {{u"7"_s, 3}}},
        {{u"1i"_s, u"1İ"_s, u"1a"_s, u"1A"_s, u"1I"_s}, {{u"1A"_s, 2}, {u"1İ"_s, 2}}},
        {{u"1\x7f"_s, u"1\x7f"_s, u"1"_s}, {{u"1\x7f"_s, 2}}},
        {{nul, u"12"_s}, {{u"12"_s, 2}}},
        {{QByteArray("15"), u"15"_s, QByteArray("16")}, {{u"15"_s, 2}}},
        {{u""_s, u"   "_s, QVariant(), u"\t"_s, u""_s}, {}},
        {{u"12"_s, u"0012"_s, u"1 2"_s}, {}},
        {{u"5"_s, u"5"_s, u"5"_s, u"ş5"_s, u"Ş5"_s}, {{u"5"_s, 3}, {u"Ş5"_s, 2}}},
        {{u"1\x1f" "2"_s, u"1\x1f" "2"_s, u"12"_s, u"\x1f"_s}, {{u"12"_s, 3}}},
        {{u"\uFFFD" "1"_s, u"\uFFFD" "1"_s, u"1"_s}, {{u"\uFFFD" "1"_s, 2}}},
    };
    for (const auto& d : durumlar) {
        // Empties the table so that numbers from the previous case cannot add to this one's
        // counts.
        ogrenciDb().execute(u"DELETE FROM OgrenciBilgisi"_s);
        for (const QVariant& n : d.numaralar)
            ogrenciDb().execute(u"INSERT INTO OgrenciBilgisi (Ogr_Numarasi) VALUES (?)"_s, {n});
        // Every number cleaned and counted.
        QHash<QString, int> sayilar;
        // The reference count reads the numbers back from the table instead of using the case's
        // list, so both sides start from what the database really stored, blobs and nulls
        // included.
        for (const QVariantList& s : ogrenciDb().rows(u"SELECT Ogr_Numarasi FROM OgrenciBilgisi"_s)) {
            QString n;
            // Control characters go before the trim, so spaces that stood behind one are at the
            // edge by then and are trimmed too.
            for (const QChar c : s.value(0).toString())
                if (c.unicode() >= 32)
                    n += c;
            // Upper-casing follows Turkish rules: "i1" becomes "İ1" and "ı" becomes "I". Hence
            // "1i" and "1İ" are one number while "1I" stays apart. The trim also takes the
            // no-break space after the 7.
            n = TurkceBuyukHarf(n.trimmed());
            // Blank and null numbers are skipped; otherwise the row of five blanks would report an
            // empty number repeated five times.
            if (!n.isEmpty())
                ++sayilar[n];
        }
        QList<QPair<QString, int>> tek;
        for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
            if (it.value() > 1)
                tek.append({it.key(), it.value()});
        // A QHash has no fixed order, so the pairs are sorted by number before comparing. The
        // function under test must return them in that same order.
        std::sort(tek.begin(), tek.end());
        // The result is checked against the computed count and then against the hand-written one,
        // so a mistake shared by the function and the loop above would still show. The case's
        // first number is printed to identify it.
        EXPECT_EQ(CiftNumaralar(), tek) << d.numaralar.value(0).toString().toStdString();
        EXPECT_EQ(CiftNumaralar(), d.beklenen) << d.numaralar.value(0).toString().toStdString();
    }
}

// The tabs that are not on screen at opening get their pages when first shown: each page then
// shows its controls with what was loaded into them, and the window keeps its size.
TEST_F(OgrenciYuklemeTesti, EkranDisindakiSekmelerIlkGosterildiklerindeYerlesir)
{
    // The record carries a recognisable value for several of the later tabs, so a page that
    // appears without its loaded data is noticed.
    QVariantMap m =
        ogrenci(QStringLiteral("        15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    m.insert(QStringLiteral("Ogr_Cadde"), QStringLiteral("Gazi"));
    m.insert(QStringLiteral("ogr_nufus_ili"), QStringLiteral("İzmir"));
    m.insert(QStringLiteral("Ogr_Nufus_Baba_Adi"), QStringLiteral("Hasan"));
    m.insert(QStringLiteral("ogr_Dusunceler"), QStringLiteral("Not"));
    ogrenciEkle(m);
    ogrenci_bilgi_kayit w;
    // The window has to be shown because isVisible() is true only when all the parents are visible
    // as well; processing events then lets the pending show and layout work finish.
    w.show();
    QApplication::processEvents();
    numarayiYukle(w, QStringLiteral("15"));
    // Taken after the load and before any tab change, so a later difference comes from placing a
    // page.
    const QSize boy = w.size();
    auto* sekmeler = kontrol<QTabWidget>(w, "SSTab1_0");
    // Pairs each outer tab with a control on it and the text it must show. A null text skips the
    // comparison in the loop; the notes box is read after it through toPlainText().
    const struct {
        int sekme;
        const char* kontrolAdi;
        const char* metin;
    } sayfalar[] = {{1, "toplam_prim_gunu", "0,00"},
                    {2, "txtCadde", "Gazi"},
                    {3, "wOgrenci_Nufus_ili", "İzmir"},
                    {4, "wogrenci_nufus_baba_adi", "Hasan"},
                    {5, "W_Ogr_Dusunceler", nullptr}};
    for (const auto& s : sayfalar) {
        SCOPED_TRACE(s.kontrolAdi);
        auto* k = kontrol<QWidget>(w, s.kontrolAdi);
        ASSERT_NE(k, nullptr);
        // Checked before switching, so the later visibility is known to come from showing the tab.
        EXPECT_FALSE(k->isVisible());
        sekmeler->setCurrentIndex(s.sekme);
        QApplication::processEvents();
        EXPECT_TRUE(k->isVisible());
        // Being visible is not enough: the control must also sit inside the page now selected, not
        // elsewhere in the window.
        EXPECT_TRUE(sekmeler->currentWidget()->isAncestorOf(k));
        if (s.metin)
            EXPECT_EQ(metin(w, s.kontrolAdi), QString::fromUtf8(s.metin));
        EXPECT_EQ(w.size(), boy);
    }
    EXPECT_EQ(kontrol<QPlainTextEdit>(w, "W_Ogr_Dusunceler")->toPlainText(), QStringLiteral("Not"));
    // The inner tabs lie on the first outer page, so that page must be in front before the grid on
    // their second page can become visible.
    sekmeler->setCurrentIndex(0);
    auto* icSekmeler = kontrol<QTabWidget>(w, "SSTab1_1");
    auto* onceki = kontrol<grid::SpreadGrid>(w, "SPR_ONCEKI_ISYERI");
    EXPECT_FALSE(onceki->isVisible());
    icSekmeler->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(onceki->isVisible());
    EXPECT_EQ(w.size(), boy);
    // Neither the load nor the tab changes may raise a message.
    EXPECT_EQ(mesajlar(), QStringList{});
}

TEST_F(OgrenciYuklemeTesti, BosTablodaUyariYokGezintiBirSeyYapmaz)
{
    ogrenci_bilgi_kayit w;
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_EQ(kontrol<QLabel>(w, "LBL_OGRENCI_SAYISI")->text(), QStringLiteral("0"));
    // With no students, going to the first or last one must leave the number box empty and raise
    // no message.
    w.ilk();
    w.son();
    EXPECT_TRUE(metin(w, "wogrenci_numarasi").isEmpty());
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(OgrenciYuklemeTesti, GezintiAyniDegerdekiNumaralariAtlar)
{
    // The last digit of the identity number is the number's value modulo 10, so 12 and 0012 both
    // get 10000000002 while 5 and 20 get numbers of their own.
    for (const char* n : {"5", "12", "0012", "20"})
        ogrenciEkle(ogrenci(QString::fromLatin1(n), QStringLiteral("Ad") + QString::fromLatin1(n),
                            QStringLiteral("Soyad"), QStringLiteral("1000000000") + QString::number(std::atoi(n) % 10)));
    ogrenci_bilgi_kayit w;
    w.ilk();
    EXPECT_EQ(metin(w, "wogrenci_numarasi"), QStringLiteral("5"));
    w.sonraki();
    const QString onikiden = metin(w, "wogrenci_numarasi");
    // 12 and 0012 have the same value, and either may stand for the pair; the test does not fix
    // which.
    EXPECT_TRUE(onikiden == QLatin1String("12") || onikiden == QLatin1String("0012"));
    // Stepping on from either one must skip the other, since both are worth 12, and land on 20.
    w.sonraki();
    EXPECT_EQ(metin(w, "wogrenci_numarasi"), QStringLiteral("20"));
    // Going back follows the same rule: 20, then one stop for the pair, then 5.
    w.onceki();
    w.onceki();
    EXPECT_EQ(metin(w, "wogrenci_numarasi"), QStringLiteral("5"));
    w.son();
    EXPECT_EQ(metin(w, "wogrenci_numarasi"), QStringLiteral("20"));
    w.sonraki();  // nothing after the last
    EXPECT_EQ(metin(w, "wogrenci_numarasi"), QStringLiteral("20"));
}

TEST_F(OgrenciYuklemeTesti, KaydiOlmayanNumaraOkulSskDegerleriniVeTcUyarisiniGosterir)
{
    ogrenci_bilgi_kayit w;
    numarayiYukle(w, QStringLiteral("77"));
    // The district code "1" takes two digits here, so 35 and 1 give "3501".
    EXPECT_EQ(metin(w, "ssk1"), QStringLiteral("3501"));
    EXPECT_EQ(metin(w, "ssk2"), QStringLiteral("2024"));
    EXPECT_TRUE(metin(w, "wogrenci_adi").isEmpty());
    // The missing identity number is the only thing reported; the absence of a record brings no
    // message of its own.
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral(": TC Kimlik No Sahası Boş Geçilemez!")});
}

TEST_F(OgrenciYuklemeTesti, AyniNumaraIkiOgrenciAdlaSecilir)
{
    // Both numbers are stored with leading spaces, yet the plain "15" typed below has to find
    // them.
    ogrenciEkle(ogrenci(QStringLiteral("        15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc));
    ogrenciEkle(ogrenci(QStringLiteral("        15"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
                        QStringLiteral("22222222222")));
    ogrenci_bilgi_kayit w;
    // The repeated 15 is reported as the window opens, so the message record is emptied before the
    // loads.
    m_diyalog.clear();
    // Typing the number empties the names: the first of the two shows.
    numarayiYukle(w, QStringLiteral("15"));
    EXPECT_EQ(metin(w, "wogrenci_adi"), QStringLiteral("Ali"));
    // A picker puts the names in before the load: the second one shows.
    yaz(w, "wogrenci_adi", QStringLiteral("Ayşe"));
    yaz(w, "wogrenci_soyadi", QStringLiteral("Kaya"));
    QString numara = QStringLiteral("15");
    // Calls the load directly, not through numarayiYukle, which types the number first and so
    // would empty the names this step relies on.
    w.OgrencileriGoster(numara);
    EXPECT_EQ(metin(w, "wmernis_no"), QStringLiteral("22222222222"));
    // The window's own note of the loaded student must agree with the box, not only the text on
    // screen.
    EXPECT_EQ(w.YukluTcKimlikNo(), QStringLiteral("22222222222"));
}

TEST_F(OgrenciYuklemeTesti, GosterimKurallari)
{
    QVariantMap o = ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    o.insert(QStringLiteral("ogr_dogum_tarihi"), QStringLiteral("31022008"));  // no date
    o.insert(QStringLiteral("ogr_nufus_dogum_tarihi"), QStringLiteral("05032008"));
    o.insert(QStringLiteral("ogr_nufus_ana_adi"), QStringLiteral("Fatma"));
    o.insert(QStringLiteral("Ogr_Anne_Soyadi"), QStringLiteral("Veli"));
    o.insert(QStringLiteral("Ogr_Anne_Cep_Telefon"), QStringLiteral("0555"));
    o.insert(QStringLiteral("ogr_veli_adi"), QStringLiteral("Osman"));
    // Lower case and a trailing space are deliberate: the relation must be trimmed and upper-cased
    // before it shows as "ANNE", and must still be recognised as the mother.
    o.insert(QStringLiteral("ogr_veli_yakinlik"), QStringLiteral("anne "));
    o.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Kayıtsız İşyeri"));
    o.insert(QStringLiteral("Ogr_Ogretmen_Adi"), QStringLiteral("Mehmet"));
    o.insert(QStringLiteral("Ogr_Ogretmen_Soyadi"), QStringLiteral("Yılmaz"));
    o.insert(QStringLiteral("ogr_cinsiyeti"), QStringLiteral("E"));
    o.insert(QStringLiteral("ogr_nufus_uyrugu"), QVariant());
    o.insert(QStringLiteral("ogr_nufus_dini"), QStringLiteral("1"));
    o.insert(QStringLiteral("Ogr_istenayrilis_nedeni"), QStringLiteral("Bilinmeyen neden"));
    ogrenciEkle(o);
    atananKoordinatorEkle(QStringLiteral("21"), QStringLiteral("Ayşe Demir"));

    ogrenci_bilgi_kayit w;
    auto* ayrilis = kontrol<QComboBox>(w, "cmb_ayrilisnedeni");
    // Selects an entry and fills the address beforehand, so that a kept selection can be told from
    // a default one and an emptied address from one that was never filled.
    ayrilis->setCurrentIndex(5);
    yaz(w, "isyeri_adresi1", QStringLiteral("önceki adres"));
    numarayiYukle(w, QStringLiteral("21"));

    // 31022008 would be 31 February, so the birth date falls back to the register's 05032008 and
    // both boxes show 05.03.2008.
    EXPECT_EQ(metin(w, "wogrenci_dogum_tarihi"), QStringLiteral("05.03.2008"));
    EXPECT_EQ(metin(w, "wogrenci_nufus_dogum_tarihi"), QStringLiteral("05.03.2008"));
    EXPECT_TRUE(kontrol<QCheckBox>(w, "Check_cirak")->isChecked());  // check_ktr Null
    // Since the guardian is the mother, her name and phone are shown in place of the stored
    // guardian name "Osman".
    EXPECT_EQ(metin(w, "wogrenci_veli_adi"), QStringLiteral("Fatma"));
    EXPECT_EQ(metin(w, "txt_Veli_CepTelefon"), QStringLiteral("0555"));
    EXPECT_EQ(metin(w, "wogrenci_veli_yakinlik"), QStringLiteral("ANNE"));
    // A workplace that is not registered has no address to show, so the box is emptied and left
    // open for typing; its name is still remembered as loaded.
    EXPECT_FALSE(kontrol<QLineEdit>(w, "isyeri_adresi1")->isReadOnly());
    EXPECT_TRUE(metin(w, "isyeri_adresi1").isEmpty());
    EXPECT_EQ(w.YukluIsletmeAdi(), QStringLiteral("Kayıtsız İşyeri"));
    EXPECT_TRUE(kontrol<QRadioButton>(w, "wcinsiyet_erkek")->isChecked());
    // A null nationality selects the first entry, whereas the stored "1" for religion is a code
    // that is turned into the entry's text.
    EXPECT_EQ(kontrol<QComboBox>(w, "uyruk")->currentIndex(), 0);
    EXPECT_EQ(kontrol<QComboBox>(w, "dini")->currentText(), QStringLiteral("İslam"));
    EXPECT_EQ(kontrol<QComboBox>(w, "medenihal")->currentIndex(), -1);
    EXPECT_EQ(ayrilis->currentIndex(), 5);  // a reason not in the list keeps the selection
    // A lone assigned coordinator is not a list: the student's own teacher shows, and the row
    // waits for the next save.
    EXPECT_EQ(metin(w, "CMB_KOORDINATOR_OGRETMEN"), QStringLiteral("Mehmet Yılmaz"));
    EXPECT_EQ(kontrol<grid::SpreadGrid>(w, "spKoord")->maxRows(), 0);
    // The assigned row is still in the table after the load, although the grid does not list it.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TblAtananKoord")), 1);
}

TEST_F(OgrenciYuklemeTesti, IlKoduListeSirasidirIlceleriOnaGoreListelenir)
{
    db::Database& db = ogrenciDb();
    // The provinces and districts are replaced by a small known set, because the test checks exact
    // list positions.
    db.execute(QStringLiteral("DELETE FROM Meb_Il_Tablo"));
    db.execute(QStringLiteral("DELETE FROM Meb_Ilce_Tablo"));
    db.execute(QStringLiteral("INSERT INTO Meb_Il_Tablo (Meb_Il_Kodu, Meb_Il_Adi) VALUES (1, 'ADANA'), (2, 'ANKARA')"));
    // ÇANKAYA, code 2, is inserted before ALTINDAĞ, code 1, so a list in insertion order would
    // fail the check below.
    db.execute(QStringLiteral("INSERT INTO Meb_Ilce_Tablo (Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, Meb_Ilce_Ilce_Adi) "
                              "VALUES (1, 1, 'SEYHAN'), (2, 2, 'ÇANKAYA'), (2, 1, 'ALTINDAĞ')"));
    QVariantMap o = ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    o.insert(QStringLiteral("Ogr_ili"), QStringLiteral("ANKARA"));
    o.insert(QStringLiteral("Ogr_ilce"), QStringLiteral("ÇANKAYA"));
    ogrenciEkle(o);
    ogrenci_bilgi_kayit w;
    numarayiYukle(w, QStringLiteral("21"));
    auto* il = kontrol<QComboBox>(w, "Cmbil");
    auto* ilce = kontrol<QComboBox>(w, "Cmbilce");
    // Position 0 is not a province, so ADANA is at 1 and ANKARA at 2, the same as their codes.
    EXPECT_EQ(il->currentIndex(), 2);
    EXPECT_EQ(ilce->currentText(), QStringLiteral("ÇANKAYA"));
    EXPECT_EQ(ilce->itemText(1), QStringLiteral("ALTINDAĞ"));  // in district code order
    il->setCurrentIndex(1);
    w.IlceleriYukle();
    // One leading entry plus SEYHAN makes 2: the districts of ANKARA are replaced, not added to.
    EXPECT_EQ(ilce->count(), 2);
    EXPECT_EQ(ilce->itemText(1), QStringLiteral("SEYHAN"));
}

TEST_F(OgrenciYuklemeTesti, IkiAtananKoordinatorNotOlarakGosterilir)
{
    ogrenciEkle(ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc));
    atananKoordinatorEkle(QStringLiteral("21"), QStringLiteral("Ayşe Demir"));
    // The padded "  21" must count as the same student; otherwise only one coordinator would be
    // found and no note shown.
    atananKoordinatorEkle(QStringLiteral("  21"), QStringLiteral("Hasan Kaya"));
    ogrenci_bilgi_kayit w;
    numarayiYukle(w, QStringLiteral("21"));
    auto* koordinator = kontrol<QComboBox>(w, "CMB_KOORDINATOR_OGRETMEN");
    // With two coordinators the combo holds a note instead of a name, and it is disabled so that
    // the note cannot be changed as if it were a choice. The names themselves go to the grid.
    EXPECT_EQ(koordinator->currentText(), QStringLiteral("birden fazla koord.öğr.atanmış."));
    EXPECT_FALSE(koordinator->isEnabled());
    auto* izgara = kontrol<grid::SpreadGrid>(w, "spKoord");
    ASSERT_EQ(izgara->maxRows(), 2);
    EXPECT_EQ(izgara->text(2, 1), QStringLiteral("Hasan Kaya"));
}

TEST_F(OgrenciYuklemeTesti, YuklemeVeritabaninaVeFotografKlasorunaDokunmaz)
{
    QVariantMap o = ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    o.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
    ogrenciEkle(o);
    atananKoordinatorEkle(QStringLiteral("21"), QStringLiteral("Ayşe Demir"));
    // The folder must exist before the picture can be saved into it. The file is named after the
    // student's identity number, which is how the load finds it.
    QDir().mkpath(OgrenciResimKlasoru());
    QImage resim(20, 30, QImage::Format_RGB32);
    resim.fill(Qt::red);
    ASSERT_TRUE(resim.save(OgrenciResimKlasoru() + QStringLiteral("/") + kTc + QStringLiteral(".bmp"), "BMP"));
    // Both snapshots are taken before the window is built, so anything written while it opens
    // would show up as well.
    const QStringList dosyalar = QDir(OgrenciResimKlasoru()).entryList(QDir::Files);
    const QStringList once = dokum();

    ogrenci_bilgi_kayit w;
    numarayiYukle(w, QStringLiteral("21"));
    EXPECT_FALSE(kontrol<QLabel>(w, "wfoto")->pixmap().isNull());
    // The address is locked for a registered workplace, the opposite of the unregistered one in
    // GosterimKurallari.
    EXPECT_TRUE(kontrol<QLineEdit>(w, "isyeri_adresi1")->isReadOnly());
    EXPECT_EQ(metin(w, "Txt_Egitim_Sorumlusu"), QStringLiteral("Veli Usta"));
    // Goes through the load by name and two steps as well, so every way of loading used here is
    // covered by the comparison.
    w.goster(QStringLiteral("Ali"), QStringLiteral("Veli"));
    w.sonraki();
    w.ilk();
    EXPECT_EQ(dokum(), once);
    // Compares file names, so a picture added, removed or renamed would be noticed.
    EXPECT_EQ(QDir(OgrenciResimKlasoru()).entryList(QDir::Files), dosyalar);
}

TEST_F(OgrenciYuklemeTesti, AdSoyadlaYuklemeTamAdIster)
{
    QVariantMap o = ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    o.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Mehmet Yılmaz"));
    o.insert(QStringLiteral("MesemID"), QStringLiteral("M-1"));
    ogrenciEkle(o);
    ogrenci_bilgi_kayit w;
    // The lower-case names differ from the stored ones and must find nothing, which leaves the
    // number box empty. The same call with the exact names then loads the record.
    w.goster(QStringLiteral("ali"), QStringLiteral("veli"));
    EXPECT_TRUE(metin(w, "wogrenci_numarasi").isEmpty());
    w.goster(QStringLiteral("Ali"), QStringLiteral("Veli"));
    EXPECT_EQ(metin(w, "wogrenci_numarasi"), QStringLiteral("21"));
    EXPECT_EQ(metin(w, "wmernis_no"), kTc);
    EXPECT_EQ(metin(w, "CMB_KOORDINATOR_OGRETMEN"), QStringLiteral("Mehmet Yılmaz"));
    EXPECT_TRUE(metin(w, "wmesem_ID").isEmpty());  // not among the columns a load by name shows
}

TEST_F(OgrenciYuklemeTesti, YeniKayitHerSeyiBosaltir)
{
    QVariantMap o = ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    o.insert(QStringLiteral("Ogr_Veli_CepTelefon"), QStringLiteral("0544"));
    o.insert(QStringLiteral("Ogr_Anne_Cep_Telefon"), QStringLiteral("0555"));
    o.insert(QStringLiteral("Ogr_Baba_Cep_Telefon"), QStringLiteral("0566"));
    o.insert(QStringLiteral("Ogr_SigortaYatmayacak"), QStringLiteral("E"));
    // Gives an unticked box, while a cleared window has it ticked, so the reset can be seen.
    o.insert(QStringLiteral("check_ktr"), QStringLiteral("0"));
    o.insert(QStringLiteral("MesemID"), QStringLiteral("M-1"));
    o.insert(QStringLiteral("Ogr_istenayrilis_nedeni"), QStringLiteral("16-Nakil"));
    o.insert(QStringLiteral("ogr_Dusunceler"), QStringLiteral("not"));
    ogrenciEkle(o);
    // The earlier workplace is stored under both the student's number and identity number, and
    // gives the grid one row to lose.
    ogrenciDb().execute(QStringLiteral("INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, "
                                       "ISLETME_ADI, ISE_GIRIS_TARIHI) VALUES ('21', ?, 'Eski', '20230901')"),
                        {kTc});
    ogrenci_bilgi_kayit w;
    numarayiYukle(w, QStringLiteral("21"));
    // These two checks make sure the load really moved the window away from its cleared state;
    // without that the checks after the click would prove nothing.
    ASSERT_FALSE(kontrol<QCheckBox>(w, "Check_cirak")->isChecked());
    ASSERT_EQ(kontrol<grid::SpreadGrid>(w, "SPR_ONCEKI_ISYERI")->maxRows(), 1);

    // Clicks the button instead of calling a method, so its connection is tested too.
    kontrol<QPushButton>(w, "Command1_5")->click();
    for (const char* ad : {"wogrenci_numarasi", "wogrenci_adi", "wogrenci_soyadi", "wmernis_no", "txt_Veli_CepTelefon",
                           "txt_Anne_Cep_Telefon", "txt_Baba_Cep_Telefon", "wmesem_ID", "Txt_Egitim_Sorumlusu"}) {
        SCOPED_TRACE(ad);
        EXPECT_TRUE(metin(w, ad).isEmpty());
    }
    EXPECT_TRUE(kontrol<QPlainTextEdit>(w, "W_Ogr_Dusunceler")->toPlainText().isEmpty());
    // The leaving reason must end with no selection at all, not on the first entry of the list.
    EXPECT_EQ(kontrol<QComboBox>(w, "cmb_ayrilisnedeni")->currentIndex(), -1);
    EXPECT_FALSE(kontrol<QCheckBox>(w, "Chk_Sigorta")->isChecked());
    EXPECT_TRUE(kontrol<QCheckBox>(w, "Check_cirak")->isChecked());
    // The student's lists go with him, so a new record saves none of them.
    EXPECT_EQ(kontrol<grid::SpreadGrid>(w, "SPR_ONCEKI_ISYERI")->maxRows(), 0);
    EXPECT_TRUE(w.YukluTcKimlikNo().isEmpty());
}

// Every box that holds the student's data, whichever table of fields it belongs to, empties on
// a change of the number and on "Yeni Kayıt"; only the number, the MESEM ID and the training
// officer stay on a change of the number. Boxes of the frames shown over the window on demand
// (the sick-visit paper, the bulk age, the number change, the lists) are not the student's.
TEST_F(OgrenciYuklemeTesti, YeniNumaradaVeYeniKayittaOgrencininHicbirKutusuKalmaz)
{
    QVariantMap o = ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    const std::pair<const char*, const char*> sutunlar[] = {
        {"ogr_dogum_tarihi", "05032008"},
        {"ogr_nufus_dogum_tarihi", "05032008"},
        {"ogr_ssk_no", "35012024123456"},
        {"Ogr_Isletme_Saatleri", "09:00-18:00"},
        {"ogr_yasi", "16"},
        {"ogr_sigorta_giris_tarihi", "01092024"},
        {"Ogr_VergiNo", "1234567890"},
        {"ogr_calistigi_isyerinin_adi", "Alfa Yapı"},
        {"ogr_calistigi_ise_giris_tarihi", "02092024"},
        {"ogr_calistigi_isden_ayrilis_tarihi", "30062025"},
        {"Ogr_OKUL_SGK_BASLAMA_TARIHI", "01092024"},
        {"Ogr_OKUL_SGK_BITIS_TARIHI", "30062025"},
        {"ogr_nufus_verilis_tarihi", "01012015"},
        {"Ogr_Mezuniyet_Tarihi", "15062022"},
        {"ogr_adresi1", "Kemeraltı Cd. 7"},
        {"Ogr_Nufus_Baba_Adi", "Hasan"},
        {"MesemID", "M-1"},
        {"ogr_Dusunceler", "not"},
    };
    // Values are read as UTF-8 because some hold Turkish letters; the column names are plain
    // ASCII.
    for (const auto& [sutun, deger] : sutunlar)
        o.insert(QString::fromLatin1(sutun), QString::fromUtf8(deger));
    ogrenciEkle(o);

    // The student's boxes that still hold text, leaving out those that may.
    const auto dolular = [](const ogrenci_bilgi_kayit& w, const QStringList& kalabilir) {
        QStringList dolu;
        // Searches the whole window instead of a fixed list of names, so a box added later is
        // checked without touching this test.
        for (QLineEdit* k : w.findChildren<QLineEdit*>()) {
            // Passes over unnamed boxes and the editors inside combo boxes, which are children of
            // the combo and not fields of their own.
            if (k->objectName().isEmpty() || qobject_cast<QComboBox*>(k->parentWidget()) ||
                kalabilir.contains(k->objectName()) || k->text().isEmpty())
                continue;
            bool panelde = false;
            // Climbs from the box to the window and looks for a hidden frame directly under it.
            // Pages of unselected tabs are hidden too, but their parent is the tab widget's stack,
            // so their boxes are still checked. isHidden() is used because the window is never
            // shown here and isVisible() would be false for everything.
            for (QWidget* ust = k->parentWidget(); ust && ust != &w; ust = ust->parentWidget())
                panelde = panelde || (ust->parentWidget() == &w && ust->isHidden());
            if (!panelde)
                dolu << QStringLiteral("%1 \"%2\"").arg(k->objectName(), k->text());
        }
        return dolu;
    };

    ogrenci_bilgi_kayit w;
    numarayiYukle(w, QStringLiteral("21"));
    // Confirms that the boxes were filled by the load; an emptiness check on boxes that never held
    // text would pass for no reason.
    for (const char* ad : {"wogrenci_dogum_tarihi", "wogrenci_nufus_dogum_tarihi", "ssk1", "ssk2", "ssk3",
                           "TXT_ISLETME_SAATLERI", "wogrenci_sigorta_giris_tarihi", "wmesem_ID"}) {
        SCOPED_TRACE(ad);
        ASSERT_FALSE(metin(w, ad).isEmpty());
    }

    // Only types the new number and loads nothing, so the emptying must come from the change of
    // the box itself.
    yaz(w, "wogrenci_numarasi", QStringLiteral("22"));
    EXPECT_EQ(dolular(w, {QStringLiteral("wogrenci_numarasi"), QStringLiteral("wmesem_ID"),
                          QStringLiteral("Txt_Egitim_Sorumlusu")}),
              QStringList());
    // The list above merely allows this box to keep its text; here it is required to.
    EXPECT_EQ(metin(w, "wmesem_ID"), QStringLiteral("M-1"));

    // Loads the student again, because the change of number has already emptied most boxes and the
    // button needs something to clear.
    numarayiYukle(w, QStringLiteral("21"));
    kontrol<QPushButton>(w, "Command1_5")->click();
    // No exceptions this time: the number, the MESEM ID and the training officer must go as well.
    EXPECT_EQ(dolular(w, {}), QStringList());
}

}  // namespace
}  // namespace nuvri::test::ogrenci
