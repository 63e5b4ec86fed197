// The vocational-teacher import from the teacher-attendance program over a program folder the
// test writes: the periods, the teachers listed and their branches, the writing into
// KoordinatorBilgisi, the remembered folders and what is refused or rolled back.
#include "tests/imports/ImportsTestSupport.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/ogretmen/DevamKaynagi.h"
#include "imports/ogretmen/Frm_DevamdanOgretmenAl.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/support/JetYazici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace nuvri::test {
namespace {

using namespace nuvri::ogretmen;
using namespace Qt::StringLiterals;

// Creates the parent folders first. The two default bytes are enough where a test needs a file
// only to exist, as with Devam.exe.
void dosyaYaz(const QString& yol, const QByteArray& icerik = "MZ")
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// The program folder has four folders under Data, of which two count as periods and only 2023-2024
// has a readable database. KoordinatorBilgisi starts with one of its teachers already held.
class DevamdanOgretmenTesti : public IceAktarimTesti {
protected:
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"), QStringLiteral("2023-2024"));
        m_devam = m_tmp.file(QStringLiteral("Ogretmen Devam"));
        dosyaYaz(m_devam + QStringLiteral("/Devam.exe"));
        QDir().mkpath(m_devam + QStringLiteral("/Data/2022-2023"));        // no Devam.mdb
        QDir().mkpath(m_devam + QStringLiteral("/Data/Yedekler"));         // not a period
        QDir().mkpath(m_devam + QStringLiteral("/Data/Donem 0000"));       // not above zero
        // Three teachers for three outcomes. Ali has blanks around his type, name and branch code
        // and must still match, Veli is of another type and is left out, and the code X7 of Ayşe
        // has no row in Sb_Brans.
        JetTablosuYazimi ogretmen{QStringLiteral("Ogretmen"),
                                  {{QStringLiteral("OgretmenTip"), JetTuru::Metin, 30},
                                   {QStringLiteral("Ogretmen_Adi"), JetTuru::Metin, 30},
                                   {QStringLiteral("Ogretmen_Soyadi"), JetTuru::Metin, 30},
                                   {QStringLiteral("Ogretmen_Bransi"), JetTuru::Metin, 10}},
                                  {{QStringLiteral(" Meslek Öğretmeni "), QStringLiteral(" Ali "),
                                    QStringLiteral("Yılmaz"), QStringLiteral(" 12 ")},
                                   {QStringLiteral("Kültür Öğretmeni"), QStringLiteral("Veli"),
                                    QStringLiteral("Can"), QStringLiteral("12")},
                                   {QStringLiteral("Meslek Öğretmeni"), QStringLiteral("Ayşe"),
                                    QStringLiteral("Demir"), QStringLiteral("X7")}}};
        JetTablosuYazimi brans{QStringLiteral("Sb_Brans"),
                               {{QStringLiteral("Brans_Kodu"), JetTuru::Metin, 10},
                                {QStringLiteral("Brans_Adi"), JetTuru::Metin, 50}},
                               {{QStringLiteral("12"), QStringLiteral(" Bilişim Teknolojileri ")}}};
        jet4DosyasiYaz(m_devam + QStringLiteral("/Data/2023-2024/Devam.mdb"), {ogretmen, brans},
                       {QByteArrayLiteral("PAROLA")});

        // Ayşe Demir is already known, with an e-mail the source does not have and a branch the
        // import replaces. This shows which fields an update touches.
        satirEkle(ogrenciDb(), QStringLiteral("KoordinatorBilgisi"),
                  {{QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("Ayşe")},
                   {QStringLiteral("KO_Ogretmen_Soyadi"), QStringLiteral("Demir")},
                   {QStringLiteral("KO_Ogretmen_EPosta"), QStringLiteral("ayse@okul.tr")},
                   {QStringLiteral("KO_ogretmen_bolum_adi"), QStringLiteral("Eski Bölüm")}});
    }

    // Sorted by rowid, so the teacher held from the start comes first and added ones follow. The
    // columns of a row are joined by bars.
    QStringList koordinatorler()
    {
        return satirlar(ogrenciDb(),
                        QStringLiteral("SELECT KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, "
                                       "KO_ogretmen_bolum_adi, KO_Ogretmen_EPosta FROM "
                                       "KoordinatorBilgisi ORDER BY rowid"));
    }

    QString m_devam;
};

TEST_F(DevamdanOgretmenTesti, DonemlerYalnizcaSayiylaBitenKlasorlerdir)
{
    std::vector<DevamDonemi> donemler = DevamDonemleri(m_devam);
    // 2022-2023 counts although it has no Devam.mdb: the folder name alone makes a period, and the
    // missing database shows only once the period is chosen.
    ASSERT_EQ(donemler.size(), 2u);
    EXPECT_EQ(donemler[0].ad, QStringLiteral("2022-2023"));
    EXPECT_EQ(donemler[1].ad, QStringLiteral("2023-2024"));
    // Without Devam.exe the folder is not the program's.
    QFile::remove(m_devam + QStringLiteral("/Devam.exe"));
    EXPECT_TRUE(DevamDonemleri(m_devam).empty());
}

// The folder fills the period list only: nothing is listed and nothing is said until the clerk
// chooses a period, on opening with the remembered folder as on a change of folder.
TEST_F(DevamdanOgretmenTesti, KlasorYalnizcaDonemleriDoldururSecilenDonemListelenir)
{
    // Stored before either window is built, since the remembered folder is read on opening. acilan
    // is then left alone, while w is taken to another folder and back.
    DevamAyariYaz({QDir::rootPath(), m_devam, m_devam + QStringLiteral("/Data")});
    Frm_DevamdanOgretmenAl acilan;
    Frm_DevamdanOgretmenAl w;
    // This folder is never created. After the return the list holds two periods, so a change of
    // folder refills the list instead of adding to it.
    w.Dir1_Change(m_tmp.file(QStringLiteral("Baska")));
    w.Dir1_Change(m_devam);
    for (Frm_DevamdanOgretmenAl* p : {&acilan, &w}) {
        EXPECT_EQ(p->Combo1()->count(), 2);
        EXPECT_EQ(p->Combo1()->currentIndex(), -1);
        EXPECT_EQ(p->vaSpread1()->maxRows(), 0);
    }
    EXPECT_TRUE(m_diyalog.messages().isEmpty());

    // Period 0 has no database, so it gives the message and an empty grid. Period 1 lists two
    // teachers. Going back to 0 shows that the rows of the earlier choice are cleared.
    const struct {
        int donem;
        int satir;  // rows listed
        bool mesaj; // "Bu döneme ait ..." said
    } secimler[] = {{0, 0, true}, {1, 2, false}, {0, 0, true}};
    for (const auto& s : secimler) {
        SCOPED_TRACE(s.donem);
        // Messages pile up over the cases, so each case is measured against the number before it.
        const qsizetype once = m_diyalog.messages().size();
        if (s.mesaj)
            m_diyalog.queueAnswer(ui::Answer::Ok);
        w.Combo1()->setCurrentIndex(s.donem);
        w.Combo1_Click();
        EXPECT_EQ(w.vaSpread1()->maxRows(), s.satir);
        // Setting the index and clicking together give at most one message, so the period is not
        // reported twice.
        ASSERT_EQ(m_diyalog.messages().size(), once + (s.mesaj ? 1 : 0));
        if (s.mesaj)
            EXPECT_EQ(m_diyalog.messages().last().message.text,
                      QStringLiteral("Bu döneme ait geçerli bir veri tabanı bulunamadı."));
    }
}

TEST_F(DevamdanOgretmenTesti, MeslekOgretmenleriBranslariylaListelenirVeKaydedilir)
{
    Frm_DevamdanOgretmenAl w;
    w.Dir1_Change(m_devam);
    EXPECT_EQ(w.vaSpread1()->maxRows(), 0);

    // Index 1 is 2023-2024, the period with a database.
    w.Combo1()->setCurrentIndex(1);
    w.Combo1_Click();
    grid::SpreadGrid* g = w.vaSpread1();
    ASSERT_EQ(g->maxRows(), 2);
    // Column 1 is the tick, and a listed teacher starts ticked. The blanks around the name and the
    // branch are gone, and the code " 12 " has found its branch name.
    EXPECT_EQ(QStringList({g->text(1, 1), g->text(1, 2), g->text(1, 3), g->text(1, 4)}),
              (QStringList{u"1"_s, u"Ali"_s, u"Yılmaz"_s, u"Bilişim Teknolojileri"_s}));
    // A code without a branch row is shown as the code.
    EXPECT_EQ(g->text(2, 4), QStringLiteral("X7"));

    // Without the right to write, the click must leave the table as it was, although both teachers
    // are ticked.
    oturum().gYazmaHakki = false;
    const QStringList once = koordinatorler();
    w.Command1_Click();
    EXPECT_EQ(koordinatorler(), once);
    oturum().gYazmaHakki = true;

    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.Command1_Click();
    EXPECT_EQ(m_diyalog.messages().last().message.text, QStringLiteral("Öğretmenler kaydedildi."));
    // The known teacher keeps its e-mail and takes the branch.
    EXPECT_EQ(koordinatorler(), (QStringList{QStringLiteral("Ayşe|Demir|X7|ayse@okul.tr"),
                                             QStringLiteral("Ali|Yılmaz|Bilişim Teknolojileri|")}));

    // Clearing the box unticks every row; the two ticks read together give "00".
    w.Check1()->setChecked(false);
    w.Check1_Click();
    EXPECT_EQ(g->text(1, 1) + g->text(2, 1), QStringLiteral("00"));
}

TEST_F(DevamdanOgretmenTesti, YazarkenCikanHataHicbirOgretmeniBirakmaz)
{
    Frm_DevamdanOgretmenAl w;
    w.Dir1_Change(m_devam);
    w.Combo1()->setCurrentIndex(1);
    w.Combo1_Click();
    const QStringList once = koordinatorler();
    // The trigger stops updates only. Ali, first in the grid, is new and can be inserted, while
    // Ayşe is known and her update fails.
    ogrenciDb().execute(QStringLiteral("CREATE TRIGGER ariza BEFORE UPDATE ON KoordinatorBilgisi "
                                       "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.Command1_Click();
    // The table is as before, without Ali, so the save keeps all the teachers or none.
    EXPECT_EQ(koordinatorler(), once);
}

TEST_F(DevamdanOgretmenTesti, OkunamayanVeriTabaniJetMesajiniVerir)
{
    // This period now has a file under the right name that is not a database. It gets the message
    // for an unreadable file, not the one for a period without a database.
    dosyaYaz(m_devam + QStringLiteral("/Data/2022-2023/Devam.mdb"), QByteArray(4096, 'x'));
    Frm_DevamdanOgretmenAl w;
    w.Dir1_Change(m_devam);
    m_diyalog.queueAnswer(ui::Answer::Ok);
    w.Combo1()->setCurrentIndex(0);
    w.Combo1_Click();
    EXPECT_TRUE(m_diyalog.messages().last().message.text.contains(
        QStringLiteral("okunamadı: dosya bozuk ya da şifreli.")));
    EXPECT_EQ(w.vaSpread1()->maxRows(), 0);
}

TEST_F(DevamdanOgretmenTesti, PathIniYalnizcaDonemVarkenYazilir)
{
    const QString ini = DevamAyarDosyasi();
    {
        // This window is closed on a folder without periods. Each window lives in its own scope,
        // so the file is checked after the window is gone.
        Frm_DevamdanOgretmenAl w;
        w.Dir1_Change(m_tmp.file(QStringLiteral("Baska")));
        w.Command2_Click();
    }
    // No settings file appears, so a folder that is not the program's is not remembered.
    EXPECT_FALSE(QFile::exists(ini));
    {
        Frm_DevamdanOgretmenAl w;
        w.Dir1_Change(m_devam);
        w.Command2_Click();
    }
    const std::optional<DevamAyari> ayar = DevamAyariOku();
    // Stops the test here if nothing was stored, because the checks below read through the
    // optional.
    ASSERT_TRUE(ayar);
    EXPECT_EQ(ayar->surucu, QDir::rootPath());
    EXPECT_EQ(ayar->klasor, m_devam);
    EXPECT_EQ(ayar->veriKlasoru, m_devam + QStringLiteral("/Data"));
    // The next opening starts from the remembered folder.
    Frm_DevamdanOgretmenAl w;
    EXPECT_EQ(w.Dir1()->text(), m_devam);
    EXPECT_EQ(w.Combo1()->count(), 2);
}

} // namespace
} // namespace nuvri::test
