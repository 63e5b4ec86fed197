// The table reader and the page readers of the shared web routines, on a local page in the
// embedded browser.

#include "eokul/aktarim/WebModule.h"
#include "platform/browser/WebBrowser.h"
#include "platform/browser/clsEOkul.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace nuvri;
using namespace nuvri::eokul;

namespace {

// A header row and two student rows. Cells shown with their blanks (white-space: pre) give
// them in their inner text, and the reader keeps them. A second table lies before the student list on the page.
const char* const kSayfa = R"HTML(<!DOCTYPE html><html><body>
<table id="ust"><tr><td>Okul</td></tr></table>
<table id="ogrenciler">
  <tr><th>Sıra</th><th>Sınıf</th><th>No</th><th>Devamsızlık</th><th>Ad Soyad</th></tr>
  <tr><td>1</td><td>10/A</td><td>125</td><td>3 gün</td><td style="white-space:pre">AYŞE  NUR  YILMAZ</td></tr>
  <tr><td>2</td><td style="white-space:pre"> 11/B </td><td>7</td><td>yok</td><td>Ali</td></tr>
</table>
<select id="sinif"><option value="1">10/A</option><option value="2" selected>11/B</option></select>
<select name="sube"><option value="-1">Seçiniz</option><option selected>C</option></select>
<select name="bos"></select>
</body></html>)HTML";

class HtmlTablo : public ::testing::Test {
protected:
    // The tests may run as root, where the engine starts only without its sandbox.
    static void SetUpTestSuite() { qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); }

    void SetUp() override
    {
        web = std::make_unique<browser::WebBrowser>();
        web->resize(800, 600);
        browser::EOkul().setWebBrowser(web.get());
        bool yuklendi = false;
        QObject::connect(web.get(), &browser::WebBrowser::NavigateComplete, web.get(), [&] { yuklendi = true; });
        web->SetHtml(QString::fromUtf8(kSayfa), QUrl(QStringLiteral("http://127.0.0.1/")));
        QElapsedTimer sure;
        sure.start();
        while (!yuklendi && sure.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        ASSERT_TRUE(yuklendi);
        ASSERT_TRUE(web->LastLoadOk());
    }
    void TearDown() override { browser::EOkul().setWebBrowser(nullptr); }

    std::unique_ptr<browser::WebBrowser> web;
};

TEST_F(HtmlTablo, SatirlarSutunListesineGoreOkunur)
{
    // The student window's list: the name cell fills fields 2 and 3, which the split separates.
    QList<HtmlTabloKaydi> kayitlar{{QStringLiteral("önceki")}};
    HtmlTabloSatirlariOku(QStringLiteral("ogrenciler"), QStringLiteral("2,4,4,3,1"), kayitlar, true);
    ASSERT_EQ(kayitlar.size(), 3);
    EXPECT_EQ(kayitlar[0][0], u"önceki");
    EXPECT_EQ(kayitlar[1], (HtmlTabloKaydi{QStringLiteral("125"), QStringLiteral("AYŞE NUR"),
                                           QStringLiteral("YILMAZ"), QStringLiteral("3"), QStringLiteral("10/A")}));
    EXPECT_EQ(kayitlar[2], (HtmlTabloKaydi{QStringLiteral("7"), QStringLiteral("Ali"), QString(),
                                           QStringLiteral("0"), QStringLiteral(" 11/B ")}));

    // Without the split both fields hold the cell as it stands.
    QList<HtmlTabloKaydi> bolunmeden;
    HtmlTabloSatirlariOku(QStringLiteral("ogrenciler"), QStringLiteral("2,4,4,3,1"), bolunmeden, false);
    ASSERT_EQ(bolunmeden.size(), 2);
    EXPECT_EQ(bolunmeden[0][1], u"AYŞE  NUR  YILMAZ");
    EXPECT_EQ(bolunmeden[0][2], u"AYŞE  NUR  YILMAZ");

    // A short list fills only its fields; a cell the row lacks gives empty text.
    QList<HtmlTabloKaydi> kisa;
    HtmlTabloSatirlariOku(QStringLiteral("ogrenciler"), QStringLiteral("0,9"), kisa, false);
    ASSERT_EQ(kisa.size(), 2);
    EXPECT_EQ(kisa[1], (HtmlTabloKaydi{QStringLiteral("2"), QString(), QString(), QString(), QString()}));
}

TEST_F(HtmlTablo, EksikTabloVeListeHicbirSeyEklemez)
{
    struct Durum {
        const char* tablo;
        const char* sutunlar;
    } durumlar[] = {
        {"yok_boyle", "2,4,4,3,1"},
        {"sinif", "0"},          // an element with that id that is no table
        {"ogrenciler", ""},
    };
    for (const Durum& d : durumlar) {
        QList<HtmlTabloKaydi> kayitlar;
        HtmlTabloSatirlariOku(QString::fromLatin1(d.tablo), QString::fromLatin1(d.sutunlar), kayitlar, true);
        EXPECT_TRUE(kayitlar.isEmpty()) << d.tablo << " '" << d.sutunlar << "'";
    }
}

TEST_F(HtmlTablo, TabloSatirSayisiVeSeciliSecenek)
{
    EXPECT_EQ(HtmlTabloSatirSayisi(web.get(), 0), 1);
    EXPECT_EQ(HtmlTabloSatirSayisi(web.get(), 1), 3);
    EXPECT_EQ(HtmlTabloSatirSayisi(web.get(), 2), 0);
    EXPECT_EQ(HtmlTabloSatirSayisi(nullptr, 0), 0);

    EXPECT_EQ(SeciliSecenekMetni(QStringLiteral("sinif"), web.get()), u"11/B");
    EXPECT_EQ(SeciliSecenekMetni(QStringLiteral("sube"), web.get()), u"C");
    EXPECT_EQ(SeciliSecenekMetni(QStringLiteral("bos"), web.get()), QString());
    EXPECT_EQ(SeciliSecenekMetni(QStringLiteral("yok_boyle"), web.get()), QString());
    EXPECT_EQ(SeciliSecenekMetni(QStringLiteral("sinif"), nullptr), QString());
}

} // namespace
