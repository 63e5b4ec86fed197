// The PDF mailing run of the attendance notification form through the real bulk mail window to
// the local SMTP server: one message per teacher with an address, carrying his PDF.
#include "attendance/forms/BildirimDosyalari.h"
#include "attendance/forms/devamsizlik_bildirme_formu.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/attendance/DevamPostaOrtami.h"
#include "tests/attendance/DevamTestOrtami.h"

#include <QApplication>
#include <QJsonArray>
#include <QPushButton>
#include <QTimer>

namespace nuvri::test {
namespace {

using BildirimPostaTesti = DevamPostaOrtami<DevamTestOrtami>;

// HepsiniGonder only queues the work; the real send starts inside BildirimFormuYazdir, and the
// server's record is what gets checked.
TEST_F(BildirimPostaTesti, EachTeacherGetsHisFormsAsOnePdf)
{
    sql(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('BİLİŞİM')"));
    ogretmenEkle(QStringLiteral("Ali"), QStringLiteral("Kaya"));
    ogretmenEkle(QStringLiteral("Veli"), QStringLiteral("Can"));
    sql(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_Ogretmen_EPosta = 'ali@okul.com.tr' WHERE KO_Ogretmen_Adi = 'Ali'"));
    for (int i = 1; i <= 3; ++i) {
        // The LL suffix makes the sum 64-bit; the results run from 10000000001 to 10000000003, too
        // large for a 32-bit int.
        OgrenciTanimi o = kisi(QString::number(i), QStringLiteral("Öğrenci%1").arg(i), QStringLiteral("Işık"),
                               QString::number(10000000000LL + i));
        ogrenciEkle(o);
        // Students 1 and 2 go to the first teacher and student 3 to the second, so two students
        // must still give one message with one attachment.
        koordinatorYap(o, i < 3 ? QStringLiteral("Ali Kaya") : QStringLiteral("Veli Can"));
    }

    devamsizlik_bildirme_formu pencere;
    for (int r = 1; r <= pencere.vaSprOgretmen()->maxRows(); ++r)
        pencere.vaSprOgretmen()->setChecked(r, 1, true);
    QStringList satirlar;
    // This has to come before the print call: the zero timer fires once the modal mail window runs
    // its event loop. The lambda keeps a reference to satirlar, so the list must outlive that
    // window.
    HepsiniGonder(satirlar);
    pencere.BildirimFormuYazdir(true);

    // Veli has no address: no row and no file.
    EXPECT_EQ(satirlar, QStringList{QStringLiteral("Ali Kaya|ali@okul.com.tr|Devamsızlık Bildirme Formu")});
    const QList<QJsonObject> gelen = gelenler();
    // An assertion, because the lines below index gelen[0] and an empty list must end the test
    // here.
    ASSERT_EQ(gelen.size(), 1);
    EXPECT_EQ(gelen[0][u"rcpt_tos"].toArray(), QJsonArray({QStringLiteral("ali@okul.com.tr")}));
    EXPECT_EQ(gelen[0][u"subject"].toString(), QStringLiteral("Devamsızlık Bildirme Formu"));
    const QJsonArray ekler = gelen[0][u"attachments"].toArray();
    ASSERT_EQ(ekler.size(), 1);
    EXPECT_EQ(ekler[0][u"filename"].toString(), QStringLiteral("AliKayaDevamsizlikFormu.PDF"));
    // The attachment arrives as base64 text; decoding it and checking the leading signature shows
    // that a PDF was sent, not what its pages say.
    EXPECT_TRUE(QByteArray::fromBase64(ekler[0][u"data"].toString().toLatin1()).startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(BildirimPdfYolu(QStringLiteral("Veli"), QStringLiteral("Can"))));
}

} // namespace
} // namespace nuvri::test
