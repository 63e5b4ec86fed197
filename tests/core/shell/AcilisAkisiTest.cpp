/*
 * Drives the program's start and exit through its own windows and checks what they leave behind.
 * Each test builds an ANA_FORM, and those that start the program give a PencereSurucusu the steps
 * for the login and the school selection before calling Yukle, because the windows are answered
 * while that call runs. The tests then look at the files under the temporary data root, the shared
 * session in oturum(), the recorded messages and the main window's labels. The windows and their
 * controls are found by object name, so renaming one breaks the steps here.
 */
#include "core/startup/ANA_FORM.h"
#include "core/startup/CekirdekPencereleri.h"
#include "core/startup/Kullanicilar.h"
#include "core/startup/KurumSecimi.h"
#include "core/startup/SifreOzeti.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/core/shell/ShellFixture.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

using namespace nuvri;

namespace {

// The main menu's captions, item by item.
const std::vector<std::pair<int, QString>>& beklenenBasliklar()
{
    // The numbers are the suffixes of the MENU_LBL_ and Menu_IMG_ object names, not positions in
    // this list. They run from 0 to 153 with 149 left out, which makes 153 entries. The captions
    // are compared exactly, so a changed menu text has to be changed here as well.
    static const std::vector<std::pair<int, QString>> basliklar = {
        {0, QStringLiteral("Sabit Bilgiler")},
        {1, QStringLiteral("Çalışma Takvimi")},
        {2, QStringLiteral("İşletme Günleri")},
        {3, QStringLiteral("Kullanıcı Hakları")},
        {4, QStringLiteral("Alan Tanımlama")},
        {5, QStringLiteral("İşletme Bilgisi Kayıt")},
        {6, QStringLiteral("Koordinatör Öğretmen Kayıt")},
        {7, QStringLiteral("Öğretmenlerin Görev Günleri Girişi")},
        {8, QStringLiteral("Görev Günleri için Başlangıç Bitiş Saatlerinin Girişi")},
        {9, QStringLiteral("Görev Formları Takibi")},
        {10, QStringLiteral("Görev Formları Barkod Onayı")},
        {11, QStringLiteral("Öğrenci Bilgisi Kayıt")},
        {12, QStringLiteral("Öğrenci Bilgisi Kontrol")},
        {13, QStringLiteral("Gelişim Tablosu Bilgileri")},
        {14, QStringLiteral("Öğrenci SGK Hesap İptali")},
        {15, QStringLiteral("Öğretmen İşletme Öğrenci Devamsızlık Girişi")},
        {16, QStringLiteral("İşletme/ Okul Devam Devamsızlıkları Listesi")},
        {17, QStringLiteral("Öğrencilerin İşletme Devamsızlık Durumları")},
        {18, QStringLiteral("Toplu Devam Devamsızlık Bildirme Formu")},
        {19, QStringLiteral("Sınıf Devamsızlık Listesi")},
        {20, QStringLiteral("Excelden Devamsızlık Aktar")},
        {21, QStringLiteral("Sigorta Gün ve Hesap Kontrolü")},
        {22, QStringLiteral("SGK Aylık Prim ve Hizmet Belgesi")},
        {23, QStringLiteral("Öğrenci Fotoğraf Tarama")},
        {24, QStringLiteral("Öğrenci Fotoğraf Basımı")},
        {25, QStringLiteral("Öğretmen Fotoğraf Tarama")},
        {26, QStringLiteral("Öğretmen Fotoğraf Basımı")},
        {27, QStringLiteral("Mesaj Parametreleri")},
        {28, QStringLiteral("Öğretmene Mesaj Gönderme")},
        {29, QStringLiteral("İşletmeye Mesaj Gönderme")},
        {30, QStringLiteral("Gönderilen Mesajların Listesi")},
        {31, QStringLiteral("E-OKULDAN Öğrenci Bilgilerinin Alınması")},
        {32, QStringLiteral("E-OKULDAN Alınan Bilgilerin Nuvri Aktarılması")},
        {33, QStringLiteral("E-OKULDAN Alınan Devamsızlıkların Aktarılması")},
        {34, QStringLiteral("Meslek Eğitimi Staj Sözleşmesi")},
        {35, QStringLiteral("Turizm/Sağlık Meslek Staj Sözleşmesi")},
        {36, QStringLiteral("Staj Sözleşme Fesih Tutanağı")},
        {37, QStringLiteral("Veli/İşletme Staj Onay Belgesi")},
        {38, QStringLiteral("İşyerine Yazılan Staj Mektubu")},
        {39, QStringLiteral("Staj Çalışmalarının Kontrolünü Gösterir Belge")},
        {40, QStringLiteral("Staj Çalışmalarını Değerlendirme Belgesi")},
        {41, QStringLiteral("Staj Sonu Değerlendirme Belgesi")},
        {42, QStringLiteral("Fotoğraflı Üst Yazılı Koordinatör Öğretmen Öğrenci Dağılımı")},
        {43, QStringLiteral("Öğrenci Genel Listesi")},
        {44, QStringLiteral("İşletme ve Öğrenci İstatistiği (Dar)")},
        {45, QStringLiteral("İşletme ve Öğrenci İstatistiği (Geniş)")},
        {46, QStringLiteral("İşletmelerde Görevlendirilen Öğretmen Listesi")},
        {47, QStringLiteral("Fotoğraflı Öğrenci Tanıtım Kartı")},
        {48, QStringLiteral("(Form 10) Devam Devamsızlık Bildirme Formu")},
        {49, QStringLiteral("(Form 11) Koordinatör Öğretmen Görev Günleri Çizelgesi")},
        {50, QStringLiteral("(Form 12) Koordinatör Öğretmenin Aylık Görev Formu")},
        {51, QStringLiteral("(Form 13) Günlük Rehberlik Görev Formu")},
        {52, QStringLiteral("(Form 13-A) Aylık Rehberlik Rapor Formu")},
        {53, QStringLiteral("(Form 14) İstatistik Bilgi Formu (Dar)")},
        {54, QStringLiteral("(Form 14) İstatistik Bilgi Formu (Geniş)")},
        {55, QStringLiteral("SGK İşe Giriş Ve İşten Çıkış Tarihlerini Alma")},
        {56, QStringLiteral("(Form 1) İşletme ve Meslek Alanlarını Tespit Protokolu")},
        {57, QStringLiteral("(Form 1A) İşletme Meslek Eğitimi Öğrenci Talep Formu")},
        {58, QStringLiteral("İşletme Stajyer Öğrenci Talep Formu")},
        {59, QStringLiteral("(Form 2) İşletmelerin Meslek Alanlarını Bildirme Formu")},
        {60, QStringLiteral("(Form-2A) İşletmeler Hakkında Genel Bilgiler Listesi")},
        {61, QStringLiteral("(Form 3) Zümre Tutanağı")},
        {62, QStringLiteral("(Form 4) İşletmelere Gönderilen Öğrenci Listesi")},
        {63, QStringLiteral("(Form 5) Öğrenci Tanıtım Kartı")},
        {64, QStringLiteral("(Form 7) Öğrenci İş Dosyası")},
        {65, QStringLiteral("(Form 7/a-1) Öğrenci İş Günlüğü")},
        {66, QStringLiteral("(Form 7/b) Öğrencilerin Günlük İşlemlerini Takip Formu")},
        {67, QStringLiteral("(Form 8, 8/a, 8/b, 8/c, 8/d) Puan Bildirim Formları")},
        {68, QStringLiteral("(Form 9) Mazeret İzin Dilekçesi")},
        {69, QStringLiteral("(Form 9/a) İzin Dilekçesi")},
        {70, QStringLiteral("(Form 15) Öğrenci Gelişim Tablosu")},
        {71, QStringLiteral("Aylık İşyeri Eğitimi Gözlem Formu")},
        {72, QStringLiteral("Çok Amaçlı Öğrenci Raporlama")},
        {73, QStringLiteral("Çok Amaçlı Koordinatör Öğretmen Raporlama")},
        {74, QStringLiteral("Çok Amaçlı İşletme Raporlama")},
        {75, QStringLiteral("Devam Devamsızlık Defteri")},
        {76, QStringLiteral("Dizi Pusulası (Düz/Matbu)")},
        {77, QStringLiteral("İşletme Günlerine Göre Öğrenci Listesi")},
        {78, QStringLiteral("İşletme Listesi")},
        {79, QStringLiteral("İşyeri Sigorta Prim Listesi")},
        {80, QStringLiteral("İşletmelerin Öğrenci Dağılım Formu")},
        {81, QStringLiteral("İşletmelerin Personel Dağılım Formu")},
        {82, QStringLiteral("İşyeri Öğrenci Değerlendirme Formu")},
        {83, QStringLiteral("Koordinatör Öğretmenler Listesi")},
        {84, QStringLiteral("Koordinator Öğretmen Öğrenci Listesi")},
        {85, QStringLiteral("Koordinatör Öğretmenlerin İşletmelere Gidiş Takip Çizelgesi")},
        {86, QStringLiteral("Koordinatör Öğretmenler İmza Çizelgesi")},
        {87, QStringLiteral("Koordinatör Öğretmenlerin Haftalık Görev Formu")},
        {88, QStringLiteral("İşletmedeki Öğrenciler Listesi")},
        {89, QStringLiteral("Sınıflara Göre Öğrenci Listesi")},
        {90, QStringLiteral("Öğrenci İşletmeleri Listesi")},
        {91, QStringLiteral("Öğrenci Kimlik No Listesi")},
        {92, QStringLiteral("Üst Yazılı Koordinatör Öğretmen Öğrenci Dağılımı")},
        {93, QStringLiteral("Sosyal Güvence Durum Belgesi")},
        {94, QStringLiteral("Öğrenciye Toplu Bilgi Atama")},
        {95, QStringLiteral("Dosya Bakım İşlemi")},
        {96, QStringLiteral("Toplu Alt Alan İşleme (Öğrenci)")},
        {97, QStringLiteral("Öğrenci Ad,Soyad ve Numara Değiştirme")},
        {98, QStringLiteral("Geçmiş Yıl Bilgilerinin Yeni Yıla Aktarımı")},
        {99, QStringLiteral("Hızlı Öğrenci Adresi Düzenleme")},
        {100, QStringLiteral("Toplu Semt Kodu İşleme")},
        {101, QStringLiteral("Öğrenciye Koordinatör Öğretmen ve İşletme İşleme")},
        {102, QStringLiteral("Toplu Öğrenci Yükümlülük İşleme")},
        {103, QStringLiteral("KEMRU Açık Lise Programından Öğrenci Bilgileri Aktarımı")},
        {104, QStringLiteral("Diğer Programdan Bilgileri Aktarımı")},
        {105, QStringLiteral("Koordinatör Öğretmen Öğrenci Dağılımı")},
        {106, QStringLiteral("3.9.0 Versiyonu Düzenlemesi")},
        {107, QStringLiteral("Nuvri Bilgilerini İntenete Gönder")},
        {108, QStringLiteral("Nuvri Bilgilerini İntenetten İndir")},
        {109, QStringLiteral("Dal Tanımlama")},
        {110, QStringLiteral("Semt Tanımlama")},
        {111, QStringLiteral("İşletme Bilgilerini Excelden Al")},
        {112, QStringLiteral("Sınıf Tanımlama")},
        {113, QStringLiteral("Öğrenci Bilgilerini Excelden Al")},
        {114, QStringLiteral("İnternetten MAOL Öğrenci Bilgilerinin Güncellenmesi")},
        {115, QStringLiteral("Alan Dalları Tanımlama")},
        {116, QStringLiteral("Öğretmenlere İşletme Atama")},
        {117, QStringLiteral("Staj Sona Erme Belgesi")},
        {118, QStringLiteral("İŞ Güvenliği Eğitim Belgesi")},
        {119, QStringLiteral("Koordinatör Öğretmenler Görev Çizelgesi")},
        {120, QStringLiteral("İşletme Belirleme Komisyon Tutanağı")},
        {121, QStringLiteral("KEMRU MORVU Programından Öğrenci Bilgileri Aktarımı")},
        {122, QStringLiteral("KEMRU MORVU Programından Devamsızlık Bilgileri Aktarımı")},
        {123, QStringLiteral("Koordinatör Öğretmenler Görev Çizelgesi (Öğrenci Detaylı)")},
        {124, QStringLiteral("Öğrenci Sağlık Raporu")},
        {125, QStringLiteral("İşletmelere Atanan Öğretmenler Listesi")},
        {126, QStringLiteral("Öğrenci Staj Günleri")},
        {127, QStringLiteral("SGK İşe Giriş Çıkış İşlemleri")},
        {128, QStringLiteral("Toplu Öğrenci Devamsızlık Girişi")},
        {129, QStringLiteral("E-OKULDAN Devamsızlık Bilgilerinin Alınması")},
        {130, QStringLiteral("Öğrenci Nosu Veya T.C Kimlik Nosu Aynı Olan Öğrencileri Tarama")},
        {131, QStringLiteral("Banka Tanımları")},
        {132, QStringLiteral("İşletme Bilgi Toplama Formu")},
        {133, QStringLiteral("İşletme Devlet Katkısı Bordrosu")},
        {134, QStringLiteral("Öğrenci Arama")},
        {135, QStringLiteral("İşletme Yaz Stajı Öğrenci Talep Formu")},
        {136, QStringLiteral("Toplu Öğrenci İptali")},
        {137, QStringLiteral("Koordinatör Öğretmen Görev Listesi (Öğrenci Detaylı)")},
        {138, QStringLiteral("Öğrenci Staj Kimlik Kartı Basımı")},
        {139, QStringLiteral("Öğretmen İşletme Öğrenci Takip Formu")},
        {140, QStringLiteral("Semtlere Göre Öğretmen İşletme Listesi")},
        {141, QStringLiteral("İş Kazası Ve Meslek Hastalığı Bildirim Formu")},
        {142, QStringLiteral("Toplu Görev Formları Listeleme")},
        {143, QStringLiteral("İşletme Tanıtım Formu")},
        {144, QStringLiteral("Öğrenciye Mesaj Gönderme")},
        {145, QStringLiteral("E_Beyanname XML (Bordro ve Nuvri)")},
        {146, QStringLiteral("Öğrenci Çalışma İzin Belgesi")},
        {147, QStringLiteral("Çırak Öğrenciler İçin Öğretmen Görev Formu")},
        {148, QStringLiteral("(Form 16) Askerlik Erteleme Formu")},
        {150, QStringLiteral("Nakil İşlemleri")},
        {151, QStringLiteral("Çırak Öğrenciler İçin Toplu İşletme Formu")},
        {152, QStringLiteral("İşletme Uygunluk Tutanağı")},
        {153, QStringLiteral("Öğrenci Belgesi")},    };
    return basliklar;
}

// The position in this list is the index given to LBL_MENU and FRA_MENU, so the order matters as
// much as the text.
const QStringList beklenenSekmeler = {
    QStringLiteral("Temel Bilgiler"),      QStringLiteral("İşletmeler"),         QStringLiteral("Öğretmenler"),
    QStringLiteral("Öğrenciler"),          QStringLiteral("Öğrenci Devamsızlık"), QStringLiteral("SGK İşlemleri"),
    QStringLiteral("Listeler"),            QStringLiteral("İstatistikler"),      QStringLiteral("Fotoğraf İşlemleri"),
    QStringLiteral("Kısa Mesaj İşlemleri"), QStringLiteral("Özel Servis Programları"),
};

// Adds the registered core windows and a ready-made pair of login steps to the shell fixture,
// which supplies the data root m_tmp, the recorded dialogs and the captured exit code.
class ShellAcilis : public test::ShellTest {
protected:
    // The base fixture is set up first and the core windows are registered after it, before any
    // test body creates an ANA_FORM. The enabled users item checked in the first test depends on
    // this registration.
    void SetUp() override
    {
        ShellTest::SetUp();
        CekirdekPencereleriniKaydet();
    }

    // The login and, from its "&Giriş", the school selection, as a user works them.
    static void girisAdimlari(test::PencereSurucusu& surucu, const QString& okulAdi, const QString& kullanici,
                              const QString& sifre, std::function<bool()> hazir = {})
    {
        // The steps are only stored here and run later, inside Yukle, when this function has
        // already returned. That is why both lambdas capture the strings by value; references
        // would be dangling by then. The optional hazir is a condition for the login step, used
        // when the same window must be answered a second time.
        surucu.ekle(
            QStringLiteral("frmLogin1"),
            [=](QWidget* w) {
                w->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(kullanici);
                w->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(sifre);
                test::PencereSurucusu::tikla(w, QStringLiteral("cmdOK"));
            },
            std::move(hazir));
        surucu.ekle(QStringLiteral("Form_Kurum_Secimi1"), [=](QWidget* w) {
            auto* izgara = w->findChild<grid::SpreadGrid*>(QStringLiteral("spOkul"));
            // An empty okulAdi leaves the grid as the program filled it, for a start where the
            // school is already stored. On a fresh root a name has to be written in.
            if (!okulAdi.isEmpty())
                izgara->setText(1, 1, okulAdi);
            // Makes the first school the current one before cmdTamam is pressed, so the choice
            // does not depend on where the cursor happened to be.
            izgara->goToCell(1, 1);
            test::PencereSurucusu::tikla(w, QStringLiteral("cmdTamam"));
        });
    }
};

}  // namespace

TEST_F(ShellAcilis, AFreshDataRootReachesTheMainWindowThroughTheRealWindows)
{
    // Shows that the root really is empty, so the Kurum.mdb found later must have been made by
    // this start.
    ASSERT_FALSE(QFileInfo::exists(m_tmp.file(QStringLiteral("Kurum.mdb"))));
    ANA_FORM anaForm;
    test::PencereSurucusu surucu;
    // Both steps must be in place before Yukle, since nobody else is there to answer its windows.
    girisAdimlari(surucu, QStringLiteral("Deneme Mesleki ve Teknik Anadolu Lisesi"), QStringLiteral("mudur"),
                  QStringLiteral("sifre1"));
    // On failure the recorded messages are printed, as they are the only trace of what the program
    // told the user.
    ASSERT_TRUE(anaForm.Yukle()) << mesajlar().join(QLatin1Char('\n')).toStdString();
    // The two checks differ: no step ran out of time, and no step was left undone. A true result
    // from Yukle alone would not show that both windows appeared.
    EXPECT_FALSE(surucu.zamanAsimi());
    EXPECT_TRUE(surucu.bitti());

    const QString yil = VarsayilanDersYili();
    EXPECT_TRUE(QFileInfo::exists(m_tmp.file(QStringLiteral("Kurum.mdb"))));
    EXPECT_TRUE(QFileInfo::exists(m_tmp.file(QStringLiteral("AKTIF_DERS_YILI.INI"))));
    // The file name takes the first four characters of the school year, so a year beginning with
    // 2024 gives Data/OG12024.MDB.
    const QString yilDosyasi = m_tmp.file(QStringLiteral("Data/OG1") + yil.left(4) + QStringLiteral(".MDB"));
    ASSERT_TRUE(QFileInfo::exists(yilDosyasi));
    EXPECT_EQ(oturum().gKullaniciAdi, QStringLiteral("mudur"));
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik) << "the load ends with the databases closed";

    {
        // The load has closed its databases, so the test opens the year file through a handle of
        // its own. The block keeps that handle away from the window checks that follow.
        db::Database vt = db::Database::open(yilDosyasi);
        const auto ucretler = vt.rows(QStringLiteral(
            "SELECT AsgariUcret_YilKodu, AsgariUcret_AyKodu FROM AsgariUcret ORDER BY AsgariUcret_Sira"));
        // This one is an assertion that stops the test, because front() on an empty result would
        // be undefined. The first row must be September of the year in which the school year
        // starts, and Sb_Takvim must have the same number of rows.
        ASSERT_EQ(ucretler.size(), 14u);
        EXPECT_EQ(ucretler.front().value(0).toInt(), yil.left(4).toInt());
        EXPECT_EQ(ucretler.front().value(1).toInt(), 9);
        EXPECT_EQ(vt.scalar(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 14);
        // The password typed was "sifre1"; the stored column has to be recognised as a digest and
        // not hold the typed text.
        EXPECT_TRUE(SifreOzetiMi(vt.scalar(QStringLiteral("SELECT kullanicisifre FROM kullanici")).toString()));
        // The first user's rights are created together with the user. Their number is not the
        // number of menu captions, so the two expectations have to be kept separately.
        EXPECT_EQ(vt.scalar(QStringLiteral("SELECT COUNT(*) FROM ProgramHaklari WHERE KullaniciAdi = 'mudur'")).toInt(),
                  147);
    }

    EXPECT_EQ(anaForm.windowTitle(), QStringLiteral("Kemru Nuvri Mesleki Eğitim Programı"));
    EXPECT_EQ(anaForm.findChild<QLabel*>(QStringLiteral("calisilan_okul_adi"))->text(),
              QStringLiteral("Deneme Mesleki ve Teknik Anadolu Lisesi"));
    EXPECT_EQ(anaForm.findChild<QLabel*>(QStringLiteral("LBL_DERS_YILI"))->text(), yil + QStringLiteral(" DERS YILI"));
    EXPECT_EQ(anaForm.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel4"))->text(), QStringLiteral("mudur"));

    for (int sekme = 0; sekme < beklenenSekmeler.size(); ++sekme) {
        SCOPED_TRACE(sekme);
        // Stops the test on a missing tab, since the next line reads through the pointer.
        ASSERT_NE(anaForm.LBL_MENU(sekme), nullptr);
        EXPECT_EQ(anaForm.LBL_MENU(sekme)->text(), beklenenSekmeler[sekme]);
        EXPECT_NE(anaForm.FRA_MENU(sekme), nullptr);
    }
    // An index just past the last tab gives a null pointer, so callers can probe for a tab without
    // knowing the count.
    EXPECT_EQ(anaForm.LBL_MENU(11), nullptr);
    // The loop proves that the expected tabs exist; this count proves that there are no others.
    // The anchored pattern accepts only names that end in the number, which keeps other labels out
    // of the total.
    EXPECT_EQ(anaForm.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^LBL_MENU_\\d+$"))).size(), 11);

    // Guards the table itself: a caption dropped from the list would otherwise just go unchecked
    // in the loop below.
    ASSERT_EQ(beklenenBasliklar().size(), 153u);
    for (const auto& [sira, baslik] : beklenenBasliklar()) {
        SCOPED_TRACE(sira);
        // Looks the label up by its number, so the loop also works across the gap at 149.
        QLabel* etiket = anaForm.findChild<QLabel*>(QStringLiteral("MENU_LBL_%1").arg(sira));
        ASSERT_NE(etiket, nullptr);
        EXPECT_EQ(etiket->text(), baslik);
        EXPECT_NE(anaForm.findChild<QLabel*>(QStringLiteral("Menu_IMG_%1").arg(sira)), nullptr);
    }
    // The gap is part of the numbering. Closing it would shift the numbers of the items after it,
    // and the total of 153 on the next line would no longer agree with the list.
    EXPECT_EQ(anaForm.findChild<QLabel*>(QStringLiteral("MENU_LBL_149")), nullptr);
    EXPECT_EQ(anaForm.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^MENU_LBL_\\d+$"))).size(), 153);

    // Only what is registered can be used: the users window is, the calendar is not yet.
    EXPECT_TRUE(anaForm.MENU_LBL(3)->isEnabled());
    EXPECT_FALSE(anaForm.MENU_LBL(1)->isEnabled());
}

TEST_F(ShellAcilis, TabsTakeTheCurrentAndHoverColours)
{
    // The tabs can be selected without Yukle, so this test needs no login and no driver.
    ANA_FORM anaForm;
    anaForm.MenuSekmesiSec(3);
    EXPECT_EQ(anaForm.SeciliSekme(), 3);
    // The current tab is bold and #febc00, the others are #ffffff, and the one under the mouse is
    // #00ffff. The colours are searched for inside the style sheet, so the rest of it may change
    // freely.
    EXPECT_TRUE(anaForm.LBL_MENU(3)->styleSheet().contains(QStringLiteral("#febc00")));
    EXPECT_TRUE(anaForm.LBL_MENU(3)->styleSheet().contains(QStringLiteral("bold")));
    EXPECT_TRUE(anaForm.LBL_MENU(0)->styleSheet().contains(QStringLiteral("#ffffff")));

    // A made-up Enter event stands for the mouse. sendEvent delivers it before returning, so the
    // style can be read on the next line without running an event loop.
    QEvent giris(QEvent::Enter);
    QApplication::sendEvent(anaForm.LBL_MENU(5), &giris);
    EXPECT_TRUE(anaForm.LBL_MENU(5)->styleSheet().contains(QStringLiteral("#00ffff")));
    EXPECT_TRUE(anaForm.LBL_MENU(3)->styleSheet().contains(QStringLiteral("#febc00"))) << "the current tab keeps its colour";
    // Entering another tab is what takes the hover colour off tab 5; no Leave event is sent. Tab 3
    // is the current one, and entering it must still reset the tab hovered before.
    QApplication::sendEvent(anaForm.LBL_MENU(3), &giris);
    EXPECT_TRUE(anaForm.LBL_MENU(5)->styleSheet().contains(QStringLiteral("#ffffff")));
}

TEST_F(ShellAcilis, LeavingAtTheSchoolSelectionEndsBeforeAnyFolderIsMade)
{
    ANA_FORM anaForm;
    test::PencereSurucusu surucu;
    // The login button is pressed with no name or password typed. The school selection opens all
    // the same, which is where this test wants to leave.
    surucu.ekle(QStringLiteral("frmLogin1"), [](QWidget* w) { test::PencereSurucusu::tikla(w, QStringLiteral("cmdOK")); });
    surucu.ekle(QStringLiteral("Form_Kurum_Secimi1"), [this](QWidget* w) {
        // The answer has to be queued before the click, because cmdIptal asks its question while
        // the click is being handled.
        m_dialogs.queueAnswer(ui::Answer::Yes);
        test::PencereSurucusu::tikla(w, QStringLiteral("cmdIptal"));
    });
    // A cancelled start gives two signals: Yukle returns false, and gGirisIptal records in the
    // session that the user chose to leave.
    EXPECT_FALSE(anaForm.Yukle());
    EXPECT_TRUE(oturum().gGirisIptal);
    EXPECT_EQ(m_dialogs.lastMessage().message.text, QStringLiteral("Programdan çıkmak istiyor musunuz?.."));
    // This folder serves as the sign of how far the start got: leaving at the selection must come
    // before it is created.
    EXPECT_FALSE(QFileInfo::exists(m_tmp.file(QStringLiteral("Data/ResimOgretmen"))));
}

TEST_F(ShellAcilis, AWrongPasswordKeepsTheLoginAndTheNextPressRunsTheSelectionAgain)
{
    {
        // The first start creates the school and the user mudur with the password "dogru". The
        // block ends that window's life before the second start works on the same root.
        ANA_FORM ilk;
        test::PencereSurucusu surucu;
        girisAdimlari(surucu, QStringLiteral("Okul"), QStringLiteral("mudur"), QStringLiteral("dogru"));
        ASSERT_TRUE(ilk.Yukle());
    }
    // Stands for a new run of the program within one test process. The session is shared, so the
    // first login would otherwise still be in it. Resetting it also drops its paths, so the
    // context is set up again on the same root, and the old messages are cleared because the list
    // is compared as a whole further down.
    oturum() = OturumBilgisi();
    CalismaBaglamiKur(m_tmp.path());
    m_dialogs.clear();

    ANA_FORM anaForm;
    test::PencereSurucusu surucu;
    // Four steps are queued: login with the wrong password, selection, login with the right one,
    // selection. The school name is empty because the first start stored it. The second login
    // waits for the error message, since the login window stays the same one and could otherwise
    // be answered again before the first attempt has been refused. MUDUR in capitals must still
    // find the user stored as mudur.
    girisAdimlari(surucu, QString(), QStringLiteral("MUDUR"), QStringLiteral("yanlis"));
    girisAdimlari(surucu, QString(), QStringLiteral("MUDUR"), QStringLiteral("dogru"),
                  [this] { return mesajlar().contains(QStringLiteral("Geçersiz Şifre, Tekrar Deneyiniz.")); });
    ASSERT_TRUE(anaForm.Yukle()) << mesajlar().join(QLatin1Char('\n')).toStdString();
    // Two presses of the login button mean two selections, so the wrong password was refused only
    // after the school had been chosen.
    EXPECT_EQ(surucu.yapilanlar().count(QStringLiteral("Form_Kurum_Secimi1")), 2);
    EXPECT_TRUE(mesajlar().contains(QStringLiteral("Geçersiz Şifre, Tekrar Deneyiniz.")))
        << mesajlar().join(QLatin1Char('\n')).toStdString() << surucu.yapilanlar().join(QLatin1Char(',')).toStdString();
    // Stricter than the check before it: the whole list must be this one message, so any further
    // message of the second start fails here. The earlier check adds the steps performed to its
    // output, which helps when the message never came.
    EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Geçersiz Şifre, Tekrar Deneyiniz.")})
        << "a second start on the same data root upgrades nothing and reports nothing else";
    EXPECT_EQ(oturum().gKullaniciAdi, QStringLiteral("mudur")) << "the name as stored";
    // The user's settings file, made at the first login and found again whatever the case typed.
    EXPECT_TRUE(QFileInfo::exists(m_tmp.file(QStringLiteral("mudur.INI"))));
    // This relies on a file system that tells upper and lower case apart, where MUDUR.INI and
    // mudur.INI are two different files.
    EXPECT_FALSE(QFileInfo::exists(m_tmp.file(QStringLiteral("MUDUR.INI"))));
    EXPECT_TRUE(QFileInfo::exists(m_tmp.file(QStringLiteral("KEMRU1.INI"))));
}

TEST_F(ShellAcilis, TheExitWindowClosesEveryDatabase)
{
    // One window lives through the whole test: it is loaded, refuses to close once, and is then
    // closed for good.
    ANA_FORM anaForm;
    {
        // The login driver gets its own block so that it is gone before another driver waits for
        // the exit window.
        test::PencereSurucusu surucu;
        girisAdimlari(surucu, QStringLiteral("Okul"), QStringLiteral("mudur"), QStringLiteral("x"));
        ASSERT_TRUE(anaForm.Yukle());
    }

    // "&HAYIR" after the window's own close leaves the program running.
    {
        test::PencereSurucusu surucu;
        surucu.ekle(QStringLiteral("Frm_Cikis"), [](QWidget* w) {
            test::PencereSurucusu::tikla(w, QStringLiteral("Cmd_Vazgeç"));
        });
        // close() goes through the window's own closing path, which has to open Frm_Cikis. The
        // driver answers it while close() is still running, so its result can be checked right
        // after.
        anaForm.close();
        EXPECT_TRUE(surucu.bitti());
    }
    EXPECT_TRUE(anaForm.isVisible());
    // The exit code is optional and stays empty until the program is told to end. That keeps "not
    // ended" apart from "ended with code 0".
    EXPECT_FALSE(m_sonlanmaKodu.has_value());

    // A window that opened another database of its own, and the context's databases.
    VeritabaniAc();
    // A second handle on the year's file, owned by the test and unknown to acikVeritabanlari(). It
    // must be open beforehand, or finding it closed at the end would prove nothing.
    db::Database kendi = db::Database::open(YilVeritabaniYolu());
    ASSERT_TRUE(kendi.isOpen());
    test::PencereSurucusu surucu;
    surucu.ekle(QStringLiteral("Frm_Cikis"), [](QWidget* w) {
        // The exit button must have the focus when the window appears. With no focused widget the
        // name becomes empty and the check fails, where reading through the null pointer would
        // crash the test.
        EXPECT_EQ(w->focusWidget() ? w->focusWidget()->objectName() : QString(), QStringLiteral("Cmd_Cikis"));
        test::PencereSurucusu::tikla(w, QStringLiteral("Cmd_Cikis"));
    });
    // Asks the exit question directly, the other way in besides closing the window.
    anaForm.CikisSor();
    EXPECT_TRUE(surucu.bitti());
    // Comparing the optional with 0 also demands that it holds a value, so this passes only if the
    // program was told to end, and with code 0.
    EXPECT_EQ(m_sonlanmaKodu, 0);
    // The handle object still exists here, yet its database is closed. The exit therefore has to
    // reach every open database, not just those kept in the shared context.
    EXPECT_FALSE(kendi.isOpen());
    EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik);
    // The shared databases must be removed from their optionals as well as closed, so code that
    // tests has_value() sees them as gone.
    EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());
    EXPECT_FALSE(acikVeritabanlari().gKurumDb.has_value());
}
