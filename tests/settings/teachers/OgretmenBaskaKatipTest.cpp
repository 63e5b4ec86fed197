// Two clerks with the same coordinator teacher on screen, each in a record window of his own on
// one data root: what one saves never undoes the other's change unseen.
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "settings/teachers/Frm_Ogretmen_Kayit.h"
#include "settings/teachers/OgretmenKaskad.h"
#include "tests/settings/teachers/OgretmenTestVerisi.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test {
namespace {

// Opens record windows that hold the same stored values, lets one change go through first, and
// checks what a later save from a window with outdated values does. SetUp stores two teachers and
// gives both the same telephone and e-mail. The tests open their windows through katip() before
// the first change, since a window opened afterwards would read the new values and have no
// conflict. Edits go in through the line edits and out through a click on the save button; the
// outcome is read from the table, the boxes and the messages gathered in m_diyalog.
class AnotherClerkOgretmen : public OgretmenTesti {
protected:
    void SetUp() override
    {
        OgretmenTesti::SetUp();
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), QStringLiteral("Bilişim"));
        ogretmen(QStringLiteral("Mehmet"), QStringLiteral("Öz"));
        // Without a WHERE the values go to both teachers; they are what the windows read as the
        // stored state before anyone edits.
        db().execute(QStringLiteral(
            "UPDATE KoordinatorBilgisi SET KO_Ogretmen_CepTelefon = '0532 000 00 00', "
            "KO_Ogretmen_EPosta = 'ayse@okul.example'"));
    }
    // A clerk's window with the teacher of that row of the list on screen.
    static std::unique_ptr<Frm_Ogretmen_Kayit> katip(int satir = 1)
    {
        auto w = std::make_unique<Frm_Ogretmen_Kayit>();
        // OgretmenGoster() takes no row, so the cell is chosen first. Rows count from 1: row 1 is
        // Ayşe, row 2 Mehmet.
        w->sprOgretmen()->goToCell(satir, 1);
        w->OgretmenGoster();
        return w;
    }
    static QLineEdit* kutu(Frm_Ogretmen_Kayit& w, const char* ad)
    {
        // An object name that matches no line edit gives a null pointer, which the callers
        // dereference at once.
        return w.findChild<QLineEdit*>(QString::fromLatin1(ad));
    }
    static void kaydet(Frm_Ogretmen_Kayit& w)
    {
        w.findChild<QPushButton*>(QStringLiteral("Command2_3"))->click();
    }
    static QString kayitli(const char* sutun, const QString& ad = QStringLiteral("Ayşe"))
    {
        // A column name cannot be bound as a parameter, so it is put in as text, while the
        // teacher's name is bound.
        return metin(QStringLiteral("SELECT %1 FROM KoordinatorBilgisi WHERE KO_Ogretmen_Adi = ?")
                         .arg(QString::fromLatin1(sutun)),
                     {ad});
    }
    static QStringList dokum()
    {
        QStringList satirlar;
        for (const QVariantList& s :
             db().rows(QStringLiteral("SELECT * FROM KoordinatorBilgisi ORDER BY rowid"))) {
            QStringList alanlar;
            // NULL gets a mark of its own, so a save that turned NULL into an empty string would
            // change the dump.
            for (const QVariant& v : s)
                alanlar << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            satirlar << alanlar.join(u'|');
        }
        return satirlar;
    }
    ui::ScriptedDialogs m_diyalog;
    // Has to stand after m_diyalog, from which it is initialised; members are built in the order
    // of their declaration.
    ui::ScopedDialogs m_kapsam{m_diyalog};
};

TEST_F(AnotherClerkOgretmen, ChangesOfDifferentFieldsAreBothKept)
{
    const auto a = katip();
    const auto b = katip();
    kutu(*a, "wCep_telefonu")->setText(QStringLiteral("0533 222 22 22"));
    kaydet(*a);
    // The telephone box of b still holds 0532 000 00 00 here; writing the whole row back would
    // undo what a has saved.
    kutu(*b, "wEPostaAdresi")->setText(QStringLiteral("ayse.yilmaz@okul.example"));
    kaydet(*b);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_EQ(kayitli("KO_Ogretmen_CepTelefon"), QStringLiteral("0533 222 22 22"));
    EXPECT_EQ(kayitli("KO_Ogretmen_EPosta"), QStringLiteral("ayse.yilmaz@okul.example"));
    EXPECT_EQ(kayitli("KO_ogretmen_bolum_adi"), QStringLiteral("Bilişim"));
    // After its own save b also shows the number a stored, though nobody typed it there.
    EXPECT_EQ(kutu(*b, "wCep_telefonu")->text(), QStringLiteral("0533 222 22 22"));
}

TEST_F(AnotherClerkOgretmen, AFieldChangedByBothIsRefusedAndTheWindowReloaded)
{
    const auto a = katip();
    const auto b = katip();
    kutu(*a, "wCep_telefonu")->setText(QStringLiteral("0533 222 22 22"));
    kaydet(*a);
    // Taken between the two saves: equality later proves that b wrote nothing, not even the e-mail
    // that a had left alone.
    const QStringList once = dokum();
    kutu(*b, "wCep_telefonu")->setText(QStringLiteral("0544 333 33 33"));
    kutu(*b, "wEPostaAdresi")->setText(QStringLiteral("ayse.yilmaz@okul.example"));
    kaydet(*b);

    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    EXPECT_TRUE(m.text.contains(QStringLiteral("Koordinatör Öğretmen: Ayşe Yılmaz")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral(
        "- Cep Telefon: kayıtlı değer \"0533 222 22 22\", sizin girdiğiniz \"0544 333 33 33\"")))
        << m.text.toStdString();
    // The e-mail is not in conflict but is refused with the rest, so the message repeats what was
    // typed before the reload takes it from the box.
    EXPECT_TRUE(m.text.contains(QStringLiteral("- E-Posta Adresi: \"ayse.yilmaz@okul.example\"")))
        << m.text.toStdString();
    EXPECT_EQ(kutu(*b, "wCep_telefonu")->text(), QStringLiteral("0533 222 22 22"));
    EXPECT_EQ(kutu(*b, "wEPostaAdresi")->text(), QStringLiteral("ayse@okul.example"));
    EXPECT_TRUE(b->degisiklik().isEmpty());
}

TEST_F(AnotherClerkOgretmen, ATeacherDeletedOrRenamedMeanwhileIsNotWrittenBack)
{
    // Both windows must be open before the delete and the rename, so that each still holds names
    // that are gone from the table when it saves.
    const auto silinen = katip(1);
    const auto adiDegisen = katip(2);
    OgretmenSil(db(), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
    QString yeniAd = QStringLiteral("Mehmet Ali");
    QString yeniSoyad = QStringLiteral("Öz");
    ASSERT_EQ(Ogretmen_Bilgileri_Degistir(db(), QStringLiteral("Mehmet"), QStringLiteral("Öz"),
                                          yeniAd, yeniSoyad),
              OgretmenDegistirmeSonucu::Tamam);
    for (const auto& [b, ad] : {std::pair{silinen.get(), QStringLiteral("Ayşe")},
                                std::pair{adiDegisen.get(), QStringLiteral("Mehmet")}}) {
        SCOPED_TRACE(ad.toStdString());
        m_diyalog.clear();
        kutu(*b, "wCep_telefonu")->setText(QStringLiteral("0544 333 33 33"));
        kaydet(*b);
        // A save that inserted a row when it found none to update would bring the old name back.
        EXPECT_EQ(
            say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi WHERE KO_Ogretmen_Adi = ?"),
                {ad}),
            0);
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral(
            "başka bir kullanıcı sildi ya da adını, soyadını değiştirdi; kayıt geri yazılmadı")));
        // Unlike after a conflict in one field, the typed number stays in the box.
        EXPECT_EQ(kutu(*b, "wCep_telefonu")->text(), QStringLiteral("0544 333 33 33"));
    }
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi")), 1);
}

} // namespace
} // namespace nuvri::test
