// The timetable imports over a Windows-edition folder the test writes: the school, year and
// works lists, the coordinator teachers' weekly patterns and their writing into
// OgretmenHaftalikZaman, the teacher import into KoordinatorBilgisi, the remembered edition,
// and what is refused or rolled back without a change.
#include "tests/imports/ImportsTestSupport.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/ogretmen/Frm_Lorvek_Ogretmen_Al.h"
#include "imports/ogretmen/Frm_Lorvek_Program_Al.h"
#include "imports/ogretmen/OgretmenAktarimi.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/support/JetYazici.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace nuvri::test {
namespace {

using namespace nuvri::ogretmen;

// Builds a small Windows-edition folder of Access files and rows in the open year's database, then
// drives the two import windows through their own handler methods. The settings file is written
// last in the set-up, because a window takes the edition and folder from it as it is constructed.
// A test picks school and work with goster, checks the grid, queues the answers to the coming
// messages, and only then saves. The tables are dumped as text lines before and after, so an
// unwanted change in the columns read shows up as a difference.
const QString kYil = QStringLiteral("2023-2024");

// Gives an expected day pattern with no workplace lesson: birler(3) is "111". The tests put u'0'
// where a lesson should be marked.
QString birler(int n)
{
    return QString(n, u'1');
}

// Holds the source folder and the year's rows that the tests share. m_lorvek is a plain path, so a
// test can pass it to the list functions or compare it with what a window shows.
class LorvekDosyaTesti : public IceAktarimTesti {
protected:
    // Lays out the source as root/school/year, with KURUM.MDB naming the works and a TivrenNN.MDB
    // for a work, where NN is its code in two digits: code 3 goes to Tivren03.MDB. Only that work
    // gets a file, so choosing code 1 reaches the missing-file case.
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"), kYil);
        m_lorvek = m_tmp.file(QStringLiteral("Lorvek Windows"));
        const QString yil = m_lorvek + QStringLiteral("/2/") + kYil;
        QDir().mkpath(m_lorvek + QStringLiteral("/1/2022-2023"));
        QDir().mkpath(m_lorvek + QStringLiteral("/12/2023-2024")); // two characters: no school
        // A folder named 0 must not be listed as a school either; the list test expects just 1 and
        // 2.
        QDir().mkpath(m_lorvek + QStringLiteral("/0"));
        // Code 3 stands before code 1 and its name carries outer blanks. The window must keep this
        // table order, which follows neither code nor name, and show the name trimmed.
        JetTablosuYazimi calismalar{QStringLiteral("Calismalar"),
                                    {{QStringLiteral("Calisma_Kod"), JetTuru::Uzun},
                                     {QStringLiteral("Calisma_Adi"), JetTuru::Metin, 50}},
                                    {{3, QStringLiteral(" Güz Programı ")},
                                     {1, QStringLiteral("Bahar Programı")}}};
        jet4DosyasiYaz(yil + QStringLiteral("/KURUM.MDB"), {calismalar});
        // The rows cover three cases: Ayşe has a NULL e-mail, Ali has blanks around surname, code
        // and address, and Zeki has no row in KoordinatorBilgisi. Ali comes second here but first
        // in the grids, so the grids do not simply follow the source's row order.
        JetTablosuYazimi ogretmenler{QStringLiteral("Ogretmenler"),
                                     {{QStringLiteral("Ogr_Adi"), JetTuru::Metin, 30},
                                      {QStringLiteral("Ogr_Soyadi"), JetTuru::Metin, 30},
                                      {QStringLiteral("Ogr_Kod"), JetTuru::Metin, 10},
                                      {QStringLiteral("Email"), JetTuru::Metin, 60}},
                                     {{QStringLiteral("Ayşe "), QStringLiteral("Demir"),
                                       QStringLiteral("B2"), QVariant()},
                                      {QStringLiteral("Ali"), QStringLiteral(" Yılmaz "),
                                       QStringLiteral(" A1 "), QStringLiteral(" ali@okul.tr ")},
                                      {QStringLiteral("Zeki"), QStringLiteral("Bora"),
                                       QStringLiteral("Z9"), QStringLiteral("zeki@okul.tr")}}};
        // LNGSUTUN is the day and LNGSATIR the lesson, both counted from 1, and only rows of type
        // 6 count. So (1, 3) puts a 0 at the third character of day 1, and (7, 1) at the first
        // character of day 7. Ayşe's code B2 has no row, which must leave her whole week at ones.
        JetTablosuYazimi program{QStringLiteral("TBLHAFTALIKPROGRAM"),
                                 {{QStringLiteral("TXTOGRETMENKODU"), JetTuru::Metin, 10},
                                  {QStringLiteral("BYTDERSTIPI"), JetTuru::Bayt},
                                  {QStringLiteral("LNGSUTUN"), JetTuru::Uzun},
                                  {QStringLiteral("LNGSATIR"), JetTuru::Uzun}},
                                 {{QStringLiteral("A1"), 6, 1, 3},
                                  {QStringLiteral("A1"), 6, 1, 3}, // the same slot twice
                                  {QStringLiteral("A1"), 6, 1, 20},
                                  {QStringLiteral("A1"), 6, 2, 25}, // beyond what is stored
                                  {QStringLiteral("A1"), 1, 3, 4},  // not a workplace lesson
                                  {QStringLiteral("A1"), 6, 7, 1},
                                  {QStringLiteral("Z9"), 6, 1, 1}}};
        jet4DosyasiYaz(yil + QStringLiteral("/Tivren03.MDB"), {ogretmenler, program});

        db::Database& d = ogrenciDb();
        // Ali has values in columns the teacher import must leave alone (phone, department, the
        // count 4) and an old address it must replace.
        satirEkle(d, QStringLiteral("KoordinatorBilgisi"),
                  {{QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("Ali")},
                   {QStringLiteral("KO_Ogretmen_Soyadi"), QStringLiteral("Yılmaz")},
                   {QStringLiteral("KO_Ogretmen_EPosta"), QStringLiteral("eski@okul.tr")},
                   {QStringLiteral("KO_Ogretmen_CepTelefon"), QStringLiteral("05551112233")},
                   {QStringLiteral("KO_ogretmen_bolum_adi"), QStringLiteral("Bilişim")},
                   {QStringLiteral("KO_Ogrenci_sayisi"), 4}});
        // Ayşe has an address here and none in the source, which lets a test show that an empty
        // source address overwrites a stored one.
        satirEkle(d, QStringLiteral("KoordinatorBilgisi"),
                  {{QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("Ayşe")},
                   {QStringLiteral("KO_Ogretmen_Soyadi"), QStringLiteral("Demir")},
                   {QStringLiteral("KO_Ogretmen_EPosta"), QStringLiteral("ayse@okul.tr")}});
        // The old patterns are zeros and the columns between them are left unset, so after a save
        // a skipped column cannot be mistaken for one written with ones.
        satirEkle(d, QStringLiteral("OgretmenHaftalikZaman"),
                  {{QStringLiteral("Ogretmen_Adi"), QStringLiteral("Ayşe")},
                   {QStringLiteral("Ogretmen_Soyadi"), QStringLiteral("Demir")},
                   {QStringLiteral("Program_Saati1"), QStringLiteral("00000000000000000000")},
                   {QStringLiteral("Program_Saati7"), QStringLiteral("0")}});
        LorvekAyariYaz({LorvekSurumu::Windows, m_lorvek});
    }

    // The window on school 2, the chosen year and the work "Güz Programı" (code 3), shown.
    template <class Pencere>
    void goster(Pencere& w)
    {
        // The handlers are called directly because setting a QComboBox from code does not emit
        // activated. The school's handler refills the years and works, so the work can be picked
        // only after it.
        w.CmbOkul()->setCurrentText(QStringLiteral("2"));
        w.CmbOkul_Click();
        w.CmbCalismaAdi()->setCurrentIndex(0);
        w.CmdGoster_Click();
    }

    // Gives one line per teacher with the columns joined by '|'. Ordering by name puts Ali at
    // index 0 once he is added and moves Ayşe to index 1, which the indexes used in the tests rely
    // on.
    QStringList haftalik()
    {
        return satirlar(ogrenciDb(),
                        QStringLiteral("SELECT Ogretmen_Adi, Ogretmen_Soyadi, Program_Saati1, "
                                       "Program_Saati2, Program_Saati3, Program_Saati7 FROM "
                                       "OgretmenHaftalikZaman ORDER BY Ogretmen_Adi"));
    }

    // Orders by rowid, so existing teachers keep their places and an added one comes last. An
    // unset column and an empty text look the same here: nothing between two bars.
    QStringList koordinatorler()
    {
        return satirlar(ogrenciDb(),
                        QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                       "KO_Ogretmen_EPosta, KO_Ogretmen_CepTelefon, "
                                       "KO_ogretmen_bolum_adi, KO_ogretmen_dal_adi, "
                                       "KO_Ogretmen_Semt, KO_Ogrenci_sayisi, KO_Toplam_Ogrenci "
                                       "FROM KoordinatorBilgisi ORDER BY rowid"));
    }

    QString m_lorvek;
};

TEST_F(LorvekDosyaTesti, OkulYilVeCalismaListeleriKlasordenOkunur)
{
    EXPECT_EQ(LorvekOkullari(m_lorvek), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    const QString bos = m_tmp.file(QStringLiteral("Bos Klasor"));
    QDir().mkpath(bos);
    // An existing folder without school folders still offers school 1, while an empty path offers
    // nothing.
    EXPECT_EQ(LorvekOkullari(bos), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(LorvekOkullari(QString()).isEmpty());
    EXPECT_EQ(LorvekDersYillari(m_lorvek, QStringLiteral("2")), QStringList{kYil});
    // With no year folders the list holds one empty entry, so its size is 1 and not 0.
    EXPECT_EQ(LorvekDersYillari(bos, QStringLiteral("1")), QStringList{QString()});

    Frm_Lorvek_Program_Al w;
    // The remembered Windows edition and folder; the last school and year are chosen.
    EXPECT_TRUE(w.OPT_Lorvek_TURU(1)->isChecked());
    // isHidden is used because the window is never shown: isVisible would be false for both
    // frames, whereas isHidden tells which one was hidden explicitly.
    EXPECT_TRUE(w.FRA_WEB()->isHidden());
    EXPECT_FALSE(w.FRA_WINDOWS()->isHidden());
    EXPECT_EQ(w.TxtPath()->text(), m_lorvek);
    EXPECT_EQ(w.CmbOkul()->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w.CmbDersYili()->currentText(), kYil);
    ASSERT_EQ(w.CmbCalismaAdi()->count(), 2);
    EXPECT_EQ(w.CmbCalismaAdi()->itemText(0), QStringLiteral("Güz Programı"));
    // The code list runs parallel to the name list, index by index. Sorting or filtering just one
    // of them would pair a work with another work's code.
    EXPECT_EQ(w.CmbCalismaKodu()->itemText(0), QStringLiteral("3"));
    EXPECT_EQ(w.CmbCalismaKodu()->itemText(1), QStringLiteral("1"));

    // School 1 has a year folder without KURUM.MDB: no works.
    w.CmbOkul()->setCurrentText(QStringLiteral("1"));
    // The handler has to replace both dependent lists; entries left over from school 2 would fail
    // the next two checks.
    w.CmbOkul_Click();
    EXPECT_EQ(w.CmbDersYili()->currentText(), QStringLiteral("2022-2023"));
    EXPECT_EQ(w.CmbCalismaAdi()->count(), 0);
}

// Follows the workplace lessons from the source rows to the grid and on to the table. Column 1 is
// the tick, columns 2 to 4 are name, surname and code, and 5 to 11 are the seven days.
TEST_F(LorvekDosyaTesti, KoordinatorOgretmenlerinHaftalikKaliplariGosterilirVeYazilir)
{
    Frm_Lorvek_Program_Al w;
    goster(w);
    grid::SpreadGrid* g = w.SpAktarilan();
    // Zeki Bora is not a coordinator teacher of the year.
    ASSERT_EQ(g->maxRows(), 2);
    EXPECT_EQ(g->text(1, 2), QStringLiteral("Ali"));
    EXPECT_EQ(g->text(1, 3), QStringLiteral("Yılmaz"));
    EXPECT_EQ(g->text(1, 4), QStringLiteral("A1"));
    // Lessons count from 1 but QString from 0, so lessons 3 and 20 are at indexes 2 and 19. The
    // row that appears twice in the source must leave the same single 0 as one row would.
    QString pazartesi = birler(kKalipUzunlugu);
    pazartesi[2] = u'0';
    pazartesi[19] = u'0';
    EXPECT_EQ(g->text(1, 5), pazartesi);
    // Lesson 25 of day 2 is visible in the grid at index 24, but 20 characters are stored, so the
    // saved Program_Saati2 is all ones.
    EXPECT_EQ(g->text(1, 6).indexOf(u'0'), 24);
    // The only lesson of day 3 has type 1, so nothing is marked.
    EXPECT_EQ(g->text(1, 7), birler(kKalipUzunlugu));
    EXPECT_EQ(g->text(1, 11), QStringLiteral("0") + birler(kKalipUzunlugu - 1));
    EXPECT_EQ(g->text(2, 2), QStringLiteral("Ayşe"));
    for (int c = 5; c <= 11; ++c)
        EXPECT_EQ(g->text(2, c), birler(kKalipUzunlugu)) << c;

    // Answers are queued ahead because the save runs through its messages within one call: Yes
    // goes to the question, Ok to the closing message.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.CmdKaydet_Click();
    EXPECT_EQ(m_diyalog.messages().last().message.text, QStringLiteral(" Aktarım işlemi sona ermiştir. "));
    // Ali is added; Ayşe, already present, has all seven patterns replaced.
    EXPECT_EQ(haftalik(),
              (QStringList{QStringLiteral("Ali|Yılmaz|11011111111111111110|") + birler(20) +
                               u'|' + birler(20) + QStringLiteral("|0") + birler(19),
                           QStringLiteral("Ayşe|Demir|") + birler(20) + u'|' + birler(20) + u'|' +
                               birler(20) + u'|' + birler(20)}));
}

// Goes through three ways of writing less: answering No, lacking the write right, and unticking a
// row. They share one window, so neither refusal may spoil the grid for the last save.
TEST_F(LorvekDosyaTesti, IsaretsizSatirRetVeYetkisizlikHicbirSeyYazmaz)
{
    const QStringList once = haftalik();
    Frm_Lorvek_Program_Al w;
    goster(w);
    ASSERT_EQ(w.SpAktarilan()->maxRows(), 2);

    m_diyalog.queueAnswer(ui::Answer::No);
    w.CmdKaydet_Click();
    EXPECT_EQ(haftalik(), once);

    // The right lives in the session, not in the window, so it can be withdrawn while the grid is
    // already filled. CmdKaydet_Click has to look at it at the time of saving.
    oturum().gYazmaHakki = false;
    w.CmdKaydet_Click();
    EXPECT_EQ(haftalik(), once);
    EXPECT_EQ(m_diyalog.messages().last().message.title, QStringLiteral("Uyarı"));
    oturum().gYazmaHakki = true;

    // Only Ali ticked: Ayşe's row stays as it was.
    w.picDeselect_Click();
    // Column 1 holds the tick as text, "1" for on. After picDeselect_Click this makes Ali the
    // single row to be saved.
    w.SpAktarilan()->setText(1, 1, QStringLiteral("1"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.CmdKaydet_Click();
    const QStringList sonra = haftalik();
    ASSERT_EQ(sonra.size(), 2);
    EXPECT_TRUE(sonra.at(0).startsWith(QStringLiteral("Ali|")));
    // The index moves from 0 to 1 because Ali now sorts ahead of Ayşe; the row itself is
    // unchanged.
    EXPECT_EQ(sonra.at(1), once.at(0));
}

TEST_F(LorvekDosyaTesti, YazarkenCikanHataTablolariOlduguGibiBirakir)
{
    Frm_Lorvek_Program_Al w;
    goster(w);
    const QStringList once = haftalik();
    // The second row written (Ayşe's update) fails after Ali's row was added.
    ogrenciDb().execute(QStringLiteral(
        "CREATE TRIGGER ariza BEFORE UPDATE ON OgretmenHaftalikZaman "
        "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.CmdKaydet_Click();
    // RAISE(ABORT) undoes just the failing statement, so Ali's earlier insert can disappear only
    // if the import rolls back its whole transaction.
    EXPECT_EQ(haftalik(), once);
    EXPECT_TRUE(m_diyalog.messages().last().message.text.contains(QStringLiteral("disk dolu")));
}

TEST_F(LorvekDosyaTesti, EksikCalismaDosyasiBosIzgaraVerir)
{
    Frm_Lorvek_Program_Al w;
    w.CmbOkul()->setCurrentText(QStringLiteral("2"));
    w.CmbOkul_Click();
    w.CmbCalismaAdi()->setCurrentIndex(1); // code 1: no Tivren01.MDB
    w.CmdGoster_Click();
    // A work listed in KURUM.MDB may lack its own file. That counts as an empty result and brings
    // no message.
    EXPECT_EQ(w.SpAktarilan()->maxRows(), 0);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

// Both windows share one settings file, and the exit button's handler stores the chosen edition.
// Each window lives in its own block, so it is destroyed before the file is read and a write on
// destruction would be noticed too.
TEST_F(LorvekDosyaTesti, SurumYalnizcaCikisDugmesiyleHatirlanir)
{
    {
        Frm_Lorvek_Program_Al w;
        w.OPT_Lorvek_TURU(0)->click();
        EXPECT_FALSE(w.FRA_WEB()->isHidden());
        w.reject(); // closed another way: the file stays
    }
    EXPECT_EQ(LorvekAyariOku().surum, LorvekSurumu::Windows);
    {
        Frm_Lorvek_Ogretmen_Al w;
        w.OPT_Lorvek_TURU(0)->click();
        w.CmdCikis_Click();
    }
    const LorvekAyari ayar = LorvekAyariOku();
    EXPECT_EQ(ayar.surum, LorvekSurumu::Web);
    // Storing another edition must not lose the folder, even though the web edition was chosen.
    EXPECT_EQ(ayar.klasor, m_lorvek);

    // A missing file is written with the web edition and the data root; a folder that no
    // longer exists falls back to the data root.
    QFile::remove(LorvekAyarDosyasi());
    // The read itself creates the file, which is why the existence check follows it.
    EXPECT_EQ(LorvekAyariOku().klasor, oturum().gProgramYolu);
    EXPECT_TRUE(QFile::exists(LorvekAyarDosyasi()));
    LorvekAyariYaz({LorvekSurumu::Windows, m_tmp.file(QStringLiteral("yok"))});
    EXPECT_EQ(LorvekAyariOku().klasor, oturum().gProgramYolu);

    // The first line read as a number: only a non-zero one is the Windows edition.
    const std::pair<const char*, LorvekSurumu> ilkSatirlar[] = {
        {"1", LorvekSurumu::Windows}, {" 2 ", LorvekSurumu::Windows}, {"0", LorvekSurumu::Web},
        {"", LorvekSurumu::Web},      {"web", LorvekSurumu::Web}};
    // The file holds the edition on its first line and the folder on its second. " 2 " reads as 2
    // and gives Windows; "web" is no number, counts as 0 and gives Web. The folder must be read
    // correctly in each case.
    for (const auto& [ilk, surum] : ilkSatirlar) {
        QFile f(LorvekAyarDosyasi());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(ilk) + '\n' + m_lorvek.toUtf8() + '\n');
        // Closing flushes the buffered bytes. Without it f would stay open until the end of the
        // loop body, after LorvekAyariOku has read the file.
        f.close();
        const LorvekAyari ayar = LorvekAyariOku();
        EXPECT_EQ(ayar.surum, surum) << ilk;
        EXPECT_EQ(ayar.klasor, m_lorvek) << ilk;
    }
}

// In this window column 4 is 1 for a teacher not yet in KoordinatorBilgisi and 0 for a known one,
// and column 5 is the source's address.
TEST_F(LorvekDosyaTesti, OgretmenAktarimiYeniyiEklerBilineninEPostasiniYazar)
{
    Frm_Lorvek_Ogretmen_Al w;
    goster(w);
    grid::SpreadGrid* g = w.SpAktarilan();
    // Every teacher of the work, known or new.
    ASSERT_EQ(g->maxRows(), 3);
    EXPECT_EQ(g->text(1, 3) + u'|' + g->text(1, 4) + u'|' + g->text(1, 5),
              QStringLiteral("Yılmaz|0|ali@okul.tr"));
    EXPECT_EQ(g->text(2, 2) + u'|' + g->text(2, 4) + u'|' + g->text(2, 5),
              QStringLiteral("Ayşe|0|"));
    EXPECT_EQ(g->text(3, 2) + u'|' + g->text(3, 4), QStringLiteral("Zeki|1"));

    oturum().gYazmaHakki = false;
    const QStringList once = koordinatorler();
    w.CmdKaydet_Click();
    EXPECT_EQ(koordinatorler(), once);
    oturum().gYazmaHakki = true;

    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.CmdKaydet_Click();
    // Known teachers keep their other columns and take the source's e-mail, also an empty
    // one; the new one gets zero counts and empty texts.
    EXPECT_EQ(koordinatorler(),
              (QStringList{QStringLiteral("Ali|Yılmaz|ali@okul.tr|05551112233|Bilişim|||4|"),
                           QStringLiteral("Ayşe|Demir|||||||"),
                           QStringLiteral("Zeki|Bora|zeki@okul.tr|||||0|0")}));
}

// Runs a failing save and then a good one from the same window, so the grid must survive the
// failure.
TEST_F(LorvekDosyaTesti, IsaretsizYeniOgretmenEklenmezHataOlursaHicbiriYazilmaz)
{
    Frm_Lorvek_Ogretmen_Al w;
    goster(w);
    ASSERT_EQ(w.SpAktarilan()->maxRows(), 3);
    const QStringList once = koordinatorler();
    // The trigger stops only inserts. Zeki is the one new teacher, so the updates of the two known
    // teachers are not blocked themselves and must still be undone together with his failed
    // insert.
    ogrenciDb().execute(QStringLiteral(
        "CREATE TRIGGER ariza BEFORE INSERT ON KoordinatorBilgisi "
        "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.CmdKaydet_Click();
    EXPECT_EQ(koordinatorler(), once);

    ogrenciDb().execute(QStringLiteral("DROP TRIGGER ariza"));
    // Zeki's tick is taken away. With the trigger gone, the count stays at 2 because he was left
    // out, not because of an error.
    w.SpAktarilan()->setText(3, 1, QStringLiteral("0"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.CmdKaydet_Click();
    EXPECT_EQ(koordinatorler().size(), 2);
}

} // namespace
} // namespace nuvri::test
