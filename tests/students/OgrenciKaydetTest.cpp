// The student save through the record window: refusals, the stored row, the coordinators,
// the workplace and duty rows, and a failure that must leave everything as it was.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/records/OgrenciAlanlari.h"
#include "students/records/OgrenciKaydet.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Drives the student save through a real window object: a test fills the controls, clicks the save
// button, then compares the messages shown and the database rows with what it expects. Refusal and
// failure tests take a dump of the database just before the click and require an equal dump after
// it, so a half-done save shows up wherever it wrote. The two plain tests need neither window nor
// database, since they call the functions that turn the screen's values into columns. The
// fixture's workplace and coordinators are shared data that many expected values below rely on.
const QString kTc = QStringLiteral("12345678901");
// Title and text are joined with ": ", the form in which mesajlar() returns a message. Comparing
// it with a one-element list also proves that no other message was shown.
const QString kBasarili = QStringLiteral("Kayıt Başarılı: Öğrenci kaydı başarılı bir şekilde tamamlandı.");

// Adds one workplace and three coordinators on top of the base fixture. The tests refer to them by
// name, so a change here changes expected values further down.
class OgrenciKayitTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        // The address comes back when a stored student of this workplace is shown, and "Veli Usta"
        // is the training officer that a saved student gets from the workplace's row.
        isletmeEkle(QStringLiteral("Alfa Yapı"), QStringLiteral("Kemeraltı Cd. 5"), QStringLiteral("Veli Usta"));
        koordinatorEkle(QStringLiteral("Mehmet"), QStringLiteral("Yılmaz"));
        koordinatorEkle(QStringLiteral("Ayşe"), QStringLiteral("Demir"));
        koordinatorEkle(QStringLiteral("Hasan"), QStringLiteral("Kaya"));
    }

    // click() emits the signal synchronously, so the save and its messages are done when this
    // returns. Answers to questions must therefore be queued before the call.
    void kaydet(ogrenci_bilgi_kayit& w) { kontrol<QPushButton>(w, "Command1_9")->click(); }

    // Reads one column of the student's row. The name is pasted into the SQL because a column name
    // cannot be a bound parameter, while the number is bound. TRIM is needed because the number is
    // stored padded on the left: "15" is kept as eight blanks and 15.
    QVariant sutun(const char* ad, const QString& numara = QStringLiteral("15"))
    {
        return deger(QStringLiteral("SELECT ") + QString::fromLatin1(ad) +
                         QStringLiteral(" FROM OgrenciBilgisi WHERE TRIM(Ogr_Numarasi) = ?"),
                     {numara});
    }
};

TEST_F(OgrenciKayitTesti, YazmaHakkiOlmadanHicbirSeyYazilmaz)
{
    ogrenci_bilgi_kayit w;
    yeniOgrenciYaz(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    // The right is withdrawn after the form is filled, so it is the click on save that meets the
    // refusal.
    oturum().gYazmaHakki = false;
    const QStringList once = dokum();
    kaydet(w);
    EXPECT_EQ(mesajlar(),
              QStringList{QStringLiteral("Uyarı: Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz")});
    EXPECT_EQ(dokum(), once);
}

// Covers the question about an empty workplace and an empty entry date: when it is asked, how it
// is worded, and that the answer decides whether a row is written.
TEST_F(OgrenciKayitTesti, EksikBilgiSorusu)
{
    // With two empty fields the closing sentence is in the plural, with one it is in the singular,
    // so both wordings are spelled out in full.
    const QString ikiSatir = QStringLiteral(
        "Aşağıdaki alanlar boş:\n- İşyeri Adı  alanı boş.\n- İşe Giriş Tarihi  Alanı Boş.\n\n"
        "Bu alanlar boş olarak kaydedilsin mi?");
    const QString isyeriSatiri = QStringLiteral("- İşyeri Adı  alanı boş.\n\nBu alan boş olarak kaydedilsin mi?");
    // In the third case the entry date is empty but the school's SGK date is filled, and that is
    // enough for no question to come. Its queued Yes is then not needed by this question.
    const struct {
        const char* ad;
        QString isletme, giris, okulSgk;
        ui::Answer cevap;
        QString soru;  // empty: no question
        bool kaydedilir;
    } durumlar[] = {
        {"ikisi bos, Hayır", QString(), QString(), QString(), ui::Answer::No, ikiSatir, false},
        {"isyeri bos, Evet", QString(), QStringLiteral("15.09.2024"), QString(), ui::Answer::Yes, isyeriSatiri, true},
        {"okul SGK tarihi giriş yerine geçer", QStringLiteral("Alfa Yapı"), QString(), QStringLiteral("01.09.2024"),
         ui::Answer::Yes, QString(), true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The cases share one student, so a row left by the second case would make the third
        // case's count 1 even if its save wrote nothing.
        ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
        m_diyalog.clear();
        ogrenci_bilgi_kayit w;
        yeniOgrenciYaz(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
        // These three writes must follow yeniOgrenciYaz, which fills in a workplace and an entry
        // date of its own. Written earlier, the empty values would be replaced and the question
        // would not come.
        kontrol<QComboBox>(w, "Combo3")->setCurrentText(d.isletme);
        yaz(w, "wogrenci_ise_giris_tarihi", d.giris);
        yaz(w, "TXT_OKUL_SGK_TARIHI_0", d.okulSgk);
        m_diyalog.queueAnswer(d.cevap);
        kaydet(w);
        if (d.soru.isEmpty()) {
            // Messages as such are allowed here, because a completed save reports its success.
            // What must be absent is one with the question's title.
            for (const auto& m : m_diyalog.messages())
                EXPECT_NE(m.message.title, QStringLiteral("Eksik Bilgi Uyarısı"));
        } else {
            // The question is looked for in first place, since a Yes lets the save go on and show
            // further messages after it.
            const ui::Message& soru = m_diyalog.messages().first().message;
            EXPECT_EQ(soru.title, QStringLiteral("Eksik Bilgi Uyarısı"));
            EXPECT_EQ(soru.text, d.soru);
            EXPECT_EQ(soru.buttons, ui::Buttons::YesNo);
            EXPECT_EQ(soru.defaultButton, 2);
        }
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")), d.kaydedilir ? 1 : 0);
    }
}

// Each case must be refused with one exact message, put the focus on the box to correct, and leave
// the database as it was.
TEST_F(OgrenciKayitTesti, NumaraAdSinifVeTcDenetimleri)
{
    // The last two cases of the table run into these rows. Typing 12, Can, Er and kTc matches this
    // student in all but the number, and is still refused as a number used by someone else.
    ogrenciEkle(ogrenci(QStringLiteral("0012"), QStringLiteral("Can"), QStringLiteral("Er"), kTc));
    ogrenciEkle(ogrenci(QStringLiteral("15"), QStringLiteral("Ece"), QStringLiteral("Su"), QStringLiteral("22222222222")));
    const QString yapilamadi = QStringLiteral("Kayıt İşlemi Yapılamadı.\n\n");
    // The first two cases type kTc, which already belongs to Can Er, yet expect the message about
    // the name or the class. Those checks therefore come before the ones on the identity number.
    // The surname stands last with a default value, so that only the case that needs "Er" has to
    // give it.
    const struct {
        const char* ad;
        QString numara, adi, sinif, tc;
        QString mesaj;
        const char* odak;
        QString soyadi = QStringLiteral("Veli");
    } durumlar[] = {
        {"ad bos", QStringLiteral("15"), QString(), QStringLiteral("11A"), kTc,
         QStringLiteral("Öğrenci Numarası, Adı ve Soyadı boş girilemez. Lütfen ilgili yerleri doldurunuz."),
         "wogrenci_adi"},
        {"sinif bos", QStringLiteral("15"), QStringLiteral("Ali"), QString(), kTc,
         QStringLiteral("Öğrenci Sınıfı boş girilemez. Lütfen ilgili yerleri doldurunuz."), "CMB_sinifi"},
        {"tc bos", QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("11A"), QString(),
         yapilamadi + QStringLiteral("Lütfen Öğrenci T.C. Kimlik Numarasını Giriniz.\n\n"), "wmernis_no"},
        {"tc kisa", QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("11A"), QStringLiteral("12345"),
         yapilamadi + QStringLiteral("Lütfen Öğrenci T.C. Kimlik Numarasını 11 Hane Giriniz Giriniz.\n\n"), "wmernis_no"},
        {"tc harf", QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("11A"), QStringLiteral("abcdefghijk"),
         yapilamadi + QStringLiteral("T.C. Kimlik Numarası yalnızca rakamlardan oluşur. Lütfen 11 haneli numarayı "
                                     "giriniz.\n\n"),
         "wmernis_no"},
        // 12 is not 0012: the number is text.
        {"tc baska numarada", QStringLiteral("12"), QStringLiteral("Can"), QStringLiteral("11A"), kTc,
         yapilamadi + QStringLiteral("\nGirdiğiniz T.C. Kimlik Numarası; \n\n0012 Numaralı, \n\nCan Er İsimli \n\n"
                                     "Öğrencide Kullanılmış.\n\n"),
         "wmernis_no", QStringLiteral("Er")},
        {"tc ayni numara baska ad", QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("11A"),
         QStringLiteral("22222222222"),
         yapilamadi + QStringLiteral("\nGirdiğiniz T.C. Kimlik Numarası; \n\n15 Numaralı, \n\nEce Su İsimli \n\n"
                                     "Öğrencide Kullanılmış.\n\n"),
         "wmernis_no"},
    };
    // One dump serves the whole loop, because no case may change anything. A case that did write
    // would also make the later ones fail.
    const QStringList once = dokum();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        m_diyalog.clear();
        ogrenci_bilgi_kayit w;
        yeniOgrenciYaz(w, d.numara, d.adi, d.soyadi, d.tc);
        // The class is set after the general filling, which has no parameter for it and would
        // otherwise decide it.
        kontrol<QComboBox>(w, "CMB_sinifi")->setCurrentText(d.sinif);
        kaydet(w);
        // A single message means that the save stops at the first check that fails. The assertion
        // also guards lastMessage() below against an empty list.
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_EQ(m_diyalog.lastMessage().message.text, d.mesaj);
        EXPECT_TRUE(m_diyalog.lastMessage().message.title.isEmpty());
        // The window is not shown in this test. focusWidget() still names the child that last got
        // setFocus(), so the target can be read without real keyboard focus.
        ASSERT_NE(w.focusWidget(), nullptr);
        EXPECT_EQ(w.focusWidget()->objectName(), QString::fromLatin1(d.odak));
        EXPECT_EQ(dokum(), once);
    }
}

// A row is recognised by number and name together. The same pair updates the row, even though its
// identity number is already on record, while the same number with another name adds a second row.
TEST_F(OgrenciKayitTesti, KendiTcNumarasiylaGuncellenirAyniNumaraBaskaAdlaIkinciSatirOlur)
{
    // Stored in the padded form that the save itself writes, so that the typed "15" has to be
    // matched with it.
    ogrenciEkle(ogrenci(QStringLiteral("        15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc));
    {
        ogrenci_bilgi_kayit w;
        yeniOgrenciYaz(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
        yaz(w, "wogrenci_yasi", QStringLiteral("17"));
        kaydet(w);
        EXPECT_EQ(mesajlar(), QStringList{kBasarili});
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")), 1);
        // The count of 1 alone would also hold if nothing had been written. The new age shows that
        // the existing row was updated.
        EXPECT_EQ(sutun("ogr_yasi"), QStringLiteral("17"));
    }
    m_diyalog.clear();
    ogrenci_bilgi_kayit w;
    // The second student needs an identity number of her own, because kTc now belongs to Ali and
    // would be refused.
    yeniOgrenciYaz(w, QStringLiteral("15"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("33333333333"));
    kaydet(w);
    EXPECT_EQ(mesajlar(), QStringList{kBasarili});
    // The padded number is compared without TRIM, so both rows must hold exactly this form.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE Ogr_Numarasi = '        15'")), 2);
}

TEST_F(OgrenciKayitTesti, SaklananDegerler)
{
    ogrenci_bilgi_kayit w;
    yeniOgrenciYaz(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    // Only this one of the two birth dates is typed here, yet both columns are expected to hold
    // it, as eight digits without the dots.
    yaz(w, "wogrenci_nufus_dogum_tarihi", QStringLiteral("05.03.2008"));
    // The three parts are trimmed and joined into one column: 3501, 2024 and " 1234 " give
    // 350120241234.
    yaz(w, "ssk1", QStringLiteral("3501"));
    yaz(w, "ssk2", QStringLiteral("2024"));
    yaz(w, "ssk3", QStringLiteral(" 1234 "));
    // A list without a selection has index -1 and is stored as 0, while index 2 below is stored as
    // 2.
    kontrol<QComboBox>(w, "uyruk")->setCurrentIndex(-1);
    kontrol<QComboBox>(w, "cinsiyet")->setCurrentIndex(2);
    kontrol<QCheckBox>(w, "Check_cirak")->setChecked(true);
    kaydet(w);
    ASSERT_EQ(mesajlar(), QStringList{kBasarili});
    EXPECT_EQ(sutun("Ogr_Numarasi"), QStringLiteral("        15"));
    EXPECT_EQ(sutun("ogr_dogum_tarihi"), QStringLiteral("05032008"));
    EXPECT_EQ(sutun("ogr_nufus_dogum_tarihi"), QStringLiteral("05032008"));
    EXPECT_EQ(sutun("ogr_nufus_uyrugu").toString(), QStringLiteral("0"));
    EXPECT_EQ(sutun("ogr_nufus_cinsiyeti").toString(), QStringLiteral("2"));
    // Nothing in this test sets the working hours, the insurance flag or the entry date. The
    // values expected for them are those present once yeniOgrenciYaz has filled the window.
    EXPECT_EQ(sutun("Ogr_Isletme_Saatleri"), QStringLiteral("08:30-17:30"));
    EXPECT_EQ(sutun("ogr_ssk_no"), QStringLiteral("350120241234"));
    EXPECT_EQ(sutun("check_ktr"), QStringLiteral("1"));
    EXPECT_EQ(sutun("Ogr_SigortaYatmayacak"), QStringLiteral("H"));
    EXPECT_EQ(sutun("ogr_calistigi_ise_giris_tarihi"), QStringLiteral("15092024"));
    // The training officer comes from the workplace's own row.
    EXPECT_EQ(sutun("Ogr_EgitimSorumlusu"), QStringLiteral("Veli Usta"));
    EXPECT_EQ(sutun("Ogr_EgitimSorumlusu_CepTel"), QStringLiteral("0532 111 22 33"));
    // The save never touches the insurance rows.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")), 0);
}

// Uses no fixture, because the functions work on a plain OgrenciEkrani value.
TEST(OgrenciSutunlari, DogumTarihleriBirbirininYerineGecerSonOncekiIsyeriEnGecCikistir)
{
    OgrenciEkrani e;
    e.nufusDogumTarihi = QStringLiteral("05.03.2008");
    QHash<QString, QVariant> d = OgrenciSutunDegerleri(e);
    EXPECT_EQ(d.value(QStringLiteral("ogr_dogum_tarihi")), QStringLiteral("05032008"));
    EXPECT_EQ(d.value(QStringLiteral("ogr_nufus_dogum_tarihi")), QStringLiteral("05032008"));

    // A tie goes to the later row, whatever separator the date was typed with.
    e.oncekiIsyerleri = {{QStringLiteral("Alfa"), QStringLiteral("01.09.2022"), QStringLiteral("15.06.2023")},
                         {QStringLiteral("Beta"), QStringLiteral("01.02.2023"), QStringLiteral("15/06/2023")},
                         {QStringLiteral("Gama"), QStringLiteral("01.01.2020"), QString()}};
    // The result is an index counted from 0, so 1 is Beta. Alfa and Beta left on the same day, and
    // Gama, which has no exit date, does not take part.
    EXPECT_EQ(SonOncekiIsyeri(e.oncekiIsyerleri), 1);
    d = OgrenciSutunDegerleri(e);
    EXPECT_EQ(d.value(QStringLiteral("Ogr_onceki_isyeri")), QStringLiteral("Beta"));
    EXPECT_EQ(d.value(QStringLiteral("Ogr_onceki_ise_giris_tarihi")), QStringLiteral("01022023"));
    // "yok" is no date, so no row qualifies and the column stays empty, although the row has a
    // workplace name.
    e.oncekiIsyerleri = {{QStringLiteral("Gama"), QString(), QStringLiteral("yok")}};
    EXPECT_EQ(OgrenciSutunDegerleri(e).value(QStringLiteral("Ogr_onceki_isyeri")), QString());
}

// The saved columns come in the window's order, so that a message names the fields as the clerk
// meets them: the number, class, field, branch and coordinator first, then the boxes' columns in
// the order of their boxes (a column by its first box, its name in any letter case), the others
// after, and the extra coordinators last.
TEST(OgrenciSutunlari, KaydedilenSutunlarPencereninSirasiyla)
{
    const std::vector<OgrenciMetinAlani>& kutular = OgrenciMetinAlanlari();
    // Written in lower case because the lookup below lowers the column name before it searches
    // this list.
    const QStringList onceler{QStringLiteral("ogr_numarasi"), QStringLiteral("ogr_sinif"),
                              QStringLiteral("ogr_bolum_adi"), QStringLiteral("ogr_dali"),
                              QStringLiteral("ogr_koordinator_ogretmen")};
    // Gives a column its rank: 0 to 4 for the leading columns, 1000 plus the index for the boxes,
    // 2000 for the rest. So ogr_dali gets 3 and the box at index 7 gets 1007. The boxes are
    // searched first, from the front, so a column with two boxes takes the rank of the first. The
    // scheme holds for up to 1000 boxes.
    const auto sirasi = [&](const QString& sutun) {
        for (size_t i = 0; i < kutular.size(); ++i)
            if (kutular[i].sutun.compare(sutun, Qt::CaseInsensitive) == 0)
                return int(i) + 1000;
        const qsizetype once = onceler.indexOf(sutun.toLower());
        return once >= 0 ? int(once) : 2000;
    };
    OgrenciEkrani e;
    e.numara = QStringLiteral("15");
    e.koordinator = QStringLiteral("Mehmet Yılmaz");
    const SutunDegerleri sutunlar = OgrenciKayitSutunlari(e);
    // Keeps the checks below from passing on a nearly empty list, and back() from being called on
    // an empty one.
    ASSERT_GT(sutunlar.size(), size_t(20));
    EXPECT_EQ(sutunlar.back().first, kAtananKoordinatorAlani);
    int onceki = -1;
    // The last entry is left out, as it was checked above. Equal ranks are allowed because the
    // remaining columns share 2000 and have no fixed order among themselves.
    for (size_t i = 0; i + 1 < sutunlar.size(); ++i) {
        SCOPED_TRACE(sutunlar[i].first.toStdString());
        EXPECT_LE(onceki, sirasi(sutunlar[i].first));
        onceki = sirasi(sutunlar[i].first);
    }
    // The loop would also pass if the number column were missing, so its place at the front is
    // checked separately.
    EXPECT_EQ(sutunlar.front().first.toLower(), QStringLiteral("ogr_numarasi"));
}

TEST_F(OgrenciKayitTesti, KutularSutunlarindanUzunYaziAlmaz)
{
    ogrenci_bilgi_kayit w;
    // The civil registry's volume number may be typed up to what its column holds.
    auto* cilt = kontrol<QLineEdit>(w, "wOgrenci_Nufus_cilt_no");
    // setText() cuts the text at the box's maximum length, so 30 characters come back as 10.
    cilt->setText(QString(30, u'9'));
    EXPECT_EQ(cilt->text().size(), 10);
    EXPECT_EQ(kontrol<QComboBox>(w, "Combo3")->lineEdit()->maxLength(), 150);
    EXPECT_EQ(kontrol<QLineEdit>(w, "TXT_MEZUNIYETTARIH")->maxLength(), 50);  // a date box shows 10 for 8 stored
}

TEST_F(OgrenciKayitTesti, HataliTarihKutusuAdiylaReddedilir)
{
    ogrenci_bilgi_kayit w;
    yeniOgrenciYaz(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    // February has no 31st day. The date is set after the valid filling, which leaves it as the
    // one reason to refuse.
    yaz(w, "wOgrenci_Nufus_verilis_tarihi", QStringLiteral("31.02.2023"));
    const QStringList once = dokum();
    kaydet(w);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Uyarı"));
    // Only this part of the message is fixed. It names the box by its label on the window and
    // repeats the text as typed.
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(
        QStringLiteral("\"Veriliş Tarihi\" alanındaki tarih geçersiz: 31.02.2023")));
    EXPECT_EQ(w.focusWidget()->objectName(), QStringLiteral("wOgrenci_Nufus_verilis_tarihi"));
    EXPECT_EQ(dokum(), once);
}

// The number of names in the grid decides where the coordinator is stored: with none the column
// takes the list's choice, with one it takes that name, and with two it stays empty and the names
// go to TblAtananKoord.
TEST_F(OgrenciKayitTesti, KoordinatorSayisinaGoreSaklanir)
{
    atananKoordinatorEkle(QStringLiteral("15"), QStringLiteral("Eski Öğretmen"));  // a lone leftover row
    // The cases run on the same student in the same database, so each save after the first meets
    // what the previous one left. The first one must also remove the leftover row, as it expects
    // 0.
    const struct {
        const char* ad;
        QStringList atananlar;
        QString koordinator, ogretmenAdi;
        int satir;
        bool acik;
    } durumlar[] = {
        {"hic", {}, QStringLiteral("Mehmet Yılmaz"), QStringLiteral("Mehmet"), 0, true},
        {"bir", {QStringLiteral("Ayşe Demir")}, QStringLiteral("Ayşe Demir"), QStringLiteral("Mehmet"), 0, true},
        {"iki", {QStringLiteral("Ayşe Demir"), QStringLiteral("Hasan Kaya")}, QString(), QString(), 2, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        m_diyalog.clear();
        ogrenci_bilgi_kayit w;
        yeniOgrenciYaz(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
        // The same choice is made in each case, so that differences in the result come from the
        // grid.
        kontrol<QComboBox>(w, "CMB_KOORDINATOR_OGRETMEN")->setCurrentText(QStringLiteral("Mehmet Yılmaz"));
        auto* izgara = kontrol<grid::SpreadGrid>(w, "spKoord");
        // The grid counts rows and columns from 1 and the list from 0, so the first name goes to
        // row 1. A size of 0 leaves the grid empty for the first case.
        izgara->setMaxRows(static_cast<int>(d.atananlar.size()));
        for (int i = 0; i < d.atananlar.size(); ++i)
            izgara->setText(i + 1, 1, d.atananlar.at(i));
        kaydet(w);
        ASSERT_EQ(mesajlar(), QStringList{kBasarili});
        EXPECT_EQ(sutun("Ogr_Koordinator_Ogretmen"), d.koordinator);
        EXPECT_EQ(sutun("Ogr_Ogretmen_Adi"), d.ogretmenAdi);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TblAtananKoord")), d.satir);
        EXPECT_EQ(kontrol<QComboBox>(w, "CMB_KOORDINATOR_OGRETMEN")->isEnabled(), d.acik);
        if (d.satir == 2) {
            // With two coordinators the disabled list shows this note in place of a name.
            EXPECT_EQ(metin(w, "CMB_KOORDINATOR_OGRETMEN"), QStringLiteral("birden fazla koord.öğr.atanmış."));
        }
    }
    // The teacher of the first save and the new workplace got their empty duty row.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = 'Mehmet' AND "
                                  "KG_Soyadi = 'Yılmaz' AND KG_Isletme_Adi = 'Alfa Yapı' AND KG_Program_Saati1 = "
                                  "'000000000000000' AND KG_Program_Saati7 = '000000000000000'")),
              1);
}

TEST_F(OgrenciKayitTesti, YeniIsyeriSatiriVeDegisenIsyeriIcinGorevSatiri)
{
    QVariantMap kayitli = ogrenci(QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    kayitli.insert(QStringLiteral("Ogr_Ogretmen_Adi"), QStringLiteral("Mehmet"));
    kayitli.insert(QStringLiteral("Ogr_Ogretmen_Soyadi"), QStringLiteral("Yılmaz"));
    kayitli.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
    kayitli.insert(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("15092024"));
    ogrenciEkle(kayitli);

    ogrenci_bilgi_kayit w;
    yaz(w, "wogrenci_numarasi", QStringLiteral("15"));
    // OgrencileriGoster takes the number by reference and writes the padded form back, hence a
    // variable and not a literal.
    QString numara = QStringLiteral("15");
    w.OgrencileriGoster(numara);
    EXPECT_EQ(numara, QStringLiteral("        15"));
    // The first name and surname were stored in separate columns, and the box shows them joined
    // with a blank.
    EXPECT_EQ(metin(w, "CMB_KOORDINATOR_OGRETMEN"), QStringLiteral("Mehmet Yılmaz"));
    EXPECT_EQ(metin(w, "isyeri_adresi1"), QStringLiteral("Kemeraltı Cd. 5"));

    const QString uzunAdres = QString(120, u'a');
    kontrol<QComboBox>(w, "Combo3")->setCurrentText(QStringLiteral("Beta Ltd"));
    // setCurrentText() does not emit the activated signal that a user's choice does, so the
    // handler is called directly. As "Beta Ltd" is not on record, it opens the workplace boxes for
    // typing.
    w.IsletmeSecildi(true);
    EXPECT_FALSE(kontrol<QLineEdit>(w, "isyeri_adresi1")->isReadOnly());
    yaz(w, "isyeri_adresi1", uzunAdres);
    yaz(w, "Txt_Egitim_Sorumlusu", QStringLiteral("Ahmet Usta"));
    kaydet(w);
    ASSERT_EQ(mesajlar(), QStringList{kBasarili});
    // An address longer than the column is cut and not refused: of the 120 characters typed, the
    // first 100 are stored.
    EXPECT_EQ(deger(QStringLiteral("SELECT K_Adresi1 FROM isletme_Bilgisi WHERE K_Adi = 'Beta Ltd'")), uzunAdres.left(100));
    EXPECT_EQ(deger(QStringLiteral("SELECT K_egitim_Sorumlusu FROM isletme_Bilgisi WHERE K_Adi = 'Beta Ltd'")),
              QStringLiteral("Ahmet Usta"));
    // The save has created the workplace's row, so its boxes are locked again as for a recorded
    // workplace.
    EXPECT_TRUE(kontrol<QLineEdit>(w, "isyeri_adresi1")->isReadOnly());
    EXPECT_TRUE(kontrol<QLineEdit>(w, "Txt_Egitim_Sorumlusu")->isReadOnly());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = 'Mehmet' AND "
                                  "KG_Isletme_Adi = 'Beta Ltd'")),
              1);
}

TEST_F(OgrenciKayitTesti, YazilanIsyeriKayitliIsletmeyiTurkceHarfBuyukluguGozetmedenBulur)
{
    // The workplace names' unique key compares in Turkish without regard to letter case: a name
    // typed so must find the recorded workplace (a second row would break the key and the save).
    const struct {
        const char* kayitli;
        const char* yazilan;
        int satir; // workplace rows of the two spellings afterwards
    } durumlar[] = {
        {"YILDIZ OTO", "Yıldız oto", 1},
        {"İNCE USTA", "ince usta", 1},  // i and İ are a pair
        {"IŞIK LTD", "  ışık ltd ", 1}, // ı and I are a pair; blanks around do not count
        {"İPEK HALI", "Ipek halı", 2},  // I is not İ: another workplace
    };
    int no = 20;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        const QString kayitli = QString::fromUtf8(d.kayitli);
        const QString yazilan = QString::fromUtf8(d.yazilan);
        isletmeEkle(kayitli, QStringLiteral("Liman Cd. 1"), QStringLiteral("Kayıtlı Usta"));
        m_diyalog.clear();
        const QString numara = QString::number(++no);
        ogrenci_bilgi_kayit w;
        // The counter gives 21 to 24, so each case has its own student. Two digits after the nine
        // fixed ones make an identity number of the required 11, for example 12345678921.
        yeniOgrenciYaz(w, numara, QStringLiteral("Ali"), QStringLiteral("Veli"),
                       QStringLiteral("123456789%1").arg(no));
        kontrol<QComboBox>(w, "Combo3")->setCurrentText(yazilan);
        w.IsletmeSecildi(true);
        // Differs from the officer on record, so that the value stored with the student tells
        // which workplace row was used.
        yaz(w, "Txt_Egitim_Sorumlusu", QStringLiteral("Yazılan Usta"));
        kaydet(w);
        EXPECT_EQ(mesajlar(), QStringList{kBasarili});
        // Both spellings are counted: a name that was found leaves the recorded row alone, while
        // "Ipek halı" adds its own row next to "İPEK HALI".
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi WHERE K_Adi IN (?, ?)"),
                       {kayitli, yazilan.trimmed()}),
                  d.satir);
        // The student's row keeps the spelling that was typed, without the outer blanks, even
        // where the workplace was found under another one.
        EXPECT_EQ(sutun("ogr_calistigi_isyerinin_adi", numara), yazilan.trimmed());
        EXPECT_EQ(sutun("Ogr_EgitimSorumlusu", numara),
                  d.satir == 1 ? QStringLiteral("Kayıtlı Usta") : QStringLiteral("Yazılan Usta"));
    }
}

TEST_F(OgrenciKayitTesti, SonAdimdakiHataHicbirSeyBirakmazBasariMesajiGostermez)
{
    // Two assigned rows give the dump something that an incomplete save could lose.
    atananKoordinatorEkle(QStringLiteral("15"), QStringLiteral("Eski Öğretmen"));
    atananKoordinatorEkle(QStringLiteral("15"), QStringLiteral("Başka Öğretmen"));
    // The duty row is the save's last write; the database refuses it.
    ogrenciDb().execute(QStringLiteral("CREATE TRIGGER gorev_reddi BEFORE INSERT ON Koord_GorevGiris_Cizelgesi "
                                       "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    const QStringList once = dokum();
    ogrenci_bilgi_kayit w;
    yeniOgrenciYaz(w, QStringLiteral("15"), QStringLiteral("Ali"), QStringLiteral("Veli"), kTc);
    // A workplace not on record and a chosen teacher make the save write to several tables before
    // it reaches the duty row.
    kontrol<QComboBox>(w, "Combo3")->setCurrentText(QStringLiteral("Beta Ltd"));
    kontrol<QComboBox>(w, "CMB_KOORDINATOR_OGRETMEN")->setCurrentText(QStringLiteral("Mehmet Yılmaz"));
    kaydet(w);
    // One message in total means that the success message was not shown before or after the error.
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Genel HATA"));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("Öğrenci Kayıt")));
    EXPECT_EQ(dokum(), once);
}

}  // namespace
}  // namespace nuvri::test::ogrenci
