// The checks before a run writes anything: the write right, the current year as its own
// source, a missing source, one that is no database, and the user's No; and a run with nothing
// ticked.
#include "tests/imports/pastyear/GecmisYilTestVerisi.h"

#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"

#include <QFile>

namespace nuvri::test::gecmisyil {
namespace {

using namespace nuvri::gecmisyil;

// Fills the current year and its source with rows that differ, runs the transfer, and judges it by
// the result state, the messages shown and full dumps of the tables. hepsi builds a request with
// everything ticked, so an unchanged dump after a refusal means that the run really stopped. A
// bare istek covers the opposite case, a run that is allowed but has nothing to do. The last test
// makes a complete run to show what a transfer changes and what it must leave alone.
class GecmisYilAktarimiTesti : public GecmisYilTesti {
protected:
    // The base set-up comes first because ogrenciDb and kaynak are used right after it. The same
    // student, with 10000000001 in both years, is number 105 in 10A here and 205 in 9A in the
    // source. A transfer must end with one row; telling students apart by school number would give
    // two.
    void SetUp() override
    {
        GecmisYilTesti::SetUp();
        satirEkle(ogrenciDb(), QStringLiteral("Dallar"), {{QStringLiteral("Dal_Adi"), QStringLiteral("Web")}});
        satirEkle(ogrenciDb(), QStringLiteral("SABIT_BILGILER"),
                  {{QStringLiteral("SB_Okul_Kodu"), 12}, {QStringLiteral("SB_Mudur_Adi"), QStringLiteral("Müdür")}});
        satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       105"), QStringLiteral("Ali"), QStringLiteral("Can"),
                          QStringLiteral("10000000001"), QStringLiteral("10A")));
        db::Database k = kaynak();
        satirEkle(k, QStringLiteral("Dallar"), {{QStringLiteral("Dal_Adi"), QStringLiteral("Yazılım")}});
        satirEkle(k, QStringLiteral("SABIT_BILGILER"), {{QStringLiteral("SB_Okul_Kodu"), 12}});
        satirEkle(k, QStringLiteral("OgrenciBilgisi"),
                  ogrenci(QStringLiteral("       205"), QStringLiteral("Ali"), QStringLiteral("Can"),
                          QStringLiteral("10000000001"), QStringLiteral("9A")));
    }

    // Every base step and every group ticked.
    GecmisYilAktarimIstegi hepsi() const
    {
        GecmisYilAktarimIstegi i = istek();
        i.temelAdimlar.fill(true);
        i.ogrenci.gruplar.fill(true);
        // The class ticked is the source's 9A; the current year has the student in 10A.
        i.ogrenci.isaretliSiniflar = {QStringLiteral("9A")};
        return i;
    }

    // Joins the name and the rows of every table, so a changed value, an added row or a new table
    // alters the text. The rowid order keeps two dumps of unchanged data equal.
    QString dokum()
    {
        QStringList tum;
        for (const QString& tablo : ogrenciDb().tableNames())
            tum << tablo << satirlar(ogrenciDb(), QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tablo));
        return tum.join(u'\n');
    }
};

TEST_F(GecmisYilAktarimiTesti, YazmadanOnceReddedilenler)
{
    // Describes one refused run: the session and request values that cause it, the answers to
    // queue and the message it must show.
    struct Durum {
        const char* ad;
        QString okulNo;
        QString dersYili;
        bool yazmaHakki;
        QList<ui::Answer> cevaplar;
        QString mesaj;  // the last message shown
    };
    const QString yetkiYok = QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    const QString buYil = QStringLiteral(
        "BİLGİ ALINACAK KURUM VE ÖĞRETİM YILI, BİLGİ AKTARILACAK KURUM VE ÖĞRETİM YILININ KENDİSİDİR...\n\n"
        "LÜTFEN BAŞKA BİR KURUM YA DA ÖĞRETİM YILI SEÇİNİZ...");
    const QString soru = QStringLiteral("AKTARMA İŞLEMİ BAŞLATILACAKTIR...\n\n\nDAHA ÖNCE AKTARILAN BİLGİLER VARSA,\n\n"
                                        "YENİ BİLGİLERE DEĞİŞEBİLİR...\n\n\nDEVAM ETMEK İSTİYORMUSUNUZ???\n\n\n");
    // The first three cases queue Yes although they must end before the question. If one got that
    // far, the run would be approved, and the message or the dump would give it away. The No case
    // has to stay last, because the checks after the loop read its message.
    const QList<Durum> durumlar{
        {"yazma hakki yok", QStringLiteral("12"), kEskiYil, false, {ui::Answer::Yes}, yetkiYok},
        {"bu okul ve yil", QStringLiteral("12"), kYeniYil, true, {ui::Answer::Yes}, buYil},
        {"kaynak dosyasi yok", QStringLiteral("3"), kEskiYil, true, {ui::Answer::Yes}, QStringLiteral("DATA BULUNAMADI...")},
        {"kullanici hayir der", QStringLiteral("12"), kEskiYil, true, {ui::Answer::No}, soru},
    };
    const QString once = dokum();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Drops the messages of the previous case, so that the count below is for this case alone.
        m_diyalog.clear();
        oturum().gYazmaHakki = d.yazmaHakki;
        GecmisYilAktarimIstegi i = hepsi();
        i.kaynakOkulNo = d.okulNo;
        i.kaynakDersYili = d.dersYili;
        for (ui::Answer a : d.cevaplar)
            m_diyalog.queueAnswer(a);
        const GecmisYilAktarimSonucu sonuc = GecmisYilVerileriniAktar(i);
        EXPECT_EQ(sonuc.durum, GecmisYilAktarimSonucu::Durum::Baslamadi);
        // Exactly one message is allowed: a refusal comes without the question, and a No is
        // followed by nothing more.
        ASSERT_EQ(m_diyalog.messages().size(), 1);
        EXPECT_EQ(m_diyalog.lastMessage().message.text, d.mesaj);
        EXPECT_EQ(dokum(), once);
    }
    // The question defaults to No.
    EXPECT_EQ(m_diyalog.lastMessage().message.title, QStringLiteral("UYARI"));
    EXPECT_EQ(m_diyalog.lastMessage().message.defaultButton, 2);
}

// A source file that is no database is refused before the question, as it is opened: nothing
// written, nothing left attached.
TEST_F(GecmisYilAktarimiTesti, VeritabaniOlmayanKaynakSorudanOnceReddedilir)
{
    {
        // The block closes the file, and so flushes it, before the import opens it. It is filled
        // rather than just emptied because SQLite takes an empty file for a valid empty database,
        // while 8192 times 'x' lacks the header.
        QFile dosya(kaynakYolu());
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dosya.write(QByteArray(8192, 'x'));
    }
    const QString once = dokum();
    // Yes is ready in case the question appears; the single message checked below shows that it
    // did not.
    m_diyalog.queueAnswer(ui::Answer::Yes);
    const GecmisYilAktarimSonucu sonuc = GecmisYilVerileriniAktar(hepsi());
    EXPECT_EQ(sonuc.durum, GecmisYilAktarimSonucu::Durum::Baslamadi);
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(
        QStringLiteral("VERİ DOSYASI AÇILAMADI...\n\n") + kaynakYolu()))
        << m_diyalog.lastMessage().message.text.toStdString();
    EXPECT_EQ(dokum(), once);
    EXPECT_EQ(
        satirlar(ogrenciDb(),
                 QStringLiteral("SELECT name FROM pragma_database_list WHERE name <> 'temp'")),
        QStringList{QStringLiteral("main")});
}

TEST_F(GecmisYilAktarimiTesti, HicbirSeyIsaretlenmedenMesajsizBiter)
{
    const QString once = dokum();
    const GecmisYilAktarimSonucu sonuc = aktar(istek());
    // Having nothing to do still counts as finished, not as Baslamadi, which is kept for runs that
    // were refused or declined.
    EXPECT_EQ(sonuc.durum, GecmisYilAktarimSonucu::Durum::Bitti);
    EXPECT_EQ(m_diyalog.messages().size(), 1);  // the question only
    EXPECT_EQ(dokum(), once);
}

// The source is only read: the run never writes to the earlier year.
TEST_F(GecmisYilAktarimiTesti, KaynakDegismez)
{
    // Opens the source afresh for each dump, and read-only, so the check cannot alter what it
    // measures.
    const auto kaynakDokumu = [this] {
        db::Database k = db::Database::open(kaynakYolu(), db::OpenMode::ReadOnly);
        QStringList tum;
        for (const QString& tablo : k.tableNames())
            tum << tablo << satirlar(k, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tablo));
        return tum;
    };
    const QStringList once = kaynakDokumu();
    const GecmisYilAktarimSonucu sonuc = aktar(hepsi());
    // Shows that all the steps ran; without this an unchanged source could just mean that nothing
    // was transferred.
    EXPECT_EQ(sonuc.yapilanAdimlar.size(), kTemelAdimSayisi);
    EXPECT_TRUE(sonuc.ogrenciAdimiYapildi);
    EXPECT_EQ(kaynakDokumu(), once);
    // Nothing of the source stays attached to the current year.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT name FROM pragma_database_list WHERE name <> 'temp'")),
              QStringList{QStringLiteral("main")});
    // One row and not two: the student's 105 and 10A gave way to the source's 205 and 9A.
    EXPECT_EQ(satirlar(ogrenciDb(), QStringLiteral("SELECT Ogr_Numarasi, Ogr_Sinif FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("       205|9A")});
}

}  // namespace
}  // namespace nuvri::test::gecmisyil
