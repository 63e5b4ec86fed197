// Coordinator teacher records: student counts, workplaces, the save, and the record window's
// change flag and write right.
#include "settings/teachers/OgretmenKayit.h"
#include "core/lib/EskiAdDenetimi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "settings/teachers/Frm_Ogretmen_Kayit.h"
#include "settings/teachers/OgretmenPencereleri.h"
#include "tests/core/schema/VeritabaniDokumu.h"
#include "tests/settings/teachers/OgretmenTestVerisi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace nuvri::test {
namespace {

using OgretmenKayitTest = OgretmenTesti;

// A student belongs to a teacher as own or as further coordinator and counts once. Ayşe has 1
// (despite the trailing blank), 2 and 3, so three; Mehmet has 3 as own and 2 as further
// coordinator, so two.
TEST_F(OgretmenKayitTest, StudentCountIncludesFurtherCoordinatorsOnce)
{
    ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
    ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Yılmaz "), QStringLiteral("Usta Ltd"));
    // Ayşe is the own coordinator, and the student has two further coordinators.
    ogrenci(QStringLiteral("2"), QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Usta Ltd"));
    // With two further coordinators, a plain join would return student 2 twice and make Ayşe's
    // count 4.
    ekKoordinator(QStringLiteral("2"), QStringLiteral("Mehmet Öz"));
    ekKoordinator(QStringLiteral("2"), QStringLiteral("Can Er"));
    // Another teacher's student with Ayşe as a further coordinator.
    ogrenci(QStringLiteral("3"), QStringLiteral("Mehmet Öz"), QStringLiteral("Demir AŞ"));
    ekKoordinator(QStringLiteral("3"), QStringLiteral("Ayşe Yılmaz"));
    ogrenci(QStringLiteral("4"), QStringLiteral("Can Er"), QStringLiteral("Demir AŞ"));

    EXPECT_EQ(OgretmenOgrenciSayisi(db(), QStringLiteral("Ayşe Yılmaz")), 3);
    EXPECT_EQ(OgretmenOgrenciSayisi(db(), QStringLiteral("Mehmet Öz")), 2);
    EXPECT_EQ(OgretmenOgrenciSayisi(db(), QStringLiteral("Kimse Yok")), 0);

    // The workplaces come sorted by name, Demir AŞ before Usta Ltd. Student 4 also works at Demir
    // AŞ but is Can Er's, so the count there stays 1; Usta Ltd has students 1 and 2.
    const std::vector<OgretmenIsletmesi> isletmeler = OgretmenIsletmeleri(db(), QStringLiteral("Ayşe Yılmaz"));
    ASSERT_EQ(isletmeler.size(), 2u);
    EXPECT_EQ(isletmeler[0].isletme, QStringLiteral("Demir AŞ"));
    EXPECT_EQ(isletmeler[0].ogrenciSayisi, 1);
    EXPECT_EQ(isletmeler[1].ogrenciSayisi, 2);
    const std::vector<IsletmeOgrencisi> ogrenciler =
        IsletmeOgrencileri(db(), QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Usta Ltd"));
    ASSERT_EQ(ogrenciler.size(), 2u);
    EXPECT_EQ(ogrenciler[0].adSoyad, QStringLiteral("Ali Demir"));
}

// The student grid shows a number as a number; the stored text finds the student as before.
TEST_F(OgretmenKayitTest, TheStudentGridShowsNumbersAsNumbers)
{
    ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
    // Stored number, first name and expected display. Text that reads as a number loses its
    // leading blanks and zeros, empty text shows as "0", and "012A" is no number and stays whole.
    const struct {
        const char* saklanan;
        const char* ad;
        const char* gosterilen;
    } durumlar[] = {
        {"      0042", "Can", "42"}, {"0007", "Ece", "7"},    {"000", "Nur", "0"},
        {"123", "Oya", "123"},       {"012A", "Tan", "012A"}, {"", "Zeki", "0"},
    };
    for (const auto& d : durumlar)
        ogrenci(QString::fromLatin1(d.saklanan), QStringLiteral("Ayşe Yılmaz"),
                QStringLiteral("Usta Ltd"), QString::fromLatin1(d.ad));
    const std::vector<IsletmeOgrencisi> ogrenciler =
        IsletmeOgrencileri(db(), QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Usta Ltd"));
    ASSERT_EQ(ogrenciler.size(), std::size(durumlar));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.saklanan);
        // Searched by name, so the test does not depend on the order in which the students come
        // back. The surname Demir is what the ogrenci() helper gives them.
        const auto o =
            std::find_if(ogrenciler.begin(), ogrenciler.end(), [&](const IsletmeOgrencisi& i) {
                return i.adSoyad == QString::fromLatin1(d.ad) + QStringLiteral(" Demir");
            });
        // Must stop the test here, since the next line dereferences the iterator.
        ASSERT_NE(o, ogrenciler.end());
        EXPECT_EQ(o->numara, QString::fromLatin1(d.gosterilen));
    }

    // Built after the data is stored; without any click it already shows the one workplace and its
    // students.
    Frm_Ogretmen_Kayit w;
    ASSERT_EQ(w.sprIsletme()->maxRows(), 1);
    grid::SpreadGrid& g = *w.sprOgrenci();
    ASSERT_EQ(g.maxRows(), static_cast<int>(std::size(durumlar)));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.saklanan);
        // Without this flag a student missing from the grid would go unnoticed, because the
        // comparison inside the loop would simply not run.
        bool bulundu = false;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, 2) == QString::fromLatin1(d.ad) + QStringLiteral(" Demir")) {
                EXPECT_EQ(g.text(r, 1), QString::fromLatin1(d.gosterilen));
                bulundu = true;
            }
        EXPECT_TRUE(bulundu);
    }
    EXPECT_EQ(
        db().scalar(QStringLiteral(
                        "SELECT COUNT(*) FROM OgrenciBilgisi WHERE Ogr_Numarasi = '      0042'"))
            .toInt(),
        1)
        << "what is stored stays";
}

TEST_F(OgretmenKayitTest, SaveCleansTheNamesAndEditsTheSameTeacher)
{
    // Outer blanks go and the double blank inside shrinks to one. OgretmenKaydet() writes the
    // cleaned name back into b, so the caller holds what was stored.
    OgretmenBilgisi b{QStringLiteral("  Ali  Rıza "), QStringLiteral("Can"), QStringLiteral("Bilişim"), QString(),
                      QString(), QStringLiteral("555"), QString()};
    EXPECT_EQ(OgretmenKaydet(db(), b), KayitSonucu::Yeni);
    EXPECT_EQ(b.ad, QStringLiteral("Ali Rıza"));
    // The names differ from the stored ones in case alone, with ı in "rıza" among the letters, so
    // this updates the row instead of adding a second one. The changed telephone shows that the
    // update was written.
    OgretmenBilgisi tekrar{QStringLiteral("ali rıza"), QStringLiteral("CAN"), QStringLiteral("Bilişim"), QString(),
                           QString(), QStringLiteral("444"), QString()};
    EXPECT_EQ(OgretmenKaydet(db(), tekrar), KayitSonucu::Guncellendi);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi")), 1);
    EXPECT_EQ(metin(QStringLiteral("SELECT KO_Ogretmen_CepTelefon FROM KoordinatorBilgisi")), QStringLiteral("444"));

    OgretmenBilgisi bos;
    // One blank name is enough to refuse the record, even with a surname given, and the row count
    // stays at 1.
    bos.ad = QStringLiteral(" ");
    bos.soyad = QStringLiteral("X");
    EXPECT_EQ(OgretmenKaydet(db(), bos), KayitSonucu::Bos);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi")), 1);
}

TEST_F(OgretmenKayitTest, TabsListTeachersByTheirFirstLetterInTurkish)
{
    ogretmen(QStringLiteral("ismail"), QStringLiteral("A"));
    ogretmen(QStringLiteral("Ilgın"), QStringLiteral("B"));
    ogretmen(QStringLiteral("Çetin"), QStringLiteral("C"));
    ogretmen(QStringLiteral("Cem"), QStringLiteral("D"));
    EXPECT_EQ(OgretmenListesi(db(), QStringLiteral("*")).size(), 4u);
    const auto liste = [this](const QString& sekme) {
        QStringList adlar;
        for (const OgretmenSatiri& s : OgretmenListesi(db(), sekme))
            adlar << s.bilgi.ad;
        return adlar;
    };
    EXPECT_EQ(liste(QStringLiteral("İ")), QStringList{QStringLiteral("ismail")});
    EXPECT_EQ(liste(QStringLiteral("I")), QStringList{QStringLiteral("Ilgın")});
    // Ç is a letter of its own, so "Çetin" does not appear under C.
    EXPECT_EQ(liste(QStringLiteral("C")), QStringList{QStringLiteral("Cem")});
}

// Types the text into the box key by key, as the user would.
void yaz(QLineEdit* kutu, const QString& metin)
{
    for (const QChar c : metin) {
        // The event carries its text and no key code, and QLineEdit inserts the text. Unlike
        // setText(), typing has no effect on a read-only box. sendEvent() delivers at once, so no
        // event loop is needed.
        QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(kutu, &bas);
    }
}

// The teachers are stored before a test builds its window, which reads the list as it opens: row 1
// is Ayşe, who is on screen first, and row 2 is Mehmet. Questions and messages go to m_dialogs, so
// an answer has to be queued before the action that asks.
class OgretmenPenceresiTest : public OgretmenTesti {
protected:
    void SetUp() override
    {
        OgretmenTesti::SetUp();
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
        ogretmen(QStringLiteral("Mehmet"), QStringLiteral("Öz"));
    }
    template <typename T>
    static T* denetim(QWidget& w, const char* ad)
    {
        T* d = w.findChild<T*>(QString::fromLatin1(ad));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A miss is reported by name, and the null pointer is still returned.
        EXPECT_NE(d, nullptr) << ad;
        return d;
    }
    // The rows a rename from empty names, or from those of a teacher the list does not hold,
    // would give the new teacher: a duty row and a student without a teacher, and a duty row
    // and a student that name "Kimse Yok".
    static void ogretmensizSatirlar()
    {
        db().execute(QStringLiteral(
            "INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi) "
            "VALUES ('', '', 'Usta Ltd'), ('Kimse', 'Yok', 'Usta Ltd')"));
        ogrenci(QStringLiteral("9"), QStringLiteral(""));
        ogrenci(QStringLiteral("10"), QStringLiteral("Kimse Yok"));
    }
    static void satiraTikla(Frm_Ogretmen_Kayit& w, int satir)
    {
        // Emitting the signal by hand does not move the active cell, so that is done first. The
        // grid counts rows from 1 and the Qt table from 0: row 2 is emitted as cellClicked(1, 0).
        w.sprOgretmen()->goToCell(satir, 1);
        Q_EMIT w.sprOgretmen()->table()->cellClicked(satir - 1, 0);
    }
    ui::ScriptedDialogs m_dialogs;
    ui::ScopedDialogs m_kapsam{m_dialogs};
};

TEST_F(OgretmenPenceresiTest, TypedTelephoneIsOfferedForSavingBeforeAnotherTeacherIsShown)
{
    Frm_Ogretmen_Kayit w;
    ASSERT_EQ(w.sprOgretmen()->maxRows(), 2);
    auto* telefon = denetim<QLineEdit>(w, "wCep_telefonu");
    EXPECT_TRUE(denetim<QLineEdit>(w, "wogretmen_adi")->isReadOnly());
    yaz(telefon, QStringLiteral("5551234"));
    EXPECT_FALSE(w.degisiklik().isEmpty());

    // The question comes up inside the click handler, so its answer must be waiting before the
    // click.
    m_dialogs.queueAnswer(ui::Answer::Yes);
    satiraTikla(w, 2);
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral("Bilgileriniz kayıt edilsin mi?"));
    // The number must be saved under Ayşe before the boxes are filled with Mehmet; in the reverse
    // order it would be lost or end up in his record.
    EXPECT_EQ(metin(QStringLiteral("SELECT KO_Ogretmen_CepTelefon FROM KoordinatorBilgisi WHERE KO_Ogretmen_Adi = 'Ayşe'")),
              QStringLiteral("5551234"));
    EXPECT_EQ(denetim<QLineEdit>(w, "wogretmen_adi")->text(), QStringLiteral("Mehmet"));
    EXPECT_TRUE(w.degisiklik().isEmpty());

    // Cancel keeps the typed text and the teacher on screen.
    yaz(telefon, QStringLiteral("9"));
    m_dialogs.queueAnswer(ui::Answer::Cancel);
    satiraTikla(w, 1);
    // The grid click asked for row 1, yet the boxes stay with Mehmet, and the change flag is still
    // set so that the question can come again.
    EXPECT_EQ(denetim<QLineEdit>(w, "wogretmen_adi")->text(), QStringLiteral("Mehmet"));
    EXPECT_FALSE(w.degisiklik().isEmpty());
}

TEST_F(OgretmenPenceresiTest, WithoutTheWriteRightNothingIsSavedOrDeleted)
{
    Frm_Ogretmen_Kayit w;
    // Taken away after the window has opened, so the right has to be checked at the click and not
    // just at the start.
    oturum().gYazmaHakki = false;
    yaz(denetim<QLineEdit>(w, "wCep_telefonu"), QStringLiteral("5551234"));
    denetim<QPushButton>(w, "Command2_3")->click();
    denetim<QPushButton>(w, "Command2_2")->click();
    // One message for each click: the delete is refused as well, with no further message.
    ASSERT_EQ(m_dialogs.messages().size(), 2);
    for (const auto& m : m_dialogs.messages()) {
        EXPECT_EQ(m.message.text, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
        EXPECT_EQ(m.message.title, QStringLiteral("Uyarı"));
    }
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi")), 2);
    // SetUp leaves the telephone NULL, so any other value would be the typed number.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi WHERE KO_Ogretmen_CepTelefon IS NOT NULL")), 0);
}

TEST_F(OgretmenPenceresiTest, NewTeacherIsAppendedAndImportsWaitForTheirWindows)
{
    Frm_Ogretmen_Kayit w;
    // No window is registered yet for either import, so both buttons are disabled.
    EXPECT_FALSE(denetim<QPushButton>(w, "Command2_5")->isEnabled());
    EXPECT_FALSE(denetim<QPushButton>(w, "Command2_6")->isEnabled());
    denetim<QPushButton>(w, "Command2_0")->click();
    // The flag is set by the click on New itself, before anything is typed.
    EXPECT_EQ(w.degisiklik(), QStringLiteral("Y"));
    // The name boxes take typing because New has unlocked them; for a stored teacher they are
    // read-only and these keys would do nothing. The double blank comes back as one in the grid.
    yaz(denetim<QLineEdit>(w, "wogretmen_adi"), QStringLiteral("Zeynep  Nur"));
    yaz(denetim<QLineEdit>(w, "wogretmen_soyadi"), QStringLiteral("Ak"));
    denetim<QPushButton>(w, "Command2_3")->click();
    ASSERT_EQ(w.sprOgretmen()->maxRows(), 3);
    EXPECT_EQ(w.sprOgretmen()->activeRow(), 3);
    EXPECT_EQ(w.sprOgretmen()->text(3, 1), QStringLiteral("Zeynep Nur"));
    // Once saved, the teacher is a stored one, and the names are locked again.
    EXPECT_TRUE(denetim<QLineEdit>(w, "wogretmen_adi")->isReadOnly());
    EXPECT_TRUE(m_dialogs.messages().isEmpty());

    // Once an import window is offered, its button opens it.
    PencereKayitlariniTemizle();
    OgretmenPencereleriniKaydet();
    EXPECT_TRUE(PencereKayitliMi(QStringLiteral("Frm_Ogretmen_Kayit")));
    // A plain QWidget is enough, as the buttons depend on the registration and the window is not
    // opened here.
    PencereKaydet(QStringLiteral("Frm_DevamdanOgretmenAl"), [](QWidget* ust) { return new QWidget(ust); });
    // A second window is needed because w was built before the registration. Command2_6 stays
    // disabled, since just one of the two imports has been registered.
    Frm_Ogretmen_Kayit ikinci;
    EXPECT_TRUE(denetim<QPushButton>(ikinci, "Command2_5")->isEnabled());
    EXPECT_FALSE(denetim<QPushButton>(ikinci, "Command2_6")->isEnabled());
    // The registry is reached through free functions and outlives this test, so it is emptied
    // again for those that follow.
    PencereKayitlariniTemizle();
}

// "Ad,Soyad Değiştirme", the new names typed, "&Tamam".
void yeniAdlarlaTamam(QWidget& w, const char* ad, const char* soyad)
{
    // Each click runs its handler to the end before the next line, so a test that expects the
    // question must queue the answer before calling this.
    w.findChild<QPushButton*>(QStringLiteral("Command15"))->click();
    w.findChild<QLineEdit*>(QStringLiteral("Yeni_Ogretmen_Adi"))->setText(QString::fromUtf8(ad));
    w.findChild<QLineEdit*>(QStringLiteral("Yeni_Ogretmen_Soyadi"))
        ->setText(QString::fromUtf8(soyad));
    w.findChild<QPushButton*>(QStringLiteral("Command11"))->click();
}

TEST_F(OgretmenPenceresiTest, RenameFromEmptyOrUnknownNamesIsRefusedBeforeTheQuestion)
{
    ogretmensizSatirlar();
    // The case that empties the list has to come last: the teachers it deletes are not stored
    // again for a later case.
    const struct {
        const char* ad;
        const char* eskiAd; // typed after "&Yeni Kayıt"; nullptr: the list is emptied first
        const char* eskiSoyad;
    } durumlar[] = {
        {"after New", "", ""},
        {"only a first name after New", "Ayşe", ""},
        {"a teacher the list does not hold", "Kimse", "Yok"},
        {"an empty list", nullptr, nullptr},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Done before the window is built, so that it opens with no teacher to show.
        if (!d.eskiAd)
            db().execute(QStringLiteral("DELETE FROM KoordinatorBilgisi"));
        Frm_Ogretmen_Kayit w;
        // A child of a hidden window reports isVisible() as false, so without show() the check of
        // Frame14 at the end would pass whatever the window did.
        w.show();
        QString eski;
        if (d.eskiAd) {
            denetim<QPushButton>(w, "Command2_0")->click();
            yaz(denetim<QLineEdit>(w, "wogretmen_adi"), QString::fromUtf8(d.eskiAd));
            yaz(denetim<QLineEdit>(w, "wogretmen_soyadi"), QString::fromUtf8(d.eskiSoyad));
            eski = OgretmenMetni(QString::fromUtf8(d.eskiAd), QString::fromUtf8(d.eskiSoyad));
        }
        // Taken after the list is emptied and the old names are typed, so that any difference
        // comes from the rename attempt.
        const QString once = veritabaniDokumu(db());
        // The messages of earlier cases are still in m_dialogs, so the count is compared with its
        // value at this point.
        const qsizetype mesajlar = m_dialogs.messages().size();

        yeniAdlarlaTamam(w, "Zeynep", "Ak");

        // Told at once, without the question "Öğretmen Adı Soyadı Değiştirilecektir.".
        ASSERT_EQ(m_dialogs.messages().size(), mesajlar + 1);
        // One missing name is enough for the first text, as with "Ayşe" and "". "Kimse Yok" is
        // complete but not in the list and gets the second. The null test comes first because the
        // next one dereferences the pointer.
        const bool bos = !d.eskiAd || !*d.eskiAd || !*d.eskiSoyad;
        EXPECT_EQ(m_dialogs.lastMessage().message.text,
                  EskiAdRedMetni(bos ? EskiAdDurumu::Bos : EskiAdDurumu::Kayitsiz, eski));
        EXPECT_EQ(veritabaniDokumu(db()), once);
        EXPECT_FALSE(denetim<QGroupBox>(w, "Frame14")->isVisible());
    }
}

TEST_F(OgretmenPenceresiTest, RenameOfTheTeacherOnScreenLeavesRowsWithoutATeacher)
{
    ogretmensizSatirlar();
    gorevSatirlari(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), QStringLiteral("0110000001"));
    Frm_Ogretmen_Kayit w;
    w.show();
    ASSERT_EQ(denetim<QLineEdit>(w, "wogretmen_adi")->text(), QStringLiteral("Ayşe"));
    // Queued before yeniAdlarlaTamam(), whose last click asks the question.
    m_dialogs.queueAnswer(ui::Answer::Yes);

    yeniAdlarlaTamam(w, "Ayşe", "Kaya");

    EXPECT_EQ(m_dialogs.messages().size(), 1); // the question
    EXPECT_EQ(denetim<QLineEdit>(w, "wogretmen_soyadi")->text(), QStringLiteral("Kaya"));
    // Of the three duty rows, Ayşe's, the one without names and that of "Kimse Yok", just Ayşe's
    // may take the new surname.
    EXPECT_EQ(say(QStringLiteral(
                  "SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Soyadi = 'Kaya'")),
              1);
    EXPECT_EQ(
        say(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi WHERE Ogretmen_Soyadi = 'Kaya'")), 1);
    EXPECT_EQ(say(QStringLiteral(
                  "SELECT COUNT(*) FROM OgretmenHaftalikZaman WHERE Ogretmen_Soyadi = 'Kaya'")),
              1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = "
                                 "'' AND KG_Soyadi = ''")),
              1);
    // Student 9 was stored with an empty coordinator and must not have been given the new name.
    EXPECT_EQ(metin(QStringLiteral(
                  "SELECT Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi WHERE Ogr_Numarasi = '9'")),
              QString());
}

}  // namespace
}  // namespace nuvri::test
