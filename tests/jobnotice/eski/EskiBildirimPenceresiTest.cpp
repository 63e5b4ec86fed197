// The older single-window notification against the stand-in SGK site (its older pages) on
// 127.0.0.1 over HTTPS: the address with the constants, the telephones, the province block's
// round trip, the page's next step, the two months of an exit and the notified marks.
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "jobnotice/eski/EskiBildirim.h"
#include "jobnotice/eski/Frm_IseGirisCikisIslemi.h"
#include "jobnotice/eski/IsBildirimSabitleri.h"
#include "jobnotice/sgk/SgkGirisBilgisi.h"
#include "platform/browser/WebBrowser.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/jobnotice/SgkSiteliTest.h"

#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

using namespace nuvri;
using namespace nuvri::eski;

namespace {

// The selection's rows (columns 1 to 11) in the older window's list, as the selection window
// writes them.
void listeyiDoldur(grid::SpreadGrid& liste, const QList<QStringList>& satirlar)
{
    // The row count is set before any cell is written, so the rows exist and leftovers of a longer
    // list are cut off.
    liste.setMaxRows(static_cast<int>(satirlar.size()));
    for (int r = 1; r <= satirlar.size(); ++r)
        for (int k = 1; k <= satirlar.at(r - 1).size(); ++k)
            liste.setText(r, k, satirlar.at(r - 1).at(k - 1));
    // Makes the first row current, which is the row CmdAktar_Click works on. An empty list has no
    // cell to go to.
    if (liste.maxRows() > 0)
        liste.goToCell(1, 2);
}

const QString kIlk = QStringLiteral("11111111110");   // first registration, newer form
const QString kEski = QStringLiteral("33333333330");  // repeated registration, older form
const QString kYok = QStringLiteral("44444444440");   // a school without a year database

class EskiBildirimPenceresi : public test::SgkSiteliTest {
protected:
    void SetUp() override
    {
        SgkSiteliTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so it is asked for here
        // before the site and the databases are used.
        if (HasFatalFailure())
            return;
        // The site's settings: its older pages, which identity numbers get the first or the older
        // form, and the districts it returns for a province code. They stay in a member because a
        // later test adds to them and sends the whole object again.
        siteAyari = {{QStringLiteral("eski"), true},
                     {QStringLiteral("first"), QJsonArray{kIlk}},
                     {QStringLiteral("old"), QJsonArray{kEski}},
                     {QStringLiteral("ilceler"),
                      QJsonObject{{QStringLiteral("35"), QJsonArray{QStringLiteral("Bornova"), QStringLiteral("Konak")}},
                                  {QStringLiteral("6"), QJsonArray{QStringLiteral("Çankaya")}}}}};
        site->setConfig(siteAyari);
        QString hata;
        // The constants database must exist before sabitler() writes to it or a window reads from
        // it.
        ASSERT_TRUE(SabitVeritabaniHazirla(&hata)) << hata.toStdString();

        // Ayşe of school 3 (İzmir, Bornova), Ömer of school 1 (no address), both with phones.
        test::Ogrenci ayse;
        ayse.tc = kIlk;
        ogrenci(QStringLiteral("3"), ayse);
        // The values meet the page's edge cases: the province has blanks around it, the home
        // number has seven digits and needs the area code 232, and the mobile number has ten and
        // already contains its code 532.
        sql(QStringLiteral("3"),
            QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Cadde = 'Kıbrıs Şehitleri Cd.', Ogr_Sokak = '1402 Sk.', "
                           "Ogr_Semt = 'Alsancak', Ogr_DisKapi = '12', Ogr_icKapi = '3', Ogr_Koy = 'Merkez', "
                           "Ogr_PostaKodu = '35220', Ogr_EPosta = 'ayse@ornek.tr', Ogr_TelAlanKodu = '232', "
                           "Ogr_Telefon = '4641234', Ogr_CepTelAlanKodu = '532', Ogr_CepTel = '5321234567', "
                           "ogr_ili = ' İZMİR ', Ogr_ilce = 'Bornova'"));
        test::Ogrenci omer;
        omer.no = QStringLiteral("0043");
        omer.adi = QStringLiteral("Ömer");
        omer.soyadi = QStringLiteral("Kaya");
        omer.tc = kEski;
        ogrenci(QStringLiteral("1"), omer);
        // Ömer gets no street, but he does get a province and a district, which the page's next
        // step depends on.
        sql(QStringLiteral("1"), QStringLiteral("UPDATE OgrenciBilgisi SET ogr_ili = 'ANKARA', Ogr_ilce = 'Çankaya', "
                                                "Ogr_TelAlanKodu = '312', Ogr_CepTel = '505'"));
    }

    void sabitler(const IsBildirimSabitleri& s)
    {
        // Writes straight to the constants database. A window that is already open takes the
        // change over with SabitleriYukle.
        db::Database db = SabitVeritabaniAc();
        SabitleriKaydet(db, s);
    }

    static QStringList satir(const QString& no, const QString& adi, const QString& soyadi, const QString& tc,
                             const QString& tarih, const QString& okul)
    {
        // The eleven list columns in order. The ones the tests refer to by number are 8 for the
        // identity number, 9 for the date, 10 for the school and 11 for the year.
        return {QStringLiteral("1"), no, adi, soyadi, QStringLiteral("12-A"), QStringLiteral("Bilişim"),
                QStringLiteral("Yazılım"), tc, tarih, okul, QStringLiteral("2024")};
    }

    // Ayşe of school 3 and Ömer of school 1, with the date of the row.
    static QStringList aysenin(const QString& tarih)
    {
        return satir(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), kIlk, tarih, QStringLiteral("3"));
    }
    static QStringList omerin(const QString& tarih)
    {
        return satir(QStringLiteral("0043"), QStringLiteral("Ömer"), QStringLiteral("Kaya"), kEski, tarih, QStringLiteral("1"));
    }

    // A date seven days after the run. Since it moves, tests take their expected parts from the
    // same text: left(2) is the day and right(4) the year.
    static QString gelecek() { return QDate::currentDate().addDays(7).toString(QStringLiteral("dd.MM.yyyy")); }

    std::unique_ptr<Frm_IseGirisCikisIslemi> pencere(bool girisOnayla = true)
    {
        auto p = std::make_unique<Frm_IseGirisCikisIslemi>();
        // The sign-in dialog is replaced by an immediate answer, confirmed or cancelled, so no
        // test waits for input.
        p->girisGoster = [girisOnayla](Frm_IseGirisCikisIslemi&) { return girisYap(girisOnayla); };
        p->Form_Load();
        p->resize(1150, 780);
        return p;
    }

    // A window logged in at the site, in the mode asked, with these rows.
    std::unique_ptr<Frm_IseGirisCikisIslemi> hazirPencere(bool giris, const QList<QStringList>& satirlar)
    {
        auto p = pencere();
        // A fresh window is in entry mode, so only an exit has to switch.
        if (!giris)
            p->OpCikis_Click();
        p->CmdSifreGirisi_Click();
        listeyiDoldur(*p->SpOgrenci(), satirlar);
        return p;
    }

    // CmdAktar_Click takes the current row, so a test calls this first to choose the student.
    static void satirSec(Frm_IseGirisCikisIslemi& p, int satir) { p.SpOgrenci()->goToCell(satir, 2); }

    static QString alan(Frm_IseGirisCikisIslemi& p, const QString& ad, int tur = browser::kText)
    {
        return p.WebBrowser1()->GetFieldValue(ad, tur);
    }

    int notlu(const QString& okul, const QString& tc, const char* sutun)
    {
        // A column name cannot be a bound parameter, so it is put into the text, while the
        // identity number is bound. A mark that is NULL reads as 0.
        return deger(okul, QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE Ogr_Mernis = ?").arg(QLatin1String(sutun)),
                     {tc})
            .toInt();
    }

    QJsonObject siteAyari;
};

TEST(EskiBildirimTelefonu, TenCharactersSplitSevenTakeTheStudentsAreaCodeOthersAreLeftOff)
{
    // Ten characters split after the third: 3124445566 gives 312 and 4445566. Seven characters are
    // taken whole with the area code passed in, 232. Eleven characters, a dash and an empty text
    // set var to false and leave both parts empty.
    const struct {
        const char* telefon;
        const char* alan;
        const char* numara;
        bool var;
    } durumlar[] = {
        {"3124445566", "312", "4445566", true},
        {"4445566", "232", "4445566", true},
        {"03124445566", "", "", false},  // a four-character code with a seven-digit number
        {"-", "", "", false},
        {"", "", "", false},
    };
    for (const auto& d : durumlar) {
        const SayfaTelefonu t = TelefonParcala(QString::fromLatin1(d.telefon), QStringLiteral("232"));
        EXPECT_EQ(t.var, d.var) << d.telefon;
        EXPECT_EQ(t.alan, QString::fromLatin1(d.alan)) << d.telefon;
        EXPECT_EQ(t.numara, QString::fromLatin1(d.numara)) << d.telefon;
    }
}

TEST(EskiBildirimTelefonu, TheMonthBeforeJanuaryIsDecemberOfTheYearBefore)
{
    EXPECT_EQ(OncekiAy({2025, 1}).yil, 2024);
    EXPECT_EQ(OncekiAy({2025, 1}).ay, 12);
    EXPECT_EQ(OncekiAy({2024, 10}).ay, 9);
}

TEST_F(EskiBildirimPenceresi, EntryFillsTheAddressFromTheStudentAndTheFlaggedConstants)
{
    IsBildirimSabitleri s;
    s.hazirDoldur = true;
    s.adres[Sokak] = {QStringLiteral("Sabit Sk."), true};
    s.adres[Koy] = {QString(), true};                        // flagged and empty: the page gets it empty
    s.adres[Cadde] = {QStringLiteral("Yok Cd."), false};     // not flagged: the student's
    s.evTelKodu = QStringLiteral("232");
    s.evTel = QStringLiteral("4445566");
    s.evTelIsareti = true;                                   // 3 + 7 characters: code and number
    s.sigortaTuru = 10;
    s.gorev = QStringLiteral("Stajyer");
    s.sektor = 2;
    // Saved before the window is built, because the window reads the constants while it loads.
    sabitler(s);

    auto p = hazirPencere(true, {aysenin(gelecek())});
    const QString resim = qEnvironmentVariable("NUVRI_EKRAN_GORUNTUSU");
    if (!resim.isEmpty())
        p->show();
    // fieldChanges() also holds what earlier steps sent, so the search further down starts from
    // this count.
    const qsizetype ilk = site->fieldChanges().size();
    satirSec(*p, 1);
    p->CmdAktar_Click();
    // NUVRI_EKRAN_GORUNTUSU=<file.png> keeps a picture of the window over the filled form.
    resimKaydet(p.get());

    EXPECT_EQ(alan(*p, QStringLiteral("jobid")), u"ilceDoldur");
    // Nothing above sets a boulevard for Ayşe, and the page gets "-" for it. tx_Koy is different:
    // she has 'Merkez', but the constant for it is flagged and empty, so the field ends up empty.
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Bulvar")), u"-");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Cadde")), u"Kıbrıs Şehitleri Cd.");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Sokak")), u"Sabit Sk.");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Mah")), u"Alsancak");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Kapi")), u"12");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Daire")), u"3");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Koy")), QString());
    EXPECT_EQ(alan(*p, QStringLiteral("tx_PostaKodu")), u"35220");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Eposta")), u"ayse@ornek.tr");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Tel1alan")), u"232");
    // The constant's number and not her own 4641234. The area code is 232 in both cases, so it is
    // the number that shows which source was used.
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Tel1")), u"4445566");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Tel2alan")), u"532");
    // The stored 5321234567 has ten characters and is split into 532 and 1234567.
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Tel2")), u"1234567");
    // The province of the student's address found by name, its districts asked from the site,
    // then the district chosen among them.
    EXPECT_EQ(alan(*p, QStringLiteral("adresIlId"), browser::kSelect), u"35");
    EXPECT_EQ(alan(*p, QStringLiteral("S_il")), u"İZMİR");
    EXPECT_EQ(alan(*p, QStringLiteral("adresIlceId"), browser::kSelect), u"Bornova");
    EXPECT_EQ(alan(*p, QStringLiteral("S_ilce")), u"Bornova");
    bool istendi = false;
    const QList<QJsonObject> degisiklikler = site->fieldChanges();
    // Looks for the moment the page asked for the districts of province 35, among the changes made
    // since the transfer began. The or-assignment keeps a hit once it is found.
    for (qsizetype i = ilk; i < degisiklikler.size(); ++i)
        istendi |= degisiklikler.at(i).value(QStringLiteral("ad")).toString() == u"ilceDoldur" &&
                   degisiklikler.at(i).value(QStringLiteral("deger")).toString() == u"35";
    EXPECT_TRUE(istendi);
    EXPECT_EQ(p->WebBrowser1()->RunScript(QStringLiteral("document.forms['form1'].action")).toString(),
              site->url(QStringLiteral("/SigortaliTescil/amp/sigortaliTescilAction")));

    const QString tarih = gelecek();
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsGirTarGG")), tarih.left(2));
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsGirTarYY")), tarih.right(4));
    // The constant was saved as 10 and the page shows 19, so what is stored is not the page's own
    // code.
    EXPECT_EQ(alan(*p, QStringLiteral("sigtur"), browser::kSelect), u"19");
    EXPECT_EQ(alan(*p, QStringLiteral("cbMeslek"), browser::kSelect), u"Usta Yardımcısı");
    EXPECT_EQ(alan(*p, QStringLiteral("csgbiskolukod"), browser::kSelectText), kTicaretIsKolu);
    EXPECT_EQ(alan(*p, QStringLiteral("cmb_terormagduru"), browser::kSelect), u"H");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Gorev")), u"Stajyer");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_csgb_S")), u"2");
    EXPECT_EQ(alan(*p, QStringLiteral("cbgorev"), browser::kSelect), u"05");
    // Row 9 off: the page waits for the clerk.
    EXPECT_EQ(p->WebBrowser1()->LocationURL(), site->url(QStringLiteral("/SigortaliTescil/jsp/sigortaliTescil.jsp")));
    EXPECT_TRUE(mesajlar().isEmpty()) << mesajlar().join(u'|').toStdString();

    // The mark goes into the row's own school only.
    EXPECT_EQ(notlu(QStringLiteral("3"), kIlk, "Ogr_WebIseGirisVar"), 1);
    // The database keeps the day of the notification as yyyy.MM.dd text, unlike the dd.MM.yyyy
    // used in the list, and it is today's date and not the entry date a week ahead.
    EXPECT_EQ(deger(QStringLiteral("3"), QStringLiteral("SELECT Ogr_WebIseGirisTarihi FROM OgrenciBilgisi")).toString(),
              QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
    EXPECT_EQ(deger(QStringLiteral("1"), QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE Ogr_WebIseGirisVar = 1"))
                  .toInt(),
              0);
}

TEST_F(EskiBildirimPenceresi, WithTheMasterSwitchOffEveryPartIsTheStudentsOwn)
{
    IsBildirimSabitleri s;
    // The master switch is off while the flags below are on, so the first half shows that a flag
    // alone has no effect.
    s.hazirDoldur = false;
    s.adres[Sokak] = {QStringLiteral("Sabit Sk."), true};
    s.ilKodu = 6;
    s.ilAdi = QStringLiteral("ANKARA");
    s.ilIsareti = true;
    s.ilce = QStringLiteral("Çankaya");
    s.ilceIsareti = true;
    s.evTelKodu = QStringLiteral("0232");
    s.evTel = QStringLiteral("4445566");
    s.evTelIsareti = true;
    sabitler(s);
    auto p = hazirPencere(true, {aysenin(gelecek())});
    satirSec(*p, 1);
    p->CmdAktar_Click();
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Sokak")), u"1402 Sk.");
    EXPECT_EQ(alan(*p, QStringLiteral("adresIlId"), browser::kSelect), u"35");
    EXPECT_EQ(alan(*p, QStringLiteral("adresIlceId"), browser::kSelect), u"Bornova");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Tel1")), u"4641234");

    // Switched on: the province and district blocks and the four-character home code.
    s.hazirDoldur = true;
    sabitler(s);
    // The window loaded the constants when it was built, so the saved change has to be read again
    // before the same row is sent a second time.
    p->SabitleriYukle();
    p->CmdAktar_Click();
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Sokak")), u"Sabit Sk.");
    // The constants name province 6 and Çankaya while the student has 35 and Bornova, so a value
    // left over from the first pass would be noticed.
    EXPECT_EQ(alan(*p, QStringLiteral("adresIlId"), browser::kSelect), u"6");
    EXPECT_EQ(alan(*p, QStringLiteral("S_il")), u"ANKARA");
    EXPECT_EQ(alan(*p, QStringLiteral("adresIlceId"), browser::kSelect), u"Çankaya");
    // "0232" + "4445566" is eleven characters: no home telephone reaches the page.
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Tel1alan")), QString());
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Tel1")), QString());
}

TEST_F(EskiBildirimPenceresi, RowNineRunsThePagesNextStepOnlyWithProvinceAndDistrict)
{
    IsBildirimSabitleri s;
    s.adresDevam = true;
    sabitler(s);
    // Three rows for three outcomes: the newer form, the older form, and school 5, which has no
    // database for the year. The last has neither province nor district to send.
    auto p = hazirPencere(true, {aysenin(gelecek()), omerin(gelecek()),
                                 satir(QStringLiteral("0099"), QStringLiteral("Can"), QStringLiteral("Er"), kYok,
                                       gelecek(), QStringLiteral("5"))});
    // The newer form: the page's own "do_belgeHazirla()".
    satirSec(*p, 1);
    p->CmdAktar_Click();
    EXPECT_EQ(p->WebBrowser1()->LocationURL(),
              site->url(QStringLiteral("/SigortaliTescil/amp/sigortaliTescilAction?jobid=belgeHazirla")));
    // The older form: its "ileri" button; Ömer's school is the user's own.
    satirSec(*p, 2);
    p->CmdAktar_Click();
    EXPECT_EQ(p->WebBrowser1()->LocationURL(),
              site->url(QStringLiteral("/SigortaliTescil/amp/sigortaliTescilAction?jobid=onayOncesi")));
    EXPECT_EQ(notlu(QStringLiteral("1"), kEski, "Ogr_WebIseGirisVar"), 1);
    EXPECT_TRUE(mesajlar().isEmpty());

    // A school without its year database: no address and no mark, the page filled with empty
    // values and left for the clerk with the message.
    satirSec(*p, 3);
    p->CmdAktar_Click();
    EXPECT_EQ(p->WebBrowser1()->LocationURL(), site->url(QStringLiteral("/SigortaliTescil/jsp/sigortaliTescil.jsp")));
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Cadde")), QString());
    // The date comes from the list row, so it reaches the page even when the student's database
    // cannot be opened.
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsGirTarGG")), gelecek().left(2));
    ASSERT_EQ(mesajlar().size(), 1);
    EXPECT_TRUE(mesajlar().first().startsWith(QStringLiteral("Öğrenci Adresinde İl ve İlçe Bilgileri Bulunamadı!")));
    // Looking for the school's file made none.
    EXPECT_FALSE(QFileInfo::exists(YilVeritabaniYolu(QStringLiteral("5"), QStringLiteral("2024-2025"))));
}

TEST_F(EskiBildirimPenceresi, ExitInJanuaryTakesDecemberOfTheYearBeforeFromTheRowsSchool)
{
    IsBildirimSabitleri s;
    s.belgeTuru = 0;  // code 7
    sabitler(s);
    // After year and month come the days worked, the missing days, the earnings, the reason for
    // missing days and the exit reason. December gives 20, 10, 1000 and "01", which the page shows
    // in its first block.
    sgk(QStringLiteral("3"), kIlk, {2024, 12, 20, 10, 1000, QStringLiteral("01"), QString()});
    sgk(QStringLiteral("3"), kIlk, {2025, 1, 30, 0, 2000.5, QString(), QStringLiteral("04")});
    sgk(QStringLiteral("1"), kIlk, {2024, 12, 5, 25, 77, QStringLiteral("15"), QString()});  // another school's
    // Started again in the working month: its entry day and month go with that month only.
    sql(QStringLiteral("3"), QStringLiteral("UPDATE Ogrenci_SGK SET ISE_GIRIS_TARIHI = '20250106' WHERE YIL = 2025"));
    // The working month is January 2025, so the page's first month block takes December 2024 and
    // its second takes January. It is set before the window is built.
    oturum().gIslemYili = 2025;
    oturum().gIslemAyi = 1;
    auto p = hazirPencere(false, {aysenin(QStringLiteral("31.01.2025"))});
    EXPECT_EQ(p->islemTuru(), u"C");
    satirSec(*p, 1);
    p->CmdAktar_Click();
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsCikTarGG")), u"31");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_TekIsCikTarAA")), u"01");
    EXPECT_EQ(alan(*p, QStringLiteral("belgetur1")), u"7");
    EXPECT_EQ(alan(*p, QStringLiteral("gun1")), u"20");
    EXPECT_EQ(alan(*p, QStringLiteral("heu1")), u"1.000,00");
    EXPECT_EQ(alan(*p, QStringLiteral("eksikgunsayisi")), u"10");
    EXPECT_EQ(alan(*p, QStringLiteral("eksikgunnedeni")), u"01");
    // The exit on 31 January belongs to the second month, so the first block has no exit day. In
    // the same way '20250106' gives 06 and 01 in the second block and leaves the first one's entry
    // day empty.
    EXPECT_EQ(alan(*p, QStringLiteral("istencikgun1")), QString());
    EXPECT_EQ(alan(*p, QStringLiteral("isegirisgun1")), QString());
    EXPECT_EQ(alan(*p, QStringLiteral("isegirisgun2")), u"06");
    EXPECT_EQ(alan(*p, QStringLiteral("isegirisay2")), u"01");
    EXPECT_EQ(alan(*p, QStringLiteral("gun2")), u"30");
    EXPECT_EQ(alan(*p, QStringLiteral("heu2")), u"2.000,50");
    // January has 0 missing days, and the page gets an empty field for that and not a zero.
    EXPECT_EQ(alan(*p, QStringLiteral("eksikgunsayisi2")), QString());
    EXPECT_EQ(alan(*p, QStringLiteral("txtnedenKodu")), u"04");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Tel")), u"4641234");
    EXPECT_EQ(alan(*p, QStringLiteral("tx_Cep")), u"1234567");
    EXPECT_EQ(alan(*p, QStringLiteral("adresIlId"), browser::kSelect), u"35");
    EXPECT_EQ(alan(*p, QStringLiteral("adresIlceId")), u"Bornova");
    EXPECT_EQ(notlu(QStringLiteral("3"), kIlk, "Ogr_WebIstenCikisVar"), 1);
    // The exit sets its own mark and leaves the entry mark alone.
    EXPECT_EQ(notlu(QStringLiteral("3"), kIlk, "Ogr_WebIseGirisVar"), 0);
    // The user's school and working month are back.
    EXPECT_EQ(oturum().gOkulNo, u"1");
    EXPECT_EQ(oturum().gIslemAyi, 1);
    EXPECT_EQ(oturum().gIslemYili, 2025);
}

TEST_F(EskiBildirimPenceresi, TheCheckTakesTheListsColumnsAndReadsFewerLinesOfTheResult)
{
    // Ömer's result line stands after 24 lines: within what the one-by-one window reads, not
    // within this window's 23.
    QString uzun;
    for (int i = 0; i < 24; ++i)
        uzun += QStringLiteral("Açıklama satırı\n");
    uzun += QStringLiteral("1 05.09.202406.09.2024EVR-17\n");
    // Added to the existing settings, since the whole object is sent again and the older pages and
    // districts have to stay in it.
    siteAyari.insert(QStringLiteral("results"),
                     QJsonObject{{kIlk, QStringLiteral("Sorgu Sonucu\n1 05.09.202406.09.2024EVR-17\n")}, {kEski, uzun}});
    site->setConfig(siteAyari);
    auto p = hazirPencere(true, {aysenin(gelecek()), omerin(gelecek())});
    p->CMD_KONTROL_Click();
    p->CMD_BASLAT_Click();
    grid::SpreadGrid* k = p->vaSpread1();
    ASSERT_EQ(k->maxRows(), 2);
    const QStringList ilkSatir{QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"),
                               QStringLiteral("12-A"), QStringLiteral("Bilişim"), QStringLiteral("Yazılım"), kIlk};
    // The check grid leaves out the list's tick, so its columns 1 to 7 are the list's columns 2 to
    // 8, from the student number to the identity number.
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(k->text(1, c), ilkSatir.at(c - 1)) << c;
    EXPECT_EQ(k->cellBackColor(1, 2), QColor(0, 255, 0));
    // The result line has no separators: in "05.09.202406.09.2024EVR-17" the first ten characters
    // are one date, the next ten another, and the rest is the document number.
    EXPECT_EQ(k->text(1, 8), u"05.09.2024");
    EXPECT_EQ(k->text(1, 9), u"06.09.2024");
    EXPECT_EQ(k->text(1, 10), u"EVR-17");
    // Red marks a student for whom no result was found, and the date column stays empty. Green
    // marks one that was found.
    EXPECT_EQ(k->cellBackColor(2, 2), QColor(255, 0, 0));
    EXPECT_TRUE(k->text(2, 8).isEmpty());
    QFile html(oturum().gProgramYolu + QStringLiteral("/HTML.ini"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // The padding lines occur in Ömer's result alone, so the file must hold the text of his query,
    // the last one made.
    EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral("Açıklama satırı")));
}

TEST_F(EskiBildirimPenceresi, ACancelledLoginFillsNothing)
{
    const auto oncesi = site->logins().size();
    auto p = pencere(false);
    // A name left from an earlier sign-in is put there on purpose, so the check below can show
    // that cancelling clears it.
    sgkGiris().gSgkKullaniciAdi1 = QStringLiteral("önceki");
    p->CmdSifreGirisi_Click();
    EXPECT_EQ(site->logins().size(), oncesi);
    EXPECT_EQ(p->WebBrowser1()->LocationURL(), site->url(QStringLiteral("/SigortaliTescil/amp/loginldap")));
    EXPECT_EQ(alan(*p, QStringLiteral("j_username")), QString());
    EXPECT_TRUE(sgkGiris().gSgkKullaniciAdi1.isEmpty());

    auto q = pencere(true);
    q->CmdSifreGirisi_Click();
    // The same steps with a confirmed sign-in add exactly one record, which shows that the
    // unchanged count above came from cancelling.
    ASSERT_EQ(site->logins().size(), oncesi + 1);
    EXPECT_EQ(site->logins().last().value(QStringLiteral("isyeri_guvenlik")).toString(), u"K3Y");
    EXPECT_EQ(q->WebBrowser1()->LocationURL(), site->url(QStringLiteral("/SigortaliTescil/jsp/sigortaliTescil.jsp")));
}

// A stand-in of the selection window: writes the rows it was given into its opener's list, as
// the real one does, for the mode it was told; no rows leave the list alone.
class SecimPenceresi : public QDialog {
public:
    explicit SecimPenceresi(QWidget* ust, QList<QStringList> satirlar) : QDialog(ust), m_satirlar(std::move(satirlar)) {}
    int exec() override
    {
        // The opener must set the property before it calls exec, because it is read here. This
        // exec shows nothing and runs no event loop, so the call returns at once.
        gorulenTur = property(kIslemTuruOzelligi).toString();
        // The list is found by object name under the parent, so the opener has to pass itself as
        // the parent.
        auto* liste = parentWidget()->findChild<grid::SpreadGrid*>(QStringLiteral("SpOgrenci"));
        if (liste && !m_satirlar.isEmpty())
            listeyiDoldur(*liste, m_satirlar);
        return QDialog::Accepted;
    }
    // Static, so the test can still read the mode after the opener has finished with the dialog.
    static inline QString gorulenTur;

private:
    QList<QStringList> m_satirlar;
};

TEST_F(EskiBildirimPenceresi, TheSelectionWindowHandsItsRowsOverThroughTheRegistry)
{
    Frm_IseGirisCikisIslemi p;
    // No row yet: the question, and No does nothing.
    m_dialoglar.queueAnswer(ui::Answer::No);
    p.CmdAktar_Click();
    EXPECT_EQ(mesajlar().last(),
              QStringLiteral("Önce 'Öğrenci Seçimi' İşlemi Yapılmalıdır.\r\nBu İşlemi Şimdi Yapmak İster misiniz?"));

    QList<QStringList> satirlar{aysenin(QStringLiteral("31.01.2025"))};
    // The factory refers to the test's own list and copies it at each opening, so clearing
    // satirlar later changes what the next selection hands over.
    PencereKaydet(kOgrenciSecimPenceresi, [&satirlar](QWidget* ust) { return new SecimPenceresi(ust, satirlar); });
    p.OpCikis_Click();
    p.CmdOgrGoster_Click();
    EXPECT_EQ(SecimPenceresi::gorulenTur, u"C");
    ASSERT_EQ(p.SpOgrenci()->maxRows(), 1);
    EXPECT_EQ(p.SpOgrenci()->text(1, 8), kIlk);
    EXPECT_EQ(p.SpOgrenci()->text(1, 11), u"2024");
    // Row 0 is the header row. Its date heading follows the exit mode chosen above.
    EXPECT_EQ(p.SpOgrenci()->text(0, 9), u"İşten Çıkış Tarihi");

    // A selection that hands nothing over keeps the list.
    satirlar.clear();
    p.CmdOgrGoster_Click();
    EXPECT_EQ(p.SpOgrenci()->maxRows(), 1);
}

}  // namespace
