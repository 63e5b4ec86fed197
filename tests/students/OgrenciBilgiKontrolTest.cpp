// The student data check on a small school: which cells are painted and which rows get "X",
// a save that writes only what the clerk changed (keyed by the stored number text and names),
// and the faulty-records list with its underlines, on the page model and through pdftotext.
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/bulk/Frm_ogrencibilgi_kontrol.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

using namespace kontrol;

// Drives the check window and the functions behind it over four seeded students, one correct and
// three with different mistakes. SetUp fills the database first, because a newly built window
// already holds the checked rows in its grid. Most tests then edit cells, click a button and
// compare the grid, the stored rows or the captured report with what is expected. Rows are looked
// up by first name: Ali and Ayşe share the number 42, so the number alone does not tell them
// apart. The date mode and the write right are shared session state, so a test that changes them
// affects whatever runs after it.
class BilgiKontrolTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        // With 0 the check works on the workplace entry and leaving dates; one test below switches
        // to the school insurance dates with 1.
        kurumAyarlari().gSgkIsletmeOkul = 0;
        // The blanks around the name are deliberate. The students store "alfa yapı" and "Alfa
        // Yapı", and both are expected to pass, so the comparison has to ignore outer blanks and
        // letter case.
        isletmeEkle(QStringLiteral(" Alfa Yapı "));
        ogrenciDb().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim')"));
        ogrenciDb().execute(QStringLiteral("INSERT INTO Dallar (Dal_Adi) VALUES ('Ağ')"));
        // Complete and correct.
        ekle(QStringLiteral("        42"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"),
             QStringLiteral("Bilişim"), QStringLiteral("Ağ"), QStringLiteral("11A"),
             QStringLiteral("alfa yapı"), QStringLiteral("01092024"));
        // An unknown field, no workplace; an entry date of another length passes.
        ekle(QStringLiteral("      0042"), QStringLiteral("Can"), QStringLiteral("Demir"),
             QStringLiteral("Tarih"), QStringLiteral("Ağ"), QStringLiteral("11A"), QString(),
             QStringLiteral("1.9.2024"));
        // No branch, no entry date.
        ekle(QStringLiteral("        42"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"),
             QStringLiteral("Bilişim"), QStringLiteral("  "), QStringLiteral("11A"),
             QStringLiteral("Alfa Yapı"), QString());
        // A number with letters, an unknown class.
        ekle(QStringLiteral("A7"), QStringLiteral("Deniz"), QStringLiteral("Ak"),
             QStringLiteral("Bilişim"), QStringLiteral("Ağ"), QStringLiteral("99"),
             QStringLiteral("Alfa Yapı"), QStringLiteral("02092024"));
    }

    // Adds one student with the texts exactly as given, blanks included. A null workplace or entry
    // date leaves its column out of the insert, so it reads back as NULL.
    static void ekle(const QString& no, const QString& adi, const QString& soyadi,
                     const QString& alan, const QString& dal, const QString& sinif,
                     const QString& isletme, const QString& giris)
    {
        QVariantMap m = ogrenci(no, adi, soyadi, QString(), sinif);
        m.insert(QStringLiteral("Ogr_Bolum_Adi"), alan);
        m.insert(QStringLiteral("Ogr_Dali"), dal);
        m.insert(QStringLiteral("Ogr_Cinsiyeti"), QStringLiteral("E"));
        // Tests for null, not empty: an empty but non-null text would be inserted as a value,
        // which is a different case from a missing one.
        if (!isletme.isNull())
            m.insert(QStringLiteral("Ogr_calistigi_isyerinin_adi"), isletme);
        if (!giris.isNull())
            m.insert(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), giris);
        ogrenciEkle(m);
    }

    // Finds the grid row whose first name matches exactly. The scan starts at 1 because row 0
    // carries the column headings, so the 0 returned for an unknown name points at the headings
    // and must not be used as a student.
    static int satir(const Frm_ogrencibilgi_kontrol& w, const QString& adi)
    {
        for (int s = 1; s <= w.vaSpread1()->maxRows(); ++s)
            if (w.vaSpread1()->text(s, Adi) == adi)
                return s;
        return 0;
    }

    // Presses the save button. A click runs its handler before it returns, so the caller can read
    // the database and the messages right afterwards.
    void kaydet(Frm_ogrencibilgi_kontrol& w)
    {
        w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
};

// Compares each row with the full list of columns that should be painted, so a mark too many fails
// as well as a missing one.
TEST_F(BilgiKontrolTesti, EksikVeTanimsizDegerlerBoyanirVeSatirXAlir)
{
    Frm_ogrencibilgi_kontrol w;
    grid::SpreadGrid* g = w.vaSpread1();
    ASSERT_EQ(g->maxRows(), 4);
    // One expected row: the number as shown and the columns that must be painted. An empty list
    // also means that the row gets no "X".
    struct Beklenen {
        const char* adi;
        const char* numara;
        QList<int> hatalar;
    };
    const Beklenen beklenen[] = {
        {"Ali", "42", {}},
        {"Can", "0042", {Alan, Isletme}},
        {"Ayşe", "42", {Dal, Giris}},
        {"Deniz", "A7", {Sinif}},
    };
    for (const Beklenen& b : beklenen) {
        SCOPED_TRACE(b.adi);
        const int s = satir(w, QString::fromUtf8(b.adi));
        // Stops here when the name is missing; going on with 0 would compare the heading row.
        ASSERT_GT(s, 0);
        // Ali is stored as "42" behind eight blanks and Can as "0042" behind six. The grid drops
        // the blanks but keeps the leading zeros, so the two stay different.
        EXPECT_EQ(g->text(s, Numara), QString::fromUtf8(b.numara));
        EXPECT_EQ(g->text(s, Hatali), b.hatalar.isEmpty() ? QString() : QStringLiteral("X"));
        // Looks at all five checked columns: cyan for a failed cell, white for one that passed.
        for (int k : {Alan, Dal, Sinif, Isletme, Giris})
            EXPECT_EQ(g->cellBackColor(s, k),
                      b.hatalar.contains(k) ? QColor(0, 255, 255) : QColor(255, 255, 255))
                << "column " << k;
    }
    // The level is taken from the class name: "11A" gives "11".
    EXPECT_EQ(g->text(satir(w, QStringLiteral("Ali")), Seviye), QStringLiteral("11"));
    // A stored date of eight digits is shown with dots, "01092024" as "01.09.2024", while Can's
    // "1.9.2024" is shown just as it was stored.
    EXPECT_EQ(g->text(satir(w, QStringLiteral("Ali")), Giris), QStringLiteral("01.09.2024"));
    EXPECT_EQ(g->text(satir(w, QStringLiteral("Can")), Giris), QStringLiteral("1.9.2024"));

    // A new class shows its level at once; the marks wait for the next check.
    const int deniz = satir(w, QStringLiteral("Deniz"));
    g->setText(deniz, Sinif, QStringLiteral("12B"));
    // Sends the signal of a clerk's edit, which makes the window work out the level of the new
    // class.
    Q_EMIT g->cellChanged(deniz, Sinif);
    EXPECT_EQ(g->text(deniz, Seviye), QStringLiteral("12"));
    // "12B" is a known class, yet the cell stays cyan, because the colour still belongs to the
    // check made before the edit.
    EXPECT_EQ(g->cellBackColor(deniz, Sinif), QColor(0, 255, 255));
}

// The check asks each definition set once per text it meets: a text repeated over rows and
// columns still gets each set's own answer (a field's name as a branch is no branch), the same
// class its level on every row, and a name that differs in letter case or blanks its set's answer.
TEST_F(BilgiKontrolTesti, TekrarlananMetinlerHerSutundaKendiTanimiylaDenetlenir)
{
    // Removes the four seeded students so that the count and the loop below see only the six added
    // here.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi"));
    // Three rows of each kind, added in turn, so an answer remembered from one column or row and
    // wrongly used in another would show up.
    for (int i = 0; i < 3; ++i) {
        // "Bilişim" is a defined field but not a defined branch, so in these rows only the branch
        // may fail.
        ekle(QString::number(10 + i), QStringLiteral("Dal%1").arg(i), QStringLiteral("Alan"),
             QStringLiteral("Bilişim"), QStringLiteral("Bilişim"), QStringLiteral("12B"),
             QStringLiteral("Alfa Yapı"), QStringLiteral("01092024"));
        // "BİLİŞİM " and "ağ" differ from the definitions only in case and a trailing blank and
        // must pass. "Ağ" is a branch but no workplace, so here only the workplace may fail.
        ekle(QString::number(20 + i), QStringLiteral("Tam%1").arg(i), QStringLiteral("Alan"),
             QStringLiteral("BİLİŞİM "), QStringLiteral("ağ"), QStringLiteral("12B"),
             QStringLiteral("Ağ"), QStringLiteral("01092024"));
    }
    const QList<KontrolSatiri> satirlar = OgrencileriKontrolEt(KontrolTanimlariniOku(), false);
    ASSERT_EQ(satirlar.size(), 6);
    for (const KontrolSatiri& s : satirlar) {
        SCOPED_TRACE(s.hucre(Adi).toStdString());
        EXPECT_EQ(s.hucre(Seviye), QStringLiteral("12"));
        // The first letter of the name tells the two kinds apart: "Dal0" to "Dal2" must fail on
        // the branch alone, "Tam0" to "Tam2" on the workplace alone.
        if (s.hucre(Adi).startsWith(u'D'))
            EXPECT_EQ(s.hatalar, (QSet<int>{Dal}));
        else
            EXPECT_EQ(s.hatalar, (QSet<int>{Isletme}));
    }
}

// The check keeps each row's stored values of the columns the save writes in a list; the save
// names them so, in either date mode, as the row holds them.
TEST_F(BilgiKontrolTesti, KayitliDegerlerSutunAdlariylaSatirdakiGibidir)
{
    // The two leaving dates differ, 30062025 for the workplace and 27062025 for the school, so a
    // mix-up of the two date modes cannot go unnoticed.
    ogrenciDb().execute(QStringLiteral(
        "UPDATE OgrenciBilgisi SET Ogr_Yasi = '16', Ogr_calistigi_isden_ayrilis_tarihi = '30062025', "
        "Ogr_OKUL_SGK_BASLAMA_TARIHI = '02092024', Ogr_OKUL_SGK_BITIS_TARIHI = '27062025'"));
    for (const bool okulSgk : {false, true}) {
        SCOPED_TRACE(okulSgk);
        const QList<KontrolSatiri> satirlar = OgrencileriKontrolEt(KontrolTanimlariniOku(), okulSgk);
        // Without this an empty result would pass, since the loop below would compare nothing.
        ASSERT_FALSE(satirlar.isEmpty());
        for (const KontrolSatiri& s : satirlar) {
            const KayitliSatir kayitli = KontrolKayitliSatiri(s.degerler, okulSgk);
            // Five columns belong to both modes; the mode then adds its own pair of dates, which
            // makes seven.
            QStringList sutunlar{QStringLiteral("Ogr_Yasi"), QStringLiteral("Ogr_Bolum_Adi"),
                                 QStringLiteral("Ogr_Dali"), QStringLiteral("Ogr_Sinif"),
                                 QStringLiteral("Ogr_calistigi_isyerinin_adi")};
            sutunlar << (okulSgk ? QStringList{QStringLiteral("Ogr_OKUL_SGK_BASLAMA_TARIHI"),
                                               QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI")}
                                 : QStringList{QStringLiteral("Ogr_calistigi_ise_giris_tarihi"),
                                               QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi")});
            // The comparison below only asks for the names it knows; the size check is what
            // catches a surplus column.
            ASSERT_EQ(kayitli.size(), sutunlar.size());
            // Reads the same row straight from the table. Number and first name are both needed,
            // as Ali and Ayşe have the same stored number, and the number must be the stored text
            // with its blanks or the query finds no row.
            const QVariantList satir = ogrenciDb().rows(
                QStringLiteral("SELECT ") + sutunlar.join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM OgrenciBilgisi WHERE Ogr_Numarasi = ? AND Ogr_Adi = ?"),
                {s.kayitli.numara, s.kayitli.adi}).front();
            // The keys of the kept values are the column names in lower case, so the lookup has to
            // lower them too.
            for (qsizetype i = 0; i < sutunlar.size(); ++i)
                EXPECT_EQ(kayitli.value(sutunlar.at(i).toLower()), satir.at(i))
                    << sutunlar.at(i).toStdString();
        }
    }
}

TEST_F(BilgiKontrolTesti, KayitYalnizDegisenHucreleriYazarKayitliNumaraIleBulur)
{
    // Taken before the window is built, so a change made by opening it would be noticed as well as
    // one made by the save.
    const QStringList once = dokum();
    Frm_ogrencibilgi_kontrol w;
    kaydet(w);
    EXPECT_EQ(dokum(), once); // nothing changed: every row byte-identical
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Kayıt işlemi tamamlandı."));

    grid::SpreadGrid* g = w.vaSpread1();
    // One edit in each row: two names replaced by defined ones, a date typed without leading
    // zeros, and a date that does not exist.
    g->setText(satir(w, QStringLiteral("Can")), Alan, QStringLiteral("Bilişim"));
    g->setText(satir(w, QStringLiteral("Deniz")), Sinif, QStringLiteral("12B"));
    g->setText(satir(w, QStringLiteral("Ayşe")), Giris, QStringLiteral("5.9.2024"));
    g->setText(satir(w, QStringLiteral("Ali")), Cikis, QStringLiteral("31.02.2025"));
    kaydet(w);
    // Reads one column of the student with that first name. NULL comes back as "<null>", which
    // keeps it apart from an empty or blank text.
    const auto sutun = [](const char* s, const char* adi) {
        const QVariant v = deger(QStringLiteral("SELECT ") + QString::fromLatin1(s) +
                                     QStringLiteral(" FROM OgrenciBilgisi WHERE Ogr_Adi = ?"),
                                 {QString::fromUtf8(adi)});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    };
    EXPECT_EQ(sutun("Ogr_Bolum_Adi", "Can"), QStringLiteral("Bilişim"));
    EXPECT_EQ(sutun("Ogr_calistigi_ise_giris_tarihi", "Can"),
              QStringLiteral("1.9.2024")); // untouched
    // The empty workplace cell was not edited, so the save must leave NULL and not turn it into an
    // empty text.
    EXPECT_EQ(sutun("Ogr_calistigi_isyerinin_adi", "Can"), QStringLiteral("<null>"));
    EXPECT_EQ(sutun("Ogr_Sinif", "Deniz"), QStringLiteral("12B"));
    // The typed "5.9.2024" is padded and stored as eight digits, "05092024".
    EXPECT_EQ(sutun("Ogr_calistigi_ise_giris_tarihi", "Ayşe"), QStringLiteral("05092024"));
    EXPECT_EQ(sutun("Ogr_Dali", "Ayşe"), QStringLiteral("  ")); // not changed, not trimmed
    // 31 February is refused: the column keeps its NULL and the clerk is told in the message
    // checked below.
    EXPECT_EQ(sutun("Ogr_calistigi_isden_ayrilis_tarihi", "Ali"), QStringLiteral("<null>"));
    // The spelling differs from the defined workplace but passed the check, so the save does not
    // rewrite it.
    EXPECT_EQ(sutun("Ogr_calistigi_isyerinin_adi", "Ali"), QStringLiteral("alfa yapı"));
    const QString uyari = m_diyalog.lastMessage().message.text;
    EXPECT_TRUE(uyari.contains(
        QStringLiteral("42 Ali Yılmaz: İşten Çıkış Tarihi geçersiz: \"31.02.2025\"")))
        << uyari.toStdString();
    // Checked again after the save.
    EXPECT_TRUE(g->text(satir(w, QStringLiteral("Deniz")), Hatali).isEmpty());
    EXPECT_EQ(g->cellBackColor(satir(w, QStringLiteral("Can")), Alan), QColor(255, 255, 255));

    // An emptied date cell clears the date; no write right writes nothing.
    g->setText(satir(w, QStringLiteral("Ali")), Giris, QString());
    kaydet(w);
    EXPECT_EQ(sutun("Ogr_calistigi_ise_giris_tarihi", "Ali"), QStringLiteral("<null>"));
    const QStringList sonra = dokum();
    // The window was opened with the write right, so this shows that the save itself looks at the
    // right when it runs.
    oturum().gYazmaHakki = false;
    g->setText(satir(w, QStringLiteral("Ali")), Alan, QStringLiteral("Makine"));
    kaydet(w);
    EXPECT_EQ(dokum(), sonra);
}

TEST_F(BilgiKontrolTesti, OkulSgkTarihleriAcikkenOnlarDenetlenirVeYazilir)
{
    // Set before the window is built, since the headings checked below are read straight after
    // construction.
    kurumAyarlari().gSgkIsletmeOkul = 1;
    // Gives every student a school start date, Ayşe included, who has no workplace entry date. If
    // the check still looked at the workplace date, her cell would be painted.
    ogrenciDb().execute(
        QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_OKUL_SGK_BASLAMA_TARIHI = '01092024'"));
    Frm_ogrencibilgi_kontrol w;
    grid::SpreadGrid* g = w.vaSpread1();
    EXPECT_EQ(g->text(0, Giris), QStringLiteral("SGK Başlama Tarihi"));
    EXPECT_EQ(g->text(0, Cikis), QStringLiteral("SGK Bitiş Tarihi"));
    const int ayse = satir(w, QStringLiteral("Ayşe"));
    EXPECT_EQ(g->cellBackColor(ayse, Giris), QColor(255, 255, 255)); // her school date is there
    g->setText(ayse, Cikis, QStringLiteral("30.06.2025"));
    kaydet(w);
    EXPECT_EQ(
        deger(QStringLiteral(
                  "SELECT Ogr_OKUL_SGK_BITIS_TARIHI FROM OgrenciBilgisi WHERE Ogr_Adi = 'Ayşe'"))
            .toString(),
        QStringLiteral("30062025"));
    // The typed leaving date went to the school column only; the workplace column keeps its NULL.
    EXPECT_TRUE(
        deger(QStringLiteral("SELECT Ogr_calistigi_isden_ayrilis_tarihi FROM OgrenciBilgisi "
                             "WHERE Ogr_Adi = 'Ayşe'"))
            .isNull());
    // Puts the shared setting back for tests outside this class; SetUp resets it for those inside.
    kurumAyarlari().gSgkIsletmeOkul = 0;
}

TEST_F(BilgiKontrolTesti, HataliKayitlarListesiYalnizAlanVeIsletmeyiCizer)
{
    Frm_ogrencibilgi_kontrol w;
    // A correction typed but not saved is printed, with the marks of the last check.
    w.vaSpread1()->setText(satir(w, QStringLiteral("Deniz")), Numara, QStringLiteral("A7"));
    // Runs the click and collects the previews it opens, so the report can be examined as page
    // objects.
    const QList<report::Document> belgeler = GosterilenOnizlemeler(
        [&] { w.findChild<QPushButton*>(QStringLiteral("Command3"))->click(); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& d = belgeler.front();
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& p = d.page(0);
    // Ali has no mistake and is left out, which leaves three of the four students.
    EXPECT_EQ(w.SPR_LISTE()->maxRows(), 3);

    // The report repeats each field once per student. The lists for different names run in the
    // same order, so one index picks the cells of the same student in all of them.
    const auto satirlar = [&](const char* alan) { return p.findAll(QString::fromLatin1(alan)); };
    const auto adlar = satirlar("TXT_ADSOYAD");
    ASSERT_EQ(adlar.size(), 3u);
    // The order of the rows is not assumed: each index is found by name, and -1 stops the test
    // below before it is used.
    int can = -1, ayse = -1;
    for (size_t i = 0; i < adlar.size(); ++i) {
        if (adlar[i]->text == u"Can Demir")
            can = static_cast<int>(i);
        if (adlar[i]->text == u"Ayşe Kaya")
            ayse = static_cast<int>(i);
    }
    ASSERT_GE(can, 0);
    ASSERT_GE(ayse, 0);
    // Numbering on the page starts at 1, so the student at index 0 carries "1".
    EXPECT_EQ(satirlar("TXT_SIRA")[can]->text, QString::number(can + 1));
    EXPECT_EQ(satirlar("TXT_OGRNO")[can]->text, QStringLiteral("0042"));
    // Can: his field failed (underlined), his workplace is missing ("---", centred, plain).
    EXPECT_EQ(satirlar("TXT_BOLUM")[can]->text, QStringLiteral("Tarih"));
    EXPECT_TRUE(satirlar("TXT_BOLUM")[can]->font.underline);
    EXPECT_EQ(satirlar("TXT_ISLETME")[can]->text, QStringLiteral("---"));
    EXPECT_EQ(satirlar("TXT_ISLETME")[can]->hAlign, report::HAlign::Center);
    EXPECT_FALSE(satirlar("TXT_ISLETME")[can]->font.underline);
    // Ayşe: only her branch and date failed: field and workplace plain, the date "---".
    EXPECT_EQ(satirlar("TXT_BOLUM")[ayse]->text, QStringLiteral("Bilişim"));
    EXPECT_FALSE(satirlar("TXT_BOLUM")[ayse]->font.underline);
    EXPECT_FALSE(satirlar("TXT_ISLETME")[ayse]->font.underline);
    EXPECT_EQ(satirlar("TXT_TARIH")[ayse]->text, QStringLiteral("---"));
    EXPECT_TRUE(satirlar("TXT_TARIH_CIKIS")[ayse]->text.isEmpty());
    EXPECT_EQ(p.find(QStringLiteral("LBL_1"))->text, QStringLiteral("İŞE GİRİŞ TARİHİ"));
    EXPECT_EQ(p.find(QStringLiteral("LBL_NOT"))->text,
              QStringLiteral(
                  "* Çizgili alanlar,  öğrencilere ait düzeltilmesi gereken hatalı bilgilerdir."));

    const QString pdf = oturum().gProgramYolu + QStringLiteral("/hatali.pdf");
    // Writes a real PDF and reads its text back, which also shows that letters such as İ, Ş and Ç
    // come out as readable text.
    ASSERT_TRUE(report::writePdf(d, pdf));
    const QString metin = pdfText(pdf);
    for (const char* parca : {"HATALI KAYITLAR", "Can Demir", "Ayşe Kaya", "Deniz Ak",
                              "ÇALIŞTIĞI İŞLETME", "Çizgili alanlar,", "Sayfa:"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
    EXPECT_FALSE(metin.contains(QStringLiteral("Ali Yılmaz")));
}

TEST_F(BilgiKontrolTesti, HataliKayitYoksaListeAcilmaz)
{
    // Keeps only the student without mistakes, so the list would be empty and the click must open
    // no preview.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Adi <> 'Ali'"));
    Frm_ogrencibilgi_kontrol w;
    EXPECT_TRUE(GosterilenOnizlemeler([&] {
                    w.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
                }).isEmpty());
}

} // namespace
} // namespace nuvri::test::ogrenci
