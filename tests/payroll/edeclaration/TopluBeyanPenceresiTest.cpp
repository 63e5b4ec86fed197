// The combined e-declaration window: its lists over the fixture school year and payroll
// program, the settings file, and a gathering shown in the detail grid.
#include "tests/payroll/edeclaration/TopluBeyanOrtami.h"

#include "core/lib/Cp1254.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/edeclaration/Frm_EBeyanname_Bordro_Nuvri.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace nuvri::test {

namespace {

using namespace toplubeyan;

// Item texts in their order, so that one comparison checks wording, order and count together.
QStringList ogeler(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Grid columns count from 1 and the loop runs to maxCols, so comparing a row also fixes the number
// of columns: five for schools, six for payroll units.
QStringList satir(const grid::SpreadGrid* g, int r)
{
    QStringList l;
    for (int k = 1; k <= g->maxCols(); ++k)
        l << g->text(r, k);
    return l;
}

class TopluBeyanPenceresiTest : public TopluBeyanTesti {
protected:
    // The window with the payroll folder typed in and the sides ticked as asked.
    std::unique_ptr<Frm_EBeyanname_Bordro_Nuvri> pencere(bool nuvri, bool bordro)
    {
        // The folder and both ticks go in before the refresh, which fills the lists from what
        // these fields hold at that moment. Both boxes are set explicitly because a new window
        // takes its starting values from the settings file.
        auto p = std::make_unique<Frm_EBeyanname_Bordro_Nuvri>();
        p->TXT_DIZIN_BORDRO()->setText(m_bordro.klasor());
        p->CHK_Nuvri()->setChecked(nuvri);
        p->CHK_BORDRO()->setChecked(bordro);
        p->KurumListeleriniYenile();
        return p;
    }
};

TEST_F(TopluBeyanPenceresiTest, TheSchoolListOffersTheYearsAroundAndTicksTheFirstSchool)
{
    // School 3 is listed for the year but has no year database: no row.
    db::Database::open(KurumVeritabaniYolu())
        .execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('3', "
                                "'YOK', '2024-2025')"));
    // The extra school is inserted before this call because the lists are read while the window is
    // being prepared.
    auto p = pencere(true, false);
    EXPECT_EQ(ogeler(p->CMB_EO_YILI()),
              (QStringList{QStringLiteral("2023-2024"), QStringLiteral("2024-2025"),
                           QStringLiteral("2025-2026")}));
    EXPECT_EQ(p->CMB_EO_YILI()->currentText(), QStringLiteral("2024-2025"));
    // Column 1 is the tick: 1 for the first school, 0 for the second. The 20-digit registry number
    // is shown with three more digits, 000 for school 1 and 012 for school 2.
    grid::SpreadGrid* g = p->SPR_KURUM_Nuvri();
    ASSERT_EQ(g->maxRows(), 2);
    EXPECT_EQ(satir(g, 1),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("ATATÜRK MTAL"),
                           QStringLiteral("23456010101234567034000"), QStringLiteral("0")}));
    EXPECT_EQ(
        satir(g, 2),
        (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("CUMHURİYET MEM"),
                     QStringLiteral("23456010109876543034012"), QStringLiteral("0")}));
    // The months of the school's minimum-wage table, the working month chosen.
    EXPECT_EQ(p->CMB_AY()->count(), 14);
    EXPECT_EQ(p->CMB_AY()->itemText(0), QStringLiteral("2024/09"));
    EXPECT_EQ(p->CMB_AY()->currentText(), QStringLiteral("2025/01"));
    EXPECT_EQ(p->SPR_KURUM_BORDRO()->maxRows(), 0);
    EXPECT_EQ(p->TXT_DIZIN_Nuvri()->text(), oturum().gProgramYolu);

    // A school year the clerk chose stays chosen when the lists are read again; its databases
    // carry its first year (none for 2025 here).
    p->CMB_EO_YILI()->setCurrentIndex(2);
    p->KurumListeleriniYenile();
    EXPECT_EQ(p->CMB_EO_YILI()->currentText(), QStringLiteral("2025-2026"));
    EXPECT_EQ(p->SPR_KURUM_Nuvri()->maxRows(), 0);
    // Still three entries: a refresh does not append a second set of years.
    EXPECT_EQ(ogeler(p->CMB_EO_YILI()).size(), 3);

    // Unticking the side empties its list.
    p->CMB_EO_YILI()->setCurrentIndex(1);
    // Index 1 is 2024-2025 again, the year that has databases, so both schools return.
    p->KurumListeleriniYenile();
    EXPECT_EQ(p->SPR_KURUM_Nuvri()->maxRows(), 2);
    p->CHK_Nuvri()->setChecked(false);
    p->KurumListeleriniYenile();
    EXPECT_EQ(p->SPR_KURUM_Nuvri()->maxRows(), 0);
    // With neither side ticked nothing supplies months, so the month box is emptied along with the
    // lists.
    EXPECT_EQ(p->CMB_AY()->count(), 0);
}

TEST_F(TopluBeyanPenceresiTest, ThePayrollSideAloneListsItsUnitsAndTwelveMonths)
{
    birimleriKur();
    // Unit 2 gets the 15th-to-14th period here and separate extra-lesson periods on the next line.
    // These two settings turn the last two cells of its row from 0 to 1, while unit 1 keeps 0 in
    // both.
    m_bordro.sql(QStringLiteral("2"), 2025,
                 QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0"));
    m_bordro.ekDersDonemi(QStringLiteral("2"), 2025, 1, 1);
    // Unit 3 has a database for 2024 but none for the working year 2025, so it must not get a row.
    m_bordro.birimEkle(QStringLiteral("3"), QStringLiteral("ESKİ"), 2024);
    // Used as a folder name, this number would climb out of the payroll folder.
    m_bordro.birimEkle(QStringLiteral("../x"), QStringLiteral("HATALI"), 0);
    auto p = pencere(false, true);

    grid::SpreadGrid* g = p->SPR_KURUM_BORDRO();
    ASSERT_EQ(g->maxRows(), 2);
    EXPECT_EQ(satir(g, 1),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("MERKEZ"),
                           QStringLiteral("28519010101122334034000"), QStringLiteral("0"),
                           QStringLiteral("0")}));
    EXPECT_EQ(satir(g, 2),
              (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("EK BİNA"),
                           QStringLiteral("28519010105566778034000"), QStringLiteral("1"),
                           QStringLiteral("1")}));
    QStringList aylar;
    // The month is padded to two digits, so 1 gives 2025/01 and 12 gives 2025/12. Without the
    // school side the list covers the calendar year, not the school year that starts in September.
    for (int ay = 1; ay <= 12; ++ay)
        aylar << QStringLiteral("2025/%1").arg(ay, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(ogeler(p->CMB_AY()), aylar);
    EXPECT_EQ(p->CMB_AY()->currentText(), QStringLiteral("2025/01"));
    // Type 2 takes its law code and document type; type 3 has no PersonelTurleri row.
    grid::SpreadGrid* turler = p->SPR_BELGE_TURU_BORDRO();
    EXPECT_EQ(turler->text(1, 4), QStringLiteral("05510"));
    EXPECT_EQ(turler->text(1, 5), QStringLiteral("01-Tüm Sigorta Kolları"));
    EXPECT_EQ(turler->text(2, 4), QString());
    EXPECT_EQ(turler->text(2, 5), QString());
    EXPECT_EQ(turler->text(6, 5), QStringLiteral("02-Sosyal Güvenlik Destek Primi"));
    // The unit whose number is no folder name is named, not opened.
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    // There is exactly one message, so unit 3, which merely lacks this year's database, is left
    // out without a word.
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("../x - HATALI")));
}

TEST_F(TopluBeyanPenceresiTest, ConstantsWithoutTheTaxOfficeFieldLeaveTheListsEmptySilently)
{
    m_bordro.sabitYaz(false);
    m_bordro.birimEkle(QStringLiteral("1"), QStringLiteral("MERKEZ"), 2025);
    db::Database kurum = db::Database::open(KurumVeritabaniYolu());
    // The table is rebuilt with BEYANNAME_KODU as its single column, so a query that asks it for
    // another field fails.
    kurum.execute(QStringLiteral("DROP TABLE BEYANNAME_SABIT"));
    kurum.execute(QStringLiteral("CREATE TABLE BEYANNAME_SABIT (BEYANNAME_KODU TEXT)"));
    // The connection is closed before the window opens the same file.
    kurum.close();
    auto p = pencere(true, true);
    // Schools 1 and 2 and unit 1 do exist and both sides are ticked, so the empty lists come from
    // the constants and not from a lack of data.
    EXPECT_EQ(p->SPR_KURUM_BORDRO()->maxRows(), 0);
    EXPECT_EQ(p->SPR_KURUM_Nuvri()->maxRows(), 0);
    EXPECT_EQ(p->CMB_AY()->count(), 0);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

TEST_F(TopluBeyanPenceresiTest, TheGatheringFillsTheDetailGridAndTheSettingsFileKeepsFourLines)
{
    birimleriKur();
    m_bordro.sql(QStringLiteral("1"), 2025,
                 QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0"));
    m_bordro.farkAyi(QStringLiteral("1"), 2025, 1, 3, QStringLiteral("Mart"));
    m_bordro.farkAyi(QStringLiteral("1"), 2025, 1, 4, QStringLiteral("Nisan"));
    BordroPersoneli p1;
    p1.tur = 11;
    m_bordro.personel(QStringLiteral("1"), 2025, p1);
    BordroTutari m;
    m.brut = m.sgkMatrahi = 17002.12;
    m.gun = 30;
    m.cikisNedeni = QStringLiteral("22");
    // The same amount is stored under month 1 as the salary and under 16 as the difference for
    // April, 12 + 4. March, which would be 15, gets no row, so the expected gross is 2 x 17002.12
    // = 34004.24.
    m_bordro.aylik(QStringLiteral("1"), 2025, QStringLiteral("Personel_Aylik_Hesap"), 1, 1, m);
    m_bordro.aylik(QStringLiteral("1"), 2025, QStringLiteral("Personel_Aylik_Hesap"), 16, 1, m);
    sinif(QStringLiteral("1"), QStringLiteral("11-A"), 19);
    const TopluOgrenci o;
    ogrenci(QStringLiteral("1"), o);
    sgk(QStringLiteral("1"), o, 2025, 1);

    auto p = pencere(true, true);
    // Column 1 is the tick. The type in row 1 is switched off, which does not touch the type 11
    // employee, and unit 2 is switched on so that its missing difference months get reported.
    p->SPR_BELGE_TURU_BORDRO()->setText(1, 1, QStringLiteral("0"));
    p->SPR_KURUM_BORDRO()->setText(2, 1, QStringLiteral("1"));
    p->odemeKutusu(QStringLiteral("chk_Fark"))->setChecked(true);
    p->CHK_ONCEKI_AY_ADI_CIKSIN()->setChecked(true);
    p->BeyannameVerileriniTopla();

    // The window is not shown in the test, so isVisible would be false for its children.
    // isVisibleTo tells whether the frame would appear if the window did.
    EXPECT_TRUE(p->FRA_DETAY()->isVisibleTo(p.get()));
    grid::SpreadGrid* g = p->SPR_DETAY();
    ASSERT_EQ(g->maxRows(), 2);
    EXPECT_EQ(g->text(1, kolon::CalisanTuru), QStringLiteral("İşkur Geçici Personel"));
    EXPECT_EQ(g->text(1, kolon::PrimeEsasKazanc), QStringLiteral("34004,24"));
    EXPECT_EQ(g->text(1, kolon::IstenCikisNedeni), QStringLiteral("22-Diğer nedenler"));
    // The previous-month box is ticked, so January 2025 is declared as month 12.
    EXPECT_EQ(g->text(1, kolon::HizmetAy), QStringLiteral("12"));
    EXPECT_EQ(g->text(2, kolon::CalisanTuru), QStringLiteral("Öğrenci"));
    // Reading the grid back must give the gathered row cell for cell. These lists count from 0, so
    // index 1 is grid row 2.
    EXPECT_EQ(p->DetaySatirlari().at(1), p->sonSonuc().satirlar.at(1));
    EXPECT_TRUE(p->CHK_BEYANNAME_DONEMI()->isVisibleTo(p.get()));
    // Unit 1 works from the 15th to the 14th, so January runs from 15 December to 14 January and
    // the period box is offered.
    EXPECT_EQ(p->TXT_BASLAMA_TARIHI()->date(), QDate(2024, 12, 15));
    EXPECT_EQ(p->TXT_BITIS_TARIHI()->date(), QDate(2025, 1, 14));
    // Index 1 holds the staff of type 11. The student in the second row is not counted in it.
    EXPECT_EQ(gBeyanname().BelgeToplamlari[1].Sayi, 1);
    ASSERT_EQ(p->Cmb_Fark()->count(), 2);
    EXPECT_EQ(p->Cmb_Fark()->item(0)->text(), QStringLiteral("Fark3  (Mart) "));
    EXPECT_TRUE(p->Cmb_Fark()->item(1)->isSelected());
    // Unit 2 has no difference months: told after the gathering.
    ASSERT_FALSE(m_dialoglar.messages().isEmpty());
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("EK BİNA")));

    // The file buttons write what the grid holds: the text file under the start date's month.
    p->dugme(QStringLiteral("CMD_EBEYANNAME_EXCEL"))->click();
    // The 12 in the name comes from the start date, 15 December 2024, not from the working month
    // January.
    QFile txt(QDir(oturum().gProgramYolu).filePath(QStringLiteral("EBYANNAME_EXCEL_12.TXT")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // One line end for each of the two grid rows, so the file has no heading line.
    EXPECT_EQ(txt.readAll().count("\r\n"), 2);
    p->dugme(QStringLiteral("CMD_XML_HAZIRLA"))->click();
    EXPECT_EQ(m_dialoglar.lastMessage().message.text,
              QStringLiteral("Lütfen Beyanname Programının Yerini Giriniz."));

    QFile ayarlar(TopluBeyanAyarDosyasi());
    ASSERT_TRUE(ayarlar.open(QIODevice::ReadOnly));
    // The lines are this program's folder, the payroll folder, the previous-month box (ticked, 1)
    // and the declaration-period box (0), each ended by CR LF.
    EXPECT_EQ(QString::fromUtf8(ayarlar.readAll()), oturum().gProgramYolu + QStringLiteral("\r\n") +
                                                        m_bordro.klasor() +
                                                        QStringLiteral("\r\n1\r\n0\r\n"));
    ayarlar.close();

    // A new window reads the folders and boxes back; this program's folder is always its own.
    TopluBeyanAyarlariniYaz(TopluBeyanAyarDosyasi(),
                            {QStringLiteral("/baska"), QStringLiteral(" /bordro "), false, true});
    Frm_EBeyanname_Bordro_Nuvri yeni;
    // The stored /baska is ignored in favour of the running program's folder, while the payroll
    // folder is taken from the file with its surrounding blanks trimmed.
    EXPECT_EQ(yeni.TXT_DIZIN_Nuvri()->text(), oturum().gProgramYolu);
    EXPECT_EQ(yeni.TXT_DIZIN_BORDRO()->text(), QStringLiteral("/bordro"));
    EXPECT_FALSE(yeni.CHK_ONCEKI_AY_ADI_CIKSIN()->isChecked());
    EXPECT_TRUE(yeni.CHK_BEYANNAME_DONEMI()->isChecked());
    EXPECT_EQ(yeni.CMB_BELGE_MAHIYETI()->currentText(), QStringLiteral("1- ASIL"));
}

TEST(TopluBeyanAyarDosyasi, AWindows1254FileOfAnEarlierInstallationReadsRight)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("EBEYANNAME_BILGILERI_BORDRO_Nuvri.INI"));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Windows-1254 stores letters such as ı and ş as single bytes that are not valid UTF-8. The
    // window writes its own file in UTF-8, so the reader has to cope with both encodings.
    f.write(toCp1254(
        QStringLiteral("C:\\Okul Programı\r\nD:\\Bordro Şubesi\\Öğretmenler\r\n1\r\n0\r\n")));
    // Closing flushes the bytes to the disk before the file is read by its path.
    f.close();
    const TopluBeyanAyarlari a = TopluBeyanAyarlariniOku(yol);
    EXPECT_EQ(a.nuvriDizini, QStringLiteral("C:\\Okul Programı"));
    EXPECT_EQ(a.bordroDizini, QStringLiteral("D:\\Bordro Şubesi\\Öğretmenler"));
    EXPECT_TRUE(a.oncekiAyAdi);
    EXPECT_FALSE(a.beyannameDonemi);
}

TEST_F(TopluBeyanPenceresiTest, WithNeitherSideTickedTheButtonOnlyWritesTheSettings)
{
    auto p = pencere(false, false);
    // The settings are written even though there is nothing to gather; the detail frame stays
    // hidden and no message appears.
    p->BeyannameVerileriniTopla();
    EXPECT_FALSE(p->FRA_DETAY()->isVisibleTo(p.get()));
    EXPECT_TRUE(QFile::exists(TopluBeyanAyarDosyasi()));
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

} // namespace

} // namespace nuvri::test
