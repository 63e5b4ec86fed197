// The bulk-upload files: byte for byte against hand-written golden files, listed from two
// schools and written as the window writes them; the marks in each row's own school; the
// refusals and failures that leave no file and no mark.
#include "core/lib/Iso88599.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/bulk/BildirimDosyasi.h"
#include "jobnotice/bulk/BildirimKodlari.h"
#include "jobnotice/bulk/BildirimListesi.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace nuvri::test {
namespace {

using namespace isegiris;

// A test usually takes ticked rows from liste(), wraps them with istek(), calls a writer, and then
// reads the outcome back through dosya() for the bytes and isaret() for the marks in the database.
class BildirimDosyasiTesti : public BildirimTesti {
protected:
    void SetUp() override
    {
        BildirimTesti::SetUp();
        ikiOkulluOrnek();
        // The output has a folder of its own, because ciktiBos() and the file counts take in
        // whatever lies there.
        m_cikti = m_klasor.path() + QStringLiteral("/cikti");
        QDir().mkpath(m_cikti);
    }

    // The listing of both schools, every row ticked, as the clerk leaves it before the file;
    // students notified by an earlier file are listed again.
    QList<BildirimSatiri> liste(bool iseGiris)
    {
        ListeIstegi istek;
        // The golden file test writes several files against one database, so its later listings
        // depend on students marked in earlier rounds still being shown.
        istek.islemGorenleriGoster = true;
        istek.okulNolari = {QStringLiteral("1"), QStringLiteral("3")};
        istek.siniflar = {QStringLiteral("12-A"), QStringLiteral("11-B")};
        istek.iseGiris = iseGiris;
        // September covers the entry dates of the sample (5, 10 and 20) and October its exit dates
        // (15, 31 and 31), so both kinds list three rows.
        istek.baslangic = iseGiris ? QDate(2024, 9, 1) : QDate(2024, 10, 1);
        istek.bitis = iseGiris ? QDate(2024, 9, 30) : QDate(2024, 10, 31);
        QList<BildirimSatiri> satirlar = BildirimOgrencileriniListele(istek).satirlar;
        for (BildirimSatiri& s : satirlar)
            s.setHucre(kolon::Isaret, QStringLiteral("1"));
        return satirlar;
    }

    // The workplace panel as the window fills it from the settings of the user's school.
    static IsyeriBilgileri isyeri(bool isKolu = true)
    {
        // Reads the settings as last loaded, so a test that changes them with ayarYaz has to
        // reload them before calling this.
        const KurumAyarlari& k = kurumAyarlari();
        IsyeriBilgileri i;
        i.unvan = oturum().gOkulAdi;
        i.adres = k.gOkulAdres1 + u' ' + k.gOkulAdres2;
        i.sicilNo = k.gKurumNumarasi.left(21);
        i.araciNo = k.gIsyeriAraciNo;
        i.meslekKodu = k.gMeslekKodu;
        // The setting counts from 1 and the list from 0: a setting of 9 takes the entry at index
        // 8, and 0 would be out of range.
        i.isKolu = isKolu ? IsKoluListesi().at(k.gCsgbIsKolu - 1) : QString();
        i.ogrenimKodu = k.gSgkOgrenimKodu;
        return i;
    }

    DosyaIstegi istek(const QList<BildirimSatiri>& satirlar, bool isKolu = true)
    {
        DosyaIstegi i;
        // The names carry no extension; the writer's files appear as iseGiris.XML and
        // istenCikis.XML.
        i.ayarlar = {m_cikti, QStringLiteral("iseGiris"), QStringLiteral("istenCikis")};
        i.isyeri = isyeri(isKolu);
        i.satirlar = satirlar;
        // A fixed date instead of today's makes the marks predictable: they read back as
        // 2024.11.04.
        i.tarih = QDate(2024, 11, 4);
        return i;
    }

    // A missing file and an empty one both give an empty array.
    QByteArray dosya(const QString& ad) const
    {
        QFile f(m_cikti + u'/' + ad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString isaret(const QString& okul, const QString& no, bool giris)
    {
        // Joins flag and date into one text, with nulls made visible: an unmarked student gives
        // "0|" and one marked on the request's date "1|2024.11.04". The column is trimmed because
        // numbers are stored padded with blanks.
        return deger(okul, giris ? QStringLiteral("SELECT coalesce(Ogr_WebIseGirisVar, 0) || '|' || "
                                                  "coalesce(Ogr_WebIseGirisTarihi, '') FROM OgrenciBilgisi "
                                                  "WHERE trim(Ogr_Numarasi) = ?")
                                 : QStringLiteral("SELECT coalesce(Ogr_WebIstenCikisVar, 0) || '|' || "
                                                  "coalesce(Ogr_WebIstenCikisTarihi, '') FROM OgrenciBilgisi "
                                                  "WHERE trim(Ogr_Numarasi) = ?"),
                     {no})
            .toString();
    }

    // Whether a file of the notifications is in the output folder, finished or not.
    bool ciktiBos() const { return QDir(m_cikti).entryList(QDir::Files | QDir::Hidden).isEmpty(); }

    QString m_cikti;
};

// Parses the file as XML (decoded from its code page) and gives the attributes of its elements.
QStringList xmlOzellikleri(const QByteArray& baytlar, QString* hata)
{
    // The bytes become text first, so the reader need not support the file's encoding itself.
    QXmlStreamReader okuyucu(fromIso88599(baytlar));
    QStringList ozellikler;
    while (!okuyucu.atEnd()) {
        if (okuyucu.readNext() == QXmlStreamReader::StartElement)
            for (const QXmlStreamAttribute& a : okuyucu.attributes())
                ozellikler << a.name().toString() + u'=' + a.value().toString();
    }
    // A parse error ends the loop too, leaving the attributes read up to that point. hata is
    // written only in that case, so the caller passes it in empty.
    if (okuyucu.hasError())
        *hata = okuyucu.errorString();
    return ozellikler;
}

// ogrenimKodu reaches the file through the school's settings row, isKolu through the workplace
// panel; altin names the expected file in the fixture folder.
struct AltinDurum {
    bool iseGiris;
    int ogrenimKodu;
    bool isKolu;
    const char* altin;
};

TEST_F(BildirimDosyasiTesti, FilesMatchTheirGoldenFilesByteForByte)
{
    const AltinDurum durumlar[] = {
        {true, 3, true, "iseGiris_ogrenimli_iskollu.XML"},
        {true, 0, false, "iseGiris_ogrenimsiz_iskolsuz.XML"},
        {false, 3, true, "istenCikis_iskollu.XML"},
        {false, 0, false, "istenCikis_iskolsuz.XML"},
    };
    for (const AltinDurum& d : durumlar) {
        SCOPED_TRACE(d.altin);
        OkulAyari ayar;
        ayar.ogrenimKodu = d.ogrenimKodu;
        ayarYaz(QStringLiteral("1"), ayar);
        // ayarYaz only changed the database; without this reload isyeri() would still use the
        // education code of the previous round.
        SabitBilgileriYukle();
        QList<BildirimSatiri> satirlar = liste(d.iseGiris);
        ASSERT_EQ(satirlar.size(), 3);
        if (!d.iseGiris) {
            // The clerk chose the empty exit reason for Mehmet.
            ASSERT_EQ(satirlar.at(2).hucre(kolon::Adi), QStringLiteral("Mehmet"));
            satirlar[2].setHucre(kolon::IstenCikisNedeni, QString());
        }
        // The previous round left its message, and the count of exactly one below concerns this
        // write alone.
        m_dialoglar.clear();
        const DosyaSonucu sonuc =
            d.iseGiris ? IseGirisDosyasiYaz(istek(satirlar, d.isKolu)) : IstenCikisDosyasiYaz(istek(satirlar, d.isKolu));
        ASSERT_EQ(sonuc.durum, DosyaDurumu::Yazildi) << mesajlar().join(u'\n').toStdString();
        EXPECT_EQ(sonuc.ogrenciSayisi, 3);
        const QByteArray yazilan = dosya(d.iseGiris ? QStringLiteral("iseGiris.XML") : QStringLiteral("istenCikis.XML"));
        const QByteArray beklenen = altinDosya(QString::fromLatin1(d.altin));
        // Without this check a missing golden file could pass as equal to a missing output.
        ASSERT_FALSE(beklenen.isEmpty());
        EXPECT_EQ(yazilan, beklenen) << yazilan.toStdString();

        // The file must also be well-formed by two separate checks, XmlHatasi and Qt's reader, so
        // that a mistake in a golden file does not go unnoticed.
        EXPECT_EQ(XmlHatasi(yazilan), QString());
        QString hata;
        const QStringList ozellikler = xmlOzellikleri(yazilan, &hata);
        EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
        // The reader resolves the escapes, so finding the name exactly as SetUp wrote it shows
        // that quotes, ampersand and Turkish letters survive the round trip.
        EXPECT_TRUE(ozellikler.contains(QStringLiteral("ISYERIUNVAN=Öğretmen \"Ali & Ayşe\" MTAL'si")));
        ASSERT_EQ(m_dialoglar.messages().size(), 1);
        EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Açıklama"));
        EXPECT_EQ(m_dialoglar.lastMessage().message.text,
                  sonuc.yol + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı.\n (Öğrenci Sayısı=3)"));
    }
}

// The unticked rows are still handed over, so the writer itself has to pass over them by their
// tick cell. An empty selection counts as success, with a file and a message that reports zero
// students.
TEST_F(BildirimDosyasiTesti, NoTickedRowGivesTheSixLinesAndMarksNobody)
{
    QList<BildirimSatiri> satirlar = liste(true);
    for (BildirimSatiri& s : satirlar)
        s.setHucre(kolon::Isaret, QStringLiteral("0"));
    const DosyaSonucu sonuc = IseGirisDosyasiYaz(istek(satirlar));
    ASSERT_EQ(sonuc.durum, DosyaDurumu::Yazildi);
    EXPECT_EQ(sonuc.ogrenciSayisi, 0);
    EXPECT_EQ(dosya(QStringLiteral("iseGiris.XML")), altinDosya(QStringLiteral("iseGiris_ogrencisiz.XML")));
    EXPECT_EQ(XmlHatasi(dosya(QStringLiteral("iseGiris.XML"))), QString());
    EXPECT_TRUE(mesajlar().constLast().endsWith(QStringLiteral("(Öğrenci Sayısı=0)")));
    EXPECT_EQ(isaret(QStringLiteral("1"), QStringLiteral("0042"), true), QStringLiteral("0|"));
}

// The listing mixes rows of both schools, so the writer has to update two year databases in one
// run and then return to the user's own.
TEST_F(BildirimDosyasiTesti, MarksLandInEachRowsOwnSchool)
{
    QList<BildirimSatiri> satirlar = liste(false);
    satirlar[2].setHucre(kolon::Isaret, QStringLiteral("0"));  // Mehmet is left out
    ASSERT_EQ(IstenCikisDosyasiYaz(istek(satirlar)).durum, DosyaDurumu::Yazildi);
    EXPECT_EQ(isaret(QStringLiteral("3"), QStringLiteral("7"), false), QStringLiteral("1|2024.11.04"));
    EXPECT_EQ(isaret(QStringLiteral("1"), QStringLiteral("0042"), false), QStringLiteral("1|2024.11.04"));
    EXPECT_EQ(isaret(QStringLiteral("1"), QStringLiteral("0043"), false), QStringLiteral("0|"));
    // Entry and exit marks are separate pairs of columns; an exit file must leave the entry pair
    // alone.
    EXPECT_EQ(isaret(QStringLiteral("1"), QStringLiteral("0042"), true), QStringLiteral("0|")) << "entry not marked";
    // The user's school is the working one again.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    // The session's school number and the open connection are checked separately, since either one
    // could be left on school 3.
    EXPECT_EQ(ogrenciDb().path(), YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025")));
}

// The fault sits in the second row, after a valid one, so the test also shows that nothing is kept
// of the students before it.
TEST_F(BildirimDosyasiTesti, AValueTheFileCannotCarryAtTheSecondStudentLeavesNoFileAndNoMark)
{
    // An older file of the same name stays as it was.
    {
        // The block closes this file before the writer runs, so that its content is on disk by
        // then.
        QFile eski(m_cikti + QStringLiteral("/iseGiris.XML"));
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
    }
    struct Bozuk {
        int kolon;
        QString deger;
        const char* neden;
    };
    // One value for each kind of refusal: the euro sign is absent from ISO-8859-9, U+0001 is a
    // control character, and 31 February is well formed but no real date.
    const Bozuk durumlar[] = {
        {kolon::Adi, QStringLiteral("Ayşe €"), "ISO-8859-9"},
        {kolon::Soyadi, QStringLiteral("Işık\u0001"), "denetim karakteri"},
        {kolon::IseGirisTarihi, QStringLiteral("31.02.2024"), "geçerli bir tarih değil"},
    };
    for (const Bozuk& b : durumlar) {
        SCOPED_TRACE(b.neden);
        QList<BildirimSatiri> satirlar = liste(true);
        // Makes sure the row about to be spoilt is Ayşe's, since the expected message begins with
        // her number.
        ASSERT_EQ(satirlar.at(1).hucre(kolon::OgrenciNo).trimmed(), QStringLiteral("0042"));
        satirlar[1].setHucre(b.kolon, b.deger);
        m_dialoglar.clear();
        const DosyaSonucu sonuc = IseGirisDosyasiYaz(istek(satirlar));
        EXPECT_EQ(sonuc.durum, DosyaDurumu::Reddedildi);
        ASSERT_EQ(m_dialoglar.messages().size(), 1);
        const QString mesaj = m_dialoglar.lastMessage().message.text;
        EXPECT_TRUE(mesaj.startsWith(QStringLiteral("0042 numaralı "))) << mesaj.toStdString();
        // Column numbers start at 1 while the list of headings starts at 0.
        EXPECT_TRUE(mesaj.contains(u'"' + BildirimBasliklari().at(b.kolon - 1) + u'"')) << mesaj.toStdString();
        EXPECT_TRUE(mesaj.contains(QString::fromUtf8(b.neden))) << mesaj.toStdString();
        EXPECT_EQ(dosya(QStringLiteral("iseGiris.XML")), QByteArray("eski"));
        // Hidden files count too, so a temporary file left behind by the refused attempt would
        // raise this above the one old file.
        EXPECT_EQ(QDir(m_cikti).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // School 3's student was valid, yet stays unmarked, because a refusal applies to the file
        // as a whole.
        EXPECT_EQ(isaret(QStringLiteral("3"), QStringLiteral("7"), true), QStringLiteral("0|"));
        EXPECT_EQ(isaret(QStringLiteral("1"), QStringLiteral("0042"), true), QStringLiteral("0|"));
    }
}

// Names as a web page, a PDF or another system's file gives them, in both files. Letters in
// decomposed form ("S" + combining cedilla, "I" + combining dot) were refused for a mark the
// clerk could not see; they are written as the composed letters of ISO-8859-9. An emoji is
// refused for what it is, a character the code page lacks, also where the 11-character cut of
// the TC number falls inside it (its first half was refused as a control character that is not
// there). A C1 control (U+0085, left by text read in the wrong code page) is refused by name.
TEST_F(BildirimDosyasiTesti, DecomposedLettersAreComposedEmojiAndC1AreRefusedByTheirCause)
{
    // This character takes two UTF-16 units in a QString. In the TC number case it follows ten
    // digits, so a cut after 11 units falls between its halves.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Base letters are followed by their combining marks; composed, the text reads ŞİMŞEK ÇÖĞÜŞ.
    const QString ayrikSoyad = QString::fromUtf16(
        u"S\u0327I\u0307MS\u0327EK C\u0327O\u0308G\u0306U\u0308S\u0327");
    const QString sahibi = QStringLiteral("0042 numaralı ");
    const auto baslik = [](int k) { return u'"' + BildirimBasliklari().at(k - 1) + u'"'; };
    const struct {
        const char* ad;
        int kolon;
        QString deger;
        QString red; // what the refusal holds after the owner and the column; empty: written
    } durumlar[] = {
        {"a decomposed surname", kolon::Soyadi, ayrikSoyad, QString()},
        {"a decomposed first name", kolon::Adi, QString::fromUtf16(u"Ays\u0327e"), QString()},
        {"an emoji in a name", kolon::Adi, QStringLiteral("Ayşe") + emoji,
         QStringLiteral("\"%1\" karakteri ISO-8859-9 karakter kümesinde yok.").arg(emoji)},
        {"an emoji across the TC number's 11th character", kolon::TcKimlikNo,
         QStringLiteral("1234567890") + emoji + u'1',
         QStringLiteral("\"%1\" karakteri ISO-8859-9 karakter kümesinde yok.").arg(emoji)},
        {"U+0085 in a surname", kolon::Soyadi, QStringLiteral("Iş\u0085ık"),
         QStringLiteral("XML dosyasında bulunamayan bir denetim karakteri içeriyor.")},
    };
    // The entry and exit files have separate builders, and both have to treat these values alike.
    for (const bool iseGiris : {true, false}) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE(::testing::Message() << iseGiris << " " << d.ad);
            QList<BildirimSatiri> satirlar = liste(iseGiris);
            ASSERT_EQ(satirlar.at(1).hucre(kolon::OgrenciNo).trimmed(), QStringLiteral("0042"));
            satirlar[1].setHucre(d.kolon, d.deger);
            // The builders are called directly, without the step that writes and marks, so the
            // reason for a refusal can be read from the result instead of from a message.
            const XmlIcerigi x = iseGiris ? IseGirisXmlOlustur(satirlar, isyeri())
                                          : IstenCikisXmlOlustur(satirlar, isyeri());
            if (!d.red.isEmpty()) {
                EXPECT_TRUE(x.red.startsWith(sahibi)) << x.red.toStdString();
                EXPECT_TRUE(x.red.contains(baslik(d.kolon) + QStringLiteral(" bilgisi dosyaya "
                                                                           "yazılamaz: ") +
                                           d.red))
                    << x.red.toStdString();
                // A refusal yields no partial content, although the first student's row was valid.
                EXPECT_TRUE(x.baytlar.isEmpty());
                continue;
            }
            ASSERT_TRUE(x.red.isEmpty()) << x.red.toStdString();
            EXPECT_EQ(x.ogrenciSayisi, 3);
            // The expected bytes hold the composed letters: "s" plus a combining cedilla in the
            // first name has to appear as the single byte of "ş".
            const QByteArray yazilan =
                (d.kolon == kolon::Adi ? QByteArray("AD=\"") : QByteArray("SOYAD=\"")) +
                toIso88599(BilesikHarfler(d.deger)) + '"';
            EXPECT_TRUE(x.baytlar.contains(yazilan)) << x.baytlar.toStdString();
            // A combining mark that was replaced instead of composed would leave a question mark
            // behind its base letter.
            EXPECT_FALSE(x.baytlar.contains("S?"));
            EXPECT_EQ(XmlHatasi(x.baytlar), QString());
        }
    }
}

TEST_F(BildirimDosyasiTesti, AFileThatCannotBeWrittenLeavesNoMark)
{
    DosyaIstegi i = istek(liste(true));
    // Neither of these two folder levels exists, and the writer is expected to fail instead of
    // creating them.
    i.ayarlar.klasor = m_cikti + QStringLiteral("/yok/alt");
    const DosyaSonucu sonuc = IseGirisDosyasiYaz(i);
    EXPECT_EQ(sonuc.durum, DosyaDurumu::Yazilamadi);
    EXPECT_TRUE(mesajlar().constLast().contains(QStringLiteral("hiçbir öğrenci işaretlenmedi")));
    EXPECT_TRUE(ciktiBos());
    // The marks depend on the file: had they been set before it was written, these students would
    // count as notified without any file.
    EXPECT_EQ(isaret(QStringLiteral("3"), QStringLiteral("7"), true), QStringLiteral("0|"));
    EXPECT_EQ(isaret(QStringLiteral("1"), QStringLiteral("0042"), true), QStringLiteral("0|"));
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
}

// Marking happens school by school once the file is written. A failure in one school therefore
// neither withdraws the file nor undoes the marks of the other.
TEST_F(BildirimDosyasiTesti, ASchoolWhoseMarksFailKeepsNoneAndIsNamed)
{
    // School 3 refuses every change of its students; school 1 takes its marks.
    sql(QStringLiteral("3"), QStringLiteral("CREATE TRIGGER kilit BEFORE UPDATE ON OgrenciBilgisi "
                                            "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    const DosyaSonucu sonuc = IseGirisDosyasiYaz(istek(liste(true)));
    // The result still says written, because the file is complete; the failure is reported beside
    // it in isaretlenemeyenler.
    ASSERT_EQ(sonuc.durum, DosyaDurumu::Yazildi);
    EXPECT_FALSE(dosya(QStringLiteral("iseGiris.XML")).isEmpty());
    ASSERT_EQ(sonuc.isaretlenemeyenler.size(), 1);
    // The entry begins with the school's number and name, and the reason follows the colon.
    EXPECT_TRUE(sonuc.isaretlenemeyenler.at(0).startsWith(QStringLiteral("3 - CUMHURİYET MTAL: ")));
    EXPECT_TRUE(mesajlar().constLast().contains(QStringLiteral("3 - CUMHURİYET MTAL")));
    EXPECT_EQ(isaret(QStringLiteral("3"), QStringLiteral("7"), true), QStringLiteral("0|"));
    EXPECT_EQ(isaret(QStringLiteral("1"), QStringLiteral("0042"), true), QStringLiteral("1|2024.11.04"));
    EXPECT_EQ(isaret(QStringLiteral("1"), QStringLiteral("0043"), true), QStringLiteral("1|2024.11.04"));
}

// The rows belong to two schools, and lacking the right in either one stops the whole file. The
// right for the user's own school comes from the session, the one for school 3 from that school's
// ProgramHaklari table.
TEST_F(BildirimDosyasiTesti, WithoutTheWriteRightNothingIsWritten)
{
    struct Durum {
        const char* ad;
        bool kendiYetki;
        bool ucuncuYetki;
        const char* okul;
    };
    // Exactly one right is missing in each case, so the number at the start of the message shows
    // which check refused.
    for (const Durum& d : {Durum{"own school", false, true, "1 - "}, Durum{"other school", true, false, "3 - "}}) {
        SCOPED_TRACE(d.ad);
        oturum().gYazmaHakki = d.kendiYetki;
        // Clearing the table leaves the row inserted next as the only one, also in the second
        // round.
        sql(QStringLiteral("3"), QStringLiteral("DELETE FROM ProgramHaklari"));
        sql(QStringLiteral("3"), QStringLiteral("INSERT INTO ProgramHaklari VALUES ('mudur', ?, 1, ?)"),
            {QStringLiteral("SGK İşe Giriş Çıkış İşlemleri"), d.ucuncuYetki});
        m_dialoglar.clear();
        EXPECT_EQ(IseGirisDosyasiYaz(istek(liste(true))).durum, DosyaDurumu::YetkiYok);
        EXPECT_TRUE(mesajlar().constLast().startsWith(QString::fromUtf8(d.okul))) << mesajlar().constLast().toStdString();
        EXPECT_TRUE(mesajlar().constLast().contains(QStringLiteral("Değişiklik yapma yetkiniz yok")));
        EXPECT_TRUE(ciktiBos());
        // School 1 stays unmarked even where only school 3 refused.
        EXPECT_EQ(isaret(QStringLiteral("1"), QStringLiteral("0042"), true), QStringLiteral("0|"));
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    }
}

TEST_F(BildirimDosyasiTesti, EmptyNamesAndTheWindowsChecksAreRefusedBeforeAnyFile)
{
    DosyaIstegi i = istek(liste(false));
    // A name of blanks alone counts as empty.
    i.ayarlar.cikisAdi = QStringLiteral("  ");
    EXPECT_EQ(IstenCikisDosyasiYaz(i).durum, DosyaDurumu::Eksik);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, QStringLiteral("Lütfen Dosya Adını Boş Bırakmayınız."));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_TRUE(ciktiBos());

    // Works on a copy of the panel, so that one field at a time can be spoilt.
    IsyeriBilgileri isyeri = i.isyeri;
    // One digit short of the required 21 and one digit over it.
    for (const QString& sicil : {QString(20, u'1'), QString(22, u'1')}) {
        isyeri.sicilNo = QStringLiteral("  ") + sicil;
        EXPECT_EQ(XmlBilgiKontrolu(isyeri), QStringLiteral("İŞYERİ SİCİL NO 21 Karakter Uzunluğunda Olamalıdır."));
    }
    // Exactly 21 characters pass, which lets the check go on to the occupation code; a single
    // blank there counts as missing.
    isyeri.sicilNo = QString(21, u'1');
    isyeri.meslekKodu = QStringLiteral(" ");
    EXPECT_EQ(XmlBilgiKontrolu(isyeri), QStringLiteral("MESLEK KODU Giriniz."));
    isyeri.meslekKodu = QStringLiteral("9901.02");
    EXPECT_TRUE(XmlBilgiKontrolu(isyeri).isEmpty());
}

TEST_F(BildirimDosyasiTesti, ShownAmountsAndDaysAreReadBackAsNumbers)
{
    // A period's figures as the grid may show them: wage, missing days, missing-day reason.
    struct Durum {
        QString ucret;
        QString eksik;
        QString neden;
        QString beklenen;
    };
    // With a comma present, dots separate thousands: "1.234,50" becomes 1234.50 and "12.345.678,9"
    // becomes 12345678.90. In "0.00" the dot is the decimal point, and an empty wage is written as
    // 0.00. The missing-day count is left out when it is 0 or empty, and of the reason
    // "01-İstirahat" only the code 01 is written.
    const Durum durumlar[] = {
        {QStringLiteral("1.234,50"), QStringLiteral("0"), QString(), QStringLiteral("HAKEDILENUCRET=\"1234.50\"     />")},
        {QString(), QString(), QString(), QStringLiteral("HAKEDILENUCRET=\"0.00\"     />")},
        {QStringLiteral("0.00"), QStringLiteral("3"), QString(), QStringLiteral("HAKEDILENUCRET=\"0.00\"     EKSIKGUNSAYISI=\"3\" />")},
        {QStringLiteral("12.345.678,9"), QStringLiteral("0"), QStringLiteral("01-İstirahat"),
         QStringLiteral("HAKEDILENUCRET=\"12345678.90\"     EKSIKGUNNEDENI=\"01\" />")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ucret.toStdString());
        // The row is listed afresh for each case, so no cell carries over from the one before.
        BildirimSatiri s = liste(false).at(0);
        s.setHucre(kolon::Ucret, d.ucret);
        s.setHucre(kolon::EksikGun, d.eksik);
        s.setHucre(kolon::EksikGunNedeni, d.neden);
        const XmlIcerigi icerik = IstenCikisXmlOlustur({s}, isyeri());
        ASSERT_TRUE(icerik.red.isEmpty()) << icerik.red.toStdString();
        // The expected piece runs up to the closing of the element, so an additional attribute
        // after the wage would fail the match as well.
        const QString metin = fromIso88599(icerik.baytlar);
        EXPECT_TRUE(metin.contains(QStringLiteral("<BULUNDUGUMUZDONEM  BELGETURU=\"42\"   ") + d.beklenen))
            << metin.toStdString();
    }
    BildirimSatiri s = liste(false).at(0);
    // Text that is no number is refused, not written as zero; this time the cell is the previous
    // period's wage, so that column is checked too.
    s.setHucre(kolon::OncekiUcret, QStringLiteral("bin lira"));
    EXPECT_TRUE(IstenCikisXmlOlustur({s}, isyeri()).red.contains(QStringLiteral("geçerli bir tutar değil")));
}

}  // namespace
}  // namespace nuvri::test
