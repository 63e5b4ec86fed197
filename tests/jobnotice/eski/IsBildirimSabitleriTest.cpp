// The job-notification constants: the database made from its template, the readers' defaults,
// the code lists by stored position, the all-or-nothing save and the constants window.
#include "jobnotice/eski/IsBildirimSabitleri.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/eski/Frm_IseGirisCikisSabitler.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

using namespace nuvri;
using namespace nuvri::eski;

namespace {

// Checks the Sabit table from three sides: raw rows, the SabitleriOku reader and the
// Frm_IseGirisCikisSabitler window. The fixture prepares the database before each test, and its
// helpers read or write rows past the window, so a test can store a value the window's lists do
// not offer, or judge a save by what reached the table. The window tests load a form, act on its
// child widgets by object name, save, then compare the table or a second form. Answers to dialogs
// are queued in m_dialoglar before the call that asks, and the messages are read back from it
// afterwards.
class SabitTesti : public test::BildirimTesti {
protected:
    void SetUp() override
    {
        BildirimTesti::SetUp();
        QString hata;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // database that was not prepared.
        ASSERT_TRUE(SabitVeritabaniHazirla(&hata)) << hata.toStdString();
    }

    // Updates first and inserts only when no row was changed, so it works on the empty table as
    // well as after a save and adds no second row for a code. In the flag test the first write of
    // code 51 inserts and the six later ones update.
    static void satirYaz(int kodu, const QString& deger)
    {
        db::Database db = SabitVeritabaniAc();
        if (db.execute(QStringLiteral("UPDATE Sabit SET Deger = ? WHERE Kodu = ?"),
                       {deger, kodu}) == 0)
            db.execute(QStringLiteral("INSERT INTO Sabit (Kodu, Deger) VALUES (?, ?)"),
                       {kodu, deger});
    }

    // The map is ordered by Kodu, so two snapshots can be compared whole. A NULL value becomes
    // "<null>", which keeps a row without a value apart from a row holding an empty string.
    static std::map<int, QString> tablo()
    {
        std::map<int, QString> t;
        db::Database db = SabitVeritabaniAc();
        for (const QVariantList& s : db.rows(QStringLiteral("SELECT Kodu, Deger FROM Sabit")))
            t[s.at(0).toInt()] = s.at(1).isNull() ? QStringLiteral("<null>") : s.at(1).toString();
        return t;
    }

    static IsBildirimSabitleri oku()
    {
        db::Database db = SabitVeritabaniAc();
        return SabitleriOku(db);
    }

    // Loads the form without showing it; tests that look at isVisible() call show() themselves.
    // Rows the form is meant to display must be written before this call.
    std::unique_ptr<Frm_IseGirisCikisSabitler> pencere()
    {
        auto p = std::make_unique<Frm_IseGirisCikisSabitler>();
        p->FormuYukle();
        return p;
    }

    // findChild gives null when either the name or the widget type differs. The expectation then
    // reports the name before the caller dereferences the result.
    template <typename T> static T* c(const Frm_IseGirisCikisSabitler& p, const char* ad)
    {
        T* w = p.findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(w, nullptr) << ad;
        return w;
    }
};

TEST_F(SabitTesti, TheDatabaseComesFromItsTemplateWithRoomForEveryValueAndDescription)
{
    EXPECT_TRUE(QFileInfo::exists(oturum().gProgramYolu + QStringLiteral("/Mdx/SABIT.MDX")));
    db::Database db = SabitVeritabaniAc();
    EXPECT_TRUE(db.tableNames().contains(QStringLiteral("Sabit")));
    EXPECT_GE(db.field(QStringLiteral("Sabit"), QStringLiteral("Deger"))->size, 50);
    EXPECT_GE(db.field(QStringLiteral("Sabit"), QStringLiteral("Aciklama"))->size, 90);
    EXPECT_TRUE(db.indexExists(QStringLiteral("Sabit"), QStringLiteral("SIndex")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Sabit")).toInt(), 0);
    // An existing database is kept as it is.
    db.execute(QStringLiteral("INSERT INTO Sabit (Kodu, Deger) VALUES (7, 'Çırak')"));
    db.close();
    // Had the template been copied again, the table would be empty and the row with code 7 lost,
    // so gorev would not read back as entered above.
    ASSERT_TRUE(SabitVeritabaniHazirla(nullptr));
    EXPECT_EQ(oku().gorev, QStringLiteral("Çırak"));
}

// Copied from a read-only template, the new database gets the mode of any new file of the data
// folder (0666 less the umask), so that the other clerks of the group write it too.
TEST_F(SabitTesti, AnotherClerkOfTheGroupCanWriteTheNewDatabase)
{
    // SetUp has already made the database and an existing one is kept, so it must go before the
    // creation and its file mode can be tested.
    ASSERT_TRUE(QFile::remove(SabitVeritabaniYolu()));
    // With the template at 0444, a copy that simply kept the permissions of its source would be
    // writable by nobody.
    ASSERT_TRUE(QFile::setPermissions(SabitSablonYolu(),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Fixes the umask so the result does not depend on the machine: 0666 less 002 gives 0664.
    const test::UmaskKapsami maske(002);
    ASSERT_TRUE(SabitVeritabaniHazirla(nullptr));
    EXPECT_EQ(test::DosyaKipi(SabitVeritabaniYolu()), 0664);
}

TEST_F(SabitTesti, AnEmptyTableOpensTheWindowWithEveryDefaultAndTheFirstSaveWritesEveryRow)
{
    auto p = pencere();
    // Textmeslekadi is left out because it shows a default text even on an empty table, checked
    // below.
    for (QLineEdit* k : p->findChildren<QLineEdit*>())
        if (k->objectName() != u"Textmeslekadi")
            EXPECT_TRUE(k->text().isEmpty()) << k->objectName().toStdString();
    for (QCheckBox* k : p->findChildren<QCheckBox*>())
        EXPECT_FALSE(k->isChecked()) << k->objectName().toStdString();
    for (QComboBox* l : p->findChildren<QComboBox*>()) {
        // Index 0 matters beside the empty text: a list with no selection has index -1 and would
        // show empty text too.
        EXPECT_EQ(l->currentIndex(), 0) << l->objectName().toStdString();
        EXPECT_TRUE(l->currentText().isEmpty());
    }
    EXPECT_GT(c<QComboBox>(*p, "CmbIller")->count(), 81 - 1);
    EXPECT_TRUE(c<QRadioButton>(*p, "OpSifir")->isChecked());
    EXPECT_EQ(c<QLineEdit>(*p, "Textmeslekadi")->text(), QStringLiteral("Usta Yardımcısı"));
    // Filling the controls during loading must not count as an edit, otherwise closing an
    // untouched window would ask about saving.
    EXPECT_FALSE(p->kaydetAcik());

    // Closing unchanged asks nothing.
    p->show();
    p->CmdCikis_Click();
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    EXPECT_FALSE(p->isVisible());

    p = pencere();
    // click() acts as the user does and emits clicked(), which setChecked() does not. This one
    // edit is enough to open the save.
    c<QCheckBox>(*p, "ChkOtoOnay")->click();
    ASSERT_TRUE(p->kaydetAcik());
    ASSERT_TRUE(p->SabitleriKaydet());
    EXPECT_FALSE(p->kaydetAcik());
    const std::map<int, QString> t = tablo();
    QList<int> kodlar;
    for (const auto& [kodu, deger] : t)
        kodlar << kodu;
    // The numbers are sorted to match the ascending keys of the map, so a missing row and an extra
    // one both fail. The fixed count of 42 also catches a change in the list itself.
    QList<int> beklenen = SabitNumaralari();
    std::sort(beklenen.begin(), beklenen.end());
    EXPECT_EQ(kodlar, beklenen);
    EXPECT_EQ(beklenen.size(), 42);
    EXPECT_EQ(t.at(10), QStringLiteral("1"));
    EXPECT_EQ(t.at(2), QStringLiteral("0"));
    EXPECT_EQ(t.at(11), QStringLiteral("0"));
    // The default text is written out as a real value although nobody typed it.
    EXPECT_EQ(t.at(99), QStringLiteral("Usta Yardımcısı"));
    EXPECT_EQ(t.at(201), QStringLiteral("<null>")); // description only
}

TEST_F(SabitTesti, FlagsAreOnlyOneAndListPositionsOutsideTheirListShowTheEmptyRow)
{
    // Only the text 1, with spaces around it allowed, means set. "2" and "-1" are the telling
    // cases: a plain non-zero test would accept both.
    const struct {
        const char* deger;
        bool isaretli;
    } bayraklar[] = {{"1", true},     {" 1 ", true}, {"0", false}, {"2", false},
                     {"evet", false}, {"", false},   {"-1", false}};
    for (const auto& b : bayraklar) {
        satirYaz(51, QString::fromUtf8(b.deger));
        satirYaz(305, QString::fromUtf8(b.deger));
        const IsBildirimSabitleri s = oku();
        EXPECT_EQ(s.hazirDoldur, b.isaretli) << b.deger;
        EXPECT_EQ(s.turizm, b.isaretli) << b.deger;
        // The branch follows from the tourism flag alone: code 305 holding "1" gives
        // kTurizmIsKolu, every other value here kTicaretIsKolu.
        EXPECT_EQ(s.isKolu(), b.isaretli ? kTurizmIsKolu : kTicaretIsKolu);
        auto p = pencere();
        EXPECT_EQ(c<QCheckBox>(*p, "ChkHazirDoldur")->isChecked(), b.isaretli) << b.deger;
    }

    // A stored position outside its list: the window shows the empty row, the older window
    // sends no code.
    const struct {
        int kodu;
        const char* liste;
        const char* deger;
        int gosterilen;
    } konumlar[] = {{301, "CmbBelgeTuru", "-1", 0},      {301, "CmbBelgeTuru", "34", 0},
                    {301, "CmbBelgeTuru", "33", 33},     {304, "CmbSigortaTuru", "11", 0},
                    {304, "CmbSigortaTuru", "10", 10},   {302, "CmbCikisNedeni", "33", 0},
                    {303, "cmbEksikGunNedeni", "-5", 0}, {303, "cmbEksikGunNedeni", "17", 17}};
    for (const auto& k : konumlar) {
        satirYaz(k.kodu, QString::fromLatin1(k.deger));
        auto p = pencere();
        EXPECT_EQ(c<QComboBox>(*p, k.liste)->currentIndex(), k.gosterilen)
            << k.kodu << " " << k.deger;
    }
    satirYaz(301, QStringLiteral("-1"));
    satirYaz(304, QStringLiteral("11"));
    // The fallback to row 0 belongs to the window only. Position 0 has the code 7 in both lists,
    // so treating -1 or 11 as the empty row here would send a 7 instead of nothing.
    EXPECT_EQ(BelgeTuruKodu(oku().belgeTuru), QString());
    EXPECT_EQ(SigortaTuruKodu(oku().sigortaTuru), QString());
}

TEST_F(SabitTesti, StoredPositionsGiveTheirSgkCodes)
{
    // A position is not its code: in BelgeTuru position 6 gives 7 and position 7 gives 12.
    // Position 0 has a default code in three lists but none in CikisNedeni, and a position past
    // the end gives an empty text.
    const struct {
        KodListesi liste;
        int konum;
        const char* kod;
    } durumlar[] = {
        {KodListesi::BelgeTuru, 0, "7"},        {KodListesi::BelgeTuru, 6, "7"},
        {KodListesi::BelgeTuru, 1, "1"},        {KodListesi::BelgeTuru, 7, "12"},
        {KodListesi::BelgeTuru, 33, "50"},      {KodListesi::BelgeTuru, 34, ""},
        {KodListesi::BelgeTuru, -1, ""},        {KodListesi::SigortaTuru, 0, "7"},
        {KodListesi::SigortaTuru, 2, "7"},      {KodListesi::SigortaTuru, 1, "0"},
        {KodListesi::SigortaTuru, 10, "19"},    {KodListesi::SigortaTuru, 11, ""},
        {KodListesi::CikisNedeni, 0, ""},       {KodListesi::CikisNedeni, 1, "01"},
        {KodListesi::CikisNedeni, 6, "08"},     {KodListesi::CikisNedeni, 32, "34"},
        {KodListesi::EksikGunNedeni, 0, "07"},  {KodListesi::EksikGunNedeni, 13, "14"},
        {KodListesi::EksikGunNedeni, 17, "18"}, {KodListesi::EksikGunNedeni, 18, ""},
    };
    // Codes are compared as text here, so the leading zero of "01" counts. The loop below compares
    // numbers and skips position 0, where EksikGunNedeni has the code 07 for a row shown empty.
    for (const auto& d : durumlar)
        EXPECT_EQ(KodListesiKodu(d.liste, d.konum), QString::fromLatin1(d.kod))
            << static_cast<int>(d.liste) << " " << d.konum;
    // The leading number of each exit and missing-day text is its code.
    for (KodListesi l : {KodListesi::CikisNedeni, KodListesi::EksikGunNedeni})
        for (const KodSatiri& s : KodListesiSatirlari(l))
            if (s.konum > 0)
                EXPECT_EQ(s.kod.toInt(), s.metin.section(u'-', 0, 0).trimmed().toInt())
                    << s.metin.toStdString();
}

TEST_F(SabitTesti, WhatTheWindowSavesItShowsAgain)
{
    auto p = pencere();
    c<QCheckBox>(*p, "ChkHazirDoldur")->click();
    auto* iller = c<QComboBox>(*p, "CmbIller");
    iller->setCurrentIndex(iller->findText(QStringLiteral("İZMİR")));
    // Rules out both a failed search, which gives -1, and the empty row at 0.
    ASSERT_GT(iller->currentIndex(), 0);
    c<QCheckBox>(*p, "ChkIller")->click();
    c<QLineEdit>(*p, "TxtIlce")->setText(QStringLiteral("  Bornova "));
    c<QCheckBox>(*p, "ChkIlce")->click();
    c<QLineEdit>(*p, "TxtSokak")->setText(QStringLiteral("1203/4 Sk."));
    c<QCheckBox>(*p, "ChkSokak")->click();
    c<QLineEdit>(*p, "TxtEvTelKodu")->setText(QStringLiteral("232"));
    c<QLineEdit>(*p, "TxtEvTel")->setText(QStringLiteral("4445566"));
    // An emptied profession name is stored as an empty string, not NULL, yet the next window shows
    // the default text again.
    c<QLineEdit>(*p, "Textmeslekadi")->setText(QString());
    c<QLineEdit>(*p, "TxtGorevi")->setText(QStringLiteral("Stajyer"));
    c<QRadioButton>(*p, "OpGeciciSahis")->click();
    c<QComboBox>(*p, "CmbBelgeTuru")->setCurrentIndex(6);
    c<QComboBox>(*p, "CmbSigortaTuru")->setCurrentIndex(10);
    c<QComboBox>(*p, "CmbCikisNedeni")->setCurrentIndex(5);
    c<QComboBox>(*p, "cmbEksikGunNedeni")->setCurrentIndex(13);
    c<QCheckBox>(*p, "chkTurizmMeslek")->click();
    ASSERT_TRUE(p->SabitleriKaydet());

    const std::map<int, QString> t = tablo();
    // The chosen province fills two rows, its number under code 2 and its name under code 3.
    EXPECT_EQ(t.at(2), QStringLiteral("35"));
    EXPECT_EQ(t.at(3), QStringLiteral("İZMİR"));
    // The spaces typed around the name are gone from the stored value.
    EXPECT_EQ(t.at(5), QStringLiteral("Bornova"));
    EXPECT_EQ(t.at(56), QStringLiteral("1203/4 Sk."));
    EXPECT_EQ(t.at(57), QStringLiteral("1"));
    EXPECT_EQ(t.at(99), QString());
    EXPECT_EQ(t.at(11), QStringLiteral("4"));
    // The list position is stored, not the SGK code: position 6 stays "6" although its code is 7.
    EXPECT_EQ(t.at(301), QStringLiteral("6"));
    EXPECT_EQ(t.at(302), QStringLiteral("5"));

    auto q = pencere();
    EXPECT_EQ(c<QComboBox>(*q, "CmbIller")->currentText(), QStringLiteral("İZMİR"));
    EXPECT_EQ(c<QLineEdit>(*q, "TxtIlce")->text(), QStringLiteral("Bornova"));
    EXPECT_TRUE(c<QCheckBox>(*q, "ChkSokak")->isChecked());
    EXPECT_EQ(c<QLineEdit>(*q, "Textmeslekadi")->text(), QStringLiteral("Usta Yardımcısı"));
    EXPECT_TRUE(c<QRadioButton>(*q, "OpGeciciSahis")->isChecked());
    EXPECT_EQ(c<QComboBox>(*q, "CmbBelgeTuru")->currentIndex(), 6);
    EXPECT_EQ(c<QComboBox>(*q, "cmbEksikGunNedeni")->currentIndex(), 13);
    EXPECT_FALSE(q->kaydetAcik());

    // A province no longer in the province table opens as none and is saved back as "0".
    satirYaz(2, QStringLiteral("99"));
    auto r = pencere();
    EXPECT_EQ(c<QComboBox>(*r, "CmbIller")->currentIndex(), 0);
    // This click unticks the box that was stored as ticked. The master switch is still on from the
    // first save, and a ticked box without a province would be refused.
    c<QCheckBox>(*r, "ChkIller")->click();
    ASSERT_TRUE(r->SabitleriKaydet());
    EXPECT_EQ(tablo().at(2), QStringLiteral("0"));
    EXPECT_EQ(tablo().at(3), QString());
}

TEST_F(SabitTesti, AFailureDuringTheSaveLeavesEveryRowAsItWas)
{
    auto p = pencere();
    c<QLineEdit>(*p, "TxtBulvar")->setText(QStringLiteral("Atatürk Blv."));
    c<QCheckBox>(*p, "ChkBulvar")->click();
    // This save creates all the rows. The trigger below fires on UPDATE only, so row 99 must
    // already exist for the next save to hit it.
    ASSERT_TRUE(p->SabitleriKaydet());
    const std::map<int, QString> once = tablo();
    {
        // The profession row, written late in the save, is refused by the database.
        db::Database db = SabitVeritabaniAc();
        // RAISE(ABORT) undoes only the failing statement in SQLite. Rows changed earlier in the
        // save go back only if the whole save is one transaction, which the comparison with the
        // snapshot proves.
        db.execute(
            QStringLiteral("CREATE TRIGGER meslek_reddi BEFORE UPDATE ON Sabit WHEN NEW.Kodu = 99 "
                           "BEGIN SELECT RAISE(ABORT, 'diskte yer yok'); END"));
    }
    auto q = pencere();
    c<QLineEdit>(*q, "TxtBulvar")->setText(QStringLiteral("Gazi Blv."));
    c<QCheckBox>(*q, "ChkBulvar")->click();
    c<QLineEdit>(*q, "TxtGorevi")->setText(QStringLiteral("Çırak"));
    EXPECT_FALSE(q->SabitleriKaydet());
    EXPECT_EQ(tablo(), once);
    // The edits still count as unsaved after the failure, so the user can try again.
    EXPECT_TRUE(q->kaydetAcik());
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("kaydedilemedi")));
}

TEST_F(SabitTesti, RefusalsWriteNothingAndYesAtClosingKeepsTheWindowOpen)
{
    const QString ilMesaji = QStringLiteral(
        "'İl Bilgisi İçin, Burada Yazılanlar Kabul Edilsin.'\n"
        "İşaretli Olmasına Rağmen İl Seçimi Yapılmamış.\n\nKayıt İşlemi Yapılamadı.");
    const QString ilceMesaji = QStringLiteral(
        "'İlçe Bilgisi İçin, Burada Yazılanlar Kabul Edilsin.'\n"
        "İşaretli Olmasına Rağmen İlçe Bilgisi Yazılmamış.\n\nKayıt İşlemi Yapılamadı.");
    auto p = pencere();
    c<QCheckBox>(*p, "ChkHazirDoldur")->click();
    c<QCheckBox>(*p, "ChkIller")->click();
    EXPECT_FALSE(p->SabitleriKaydet());
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, ilMesaji);
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Açıklama"));
    // A first save would write every row, so an empty table shows that the refusal comes before
    // any write.
    EXPECT_TRUE(tablo().empty());
    EXPECT_TRUE(p->kaydetAcik());

    auto* iller = c<QComboBox>(*p, "CmbIller");
    // With a province chosen the first check passes and the district check is reached, where a
    // text of spaces counts as not written.
    iller->setCurrentIndex(iller->findText(QStringLiteral("ANKARA")));
    c<QCheckBox>(*p, "ChkIlce")->click();
    c<QLineEdit>(*p, "TxtIlce")->setText(QStringLiteral("   "));
    EXPECT_FALSE(p->SabitleriKaydet());
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, ilceMesaji);
    EXPECT_TRUE(tablo().empty());

    // Yes at closing runs the save; its refusal keeps the window open with the edits; Cancel
    // keeps it too; No closes without saving.
    p->show();
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    p->CmdCikis_Click();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, ilceMesaji);
    EXPECT_EQ(c<QLineEdit>(*p, "TxtIlce")->text(), QStringLiteral("   "));
    // Closing showed two messages, the question and then the refusal, so the question is the last
    // but one.
    const auto soru = m_dialoglar.messages().at(m_dialoglar.messages().size() - 2);
    EXPECT_EQ(
        soru.message.text,
        QStringLiteral("Kayıt İşlemi Yapılmamış!\nBilgilerinizi Şimdi Kaydetmek İstiyor musunuz?"));
    m_dialoglar.queueAnswer(ui::Answer::Cancel);
    // reject() is what Esc calls in a Qt dialog; it has to ask the same question as the close
    // button.
    p->reject();
    EXPECT_TRUE(p->isVisible());
    m_dialoglar.queueAnswer(ui::Answer::No);
    p->CmdCikis_Click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(tablo().empty());

    // With the master switch off, the address constants are saved as they stand.
    auto q = pencere();
    // Nothing was saved so far, so this window opens with the master switch off. The same two
    // ticks without a province or district that were refused above now pass.
    c<QCheckBox>(*q, "ChkIller")->click();
    c<QCheckBox>(*q, "ChkIlce")->click();
    ASSERT_TRUE(q->SabitleriKaydet());
    EXPECT_EQ(tablo().at(2), QStringLiteral("0"));
    EXPECT_EQ(tablo().at(24), QStringLiteral("1"));
    // Yes with a save that goes through closes the window.
    q->show();
    c<QLineEdit>(*q, "TxtKoy")->setText(QStringLiteral("Yeniköy"));
    // setText() does not emit textEdited(), which Qt sends for typing only, so the signal is sent
    // by hand to make the change count as the user's edit.
    Q_EMIT c<QLineEdit>(*q, "TxtKoy")->textEdited(QStringLiteral("Yeniköy"));
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    q->CmdCikis_Click();
    EXPECT_FALSE(q->isVisible());
    EXPECT_EQ(tablo().at(64), QStringLiteral("Yeniköy"));
}

} // namespace
