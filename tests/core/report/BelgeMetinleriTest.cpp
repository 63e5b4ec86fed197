// The wording files of the documents: what is read (encodings, notes, paragraphs) and what
// is refused with its line, and the layouts under reports/: none prints a bracketed
// instruction, and every layout with slots belongs to a family of documents.
#include "core/lib/Cp1254.h"
#include "core/report/BelgeMetinleri.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/TextSlots.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The reader tests feed byte arrays to BelgeMetinleriniOku with the names below as its whole
// vocabulary. One compares the texts found and the names left over, the other looks for a fragment
// of the error that names the line. The layout tests walk the XML files on disk through
// duzenDosyalari, first as raw text, then loaded and matched against the table of families. The
// order of the names matters: missing ones are expected back in this order.
const QStringList kYerler{QStringLiteral("MADDE 1"), QStringLiteral("MADDE 2"), QStringLiteral("VELİ İZNİ")};

TEST(BelgeMetinleri, OkunanDosyalar)
{
    // Note lines vanish even between paragraphs, the indent of a continued line survives, and "[
    // madde  2 ]" matches MADDE 2 despite case and blanks. MADDE 2 has no text, so it is found
    // with an empty one and is not reported as missing.
    const QByteArray utf8 =
        QStringLiteral("# Sözleşme maddelerinin metni\r\n"
                       "[MADDE 1]\r\n"
                       "(1) Öğrenci işletmede\r\n"
                       "    mesleki eğitim görür.\r\n"
                       "# bu satır basılmaz\r\n"
                       "\r\n"
                       "(2) **Ücret** ödenir.\r\n"
                       "\r\n"
                       "[ madde  2 ]\r\n"
                       "\r\n"
                       "[VELİ İZNİ]\r\n"
                       "Velinin el yazısıyla: \"İzin veriyorum.\"\r\n")
            .toUtf8();
    // Without a mark the encoding must be told from the bytes: here "Öğ" is D6 F0, which is no
    // valid UTF-8 sequence.
    const QByteArray cp1254 = toCp1254(QStringLiteral("[MADDE 1]\nÖğrenci şu işletmede çalışır.\n"));
    QByteArray utf16("\xFF\xFE");
    const QString utf16Metni = QStringLiteral("[VELİ İZNİ]\nİzin veriyorum.\n");
    // Copies the code units in the host's byte order, two bytes each, which agrees with the FF FE
    // mark on a little-endian machine.
    utf16.append(reinterpret_cast<const char*>(utf16Metni.utf16()), utf16Metni.size() * 2);
    const struct {
        const char* ad;
        QByteArray dosya;
        QHash<QString, QString> metinler;
        QStringList eksik;
    } durumlar[] = {
        {"UTF-8, CR LF, notlar, paragraflar", utf8,
         {{QStringLiteral("MADDE 1"),
           QStringLiteral("(1) Öğrenci işletmede\n    mesleki eğitim görür.\n\n(2) **Ücret** ödenir.")},
          {QStringLiteral("MADDE 2"), QString()},
          {QStringLiteral("VELİ İZNİ"), QStringLiteral("Velinin el yazısıyla: \"İzin veriyorum.\"")}},
         {}},
        {"UTF-8 imli", QByteArray("\xEF\xBB\xBF") + "[MADDE 2]\nMetin.\n",
         {{QStringLiteral("MADDE 2"), QStringLiteral("Metin.")}},
         {QStringLiteral("MADDE 1"), QStringLiteral("VELİ İZNİ")}},
        {"Windows-1254", cp1254, {{QStringLiteral("MADDE 1"), QStringLiteral("Öğrenci şu işletmede çalışır.")}},
         {QStringLiteral("MADDE 2"), QStringLiteral("VELİ İZNİ")}},
        {"UTF-16", utf16, {{QStringLiteral("VELİ İZNİ"), QStringLiteral("İzin veriyorum.")}},
         {QStringLiteral("MADDE 1"), QStringLiteral("MADDE 2")}},
        {"boş dosya", QByteArray(), {}, kYerler},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString hata;
        const auto okunan = BelgeMetinleriniOku(d.dosya, kYerler, &hata);
        // Stops here on a refusal, since the lines below dereference the optional.
        ASSERT_TRUE(okunan.has_value()) << hata.toStdString();
        EXPECT_EQ(okunan->metinler, d.metinler);
        EXPECT_EQ(okunan->eksikYerler, d.eksik);
    }
}

TEST(BelgeMetinleri, ReddedilenDosyalarSatiriniSoyler)
{
    const QByteArray bozukUtf8 = QStringLiteral("[MADDE 1]\nÖğrenci işletmede\n").toUtf8() + "\xFE" + "ans\n";
    const struct {
        const char* ad;
        QByteArray dosya;
        const char* hata;
    } durumlar[] = {
        {"UTF-8 ile bozuk satır", bozukUtf8, "3. satır bozuk"},
        {"kapanmayan ad", QByteArray("[MADDE 1]\nMetin\n[MADDE 2\nMetin\n"), "3. satırdaki \"[MADDE 2\""},
        {"bilinmeyen yer", QByteArray("[MADDE 1]\n\n[MADE 2]\nMetin\n"), "3. satırdaki [MADE 2] adında bir yer"},
        {"iki kez", QByteArray("[MADDE 1]\nA\n[MADDE 2]\n[madde 1]\nB\n"), "[MADDE 1] iki kez yazılmış: 1. ve 4."},
        {"adsız metin", QByteArray("# not\n\nMetin\n[MADDE 1]\n"), "3. satırdaki yazı bir [yer adı]"},
        {"denetim karakteri", QByteArray("[MADDE 1]\nA\0B\n", 14), "2. satırda okunamayan"},
        {"Windows-1254'te olmayan bayt", QByteArray("[MADDE 1]\nA\x81\n"), "2. satırda okunamayan"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QString hata;
        EXPECT_FALSE(BelgeMetinleriniOku(d.dosya, kYerler, &hata).has_value());
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.hata))) << hata.toStdString();
    }
}

// The layout files of the program, with their text.
QList<std::pair<QString, QString>> duzenDosyalari()
{
    QList<std::pair<QString, QString>> dosyalar;
    QDirIterator it(sourceDir() + QStringLiteral("/reports"), {QStringLiteral("*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // EXPECT and not ASSERT, because ASSERT cannot return from a function with a result; a
        // file that fails to open is listed with empty text.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        dosyalar.append({f.fileName(), QString::fromUtf8(f.readAll())});
    }
    return dosyalar;
}

TEST(BelgeMetinleri, HicbirDuzenKoseliParantezliTalimatBasmaz)
{
    const auto dosyalar = duzenDosyalari();
    // Keeps a wrong source folder from passing with an empty loop.
    ASSERT_GT(dosyalar.size(), 150);
    const QRegularExpression koseli(QStringLiteral("\\[[^\\]\\n]*\\]"));
    for (const auto& [yol, icerik] : dosyalar) {
        QString metin = icerik;
        // The CDATA markers hold brackets themselves: "<![CDATA[abc]]>" would be caught as
        // "[CDATA[abc]".
        metin.remove(QStringLiteral("<![CDATA[")).remove(QStringLiteral("]]>"));
        for (auto m = koseli.globalMatch(metin); m.hasNext();) {
            const QString bulunan = m.next().captured(0);
            EXPECT_TRUE(bulunan == QLatin1String("[Page]") || bulunan == QLatin1String("[Pages]"))
                << QFileInfo(yol).fileName().toStdString() << ": " << bulunan.toStdString();
        }
    }
}

TEST(BelgeMetinleri, YerleriOlanHerDuzenBirAileninDir)
{
    // Keys are "folder/name" without the extension, built the same way from the table and from the
    // path.
    QHash<QString, QString> aileler;  // layout -> the family that lists it
    for (const BelgeMetniAilesi& a : BelgeMetniAileleri()) {
        EXPECT_FALSE(a.konu.isEmpty());
        for (const QString& d : a.duzenler)
            aileler.insert(a.klasor + u'/' + d, a.ad);
    }
    int yerli = 0;
    for (const auto& [yol, icerik] : duzenDosyalari()) {
        const QFileInfo bilgi(yol);
        const QString anahtar = bilgi.dir().dirName() + u'/' + bilgi.completeBaseName();
        SCOPED_TRACE(anahtar.toStdString());
        const report::Layout duzen = report::loadLayout(yol);
        const QStringList yerler = report::textSlotNames(duzen);
        // A layout with neither slots nor a family must not be listed by one either.
        if (yerler.isEmpty() && duzen.textFamily().isEmpty()) {
            EXPECT_FALSE(aileler.contains(anahtar));
            continue;
        }
        ++yerli;
        EXPECT_FALSE(yerler.isEmpty());
        // An unlisted layout gives an empty string here, which differs from the family it names.
        EXPECT_EQ(aileler.value(anahtar), duzen.textFamily());
        EXPECT_NE(BelgeMetniAilesiBul(duzen.textFamily()), nullptr);
    }
    // A listed layout with no file on disk would leave the count short.
    EXPECT_EQ(yerli, aileler.size());
}

}  // namespace
}  // namespace nuvri::test
