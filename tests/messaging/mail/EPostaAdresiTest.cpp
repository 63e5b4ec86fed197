// The address check, the breaking of long lines, the translation of failures and the
// remembered recipients: rules that need no server.
#include "messaging/mail/EPostaAdresi.h"
#include "messaging/mail/EPostaDurumu.h"
#include "messaging/mail/EPostaListesi.h"
#include "messaging/mail/MesajMetni.h"
#include "tests/messaging/EPostaTestOrtami.h"

#include <QFile>

namespace nuvri::test {
namespace {

// Runs whole recipient texts through the check, then looks at the splitting beneath it, which
// explains the results for empty pieces.
TEST(EPostaAdresi, AddressTable)
{
    struct Durum {
        const char16_t* deger;
        bool gecerli;
    };
    // The numeric rows mark the bounds: a first part of 239 passes and 240 fails, a later part of
    // 255 passes and 300 fails. An empty text is valid because it splits into no pieces, while a
    // closing ";" leaves one empty piece, which is not an address.
    const Durum durumlar[] = {
        {u"ogretmen@okul.com.tr", true},
        {u"ogretmen@okul.com.tr;", false},                 // an empty last piece
        {u"a@okul.com.tr;b@okul.org", true},
        {u"a@okul.com.tr; b@OKUL.ORG ", true},             // pieces unchanged, the domain trimmed
        {u"@okul.com.tr", true},                           // the part before "@" is not checked
        {u"a@okul.c", false},                              // last label "C"
        {u"a@okul.om", true},                              // last label "OM"
        {u"a@okul.Com", true},
        {u"a@okul", false},                                // one label
        {u"a@b@okul.com", false},                          // two "@"
        {u"okul.com", false},
        {u"a@239.10.0.1", true},
        {u"a@240.10.0.1", false},
        {u"a@10.300.0.1", false},
        {u"a@10.0.0.255", true},
        {u"a@10.0.0", false},                              // three parts and no top-level domain
        {u"a@10.0.0.x1", false},
        {u"", true},
    };
    for (const Durum& d : durumlar) {
        const QString deger = QString::fromUtf16(d.deger);
        EXPECT_EQ(EPostaAdresleriGecerli(deger, QStringLiteral(";")), d.gecerli) << deger.toStdString();
    }
    EXPECT_EQ(EPostaListesineBol(QStringLiteral(" a@x.com\t;b@\r\ny.com ;"), QStringLiteral(";")),
              QStringList({QStringLiteral("a@x.com"), QStringLiteral("b@y.com"), QString()}));
    EXPECT_TRUE(EPostaListesineBol(QString(), QStringLiteral(";")).isEmpty());
}

TEST(EPostaAdresi, LongLinesAreBrokenAtTheLastBlank)
{
    // 998 characters is the longest line mail allows, not counting the line break.
    const QString x998(998, u'x');
    struct Durum {
        QString metin;
        QString beklenen;
    };
    // Worked lengths: 2500 letters become 998 + 998 + 504. In the 1201 characters with a blank at
    // position 601, the cut falls after that blank and not at 998. A line of 999 ending in CR
    // becomes 998 and 1. Two lines of exactly 998 stay as they are.
    const Durum durumlar[] = {
        {QString(), QString()},
        {QStringLiteral("kısa\rsatır"), QStringLiteral("kısa\rsatır")},
        {QString(2500, u'y'), QString(998, u'y') + QStringLiteral("\r\n") + QString(998, u'y') + QStringLiteral("\r\n")
                                  + QString(504, u'y')},
        // The blank stays at the end of the first piece.
        {QString(600, u'a') + u' ' + QString(600, u'b'), QString(600, u'a') + QStringLiteral(" \r\n") + QString(600, u'b')},
        // CR alone separates the lines of such a text, and the pieces too.
        {x998 + u'x' + u'\r' + QStringLiteral("son"), x998 + QStringLiteral("\rx\rson")},
        {x998 + QStringLiteral("\r\n") + x998, x998 + QStringLiteral("\r\n") + x998},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(MesajMetniHazirla(d.metin), d.beklenen) << d.metin.left(20).toStdString();
}

TEST(EPostaAdresi, FailuresAreTranslatedByTheFirstPhraseFound)
{
    // The text holds two phrases, but the result is one translation; "Error: " and the second
    // phrase are dropped.
    EXPECT_EQ(EPostaHatasiniCevir(QStringLiteral("Error: Invalid Host Name; Too many recipients")),
              QStringLiteral("Geçersiz Sunucu Adı"));
    // Text without a match comes back unchanged, here a phrase in lower case and below a message
    // that is already Turkish, with its line break.
    EXPECT_EQ(EPostaHatasiniCevir(QStringLiteral("too many recipients")), QStringLiteral("too many recipients"));
    EXPECT_EQ(EPostaHatasiniCevir(QStringLiteral("Hatalı E-Posta Adresi !!\r\n")), QStringLiteral("Hatalı E-Posta Adresi !!\r\n"));
    // The phrase is found inside a longer text, and the "x" and "y" around it do not reach the
    // result.
    EXPECT_EQ(EPostaDurumMetni(QStringLiteral("x Transmission Complete... y")), QStringLiteral("Gönderme Tamamlandı..."));
    EXPECT_EQ(EPostaGonderilemediMetni(QStringLiteral("Sending HTML requires MIME encoding")),
              QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\r\n"
                             "HTML Olarak Göndermek İçin MIME Kodlaması Gerekir"));
}

// Uses the mail fixture for its fresh data root, so the remembered list starts out empty.
class EPostaListesiTesti : public EPostaTesti {};

TEST_F(EPostaListesiTesti, RemembersAndRecallsNames)
{
    EXPECT_TRUE(EPostaListesiAdlari().isEmpty());
    EPostaListesineYaz(QStringLiteral("Ayşe Öğretmen"), QStringLiteral("ayse@okul.com.tr"));
    EPostaListesineYaz(QStringLiteral("idare@okul.com.tr"), QStringLiteral("a@x.com;b@y.com"));
    // An entry without an address is not kept, nor is the next one, which has no name. The
    // repeated name after them replaces its address, so five writes leave two names.
    EPostaListesineYaz(QStringLiteral("Boş"), QString());
    EPostaListesineYaz(QString(), QStringLiteral("c@z.com"));
    EPostaListesineYaz(QStringLiteral("Ayşe Öğretmen"), QStringLiteral("ayse.yeni@okul.com.tr"));
    EXPECT_EQ(EPostaListesiAdlari(), QStringList({QStringLiteral("Ayşe Öğretmen"), QStringLiteral("idare@okul.com.tr")}));
    // The lookup ignores case, Turkish letters included. An unknown name gives an empty text, not
    // an error.
    EXPECT_EQ(EPostaListesiAdresi(QStringLiteral("ayşe öğretmen")), QStringLiteral("ayse.yeni@okul.com.tr"));
    EXPECT_EQ(EPostaListesiAdresi(QStringLiteral("idare@okul.com.tr")), QStringLiteral("a@x.com;b@y.com"));
    EXPECT_EQ(EPostaListesiAdresi(QStringLiteral("Yok")), QString());
}

} // namespace
} // namespace nuvri::test
