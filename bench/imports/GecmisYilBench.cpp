// Carrying an earlier year into a new, empty one: 2,000 students with every group of fields
// (grades and an earlier workplace each), and every base step over a school's worth of base
// data, on year databases built once in a temporary folder. Each iteration starts from a copy
// of the empty new year.
//
// The reference is the plain copy of the same rows by INSERT ... SELECT through ATTACH, in
// one transaction, measured first in the same run; the carry-over must stay within four
// times it, else it reports an error. The databases live in memory (/dev/shm) where the
// machine has it, so the two are compared on their work rather than on the disk's syncs.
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

#include <chrono>
#include <cstdio>
#include <functional>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000;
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
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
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

// The tables a full carry-over writes, with the rows the source has of each.
struct Tablo {
    const char* ad;
    int sayi;
};
const Tablo kTablolar[] = {
    {"SABIT_BILGILER", 1},    {"BaslikOnay", 1},       {"Siniflar", kSinifSayisi},
    {"Alanlar", 30},          {"Dallar", 50},          {"Alan_Dallari", 50},
    {"Gelisim_Tablosu", 100}, {"Semtler", 50},         {"isletme_Bilgisi", 200},
    {"KoordinatorBilgisi", 60}, {"Koord_GorevGiris_Cizelgesi", 300}, {"OgretmenHaftalikZaman", 60},
    {"Sb_Takvim", 12},        {"EOkulSinif", kSinifSayisi}, {"EOkulOgrenci", kOgrenciSayisi},
    {"OgrenciBilgisi", kOgrenciSayisi}, {"Puanlar", kOgrenciSayisi}, {"Ogrenci_OncekiIsyerleri", kOgrenciSayisi},
};

class Yillar {
public:
    Yillar()
    {
        CalismaBaglamiKur(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gOkulNo = QStringLiteral("1");
        o.gOkulAdi = QStringLiteral("ATATÜRK MTAL");
        o.gDersYili = QStringLiteral("2025-2026");
        o.gIslemYili = 2025;
        o.gIslemAyi = 10;
        o.gYazmaHakki = true;
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        m_bosYil = m_klasor.filePath(QStringLiteral("bos.MDB"));
        schema::YeniYilVeritabani(m_bosYil);
        m_kaynak = YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025"));
        schema::YeniYilVeritabani(m_kaynak);
        kaynakDoldur();
    }

    const QString& kaynak() const { return m_kaynak; }

    // The new year empty again, its databases open.
    void bosYil()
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
        const auto ogrenciNo = [](int i) { return QString::number(1000 + i).rightJustified(10, u' '); };
        const auto kimlikNo = [](int i) { return QString::number(10000000000LL + i); };
        for (const Tablo& t : kTablolar) {
            const QString ad = QString::fromLatin1(t.ad);
            Ozel ozel;
            if (ad == QStringLiteral("SABIT_BILGILER"))
                ozel = [](int, QVariantMap& d) { d[QStringLiteral("SB_Okul_Kodu")] = 1; };
            else if (ad == QStringLiteral("Siniflar"))
                ozel = [](int i, QVariantMap& d) { d[QStringLiteral("Sinif_Kodu")] = sinifKodu(i); };
            else if (ad == QStringLiteral("Sb_Takvim"))
                ozel = [](int i, QVariantMap& d) {
                    d[QStringLiteral("Takvim_YilKodu")] = 2024 + (8 + i) / 12;
                    d[QStringLiteral("Takvim_AyKodu")] = (8 + i) % 12 + 1;
                };
            else if (ad == QStringLiteral("OgrenciBilgisi"))
                ozel = [&](int i, QVariantMap& d) {
                    d[QStringLiteral("Ogr_Numarasi")] = ogrenciNo(i);
                    d[QStringLiteral("Ogr_Mernis")] = kimlikNo(i);
                    d[QStringLiteral("Ogr_Sinif")] = sinifKodu(i % kSinifSayisi);
                    d[QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi")] = QString();
                    d[QStringLiteral("Ogr_OKUL_SGK_BITIS_TARIHI")] = QString();
                };
            else if (ad == QStringLiteral("Puanlar"))
                ozel = [&](int i, QVariantMap& d) { d[QStringLiteral("Ogr_Numarasi")] = ogrenciNo(i); };
            else if (ad == QStringLiteral("Ogrenci_OncekiIsyerleri"))
                ozel = [&](int i, QVariantMap& d) {
                    d[QStringLiteral("OGRENCI_NUMARASI")] = ogrenciNo(i);
                    d[QStringLiteral("TC_KIMLIK_NO")] = kimlikNo(i);
                };
            tabloDoldur(db, ad, t.sayi, ozel);
        }
        islem.commit();
    }

    // In memory where the machine offers it: each step of the carry-over commits on its own,
    // fourteen times where the plain copy commits once, and the disk's sync latency would
    // otherwise be measured rather than the work.
    QTemporaryDir m_klasor{QDir(QStringLiteral("/dev/shm")).exists()
                               ? QStringLiteral("/dev/shm/nuvri-bench-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/nuvri-bench-XXXXXX")};
    QString m_bosYil;
    QString m_kaynak;
};

Yillar& yillar()
{
    static Yillar y;
    return y;
}

gecmisyil::GecmisYilAktarimIstegi tamAktarim()
{
    gecmisyil::GecmisYilAktarimIstegi istek;
    istek.kaynakOkulNo = QStringLiteral("1");
    istek.kaynakDersYili = QStringLiteral("2024-2025");
    istek.temelAdimlar.fill(true);
    istek.ogrenci.gruplar.fill(true);
    for (int i = 0; i < kSinifSayisi; ++i)
        istek.ogrenci.isaretliSiniflar << sinifKodu(i);
    return istek;
}

// Seconds per iteration of the reference copy, as last measured.
double& referansSuresi()
{
    static double saniye = 0;
    return saniye;
}

void BM_AttachIleKopya(benchmark::State& state)
{
    Yillar& y = yillar();
    double toplam = 0;
    for (auto _ : state) {
        y.bosYil();
        db::Database& db = ogrenciDb();
        const auto basla = std::chrono::steady_clock::now();
        db.execute(QStringLiteral("ATTACH DATABASE ? AS kaynak"), {y.kaynak()});
        {
            db::Transaction islem(db);
            for (const Tablo& t : kTablolar) {
                const QString ad = QString::fromLatin1(t.ad);
                QStringList alanlar;
                const db::TableDef tanim = *db.table(ad);
                for (const db::FieldDef& f : tanim.fields)
                    alanlar << f.name;
                const QString liste = alanlar.join(QStringLiteral(", "));
                db.execute(QStringLiteral("DELETE FROM main.%1").arg(ad));
                db.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM kaynak.%1").arg(ad, liste));
            }
            islem.commit();
        }
        db.execute(QStringLiteral("DETACH DATABASE kaynak"));
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")).toInt() != kOgrenciSayisi) {
            state.SkipWithError("the reference copy did not copy every student");
            return;
        }
    }
    referansSuresi() = toplam / static_cast<double>(state.iterations());
}

void BM_GecmisYilAktarimi(benchmark::State& state)
{
    Yillar& y = yillar();
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    const gecmisyil::GecmisYilAktarimIstegi istek = tamAktarim();
    double toplam = 0;
    for (auto _ : state) {
        y.bosYil();
        dialoglar.clear();
        dialoglar.queueAnswer(ui::Answer::Yes);
        const auto basla = std::chrono::steady_clock::now();
        const gecmisyil::GecmisYilAktarimSonucu sonuc = gecmisyil::GecmisYilVerileriniAktar(istek);
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
        if (sonuc.yapilanAdimlar.size() != gecmisyil::kTemelAdimSayisi || !sonuc.ogrenciAdimiYapildi ||
            sonuc.ogrenciler.eklenen != kOgrenciSayisi ||
            ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Puanlar")).toInt() != kOgrenciSayisi ||
            ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_OncekiIsyerleri")).toInt() != kOgrenciSayisi) {
            state.SkipWithError("the carry-over did not carry everything");
            return;
        }
    }
    const double sure = toplam / static_cast<double>(state.iterations());
    if (referansSuresi() > 0) {
        state.counters["attach_ratio"] = sure / referansSuresi();
        std::printf("carry-over %.1f ms, plain copy %.1f ms, ratio %.2f (limit 4)\n", sure * 1000,
                    referansSuresi() * 1000, sure / referansSuresi());
        if (sure > 4 * referansSuresi())
            state.SkipWithError("the carry-over takes more than four times the plain copy");
    }
}

}  // namespace

BENCHMARK(BM_AttachIleKopya)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GecmisYilAktarimi)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TumVeritabanlariniKapat();
    return 0;
}
