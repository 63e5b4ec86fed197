// Typing in the record window: the focus chain, date completion and checks, the name boxes.
#include "core/settings/KurumAyarlari.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Checks how the record window reacts to typing, by sending key events to its controls and reading
// back the focus, the texts and the messages. The fixture shows and activates a new window for
// each test, because focus events depend on an active window. Most tests go through tus(), which
// focuses a control, presses a key and lets pending events run, and odak(), which tells where the
// focus ended up. The institution's settings are shared state, so they are set before the window
// is built and put back to their defaults afterwards.
class OgrenciKlavyeTesti : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        kurumAyarlari().gSgkIsletmeOkul = 1;
        m_pencere = std::make_unique<ogrenci_bilgi_kayit>();
        m_pencere->show();
        QApplication::setActiveWindow(m_pencere.get());
        // Lets the show and activation events take effect before a test moves the focus.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the settings and the base fixture it was built on are still
        // in place.
        m_pencere.reset();
        kurumAyarlari() = KurumAyarlari{};
        OgrenciTesti::TearDown();
    }

    // Returns null when no child has this name, so callers must pass the name of an existing
    // control.
    QWidget* bul(const char* ad) const { return m_pencere->findChild<QWidget*>(QString::fromLatin1(ad)); }

    // Focuses the control and presses the key in it.
    void tus(const char* ad, int tusKodu)
    {
        QWidget* w = bul(ad);
        // A disabled widget does not accept the focus, and some boxes, such as the first name,
        // start out disabled.
        w->setEnabled(true);
        w->setFocus(Qt::OtherFocusReason);
        QWidget* hedef = w;
        // In an editable list the inner line edit receives the keys, so the event must go there. A
        // list without one gets the event itself.
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            hedef = c->lineEdit();
        QKeyEvent basis(QEvent::KeyPress, tusKodu, Qt::NoModifier);
        // sendEvent() delivers at once and does not take ownership, which is why the event may
        // live on the stack. processEvents() then runs what the handlers have queued, such as a
        // focus change.
        QCoreApplication::sendEvent(hedef, &basis);
        QCoreApplication::processEvents();
    }
    // Names the focused control in the terms of the tables: the inner line edit of an editable
    // list is reported as the list, so the focus in Combo3's editor gives "Combo3".
    QString odak() const
    {
        QWidget* w = m_pencere->focusWidget();
        if (w && qobject_cast<QComboBox*>(w->parentWidget()))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }

    std::unique_ptr<ogrenci_bilgi_kayit> m_pencere;
};

TEST_F(OgrenciKlavyeTesti, OdakZinciri)
{
    // The rows do not build on one another, since tus() sets the starting focus itself. The
    // expected target is the next control that can be reached, with hidden ones passed over.
    const struct {
        const char* kontrol;
        int tus;
        const char* hedef;
    } durumlar[] = {
        {"wogrenci_yasi", Qt::Key_Return, "ssk1"},  // past the hidden SGK entry date
        {"wogrenci_yasi", Qt::Key_Down, "ssk1"},
        {"wogrenci_yasi", Qt::Key_Up, "wogrenci_dogum_tarihi"},
        {"ssk3", Qt::Key_Return, "wmernis_no"},
        {"wmernis_no", Qt::Key_Return, "cmb_isletmegunleri"},  // past the hidden sub-branch
        {"TXT_OKUL_SGK_TARIHI_0", Qt::Key_Return, "TXT_OKUL_SGK_TARIHI_1"},
        {"TXT_OKUL_SGK_TARIHI_1", Qt::Key_Return, "Combo3"},
        {"Combo3", Qt::Key_Return, "isyeri_adresi1"},
        {"cinsiyet", Qt::Key_Down, "medenihal"},
        {"dini", Qt::Key_Up, "uyruk"},
        {"wOgrenci_Nufus_kayit_no", Qt::Key_Return, "wOgrenci_Nufus_verilis_tarihi"},
        {"txt_Anne_Cep_Telefon", Qt::Key_Return, "wogrenci_veli_adi"},
        {"wogrenci_veli_adresi2", Qt::Key_Return, "wogrenci_veli_ev_telefon"},
        {"wogrenci_adresi2", Qt::Key_Return, "wogrenci_adresi2"},  // Enter does nothing there
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kontrol);
        tus(d.kontrol, d.tus);
        EXPECT_EQ(odak(), QString::fromLatin1(d.hedef));
    }
}

TEST_F(OgrenciKlavyeTesti, EnterOdaktakiDugmeyeBasarBaskaDugmeyeBasmaz)
{
    // The number serves as a marker: the button pressed at the end empties it, so finding 77 after
    // the first Enter shows that this button was not triggered from the text box.
    yaz(*m_pencere, "wogrenci_numarasi", QStringLiteral("77"));
    yaz(*m_pencere, "txtBulvar", QStringLiteral("Atatürk"));
    tus("txtBulvar", Qt::Key_Return);  // a box off the typing chain: Enter moves on
    EXPECT_NE(odak(), QStringLiteral("txtBulvar"));
    EXPECT_EQ(metin(*m_pencere, "wogrenci_numarasi"), QStringLiteral("77"));
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    tus("Command1_5", Qt::Key_Return);  // "&Yeni Kayıt" has the focus
    EXPECT_TRUE(metin(*m_pencere, "wogrenci_numarasi").isEmpty());
}

TEST_F(OgrenciKlavyeTesti, TarihKutulari)
{
    // Digits alone are completed: 010908 becomes 01.09.2008, with the two-digit year placed in the
    // 2000s. 29022027 cannot be, as 2027 is no leap year, nor can 310424, as April has 30 days.
    // Boxes without a check are then emptied, while the checked ones keep the text and warn. A
    // date already typed with dots stays as it is in both kinds.
    const struct {
        const char* kutu;
        const char* yazilan;
        const char* sonuc;
        bool uyari;
    } durumlar[] = {
        {"wogrenci_dogum_tarihi", "01092008", "01.09.2008", false},
        {"wogrenci_dogum_tarihi", "010908", "01.09.2008", false},
        {"wogrenci_dogum_tarihi", "31.02.2008", "31.02.2008", false},  // no check here; the save refuses it
        {"wogrenci_dogum_tarihi", "29022027", "", false},  // no date, no check: emptied
        {"wogrenci_ise_giris_tarihi", "150924", "15.09.2024", false},
        {"onceki_ise_giris_tarihi", "150923", "15.09.2023", false},
        {"onceki_isden_ayrilis_tarihi", "3102", "", false},
        {"wogrenci_ise_giris_tarihi", "31.02.2024", "31.02.2024", true},
        // A checked box keeps a typed text that completes into no date, and says so.
        {"wogrenci_ise_giris_tarihi", "3102", "3102", true},
        {"wogrenci_isden_ayrilis_tarihi", "29022027", "29022027", true},
        {"TXT_OKUL_SGK_TARIHI_1", "310424", "310424", true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.kutu) + " " + d.yazilan);
        m_diyalog.clear();
        yaz(*m_pencere, d.kutu, QString::fromLatin1(d.yazilan));
        tus(d.kutu, Qt::Key_Return);
        EXPECT_EQ(metin(*m_pencere, d.kutu), QString::fromLatin1(d.sonuc));
        if (d.uyari) {
            EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Uyarı: HATALI TARİH GİRİŞİ YAPTINIZ.")});
            // The warning must also bring the focus back to the box it is about.
            EXPECT_EQ(odak(), QString::fromLatin1(d.kutu));
            yaz(*m_pencere, d.kutu, QString());  // emptied, the box may be left
        } else {
            EXPECT_TRUE(m_diyalog.messages().isEmpty());
        }
    }
    // Emptying the box and leaving it is no error.
    m_diyalog.clear();
    yaz(*m_pencere, "wogrenci_ise_giris_tarihi", QString());
    bul("wogrenci_ise_giris_tarihi")->setFocus(Qt::OtherFocusReason);
    bul("wogrenci_isden_ayrilis_tarihi")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

// A mistyped exit date and Tab: the typing stays with the message and the focus comes back,
// and the save refuses the box instead of storing no exit.
TEST_F(OgrenciKlavyeTesti, HataliCikisTarihiKutudanCikmaz)
{
    QVariantMap ali = ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"),
                              QStringLiteral("12345678901"));
    ali.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa"));
    ali.insert(QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("16092024"));
    ogrenciEkle(ali);
    // The student is loaded as a clerk would do it, by typing the number and pressing Enter.
    static_cast<QLineEdit*>(bul("wogrenci_numarasi"))->setText(QStringLiteral("21"));
    tus("wogrenci_numarasi", Qt::Key_Return);
    // Stops here if the student was not loaded, as the later checks would then say nothing about a
    // stored record.
    ASSERT_EQ(metin(*m_pencere, "wogrenci_adi"), QStringLiteral("Ali"));
    const QStringList once = dokum();

    m_diyalog.clear();
    // The box needs the focus before the text is written, because it is leaving the box that
    // starts the check.
    bul("wogrenci_isden_ayrilis_tarihi")->setFocus(Qt::OtherFocusReason);
    yaz(*m_pencere, "wogrenci_isden_ayrilis_tarihi", QStringLiteral("29022027"));
    bul("wogrenci_adresi1")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(metin(*m_pencere, "wogrenci_isden_ayrilis_tarihi"), QStringLiteral("29022027"));
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Uyarı: HATALI TARİH GİRİŞİ YAPTINIZ.")});
    EXPECT_EQ(odak(), QStringLiteral("wogrenci_isden_ayrilis_tarihi"));

    m_diyalog.clear();
    // click() does not move the focus, so the save meets the wrong date while its box is still
    // focused and has to refuse it by its own check.
    kontrol<QPushButton>(*m_pencere, "Command1_9")->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_diyalog.messages().isEmpty());
    EXPECT_TRUE(m_diyalog.messages().first().message.text.contains(
        QStringLiteral("\"İşten Ayrılış Tarihi\" alanındaki tarih geçersiz: 29022027")))
        << mesajlar().join(u'\n').toStdString();
    EXPECT_EQ(metin(*m_pencere, "wogrenci_isden_ayrilis_tarihi"), QStringLiteral("29022027"));
    EXPECT_EQ(dokum(), once);
}

// The copy works in both directions and follows the text itself, without Enter or a change of
// focus. The box written last decides the value of both.
TEST_F(OgrenciKlavyeTesti, DogumTarihleriBirbirineYansir)
{
    yaz(*m_pencere, "wogrenci_dogum_tarihi", QStringLiteral("01.09.2008"));
    EXPECT_EQ(metin(*m_pencere, "wogrenci_nufus_dogum_tarihi"), QStringLiteral("01.09.2008"));
    yaz(*m_pencere, "wogrenci_nufus_dogum_tarihi", QStringLiteral("02.09.2008"));
    EXPECT_EQ(metin(*m_pencere, "wogrenci_dogum_tarihi"), QStringLiteral("02.09.2008"));
}

TEST_F(OgrenciKlavyeTesti, AdKutulariYukluOgrencideKilitlenir)
{
    ogrenciEkle(ogrenci(QStringLiteral("21"), QStringLiteral("Ali"), QStringLiteral("Veli"),
                        QStringLiteral("12345678901")));
    auto* numara = static_cast<QLineEdit*>(bul("wogrenci_numarasi"));
    auto* adi = static_cast<QLineEdit*>(bul("wogrenci_adi"));
    // The name boxes are closed until a number has been looked up.
    EXPECT_FALSE(adi->isEnabled());

    numara->setText(QStringLiteral("21"));
    tus("wogrenci_numarasi", Qt::Key_Return);
    EXPECT_EQ(adi->text(), QStringLiteral("Ali"));
    // A loaded name cannot be typed over: the box locks itself when it gets the focus.
    adi->setEnabled(true);
    // The box was enabled by hand just above, because setFocus() would have no effect on a
    // disabled one and the lock could not be seen.
    adi->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(adi->isEnabled());
    // Typing a number empties the names at once.
    numara->setText(QStringLiteral("2"));
    EXPECT_TRUE(adi->text().isEmpty());

    // A number without a student: Enter opens the first-name box for typing.
    m_diyalog.clear();
    numara->setText(QStringLiteral("99"));
    tus("wogrenci_numarasi", Qt::Key_Return);
    // Checked before the next tus() call on this box, which enables it in any case and would hide
    // a box left closed.
    EXPECT_TRUE(adi->isEnabled());
    EXPECT_EQ(odak(), QStringLiteral("wogrenci_adi"));
    adi->setText(QStringLiteral("Yeni"));
    tus("wogrenci_adi", Qt::Key_Return);
    EXPECT_EQ(odak(), QStringLiteral("wogrenci_soyadi"));
}

}  // namespace
}  // namespace nuvri::test::ogrenci
