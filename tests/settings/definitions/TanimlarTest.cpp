// Fields, branches and districts: save, delete and rename cascades, and the window's kind.
#include "core/pickers/ParametrikListe.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "settings/definitions/Frm_Tanimlama.h"
#include "settings/definitions/TanimPencereleri.h"
#include "settings/definitions/Tanimlar.h"
#include "tests/settings/definitions/TanimTestVerisi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace nuvri::test {
namespace {

// Runs the same definition code for several kinds: a TanimTuru names the list table and the
// teacher and student columns that hold a copy of the name. The fixture plants one name in all of
// these places, and the tests then save, rename or delete it and read each place back. The last
// two tests go through Frm_Tanimlama, first opened by the dispatcher with its kind as a property,
// then built directly and given the kind by its setter.
class TanimlarTest : public TanimTesti {
protected:
    // The name in the kind's list, and a teacher, two students and a workplace of the kind's
    // code that hold it (one of the students with trailing blanks).
    void kullanilanAd(const TanimTuru& tur, const QString& ad)
    {
        db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tur.tablo, tur.adAlani), {ad});
        // The kind's code serves as the teacher's surname and as the workplace's name, which is
        // how the two readers below find the rows again.
        db().execute(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi, %1) "
                                    "VALUES ('Ayşe', ?, ?)").arg(tur.ogretmenAlani),
                     {tur.kod, ad});
        ogrenci(tur.kod + QStringLiteral("1"), {{tur.ogrenciAlani, ad}});
        ogrenci(tur.kod + QStringLiteral("2"), {{tur.ogrenciAlani, ad + QStringLiteral("  ")}});
        // The name goes into K_Semt for every kind, also for fields and branches, so that a delete
        // reaching too far would show up.
        db().execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Semt) VALUES (?, ?)"), {tur.kod, ad});
    }
    QString ogretmenDegeri(const TanimTuru& tur)
    {
        return metin(QStringLiteral("SELECT %1 FROM KoordinatorBilgisi WHERE KO_Ogretmen_Soyadi = ?").arg(tur.ogretmenAlani),
                     {tur.kod});
    }
    QString isletmeSemti(const TanimTuru& tur)
    {
        return metin(QStringLiteral("SELECT K_Semt FROM isletme_Bilgisi WHERE K_Adi = ?"), {tur.kod});
    }
};

TEST_F(TanimlarTest, DeleteClearsTheNameWhereTheKindHoldsIt)
{
    // All three kinds are planted before the first delete. The workplace count is then 3 after
    // ALAN, 3 after DAL and 0 after SEMT, so SEMT has to come last.
    for (const char* kod : {"ALAN", "DAL", "SEMT"})
        kullanilanAd(*TanimTuruBul(QString::fromLatin1(kod)), QStringLiteral("Merkez"));
    for (const char* kod : {"ALAN", "DAL", "SEMT"}) {
        SCOPED_TRACE(kod);
        const TanimTuru tur = *TanimTuruBul(QString::fromLatin1(kod));

        TanimSil(db(), tur, QStringLiteral("Merkez"));

        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tur.tablo)), 0);
        EXPECT_EQ(ogretmenDegeri(tur), QString());
        EXPECT_EQ(ogrenciAlani(tur.kod + QStringLiteral("1"), tur.ogrenciAlani), QString());
        // Stored values are compared as they are: trailing blanks make another value.
        EXPECT_EQ(ogrenciAlani(tur.kod + QStringLiteral("2"), tur.ogrenciAlani), QStringLiteral("Merkez  "));
        // Field and branch deletes leave the workplaces alone; the district delete clears them.
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi WHERE K_Semt = 'Merkez'")),
                  tur.kod == QStringLiteral("SEMT") ? 0 : 3);
    }
}

TEST_F(TanimlarTest, RenameCarriesTheNameAndRefusesOneAlreadyListed)
{
    // The lower-case code finds the kind too, and tur.kod is still SEMT, as the student numbers
    // SEMT1 and SEMT2 below show.
    const TanimTuru tur = *TanimTuruBul(QStringLiteral("semt"));
    kullanilanAd(tur, QStringLiteral("Merkez"));
    db().execute(QStringLiteral("INSERT INTO Semtler (Semt_Adi) VALUES ('Kale')"));

    // Differs from the listed Kale only by case and is refused; the teacher keeps Merkez and the
    // list keeps its two rows.
    QString yeni = QStringLiteral("kale");
    EXPECT_EQ(Detay_Degistir(db(), tur, QStringLiteral("Merkez"), yeni), DegistirmeSonucu::YeniAdVar);
    EXPECT_EQ(ogretmenDegeri(tur), QStringLiteral("Merkez"));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Semtler")), 2);

    // Blanks alone count as an empty name and are turned down before anything is renamed.
    yeni = QStringLiteral("   ");
    EXPECT_EQ(Detay_Degistir(db(), tur, QStringLiteral("Merkez"), yeni), DegistirmeSonucu::YeniAdBos);

    // Outer blanks go and inner runs shrink to one, unlike class codes, which keep their inner
    // blanks. The cleaned name is written back into yeni, so the caller sees what was stored.
    yeni = QStringLiteral("  Yeni   Mahalle ");
    ASSERT_EQ(Detay_Degistir(db(), tur, QStringLiteral("Merkez"), yeni), DegistirmeSonucu::Tamam);
    EXPECT_EQ(yeni, QStringLiteral("Yeni Mahalle"));
    EXPECT_EQ(ogretmenDegeri(tur), QStringLiteral("Yeni Mahalle"));
    EXPECT_EQ(ogrenciAlani(QStringLiteral("SEMT1"), tur.ogrenciAlani), QStringLiteral("Yeni Mahalle"));
    EXPECT_EQ(ogrenciAlani(QStringLiteral("SEMT2"), tur.ogrenciAlani), QStringLiteral("Merkez  "));
    EXPECT_EQ(isletmeSemti(tur), QStringLiteral("Yeni Mahalle"));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Semtler WHERE Semt_Adi = 'Yeni Mahalle'")), 1);

    // A case-only change of the same name is a rename, not a clash.
    yeni = QStringLiteral("YENİ MAHALLE");
    EXPECT_EQ(Detay_Degistir(db(), tur, QStringLiteral("Yeni Mahalle"), yeni), DegistirmeSonucu::Tamam);
}

TEST_F(TanimlarTest, SaveStoresCleanedNamesOncePerName)
{
    const TanimTuru tur = *TanimTuruBul(QStringLiteral("ALAN"));
    QString ad = QStringLiteral("  Bilişim   Teknolojileri ");
    EXPECT_EQ(TanimKaydet(db(), tur, ad), KayitSonucu::Yeni);
    EXPECT_EQ(ad, QStringLiteral("Bilişim Teknolojileri"));
    // The same name in capitals updates the existing row instead of adding one. This needs Turkish
    // casing, where İ pairs with i, and the list then shows the newer spelling.
    ad = QStringLiteral("BİLİŞİM TEKNOLOJİLERİ");
    EXPECT_EQ(TanimKaydet(db(), tur, ad), KayitSonucu::Guncellendi);
    ad = QStringLiteral(" ");
    EXPECT_EQ(TanimKaydet(db(), tur, ad), KayitSonucu::Bos);
    EXPECT_EQ(TanimListesi(db(), tur), QStringList{QStringLiteral("BİLİŞİM TEKNOLOJİLERİ")});
    // An unknown code gives an empty optional, so the result may be dereferenced only for a known
    // kind.
    EXPECT_FALSE(TanimTuruBul(QStringLiteral("IL")).has_value());
}

TEST_F(TanimlarTest, DispatcherOpensTheWindowForTheKindThroughItsProperty)
{
    // The window registry outlives a single test, so it is emptied here as well as at the end: a
    // failed ASSERT returns early and would skip the last line.
    PencereKayitlariniTemizle();
    TanimPencereleriniKaydet();
    db().execute(QStringLiteral("INSERT INTO Semtler (Semt_Adi) VALUES ('Kale'), ('Merkez')"));
    // No parent is passed, so the unique_ptr owns the window. The kind travels as a property name
    // and value, and title, label and grid header must all follow from it.
    std::unique_ptr<QWidget> w(
        PencereOlustur(QStringLiteral("Frm_Tanimlama"), nullptr, {{QStringLiteral("Tanimlama_Turu"), QStringLiteral("SEMT")}}));
    ASSERT_TRUE(w);
    auto* pencere = qobject_cast<Frm_Tanimlama*>(w.get());
    ASSERT_TRUE(pencere);
    EXPECT_EQ(pencere->windowTitle(), QStringLiteral("Semt Tanımlama"));
    EXPECT_EQ(denetim<QLabel>(*pencere, "LBL_TANIMLAMA")->text(), QStringLiteral(" Semt Adı"));
    // Row 0 is the header; the data rows start at 1.
    EXPECT_EQ(pencere->SPR_DETAY()->text(0, 1), QStringLiteral("Semt Adı"));
    ASSERT_EQ(pencere->SPR_DETAY()->maxRows(), 2);
    // The window opens on the first row, with the name locked against typing; changing a listed
    // name is left to the rename button.
    EXPECT_EQ(denetim<QLineEdit>(*pencere, "TXT_KODU")->text(), QStringLiteral("Kale"));
    EXPECT_TRUE(denetim<QLineEdit>(*pencere, "TXT_KODU")->isReadOnly());
    // The single registration call above must also have made these windows known.
    for (const char* ad : {"Frm_AlanDallariTanimlama", "Frm_Sinif_Tanimlama", "Frm_Isletme_Gunleri_Tanimlama"})
        EXPECT_TRUE(PencereKayitliMi(QString::fromLatin1(ad))) << ad;

    // The list button prints this grid through the shared parametric list.
    report::Report rapor(ParametrikListeDuzeni());
    act_Parametrik isleyici;
    // The handler reads its rows from this window's grid, so it has to receive the window before
    // run().
    isleyici.setFORM_ADI(pencere);
    rapor.setHandler(&isleyici);
    rapor.control(QStringLiteral("LBL_BASLIK"))->setText(ParametrikListeBasligi(pencere->Tanimlama_Turu()));
    const report::Document belge = rapor.run();
    ASSERT_EQ(belge.pageCount(), 1);
    EXPECT_TRUE(belge.page(0).texts().contains(QStringLiteral("SEMT ADLARI")));
    EXPECT_TRUE(belge.page(0).texts().contains(QStringLiteral("Merkez")));
    PencereKayitlariniTemizle();
}

TEST_F(TanimlarTest, WindowRefusesChangesWithoutTheWriteRight)
{
    Frm_Tanimlama w;
    w.setTanimlama_Turu(QStringLiteral("DAL"));
    // The right is taken away after the window is open, so it must be checked at each click and
    // not just once at opening.
    oturum().gYazmaHakki = false;
    denetim<QPushButton>(w, "Command2_0")->click();
    denetim<QLineEdit>(w, "TXT_KODU")->setText(QStringLiteral("Web"));
    denetim<QPushButton>(w, "Command2_3")->click();
    denetim<QPushButton>(w, "CMD_KOD_DEGISTIR")->click();
    // Three clicks but only two messages: starting a new entry stores nothing and is allowed,
    // while save and rename are refused.
    ASSERT_EQ(m_dialogs.messages().size(), 2);
    EXPECT_EQ(m_dialogs.lastMessage().message.text,
              QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Dallar")), 0);

    oturum().gYazmaHakki = true;
    // The typed Web survived the refusal, so once the right is back the same click stores it
    // without retyping.
    denetim<QPushButton>(w, "Command2_3")->click();
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Dallar")), 1);
    EXPECT_EQ(w.SPR_DETAY()->maxRows(), 1);
}

}  // namespace
}  // namespace nuvri::test
