// The workplace windows over the logic: registration, the record window's screen and flag,
// and the bulk district window's grids.
#include "tests/settings/workplaces/IsletmeTestVerisi.h"

#include "core/lib/EskiAdDenetimi.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/Frm_Isletme_Kayit.h"
#include "settings/workplaces/IsletmePencereleri.h"
#include "settings/workplaces/isletme_genel_liste.h"
#include "settings/workplaces/toplu_isletmesemtkodu_isle.h"
#include "tests/core/schema/VeritabaniDokumu.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::isletme {
namespace {

// Two workplaces, one of them with three students under two teachers, give the windows something
// to show and to count. The tests drive the windows through their object names and public methods,
// then compare the screen with the database and with the messages caught by m_diyalog.
class IsletmePencereTesti : public IsletmeTesti {
protected:
    void SetUp() override
    {
        IsletmeTesti::SetUp();
        // Window registrations outlive a single test. They are cleared before and after each one,
        // because a leftover student window would enable buttons that another test expects to be
        // disabled.
        PencereKayitlariniTemizle();
        isletmeEkle(QStringLiteral("Alfa Yapı"));
        isletmeEkle(QStringLiteral("Beta Makine"), QStringLiteral("Konak"), 1);
        ogrenciEkle(QStringLiteral("0123"), QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta Makine"),
                    QStringLiteral("K"), QStringLiteral("Mehmet Yılmaz"));
        ogrenciEkle(QStringLiteral("0124"), QStringLiteral("Ali"), QStringLiteral("Er"), QStringLiteral("Beta Makine"),
                    QString(), QStringLiteral("Hasan Demir"));
        ogrenciEkle(QStringLiteral("0125"), QStringLiteral("Can"), QStringLiteral("Su"), QStringLiteral("Beta Makine"),
                    QStringLiteral("E"), QStringLiteral("Mehmet Yılmaz"));
    }
    void TearDown() override
    {
        PencereKayitlariniTemizle();
        IsletmeTesti::TearDown();
    }

    // Finds a control by its object name, so renaming a control in a window breaks these tests. A
    // missing control is reported with its name, but the null pointer is still returned: the fatal
    // ASSERT macros cannot be used in a function that returns a value.
    template <typename T>
    static T* kontrol(const QWidget& pencere, const char* ad)
    {
        T* k = pencere.findChild<T*>(QString::fromLatin1(ad));
        EXPECT_NE(k, nullptr) << ad;
        return k;
    }
};

TEST_F(IsletmePencereTesti, PencerelerAdlariylaKaydedilir)
{
    // SetUp has emptied the registry, so the three names can be found only because of this call.
    IsletmePencereleriniKaydet();
    for (const char* ad : {"Frm_Isletme_Kayit", "toplu_isletmesemtkodu_isle", "isletme_genel_liste"}) {
        SCOPED_TRACE(ad);
        // The window is created without a parent, so the test owns it and must delete it.
        const std::unique_ptr<QWidget> pencere(PencereOlustur(QString::fromLatin1(ad), nullptr));
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->objectName(), QString::fromLatin1(ad));
    }
}

TEST_F(IsletmePencereTesti, KayitPenceresiIsletmeyiVeYenidenSayilanOgrencileriGosterir)
{
    Frm_Isletme_Kayit w;
    auto* ad = kontrol<QLineEdit>(w, "TXT_ISLETME_ADI");
    // The window opens on the first workplace of the list, with the name locked. An existing name
    // is changed through the rename panel, not by typing here.
    EXPECT_EQ(ad->text(), QStringLiteral("Alfa Yapı"));
    EXPECT_TRUE(ad->isReadOnly());
    EXPECT_TRUE(kontrol<QLineEdit>(w, "TXT_OGRENCI_SAYISI")->text().isEmpty());
    // The student windows come with a later part of the program.
    EXPECT_FALSE(kontrol<QPushButton>(w, "CMD_OGRENCI_KAYIT")->isEnabled());
    EXPECT_FALSE(kontrol<QPushButton>(w, "CMD_OGRENCI_ATAMA")->isEnabled());

    auto* isletmeler = kontrol<grid::SpreadGrid>(w, "SPR_ISLETME");
    ASSERT_EQ(isletmeler->maxRows(), 2);
    // Column 2 of the list holds the student count, and column 1 the name.
    EXPECT_EQ(isletmeler->text(2, 2), QStringLiteral("3"));
    isletmeler->goToCell(2, 1);
    // Moving the grid's cell is followed by an explicit call that loads the workplace of the
    // current row into the boxes.
    w.IsletmeGoster();
    EXPECT_EQ(w.mevcutIsletme(), QStringLiteral("Beta Makine"));
    EXPECT_EQ(kontrol<QComboBox>(w, "CMB_ISLETME_TIPI")->currentText(), QStringLiteral("Kamu"));
    EXPECT_EQ(kontrol<QComboBox>(w, "CMB_SEMT")->currentText(), QStringLiteral("Konak"));
    EXPECT_EQ(kontrol<grid::SpreadGrid>(w, "SPR_OGRETMEN")->maxRows(), 2);
    // Ayşe is the one girl. Can is a boy, and Ali, who has no sex stored, is counted as one, which
    // makes 1 and 2 out of 3.
    EXPECT_EQ(kontrol<QLineEdit>(w, "TXT_OGRENCI_SAYISI")->text(), QStringLiteral("3"));
    EXPECT_EQ(kontrol<QLineEdit>(w, "TXT_OGRENCI_SAYISI_KIZ")->text(), QStringLiteral("1"));
    EXPECT_EQ(kontrol<QLineEdit>(w, "TXT_OGRENCI_SAYISI_ERKEK")->text(), QStringLiteral("2"));
    EXPECT_EQ(kontrol<grid::SpreadGrid>(w, "SPR_OGRENCI")->maxRows(), 1);  // Hasan Demir's one student
    // Loading a workplace fills the same boxes a user types in. It must leave the flag empty, or
    // moving through the list would ask to save unchanged records.
    EXPECT_TRUE(w.degisiklikBayragi().isEmpty());
}

TEST_F(IsletmePencereTesti, DegisenKutuBayragiKoyarKaydetYazarVeBayragiSiler)
{
    Frm_Isletme_Kayit w;
    auto* personel = kontrol<QLineEdit>(w, "TXT_PERSONEL_SAYISI");
    // setText emits textChanged but not textEdited, and the flag must still become E.
    personel->setText(QStringLiteral("12 kişi"));
    EXPECT_EQ(w.degisiklikBayragi(), QStringLiteral("E"));
    kontrol<QPushButton>(w, "CMD_KAYIT")->click();
    EXPECT_TRUE(w.degisiklikBayragi().isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT K_Personel_Sayisi FROM isletme_Bilgisi WHERE K_Adi = 'Alfa Yapı'")).toInt(), 12);
    // After the save the box shows the stored number instead of the typed text, so "12 kişi" has
    // turned into 12.
    EXPECT_EQ(personel->text(), QStringLiteral("12"));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

// A refused birth date, left with Tab or with the mouse: the message, then the focus back in
// the box with its whole text selected, so that what is typed next replaces the bad date.
TEST_F(IsletmePencereTesti, ReddedilenDogumTarihiSeciliKalirYazilanOnunYerineGecer)
{
    // Sends each character to the widget that has the focus at that moment, not to a fixed box.
    // The digits therefore land where a user's typing would, which is what the test has to find
    // out.
    const auto yaz = [](const QString& metin) {
        for (const QChar c : metin) {
            QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &bas);
        }
    };
    for (const Qt::FocusReason ayrilis : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
        SCOPED_TRACE(ayrilis);
        m_diyalog.clear();
        Frm_Isletme_Kayit w;
        // A widget gets the keyboard focus only in an active window, so the window is shown and
        // activated before the focus is set.
        w.show();
        QApplication::setActiveWindow(&w);
        auto* dogum = kontrol<QLineEdit>(w, "txt_ustaDogum");
        auto* tc = kontrol<QLineEdit>(w, "TXT_TC_KIMLIK_NO");
        dogum->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Fatal on failure, because the typing helper would otherwise send its keys to another
        // widget or to none.
        ASSERT_EQ(QApplication::focusWidget(), dogum);
        // 31 February does not exist, so leaving the box must be refused.
        yaz(QStringLiteral("31021990"));

        // The two ways out take different paths: Tab arrives as a key press in the box, while a
        // click gives the focus straight to the other box.
        if (ayrilis == Qt::TabFocusReason) {
            QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(dogum, &sekme);
        } else {
            tc->setFocus(Qt::MouseFocusReason);
        }
        // Lets any events still queued by the change of focus run before the result is checked.
        QApplication::processEvents();
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Hatalı Tarih"));
        EXPECT_EQ(QApplication::focusWidget(), dogum);
        EXPECT_EQ(dogum->selectedText(), QStringLiteral("31021990"));

        // Typed without clearing the box first. The old text is selected, so the first digit
        // replaces it; without the selection the box would hold sixteen digits.
        yaz(QStringLiteral("01021990"));
        EXPECT_EQ(dogum->text(), QStringLiteral("01021990"));
        // None of the digits may have slipped into the box the user was moving to.
        EXPECT_TRUE(tc->text().isEmpty());
        w.hide();
    }
}

TEST_F(IsletmePencereTesti, MukerrerYeniKayitEkranVeBayrakKorunur)
{
    Frm_Isletme_Kayit w;
    kontrol<QPushButton>(w, "CMD_YENI_KAYIT")->click();
    EXPECT_EQ(w.degisiklikBayragi(), QStringLiteral("Y"));
    auto* ad = kontrol<QLineEdit>(w, "TXT_ISLETME_ADI");
    EXPECT_FALSE(ad->isReadOnly());
    // Small letters and a double space still give the key of the stored Beta Makine, so the save
    // is refused as a duplicate.
    ad->setText(QStringLiteral("beta  makine"));
    kontrol<QLineEdit>(w, "TXT_TELEFON")->setText(QStringLiteral("0232 999"));
    kontrol<QPushButton>(w, "CMD_KAYIT")->click();
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Mükerrer Kayıt"));
    // After a refusal the window stays in the state of a new record. Clearing the flag here would
    // let the typed data be lost without a question.
    EXPECT_EQ(w.degisiklikBayragi(), QStringLiteral("Y"));
    EXPECT_EQ(kontrol<QLineEdit>(w, "TXT_TELEFON")->text(), QStringLiteral("0232 999"));

    // Answering "save" to the question keeps the typed data when the save is refused again.
    m_diyalog.clear();
    // The answer is queued before the question is asked. Yes starts another save, which meets the
    // same duplicate, so DegisiklikSor returns false and the caller must not move on.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(w.DegisiklikSor());
    EXPECT_EQ(w.degisiklikBayragi(), QStringLiteral("Y"));
    // The question is the first message; the refusal of the save comes after it.
    EXPECT_EQ(m_diyalog.messages().at(0).message.text, QStringLiteral("Bilgileriniz kayıt edilsin mi?"));

    // No gives up the typed data: the flag is cleared, the result is true and the table still has
    // its two rows.
    m_diyalog.queueAnswer(ui::Answer::No);
    EXPECT_TRUE(w.DegisiklikSor());
    EXPECT_TRUE(w.degisiklikBayragi().isEmpty());
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi")).toInt(), 2);
}

TEST_F(IsletmePencereTesti, YeniIsletmeKaydedilinceListeyeEklenirVeGosterilir)
{
    Frm_Isletme_Kayit w;
    w.YeniKayit();
    kontrol<QLineEdit>(w, "TXT_ISLETME_ADI")->setText(QStringLiteral("Öz Şahin'in Yeri"));
    ASSERT_TRUE(w.IsletmeKaydet());
    auto* isletmeler = kontrol<grid::SpreadGrid>(w, "SPR_ISLETME");
    ASSERT_EQ(isletmeler->maxRows(), 3);
    // The new workplace appears in the open window's list and becomes the one shown, without the
    // window being opened again.
    EXPECT_EQ(isletmeler->text(3, 1), QStringLiteral("Öz Şahin'in Yeri"));
    EXPECT_EQ(w.mevcutIsletme(), QStringLiteral("Öz Şahin'in Yeri"));
    // Once saved, the record is an existing one and its name is locked again.
    EXPECT_TRUE(kontrol<QLineEdit>(w, "TXT_ISLETME_ADI")->isReadOnly());
}

TEST_F(IsletmePencereTesti, AdDegistirmeVeSilmeIzgarayiGunceller)
{
    Frm_Isletme_Kayit w;
    auto* isletmeler = kontrol<grid::SpreadGrid>(w, "SPR_ISLETME");
    isletmeler->goToCell(2, 1);
    w.IsletmeGoster();
    w.AdDegistirPaneli();
    EXPECT_EQ(kontrol<QLineEdit>(w, "TXT_ESKI_ADI")->text(), QStringLiteral("Beta Makine"));
    // The new name is cleaned like any other: the double space becomes one before it is stored and
    // shown.
    kontrol<QLineEdit>(w, "TXT_YENI_ADI")->setText(QStringLiteral("Beta  Makina"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    w.AdDegistirTamam();
    // The row is renamed where it stands, and the window follows to the new name. If it kept the
    // old one, the next action would look for a workplace that no longer exists.
    EXPECT_EQ(isletmeler->text(2, 1), QStringLiteral("Beta Makina"));
    EXPECT_EQ(w.mevcutIsletme(), QStringLiteral("Beta Makina"));
    // Students refer to their workplace by its name, so the rename has to reach all three of them
    // or they would be left with a workplace that is gone.
    EXPECT_EQ(sayi(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_calistigi_isyerinin_adi"),
                   QStringLiteral("Beta Makina")),
              3);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    w.KayitSil();
    EXPECT_EQ(isletmeler->maxRows(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi")).toInt(), 1);
}

TEST_F(IsletmePencereTesti, BosVeyaKayitsizEskiAdlaDegisiklikSorulmadanReddedilirHicbirSeyDegismez)
{
    // Students without a workplace, and a stored workplace without a name: a rename from an
    // empty name would have given the new name to all of them.
    ogrenciEkle(QStringLiteral("0126"), QStringLiteral("Deniz"), QStringLiteral("Ak"),
                QStringLiteral(""));
    isletmeEkle(QStringLiteral(""));
    enum class Nasil { YeniKayittan, BaskasiDegistirdi, BosListeden };
    // The order of the cases matters. The second needs Beta Makine under its first name, and the
    // last deletes all workplaces, so it has to come at the end.
    const struct {
        const char* ad;
        Nasil nasil;
    } durumlar[] = {
        {"after New", Nasil::YeniKayittan},
        {"renamed by another clerk since it was shown", Nasil::BaskasiDegistirdi},
        {"an empty list", Nasil::BosListeden},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Done before the window is created, so that it opens on an empty list and shows no
        // workplace.
        if (d.nasil == Nasil::BosListeden)
            ogrenciDb().execute(QStringLiteral("DELETE FROM isletme_Bilgisi"));
        Frm_Isletme_Kayit w;
        // The window must be visible, since a child of a hidden window always reports isVisible()
        // as false and the last check of the loop would prove nothing.
        w.show();
        QString eskiAd;
        if (d.nasil == Nasil::YeniKayittan) {
            w.YeniKayit();
        } else if (d.nasil == Nasil::BaskasiDegistirdi) {
            auto* isletmeler = kontrol<grid::SpreadGrid>(w, "SPR_ISLETME");
            // The row is searched for by name, because the workplace without a name also takes a
            // row in this list.
            const int satir = IzgaraSatiriBul(*isletmeler, QStringLiteral("Beta Makine"));
            ASSERT_GE(satir, 1);
            isletmeler->goToCell(satir, 1);
            w.IsletmeGoster();
            eskiAd = QStringLiteral("Beta Makine");
            // The rename goes straight to the database after the window has loaded the record, so
            // the screen still holds the old name, as it would after another clerk's change.
            ogrenciDb().execute(
                QStringLiteral("UPDATE isletme_Bilgisi SET K_Adi = 'Beta Makine AŞ' "
                               "WHERE K_Adi = 'Beta Makine'"));
        }
        w.AdDegistirPaneli();
        kontrol<QLineEdit>(w, "TXT_YENI_ADI")->setText(QStringLiteral("Gama"));
        // Taken after the preparations and just before the confirmation, so any difference
        // afterwards comes from AdDegistirTamam.
        const QString once = veritabaniDokumu(ogrenciDb());
        const qsizetype mesajlar = m_diyalog.messages().size();

        w.AdDegistirTamam();

        // Exactly one message more means that the refusal came at once. Had the confirming
        // question been asked first, there would be a second message.
        ASSERT_EQ(m_diyalog.messages().size(), mesajlar + 1);
        // An empty old name gets its own refusal text. A name that is no longer stored gets
        // another, which is built with that name.
        EXPECT_EQ(
            m_diyalog.lastMessage().message.text,
            EskiAdRedMetni(eskiAd.isEmpty() ? EskiAdDurumu::Bos : EskiAdDurumu::Kayitsiz, eskiAd));
        EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("İŞLETME ADI DEĞİŞTİRME"));
        EXPECT_EQ(veritabaniDokumu(ogrenciDb()), once);
        EXPECT_FALSE(kontrol<QGroupBox>(w, "FRA_ISLETME_ADI_DEGISTIR")->isVisible());
    }
}

TEST_F(IsletmePencereTesti, KayitliOgrenciPencereleriDugmeleriAcar)
{
    int acilan = 0;
    PencereKaydet(QStringLiteral("ogrenci_bilgi_kayit"), [&acilan](QWidget* ust) {
        ++acilan;
        auto* d = new QDialog(ust);
        QMetaObject::invokeMethod(d, &QDialog::accept, Qt::QueuedConnection);
        return d;
    });
    Frm_Isletme_Kayit w;
    auto* dugme = kontrol<QPushButton>(w, "CMD_OGRENCI_KAYIT");
    EXPECT_TRUE(dugme->isEnabled());
    // The two buttons depend on different windows, and just one of those is registered here.
    EXPECT_FALSE(kontrol<QPushButton>(w, "CMD_OGRENCI_ATAMA")->isEnabled());
    dugme->click();
    EXPECT_EQ(acilan, 1);
    EXPECT_EQ(w.mevcutIsletme(), QStringLiteral("Alfa Yapı"));
}

TEST_F(IsletmePencereTesti, IsletmeSeciciSecilenAdiBirakir)
{
    isletme_genel_liste secici;
    EXPECT_TRUE(secici.gSecilenIsletmeAdi().isEmpty());
    ASSERT_EQ(secici.vaSpread1()->maxRows(), 2);
    secici.vaSpread1()->goToCell(2, 1);
    secici.Tamam();
    // The choice is read as a Qt property, so a caller can get it from a plain QWidget without
    // knowing the class.
    EXPECT_EQ(secici.property("gSecilenIsletmeAdi").toString(), QStringLiteral("Beta Makine"));

    isletme_genel_liste iptal;
    iptal.reject();
    EXPECT_TRUE(iptal.gSecilenIsletmeAdi().isEmpty());
    // Cancelling empties the grid as well as leaving no choice; the same grid held two rows after
    // the first window was created.
    EXPECT_EQ(iptal.vaSpread1()->maxRows(), 0);
}

TEST_F(IsletmePencereTesti, TopluSemtPenceresiIsaretleriDugmeBasligiylaDegistirir)
{
    // Konak is inserted before Buca, so the order of the combo box below proves that the districts
    // are sorted.
    ogrenciDb().execute(QStringLiteral("INSERT INTO Semtler (Semt_Adi) VALUES ('Konak'), ('Buca')"));
    toplu_isletmesemtkodu_isle w;
    grid::SpreadGrid* v1 = w.v1();
    ASSERT_EQ(v1->maxRows(), 2);
    // Column 1 is the tick, where 1 means ticked, and rows start ticked. Column 3 shows the
    // present district and column 4 offers the new one.
    EXPECT_EQ(v1->text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(v1->text(2, 3), QStringLiteral("Konak"));
    EXPECT_EQ(v1->comboItems(1, 4), (QStringList{QStringLiteral("Buca"), QStringLiteral("Konak")}));

    QPushButton* dugme = w.Command2();
    w.IsaretleriDegistir(*v1, *dugme);  // the first press unticks every row
    EXPECT_FALSE(w.isletmeSatirlari().at(0).secili);
    // The caption names what the next press will do, and the press goes by it. After everything is
    // unticked it offers to tick all, and each press swaps the two.
    EXPECT_EQ(dugme->text(), QStringLiteral("Tümü İş&aretli  "));
    w.IsaretleriDegistir(*v1, *dugme);
    EXPECT_TRUE(w.isletmeSatirlari().at(1).secili);
    EXPECT_EQ(dugme->text(), QStringLiteral("Tümü İş&aretsiz"));
    w.IsaretleriDegistir(*v1, *dugme);
    EXPECT_FALSE(w.isletmeSatirlari().at(1).secili);

    // The third press left every row unticked. Now the first row alone is ticked and given a new
    // district, so the save has one row to write.
    v1->setText(1, 1, QStringLiteral("1"));
    v1->setText(1, 4, QStringLiteral("Buca"));
    m_diyalog.queueAnswer(ui::Answer::Yes);
    w.IsletmeKayit();
    EXPECT_EQ(deger(QStringLiteral("SELECT K_Semt FROM isletme_Bilgisi WHERE K_Adi = 'Alfa Yapı'")).toString(),
              QStringLiteral("Buca"));
    // The row that was not ticked must keep its district.
    EXPECT_EQ(deger(QStringLiteral("SELECT K_Semt FROM isletme_Bilgisi WHERE K_Adi = 'Beta Makine'")).toString(),
              QStringLiteral("Konak"));
}

}  // namespace
}  // namespace nuvri::test::isletme
