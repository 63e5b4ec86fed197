// The student selection of the older notification: the filters over one school of the year,
// the notification columns added to an older school database, and the hand-over of the ticked
// rows to the older window's list.
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/bulk/BildirimRaporlari.h"
#include "jobnotice/eskisecim/Frm_IseGirisCikisOgrenciSecimi.h"
#include "jobnotice/eskisecim/OgrenciSecimi.h"
#include "jobnotice/eskisecim/SecimVeYuklemePencereleri.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri::test {
namespace {

using namespace eskisecim;

// The session works in school 1, so reading school 3 shows that a listing takes its school from
// the argument. The tests check that gOkulNo is still "1" after a listing, even one that throws.
const QString kOkul = QStringLiteral("3");

// Fixture with eight students in school 3, chosen so that each filter separates at least two of
// them. The expected lists in the tests below follow from this data, so changing one student, or
// adding one, means working through those lists again.
class OgrenciSecimiTesti : public BildirimTesti {
protected:
    void SetUp() override
    {
        BildirimTesti::SetUp();
        gGirisCikisKontrolTuru() = QStringLiteral("G");
        // Students of school 3, the school the user does not work in.
        ekle("1", "12-A", "Bilişim", "Yazılım", "1", "05092024", [](Ogrenci& o) { o.cikis = QStringLiteral("31102024"); });
        // The exit mark alone: student 2 shows up in entry mode and is left out in exit mode.
        ekle("2", "11-B", "Bilişim", "Ağ", "0", "10092024", [](Ogrenci& o) { o.webCikis = 1; });
        ekle("3", "12-A", "Makine", "Yazılım", "0", "20092024");
        // Student 4 carries the entry mark, with the notification date stored as yyyy.MM.dd while
        // job dates are stored as ddMMyyyy. Both come out of the listing as 15.09.2024, so the two
        // formats must not be mixed up here.
        ekle("4", "12-A", "Bilişim", "Yazılım", "1", "15092024", [](Ogrenci& o) {
            o.webGiris = 1;
            o.webGirisTarihi = QStringLiteral("2024.09.15");
        });
        // Student 5 has the class, field, branch, registration and job date of student 1, so its
        // absence from a list can only come from the "E" in sigortaYok.
        ekle("5", "12-A", "Bilişim", "Yazılım", "1", "05092024", [](Ogrenci& o) { o.sigortaYok = QStringLiteral("E"); });
        // With no job date there is nothing to compare with a bound, and the cases below expect
        // student 6 to pass any date range.
        ekle("6", "12-A", "", "", "1", "");
        // The registration type is neither "1" nor "0", so student 7 is listed when both
        // registration boxes are ticked and drops out as soon as one of them is off.
        ekle("7", "12-A", "", "", "", "05092024");
        ekle("8", "11-B", "", "", "0", "01102024");
    }

    // A default argument takes no part in template deduction, so F needs its own default for calls
    // that leave degistir out. The captureless lambda then converts to that function pointer.
    template <typename F = void (*)(Ogrenci&)>
    void ekle(const char* no, const char* sinif, const char* alan, const char* dal, const char* ktr, const char* giris,
              F degistir = [](Ogrenci&) {})
    {
        Ogrenci o;
        o.no = QString::fromUtf8(no);
        o.adi = QStringLiteral("Ad") + o.no;
        o.soyadi = QStringLiteral("Soyad") + o.no;
        o.sinif = QString::fromUtf8(sinif);
        // A one-digit number gives eleven digits, for example 10000000049 for student 4. A
        // two-digit student number would make the identity number too long.
        o.tc = QStringLiteral("100000000") + o.no + QStringLiteral("9");
        o.ktr = QString::fromUtf8(ktr);
        o.giris = QString::fromUtf8(giris);
        // Runs after the common fields are set and before the row is written, so a test student
        // can override any of them.
        degistir(o);
        ogrenci(kOkul, o);
        // Field and branch are written in a second step, keyed by the number right-aligned in ten
        // characters, as the table holds it ("         4"). With the bare number the WHERE clause
        // would match no row and the students would keep no field or branch.
        sql(kOkul, QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Bolum_Adi = ?, Ogr_Dali = ? WHERE Ogr_Numarasi = ?"),
            {QString::fromUtf8(alan), QString::fromUtf8(dal), o.no.rightJustified(10, u' ')});
    }

    // Reduces listed rows to their student numbers, in list order, so that a comparison also
    // checks the sorting. The kolon constants count from 1 as the grid does, while a QStringList
    // counts from 0, hence the minus one.
    static QStringList numaralar(const QList<QStringList>& satirlar)
    {
        QStringList n;
        for (const QStringList& s : satirlar)
            n << s.value(kolon::Numara - 1).trimmed();
        return n;
    }
};

// One row of the filter table: the conditions to set and the numbers expected back. Dates are
// written as dd.MM.yyyy, and ".." is a date box left blank, which means no bound on that side.
struct SecimDurumu {
    const char* ad;
    SecimTuru tur;
    QStringList siniflar;
    QList<AlanDal> alanDallar;
    // tescil0722 lets through students whose ktr is "1", tescil4243 those whose ktr is "0".
    bool tescil0722, tescil4243;
    const char* ilk;
    const char* son;
    // Brings in students already notified, with oncekiIlk and oncekiSon limiting them by
    // notification date. Students never notified are not affected by that range.
    bool oncekiler;
    const char* oncekiIlk;
    const char* oncekiSon;
    QStringList beklenen;
};

TEST_F(OgrenciSecimiTesti, EachFilterKeepsExactlyTheStudentsItShould)
{
    const auto L = [](std::initializer_list<const char*> l) {
        QStringList s;
        for (const char* x : l)
            s << QString::fromUtf8(x);
        return s;
    };
    // Rows come back by class, then number, which is why 2 and 8 of 11-B precede 1 of 12-A. The
    // pair case asks for Bilişim/Yazılım and Makine/Ağ: matching field and branch separately would
    // also return 2 (Bilişim/Ağ) and 3 (Makine/Yazılım). The inclusive case has 2 and 3 exactly on
    // its bounds, 10.09 and 20.09. In exit mode student 1 passes with its exit on 31.10, and 4
    // returns because its entry mark does not count there.
    const SecimDurumu durumlar[] = {
        // Student 4 was notified earlier and 5 is not insured; 6 has no job date and is listed.
        {"nothing narrowed", SecimTuru::Giris, {}, {}, true, true, "..", "..", false, "", "", L({"2", "8", "1", "3", "6", "7"})},
        {"ticked class", SecimTuru::Giris, L({"12-A"}), {}, true, true, "..", "..", false, "", "", L({"1", "3", "6", "7"})},
        {"field and branch as pairs", SecimTuru::Giris, {}, {{QStringLiteral("Bilişim"), QStringLiteral("Yazılım")},
          {QStringLiteral("Makine"), QStringLiteral("Ağ")}}, true, true, "..", "..", false, "", "", L({"1"})},
        {"only 07-22-49", SecimTuru::Giris, {}, {}, true, false, "..", "..", false, "", "", L({"1", "6"})},
        {"only 42-43-50", SecimTuru::Giris, {}, {}, false, true, "..", "..", false, "", "", L({"2", "8", "3"})},
        {"neither registration type", SecimTuru::Giris, {}, {}, false, false, "..", "..", false, "", "", {}},
        {"inclusive bounds", SecimTuru::Giris, {}, {}, true, true, "10.09.2024", "20.09.2024", false, "", "",
         L({"2", "3", "6"})},
        {"empty lower bound", SecimTuru::Giris, {}, {}, true, true, "..", "05.09.2024", false, "", "", L({"1", "6", "7"})},
        {"earlier range leaving the notified one out", SecimTuru::Giris, {}, {}, true, true, "..", "..", true,
         "01.09.2024", "14.09.2024", L({"2", "8", "1", "3", "6", "7"})},
        {"earlier range taking it in", SecimTuru::Giris, {}, {}, true, true, "..", "..", true, "15.09.2024",
         "15.09.2024", L({"2", "8", "1", "3", "4", "6", "7"})},
        // Exit mode reads the exit date and the exit mark: 2 was notified of its exit.
        {"exit mode", SecimTuru::Cikis, {}, {}, true, true, "01.10.2024", "..", false, "", "", L({"8", "1", "3", "4", "6", "7"})},
    };
    for (const SecimDurumu& d : durumlar) {
        // Names the case in a failure message, since the loop gives all of them the same source
        // line.
        SCOPED_TRACE(d.ad);
        SecimKosullari k;
        k.tur = d.tur;
        k.siniflar = d.siniflar;
        k.alanDallar = d.alanDallar;
        k.tescil0722 = d.tescil0722;
        k.tescil4243 = d.tescil4243;
        k.ilkTarih = QString::fromUtf8(d.ilk);
        k.sonTarih = QString::fromUtf8(d.son);
        k.oncekiler = d.oncekiler;
        k.oncekiIlk = QString::fromUtf8(d.oncekiIlk);
        k.oncekiSon = QString::fromUtf8(d.oncekiSon);
        EXPECT_EQ(numaralar(OgrencileriListele(kOkul, k)), d.beklenen);
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    }
}

TEST_F(OgrenciSecimiTesti, ARowCarriesTheTwelveColumnsAndAStudentWithoutADateStaysUnticked)
{
    SecimKosullari k;
    // Without this student 4 would be missing from the list, being notified already, and its row
    // could not be checked.
    k.oncekiler = true;
    QList<QStringList> satirlar = OgrencileriListele(kOkul, k);
    QStringList dort, alti;
    for (const QStringList& s : satirlar) {
        if (s.at(1).trimmed() == u"4")
            dort = s;
        if (s.at(1).trimmed() == u"6")
            alti = s;
    }
    // Column 1 is the tick, set because the student has a job date. Column 2 keeps the padded
    // number, columns 10 and 11 name the school and its year, and column 12 is the date of the
    // earlier notification.
    EXPECT_EQ(dort, QStringList({QStringLiteral("1"), QStringLiteral("         4"), QStringLiteral("Ad4"),
                                 QStringLiteral("Soyad4"), QStringLiteral("12-A"), QStringLiteral("Bilişim"),
                                 QStringLiteral("Yazılım"), QStringLiteral("10000000049"), QStringLiteral("15.09.2024"),
                                 kOkul, QStringLiteral("2024"), QStringLiteral("15.09.2024")}));
    // Stops the test if student 6 was not listed, because at() on an empty list would abort the
    // whole run.
    ASSERT_FALSE(alti.isEmpty());
    EXPECT_EQ(alti.at(0), QStringLiteral("0"));
    // A null QString compares equal to an empty one, so this accepts either form. What it rules
    // out is a leftover such as "..".
    EXPECT_EQ(alti.at(kolon::IsTarihi - 1), QString());
    EXPECT_EQ(alti.at(kolon::OncekiTarih - 1), QString());
}

TEST_F(OgrenciSecimiTesti, AnOlderSchoolDatabaseGetsTheNotificationColumnsFilled)
{
    {
        // The inner block closes this connection before the call under test opens the database
        // itself.
        db::Database vt = okulDb(kOkul);
        vt.dropFields(QStringLiteral("OgrenciBilgisi"),
                      {QStringLiteral("Ogr_WebIseGirisVar"), QStringLiteral("Ogr_WebIseGirisTarihi"),
                       QStringLiteral("Ogr_WebIstenCikisVar"), QStringLiteral("Ogr_WebIstenCikisTarihi")});
    }
    // Reading the classes and fields is also the step that adds the missing notification columns,
    // so one call covers both halves of this test.
    const OkulBilgileri bilgi = SiniflarVeAlanDallar(kOkul);
    EXPECT_EQ(bilgi.siniflar, QStringList({QStringLiteral("11-B"), QStringLiteral("12-A")}));
    // Students 6, 7 and 8 have neither field nor branch. They share one empty pair, which sorts
    // first, so they too can be picked by field.
    EXPECT_EQ(bilgi.alanDallar.first(), AlanDal(QString(), QString()));
    EXPECT_TRUE(bilgi.alanDallar.contains(AlanDal(QStringLiteral("Makine"), QStringLiteral("Yazılım"))));
    // In SQL a NULL is not equal to 0 or to '', so a column that was added but not filled would
    // bring this count below 8. The marks of students 2 and 4 went with the dropped columns, so
    // all eight rows count as not notified.
    EXPECT_EQ(deger(kOkul, QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE Ogr_WebIseGirisVar = 0 AND "
                                          "Ogr_WebIstenCikisVar = 0 AND Ogr_WebIseGirisTarihi = '' AND "
                                          "Ogr_WebIstenCikisTarihi = ''"))
                  .toInt(),
              8);
    auto alan = okulDb(kOkul).field(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_WebIstenCikisTarihi"));
    ASSERT_TRUE(alan.has_value());
    EXPECT_EQ(alan->size, 50);
}

TEST_F(OgrenciSecimiTesti, AFailureWhileAddingTheColumnsLeavesTheTableAsItWas)
{
    const QStringList alanlar{QStringLiteral("Ogr_WebIseGirisVar"), QStringLiteral("Ogr_WebIseGirisTarihi"),
                              QStringLiteral("Ogr_WebIstenCikisVar"), QStringLiteral("Ogr_WebIstenCikisTarihi")};
    {
        db::Database vt = okulDb(kOkul);
        vt.dropFields(QStringLiteral("OgrenciBilgisi"), alanlar);
        // The filling of the third column fails.
        const int sutun = vt.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('OgrenciBilgisi')")).toInt();
        // sutun is the column count after the drop. The trigger lets updates pass while one or two
        // columns have been added and aborts them from sutun + 3 on, so the failure comes when
        // part of the work is already done.
        vt.execute(QStringLiteral("CREATE TRIGGER bozuk BEFORE UPDATE ON OgrenciBilgisi WHEN "
                                  "(SELECT COUNT(*) FROM pragma_table_info('OgrenciBilgisi')) >= %1 "
                                  "BEGIN SELECT RAISE(ABORT, 'bozuk'); END")
                       .arg(sutun + 3));
    }
    EXPECT_ANY_THROW(SiniflarVeAlanDallar(kOkul));
    // The session's school must be unchanged even when the call leaves through an exception.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    // A new connection sees only what was really kept in the file, not the state of the connection
    // that failed.
    db::Database vt = okulDb(kOkul);
    // All four columns must be missing, including those added before the failure. A table left
    // with some of them would be neither the old nor the new form.
    for (const QString& alan : alanlar)
        EXPECT_FALSE(vt.fieldExists(QStringLiteral("OgrenciBilgisi"), alan)) << alan.toStdString();
    EXPECT_EQ(vt.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")).toInt(), 8);
}

TEST_F(OgrenciSecimiTesti, TheQuestionsFollowTheModeAndTheBoxes)
{
    SecimKosullari k;
    k.siniflar = {QStringLiteral("12-A")};
    k.alanDallar = {{QStringLiteral("a"), QStringLiteral("b")}};
    k.ilkTarih = QStringLiteral("01.09.2024");
    k.sonTarih = QStringLiteral("..");
    k.tur = SecimTuru::Cikis;
    k.oncekiler = true;
    // Has the shape of a date but does not exist in the calendar, so it must be questioned just
    // like the blank "..".
    k.oncekiIlk = QStringLiteral("31.02.2024");
    k.oncekiSon = QStringLiteral("01.10.2024");
    const auto sorular = DenetimSorulari(k);
    // Classes, pairs, the first date and the last earlier date are all valid and raise nothing.
    // What remains is the blank last date, the impossible 31 February and the ticked box, in that
    // order. The assertion also protects the indexing below.
    ASSERT_EQ(sorular.size(), 3);
    EXPECT_EQ(sorular[0].first, QStringLiteral("İşten Ayrılış Son Tarihi Geçerli Bir Tarih Değil!"));
    EXPECT_EQ(sorular[0].second,
              QStringLiteral("Devam Ederseniz Öğrencilerin İşten Ayrılış Tarihinin Üst Sınır Kontrolü Yapılmayacaktır."));
    EXPECT_EQ(sorular[1].first, QStringLiteral("Önceki İşten Ayrılış İlk Tarihi Geçerli Bir Tarih Değil!"));
    EXPECT_EQ(sorular[1].second, QStringLiteral("Devam Ederseniz Öğrencilerin Önceki İşten Ayrılış Tarihinin Alt Sınır "
                                                "Kontrolü Yapılmayacaktır."));
    EXPECT_EQ(sorular[2].first,
              QStringLiteral("Daha Önce İşten Ayrılış Bildirgesi Verilenleri De Göster Bilgisi İşaretli!"));

    // The default conditions are entry mode with nothing ticked and the box for earlier
    // notifications off. The blank earlier dates therefore raise no question, and field/branch is
    // asked about before class.
    SecimKosullari giris;
    giris.ilkTarih = QStringLiteral("..");
    giris.sonTarih = QStringLiteral("01.01.2025");
    const auto g = DenetimSorulari(giris);
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[0].first, QStringLiteral("İşaretli Alan/Dal Bilgisi Bulunamadı!"));
    EXPECT_EQ(g[1].first, QStringLiteral("İşaretli Sınıf Bilgisi Bulunamadı!"));
    EXPECT_EQ(g[2].second,
              QStringLiteral("Devam Ederseniz Öğrencilerin İşe Başlama Tarihinin Alt Sınır Kontrolü Yapılmayacaktır."));
    // The text shown to the user is the finding, its consequence, an empty line and the closing
    // question, joined with CR LF.
    EXPECT_EQ(SoruMetni(g[1]), QStringLiteral("İşaretli Sınıf Bilgisi Bulunamadı!\r\nDevam Ederseniz Sınıf Kontrolü "
                                              "Yapılmayacaktır.\r\n\r\nİşleme Devam Etmek İstiyor musunuz?"));
}

// The older notification window as the selection sees it: a window of that name with its
// student grid.
class EskiPencere : public QDialog {
public:
    EskiPencere()
    {
        setObjectName(QStringLiteral("Frm_IseGirisCikisIslemi"));
        liste = new grid::SpreadGrid(this);
        liste->setObjectName(QStringLiteral("SpOgrenci"));
        // Twelve columns, one more than the hand-over fills, so that the test can see column 12
        // stay empty.
        liste->setMaxCols(12);
        liste->setMaxRows(1);
        // A row from an earlier selection. It shows whether the hand-over replaces the list or
        // appends to it.
        liste->setText(1, 2, QStringLiteral("eski satır"));
        (new QVBoxLayout(this))->addWidget(liste);
    }
    grid::SpreadGrid* liste;
};

// Adds the window itself to the student data. The dialogs are answered from the queue in
// m_dialoglar, and a question that finds the queue empty gets its default answer.
class SecimPenceresiTesti : public OgrenciSecimiTesti {
protected:
    // The window over the older one, on school 3 with every question answered Yes.
    std::unique_ptr<Frm_IseGirisCikisOgrenciSecimi> ac(bool listele = true)
    {
        auto p = std::make_unique<Frm_IseGirisCikisOgrenciSecimi>(&m_eski);
        const int satir = p->SpKurum()->findRow(kOkul, 1);
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // the window.
        EXPECT_GT(satir, 0);
        // The class and field lists are loaded for the school of the current row, so the cell must
        // be chosen before SinifVeAlanDalYukle runs.
        p->SpKurum()->goToCell(satir, 1);
        p->SinifVeAlanDalYukle();
        if (listele) {
            // Enough for the two date bounds, the two earlier date bounds and the ticked box.
            // Classes and pairs are ticked after loading, so they raise no question.
            for (int i = 0; i < 5; ++i)
                m_dialoglar.queueAnswer(ui::Answer::Yes);
            p->ChkOnce()->setChecked(true);
            p->OgrencileriListele();
        }
        return p;
    }
    // Lives in the fixture, so it outlasts the window that a test holds in its own unique_ptr and
    // that was given its address.
    EskiPencere m_eski;
};

TEST_F(SecimPenceresiTesti, HandsTheTickedRowsColumnsOneToElevenToTheOlderWindowAndCloses)
{
    auto p = ac();
    grid::SpreadGrid* g = p->SpOgrenci();
    // All students but the uninsured 5; student 4 is among them because ac() ticked the box for
    // earlier notifications.
    ASSERT_EQ(g->maxRows(), 7);
    EXPECT_EQ(p->SpSinif()->maxRows(), 2);
    EXPECT_EQ(p->SpAlanDal()->maxRows(), 4);
    // Untick all but the notified student 4, whose column 12 holds its notification date.
    p->CmdOgrIsaret_Click();
    EXPECT_EQ(p->findChild<QPushButton*>(QStringLiteral("CmdOgrIsaret"))->text(), QStringLiteral("Tümü İşaretli"));
    const int dort = g->findRow(QStringLiteral("4"), 2);
    g->setText(dort, 1, QStringLiteral("1"));
    // Makes sure the source cell is filled, since otherwise the empty column 12 checked at the end
    // would prove nothing.
    EXPECT_EQ(g->text(dort, 12), QStringLiteral("15.09.2024"));
    p->SecilenOgrencileriAktar();
    EXPECT_EQ(p->result(), QDialog::Accepted);
    // One row means that the old "eski satır" was replaced and the unticked students were left
    // behind.
    ASSERT_EQ(m_eski.liste->maxRows(), 1);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(m_eski.liste->text(1, k), g->text(dort, k)) << k;
    EXPECT_EQ(m_eski.liste->text(1, 12), QString());
}

TEST_F(SecimPenceresiTesti, NothingTickedEmptiesTheOlderListAndKeepsTheWindowOpen)
{
    auto p = ac();
    p->CmdOgrIsaret_Click();
    p->SecilenOgrencileriAktar();
    // The older list is cleared even though nothing is handed over, so the row that stood there
    // before does not survive an empty selection.
    EXPECT_EQ(m_eski.liste->maxRows(), 0);
    EXPECT_NE(p->result(), QDialog::Accepted);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Öğrenci Seçimi Yapılmadığı İçin Önceki Ekrana Öğrenci Bilgisi Aktarılamadı!"));
}

TEST_F(SecimPenceresiTesti, NeitherRegistrationBoxListsNobodyAndSaysSo)
{
    auto p = ac(false);
    p->tescil0722()->setChecked(false);
    p->tescil4243()->setChecked(false);
    // Two answers for the two blank date bounds. The box for earlier notifications is off here, so
    // its questions do not come up.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    p->OgrencileriListele();
    EXPECT_EQ(p->SpOgrenci()->maxRows(), 0);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, QStringLiteral("Verilen Koşullara Uygun Öğrenci Bulunamadı!"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Açıklama"));
}

TEST_F(SecimPenceresiTesti, NoToAQuestionListsNothingAndUntickedGridsAskFirst)
{
    auto p = ac(false);
    // The rows are ticked after loading, so one click unticks them all. The field list stays
    // ticked, which makes the class question the first one asked.
    p->CmdSinifIsaret_Click();
    EXPECT_EQ(p->SpSinif()->text(1, 1), QStringLiteral("0"));
    p->OgrencileriListele();  // the first question gets its default answer, No
    EXPECT_EQ(p->SpOgrenci()->maxRows(), 0);
    ASSERT_FALSE(m_dialoglar.messages().isEmpty());
    const auto& soru = m_dialoglar.lastMessage().message;
    EXPECT_TRUE(soru.text.startsWith(QStringLiteral("İşaretli Sınıf Bilgisi Bulunamadı!")));
    // The second button is No, so pressing Enter without reading does not start a listing with
    // fewer checks.
    EXPECT_EQ(soru.defaultButton, 2);
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNo);
}

TEST_F(SecimPenceresiTesti, AMissingSchoolDatabaseIsNamedAndAnotherSchoolEmptiesTheLists)
{
    {
        // School 5 is entered in the list of schools for the current year, but no database file is
        // made for it. That must happen before the window reads the schools.
        db::Database kurum = db::Database::open(KurumVeritabaniYolu());
        kurum.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('5', 'YOK', ?)"),
                      {oturum().gDersYili});
    }
    auto p = ac();
    ASSERT_GT(p->SpOgrenci()->maxRows(), 0);
    // Loading the schools again must empty both lists, or they would still show rows of the school
    // chosen before.
    p->OkullariYukle();
    EXPECT_EQ(p->SpSinif()->maxRows(), 0);
    EXPECT_EQ(p->SpOgrenci()->maxRows(), 0);
    p->SpKurum()->goToCell(p->SpKurum()->findRow(QStringLiteral("5"), 1), 1);
    p->SinifVeAlanDalYukle();
    // The file name is made of the school number and the year: 5 and 2024 give OG52024.MDB. Only
    // this end of the text is compared, so the folder named before it may vary.
    const auto& m = m_dialoglar.lastMessage().message;
    EXPECT_TRUE(m.text.contains(QStringLiteral("OG52024.MDB\r\nDosyası Bulunamadı!\r\nOkul ve Ders Yılını Kontrol "
                                               "Ederek Yeniden Deneyiniz.")))
        << m.text.toStdString();
    EXPECT_EQ(m.title, QStringLiteral("Açıklama"));
}

TEST_F(SecimPenceresiTesti, AnOpenerSetsTheModeByProperty)
{
    // PencereOlustur finds a window by its registered name, so registration has to come first.
    SecimVeYuklemePencereleriniKaydet();
    std::unique_ptr<QWidget> w(PencereOlustur(QStringLiteral("Frm_IseGirisCikisOgrenciSecimi"), &m_eski,
                                              {{QStringLiteral("islemTuru"), QStringLiteral("C")}}));
    auto* p = qobject_cast<Frm_IseGirisCikisOgrenciSecimi*>(w.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tur(), SecimTuru::Cikis);
    // Row 0 of the grid is its heading. The mode must reach the heading, the label of the box and
    // the conditions, or the user would see one mode and list by the other.
    EXPECT_EQ(p->SpOgrenci()->text(0, kolon::IsTarihi), QStringLiteral("İşten Ayrılış Tarihi"));
    EXPECT_EQ(p->ChkOnce()->text(), QStringLiteral("Daha Önce İşten Ayrılış Bildirgesi Verilenleri De Göster."));
    EXPECT_EQ(p->kosullar().tur, SecimTuru::Cikis);
}

TEST_F(SecimPenceresiTesti, HeadingClicksSortByTheirKeys)
{
    auto p = ac();
    p->OgrenciListesiniSirala(9);  // job date, then class, then number; no date first
    QStringList sira;
    for (int r = 1; r <= p->SpOgrenci()->maxRows(); ++r)
        sira << p->SpOgrenci()->text(r, 2).trimmed();
    // Student 8 comes last with 01.10.2024, although as plain text it would sort before
    // 05.09.2024, so the sort goes by the date and not by its display form. Students 1 and 7 share
    // date and class, and the number decides.
    EXPECT_EQ(sira, QStringList({QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("2"),
                                 QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("8")}));
}

}  // namespace
}  // namespace nuvri::test
