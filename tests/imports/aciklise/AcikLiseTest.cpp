// The open-high-school import over Jet files the test writes: school, year and term lists,
// the 43 grid columns, the save with its refusals, and what is refused without a change.
#include "tests/imports/ImportsTestSupport.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "imports/aciklise/AcikLiseAktarimi.h"
#include "imports/aciklise/AcikLisePencereleri.h"
#include "imports/aciklise/Frm_AcikLisedenOgrenciAl.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/support/JetYazici.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

namespace nuvri::test {
namespace {

using namespace nuvri::aciklise;

// A cell without a value. The identity table also has a cell with empty text, so both kinds of
// blank reach the import.
QVariant yok()
{
    return QVariant();
}

// Every column is written as text of size 60, dates and codes included. The values of each row
// must follow the order of sutunlar, as nothing but the position links them.
JetTablosuYazimi tablo(const QString& ad, const QStringList& sutunlar,
                       const std::vector<QVariantList>& satirlar)
{
    JetTablosuYazimi t;
    t.ad = ad;
    for (const QString& s : sutunlar)
        t.sutunlar.push_back({s, JetTuru::Metin, 60});
    t.satirlar = satirlar;
    return t;
}

// Lays out a source folder as the import reads it: the school names in one file, and the students
// of a school and year in another. Tests may damage, rewrite or delete these files, because SetUp
// writes them anew in the temporary folder for each test.
class AcikLiseTesti : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        // This opens the year database, so it has to come before gOgrenciDb is dereferenced below.
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"),
                  QStringLiteral("2023-2024"));
        // Done at both ends of a test, so the registration made by PencereKayitli does not carry
        // over to another one.
        PencereKayitlariniTemizle();
        db::Database& yil = *acikVeritabanlari().gOgrenciDb;
        // Targets this year's layout may lack, so that their rules can be seen.
        for (const auto& [ad, boy] :
             {std::pair{"Ogr_Cinsiyeti", 1}, std::pair{"Ogr_Dogum_Tarihi", 8},
              std::pair{"Ogr_Nufus_Cinsiyeti", 10}, std::pair{"Ogr_Adresi1", 255}}) {
            // A column that the layout already has keeps its own size; the size in the list counts
            // only for a column added here.
            if (!yil.fieldExists(QStringLiteral("OgrenciBilgisi"), QLatin1String(ad))) {
                db::FieldDef f;
                f.name = QLatin1String(ad);
                f.size = boy;
                yil.addField(QStringLiteral("OgrenciBilgisi"), f);
            }
        }
        m_klasor = m_tmp.file(QStringLiteral("Açık Lise"));
        // The names are deliberately out of alphabetical order. The list test expects Zafer,
        // Atatürk, Çınar, so sorting them would be noticed.
        jet4DosyasiYaz(m_klasor + QStringLiteral("/Data/Sabit.Mdb"),
                       {tablo(QStringLiteral("SabitBilgiler"), {QStringLiteral("OkulAdi")},
                              {{QStringLiteral("Zafer Açık Lisesi")},
                               {QStringLiteral("Atatürk Açık Lisesi")},
                               {QStringLiteral("Çınar Açık Lisesi")}})});
        // The folder 2 belongs to the second school of the list, which has index 1 in the window
        // and in AcikLiseOgrenciDosyasi.
        m_ogrenciDosyasi = m_klasor + QStringLiteral("/Data/2/2023-2024/Ogrenci.Mdb");
        ogrenciDosyasiYaz(QStringLiteral("11111111110"));
    }
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        // The base class closes the databases and resets the session, so it goes last.
        IceAktarimTesti::TearDown();
    }

    // Writes the student file with its four tables. ilkTc goes into both the student and the
    // identity table, so the first student keeps a matching identity row whatever number is
    // passed. A window already open sees a rewritten file only after AcikLiseOgrencileriGoster
    // runs again.
    void ogrenciDosyasiYaz(const QString& ilkTc)
    {
        // Thirteen columns; every student row below must hold thirteen values in this order.
        const QStringList ogrenciSutunlari{
            QStringLiteral("Numara"),   QStringLiteral("Donem"),   QStringLiteral("TCKimlikNo"),
            QStringLiteral("AlanKodu"), QStringLiteral("DalKodu"), QStringLiteral("Adi"),
            QStringLiteral("Soyadi"),   QStringLiteral("Sinif"),   QStringLiteral("Adres1"),
            QStringLiteral("Adres3"),   QStringLiteral("Telefon"), QStringLiteral("CepTelefon"),
            QStringLiteral("EMail")};
        // 53 characters, more than the import takes over: the grid is expected to show the first
        // 39, up to "No 12".
        const QString uzunAdres =
            QStringLiteral("Cumhuriyet Mahallesi Gazi Bulvarı No 12 Kat 3 Daire 7");
        // Each student stands for a case. 0123 has every value, with blanks around class and
        // e-mail to be trimmed. 0456 has a branch code that its field lacks and no identity row.
        // 0789 has neither field nor branch. 0999 brings the other gender code. 0500 belongs to
        // term 2023-1 and must not appear when 2023-2 is shown.
        std::vector<QVariantList> ogrenciler = {
            {QStringLiteral("0123"), QStringLiteral("2023-2"), ilkTc, QStringLiteral("12"),
             QStringLiteral("3"), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"),
             QStringLiteral(" 10-A-Bil "), uzunAdres, QStringLiteral("Çankaya Semti Uzun Adı Olan"),
             QStringLiteral("03124567890"), QStringLiteral("5551234"),
             QStringLiteral(" ayse@ornek.tr ")},
            {QStringLiteral("0456"), QStringLiteral("2023-2"), QStringLiteral("22222222220"),
             QStringLiteral("7"), QStringLiteral("99"), QStringLiteral("Mehmet"),
             QStringLiteral("Öztürk"), QStringLiteral("11B"), yok(), yok(), yok(),
             QStringLiteral("05321234567"), yok()},
            {QStringLiteral("0789"), QStringLiteral("2023-2"), QStringLiteral("33333333330"), yok(),
             yok(), QStringLiteral("Zeynep"), QStringLiteral("Kaya"), QStringLiteral("12C"), yok(),
             yok(), yok(), yok(), yok()},
            {QStringLiteral("0999"), QStringLiteral("2023-2"), QStringLiteral("44444444440"), yok(),
             yok(), QStringLiteral("Ali"), QStringLiteral("Demir"), QStringLiteral("9A"), yok(),
             yok(), yok(), yok(), yok()},
            {QStringLiteral("0500"), QStringLiteral("2023-1"), QStringLiteral("55555555550"), yok(),
             yok(), QStringLiteral("Eski"), QStringLiteral("Dönem"), QStringLiteral("9A"), yok(),
             yok(), yok(), yok(), yok()},
        };
        const QStringList nufusSutunlari{QStringLiteral("TCKimlikNo"),
                                         QStringLiteral("DogumTarihi"), QStringLiteral("Cinsiyeti"),
                                         QStringLiteral("BabaAdi"),
                                         QStringLiteral("VerilisTarihi")};
        // There is no row for 22222222220, so Mehmet's birth date and gender must come out empty.
        // Zeynep has a row whose gender is empty text, which must not become a code on saving.
        std::vector<QVariantList> nufus = {
            {ilkTc, QStringLiteral("01.02.2007"), QStringLiteral("1"), QStringLiteral("Hasan"),
             QStringLiteral("15.06.2015")},
            {QStringLiteral("33333333330"), QStringLiteral("03.04.2006"), QStringLiteral(""),
             QStringLiteral("Veli"), yok()},
            {QStringLiteral("44444444440"), QStringLiteral("05.06.2005"), QStringLiteral("2"),
             yok(), yok()},
        };
        // Branch code 3 exists under both fields, so a branch can be found only by field and
        // branch code together: 12 and 3 give "Web Programcılığı", while 7 and 99 give nothing.
        jet4DosyasiYaz(m_ogrenciDosyasi,
                       {tablo(QStringLiteral("Ogrenci"), ogrenciSutunlari, ogrenciler),
                        tablo(QStringLiteral("Nufus"), nufusSutunlari, nufus),
                        tablo(QStringLiteral("Alanlar"),
                              {QStringLiteral("AlanKodu"), QStringLiteral("AlanAdi")},
                              {{QStringLiteral("12"), QStringLiteral("Bilişim Teknolojileri")},
                               {QStringLiteral("7"), QStringLiteral("Muhasebe ve Finansman")}}),
                        tablo(QStringLiteral("Dallar"),
                              {QStringLiteral("AlanKodu"), QStringLiteral("DalKodu"),
                               QStringLiteral("DalAdi")},
                              {{QStringLiteral("12"), QStringLiteral("3"),
                                QStringLiteral(" Web Programcılığı ")},
                               {QStringLiteral("7"), QStringLiteral("3"),
                                QStringLiteral("Başka Alanın Dalı")}})});
    }

    // The window with folder, school 2, year and term chosen and the students shown.
    std::unique_ptr<Frm_AcikLisedenOgrenciAl> gosterilmis()
    {
        auto p = std::make_unique<Frm_AcikLisedenOgrenciAl>();
        // The order matters. The school list is read from a file in the folder, and the terms come
        // from the student file, whose path needs folder, school and year. The students can be
        // shown only when school, year and term are all chosen.
        p->PathDir_Change(m_klasor);
        p->OkulListesiDoldur();
        p->CmbOkul()->setCurrentIndex(1);
        p->CmbDersYili()->setCurrentText(QStringLiteral("2023-2024"));
        p->DonemListesiDoldur();
        p->CmbDonemler()->setCurrentText(QStringLiteral("2023-2"));
        p->AcikLiseOgrencileriGoster();
        return p;
    }

    // Fetched at each call instead of being kept, since ogrenciler() calls VeritabaniAc before it
    // reads.
    db::Database& yil() { return *acikVeritabanlari().gOgrenciDb; }
    QStringList ogrenciler()
    {
        VeritabaniAc();
        // The gender is read twice. satirlar gives "" for both Null and empty text, so the last
        // column spells out Null as "NULL" and shows which of the two was saved.
        return satirlar(
            yil(),
            QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Cinsiyeti, "
                           "Ogr_Nufus_Cinsiyeti, Ogr_Dogum_Tarihi, Ogr_TelAlanKodu, Ogr_Telefon, "
                           "Ogr_CepTelAlanKodu, Ogr_CepTel, Ogr_Semt, Ogr_Adresi1, Ogr_Bolum_Adi, "
                           "Ogr_Dali, Ogr_EPosta, coalesce(Ogr_Cinsiyeti, 'NULL') "
                           "FROM OgrenciBilgisi ORDER BY Ogr_Numarasi"));
    }
    // The cells of one column from top to bottom. Grid rows count from 1, so maxRows() is itself a
    // valid row, and an empty grid gives an empty list.
    static QStringList sutun(const grid::SpreadGrid& g, int kolon)
    {
        QStringList liste;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            liste << g.text(satir, kolon);
        return liste;
    }

    QString m_klasor;
    // Must equal the path that AcikLiseOgrenciDosyasi builds for school index 1 and 2023-2024; the
    // first test checks this.
    QString m_ogrenciDosyasi;
};

TEST_F(AcikLiseTesti, OkulYilVeDonemListeleri)
{
    EXPECT_EQ(
        AcikLiseOkullari(AcikLiseSabitDosyasi(m_klasor)),
        (QStringList{QStringLiteral("Zafer Açık Lisesi"), QStringLiteral("Atatürk Açık Lisesi"),
                     QStringLiteral("Çınar Açık Lisesi")}));
    // For 2026 the list runs from 2000 to 2030 by starting year, which makes 31 entries, the last
    // one starting four years after the year given.
    const QStringList yillar = AcikLiseDersYillari(2026);
    EXPECT_EQ(yillar.first(), QStringLiteral("2000-2001"));
    EXPECT_EQ(yillar.last(), QStringLiteral("2030-2031"));
    EXPECT_EQ(yillar.size(), 31);
    // Four students share 2023-2 and one has 2023-1, so each term must be listed once.
    EXPECT_EQ(AcikLiseDonemleri(m_ogrenciDosyasi),
              (QStringList{QStringLiteral("2023-2"), QStringLiteral("2023-1")}));
    // The student file of school 2 is found whatever the case of its folders.
    EXPECT_EQ(AcikLiseOgrenciDosyasi(m_klasor, 1, QStringLiteral("2023-2024")), m_ogrenciDosyasi);

    Frm_AcikLisedenOgrenciAl p;
    p.PathDir_Change(m_klasor);
    p.OkulListesiDoldur();
    EXPECT_EQ(p.CmbOkul()->count(), 3);
    EXPECT_EQ(p.CmbDersYili()->itemText(0), QStringLiteral("2000-2001"));
    // An unreadable settings file leaves the lists as they were, without a message.
    QFile::resize(AcikLiseSabitDosyasi(m_klasor), 5000);
    // Jet 4 pages have 4096 bytes, so a file cut to 5000 bytes ends inside its second page. The
    // three schools still counted below are those of the first call.
    p.OkulListesiDoldur();
    EXPECT_EQ(p.CmbOkul()->count(), 3);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(AcikLiseTesti, GosterKirkUcSutunuDoldururHicbiriIsaretsiz)
{
    auto p = gosterilmis();
    const grid::SpreadGrid& g = *p->SpAktarilan();
    // Four of the five students in the file, as 0500 is from the other term. The check is fatal
    // because the cells read below need these rows.
    ASSERT_EQ(g.maxRows(), 4);
    EXPECT_EQ(sutun(g, 2), (QStringList{QStringLiteral("0123"), QStringLiteral("0456"),
                                        QStringLiteral("0789"), QStringLiteral("0999")}));
    EXPECT_EQ(sutun(g, 1), QStringList(4, QStringLiteral("0")));
    struct Hucre {
        int satir, kolon;
        const char* metin;
    };
    // Dates lose their dots: "01.02.2007" becomes "01022007" and fills columns 12 and 17, as the
    // gender fills 13 and 18. An eleven-digit phone is split after four digits, so "03124567890"
    // gives "0312" and "4567890". Ayşe's mobile number has only seven digits; it stays whole in
    // column 42 and leaves 40 and 41 empty.
    const Hucre beklenen[] = {
        {1, 3, "Ayşe"},
        {1, 5, "11111111110"},
        {1, 6, "Bilişim Teknolojileri"},
        {1, 7, "Web Programcılığı"},
        {1, 8, "10-A-Bil"},
        {1, 9, "Cumhuriyet Mahallesi Gazi Bulvarı No 12"},
        {1, 11, "Çankaya Semti Uzun Adı Olan"},
        {1, 12, "01022007"},
        {1, 13, "1"},
        {1, 14, "Hasan"},
        {1, 17, "01022007"},
        {1, 18, "1"},
        {1, 31, "15062015"},
        {1, 37, "0312"},
        {1, 38, "4567890"},
        {1, 39, ""},
        {1, 40, ""},
        {1, 41, ""},
        {1, 42, "5551234"},
        {1, 43, "ayse@ornek.tr"},
        // No identity row: the names of the student row only; a branch the field lacks.
        {2, 6, "Muhasebe ve Finansman"},
        {2, 7, ""},
        {2, 12, ""},
        {2, 13, ""},
        {2, 40, "0532"},
        {2, 41, "1234567"},
        {3, 12, "03042006"},
        {3, 13, ""},
        {4, 13, "2"},
    };
    for (const Hucre& h : beklenen) {
        // Adds the row and column to a failure, which would otherwise name only the loop's single
        // check.
        SCOPED_TRACE(testing::Message() << h.satir << "," << h.kolon);
        EXPECT_EQ(g.text(h.satir, h.kolon), QString::fromUtf8(h.metin));
    }
}

TEST_F(AcikLiseTesti, KaydetIsaretliOlanlariEklerIkinciKezHepsiniReddeder)
{
    auto p = gosterilmis();
    // Nothing ticked: nothing added, 0 and 0.
    p->AcikLiseOgrencileriKaydet();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral(" Aktarım işlemi sona ermiştir. \n Aktarılan kayıt sayısı = 0\n "
                             "Aktarılamayan kayıt sayısı = 0"));
    EXPECT_TRUE(ogrenciler().isEmpty());

    // The two pictures take turns: untick brings tick back to the front.
    p->picSelect()->click();
    // isHidden() reports an explicit hide even in a window that was never shown, whereas
    // isVisible() would be false for both pictures here.
    EXPECT_TRUE(p->picSelect()->isHidden());
    p->picDeselect()->click();
    EXPECT_EQ(sutun(*p->SpAktarilan(), 1), QStringList(4, QStringLiteral("0")));
    EXPECT_TRUE(p->picDeselect()->isHidden());
    p->picSelect()->click();
    EXPECT_EQ(sutun(*p->SpAktarilan(), 1), QStringList(4, QStringLiteral("1")));
    // The ticks outlive this save, so the second save further down tries the same four students
    // again.
    p->AcikLiseOgrencileriKaydet();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral(" Aktarım işlemi sona ermiştir. \n Aktarılan kayıt sayısı = 4\n "
                             "Aktarılamayan kayıt sayısı = 0"));
    EXPECT_EQ(p->LblAktarilan()->text(), QStringLiteral("4"));
    EXPECT_EQ(p->SpAktarim()->text(1, 1),
              QStringLiteral("0123 Numaralı Ayşe Yılmaz Başarıyla aktarılmıştır "));
    EXPECT_EQ(p->SpAktarim()->cellBackColor(1, 1), QColor(0, 255, 0));
    // Joins with the same separator as satirlar, so an expected row can be listed field by field.
    auto satir = [](const QStringList& alanlar) { return alanlar.join(QLatin1Char('|')); };
    // The saved values differ from the grid where a column is narrower or coded. Numbers are
    // padded with blanks on the left to ten characters, the class "10-A-Bil" is cut to five, and
    // the neighbourhood to twenty. Gender 1 is saved as E and 2 as K in Ogr_Cinsiyeti, while
    // Ogr_Nufus_Cinsiyeti keeps the digit. Without a gender the column stays Null, not empty.
    EXPECT_EQ(
        ogrenciler(),
        (QStringList{
            satir({QStringLiteral("      0123"), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"),
                   QStringLiteral("10-A-"), QStringLiteral("E"), QStringLiteral("1"),
                   QStringLiteral("01022007"), QStringLiteral("0312"), QStringLiteral("4567890"),
                   QString(), QStringLiteral("5551234"), QStringLiteral("Çankaya Semti Uzun A"),
                   QStringLiteral("Cumhuriyet Mahallesi Gazi Bulvarı No 12"),
                   QStringLiteral("Bilişim Teknolojileri"), QStringLiteral("Web Programcılığı"),
                   QStringLiteral("ayse@ornek.tr"), QStringLiteral("E")}),
            satir({QStringLiteral("      0456"), QStringLiteral("Mehmet"), QStringLiteral("Öztürk"),
                   QStringLiteral("11B"), QString(), QString(), QString(), QString(), QString(),
                   QStringLiteral("0532"), QStringLiteral("1234567"), QString(), QString(),
                   QStringLiteral("Muhasebe ve Finansman"), QString(), QString(),
                   QStringLiteral("NULL")}),
            satir({QStringLiteral("      0789"), QStringLiteral("Zeynep"), QStringLiteral("Kaya"),
                   QStringLiteral("12C"), QString(), QString(), QStringLiteral("03042006"),
                   QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                   QString(), QString(), QStringLiteral("NULL")}),
            satir({QStringLiteral("      0999"), QStringLiteral("Ali"), QStringLiteral("Demir"),
                   QStringLiteral("9A"), QStringLiteral("K"), QStringLiteral("2"),
                   QStringLiteral("05062005"), QString(), QString(), QString(), QString(),
                   QString(), QString(), QString(), QString(), QString(), QStringLiteral("K")}),
        }));

    // The same rows again: every one refused in red, nothing added.
    p->AcikLiseOgrencileriKaydet();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral(" Aktarım işlemi sona ermiştir. \n Aktarılan kayıt sayısı = 0\n "
                             "Aktarılamayan kayıt sayısı = 4"));
    EXPECT_EQ(p->LblHata()->text(), QStringLiteral("4"));
    // Refusals have a list of their own, apart from the successes in SpAktarim; the fourth row is
    // the fourth student.
    EXPECT_EQ(p->SpSonuclar()->text(4, 1),
              QStringLiteral("0999 Numaralı Ali Demir Sistemde zaten bulunmakta "));
    EXPECT_EQ(p->SpSonuclar()->cellBackColor(4, 1), QColor(255, 0, 0));
    EXPECT_EQ(ogrenciler().size(), 4);
}

TEST_F(AcikLiseTesti, DurdurulanAktarimHicbirOgrenciyiKaydetmez)
{
    const int once = int(ogrenciler().size());
    auto p = gosterilmis();
    p->picSelect_Click();
    // The stop has to be queued beforehand, because the save does not return until its run is
    // over.
    m_diyalog.queueRunStop(2);
    p->AcikLiseOgrencileriKaydet();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Aktarım durduruldu; hiçbir öğrenci aktarılmadı."));
    // The count is read from the database again. A stopped run must leave it unchanged, and must
    // not list any refusals either.
    EXPECT_EQ(int(ogrenciler().size()), once);
    EXPECT_EQ(p->SpSonuclar()->maxRows(), 0);
}

TEST_F(AcikLiseTesti, BaskasininNumarasiReddedilirKaydedilemeyenSatirHicbirSeyKaydetmez)
{
    // The number is padded to ten characters just as the save writes it; without the padding it
    // would not clash with 0456. The row has no identity number, so the clash is reported as
    // another student's number and not as a student already present.
    satirEkle(yil(), QStringLiteral("OgrenciBilgisi"),
              {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("      0456")},
               {QStringLiteral("Ogr_Adi"), QStringLiteral("Başka")},
               {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Öğrenci")}});
    auto p = gosterilmis();
    p->picSelect_Click();
    p->AcikLiseOgrencileriKaydet();
    EXPECT_EQ(p->SpSonuclar()->maxRows(), 1);
    EXPECT_EQ(
        p->SpSonuclar()->text(1, 1),
        QStringLiteral("0456 Numaralı Mehmet Öztürk Bu numara sistemde başka bir öğrenciye ait "));
    // The student added above and the three accepted ones: one refused number does not hold back
    // the others.
    EXPECT_EQ(ogrenciler().size(), 4);

    // An identity number too long for the year: the row is named and nothing is saved.
    VeritabaniAc();
    // Emptied so that no number clashes and the first student gets as far as being written.
    yil().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    // Fifteen digits fit the source column of size 60, so the value is read without trouble and
    // fails only on saving.
    ogrenciDosyasiYaz(QStringLiteral("111111111101234"));
    p->AcikLiseOgrencileriGoster();
    p->picSelect_Click();
    p->AcikLiseOgrencileriKaydet();
    EXPECT_EQ(m_diyalog.lastMessage().message.icon, ui::Icon::Critical);
    // The message names the student who could not be written and closes by saying that nobody was
    // saved.
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(
        QStringLiteral("0123 Numaralı Ayşe Yılmaz kaydedilemedi")));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.endsWith(
        QStringLiteral("Hiçbir öğrenci kaydedilmedi.")));
    EXPECT_TRUE(ogrenciler().isEmpty());
    EXPECT_EQ(p->SpAktarim()->maxRows(), 0);
}

TEST_F(AcikLiseTesti, YetkisizVeEksikSecimVeBozukDosya)
{
    auto p = gosterilmis();
    p->picSelect_Click();
    // Taken away only after the students are shown, so it is the save that has to refuse. TearDown
    // resets the session, and the next test gets the right back from baglamKur.
    oturum().gYazmaHakki = false;
    p->AcikLiseOgrencileriKaydet();
    EXPECT_EQ(m_diyalog.lastMessage().message.text, YazmaYetkisiYokMesaji());
    EXPECT_TRUE(ogrenciler().isEmpty());

    // Index -1 means that no term is chosen. The refused call must leave the four rows already in
    // the grid, as checked below.
    p->CmbDonemler()->setCurrentIndex(-1);
    p->AcikLiseOgrencileriGoster();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral(" Lütfen okul , ders yılı ve dönem seçiniz "));
    EXPECT_EQ(p->SpAktarilan()->maxRows(), 4);

    p->CmbDonemler()->setCurrentIndex(0);
    // Cuts off 4096 bytes, one Jet 4 page, from the end. The file still exists, so the message
    // must speak of a damaged file and give its path with native separators.
    QFile::resize(m_ogrenciDosyasi, QFileInfo(m_ogrenciDosyasi).size() - 4096);
    p->AcikLiseOgrencileriGoster();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QDir::toNativeSeparators(m_ogrenciDosyasi) +
                  QStringLiteral(" okunamadı: dosya bozuk ya da şifreli."));

    // A missing file gets a message of its own, different from the one for a damaged file.
    QFile::remove(m_ogrenciDosyasi);
    p->AcikLiseOgrencileriGoster();
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral(" Seçtiğiniz yolda geçerli veritabanı dosyası bulunamadı "));
}

TEST_F(AcikLiseTesti, PencereKayitli)
{
    // SetUp cleared the registrations, so the window can be created by name only after this call.
    AcikLisePencereleriniKaydet();
    // Created without a parent, so the unique_ptr is its only owner.
    std::unique_ptr<QWidget> p(PencereOlustur(QStringLiteral("Frm_AcikLisedenOgrenciAl"), nullptr));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Açık Liseden Öğrenci Aktarımı"));
}

} // namespace
} // namespace nuvri::test
