// The Jet reader: every kind of value read back as written (plain, with a password, with
// encoded pages, a Jet 3 file), the catalogue, seeks on named indexes, missing tables and
// columns, damaged files refused with the message (or read whole), never hanging, and damaged
// catalogues refused by the helper's own checks before libmdb reads them.
#include "platform/jet/JetKaynagi.h"

#include "core/schema/SchemaHelpers.h"
#include "platform/db/Recordset.h"
#include "tests/support/JetYazici.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTime>

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <cstring>

using namespace nuvri;
using namespace nuvri::test;
using jet::JetHatasi;
using jet::JetKaynagi;
using schema::daoFieldExists;

namespace {

const QString kUzunNot = QStringLiteral("Uzun açıklama satırı; ").repeated(80);

// One table of every kind; its rows: full values, Null everywhere, edge values.
JetTablosuYazimi herTurdenTablo()
{
    JetTablosuYazimi t;
    t.ad = QStringLiteral("Kayıtlar");
    t.sutunlar = {{QStringLiteral("Numara"), JetTuru::Metin, 10},
                  {QStringLiteral("AdıSoyadı"), JetTuru::Metin, 60},
                  {QStringLiteral("Evet"), JetTuru::EvetHayir},
                  {QStringLiteral("Bayt"), JetTuru::Bayt},
                  {QStringLiteral("Tamsayi"), JetTuru::Tamsayi},
                  {QStringLiteral("Uzun"), JetTuru::Uzun},
                  {QStringLiteral("Para"), JetTuru::Para},
                  {QStringLiteral("Tek"), JetTuru::Tek},
                  {QStringLiteral("Cift"), JetTuru::Cift},
                  {QStringLiteral("Tarih"), JetTuru::TarihSaat},
                  {QStringLiteral("Notu"), JetTuru::Not}};
    t.satirlar = {
        {QStringLiteral("0123"), QStringLiteral("Çağlar Işıkoğlu İğdeş Ümüt Öz"), true, 255, -32768,
         2147483647, QStringLiteral("1234.5678"), 0.1f, 0.1 + 0.2,
         QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)), QStringLiteral("kısa not: ğüşiöç")},
        {QVariant(), QVariant(), false, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant(), QVariant()},
        {QStringLiteral(""), QStringLiteral(""), false, 0, 0, -2147483647 - 1,
         QStringLiteral("-922337203685477.5807"), -3.5f, -1e300, QDate(1899, 12, 29), kUzunNot},
    };
    return t;
}

QVariant deger(db::Database& db, int satir, const QString& alan)
{
    return db.scalar(QStringLiteral("SELECT \"%1\" FROM \"Kayıtlar\" WHERE rowid = ?").arg(alan),
                     {satir});
}

struct Secenek {
    const char* ad;
    JetDosyaSecenekleri secenek;
};

class JetDegerleri : public ::testing::TestWithParam<Secenek> {};

TEST_P(JetDegerleri, HerTurOkunduguGibiKopyalanir)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("Kaynak.mdb"));
    jet4DosyasiYaz(yol, {herTurdenTablo()}, GetParam().secenek);
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray once = f.readAll();
    f.close();

    JetKaynagi kaynak(yol);
    ASSERT_EQ(kaynak.tablolar().size(), 1u);
    const jet::JetTablosu* t = kaynak.tablo(QStringLiteral("kayıtlar"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->satirSayisi, 3);
    ASSERT_EQ(t->alanlar.size(), 11u);
    EXPECT_EQ(t->alanlar[0].type, db::FieldType::Text);
    EXPECT_EQ(t->alanlar[0].size, 10);
    EXPECT_EQ(t->alanlar[6].type, db::FieldType::Currency);
    EXPECT_EQ(t->alanlar[9].type, db::FieldType::Date);
    EXPECT_EQ(t->alanlar[10].type, db::FieldType::Memo);

    db::Database& db = kaynak.yukle({QStringLiteral("kayıtlar")});
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"Kayıtlar\"")).toInt(), 3);
    const std::optional<db::FieldDef> numara =
        db.field(QStringLiteral("Kayıtlar"), QStringLiteral("Numara"));
    ASSERT_TRUE(numara);
    EXPECT_EQ(numara->size, 10);

    // Full values.
    EXPECT_EQ(deger(db, 1, QStringLiteral("Numara")).toString(), QStringLiteral("0123"));
    EXPECT_EQ(deger(db, 1, QStringLiteral("AdıSoyadı")).toString(),
              QStringLiteral("Çağlar Işıkoğlu İğdeş Ümüt Öz"));
    EXPECT_EQ(deger(db, 1, QStringLiteral("Evet")).toInt(), 1);
    EXPECT_EQ(deger(db, 1, QStringLiteral("Bayt")).toInt(), 255);
    EXPECT_EQ(deger(db, 1, QStringLiteral("Tamsayi")).toInt(), -32768);
    EXPECT_EQ(deger(db, 1, QStringLiteral("Uzun")).toLongLong(), 2147483647);
    EXPECT_EQ(deger(db, 1, QStringLiteral("Para")).toDouble(), 1234.5678);
    EXPECT_EQ(deger(db, 1, QStringLiteral("Tek")).toDouble(), double(0.1f));
    const double otuz = deger(db, 1, QStringLiteral("Cift")).toDouble();
    const double beklenen = 0.1 + 0.2;
    EXPECT_EQ(std::memcmp(&otuz, &beklenen, sizeof(double)), 0) << "0.1 + 0.2 bit bit aynı değil";
    EXPECT_EQ(deger(db, 1, QStringLiteral("Tarih")).toDateTime(),
              QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Tarih || '' FROM \"Kayıtlar\" WHERE rowid = 1"))
                  .toString(),
              QStringLiteral("2024-02-29 13:45:10"));
    EXPECT_EQ(deger(db, 1, QStringLiteral("Notu")).toString(), QStringLiteral("kısa not: ğüşiöç"));

    // Null in every column but Yes/No, which has no Null.
    for (const QString& alan :
         {QStringLiteral("Numara"), QStringLiteral("AdıSoyadı"), QStringLiteral("Bayt"),
          QStringLiteral("Tamsayi"), QStringLiteral("Uzun"), QStringLiteral("Para"),
          QStringLiteral("Tek"), QStringLiteral("Cift"), QStringLiteral("Tarih"),
          QStringLiteral("Notu")}) {
        SCOPED_TRACE(alan.toStdString());
        EXPECT_TRUE(deger(db, 2, alan).isNull());
    }
    EXPECT_EQ(deger(db, 2, QStringLiteral("Evet")).toInt(), 0);

    // Edge values: the empty text is not Null; extremes; a date before the epoch; a memo on
    // a long-value page.
    EXPECT_FALSE(deger(db, 3, QStringLiteral("Numara")).isNull());
    EXPECT_EQ(deger(db, 3, QStringLiteral("Numara")).toString(), QString());
    EXPECT_EQ(deger(db, 3, QStringLiteral("Bayt")).toInt(), 0);
    EXPECT_EQ(deger(db, 3, QStringLiteral("Uzun")).toLongLong(), -2147483648LL);
    EXPECT_EQ(deger(db, 3, QStringLiteral("Para")).toDouble(), -922337203685477.5807);
    EXPECT_EQ(deger(db, 3, QStringLiteral("Tek")).toDouble(), -3.5);
    EXPECT_EQ(deger(db, 3, QStringLiteral("Cift")).toDouble(), -1e300);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Tarih || '' FROM \"Kayıtlar\" WHERE rowid = 3"))
                  .toString(),
              QStringLiteral("1899-12-29"));
    EXPECT_EQ(deger(db, 3, QStringLiteral("Notu")).toString(), kUzunNot);

    // The source is only read.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), once);
}

JetDosyaSecenekleri parolali()
{
    JetDosyaSecenekleri s;
    s.parola = "gizli";
    return s;
}

JetDosyaSecenekleri kodlanmis()
{
    JetDosyaSecenekleri s;
    s.parola = "gizli";
    s.sayfaAnahtari = 0x5a17c3e1;
    s.sikistirilmisMetin = true;
    return s;
}

JetDosyaSecenekleri jet3()
{
    JetDosyaSecenekleri s;
    s.jet3 = true;
    s.parola = "gizli";
    return s;
}

INSTANTIATE_TEST_SUITE_P(Dosyalar, JetDegerleri,
                         ::testing::Values(Secenek{"duz", {}}, Secenek{"parolali", parolali()},
                                           Secenek{"kodlanmis", kodlanmis()},
                                           Secenek{"jet3", jet3()}),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

std::vector<JetTablosuYazimi> ogrenciTablolari(int ogrenci)
{
    JetTablosuYazimi o;
    o.ad = QStringLiteral("Ogrenci");
    o.sutunlar = {{QStringLiteral("Numara"), JetTuru::Metin, 10},
                  {QStringLiteral("Donem"), JetTuru::Metin, 10},
                  {QStringLiteral("Adi"), JetTuru::Metin, 40}};
    for (int i = 0; i < ogrenci; ++i)
        o.satirlar.push_back({QString::number(1000 + i), QStringLiteral("2023-1"),
                              QStringLiteral("Öğrenci %1 ").arg(i).repeated(3)});
    JetTablosuYazimi a;
    a.ad = QStringLiteral("Alanlar");
    a.sutunlar = {{QStringLiteral("AlanKodu"), JetTuru::Metin, 10},
                  {QStringLiteral("AlanAdi"), JetTuru::Metin, 100}};
    a.satirlar = {{QStringLiteral("12"), QStringLiteral("Bilişim Teknolojileri")},
                  {QStringLiteral("7"), QStringLiteral("Muhasebe ve Finansman")}};
    return {o, a};
}

TEST(JetKaynagi, AdliIndekslerdeSeekVeEksikTabloVeAlan)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("Ogrenci.Mdb"));
    jet4DosyasiYaz(yol, ogrenciTablolari(40));
    JetKaynagi kaynak(yol);
    ASSERT_EQ(kaynak.tablolar().size(), 2u);
    EXPECT_EQ(kaynak.tablolar()[0].ad, QStringLiteral("Ogrenci"));
    EXPECT_EQ(kaynak.tablolar()[1].ad, QStringLiteral("Alanlar"));

    db::Database& db = kaynak.yukle(
        {QStringLiteral("Alanlar"), QStringLiteral("Nufus")},
        {{QStringLiteral("Alanlar"), QStringLiteral("AlanKodu"), {QStringLiteral("AlanKodu")}},
         {QStringLiteral("Alanlar"), QStringLiteral("Yok"), {QStringLiteral("YokAlan")}}});
    db::Recordset rs = db.openRecordset(QStringLiteral("Alanlar"), db::RecordsetType::Table);
    rs.setIndex(QStringLiteral("AlanKodu"));
    ASSERT_TRUE(rs.seek(db::SeekOp::Equal, {QStringLiteral("7")}));
    EXPECT_EQ(rs.field(QStringLiteral("AlanAdi")).toString(),
              QStringLiteral("Muhasebe ve Finansman"));
    EXPECT_FALSE(rs.seek(db::SeekOp::Equal, {QStringLiteral("8")}));

    EXPECT_TRUE(daoFieldExists(db, QStringLiteral("Alanlar"), QStringLiteral("AlanAdi")));
    EXPECT_FALSE(daoFieldExists(db, QStringLiteral("Alanlar"), QStringLiteral("DalAdi")));
    EXPECT_FALSE(daoFieldExists(db, QStringLiteral("Nufus"), QStringLiteral("Adi")));
    EXPECT_FALSE(db.indexExists(QStringLiteral("Alanlar"), QStringLiteral("Yok")));
    EXPECT_FALSE(db.tableExists(QStringLiteral("Ogrenci")));

    // A later call adds tables beside the earlier ones.
    db::Database& ayni = kaynak.yukle(
        {QStringLiteral("Ogrenci")},
        {{QStringLiteral("Ogrenci"), QStringLiteral("Numara"), {QStringLiteral("Numara")}}});
    EXPECT_EQ(ayni.scalar(QStringLiteral("SELECT count(*) FROM Ogrenci")).toInt(), 40);
    EXPECT_EQ(ayni.scalar(QStringLiteral("SELECT count(*) FROM Alanlar")).toInt(), 2);
}

// A table whose definition runs over several pages (the students table of a year database
// needs two), among more tables than one page of usage maps holds; a binary column is named
// in the catalogue and not copied.
TEST(JetKaynagi, UzunTabloTanimiVeCokTabloOkunur)
{
    JetTablosuYazimi genis;
    genis.ad = QStringLiteral("Genis");
    for (int i = 0; i < 160; ++i)
        genis.sutunlar.push_back({QStringLiteral("Uzun_Adli_Sutun_%1").arg(i, 3, 10, QLatin1Char('0')),
                                  i % 2 ? JetTuru::Uzun : JetTuru::Metin, 20});
    genis.sutunlar.push_back({QStringLiteral("Resim"), JetTuru::Ole});
    for (int r = 0; r < 3; ++r) {
        QVariantList satir;
        for (int i = 0; i < 160; ++i)
            satir << (i % 2 ? QVariant(r * 1000 + i) : QVariant(QStringLiteral("ş%1-%2").arg(r).arg(i)));
        satir << QByteArray("BM");
        genis.satirlar.push_back(satir);
    }
    std::vector<JetTablosuYazimi> tablolar{genis};
    for (int t = 0; t < 40; ++t)
        tablolar.push_back({QStringLiteral("Tablo%1").arg(t), {{QStringLiteral("Deger"), JetTuru::Uzun}}, {{t}}});

    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("Genis.mdb"));
    jet4DosyasiYaz(yol, tablolar);
    JetKaynagi kaynak(yol);
    ASSERT_EQ(kaynak.tablolar().size(), 41u);
    ASSERT_EQ(kaynak.tablolar()[0].alanlar.size(), 160u);
    EXPECT_EQ(kaynak.tablolar()[0].alanlar.back().name, QStringLiteral("Uzun_Adli_Sutun_159"));
    EXPECT_EQ(kaynak.tablolar()[0].kopyalanmayanlar, QStringList{QStringLiteral("Resim")});

    QStringList adlar;
    for (const jet::JetTablosu& t : kaynak.tablolar())
        adlar << t.ad;
    db::Database& db = kaynak.yukle(adlar);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Uzun_Adli_Sutun_158 || '/' || Uzun_Adli_Sutun_159 FROM Genis "
                                       "WHERE rowid = 3"))
                  .toString(),
              QStringLiteral("ş2-158/2159"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Deger FROM Tablo39")).toInt(), 39);
}

// The copy writes a narrow table's rows several at a time: every row arrives, in the table's
// order, whether a table fills its batches exactly, ends in a part of one, is wide (a row at a
// time) or holds long memos (a batch cut short by its text).
TEST(JetKaynagi, SatirlarTablonunSirasiylaHepsiKopyalanir)
{
    std::vector<JetTablosuYazimi> tablolar;
    const auto satirli = [&](const QString& ad, int satir) {
        JetTablosuYazimi t;
        t.ad = ad;
        t.sutunlar = {{QStringLiteral("Numara"), JetTuru::Metin, 10},
                      {QStringLiteral("Sira"), JetTuru::Uzun},
                      {QStringLiteral("Adi"), JetTuru::Metin, 40}};
        for (int i = 0; i < satir; ++i)
            t.satirlar.push_back({QString::number(9000 - i), i,
                                  i % 7 == 3 ? QVariant() : QVariant(QStringLiteral("Öğe %1 ış").arg(i))});
        tablolar.push_back(t);
    };
    for (int n : {0, 1, 63, 64, 65, 129, 1000})
        satirli(QStringLiteral("Satir%1").arg(n), n);
    JetTablosuYazimi genis;
    genis.ad = QStringLiteral("Genis");
    for (int i = 0; i < 160; ++i)
        genis.sutunlar.push_back({QStringLiteral("S%1").arg(i), i % 2 ? JetTuru::Uzun : JetTuru::Metin, 20});
    for (int r = 0; r < 23; ++r) {
        QVariantList satir;
        for (int i = 0; i < 160; ++i)
            satir << (i % 2 ? QVariant(r * 1000 + i) : QVariant(QStringLiteral("ş%1-%2").arg(r).arg(i)));
        genis.satirlar.push_back(satir);
    }
    tablolar.push_back(genis);
    JetTablosuYazimi notlar;
    notlar.ad = QStringLiteral("Notlar");
    notlar.sutunlar = {{QStringLiteral("Sira"), JetTuru::Uzun}};
    for (int n = 0; n < 10; ++n)
        notlar.sutunlar.push_back({QStringLiteral("Not%1").arg(n), JetTuru::Not});
    for (int i = 0; i < 150; ++i) {
        QVariantList satir{i};
        for (int n = 0; n < 10; ++n)
            satir << QStringLiteral("%1/%2 ").arg(i).arg(n) + kUzunNot;
        notlar.satirlar.push_back(satir);
    }
    tablolar.push_back(notlar);

    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("Satirlar.mdb"));
    jet4DosyasiYaz(yol, tablolar);
    QStringList adlar;
    for (const JetTablosuYazimi& t : tablolar)
        adlar << t.ad;
    JetKaynagi kaynak(yol, adlar, {});
    db::Database& db = kaynak.veritabani();
    for (const JetTablosuYazimi& t : tablolar) {
        SCOPED_TRACE(t.ad.toStdString());
        const std::vector<QVariantList> okunan =
            db.rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t.ad));
        ASSERT_EQ(okunan.size(), t.satirlar.size());
        for (size_t r = 0; r < okunan.size(); ++r) {
            ASSERT_EQ(okunan[r].size(), t.satirlar[r].size()) << r;
            for (qsizetype c = 0; c < okunan[r].size(); ++c) {
                const QVariant& yazilan = t.satirlar[r][c];
                EXPECT_EQ(okunan[r][c].isNull(), yazilan.isNull()) << r << "/" << c;
                EXPECT_EQ(okunan[r][c].toString(), yazilan.toString()) << r << "/" << c;
            }
        }
    }
}

// The copy counts a text's characters as the engine's length check does: a text as long as
// its column (Turkish letters each one character) is copied, one longer makes the file
// unreadable, as the check refused it before.
TEST(JetKaynagi, SutunundanUzunMetinDosyayiOkunmazYapar)
{
    TempFolder tmp;
    const QString tam = QStringLiteral("İşçiğüöÇŞÖ");
    ASSERT_EQ(tam.size(), 10);
    const auto dosya = [&](const QString& ad, const QString& metin) {
        JetTablosuYazimi t;
        t.ad = QStringLiteral("Kisiler");
        t.sutunlar = {{QStringLiteral("Adi"), JetTuru::Metin, 10},
                      {QStringLiteral("Notu"), JetTuru::Not}};
        t.satirlar = {{QStringLiteral("Ali"), kUzunNot}, {metin, QStringLiteral("ikinci")}};
        const QString yol = tmp.file(ad);
        JetDosyaSecenekleri hasarli;
        hasarli.sutunundanUzunMetin = true;
        jet4DosyasiYaz(yol, {t}, hasarli);
        return yol;
    };
    const QString sigan = dosya(QStringLiteral("Sigan.mdb"), tam);
    JetKaynagi kaynak(sigan, {QStringLiteral("Kisiler")}, {});
    EXPECT_EQ(kaynak.veritabani()
                  .scalar(QStringLiteral("SELECT Adi FROM Kisiler WHERE rowid = 2"))
                  .toString(),
              tam);
    EXPECT_EQ(kaynak.veritabani().scalar(QStringLiteral("SELECT Notu FROM Kisiler WHERE rowid = 1")),
              QVariant(kUzunNot));

    const QString uzun = dosya(QStringLiteral("Uzun.mdb"), tam + u'x');
    for (int kip = 0; kip < 2; ++kip) {
        try {
            if (kip == 0) {
                JetKaynagi k(uzun, {QStringLiteral("Kisiler")}, {});
            } else {
                JetKaynagi k(uzun);
                k.yukle({QStringLiteral("Kisiler")});
            }
            ADD_FAILURE() << "kopyalandı";
        } catch (const JetHatasi& h) {
            EXPECT_EQ(h.mesaj(), uzun + QStringLiteral(" okunamadı: dosya bozuk ya da şifreli."));
        }
    }
}

TEST(JetKaynagi, JetOlmayanDosyaMesajlaReddedilir)
{
    TempFolder tmp;
    const QString metin = tmp.file(QStringLiteral("Sabit.Mdb"));
    QFile f(metin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("Bu bir veritabanı değil.\n").repeated(2000));
    f.close();
    const QString yok = tmp.file(QStringLiteral("Yok.mdb"));
    // A password-protected .accdb: a later version whose pages are encrypted with a key the
    // header does not give.
    const QString sifreli = tmp.file(QStringLiteral("Sifreli.accdb"));
    JetDosyaSecenekleri anahtar;
    anahtar.sayfaAnahtari = 0x1badb002;
    QByteArray icerik = jet4Dosyasi(ogrenciTablolari(5), anahtar);
    icerik.replace(0, 4096, jet4Dosyasi(ogrenciTablolari(5)).left(4096));
    icerik[0x14] = 0x03;
    QFile s(sifreli);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(icerik);
    s.close();
    for (const QString& yol : {metin, yok, sifreli}) {
        try {
            JetKaynagi k(yol);
            ADD_FAILURE() << "okundu: " << yol.toStdString();
        } catch (const JetHatasi& h) {
            EXPECT_EQ(h.mesaj(), yol + QStringLiteral(" okunamadı: dosya bozuk ya da şifreli."));
        }
    }
}

// Every copy cut at a page boundary or inside a page: either the message, or every row.
TEST(JetKaynagi, KesikKopyalarMesajVerirYaDaHepsiniOkur)
{
    TempFolder tmp;
    const QByteArray tam = jet4Dosyasi(ogrenciTablolari(300));
    const qsizetype sayfa = 4096;
    ASSERT_GT(tam.size() / sayfa, 8);
    jet::JetSinirlari sinir;
    sinir.sureMs = 10000;
    for (qsizetype boy = sayfa; boy < tam.size(); boy += sayfa / 2) {
        SCOPED_TRACE(boy);
        const QString yol = tmp.file(QStringLiteral("Kesik%1.mdb").arg(boy));
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tam.left(boy + (boy % sayfa ? 100 : 0)));
        f.close();
        try {
            JetKaynagi k(yol, sinir);
            db::Database& db = k.yukle({QStringLiteral("Ogrenci"), QStringLiteral("Alanlar")});
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Ogrenci")).toInt(), 300);
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Alanlar")).toInt(), 2);
        } catch (const JetHatasi& h) {
            EXPECT_EQ(h.mesaj(), yol + QStringLiteral(" okunamadı: dosya bozuk ya da şifreli."));
        }
    }
}

// Every table of the private copy as stored: its columns and each row's values as SQL quotes
// them (a date as the text the copy holds), and its indexes.
QStringList kopyaOzeti(db::Database& db)
{
    QStringList ozet;
    for (const QString& tablo : db.tableNames()) {
        const std::optional<db::TableDef> tanim = db.table(tablo);
        QStringList alanlar;
        QStringList secim;
        for (const db::FieldDef& a : tanim->fields) {
            alanlar << a.name + u':' + QString::number(int(a.type)) + u':' +
                           QString::number(a.size);
            secim << QStringLiteral("quote(\"%1\")").arg(a.name);
        }
        ozet << tablo + QStringLiteral(" (") + alanlar.join(u',') + u')';
        for (const db::IndexDef& i : tanim->indexes)
            ozet << QStringLiteral("  indeks ") + i.name + u' ' + i.fields.join(u',');
        for (const QVariantList& satir :
             db.rows(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                         .arg(secim.join(u','), tablo))) {
            QStringList degerler;
            for (const QVariant& d : satir)
                degerler << d.toString();
            ozet << QStringLiteral("  ") + degerler.join(u'|');
        }
    }
    return ozet;
}

QStringList katalogOzeti(const JetKaynagi& k)
{
    QStringList ozet;
    for (const jet::JetTablosu& t : k.tablolar()) {
        QStringList alanlar;
        for (const db::FieldDef& a : t.alanlar)
            alanlar << a.name + u':' + QString::number(int(a.type));
        ozet << t.ad + u' ' + QString::number(t.satirSayisi) + u' ' + alanlar.join(u',') + u' ' +
                    t.kopyalanmayanlar.join(u',');
    }
    return ozet;
}

// The catalogue and the copy made in one run of the helper are those of the catalogue read and
// then the tables copied (the tables named, or all of them): every kind of value (dates with and
// without a time, before 1900), names in another letter case, a table the source lacks, the
// indexes asked for; an unreadable file gives the same message, a cut one the message or every
// row.
TEST(JetKaynagi, TekCalistirmaKatalogVeKopyayiAyniVerir)
{
    TempFolder tmp;
    const QStringList istenen{QStringLiteral("kayıtlar"), QStringLiteral("ALANLAR"),
                              QStringLiteral("Nufus"), QStringLiteral("Ogrenci")};
    const std::vector<jet::JetIndeksi> indeksler{
        {QStringLiteral("Alanlar"), QStringLiteral("AlanKodu"), {QStringLiteral("AlanKodu")}},
        {QStringLiteral("Ogrenci"),
         QStringLiteral("NumaraDonem"),
         {QStringLiteral("Numara"), QStringLiteral("Donem")},
         true},
        {QStringLiteral("Nufus"), QStringLiteral("Yok"), {QStringLiteral("TC")}}};
    for (const Secenek& s :
         {Secenek{"duz", {}}, Secenek{"parolali", parolali()}, Secenek{"kodlanmis", kodlanmis()}}) {
        SCOPED_TRACE(s.ad);
        std::vector<JetTablosuYazimi> tablolar = ogrenciTablolari(120);
        tablolar.push_back(herTurdenTablo());
        const QString yol = tmp.file(QStringLiteral("Kaynak-%1.mdb").arg(QLatin1String(s.ad)));
        jet4DosyasiYaz(yol, tablolar, s.secenek);

        JetKaynagi ikiCalistirma(yol);
        db::Database& once = ikiCalistirma.yukle(istenen, indeksler);
        JetKaynagi tekCalistirma(yol, istenen, indeksler);
        EXPECT_EQ(katalogOzeti(tekCalistirma), katalogOzeti(ikiCalistirma));
        const QStringList beklenen = kopyaOzeti(once);
        ASSERT_GT(beklenen.size(), 120);
        EXPECT_EQ(kopyaOzeti(tekCalistirma.veritabani()), beklenen);
        EXPECT_TRUE(beklenen.contains(QStringLiteral("  indeks NumaraDonem Numara,Donem")));
        EXPECT_TRUE(std::any_of(beklenen.begin(), beklenen.end(), [](const QString& satir) {
            return satir.contains(QStringLiteral("'2024-02-29 13:45:10'")) &&
                   satir.contains(QStringLiteral("'0123'"));
        }));
        EXPECT_TRUE(std::any_of(beklenen.begin(), beklenen.end(), [](const QString& satir) {
            return satir.contains(QStringLiteral("'1899-12-29'"));
        }));

        // Every table in one run: the catalogue, and the copy of every table its names give.
        QStringList hepsi;
        for (const jet::JetTablosu& t : ikiCalistirma.tablolar())
            hepsi << t.ad;
        JetKaynagi adlarla(yol);
        db::Database& adlarlaKopya = adlarla.yukle(hepsi);
        JetKaynagi tumu = JetKaynagi::tumTablolariyla(yol);
        EXPECT_EQ(katalogOzeti(tumu), katalogOzeti(ikiCalistirma));
        EXPECT_EQ(kopyaOzeti(tumu.veritabani()), kopyaOzeti(adlarlaKopya));
        for (const jet::JetTablosu& t : tumu.tablolar())
            EXPECT_EQ(tumu.veritabani().tableExists(t.ad), !t.alanlar.empty())
                << t.ad.toStdString();
    }

    const QString metin = tmp.file(QStringLiteral("Metin.mdb"));
    QFile f(metin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("Bu bir veritabanı değil.\n").repeated(2000));
    f.close();
    const QByteArray tam = jet4Dosyasi(ogrenciTablolari(300));
    const QString kesik = tmp.file(QStringLiteral("Kesik.mdb"));
    for (qsizetype boy : {qsizetype(4096), tam.size() / 2 + 100, tam.size() - 4096}) {
        SCOPED_TRACE(boy);
        QFile k(kesik);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly | QIODevice::Truncate));
        k.write(tam.left(boy));
        k.close();
        for (const QString& yol : {metin, kesik}) {
            for (const bool tumu : {false, true}) {
                try {
                    JetKaynagi j = tumu ? JetKaynagi::tumTablolariyla(yol)
                                        : JetKaynagi(yol, {QStringLiteral("Ogrenci")}, {});
                    EXPECT_EQ(j.veritabani()
                                  .scalar(QStringLiteral("SELECT count(*) FROM Ogrenci"))
                                  .toInt(),
                              300);
                } catch (const JetHatasi& h) {
                    EXPECT_EQ(h.mesaj(),
                              yol + QStringLiteral(" okunamadı: dosya bozuk ya da şifreli."));
                }
            }
        }
    }
}

// A run past its time or memory is ended and counts as an unreadable file.
TEST(JetKaynagi, SinirlariAsanOkumaMesajlaBiter)
{
    TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("Ogrenci.Mdb"));
    jet4DosyasiYaz(yol, ogrenciTablolari(50));
    jet::JetSinirlari kisaSure;
    kisaSure.sureMs = 1;
    jet::JetSinirlari azBellek;
    azBellek.bellekBayt = 8 * 1024 * 1024;
    std::vector<jet::JetSinirlari> sinirlar{kisaSure};
    // Under the address sanitizer the helper runs without a memory limit (the sanitizer
    // reserves far more address space than any limit allows), so that case cannot be had.
#if !defined(__SANITIZE_ADDRESS__)
    sinirlar.push_back(azBellek);
#endif
    for (const jet::JetSinirlari& sinir : sinirlar) {
        try {
            JetKaynagi k(yol, sinir);
            ADD_FAILURE() << "sınır aşılmadı";
        } catch (const JetHatasi& h) {
            EXPECT_EQ(h.mesaj(), yol + QStringLiteral(" okunamadı: dosya bozuk ya da şifreli."));
        }
    }
    EXPECT_NO_THROW(JetKaynagi(yol, {}));
}

// How a run of the helper ended, as the reader starts it.
struct YardimciSonucu {
    QProcess::ExitStatus durum = QProcess::CrashExit;
    int kod = -1;
    QString hata; // its standard error
};

YardimciSonucu yardimciCalistir(const QStringList& arguman)
{
    QProcess yardimci;
    yardimci.start(QStringLiteral(NUVRI_JET_OKUYUCU_YOLU), arguman);
    YardimciSonucu sonuc;
    if (!yardimci.waitForFinished(60000)) {
        ADD_FAILURE() << "yardımcı bitmedi";
        yardimci.kill();
        yardimci.waitForFinished();
        return sonuc;
    }
    sonuc.durum = yardimci.exitStatus();
    sonuc.kod = yardimci.exitCode();
    sonuc.hata = QString::fromUtf8(yardimci.readAllStandardError());
    return sonuc;
}

// The reader refuses the file with the damage message, whether it copies the tables named (none:
// the catalogue alone) or every table.
void okuyucuReddeder(const QString& yol, const QStringList& tablolar)
{
    for (int kip = 0; kip < 2; ++kip) {
        SCOPED_TRACE(kip);
        try {
            if (kip == 0)
                JetKaynagi k(yol, tablolar, {});
            else
                JetKaynagi::tumTablolariyla(yol);
            ADD_FAILURE() << "okundu";
        } catch (const JetHatasi& h) {
            EXPECT_EQ(h.mesaj(), jet::okunamadiMesaji(yol));
        }
    }
}

void dosyaYaz(const QString& yol, const QByteArray& veri)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(veri), veri.size());
}

// The test writer's file of the tables, changed by `degistir`, written as `<ad>.mdb` in `tmp`.
QString degisikDosya(const TempFolder& tmp, const char* ad,
                     const std::vector<JetTablosuYazimi>& tablolar,
                     const JetDosyaSecenekleri& secenek,
                     const std::function<void(QByteArray&)>& degistir)
{
    QByteArray d = jet4Dosyasi(tablolar, secenek);
    degistir(d);
    const QString yol = tmp.file(QStringLiteral("%1.mdb").arg(QLatin1String(ad)));
    dosyaYaz(yol, d);
    return yol;
}

// The helper ended by its own refusal for the reason given (no signal, no note of libmdb's
// taking a row apart outside it), and the reader gives the damage message, leaving the file as
// it was.
void yardimciReddeder(const QString& yol, const QString& kopya, const QString& neden)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray once = f.readAll();
    f.close();
    for (const QStringList& arguman : {QStringList{QStringLiteral("katalog"), yol},
                                       QStringList{QStringLiteral("hepsiniyukle"), yol, kopya}}) {
        SCOPED_TRACE(arguman.first().toStdString());
        const YardimciSonucu r = yardimciCalistir(arguman);
        EXPECT_EQ(r.durum, QProcess::NormalExit) << r.hata.toStdString();
        EXPECT_EQ(r.kod, 3) << r.hata.toStdString();
        EXPECT_TRUE(r.hata.contains(QStringLiteral("nuvri-jet-okuyucu: ") + neden))
            << r.hata.toStdString();
        EXPECT_FALSE(r.hata.contains(QStringLiteral("mdb_crack_row"))) << r.hata.toStdString();
        EXPECT_FALSE(r.hata.contains(QStringLiteral("Invalid data location")))
            << r.hata.toStdString();
    }
    okuyucuReddeder(yol, {});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), once);
}

// A damaged row whose value ends before it starts (a negative length) is refused by the
// reader's own check before anything is read outside the page: the helper ends with its
// refusal, not a crash or a sanitizer's report, and the caller gets the damage message.
TEST(JetKaynagi, EksiBoyluDegerSayfaDisiOkunmadanReddedilir)
{
    TempFolder tmp;
    JetTablosuYazimi t;
    t.ad = QStringLiteral("Alanlar");
    t.sutunlar = {{QStringLiteral("Alan_Adi"), JetTuru::Metin, 100},
                  {QStringLiteral("Dal_Adi"), JetTuru::Metin, 100}};
    t.satirlar = {{QStringLiteral("Bilişim Teknolojileri"), QStringLiteral("Yazılım Geliştirme")}};
    JetDosyaSecenekleri hasarli;
    hasarli.eksiDegerBoyu = true;
    const QString yol = tmp.file(QStringLiteral("Alanlar.mdb"));
    jet4DosyasiYaz(yol, {t}, hasarli);

    const YardimciSonucu r = yardimciCalistir(
        {QStringLiteral("hepsiniyukle"), yol, tmp.file(QStringLiteral("kopya.db"))});
    EXPECT_EQ(r.durum, QProcess::NormalExit) << r.hata.toStdString();
    EXPECT_EQ(r.kod, 3) << r.hata.toStdString();
    EXPECT_TRUE(r.hata.contains(QStringLiteral("değer sayfanın dışında"))) << r.hata.toStdString();
    okuyucuReddeder(yol, {QStringLiteral("Alanlar")});
}

// The pages of the test writer's files as the catalogue's checks read them: Jet 4, or Jet 3 as
// the header's version byte says.
bool jet3Mu(const QByteArray& d)
{
    return d[0x14] == 0;
}

qsizetype sayfaBoyu(const QByteArray& d)
{
    return jet3Mu(d) ? 2048 : 4096;
}

qsizetype satirSayisiYeri(const QByteArray& d)
{
    return jet3Mu(d) ? 0x08 : 0x0c;
}

// Where the catalogue's definition (page 2) names its usage map's row.
qsizetype katalogHaritasiYeri(const QByteArray& d)
{
    return 2 * sayfaBoyu(d) + (jet3Mu(d) ? 35 : 55);
}

quint32 oku16(const QByteArray& b, qsizetype yer)
{
    return quint32(quint8(b[yer])) | quint32(quint8(b[yer + 1])) << 8;
}

quint32 oku32(const QByteArray& b, qsizetype yer)
{
    return oku16(b, yer) | oku16(b, yer + 2) << 16;
}

void koy16(QByteArray& b, qsizetype yer, quint32 deger)
{
    b[yer] = char(deger & 0xff);
    b[yer + 1] = char((deger >> 8) & 0xff);
}

void koy32(QByteArray& b, qsizetype yer, quint32 deger)
{
    koy16(b, yer, deger & 0xffff);
    koy16(b, yer + 2, deger >> 16);
}

// Where the offset of row `satir` on page `sayfa` is kept, and where the row begins and ends.
qsizetype satirYeriYeri(const QByteArray& d, int sayfa, int satir)
{
    return sayfa * sayfaBoyu(d) + satirSayisiYeri(d) + 2 + 2 * satir;
}

qsizetype satirBasi(const QByteArray& d, int sayfa, int satir)
{
    return sayfa * sayfaBoyu(d) + (oku16(d, satirYeriYeri(d, sayfa, satir)) & 0x1fff);
}

qsizetype satirSonu(const QByteArray& d, int sayfa, int satir)
{
    return satir == 0 ? (sayfa + 1) * sayfaBoyu(d) : satirBasi(d, sayfa, satir - 1);
}

// The first data page of the table whose definition is on page `tanim`.
int veriSayfasi(const QByteArray& d, quint32 tanim)
{
    const qsizetype boy = sayfaBoyu(d);
    for (int s = 3; s < d.size() / boy; ++s) {
        if (d[s * boy] == 0x01 && oku32(d, s * boy + 4) == tanim)
            return s;
    }
    ADD_FAILURE() << "veri sayfası yok";
    return 0;
}

int katalogSayfasi(const QByteArray& d)
{
    return veriSayfasi(d, 2);
}

// The catalogue's usage map's row: its first byte in the file.
qsizetype katalogHaritasi(const QByteArray& d)
{
    const quint32 yer = oku32(d, katalogHaritasiYeri(d));
    return satirBasi(d, int(yer >> 8), int(yer & 0xff));
}

// A property value as the catalogue keeps one (LvProp): its mark, the names' block and one
// values block with `deger` under each name (Jet 3: texts of one byte a character).
QByteArray ozellikler(const QStringList& adlar, const QString& deger, bool jet3 = false)
{
    const auto baytlar = [&](const QString& metin) {
        return jet3 ? metin.toLatin1()
                    : QByteArray(reinterpret_cast<const char*>(metin.utf16()), metin.size() * 2);
    };
    QByteArray adBlogu;
    for (const QString& ad : adlar) {
        const QByteArray a = baytlar(ad);
        adBlogu += QByteArray(2, '\0') + a;
        koy16(adBlogu, adBlogu.size() - a.size() - 2, quint32(a.size()));
    }
    QByteArray girdiler;
    const QByteArray d = baytlar(deger);
    for (int i = 0; i < adlar.size(); ++i) {
        QByteArray g(8, '\0');
        koy16(g, 0, quint32(8 + d.size()));
        g[3] = 0x0a; // a text
        koy16(g, 4, quint32(i));
        koy16(g, 6, quint32(d.size()));
        girdiler += g + d;
    }
    QByteArray v(jet3 ? "KKD" : "MR2", 4);
    QByteArray blok(6, '\0');
    koy32(blok, 0, quint32(6 + adBlogu.size()));
    koy16(blok, 4, 0x80);
    v += blok + adBlogu;
    QByteArray degerler(12, '\0');
    koy32(degerler, 0, quint32(12 + girdiler.size()));
    koy32(degerler, 6, 6); // the values block's own header: its length, no name
    v += degerler + girdiler;
    return v;
}

QByteArray gzipAc(const QString& yol)
{
    QByteArray veri;
    gzFile gz = gzopen(QFile::encodeName(yol).constData(), "rb");
    if (!gz) {
        ADD_FAILURE() << "açılamadı: " << yol.toStdString();
        return veri;
    }
    char parca[65536];
    for (int n; (n = gzread(gz, parca, sizeof parca)) > 0;)
        veri.append(parca, n);
    gzclose(gz);
    return veri;
}

struct KatalogHasari {
    const char* ad;
    const char* neden; // the helper's refusal
    std::function<void(QByteArray&)> boz;
    JetDosyaSecenekleri secenek = {};
};

// libmdb reads the catalogue table whole as the file is opened, trusting its definition, usage
// map and rows: the helper checks them first and refuses damage there itself, with its message
// and exit status, before libmdb reads a row of it (the two files of the fixtures crashed it, one
// on a NULL usage map, one reading outside its buffer).
TEST(JetKaynagi, BozukKatalogLibmdbOkumadanReddedilir)
{
    TempFolder tmp;
    const std::vector<JetTablosuYazimi> tablolar = ogrenciTablolari(30);
    JetDosyaSecenekleri uzunOzellik;
    uzunOzellik.katalogOzellikleri = ozellikler({QStringLiteral("Description")}, kUzunNot);
    JetDosyaSecenekleri donenOzellik;
    donenOzellik.katalogOzellikleri =
        ozellikler({QStringLiteral("Description")}, QStringLiteral("x"));
    // A names block of no length, on which libmdb's reading of the properties never ends.
    koy32(donenOzellik.katalogOzellikleri, 4, 0);
    // Jet 3: catalogue rows long enough for a jump table among their offsets.
    JetDosyaSecenekleri jet3Dosya = jet3();
    JetDosyaSecenekleri jet3Uzun = jet3();
    jet3Uzun.katalogOzellikleri =
        ozellikler({QStringLiteral("Description")}, QString(300, u'x'), true);
    JetDosyaSecenekleri adsizOzellik;
    adsizOzellik.katalogOzellikleri =
        ozellikler({QStringLiteral("Description")}, QStringLiteral("x"));
    adsizOzellik.katalogOzellikleri[4 + 6 + 2 + 22 + 12 + 4] = 5; // its entry names the sixth name

    const std::vector<KatalogHasari> hasarlar{
        {"harita_dosyanin_disinda", "kullanım haritası okunamadı",
         [](QByteArray& d) {
             koy32(d, katalogHaritasiYeri(d), quint32(d.size() / sayfaBoyu(d) + 3) << 8);
         }},
        {"harita_basligin_satiri", "kullanım haritası okunamadı",
         [](QByteArray& d) { koy32(d, katalogHaritasiYeri(d), 150); }},
        {"harita_turu_bilinmiyor", "kullanım haritası bilinmiyor",
         [](QByteArray& d) { d[katalogHaritasi(d)] = 7; }},
        {"harita_sayfasi_harita_degil", "kullanım haritası sayfası okunamadı",
         [](QByteArray& d) {
             const qsizetype h = katalogHaritasi(d);
             d[h] = 1;
             koy32(d, h + 1, 3); // a table's definition
         }},
        {"sutun_sayisi", "tablo tanımı bozuk",
         [](QByteArray& d) { koy16(d, 2 * sayfaBoyu(d) + 45, 300); }},
        {"sutun_adi_tanimin_disinda", "tablo tanımı bozuk",
         [](QByteArray& d) { koy16(d, 2 * sayfaBoyu(d) + 63 + 6 * 25, 0x7fff); }},
        {"baska_tablonun_sayfasi", "katalog sayfası bozuk",
         [](QByteArray& d) {
             const qsizetype h = katalogHaritasi(d);
             const int ilk = int(oku32(d, h + 1));
             const int baska = katalogSayfasi(d) + 1; // the students' first data page
             d[h + 5 + (baska - ilk) / 8] =
                 char(d[h + 5 + (baska - ilk) / 8] | (1 << ((baska - ilk) % 8)));
         }},
        {"satir_yerler_tablosunun_ustunde", "katalog satırı bozuk",
         [](QByteArray& d) { koy16(d, satirYeriYeri(d, katalogSayfasi(d), 0), 0x10); }},
        {"satirlar_sayfanin_disinda", "katalog satırı bozuk",
         [](QByteArray& d) {
             koy16(d, katalogSayfasi(d) * sayfaBoyu(d) + satirSayisiYeri(d), 3000);
         }},
        {"ust_uste_satirlar", "katalog satırı bozuk",
         [](QByteArray& d) {
             const int s = katalogSayfasi(d);
             koy16(d, satirYeriYeri(d, s, 1), oku16(d, satirYeriYeri(d, s, 0)) + 4);
         }},
        {"degisken_yerleri_sirasiz", "katalog satırı bozuk",
         [](QByteArray& d) {
             // The name's offset (before the variables' count and the null mask) past the data.
             const int s = katalogSayfasi(d);
             koy16(d, satirSonu(d, s, 1) - 5, 0x0f00);
         }},
        {"sutun_sayisi_satirin_disinda", "katalog satırı bozuk",
         [](QByteArray& d) { koy16(d, satirBasi(d, katalogSayfasi(d), 0), 0x7fff); }},
        // Flagged deleted alone, which libmdb takes apart all the same.
        {"silinmis_isaretli_bozuk_satir", "katalog satırı bozuk",
         [](QByteArray& d) {
             const int s = katalogSayfasi(d);
             const qsizetype y = satirYeriYeri(d, s, 1);
             koy16(d, y, oku16(d, y) | 0x8000);
             koy16(d, satirBasi(d, s, 1), 0x7fff);
         }},
        {"ozellik_sayfasi_uzun_deger_degil", "uzun değer dosyanın dışında",
         [](QByteArray& d) {
             const qsizetype boy = sayfaBoyu(d);
             for (qsizetype s = 3; s < d.size() / boy; ++s) {
                 if (d.mid(s * boy + 4, 4) == "LVAL")
                     d[s * boy] = 0x02;
             }
         },
         uzunOzellik},
        {"jet3_harita_basligin_satiri", "kullanım haritası okunamadı",
         [](QByteArray& d) { koy32(d, katalogHaritasiYeri(d), 150); }, jet3Dosya},
        {"jet3_satirlar_sayfanin_disinda", "katalog satırı bozuk",
         [](QByteArray& d) {
             koy16(d, katalogSayfasi(d) * sayfaBoyu(d) + satirSayisiYeri(d), 1500);
         },
         jet3Dosya},
        // In a row with a jump table, the name's offset (before the jump table, the variables'
        // count and the null mask) past the properties'.
        {"jet3_atlamali_satirda_sirasiz_yer", "katalog satırı bozuk",
         [](QByteArray& d) { d[satirSonu(d, katalogSayfasi(d), 0) - 4] = char(0xff); }, jet3Uzun},
        {"ozellik_blogu_bos", "katalogda özellikler bozuk", [](QByteArray&) {}, donenOzellik},
        {"ozellik_adi_yok", "katalogda özellikler bozuk", [](QByteArray&) {}, adsizOzellik},
    };
    for (const KatalogHasari& h : hasarlar) {
        SCOPED_TRACE(h.ad);
        const QString yol = degisikDosya(tmp, h.ad, tablolar, h.secenek, h.boz);
        yardimciReddeder(yol, tmp.file(QStringLiteral("%1.db").arg(QLatin1String(h.ad))),
                         QString::fromUtf8(h.neden));
    }

    for (const auto& [fikstur, neden] :
         {std::pair{"katalog_kullanim_haritasi_baslik_sayfasinda", "kullanım haritası okunamadı"},
          std::pair{"katalog_satirlari_baska_verinin_uzerinde", "katalog satırı bozuk"}}) {
        SCOPED_TRACE(fikstur);
        const QString yol = tmp.file(QLatin1String(fikstur) + QStringLiteral(".mdb"));
        dosyaYaz(yol, gzipAc(sourceDir() + QStringLiteral("/tests/fixtures/jet/") +
                             QLatin1String(fikstur) + QStringLiteral(".mdb.gz")));
        yardimciReddeder(yol, tmp.file(QLatin1String(fikstur) + QStringLiteral(".db")),
                         QString::fromUtf8(neden));
    }
}

// A row of a table whose value lies outside it: libmdb notes it ("Invalid data location detected
// in mdb_crack_row") and leaves the row out of the copy, so the file counts as unreadable, as
// with its notes of unreadable pages.
TEST(JetKaynagi, LibmdbSatirNotuDosyayiOkunmazYapar)
{
    TempFolder tmp;
    QByteArray d = jet4Dosyasi(ogrenciTablolari(30));
    const int ogrenci = veriSayfasi(d, 3); // the students' definition is page 3
    ASSERT_NE(ogrenci, 0);
    // The second of the three texts' offsets (before the first's, the count and the null mask).
    koy16(d, satirSonu(d, ogrenci, 0) - 7, 0x0f00);
    const QString yol = tmp.file(QStringLiteral("Ogrenci.mdb"));
    dosyaYaz(yol, d);

    const YardimciSonucu r = yardimciCalistir(
        {QStringLiteral("hepsiniyukle"), yol, tmp.file(QStringLiteral("kopya.db"))});
    EXPECT_TRUE(r.hata.contains(QStringLiteral("mdb_crack_row"))) << r.hata.toStdString();
    okuyucuReddeder(yol, {QStringLiteral("Ogrenci")});
}

// What the catalogue's checks pass reads as before: properties in the catalogue (in the row, on
// a long-value page), Jet 3 catalogues (their rows with and without jump tables), a catalogue
// row deleted as Jet flags one (its table gone, the others read), the catalogue's usage map on a
// map page of its own.
TEST(JetKaynagi, SaglamKatalogDenetimdenGecer)
{
    TempFolder tmp;
    const std::vector<JetTablosuYazimi> tablolar = ogrenciTablolari(30);
    const QString duzYol = tmp.file(QStringLiteral("Duz.mdb"));
    jet4DosyasiYaz(duzYol, tablolar);
    JetKaynagi duz = JetKaynagi::tumTablolariyla(duzYol);
    const QStringList katalog = katalogOzeti(duz);
    const QStringList kopya = kopyaOzeti(duz.veritabani());
    ASSERT_EQ(katalog.size(), 2);

    struct Durum {
        const char* ad;
        JetDosyaSecenekleri secenek;
        std::function<void(QByteArray&)> degistir;
        QStringList katalog;
    };
    JetDosyaSecenekleri kisa;
    kisa.katalogOzellikleri = ozellikler({QStringLiteral("Description"), QStringLiteral("Format")},
                                         QStringLiteral("Öğrenciler"));
    JetDosyaSecenekleri uzun;
    uzun.katalogOzellikleri = ozellikler({QStringLiteral("Description")}, kUzunNot);
    // Jet 3, its catalogue rows short, of one jump (256 bytes or more) and of two.
    JetDosyaSecenekleri jet3Dosya = jet3();
    JetDosyaSecenekleri jet3Atlamali = jet3();
    jet3Atlamali.katalogOzellikleri =
        ozellikler({QStringLiteral("Description")}, QString(300, u'x'), true);
    JetDosyaSecenekleri jet3IkiAtlamali = jet3();
    jet3IkiAtlamali.katalogOzellikleri = ozellikler(
        {QStringLiteral("Description"), QStringLiteral("Format")}, QString(250, u'y'), true);
    const std::vector<Durum> durumlar{
        {"ozellikler_satirda", kisa, [](QByteArray&) {}, katalog},
        {"ozellikler_uzun_deger_sayfasinda", uzun, [](QByteArray&) {}, katalog},
        {"jet3", jet3Dosya, [](QByteArray&) {}, katalog},
        {"jet3_atlamali_katalog_satirlari", jet3Atlamali, [](QByteArray&) {}, katalog},
        {"jet3_iki_atlamali_katalog_satirlari", jet3IkiAtlamali, [](QByteArray&) {}, katalog},
        {"silinmis_katalog_satiri",
         {},
         [](QByteArray& d) {
             const qsizetype y = satirYeriYeri(d, katalogSayfasi(d), 0);
             koy16(d, y, oku16(d, y) | 0xc000);
         },
         katalog.mid(1)},
        {"katalog_haritasi_kendi_sayfasinda",
         {},
         [](QByteArray& d) {
             const int harita = int(d.size() / sayfaBoyu(d));
             QByteArray s(sayfaBoyu(d), '\0');
             s[0] = 0x05;
             s[1] = 0x01;
             const int veri = katalogSayfasi(d);
             s[4 + veri / 8] = char(1 << (veri % 8));
             d += s;
             const qsizetype h = katalogHaritasi(d);
             d[h] = 1;
             koy32(d, h + 1, quint32(harita));
             for (qsizetype i = h + 5; i < satirSonu(d, 1, 0); ++i)
                 d[i] = 0;
         },
         katalog},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        const QString yol = degisikDosya(tmp, durum.ad, tablolar, durum.secenek, durum.degistir);
        const YardimciSonucu r = yardimciCalistir({QStringLiteral("katalog"), yol});
        EXPECT_EQ(r.kod, 0) << r.hata.toStdString();
        JetKaynagi k = JetKaynagi::tumTablolariyla(yol);
        EXPECT_EQ(katalogOzeti(k), durum.katalog);
        if (durum.katalog == katalog) {
            EXPECT_EQ(kopyaOzeti(k.veritabani()), kopya);
        }
    }
}

} // namespace
