// Two clerks with the same student on screen, each in a record window of his own on one data
// root: what one saves never undoes the other's change unseen, and a student deleted or
// renumbered meanwhile is not written back.
#include "core/lib/TextHelpers.h"
#include "core/schema/OgrenciSilmeDegistirme.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "students/records/ogrenci_bilgi_kayit.h"
#include "tests/students/OgrenciTestDestegi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::ogrenci {
namespace {

const QString kBasarili =
    QStringLiteral("Kayıt Başarılı: Öğrenci kaydı başarılı bir şekilde tamamlandı.");

class AnotherClerkOgrenci : public OgrenciTesti {
protected:
    void SetUp() override
    {
        OgrenciTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"), QStringLiteral("Kemeraltı Cd. 5"),
                    QStringLiteral("Veli Usta"));
        for (const auto& [no, adi, tc] :
             {std::tuple{"42", "Ali", "12345678901"}, std::tuple{"43", "Can", "12345678902"}}) {
            QVariantMap o =
                ogrenci(AnahtarNumara(QString::fromLatin1(no)), QString::fromLatin1(adi),
                        QStringLiteral("Veli"), QString::fromLatin1(tc));
            o.insert(QStringLiteral("Ogr_CepTel"), QStringLiteral("0532 000 00 00"));
            o.insert(QStringLiteral("Ogr_Telefon"), QStringLiteral("0232 111 11 11"));
            o.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
            o.insert(QStringLiteral("ogr_calistigi_ise_giris_tarihi"), QStringLiteral("15092024"));
            ogrenciEkle(o);
        }
    }
    // A clerk's record window with the student on screen.
    std::unique_ptr<ogrenci_bilgi_kayit> katip(const QString& numara = QStringLiteral("42"),
                                               const QString& adi = QStringLiteral("Ali"))
    {
        auto w = std::make_unique<ogrenci_bilgi_kayit>();
        yukle(*w, numara, adi, QStringLiteral("Veli"));
        EXPECT_EQ(metin(*w, "txtCepTel"), QStringLiteral("0532 000 00 00"));
        return w;
    }
    void kaydet(ogrenci_bilgi_kayit& w) { kontrol<QPushButton>(w, "Command1_9")->click(); }
    static QString kayitli(const char* sutun, const QString& numara = QStringLiteral("42"))
    {
        return deger(QStringLiteral("SELECT %1 FROM OgrenciBilgisi WHERE TRIM(Ogr_Numarasi) = ?")
                         .arg(QString::fromLatin1(sutun)),
                     {numara})
            .toString();
    }
};

TEST_F(AnotherClerkOgrenci, ChangesOfDifferentFieldsAreBothKept)
{
    koordinatorEkle(QStringLiteral("Ayşe"), QStringLiteral("Demir"));
    koordinatorEkle(QStringLiteral("Hasan"), QStringLiteral("Kaya"));
    const auto a = katip();
    const auto b = katip();
    // A: a new mobile number, and two extra coordinators.
    yaz(*a, "txtCepTel", QStringLiteral("0533 222 22 22"));
    auto* izgara = kontrol<grid::SpreadGrid>(*a, "spKoord");
    izgara->setMaxRows(2);
    izgara->setText(1, 1, QStringLiteral("Ayşe Demir"));
    izgara->setText(2, 1, QStringLiteral("Hasan Kaya"));
    kaydet(*a);
    // B's screen still shows the old row; he changes only the home phone.
    EXPECT_EQ(metin(*b, "txtCepTel"), QStringLiteral("0532 000 00 00"));
    yaz(*b, "txtTelefon", QStringLiteral("0232 444 44 44"));
    kaydet(*b);

    EXPECT_EQ(mesajlar(), (QStringList{kBasarili, kBasarili}));
    EXPECT_EQ(kayitli("Ogr_CepTel"), QStringLiteral("0533 222 22 22"));
    EXPECT_EQ(kayitli("Ogr_Telefon"), QStringLiteral("0232 444 44 44"));
    // A's extra coordinators stand: B's save did not rewrite them from his screen.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM TblAtananKoord WHERE TRIM(OgrNo) = '42'")),
              2);
    EXPECT_EQ(kayitli("Ogr_Koordinator_Ogretmen"), QString());
    // B's window shows the student as he is stored now.
    EXPECT_EQ(metin(*b, "txtCepTel"), QStringLiteral("0533 222 22 22"));
    EXPECT_EQ(kontrol<grid::SpreadGrid>(*b, "spKoord")->maxRows(), 2);
}

// What goes with the workplace follows the one stored: another clerk's new workplace keeps its
// training officer in the student when this clerk saves only a phone number.
TEST_F(AnotherClerkOgrenci, AnotherClerksWorkplaceKeepsItsTrainingOfficer)
{
    isletmeEkle(QStringLiteral("Beta Makine"), QStringLiteral("Sanayi Sit. 3"),
                QStringLiteral("Ayşe Usta"));
    const auto a = katip();
    const auto b = katip();
    kontrol<QComboBox>(*a, "Combo3")->setCurrentText(QStringLiteral("Beta Makine"));
    kaydet(*a);
    yaz(*b, "txtTelefon", QStringLiteral("0232 444 44 44"));
    kaydet(*b);
    EXPECT_EQ(mesajlar(), (QStringList{kBasarili, kBasarili}));
    EXPECT_EQ(kayitli("ogr_calistigi_isyerinin_adi"), QStringLiteral("Beta Makine"));
    EXPECT_EQ(kayitli("Ogr_EgitimSorumlusu"), QStringLiteral("Ayşe Usta"));
    EXPECT_EQ(kayitli("Ogr_Telefon"), QStringLiteral("0232 444 44 44"));
}

TEST_F(AnotherClerkOgrenci, AFieldChangedByBothIsRefusedAndTheWindowReloaded)
{
    const auto a = katip();
    const auto b = katip();
    yaz(*a, "txtCepTel", QStringLiteral("0533 222 22 22"));
    kaydet(*a);
    const QStringList once = dokum();
    m_diyalog.clear();
    yaz(*b, "txtCepTel", QStringLiteral("0544 333 33 33"));
    yaz(*b, "txtTelefon", QStringLiteral("0232 444 44 44"));
    yaz(*b, "TXT_OKUL_SGK_TARIHI_0", QStringLiteral("01.10.2024"));
    kaydet(*b);

    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& m = m_diyalog.lastMessage().message;
    EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
    for (const QString& parca :
         {QStringLiteral("Öğrenci: 42 Ali Veli"),
          QStringLiteral("- Cep Telefonu: kayıtlı değer \"0533 222 22 22\", sizin girdiğiniz "
                         "\"0544 333 33 33\""),
          QStringLiteral("- Telefon: \"0232 444 44 44\""), QStringLiteral("\"01.10.2024\"")})
        EXPECT_TRUE(m.text.contains(parca)) << m.text.toStdString();
    // Reloaded: the stored student.
    EXPECT_EQ(metin(*b, "txtCepTel"), QStringLiteral("0533 222 22 22"));
    EXPECT_EQ(metin(*b, "txtTelefon"), QStringLiteral("0232 111 11 11"));
    EXPECT_EQ(metin(*b, "TXT_OKUL_SGK_TARIHI_0"), QString());

    // B saves again from the reloaded screen: his value stands, the other clerk's was seen.
    m_diyalog.clear();
    yaz(*b, "txtCepTel", QStringLiteral("0544 333 33 33"));
    kaydet(*b);
    EXPECT_EQ(mesajlar(), QStringList{kBasarili});
    EXPECT_EQ(kayitli("Ogr_CepTel"), QStringLiteral("0544 333 33 33"));
}

TEST_F(AnotherClerkOgrenci, AStudentDeletedOrRenumberedMeanwhileIsNotWrittenBack)
{
    const auto silinen = katip(QStringLiteral("42"), QStringLiteral("Ali"));
    const auto numarasiDegisen = katip(QStringLiteral("43"), QStringLiteral("Can"));
    ASSERT_TRUE(OgrenciSil({AnahtarNumara(QStringLiteral("42")), QStringLiteral("Ali"),
                            QStringLiteral("Veli")},
                           OgrenciEslesmesi::Kirpilmis)
                    .silindi);
    ASSERT_TRUE(OgrenciBilgileriniDegistir(
                    {QStringLiteral("43"), QStringLiteral("Can"), QStringLiteral("Veli")},
                    {QStringLiteral("53"), QStringLiteral("Can"), QStringLiteral("Veli")})
                    .degisti());
    // The deleted student is told so; the renumbered one is held back already by his TC number,
    // which the other number now holds.
    for (const auto& [w, numara, mesaj] :
         {std::tuple{silinen.get(), QStringLiteral("42"),
                     QStringLiteral("Bu kaydı siz ekrana getirdikten sonra başka bir kullanıcı "
                                    "sildi ya da numarasını, "
                                    "adını ya da soyadını değiştirdi; kayıt geri yazılmadı.")},
          std::tuple{numarasiDegisen.get(), QStringLiteral("43"), QStringLiteral("53 Numaralı")}}) {
        SCOPED_TRACE(numara.toStdString());
        m_diyalog.clear();
        yaz(*w, "txtTelefon", QStringLiteral("0232 444 44 44"));
        kaydet(*w);
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi WHERE TRIM(Ogr_Numarasi) = ?"),
                 {numara}),
            0);
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(mesaj))
            << m_diyalog.lastMessage().message.text.toStdString();
        EXPECT_EQ(metin(*w, "txtTelefon"), QStringLiteral("0232 444 44 44"));
    }
    EXPECT_EQ(kayitli("Ogr_Telefon", QStringLiteral("53")), QStringLiteral("0232 111 11 11"));
}

// The other clerk in a program of his own, as on another computer: what he saves reaches this
// program's save through the file, and a field both change is refused here.
TEST_F(AnotherClerkOgrenci, AnotherProgramsSaveIsKeptAndAClashRefused)
{
    const auto baskaProgram = [](const char* kutu, const QString& deger) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(NUVRI_OGRENCI_KATIBI_COCUGU),
                {oturum().gProgramYolu, QStringLiteral("42"), QStringLiteral("Ali"),
                 QStringLiteral("Veli"), QString::fromLatin1(kutu), deger});
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    };
    const auto b = katip();
    EXPECT_EQ(baskaProgram("txtCepTel", QStringLiteral("0533 222 22 22")),
              (QStringList{QStringLiteral("Kayıt Başarılı"), QStringLiteral("bitti")}));
    yaz(*b, "txtTelefon", QStringLiteral("0232 444 44 44"));
    kaydet(*b);
    EXPECT_EQ(mesajlar(), QStringList{kBasarili});
    EXPECT_EQ(kayitli("Ogr_CepTel"), QStringLiteral("0533 222 22 22"));
    EXPECT_EQ(kayitli("Ogr_Telefon"), QStringLiteral("0232 444 44 44"));

    // Both change the home phone; the other program saves first.
    m_diyalog.clear();
    EXPECT_EQ(baskaProgram("txtTelefon", QStringLiteral("0232 555 55 55")),
              (QStringList{QStringLiteral("Kayıt Başarılı"), QStringLiteral("bitti")}));
    yaz(*b, "txtTelefon", QStringLiteral("0232 666 66 66"));
    kaydet(*b);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("Kayıt Çakışması"));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral(
        "- Telefon: kayıtlı değer \"0232 555 55 55\", sizin girdiğiniz \"0232 666 66 66\"")));
    EXPECT_EQ(kayitli("Ogr_Telefon"), QStringLiteral("0232 555 55 55"));
    EXPECT_EQ(metin(*b, "txtTelefon"), QStringLiteral("0232 555 55 55"));
}

} // namespace
} // namespace nuvri::test::ogrenci
