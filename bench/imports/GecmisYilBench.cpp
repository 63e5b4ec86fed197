// Carrying an earlier year into a new, empty one: 2,000 students (1x) and 10,000 (5x) with every
// group of fields (grades and an earlier workplace each), and every base step over a school's
// worth of base data (five times as much at 5x), on year databases built once per size in a
// folder in memory where the machine has one (each step of the carry-over commits on its own,
// and the disk's syncs would otherwise be measured rather than the work). Each run starts from a
// copy of the empty new year.
//
// - BM_GecmisYilAktarimi/1 and /5: the carry-over against its floor, the plain copy of the same
//   rows by INSERT ... SELECT through ATTACH, each step's tables in a transaction of their own as
//   the carry-over's steps are (the floor leaves out what is no copy: the wage table the settings
//   step rebuilds, the look-ups by identity number and the renumbering); within 1.5 times;
// - BM_GecmisYilAktarimiBuyumesi: 1x and 5x in turn, "growth" pair by pair.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "imports/pastyear/GecmisYilAktarimi.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000; // at 1x
constexpr int kSinifSayisi = 20;

QString sinifKodu(int i)
{
    return QStringLiteral("%1%2").arg(9 + i % 4).arg(QChar(u'A' + i / 4));
}

// A value that fits the field, different per row where the field is text or a number.
QVariant ornek(const db::FieldDef& f, int i)
{
    switch (f.type) {
    case db::FieldType::Text:
        return QStringLiteral("D%1").arg(i).left(std::max(1, f.size));
    case db::FieldType::Memo:
        return QStringLiteral("Açıklama %1").arg(i);
    case db::FieldType::Boolean:
        return i % 2;
    case db::FieldType::Byte:
        return i % 200;
    case db::FieldType::Integer:
    case db::FieldType::Long:
        return i;
    case db::FieldType::Date:
        return QStringLiteral("2024-09-16");
    default:
        return i * 1.5;
    }
}

using Ozel = std::function<void(int, QVariantMap&)>;

void tabloDoldur(db::Database& db, const QString& tablo, int sayi, const Ozel& ozel = {})
{
    const db::TableDef tanim = *db.table(tablo);
    QStringList adlar;
    QStringList yerler;
    for (const db::FieldDef& f : tanim.fields) {
        adlar << f.name;
        yerler << QStringLiteral("?");
    }
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tablo, adlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", ")));
    for (int i = 0; i < sayi; ++i) {
        QVariantMap degerler;
        for (const db::FieldDef& f : tanim.fields)
            degerler.insert(f.name, ornek(f, i));
        if (ozel)
            ozel(i, degerler);
        QVariantList parametreler;
        for (const db::FieldDef& f : tanim.fields)
            parametreler << degerler.value(f.name);
        db.execute(sql, parametreler);
    }
}

// The tables a full carry-over writes, with the rows the source has of each at 1x (each but the
// single settings rows and the calendar five times as many at 5x), and the step of the
// carry-over that writes each (14: the students' step).
struct Tablo {
    const char* ad;
    int sayi;
    int adim;
    bool buyur = true;
};
const Tablo kTablolar[] = {
    {"SABIT_BILGILER", 1, 1, false},
    {"BaslikOnay", 1, 1, false},
    {"Siniflar", kSinifSayisi, 2},
    {"Alanlar", 30, 3},
    {"Dallar", 50, 4},
    {"Alan_Dallari", 50, 5},
    {"Gelisim_Tablosu", 100, 6},
    {"Semtler", 50, 7},
    {"isletme_Bilgisi", 200, 8},
    {"KoordinatorBilgisi", 60, 9},
    {"Koord_GorevGiris_Cizelgesi", 300, 10},
    {"OgretmenHaftalikZaman", 60, 10},
    {"Sb_Takvim", 12, 11, false},
    {"EOkulSinif", kSinifSayisi, 12},
    {"EOkulOgrenci", kOgrenciSayisi, 13},
    {"OgrenciBilgisi", kOgrenciSayisi, 14},
    {"Puanlar", kOgrenciSayisi, 14},
    {"Ogrenci_OncekiIsyerleri", kOgrenciSayisi, 14},
};

class Yillar {
public:
    explicit Yillar(int boyut) : m_boyut(boyut)
    {
        etkinlestir();
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        m_bosYil = m_klasor.filePath(QStringLiteral("bos.MDB"));
        schema::YeniYilVeritabani(m_bosYil);
        m_kaynak = YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025"));
        schema::YeniYilVeritabani(m_kaynak);
        kaynakDoldur();
    }

    void etkinlestir()
    {
        TumVeritabanlariniKapat();
        CalismaBaglamiKur(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gOkulNo = QStringLiteral("1");
        o.gOkulAdi = QStringLiteral("ATATÜRK MTAL");
        o.gDersYili = QStringLiteral("2025-2026");
        o.gIslemYili = 2025;
        o.gIslemAyi = 10;
        o.gYazmaHakki = true;
    }

    const QString& kaynak() const { return m_kaynak; }
    int sinifSayisi() const { return kSinifSayisi * m_boyut; }
    int sayi(const Tablo& t) const { return t.buyur ? t.sayi * m_boyut : t.sayi; }

    // The new year empty again, its databases open.
    void bosYil() const
    {
        TumVeritabanlariniKapat();
        QFile::remove(YilVeritabaniYolu());
        QFile::copy(m_bosYil, YilVeritabaniYolu());
        VeritabaniAc();
    }

private:
    void kaynakDoldur()
    {
        db::Database db = db::Database::open(m_kaynak);
        db::Transaction islem(db);
        const auto ogrenciNo = [](int i) {
            return QString::number(1000 + i).rightJustified(10, u' ');
        };
        const auto kimlikNo = [](int i) { return QString::number(10000000000LL + i); };
        const int siniflar = sinifSayisi();
        for (const Tablo& t : kTablolar) {
            const QString ad = QString::fromLatin1(t.ad);
            Ozel ozel;
            if (ad == QStringLiteral("SABIT_BILGILER"))
                ozel = [](int, QVariantMap& d) { d[QStringLiteral("SB_Okul_Kodu")] = 1; };
            else if (ad == QStringLiteral("Siniflar"))
                ozel = [](int i, QVariantMap& d) {
                    d[QStringLiteral("Sinif_Kodu")] = sinifKodu(i);
                };
            else if (ad == QStringLiteral("Sb_Takvim"))
                ozel = [](int i, QVariantMap& d) {
                    d[QStringLiteral("Takvim_YilKodu")] = 2024 + (8 + i) / 12;
                    d[QStringLiteral("Takvim_AyKodu")] = (8 + i) % 12 + 1;
                };
            else if (ad == QStringLiteral("OgrenciBilgisi"))
                ozel = [&](int i, QVariantMap& d) {
                    d[QStringLiteral("Ogr_Numarasi")] = ogrenciNo(i);
                    d[QStringLiteral("Ogr_Mernis")] = kimlikNo(i);
                    d[QStringLiteral("Ogr_Sinif")] = sinifKodu(i % siniflar);
                    d[QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi")] = QString();
                    d[QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI")] = QString();
                };
            else if (ad == QStringLiteral("Puanlar"))
                ozel = [&](int i, QVariantMap& d) {
                    d[QStringLiteral("Ogr_Numarasi")] = ogrenciNo(i);
                };
            else if (ad == QStringLiteral("Ogrenci_OncekiIsyerleri"))
                ozel = [&](int i, QVariantMap& d) {
                    d[QStringLiteral("OGRENCI_NUMARASI")] = ogrenciNo(i);
                    d[QStringLiteral("TC_KIMLIK_NO")] = kimlikNo(i);
                };
            tabloDoldur(db, ad, sayi(t), ozel);
        }
        islem.commit();
    }

    int m_boyut;
    QTemporaryDir m_klasor{bench::BellekKlasoruSablonu(QStringLiteral("gecmis-yil"))};
    QString m_bosYil;
    QString m_kaynak;
};

gecmisyil::GecmisYilAktarimIstegi tamAktarim(int siniflar)
{
    gecmisyil::GecmisYilAktarimIstegi istek;
    istek.kaynakOkulNo = QStringLiteral("1");
    istek.kaynakDersYili = QStringLiteral("2024-2025");
    istek.temelAdimlar.fill(true);
    istek.ogrenci.gruplar.fill(true);
    for (int i = 0; i < siniflar; ++i)
        istek.ogrenci.isaretliSiniflar << sinifKodu(i);
    return istek;
}

// The plain copy of the same rows, each step's tables in a transaction of their own.
double attachIleKopya(const Yillar& y)
{
    db::Database& db = ogrenciDb();
    return bench::secondsOf([&] {
        db.execute(QStringLiteral("ATTACH DATABASE ? AS kaynak"), {y.kaynak()});
        for (int adim = 1; adim <= 14; ++adim) {
            db::Transaction islem(db);
            for (const Tablo& t : kTablolar) {
                if (t.adim != adim)
                    continue;
                const QString ad = QString::fromLatin1(t.ad);
                QStringList alanlar;
                const db::TableDef tanim = *db.table(ad);
                for (const db::FieldDef& f : tanim.fields)
                    alanlar << f.name;
                const QString liste = alanlar.join(QStringLiteral(", "));
                db.execute(QStringLiteral("DELETE FROM main.%1").arg(ad));
                db.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM kaynak.%1")
                               .arg(ad, liste));
            }
            islem.commit();
        }
        db.execute(QStringLiteral("DETACH DATABASE kaynak"));
    });
}

bench::IkiSure olc(int boyut, bool& farkli)
{
    const Yillar& y = bench::BoyuttakiOkul<Yillar>(boyut);
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    const gecmisyil::GecmisYilAktarimIstegi istek = tamAktarim(y.sinifSayisi());
    const int ogrenci = kOgrenciSayisi * boyut;
    const auto sayi = [](const char* tablo) {
        return ogrenciDb()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo))
            .toInt();
    };
    bench::IkiSure sure;
    y.bosYil();
    sure.taban = attachIleKopya(y);
    farkli |= sayi("OgrenciBilgisi") != ogrenci;
    y.bosYil();
    dialoglar.queueAnswer(ui::Answer::Yes);
    gecmisyil::GecmisYilAktarimSonucu sonuc;
    sure.konu = bench::secondsOf([&] { sonuc = gecmisyil::GecmisYilVerileriniAktar(istek); });
    farkli |= sonuc.yapilanAdimlar.size() != gecmisyil::kTemelAdimSayisi ||
              !sonuc.ogrenciAdimiYapildi || sonuc.ogrenciler.eklenen != ogrenci ||
              sayi("Puanlar") != ogrenci || sayi("Ogrenci_OncekiIsyerleri") != ogrenci ||
              sayi("isletme_Bilgisi") != 200 * boyut;
    return sure;
}

void BM_GecmisYilAktarimi(benchmark::State& state)
{
    bench::boyuttaTabanaKarsi(state, olc,
                              "the carry-over or the plain copy did not carry everything", 1.5,
                              "more than 1.5 times the plain copy");
    state.counters["students"] = kOgrenciSayisi * static_cast<double>(state.range(0));
}

void BM_GecmisYilAktarimiBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "the carry-over or the plain copy did not carry everything");
}

} // namespace

BENCHMARK(BM_GecmisYilAktarimi)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime();
BENCHMARK(BM_GecmisYilAktarimiBuyumesi)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
