// The workplace rename and delete cascades: which tables follow the name, the refusals, and
// that a failure in the middle leaves every table as it was.
#include "tests/settings/workplaces/IsletmeTestVerisi.h"

#include "core/lib/EskiAdDenetimi.h"
#include "core/lib/TextHelpers.h"
#include "core/schema/IsletmeAdiDegistir.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "settings/workplaces/IsletmeKayitDugmeleri.h"
#include "tests/core/schema/VeritabaniDokumu.h"

#include <gtest/gtest.h>

namespace nuvri::test::isletme {
namespace {

// Runs the rename and the delete of a workplace against a filled database and compares what is
// stored before and after. The usual pattern is to take a dump, queue the answers for the fake
// dialog, call one step and then check its result, the messages shown and the dump. The steps are
// tested at several depths: the window's functions that ask and tell, the logic that returns its
// message, and the schema function that changes the tables. Answers have to be queued before the
// call, because the questions are asked inside it.
const QString kEski = QStringLiteral("Öz Şahin'in Yeri");
const QString kYeni = QStringLiteral("Öz Şahin'in Yeni Yeri");

// One place where a workplace name is stored, as table, column and expected row count, so that one
// loop can check many tables. The names are plain char pointers to keep the tables constexpr; the
// loops turn them into QString.
struct AdSutunu {
    const char* tablo;
    const char* sutun;
    int satir;  // rows of the workplace in the fixture
};

// The columns the cascades change, and those that keep the name they were written with.
constexpr AdSutunu kDegisenler[] = {
    {"OgrenciBilgisi", "Ogr_calistigi_isyerinin_adi", 2}, {"Ogrenci_Sayilari", "Ogr_Isletme_Adi", 1},
    {"EvrakTakibi", "Isletme_Adi", 1},                   {"Koord_GorevGiris_Cizelgesi", "KG_Isletme_Adi", 1},
    {"isletme_Bilgisi", "K_Adi", 1},
};
// These rows are records of what was true when they were written, so neither a rename nor a delete
// touches them. The OgrenciKatkiPaylari row comes from katkiPayiAlmis(); a test that loops over
// this table has to call that first, or the count is 0 instead of 1.
constexpr AdSutunu kKalanlar[] = {
    {"Ogrenci_SGK", "ISLETME_ADI", 1},
    {"Ogrenci_OncekiIsyerleri", "ISLETME_ADI", 1},
    {"OgrenciKatkiPaylari", "IsletmeAdi", 1},
};

// Holds one workplace, kEski, with rows in the tables that carry its name, next to a second
// workplace with a student of its own. The second one shows whether a cascade reaches too far.
class IsletmeKaskadTesti : public IsletmeTesti {
protected:
    void SetUp() override
    {
        IsletmeTesti::SetUp();
        adTasiyanSatirlar(kEski);
        isletmeEkle(QStringLiteral("Başka İşletme"));
        ogrenciEkle(QStringLiteral("0200"), QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("Başka İşletme"));
        // A student whose text differs from the name by a trailing blank is not this workplace's.
        ogrenciEkle(QStringLiteral("0201"), QStringLiteral("Ece"), QStringLiteral("Su"), kEski + QStringLiteral(" "));
    }

    // Stores a contribution row of a student for kEski, which makes the delete refuse. It's left
    // out of SetUp because the tests that expect a delete to succeed couldn't run with it.
    void katkiPayiAlmis()
    {
        ogrenciDb().execute(QStringLiteral("INSERT INTO OgrenciKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi, TCKimlikNo) "
                                           "VALUES (2024, 10, ?, '12345678901')"),
                            {kEski});
    }

    // The tracked forms' name column as an older file held it, 50 characters, before its upgrade.
    void evrakAdiSutunuDar()
    {
        // Starts from the column's present definition and changes the size alone, so its other
        // properties stay as they are.
        db::FieldDef f = *ogrenciDb().field(QStringLiteral("EvrakTakibi"), QStringLiteral("Isletme_Adi"));
        f.size = 50;
        ogrenciDb().alterField(QStringLiteral("EvrakTakibi"), QStringLiteral("Isletme_Adi"), f);
    }

    // Makes the cascade fail at the duty table. SQLite runs a trigger once for each affected row,
    // so the failure needs a duty row that carries the name. RAISE(ABORT) takes back the failing
    // statement but leaves the transaction open, so changes made by earlier statements vanish only
    // if the code under test rolls back.
    void hataEnjekteEt(const char* olay)
    {
        ogrenciDb().execute(QStringLiteral("CREATE TRIGGER hata_enjekte BEFORE ") + QString::fromLatin1(olay) +
                            QStringLiteral(" ON Koord_GorevGiris_Cizelgesi BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    }
};

TEST_F(IsletmeKaskadTesti, AdDegisikligiAdTasiyanTablolaraGecerKayitlarEskiAdlaKalir)
{
    katkiPayiAlmis();
    ASSERT_TRUE(IsletmeAdiDegistir(kEski, kYeni));
    // Both counts matter: the new name has to appear in as many rows as the old one had, and no
    // row may keep the old one.
    for (const AdSutunu& s : kDegisenler) {
        SCOPED_TRACE(s.tablo);
        EXPECT_EQ(sayi(QString::fromLatin1(s.tablo), QString::fromLatin1(s.sutun), kYeni), s.satir);
        EXPECT_EQ(sayi(QString::fromLatin1(s.tablo), QString::fromLatin1(s.sutun), kEski), 0);
    }
    for (const AdSutunu& s : kKalanlar) {
        SCOPED_TRACE(s.tablo);
        EXPECT_EQ(sayi(QString::fromLatin1(s.tablo), QString::fromLatin1(s.sutun), kEski), s.satir);
        EXPECT_EQ(sayi(QString::fromLatin1(s.tablo), QString::fromLatin1(s.sutun), kYeni), 0);
    }
    // This contribution table is kept in kurumDb(), not in the year's student database, and its
    // row keeps the old name as well.
    EXPECT_EQ(sayi(QStringLiteral("IsletmeKatkiPaylari"), QStringLiteral("IsletmeAdi"), kEski, true), 1);
    // The match is exact: the student whose text ends in a blank keeps it, so that row isn't taken
    // for one of kEski's.
    EXPECT_EQ(sayi(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_calistigi_isyerinin_adi"),
                   kEski + QStringLiteral(" ")),
              1);
    EXPECT_EQ(sayi(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_calistigi_isyerinin_adi"),
                   QStringLiteral("Başka İşletme")),
              1);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

TEST_F(IsletmeKaskadTesti, OnaylananDegisiklikTemizAdlaYapilirVazgecilinceHicbirSeyDegismez)
{
    const QStringList once = dokum();
    m_diyalog.queueAnswer(ui::Answer::No);
    QString yeniAd;
    EXPECT_EQ(IsletmeAdiDegistirTamam(kEski, kYeni, &yeniAd), AdDegistirmeSonucu::Vazgecildi);
    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    const ui::Message& soru = m_diyalog.lastMessage().message;
    EXPECT_EQ(soru.text, QStringLiteral("İşletme Adı Değiştirilecektir.\r\n\r\n"
                                        "Yeni Bilgi, Eskisinin Geçtiği Tüm Yerlere Atanacaktır.\r\n\r\n\r\n"
                                        "Değiştirmek İstediğinize Emin misiniz?"));
    EXPECT_EQ(soru.title, QStringLiteral("İŞLETME ADI DEĞİŞTİRME"));
    EXPECT_EQ(soru.buttons, ui::Buttons::YesNo);
    // The second button is No, so confirming the question without choosing leaves the name alone.
    EXPECT_EQ(soru.defaultButton, 2);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    // The typed name has blanks at both ends and runs of blanks inside. It's stored with single
    // blanks, and the same cleaned text comes back through yeniAd, so the caller can go on with
    // the name that is in the tables.
    EXPECT_EQ(IsletmeAdiDegistirTamam(kEski, QStringLiteral("  Öz   Şahin'in  Yeni Yeri "), &yeniAd),
              AdDegistirmeSonucu::Degisti);
    EXPECT_EQ(yeniAd, kYeni);
    EXPECT_EQ(sayi(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"), kYeni), 1);
    EXPECT_EQ(sayi(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_calistigi_isyerinin_adi"), kYeni), 2);
}

TEST_F(IsletmeKaskadTesti, AyniAdaDegistirmeHicbirSeyDegistirmez)
{
    const QStringList once = dokum();
    m_diyalog.queueAnswer(ui::Answer::Yes);
    // Renaming to the same name counts as done, not as a duplicate of itself. The null pointer
    // shows that a caller may leave out the cleaned name.
    EXPECT_EQ(IsletmeAdiDegistirTamam(kEski, kEski, nullptr), AdDegistirmeSonucu::Degisti);
    EXPECT_EQ(dokum(), once);
}

TEST_F(IsletmeKaskadTesti, BosYeniAdReddedilir)
{
    const QStringList once = dokum();
    // Blanks and a double quote are all cleaned away, so this input counts as empty. No answer is
    // queued: the one message is the refusal, not the question.
    EXPECT_EQ(IsletmeAdiDegistirTamam(kEski, QStringLiteral("  \"  "), nullptr), AdDegistirmeSonucu::AdBos);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_EQ(m_diyalog.lastMessage().message.text, QStringLiteral("Ad Sahası Boş Geçilemez!"));
    EXPECT_EQ(dokum(), once);
}

TEST_F(IsletmeKaskadTesti, BosVeyaKayitsizEskiAdHerAdimdaReddedilir)
{
    // A stored workplace without a name, and a student, counts and a duty row without one: a
    // rename from the empty name would have given the new name to every one of them.
    isletmeEkle(QStringLiteral(""));
    ogrenciEkle(QStringLiteral("0300"), QStringLiteral("Deniz"), QStringLiteral("Ak"),
                QStringLiteral(""));
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO Ogrenci_Sayilari (Ogr_Isletme_Adi, Ogr_Bolum_Adi, Ogr_Sayi) "
                       "VALUES ('', 'Bilişim', 1)"));
    ogrenciDb().execute(
        QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi) "
                       "VALUES ('Mehmet', 'Yılmaz', '')"));
    // Taken after the nameless rows are stored, so the comparison in the loop would show a rename
    // that had caught them.
    const QString once = veritabaniDokumu(ogrenciDb());
    for (const QString& eski :
         {QString(), QStringLiteral("  "), QStringLiteral("Olmayan İşletme")}) {
        SCOPED_TRACE(eski.toStdString());
        // Null and blank names count as empty, while a name with text but no record counts as
        // unregistered; each has its own message.
        const EskiAdDurumu durum =
            eski.trimmed().isEmpty() ? EskiAdDurumu::Bos : EskiAdDurumu::Kayitsiz;
        const QString metin = EskiAdRedMetni(durum, eski);

        // The same refusal is expected at each depth, from the check, the logic, the cascade and
        // the window. A guard in one of them isn't enough, since each can be called without the
        // one above it.
        const AdDegisikligi denetim = YeniIsletmeAdiniDenetle(eski, kYeni);
        EXPECT_EQ(denetim.sonuc, AdDegistirmeSonucu::EskiAdYok);
        EXPECT_EQ(denetim.mesaj.text, metin);
        const AdDegisikligi degisim = IsletmeAdiniDegistir(eski, kYeni);
        EXPECT_EQ(degisim.sonuc, AdDegistirmeSonucu::EskiAdYok);
        EXPECT_EQ(degisim.mesaj.text, metin);
        // The cascade returns no result to inspect, so the refusal arrives as an exception.
        // Reaching the line after the call means it ran, and that has to fail the test.
        try {
            schema::IsletmeAdiniTablolardaDegistir(ogrenciDb(), eski, kYeni);
            ADD_FAILURE() << "the cascade ran";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::NotFound);
            EXPECT_EQ(e.message(), metin);
        }
        // The window's step asks nothing and tells the refusal.
        const qsizetype mesajlar = m_diyalog.messages().size();
        EXPECT_EQ(IsletmeAdiDegistirTamam(eski, kYeni, nullptr), AdDegistirmeSonucu::EskiAdYok);
        ASSERT_EQ(m_diyalog.messages().size(), mesajlar + 1);
        EXPECT_EQ(m_diyalog.lastMessage().message.text, metin);
        EXPECT_EQ(veritabaniDokumu(ogrenciDb()), once);
    }
}

TEST_F(IsletmeKaskadTesti, BaskaIsletmeninAdinaVeSigmayanAdaDegisiklikSorulmadanReddedilir)
{
    // Narrowed before the dump is taken, so that the dump describes the state the refusals have to
    // preserve.
    evrakAdiSutunuDar();
    const QStringList once = dokum();
    // One refused name with the title and a part of the text that its message has to show.
    struct Durum {
        QString yeniAd;
        QString baslik;
        QString metinParcasi;
    };
    // The first two differ from "Başka İşletme" in case and blanks alone and still count as
    // duplicates, with Turkish İ and i matched. A name of 51 characters is within the general
    // limit of 150 but one over the 50 of the narrowed column, so its message names that column. A
    // name of 151 breaks both limits and has to be told the general one.
    const Durum durumlar[] = {
        {QStringLiteral("başka işletme"), QStringLiteral("Mükerrer Kayıt"), QStringLiteral("başka bir işletme var")},
        {QStringLiteral("BAŞKA  İŞLETME"), QStringLiteral("Mükerrer Kayıt"), QStringLiteral("başka bir işletme var")},
        // The workplace has a tracked form, whose name column is the narrowest in an older file.
        {QString(51, QChar(u'Ö')), QStringLiteral("İşletme Adı Uzun"),
         QStringLiteral("EvrakTakibi tablosunun Isletme_Adi alanı en fazla 50 karakter alır; yeni ad 51 karakter")},
        {QString(151, QChar(u'Ö')), QStringLiteral("İşletme Adı Uzun"), QStringLiteral("en fazla 150 karakter")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yeniAd.toStdString());
        // Cleared in each round, so that exactly one message can be expected for each name.
        m_diyalog.clear();
        EXPECT_EQ(IsletmeAdiDegistirTamam(kEski, d.yeniAd, nullptr), AdDegistirmeSonucu::Reddedildi);
        ASSERT_EQ(m_diyalog.messages().size(), 1);  // refused before the confirmation question
        EXPECT_EQ(m_diyalog.lastMessage().message.title, d.baslik);
        EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(d.metinParcasi));
        EXPECT_EQ(dokum(), once);
        // The cascade itself refuses as well, whoever calls it.
        m_diyalog.clear();
        EXPECT_FALSE(IsletmeAdiDegistir(kEski, TemizleMetin(d.yeniAd)));
        EXPECT_EQ(dokum(), once);
    }
}

TEST_F(IsletmeKaskadTesti, SadeceHarfBuyuklugunuDegistirmekMukerrerSayilmaz)
{
    // The new name equals the old one when case is ignored, so the duplicate check has to leave
    // out the workplace's own row. The tables must still be rewritten, as the exact counts below
    // show.
    ASSERT_TRUE(IsletmeAdiDegistir(kEski, QStringLiteral("ÖZ ŞAHİN'İN YERİ")));
    EXPECT_EQ(sayi(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"), QStringLiteral("ÖZ ŞAHİN'İN YERİ")), 1);
    EXPECT_EQ(sayi(QStringLiteral("EvrakTakibi"), QStringLiteral("Isletme_Adi"), QStringLiteral("ÖZ ŞAHİN'İN YERİ")), 1);
}

TEST_F(IsletmeKaskadTesti, OrtadaBozulanDegisiklikHerTabloyuOncekiHalindeBirakir)
{
    // From here on an update of a duty row fails. The trigger is in place before the dump, so both
    // dumps are taken under the same conditions.
    hataEnjekteEt("UPDATE");
    const QStringList once = dokum();
    EXPECT_FALSE(IsletmeAdiDegistir(kEski, kYeni));
    EXPECT_EQ(dokum(), once);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(QStringLiteral("İşletme adı değişikliği yapılamadı")));
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("Hiçbir kayıt değiştirilmedi.")));
    // Depth 0 proves that the failed rename closed its transaction; an open one would swallow the
    // writes that follow it.
    EXPECT_EQ(ogrenciDb().transactionDepth(), 0);
}

TEST_F(IsletmeKaskadTesti, OrtadaBozulanSilmeHerTabloyuOncekiHalindeBirakir)
{
    // The duty rows are cleared and one is written for kEski, so the trigger is sure to meet a row
    // that the delete touches. This has to come before hataEnjekteEt, because the trigger would
    // abort this DELETE too.
    ogrenciDb().execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi"));
    ogrenciDb().execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi) "
                                       "VALUES ('Mehmet', 'Yılmaz', ?)"),
                        {kEski});
    hataEnjekteEt("DELETE");
    const QStringList once = dokum();
    // One answer is for the question about the contribution account, the other for the delete
    // itself; the failure comes after both.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(IsletmeSil(kEski));
    EXPECT_EQ(dokum(), once);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.contains(QStringLiteral("Hiçbir kayıt değiştirilmedi.")));
}

TEST_F(IsletmeKaskadTesti, YazmaHakkiYoksaAdDegisikligiVeSilmeReddedilir)
{
    // Takes away the right to write for the session. No answers are queued, since each call has to
    // refuse before it asks anything.
    oturum().gYazmaHakki = false;
    const QStringList once = dokum();
    EXPECT_EQ(IsletmeAdiDegistirTamam(kEski, kYeni, nullptr), AdDegistirmeSonucu::YetkiYok);
    EXPECT_FALSE(IsletmeAdiDegistir(kEski, kYeni));
    EXPECT_FALSE(IsletmeSil(kEski));
    EXPECT_EQ(dokum(), once);
    // Three calls give three messages, so each entry point tells its refusal once.
    ASSERT_EQ(m_diyalog.messages().size(), 3);
    for (const auto& m : m_diyalog.messages())
        EXPECT_EQ(m.message.text, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
}

TEST_F(IsletmeKaskadTesti, BuYilKatkiPayiAlmisIsletmeSilinemez)
{
    katkiPayiAlmis();
    const QStringList once = dokum();
    // Both questions are answered with Yes, so what stops the delete is the contribution row and
    // not the user. The check on its own still finds the workplace deletable, as the logic test
    // further down shows; the refusal comes from the delete step.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(IsletmeSil(kEski));
    EXPECT_EQ(dokum(), once);
    EXPECT_EQ(m_diyalog.lastMessage().message.text,
              QStringLiteral("Bu İşletme, Bu Kurum İçin, Devlet Katki Payı Almış. Bu Yüzden İptal Edemezsiniz."));
}

TEST_F(IsletmeKaskadTesti, KurumBordrosundakiIsletmeEkSorudanSonraSilinir)
{
    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    // The name is passed with a blank at each end and still finds the workplace; the question
    // below shows it without them.
    ASSERT_TRUE(IsletmeSil(QStringLiteral(" ") + kEski + QStringLiteral(" ")));

    ASSERT_EQ(m_diyalog.messages().size(), 2);
    // The question about the contribution account comes first because the institution's database
    // has a row for this workplace; the general question follows.
    const ui::Message& ek = m_diyalog.messages().at(0).message;
    EXPECT_EQ(ek.text, QStringLiteral("İşletmenin Katkı Payı Hesabı Var.\r\n\r\nSilmek İstediğinize Emin misiniz?"));
    EXPECT_EQ(ek.title, QStringLiteral("İŞLETME KAYIT İPTALİ"));
    EXPECT_EQ(ek.defaultButton, 2);
    EXPECT_EQ(m_diyalog.messages().at(1).message.text, kEski + QStringLiteral("\r\n\r\nSilmek İstediğinize Emin misiniz?"));

    // Students outlive their workplace: the two rows stay and their workplace becomes empty.
    EXPECT_EQ(sayi(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_calistigi_isyerinin_adi"), QString()), 2);
    for (const AdSutunu& s : kDegisenler) {
        SCOPED_TRACE(s.tablo);
        EXPECT_EQ(sayi(QString::fromLatin1(s.tablo), QString::fromLatin1(s.sutun), kEski), 0);
    }
    // The insurance, earlier workplace and institution contribution rows keep the name even though
    // the workplace is gone.
    EXPECT_EQ(sayi(QStringLiteral("Ogrenci_SGK"), QStringLiteral("ISLETME_ADI"), kEski), 1);
    EXPECT_EQ(sayi(QStringLiteral("Ogrenci_OncekiIsyerleri"), QStringLiteral("ISLETME_ADI"), kEski), 1);
    EXPECT_EQ(sayi(QStringLiteral("IsletmeKatkiPaylari"), QStringLiteral("IsletmeAdi"), kEski, true), 1);
    EXPECT_EQ(sayi(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"), QStringLiteral("Başka İşletme")), 1);
    EXPECT_EQ(sayi(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_calistigi_isyerinin_adi"),
                   kEski + QStringLiteral(" ")),
              1);
}

TEST_F(IsletmeKaskadTesti, SilmeSorularindanBirineHayirDenirseHicbirSeyDegismez)
{
    // The counter says which question gets the No. With 0 the first one does and a single message
    // is shown; with 1 the first gets Yes, the second No, and two are shown. A No therefore ends
    // the delete without asking further.
    for (int hayir = 0; hayir < 2; ++hayir) {
        SCOPED_TRACE(hayir);
        m_diyalog.clear();
        const QStringList once = dokum();
        if (hayir == 1)
            m_diyalog.queueAnswer(ui::Answer::Yes);
        m_diyalog.queueAnswer(ui::Answer::No);
        EXPECT_FALSE(IsletmeSil(kEski));
        EXPECT_EQ(dokum(), once);
        EXPECT_EQ(m_diyalog.messages().size(), hayir + 1);
    }
}

// Workplaces come with long names from the student record and the imports: a name that K_Adi
// holds is created, listed, renamed and deleted; only a row that the rename would have to cut
// stops it, and the message names that column.
TEST_F(IsletmeKaskadTesti, UzunAdliIsletmeKaydedilirListelenirDegisirSilinir)
{
    // Both names have 120 characters, 1 + 119 and 1 + 118 + 1, with Turkish letters at the edges.
    // That is above the 50 of an older form column and below the general limit of 150.
    const QString uzun = QStringLiteral("Ç") + QString(119, QChar(u'a'));
    const QString uzunYeni = QStringLiteral("Ç") + QString(118, QChar(u'b')) + QStringLiteral("ş");
    ASSERT_EQ(uzun.size(), 120);
    IsletmeEkrani e;
    e.ad = uzun;
    ASSERT_EQ(IsletmeKaydet(e, true), IsletmeKayitSonucu::Kaydedildi);
    ogrenciEkle(QStringLiteral("0300"), QStringLiteral("Nur"), QStringLiteral("Ak"), uzun);
    // The list is asked for by first letter. The other workplaces begin with Ö and B, so a single
    // entry has to be the new one.
    ASSERT_EQ(IsletmeListesi(QStringLiteral("Ç"), false).size(), 1);
    EXPECT_EQ(IsletmeListesi(QStringLiteral("Ç"), false).front().ad, uzun);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    ASSERT_EQ(IsletmeAdiDegistirTamam(uzun, uzunYeni, nullptr), AdDegistirmeSonucu::Degisti);
    EXPECT_EQ(IsletmeListesi(QStringLiteral("Ç"), false).front().ad, uzunYeni);
    EXPECT_EQ(sayi(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_calistigi_isyerinin_adi"), uzunYeni), 1);

    // A tracked form of the workplace takes the long name with it.
    ogrenciDb().execute(QStringLiteral("INSERT INTO EvrakTakibi (Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, "
                                       "Ogretmen_Soyadi, Isletme_Adi) VALUES ('0110000002', '01', 'Form', 'Mehmet', "
                                       "'Yılmaz', ?)"),
                        {uzunYeni});
    // The form column hasn't been narrowed yet, so it takes all 120 characters and the rename back
    // to the first name succeeds.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    ASSERT_EQ(IsletmeAdiDegistirTamam(uzunYeni, uzun, nullptr), AdDegistirmeSonucu::Degisti);
    EXPECT_EQ(sayi(QStringLiteral("EvrakTakibi"), QStringLiteral("Isletme_Adi"), uzun), 1);

    // In an older file the tracked forms keep the name in 50 characters: a long new name would
    // have to be cut there, so the rename is refused and nothing changes.
    ogrenciDb().execute(QStringLiteral("UPDATE EvrakTakibi SET Isletme_Adi = 'Çbbb'"));
    // The forms were given a short name just before, so no stored text is longer than 50 when the
    // column shrinks.
    evrakAdiSutunuDar();
    // The workplace and its student get the same short name by SQL, so the form belongs to the
    // workplace again. Without that the narrow column would hold no row for the rename to change,
    // and the rename wouldn't be stopped.
    ogrenciDb().execute(QStringLiteral("UPDATE isletme_Bilgisi SET K_Adi = 'Çbbb' WHERE K_Adi = ?"), {uzun});
    ogrenciDb().execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_calistigi_isyerinin_adi = 'Çbbb' "
                                       "WHERE Ogr_calistigi_isyerinin_adi = ?"),
                        {uzun});
    const QStringList once = dokum();
    // Drops the questions of the two earlier renames, so that the refusal is the one message left.
    m_diyalog.clear();
    EXPECT_EQ(IsletmeAdiDegistirTamam(QStringLiteral("Çbbb"), uzun, nullptr), AdDegistirmeSonucu::Reddedildi);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    // 120 characters pass the general limit of 150, so it's the 50 of the form column that
    // decides, and the message names the table, the column and both lengths.
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(
        QStringLiteral("EvrakTakibi tablosunun Isletme_Adi alanı en fazla 50 karakter alır; yeni ad 120 karakter")));
    EXPECT_EQ(dokum(), once);

    m_diyalog.queueAnswer(ui::Answer::Yes);
    m_diyalog.queueAnswer(ui::Answer::Yes);
    // The narrow column stops a long new name, not a delete; the workplace and its forms still go.
    ASSERT_TRUE(IsletmeSil(QStringLiteral("Çbbb")));
    EXPECT_TRUE(IsletmeListesi(QStringLiteral("Ç"), false).isEmpty());
    EXPECT_EQ(sayi(QStringLiteral("EvrakTakibi"), QStringLiteral("Isletme_Adi"), QStringLiteral("Çbbb")), 0);
}

// A name with an apostrophe and Turkish letters goes through every step as a parameter.
TEST_F(IsletmeKaskadTesti, KesmeIsaretliTurkceAdKaydedilirDegisirListelenirSilinir)
{
    // Removes the fixture's workplaces but leaves the students, so the workplace is created
    // through IsletmeKaydet and finds its two students by name.
    ogrenciDb().execute(QStringLiteral("DELETE FROM isletme_Bilgisi"));
    // Without a contribution row in the institution's database the extra question isn't asked,
    // which is why a single Yes is enough for the delete below.
    kurumDb().execute(QStringLiteral("DELETE FROM IsletmeKatkiPaylari"));
    IsletmeEkrani e;
    e.ad = kEski;
    ASSERT_EQ(IsletmeKaydet(e, true), IsletmeKayitSonucu::Kaydedildi);
    EXPECT_EQ(sayi(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"), kEski), 1);
    EXPECT_EQ(IsletmeListesi(QStringLiteral("Ö"), false).front().ad, kEski);
    // Two, not three: the student whose workplace text ends in a blank isn't counted.
    EXPECT_EQ(IsletmeListesi(QStringLiteral("Ö"), false).front().ogrenciSayisi, 2);

    const QString yeni = QStringLiteral("Çağrı'nın Öğün Şöleni");
    m_diyalog.queueAnswer(ui::Answer::Yes);
    ASSERT_EQ(IsletmeAdiDegistirTamam(kEski, yeni, nullptr), AdDegistirmeSonucu::Degisti);
    // The first letter changes from Ö to Ç, so the entry has to move from one letter's list to the
    // other and take its student count along.
    ASSERT_EQ(IsletmeListesi(QStringLiteral("Ç"), false).size(), 1);
    EXPECT_EQ(IsletmeListesi(QStringLiteral("Ç"), false).front().ad, yeni);
    EXPECT_EQ(IsletmeListesi(QStringLiteral("Ç"), false).front().ogrenciSayisi, 2);
    EXPECT_TRUE(IsletmeListesi(QStringLiteral("Ö"), false).isEmpty());
    EXPECT_TRUE(IsletmeOku(yeni).has_value());

    m_diyalog.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(IsletmeSil(yeni));
    EXPECT_EQ(sayi(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"), yeni), 0);
    EXPECT_EQ(sayi(QStringLiteral("EvrakTakibi"), QStringLiteral("Isletme_Adi"), yeni), 0);
    EXPECT_EQ(sayi(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_calistigi_isyerinin_adi"), yeni), 0);
}

// The record's logic tells its outcome and never opens a dialog itself: a batch runs it as the
// window's buttons do, and the window shows the message it returns.
TEST_F(IsletmeKaskadTesti, MantikDiyalogAcmadanSonucunuVerir)
{
    katkiPayiAlmis();
    const QStringList once = dokum();
    // Pairs a result that is already computed with the outcome and title it should have. The calls
    // run while the array is being filled, before the loop checks them.
    struct Durum {
        const char* ad;
        AdDegisikligi sonuc;
        AdDegistirmeSonucu beklenen;
        const char* baslik;
    };
    // The first, second and last rows call the check alone, the third the renaming step itself.
    // Degisti from the check means that the name is acceptable; nothing has been written, which
    // the dump at the end confirms.
    const Durum durumlar[] = {
        {"boş ad", YeniIsletmeAdiniDenetle(kEski, QStringLiteral("  ")), AdDegistirmeSonucu::AdBos, ""},
        {"başkasının adı", YeniIsletmeAdiniDenetle(kEski, QStringLiteral("başka işletme")),
         AdDegistirmeSonucu::Reddedildi, "Mükerrer Kayıt"},
        {"sığmayan ad", IsletmeAdiniDegistir(kEski, QString(151, QChar(u'Ö'))), AdDegistirmeSonucu::Reddedildi,
         "İşletme Adı Uzun"},
        {"kabul", YeniIsletmeAdiniDenetle(kEski, QStringLiteral(" Öz  Şahin'in Yeni Yeri ")), AdDegistirmeSonucu::Degisti,
         ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(d.sonuc.sonuc, d.beklenen);
        // A message comes with each refusal and is empty on acceptance, so a caller can use it to
        // decide whether there is something to show.
        EXPECT_EQ(d.sonuc.mesaj.isEmpty(), d.beklenen == AdDegistirmeSonucu::Degisti);
        EXPECT_EQ(d.sonuc.mesaj.title, QString::fromUtf8(d.baslik));
    }
    // The accepted name comes back cleaned, with the outer and doubled blanks gone.
    EXPECT_EQ(durumlar[3].sonuc.yeniAd, kYeni);

    // The check finds the workplace deletable and reports the institution's contribution in
    // kurumKatkisi, the case in which the window asks its extra question. The delete step then
    // refuses because of the student's contribution row, so a Silinebilir from the check is no
    // promise that the delete will go through.
    const IsletmeSilmeSonucu denetim = IsletmeSilmeyiDenetle(kEski);
    EXPECT_EQ(denetim.durum, IsletmeSilmeSonucu::Durum::Silinebilir);
    EXPECT_TRUE(denetim.kurumKatkisi);
    const IsletmeSilmeSonucu silme = IsletmeyiSil(kEski);
    EXPECT_EQ(silme.durum, IsletmeSilmeSonucu::Durum::Reddedildi);
    EXPECT_TRUE(silme.mesaj.text.contains(QStringLiteral("Devlet Katki Payı Almış")));

    IsletmeEkrani e;
    // Differs from the stored "Başka İşletme" in case alone, so saving it as a new record is a
    // duplicate and adds no row.
    e.ad = QStringLiteral("başka işletme");
    const IsletmeKaydi kayit = IsletmeKaydiYaz(e, true);
    EXPECT_EQ(kayit.sonuc, IsletmeKayitSonucu::Mukerrer);
    EXPECT_EQ(kayit.mesaj.title, QStringLiteral("Mükerrer Kayıt"));
    EXPECT_FALSE(kayit.satirEklendi);

    // Without the write right every step hands back the gate's refusal instead of showing it.
    oturum().gYazmaHakki = false;
    // The record still has the duplicate name and kEski still has its contribution row, yet the
    // missing right is what gets reported. It's therefore checked ahead of the other reasons to
    // refuse.
    const ui::Message red[] = {IsletmeKaydiYaz(e, true).mesaj, YeniIsletmeAdiniDenetle(kEski, kYeni).mesaj,
                               IsletmeAdiniDegistir(kEski, kYeni).mesaj, IsletmeSilmeyiDenetle(kEski).mesaj,
                               IsletmeyiSil(kEski).mesaj};
    for (const ui::Message& m : red) {
        EXPECT_EQ(m.text, YazmaYetkisiYokMesaji());
        EXPECT_EQ(m.icon, ui::Icon::Warning);
        EXPECT_EQ(m.title, QStringLiteral("Uyarı"));
    }
    EXPECT_EQ(IsletmeyiSil(kEski).durum, IsletmeSilmeSonucu::Durum::YetkiYok);

    // Covers all the calls above at once: none of them wrote anything, and none opened a dialog.
    EXPECT_EQ(dokum(), once);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
}

}  // namespace
}  // namespace nuvri::test::isletme
