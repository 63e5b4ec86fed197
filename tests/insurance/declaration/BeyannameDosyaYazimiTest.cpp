// Writing the declaration files from the desk on two schools: the clerk's reasons stored on the
// keyed insurance rows of each row's own school, the refusals and the failure that leave no
// new file and no stored reason, the MUHSGK file's place, and the header-data window.
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "insurance/declaration/BeyannameBilgileri.h"
#include "insurance/declaration/BeyannameDosyaDugmeleri.h"
#include "insurance/declaration/BeyannamePencereleri.h"
#include "insurance/declaration/Frm_BeyannameBilgileri.h"
#include "insurance/declaration/Frm_SGK_XML_Olusturma.h"
#include "insurance/declaration/MuhsgkYazici.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/declaration/SgkXmlYazici.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/insurance/declaration/BeyannameTestOrtami.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace nuvri::test {

namespace {

using namespace beyanname::kolon;

// Builds one student row shaped like the window's grid: Sayi cells, with the column constants
// counting from 1, so column c sits at index c - 1. The parameters are the cells the tests vary;
// names, days, earnings and job code are fixed, and any column not set here stays empty.
QStringList satir(const QString& okul, const QString& tc, const QString& isletme,
                  const QString& giris, const QString& eksikNeden, const QString& cikisNeden,
                  const QString& istirahat, bool isaret = true)
{
    QStringList s;
    // All Sayi cells must exist before the assignments below, because indexing a QStringList does
    // not grow it.
    for (int c = 1; c <= Sayi; ++c)
        s << QString();
    s[KurumKodu - 1] = okul;
    s[Isaret - 1] = isaret ? QStringLiteral("1") : QStringLiteral("0");
    s[TcKimlikNo - 1] = tc;
    s[Adi - 1] = QStringLiteral("Ayşe");
    s[Soyadi - 1] = QStringLiteral("Işık");
    s[SgkGun - 1] = QStringLiteral("15");
    s[PrimeEsasKazanc - 1] = QStringLiteral("10.001,25");
    s[IsYeri - 1] = isletme;
    s[IseGirisTam - 1] = giris;
    s[EksikGunNedeni - 1] = eksikNeden;
    s[IstenCikisNedeni - 1] = cikisNeden;
    s[IstirahatCalismadi - 1] = istirahat;
    s[MeslekKodu - 1] = QStringLiteral("9901.02");
    return s;
}

// Returns the raw bytes, or an empty array when the file cannot be opened. The file is not opened
// in text mode, so a "\r\n" stays two bytes and can be compared exactly.
QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class BeyannameDosyaYazimiTest : public BeyannameTesti {
protected:
    // Stores four insurance rows in two schools and builds a request of three rows for October
    // 2023. The base class must be set up first, since the databases and the folder used here come
    // from it.
    void SetUp() override
    {
        BeyannameTesti::SetUp();
        // The apostrophe is there on purpose: this name is part of what finds a stored row, so an
        // update that pasted it into quoted SQL would break on it.
        const QString kuzey = QStringLiteral("KUZEY'İN FIRINI");
        // Two periods of one student in school 1, a student of school 2, and a row of
        // another month that no write may touch.
        sgk(QStringLiteral("1"), QStringLiteral("12345678901"), 2023, 10, 14,
            QStringLiteral("20230901"), QStringLiteral("20231014"), kuzey);
        // Same school, student, year and month as the row before; the entry date and the workplace
        // tell the two apart, so an update keyed on student and month alone would hit both.
        sgk(QStringLiteral("1"), QStringLiteral("12345678901"), 2023, 10, 16,
            QStringLiteral("20231016"), QString(), QStringLiteral("BETA MAKİNA LTD"));
        sgk(QStringLiteral("1"), QStringLiteral("12345678901"), 2023, 9, 30,
            QStringLiteral("20230901"), QString(), kuzey);
        sgk(QStringLiteral("2"), QStringLiteral("98765432109"), 2023, 10, 30,
            QStringLiteral("20230901"), QString(), kuzey);
        m_istek.isyeri = {QStringLiteral("2-8520-01-011234567-034-12-45"),
                          QStringLiteral("ATATÜRK MTAL"), QString(), QString(), QString()};
        m_istek.yil = 2023;
        m_istek.ay = 10;
        m_istek.belgeMahiyeti = QStringLiteral("A");
        // One document with three rows: the first carries all three reasons, the second none, the
        // third a missing-day reason and a rest answer. The third names its school as " 2" with a
        // leading space and must still reach school 2.
        m_istek.belgeler = {{QStringLiteral("07"),
                             QStringLiteral("00000"),
                             {satir(QStringLiteral("1"), QStringLiteral("12345678901"), kuzey,
                                    QStringLiteral("20230901"), QStringLiteral("13-Diğer nedenler"),
                                    QStringLiteral("05-Belirli iş süresinin sona ermesi"),
                                    QStringLiteral("H-Hayır")),
                              satir(QStringLiteral("1"), QStringLiteral("12345678901"),
                                    QStringLiteral("BETA MAKİNA LTD"), QStringLiteral("20231016"),
                                    QString(), QString(), QString()),
                              satir(QStringLiteral(" 2"), QStringLiteral("98765432109"), kuzey,
                                    QStringLiteral("20230901"), QStringLiteral("15-Devamsızlık"),
                                    QString(), QStringLiteral("E-Evet"))}}};
        // Lies in the test folder, so a test can check that the file is missing, old or newly
        // written.
        m_yol = m_klasor.file(QStringLiteral("EBILDIRGE_202310_07.XML"));
    }

    QStringList nedenler(const QString& okul)
    {
        QStringList s;
        // Gives one line for each stored row, such as "2023/10 KUZEY'İN FIRINI: 13 05 H"; an empty
        // reason leaves its place blank, as in "15  E". Sorting by entry date puts the row of
        // 20230901 before that of 20231016 within October. Passing all values in one arg() call
        // keeps a percent sign inside a value from being taken as a placeholder.
        for (const QVariantList& r : okulDb(okul).rows(QStringLiteral(
                 "SELECT YIL, AY, ISLETME_ADI, EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI, "
                 "ISTIRAHAT_SURESINDE_CALISMADI FROM Ogrenci_SGK ORDER BY YIL, AY, "
                 "ISE_GIRIS_TARIHI")))
            s << QStringLiteral("%1/%2 %3: %4 %5 %6")
                     .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                          r[4].toString(), r[5].toString());
        return s;
    }

    // The rows into the window's student grid, October 2023 in its month boxes.
    static void izgarayaYaz(Frm_SGK_XML_Olusturma& p, int sekme, const QList<QStringList>& satirlar)
    {
        grid::SpreadGrid& g = *p.SprOgrenci(sekme);
        // The rows must exist before text is put in them. The grid counts from 1 and the lists
        // from 0, so cell (2, 1) takes satirlar[1][0].
        g.setMaxRows(static_cast<int>(satirlar.size()));
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= Sayi; ++c)
                g.setText(r, c, satirlar.at(r - 1).at(c - 1));
        p.findChild<QLineEdit*>(QStringLiteral("wyil"))->setText(QStringLiteral("2023"));
        p.findChild<QLineEdit*>(QStringLiteral("aykod"))->setText(QStringLiteral("10"));
    }

    // The header data of a taxpayer with a TC number and the e-declaration program's folder in
    // the test folder.
    BeyannameBilgileriKaydi ebynBilgileriniKaydet()
    {
        // These values make up the MUHSGK path used in the tests: the folder
        // "ebyn/beyannameler/11111111110" and the name "006_11111111110_MUHSGK_6_" followed by the
        // period.
        BeyannameBilgileriKaydi k;
        k.vergiDairesiKodu = QStringLiteral("006");
        k.beyannameKodu = QStringLiteral("MUHSGK");
        k.ebynVersiyonNo = QStringLiteral("6");
        k.dataYolu = m_klasor.file(QStringLiteral("ebyn"));
        k.taraflar[0].tcKimlikNo = QStringLiteral("11111111110");
        BeyannameBilgileriniKaydet(k);
        // The record is handed back so that a test can change one field and store it again.
        return k;
    }

    // The request for October 2023 that the tests send as it is or copy and alter.
    EBildirgeIstegi m_istek;
    QString m_yol;
};

// Each grid text is stored as the code before its dash: "13-Diğer nedenler" as 13, "05-Belirli iş
// süresinin sona ermesi" as 05, "H-Hayır" as H. The second row has no reasons, so its stored row
// must read back empty. The September row keeps 01 04 E, although it has the same student,
// workplace and entry date as the first row of the request.
TEST_F(BeyannameDosyaYazimiTest, NedenlerHerSatirinKendiOkulundaKendiSatirina)
{
    // The answer is queued before the call, because the writer asks for the path while it runs.
    m_dialoglar.queueSaveFile(m_yol);
    const BeyannameDosyaSonucu s =
        EBildirgeDosyasiYaz(m_istek, EBildirgeDuzeni::V2, QStringLiteral("07"));
    EXPECT_EQ(s.durum, BeyannameDosyaDurumu::Yazildi);
    // The file is compared with what the composer returns, so this test is about writing and
    // storing; a change of layout alone does not break it.
    EXPECT_EQ(oku(m_yol), EBildirgeXmlOlustur(m_istek, EBildirgeDuzeni::V2).bytes());
    EXPECT_EQ(XmlHatasi(oku(m_yol)), QString());
    EXPECT_EQ(mesajlar().last(),
              m_yol + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı."));
    EXPECT_EQ(nedenler(QStringLiteral("1")),
              (QStringList{QStringLiteral("2023/9 KUZEY'İN FIRINI: 01 04 E"),
                           QStringLiteral("2023/10 KUZEY'İN FIRINI: 13 05 H"),
                           QStringLiteral("2023/10 BETA MAKİNA LTD:   ")}));
    EXPECT_EQ(nedenler(QStringLiteral("2")),
              QStringList{QStringLiteral("2023/10 KUZEY'İN FIRINI: 15  E")});
    // The third row belongs to school 2, yet the session must still stand on school 1 after the
    // write.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
}

// The writers run without a dialog: the file composed for the save dialog, then written for the
// path chosen, each step handing back what the desk tells the user.
TEST_F(BeyannameDosyaYazimiTest, YazicilarDiyalogsuzCalisirSonucuDondurur)
{
    // Remembers how many dialog calls there were, so the last check of the test can look at the
    // later ones alone.
    const qsizetype once = m_dialoglar.calls().size();
    const BeyannameTaslagi taslak =
        EBildirgeTaslagi(m_istek, EBildirgeDuzeni::V2, QStringLiteral("07"));
    ASSERT_FALSE(taslak.red);
    // The suggested name takes its year and month from the session's working period, not from the
    // request.
    EXPECT_EQ(taslak.onerilenYol,
              EBildirgeDosyaAdi(oturum().gIslemYili, oturum().gIslemAyi, QStringLiteral("07")));
    // The request is passed along with the draft because saving also stores the reasons, which the
    // check on school 2 below reads back.
    const BeyannameDosyaSonucu s = EBildirgeKaydet(m_istek, taslak, m_yol);
    EXPECT_EQ(s.durum, BeyannameDosyaDurumu::Yazildi);
    EXPECT_EQ(oku(m_yol), EBildirgeXmlOlustur(m_istek, EBildirgeDuzeni::V2).bytes());
    ASSERT_EQ(s.mesajlar.size(), 1);
    EXPECT_EQ(s.mesajlar.first().text,
              m_yol + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı."));
    EXPECT_EQ(nedenler(QStringLiteral("2")),
              QStringList{QStringLiteral("2023/10 KUZEY'İN FIRINI: 15  E")});

    // A text file that cannot be saved: nothing written, the reason returned.
    MuhsgkIstegi muhsgk;
    muhsgk.yil = 2023;
    muhsgk.ay = 10;
    muhsgk.satirlar = m_istek.belgeler.first().satirlar;
    const BeyannameTaslagi txt = MuhsgkTxtTaslagi(muhsgk, 10);
    ASSERT_FALSE(txt.red);
    EXPECT_EQ(txt.onerilenYol, QStringLiteral("EBYANNAME__10.TXT"));
    // The folder "yok" does not exist, so opening the file fails. This is Yazilamadi, a failure
    // while writing, as against Reddedildi, a refusal before any file is tried.
    const BeyannameDosyaSonucu yok =
        BeyannameDosyasiniKaydet(txt, m_klasor.file(QStringLiteral("yok/EBYANNAME__10.TXT")));
    EXPECT_EQ(yok.durum, BeyannameDosyaDurumu::Yazilamadi);
    ASSERT_EQ(yok.mesajlar.size(), 1);
    EXPECT_TRUE(
        yok.mesajlar.first().text.startsWith(QStringLiteral("Dosya açılırken hata oluştu.")));

    // The MUHSGK XML file without the e-declaration program's folder is refused before any dialog.
    const BeyannameTaslagi xml = MuhsgkXmlTaslagi(muhsgk, 2023, 10);
    // Must stop the test when there is no refusal, since the next lines read through red.
    ASSERT_TRUE(xml.red);
    EXPECT_EQ(xml.red->durum, BeyannameDosyaDurumu::Reddedildi);
    EXPECT_EQ(xml.red->mesajlar.first().text,
              QStringLiteral("Lütfen Beyanname Programının Yerini Giriniz."));

    // Covers all the steps above, the failed and the refused ones included: their messages come
    // back in the results and are not shown.
    EXPECT_EQ(m_dialoglar.calls().mid(once), QStringList());
}

// Checks the write right twice: missing in the session's own school, then missing in the school of
// one row. In both cases the result is YetkiYok and no file appears.
TEST_F(BeyannameDosyaYazimiTest, YazmaHakkiYoksaHicbirSeyYazilmaz)
{
    // No right in the user's school.
    oturum().gYazmaHakki = false;
    // An answer is queued although a refusal is expected: a writer that did ask would then have a
    // path, and the check for the file at the end would notice it.
    m_dialoglar.queueSaveFile(m_yol);
    EXPECT_EQ(EBildirgeDosyasiYaz(m_istek, EBildirgeDuzeni::Eski, QStringLiteral("07")).durum,
              BeyannameDosyaDurumu::YetkiYok);
    EXPECT_TRUE(mesajlar().last().startsWith(YazmaYetkisiYokMesaji()));
    // No right in the other school of a row: the user's school is not written either.
    oturum().gYazmaHakki = true;
    // The first two rows belong to school 1, where the user may write, and the third to school 2.
    // The rights of all the schools in the request must therefore be known before the first reason
    // is stored.
    hakYaz(QStringLiteral("2"), false);
    // Taken after the right was changed, so that the change itself does not show up as a
    // difference.
    const QStringList hakli = tumDokum();
    m_dialoglar.queueSaveFile(m_yol);
    EXPECT_EQ(EBildirgeDosyasiYaz(m_istek, EBildirgeDuzeni::Eski, QStringLiteral("07")).durum,
              BeyannameDosyaDurumu::YetkiYok);
    EXPECT_TRUE(mesajlar().last().contains(QStringLiteral("CUMHURİYET MTAL")));
    EXPECT_FALSE(QFile::exists(m_yol));
    EXPECT_EQ(tumDokum(), hakli);
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
}

TEST_F(BeyannameDosyaYazimiTest, YazimdaHataYeniDosyaBirakmazEskisiKalir)
{
    {
        // The inner block closes the file, which flushes the old content to disk before the writer
        // runs.
        QFile eski(m_yol);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("ESKI DOSYA");
    }
    // The second row's update fails.
    sql(QStringLiteral("1"), QStringLiteral("CREATE TRIGGER bozuk BEFORE UPDATE ON Ogrenci_SGK "
                                            "WHEN NEW.ISLETME_ADI = 'BETA MAKİNA LTD' BEGIN SELECT "
                                            "RAISE(ABORT, 'disk dolu'); END"));
    const QStringList once = nedenler(QStringLiteral("1"));
    m_dialoglar.queueSaveFile(m_yol);
    EXPECT_EQ(EBildirgeDosyasiYaz(m_istek, EBildirgeDuzeni::Eski, QStringLiteral("07")).durum,
              BeyannameDosyaDurumu::Yazilamadi);
    // The old content must survive whole, so the target may not be emptied or replaced before the
    // reasons are known to be stored.
    EXPECT_EQ(oku(m_yol), QByteArray("ESKI DOSYA"));
    EXPECT_EQ(nedenler(QStringLiteral("1")), once);
    EXPECT_TRUE(mesajlar().last().contains(QStringLiteral("XML dosyası yazılmadı.")));
}

// Goes from the buttons through the grid to the file: the buttons exist and are enabled, the
// request is read from the tab's grid, and a click writes the file and stores the reasons.
TEST_F(BeyannameDosyaYazimiTest, MasadakiDugmelerIzgaradanYazar)
{
    Frm_SGK_XML_Olusturma p;
    for (const QString& ad :
         {QStringLiteral("cmdXML_0"), QStringLiteral("cmdXML_V2_3"),
          QStringLiteral("CMD_XML_GONDER_6"), QStringLiteral("CMD_EBEYANNAME_BILGILERI")}) {
        const auto* d = p.findChild<QPushButton*>(ad);
        ASSERT_TRUE(d) << ad.toStdString();
        EXPECT_TRUE(d->isEnabled()) << ad.toStdString();
    }
    const QList<QStringList>& satirlar = m_istek.belgeler.first().satirlar;
    izgarayaYaz(p, 1, satirlar);

    EBildirgeIstegi istek;
    QString tur;
    // istek and tur are filled by the call. The type 07 stands in none of the cells that satir
    // sets, so it does not come from the rows.
    ASSERT_TRUE(EBildirgeIstegiHazirla(p, 1, EBildirgeDuzeni::Eski, istek, tur));
    EXPECT_EQ(tur, u"07");
    ASSERT_EQ(istek.belgeler.size(), 1);
    // The rows must come back cell for cell, empty columns and the leading space of " 2" included;
    // reading the grid neither trims nor drops anything.
    EXPECT_EQ(istek.belgeler.first().satirlar, satirlar);
    EXPECT_FALSE(EBildirgeIstegiHazirla(p, 2, EBildirgeDuzeni::Eski, istek,
                                        tur)); // an empty grid writes nothing

    m_dialoglar.queueSaveFile(m_yol);
    // click() runs the connected slot before it returns, so the file can be read on the next line.
    p.findChild<QPushButton*>(QStringLiteral("cmdXML_1"))->click();
    EXPECT_TRUE(oku(m_yol).startsWith(
        "<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>\r\n<AYLIKBILDIRGELER>\r\n"));
    EXPECT_EQ(XmlHatasi(oku(m_yol)), QString());
    EXPECT_EQ(nedenler(QStringLiteral("2")),
              QStringList{QStringLiteral("2023/10 KUZEY'İN FIRINI: 15  E")});
}

// Takes the text file from the first tab: the button opens the frame with the text option already
// chosen, and the frame's own button sorts the rows and writes them.
TEST_F(BeyannameDosyaYazimiTest, MuhsgkCercevesiTumuSekmesiniSiralayipMetinDosyasiYazar)
{
    Frm_SGK_XML_Olusturma p;
    grid::SpreadGrid& g = *p.SprOgrenci(0);
    QList<QStringList> satirlar = m_istek.belgeler.first().satirlar;
    // With "Zeki" the first row shares its entry date with the third but comes after it by first
    // name, so the expected order 2, 0, 1 differs from the order typed in.
    satirlar[0][Adi - 1] = QStringLiteral("Zeki");
    izgarayaYaz(p, 0, satirlar);

    auto* cerceve = p.findChild<QWidget*>(QStringLiteral("FRA_EBEYANNAME_SECIMI"));
    ASSERT_TRUE(cerceve);
    // isVisibleTo asks whether the frame would show if the window did. The window is never shown
    // here, so isVisible() would be false throughout.
    EXPECT_FALSE(cerceve->isVisibleTo(&p));
    p.findChild<QPushButton*>(QStringLiteral("CMD_XML_GONDER_0"))->click();
    EXPECT_TRUE(cerceve->isVisibleTo(&p));
    EXPECT_TRUE(p.findChild<QRadioButton*>(QStringLiteral("OPT_EBAYNNAME_DOSYA_1"))->isChecked());
    const QString yol = m_klasor.file(QStringLiteral("EBYANNAME__10.TXT"));
    m_dialoglar.queueSaveFile(yol);
    p.findChild<QPushButton*>(QStringLiteral("CMD_EBAYANNAME_OLUSTUR"))->click();

    // Sorted by job entry date, first name and surname: the two rows of 1 September, Ayşe before
    // Zeki, then the row of 16 October.
    MuhsgkIstegi istek;
    // The writer puts the stored header data into the request, so the expected one must carry it
    // too.
    istek.beyanname = gBeyanname();
    istek.yil = 2023;
    istek.ay = 10;
    istek.satirlar = {satirlar[2], satirlar[0], satirlar[1]};
    EXPECT_EQ(oku(yol), MuhsgkTxtOlustur(istek).bytes());
    // The grid itself is sorted, not just the rows of the file.
    EXPECT_EQ(g.text(1, Adi), u"Ayşe");
    EXPECT_EQ(g.text(2, Adi), u"Zeki");
    EXPECT_TRUE(cerceve->isVisibleTo(&p));
    EXPECT_TRUE(mesajlar().last().contains(QStringLiteral("İSİMLİ TXT DOSYASI HAZIRLANMIŞTIR.")));
}

TEST_F(BeyannameDosyaYazimiTest, MuhsgkXmlBeyannameProgramininKlasorune)
{
    BeyannameBilgileriKaydi k = ebynBilgileriniKaydet();

    MuhsgkIstegi istek;
    istek.yil = 2023;
    istek.ay = 10;
    istek.satirlar = m_istek.belgeler.first().satirlar;
    // The name ends with the first and last day of the month: 01102023-31102023 for October 2023.
    // The test creates none of the folders on this path.
    const QString yol = m_klasor.file(QStringLiteral(
        "ebyn/beyannameler/11111111110/006_11111111110_MUHSGK_6_01102023-31102023.xml"));
    m_dialoglar.queueSaveFile(yol);
    EXPECT_TRUE(MuhsgkXmlDosyasiYaz(istek, 2023, 10));
    // Set only after the write, for the comparison: the writer was given a request without header
    // data and must take it from the store itself.
    istek.beyanname = gBeyanname();
    EXPECT_EQ(oku(yol), MuhsgkXmlOlustur(istek).bytes());
    EXPECT_EQ(XmlHatasi(oku(yol)), QString());

    // A typed identity that is no number reaches no path.
    k.taraflar[0].tcKimlikNo = QStringLiteral("../x");
    BeyannameBilgileriniKaydet(k);
    const int once = static_cast<int>(m_dialoglar.calls().size());
    EXPECT_FALSE(MuhsgkXmlDosyasiYaz(istek, 2023, 10));
    const QStringList sonra = m_dialoglar.calls().mid(once);
    // The list of calls need not be empty, as the refusal is told to the user; it just may not
    // hold a save dialog.
    EXPECT_TRUE(std::none_of(sonra.begin(), sonra.end(), [](const QString& c) {
        return c.contains(u"save", Qt::CaseInsensitive);
    })) << sonra.join(u',').toStdString(); // no save dialog
    EXPECT_TRUE(mesajlar().last().contains(QStringLiteral("yalnız rakamlardan")));
    EXPECT_FALSE(QFile::exists(m_klasor.file(QStringLiteral("ebyn/x"))));
}

// A name holding a control character stops every declaration file before its save dialog:
// nothing is written, no reason stored, and the clerk is told whose value and which column. A
// letter the single-byte files lack is written as "?" and named once the file stands.
TEST_F(BeyannameDosyaYazimiTest,
       DenetimKarakteriDosyaYazdirmazKodSayfasindaOlmayanSonradanAdlandirilir)
{
    // Without stored header data the MUHSGK XML file would be refused for its missing folder, and
    // the check of the names would not be reached.
    ebynBilgileriniKaydet();
    const QString muhsgkYolu = m_klasor.file(QStringLiteral(
        "ebyn/beyannameler/11111111110/006_11111111110_MUHSGK_6_01102023-31102023.xml"));
    const QString txtYolu = m_klasor.file(QStringLiteral("EBYANNAME__10.TXT"));
    // Tells whether a save dialog was opened after the first "once" calls.
    const auto kaydetSoruldu = [this](int once) {
        const QStringList c = m_dialoglar.calls().mid(once);
        return std::any_of(c.begin(), c.end(), [](const QString& s) {
            return s.contains(u"save", Qt::CaseInsensitive);
        });
    };

    EBildirgeIstegi kotu = m_istek;
    // The non-const first() calls detach the copy before the reference is taken, so what is
    // written through ilk shows up in kotu and leaves m_istek as it was.
    QStringList& ilk = kotu.belgeler.first().satirlar.first();
    ilk[OgrenciNo - 1] = QStringLiteral("42");
    // XML 1.0 does not allow U+0001, not even as a character reference, so the name cannot be
    // written in any form. The text file refuses it as well.
    ilk[Adi - 1] = QStringLiteral("Ay\u0001şe");
    const QString red = QStringLiteral(
        "42 numaralı Ay\u0001şe Işık öğrencisinin \"Adı\" bilgisi dosyaya yazılamaz");
    // A dump of the stored data, compared after all four refusals to show that none of them stored
    // a reason.
    const QStringList once = tumDokum();
    for (const auto duzen : {EBildirgeDuzeni::Eski, EBildirgeDuzeni::V2}) {
        const int cagri = static_cast<int>(m_dialoglar.calls().size());
        EXPECT_EQ(EBildirgeDosyasiYaz(kotu, duzen, QStringLiteral("07")).durum,
                  BeyannameDosyaDurumu::Reddedildi);
        EXPECT_FALSE(kaydetSoruldu(cagri));
        EXPECT_TRUE(mesajlar().last().startsWith(red)) << mesajlar().last().toStdString();
    }
    MuhsgkIstegi muhsgk;
    muhsgk.yil = 2023;
    muhsgk.ay = 10;
    muhsgk.satirlar = kotu.belgeler.first().satirlar;
    // Counted once for both MUHSGK files; the check after them covers the two together.
    int cagri = static_cast<int>(m_dialoglar.calls().size());
    EXPECT_FALSE(MuhsgkXmlDosyasiYaz(muhsgk, 2023, 10));
    EXPECT_TRUE(mesajlar().last().startsWith(red)) << mesajlar().last().toStdString();
    EXPECT_FALSE(MuhsgkTxtDosyasiYaz(muhsgk, 10));
    EXPECT_TRUE(mesajlar().last().startsWith(red));
    EXPECT_FALSE(kaydetSoruldu(cagri));
    EXPECT_FALSE(QFile::exists(m_yol));
    EXPECT_FALSE(QFile::exists(muhsgkYolu));
    EXPECT_EQ(tumDokum(), once);

    // "Ə" has no place in ISO-8859-9 nor Windows-1254; UTF-8 holds it.
    ilk[Adi - 1] = QStringLiteral("Aysel");
    ilk[Soyadi - 1] = QStringLiteral("Əliyeva");
    muhsgk.satirlar = kotu.belgeler.first().satirlar;
    const QString degisen =
        QStringLiteral("42 numaralı Aysel Əliyeva öğrencisinin \"Soyadı\" bilgisi (\"Ə\")");
    m_dialoglar.queueSaveFile(m_yol);
    EXPECT_EQ(EBildirgeDosyasiYaz(kotu, EBildirgeDuzeni::Eski, QStringLiteral("07")).durum,
              BeyannameDosyaDurumu::Yazildi);
    // Just the letter that has no place is replaced, and the rest of the surname stays.
    EXPECT_TRUE(oku(m_yol).contains("SOYAD=\"?liyeva\""));
    EXPECT_EQ(XmlHatasi(oku(m_yol)), QString());
    // Guards the look at the last message but one: the completion message comes first and the note
    // on the replaced letter after it, as a message of its own.
    ASSERT_GE(mesajlar().size(), 2);
    EXPECT_EQ(mesajlar().at(mesajlar().size() - 2),
              m_yol + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı."));
    EXPECT_TRUE(mesajlar().last().contains(degisen)) << mesajlar().last().toStdString();
    m_dialoglar.queueSaveFile(m_yol);
    EXPECT_EQ(EBildirgeDosyasiYaz(kotu, EBildirgeDuzeni::V2, QStringLiteral("07")).durum,
              BeyannameDosyaDurumu::Yazildi);
    // The V2 file is UTF-8 and holds "Ə", so the completion message is the last one and no note
    // follows.
    EXPECT_EQ(mesajlar().last(),
              m_yol + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı."));
    EXPECT_EQ(XmlHatasi(oku(m_yol)), QString());

    m_dialoglar.queueSaveFile(muhsgkYolu);
    EXPECT_TRUE(MuhsgkXmlDosyasiYaz(muhsgk, 2023, 10));
    EXPECT_TRUE(mesajlar().last().contains(degisen));
    EXPECT_EQ(XmlHatasi(oku(muhsgkYolu)), QString());
    m_dialoglar.queueSaveFile(txtYolu);
    EXPECT_TRUE(MuhsgkTxtDosyasiYaz(muhsgk, 10));
    EXPECT_TRUE(mesajlar().last().contains(degisen));
    EXPECT_TRUE(mesajlar().last().contains(QStringLiteral("Windows-1254")));
}

// A name cut to its first 18 characters inside an emoji used to leave its first half, and every
// file was refused for a "denetim karakteri (U+D83D)" the clerk could not see. The cut is by
// whole characters: the emoji that is the 18th character stays whole, UTF-8 carries it and the
// single-byte files write it as "?" and name it.
TEST_F(BeyannameDosyaYazimiTest, OnSekizKarakterlikAdKarakterOrtasindanKesilmez)
{
    ebynBilgileriniKaydet();
    const QString muhsgkYolu = m_klasor.file(QStringLiteral(
        "ebyn/beyannameler/11111111110/006_11111111110_MUHSGK_6_01102023-31102023.xml"));
    const QString txtYolu = m_klasor.file(QStringLiteral("EBYANNAME__10.TXT"));
    // One character, but two UTF-16 units in a QString, so a cut that counts units can fall
    // between its halves.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EBildirgeIstegi istek = m_istek;
    QStringList& ilk = istek.belgeler.first().satirlar.first();
    ilk[OgrenciNo - 1] = QStringLiteral("42");
    // "Gülşen Nurcihan A" has 17 characters, which makes the emoji the 18th. It takes units 18 and
    // 19, so a cut after 18 units would split it; a cut after 18 characters keeps it and drops
    // "yşe".
    ilk[Adi - 1] = QStringLiteral("Gülşen Nurcihan A") + emoji + QStringLiteral("yşe");
    // The surname has 18 characters before the emoji, so here the emoji is the 19th and must be
    // dropped whole.
    ilk[Soyadi - 1] = QStringLiteral("Işıkoğlu Karadeniz") + emoji;
    MuhsgkIstegi muhsgk;
    muhsgk.yil = 2023;
    muhsgk.ay = 10;
    // Copied after the names are set, so both requests carry the long ones.
    muhsgk.satirlar = istek.belgeler.first().satirlar;

    m_dialoglar.queueSaveFile(m_yol);
    ASSERT_EQ(EBildirgeDosyasiYaz(istek, EBildirgeDuzeni::V2, QStringLiteral("07")).durum,
              BeyannameDosyaDurumu::Yazildi)
        << mesajlar().last().toStdString();
    const QByteArray v2 = oku(m_yol);
    EXPECT_EQ(XmlHatasi(v2), QString());
    EXPECT_TRUE(v2.contains((QStringLiteral("AD=\"Gülşen Nurcihan A") + emoji +
                             QStringLiteral("\" SOYAD=\"Işıkoğlu "
                                            "Karadeniz\" "))
                                .toUtf8()))
        << v2.toStdString();

    m_dialoglar.queueSaveFile(m_yol);
    ASSERT_EQ(EBildirgeDosyasiYaz(istek, EBildirgeDuzeni::Eski, QStringLiteral("07")).durum,
              BeyannameDosyaDurumu::Yazildi);
    // In ISO-8859-9 and Windows-1254 \xFC is "ü" and \xFE is "ş". The literal is split after \xFE
    // because the "e" that follows is a hex digit and would be read as part of the escape. The
    // emoji becomes one "?", not one for each of its two units.
    EXPECT_TRUE(oku(m_yol).contains("AD=\"G\xFCl\xFE"
                                    "en Nurcihan A?\""));
    EXPECT_TRUE(mesajlar().last().contains(QStringLiteral("42 numaralı")));

    m_dialoglar.queueSaveFile(muhsgkYolu);
    EXPECT_TRUE(MuhsgkXmlDosyasiYaz(muhsgk, 2023, 10));
    EXPECT_EQ(XmlHatasi(oku(muhsgkYolu)), QString());
    EXPECT_TRUE(oku(muhsgkYolu)
                    .contains("<ad>G\xFCl\xFE"
                              "en Nurcihan A?</ad>"));
    m_dialoglar.queueSaveFile(txtYolu);
    EXPECT_TRUE(MuhsgkTxtDosyasiYaz(muhsgk, 10));
    // The tabs on both sides show that the cut name fills its field exactly.
    EXPECT_TRUE(oku(txtYolu).contains("\tG\xFCl\xFE"
                                      "en Nurcihan A?\t"));
}

// Takes the header-data window through its defaults, a refused save, two good saves, two more
// refusals and a fresh window reading the stored data.
TEST_F(BeyannameDosyaYazimiTest, BeyannameBilgileriPenceresi)
{
    BeyannamePencereleriniKaydet();
    // The window is made by its name, which works after the registration above. It has no parent,
    // so the pointer here owns it.
    std::unique_ptr<QWidget> kayitli(
        PencereOlustur(QStringLiteral("Frm_BeyannameBilgileri"), nullptr));
    ASSERT_TRUE(qobject_cast<Frm_BeyannameBilgileri*>(kayitli.get()));

    // Counts the rows anew at each call: first the general header data, then the parties.
    const auto satirSayilari = [this] {
        return std::pair{
            kurumDb().scalar(QStringLiteral("SELECT COUNT(*) FROM BEYANNAME_SABIT")).toInt(),
            kurumDb().scalar(QStringLiteral("SELECT COUNT(*) FROM BEYANNAME_MUKELLEF")).toInt()};
    };
    Frm_BeyannameBilgileri f;
    EXPECT_EQ(f.CMB_DONEM_TIPI()->currentText(), u"Aylık");
    EXPECT_EQ(f.TXT_BEYANNAME_KODU()->text(), u"MUHSGK");
    EXPECT_TRUE(f.OPT_VERGI_SORUMLUSU(0)->isChecked());

    EXPECT_FALSE(f.BeyannameBilgileriniKaydet());
    EXPECT_EQ(
        mesajlar().last(),
        QStringLiteral("Bağlı Olduğunuz Vergi Dairesi Kodunu Giriniz.\n\nVergi Dairesi Kodu,\n"
                       "Beyanname Programındaki (ebyn Programı),\nVergi Kodu Olmalıdır.\n"));
    EXPECT_EQ(satirSayilari(), std::pair(0, 0));

    // The spaces around the code are there to be trimmed: the fresh window below reads back "006".
    f.TXT_VERGI_DAIRESI_KODU()->setText(QStringLiteral(" 006 "));
    f.TXT_BEYANNAME_KODU()->clear();
    f.tarafKutusu(1, 0)->setText(QStringLiteral("33333333330"));
    EXPECT_TRUE(f.BeyannameBilgileriniKaydet());
    // The second save must replace the stored rows, not add to them: the counts stay at one
    // general row and three parties, the unfilled party included.
    f.tarafKutusu(0, 3)->setText(QStringLiteral("ATATÜRK MTAL"));
    EXPECT_TRUE(f.BeyannameBilgileriniKaydet());
    EXPECT_EQ(satirSayilari(), std::pair(1, 3));
    const QStringList kayitlilar = dokum(QString());

    // Too long a value, or no write right: the stored rows stay.
    f.tarafKutusu(2, 0)->setText(QStringLiteral("123456789012"));
    EXPECT_FALSE(f.BeyannameBilgileriniKaydet());
    EXPECT_TRUE(
        mesajlar().last().contains(QStringLiteral("BEYANNAMEYİ DÜZENLEYEN - TC. Kimlik No")));
    // The long value is cleared first, so that the missing right is the sole reason for the next
    // refusal.
    f.tarafKutusu(2, 0)->clear();
    oturum().gYazmaHakki = false;
    // A changed value is needed here: had the save gone through, the dump would differ.
    f.TXT_SUBE_NO()->setText(QStringLiteral("12"));
    EXPECT_FALSE(f.BeyannameBilgileriniKaydet());
    EXPECT_EQ(mesajlar().last(), YazmaYetkisiYokMesaji());
    EXPECT_EQ(dokum(QString()), kayitlilar);

    // Read back: the empty code shows "MUHSGK" again, party 1 kept while "Vergi Sorumlusu" is
    // chosen.
    Frm_BeyannameBilgileri yeniden;
    EXPECT_EQ(yeniden.TXT_VERGI_DAIRESI_KODU()->text(), u"006");
    EXPECT_EQ(yeniden.TXT_BEYANNAME_KODU()->text(), u"MUHSGK");
    EXPECT_EQ(yeniden.tarafKutusu(1, 0)->text(), u"33333333330");
    // Reads "||0": an empty code, an empty registration number and party 0 chosen. The "MUHSGK"
    // seen in the window is thus put in on reading and not stored. Joining with || gives NULL if
    // any part is NULL, so the two empty fields must be stored as empty text.
    EXPECT_EQ(kurumDb()
                  .scalar(QStringLiteral(
                      "SELECT BEYANNAME_KODU || '|' || SGK_SICIL_NO || '|' || VERGI_SORUMLUSU_KIM "
                      "FROM BEYANNAME_SABIT"))
                  .toString(),
              u"||0");
}

} // namespace nuvri::test
