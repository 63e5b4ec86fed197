// The Ziraat Bankası type 3 payment file (bank, branch and account) of 2,000 workplaces, written
// as the panel writes it (the records composed and checked, encoded, written whole through a
// temporary file, the user told), against the same file made the plain way in the same run (a
// figure taken as a ratio): each record a QString of its fields, each text field's letters
// composed and left-justified and cut at its width, the same checks done plainly (a control
// character in a written field, a number shorter than ten characters that is not all digits, a
// bank code past four digits, an amount or the total past its sixteen characters), the whole
// text encoded by Qt's Windows-1254 encoder (an error for a letter the code page lacks)
// and written with a QFile over its own earlier file, put on the disk (fdatasync) as the
// program's writer puts its file before renaming it into place. The floor's bytes must be the
// program's file byte for byte. The subject must stay within one and a half times that, else the
// benchmark reports an error.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/ZiraatDosyalari.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace nuvri;

namespace {

constexpr int kSatirSayisi = 2000;

// A month's bank rows: workplaces under their own names and tax numbers, and account holders of
// two and three words under their identity numbers, with Turkish letters throughout.
std::vector<ZiraatSatiri> bankaSatirlari()
{
    std::vector<ZiraatSatiri> satirlar;
    for (int i = 1; i <= kSatirSayisi; ++i) {
        ZiraatSatiri s;
        s.sira = i;
        s.iban =
            QStringLiteral("TR%1000610051978645%2").arg(10 + i % 90).arg(i, 7, 10, QChar(u'0'));
        s.calisanSayisi = QString::number(3 + i % 40);
        s.ogrenciSayisi = QString::number(1 + i % 6);
        s.okulGunu = QString::number(20 * (1 + i % 6));
        s.tutar = 1234.56 + i;
        if (i % 3 == 0) {
            s.ad = QStringLiteral("ŞÜKRÜ ÇAĞLAR GÜNEŞ %1").arg(i);
            s.numara = QString::number(10000000000LL + i);
            const auto [ad, soyad] = AdSoyadAyir(s.ad);
            s.adAlani = ad.leftJustified(30, u' ', true);
            s.soyadAlani = soyad.leftJustified(60, u' ', true);
        } else {
            s.ad = QStringLiteral("ÖZGÜR İŞLETME SANAYİ VE TİCARET LİMİTED ŞİRKETİ %1").arg(i);
            s.numara = QString::number(1000000000LL + i);
            s.adAlani = s.ad;
            s.soyadAlani = QString(60, u' ');
        }
        satirlar.push_back(s);
    }
    return satirlar;
}

// The month's payment: its rows, the paying institution, the payment and the clock reading.
struct Ay {
    std::vector<ZiraatSatiri> satirlar = bankaSatirlari();
    ZiraatBankaBilgileri banka{QStringLiteral("ATATÜRK MTAL"), QStringLiteral("123"),
                               QStringLiteral("7"), QString()};
    ZiraatOdemeBilgileri odeme{QStringLiteral("2024 Mart DEVLET KATKISI İADE"),
                               QStringLiteral("05.04.2024")};
    QDateTime saat{QDate(2024, 4, 5), QTime(14, 7, 9)};

    ZiraatDosyasi hazirla() const
    {
        return ZiraatDosyasiHazirla(ZiraatDosyaTipi::Tip3HesapNo, banka, odeme, satirlar, saat);
    }
    bool olustur() const
    {
        return ZiraatDosyasiOlustur(ZiraatDosyaTipi::Tip3HesapNo, banka, odeme, satirlar, saat)
            .has_value();
    }
};

// The type 3 file the plain way (see the top of the file): its bytes, or nothing when a check
// refuses it.
std::optional<QByteArray> duzDosya(const Ay& ay)
{
    const auto sifirli = [](qint64 deger, int hane) {
        return QString::number(deger).rightJustified(hane, u'0');
    };
    const auto tutar = [&](qint64 kurus) {
        return sifirli(kurus / 100, 13) + u'.' + sifirli(kurus % 100, 2);
    };
    const auto alan = [](const QString& metin, int genislik) {
        return metin.normalized(QString::NormalizationForm_C).leftJustified(genislik, u' ', true);
    };
    const auto denetimsiz = [](const QString& metin) {
        for (const QChar c : metin)
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
                return false;
        return true;
    };
    const auto ibanSayisi = [](const QString& iban, int bas, int uzunluk) {
        bool sayi = false;
        const int deger = iban.mid(bas - 1, uzunluk).toInt(&sayi);
        return sayi ? deger : 0;
    };
    const int kod = ay.banka.kurumKodu.trimmed().toInt();
    const int altKod = ay.banka.kurumAltKodu.trimmed().toInt();
    const QString aciklama = ay.odeme.bordroAciklamasi.normalized(QString::NormalizationForm_C);
    if (kod > 99999 || altKod > 999 || !denetimsiz(aciklama))
        return std::nullopt;
    const QDate odeme = QDate::fromString(ay.odeme.odemeTarihi, QStringLiteral("dd.MM.yyyy"));
    const QString tarih =
        odeme.isValid() ? odeme.toString(QStringLiteral("yyyyMMdd")) : QString(8, u' ');
    const QString sonu = alan(aciklama, 100) + QStringLiteral("\r\n");

    QString metin = u'H' + sifirli(kod, 5) + sifirli(altKod, 3) +
                    ay.saat.toString(QStringLiteral("yyMMddhhmmyyyyMMdd")) + aciklama.trimmed() +
                    QStringLiteral("\r\n");
    metin.reserve(qsizetype(ay.satirlar.size() + 2) * 317);
    qint64 toplam = 0;
    for (const ZiraatSatiri& s : ay.satirlar) {
        const QString numara = s.numara.normalized(QString::NormalizationForm_C);
        QString numaraAlani;
        if (numara.size() >= 10) {
            numaraAlani = numara.leftJustified(11, u' ', true);
        } else {
            if (numara.isEmpty())
                return std::nullopt;
            for (const QChar c : numara)
                if (!c.isDigit())
                    return std::nullopt;
            numaraAlani = numara.rightJustified(10, u'0') + u' ';
        }
        const QString ad = alan(s.adAlani, 30);
        const QString soyad = alan(s.soyadAlani, 60);
        const QString iban = alan(s.iban, 26);
        const int banka = ibanSayisi(s.iban, 5, 5);
        const qint64 kurus = qRound64(s.tutar * 100);
        if (!denetimsiz(ad) || !denetimsiz(soyad) || !denetimsiz(iban) ||
            !denetimsiz(numaraAlani) || banka > 9999 || kurus > 999'999'999'999'999)
            return std::nullopt;
        toplam += kurus;
        metin += u'D' + sifirli(s.sira, 7) + QStringLiteral("M0199") + tarih + sifirli(banka, 4) +
                 sifirli(ibanSayisi(s.iban, 11, 4), 5) + iban + iban + QString(16, u' ') +
                 tutar(kurus) + ad + soyad + numaraAlani + sonu;
    }
    if (toplam > 999'999'999'999'999)
        return std::nullopt;
    metin += u'T' + sifirli(qint64(ay.satirlar.size()), 7) + tutar(toplam) + QStringLiteral("\r\n");

    // A letter Windows-1254 lacks is an error of the encoder.
    QStringEncoder kodlayici("windows-1254");
    QByteArray baytlar = kodlayici.encode(metin);
    if (kodlayici.hasError())
        return std::nullopt;
    return baytlar;
}

void BM_ZiraatTip3Dosyasi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    QTemporaryDir klasor;
    oturum().gProgramYolu = klasor.path();
    const Ay ay;
    const ZiraatDosyasi hazir = ay.hazirla();
    if (!hazir.hata.isEmpty()) {
        static std::string hata;
        hata = hazir.hata.toStdString();
        state.SkipWithError(hata.c_str());
        return;
    }
    // The plain write replaces its own earlier file, as the panel's write replaces the file of
    // the last round.
    const QString duzYol = klasor.filePath(QStringLiteral("duz.Txt"));

    bool tamam = true;
    std::optional<QByteArray> duz;
    bench::pairedRatio(
        state, [&] { return bench::secondsOf([&] { tamam = ay.olustur() && tamam; }); },
        [&] {
            return bench::secondsOf([&] {
                duz = duzDosya(ay);
                QFile f(duzYol);
                tamam = duz && f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        f.write(*duz) == duz->size() && f.flush() && ::fdatasync(f.handle()) == 0 &&
                        tamam;
                f.close();
            });
        });

    QFile yazilan(hazir.yol);
    if (!tamam || !yazilan.open(QIODevice::ReadOnly) || yazilan.readAll() != hazir.baytlar)
        state.SkipWithError("the file was not written as prepared");
    else if (!duz || *duz != hazir.baytlar)
        state.SkipWithError("the plain way did not make the program's file byte for byte");
    else
        bench::sinirDenetle(state, 1.5,
                            "the type 3 file takes more than one and a half times its plain way");
    state.counters["bytes"] = static_cast<double>(hazir.baytlar.size());
    state.SetItemsProcessed(state.iterations() * kSatirSayisi);
}

// The records alone, composed and encoded in memory: the program's own share of the figure above.
void BM_ZiraatTip3Kayitlari(benchmark::State& state)
{
    const Ay ay;
    for (auto _ : state) {
        const ZiraatDosyasi d = ay.hazirla();
        benchmark::DoNotOptimize(d.baytlar.constData());
    }
    state.SetItemsProcessed(state.iterations() * kSatirSayisi);
}

// The same records made the plain way, in memory: the floor's share beside the synced write.
void BM_ZiraatTip3DuzKayitlari(benchmark::State& state)
{
    const Ay ay;
    for (auto _ : state) {
        const std::optional<QByteArray> d = duzDosya(ay);
        benchmark::DoNotOptimize(d->constData());
    }
    state.SetItemsProcessed(state.iterations() * kSatirSayisi);
}

} // namespace

BENCHMARK(BM_ZiraatTip3Kayitlari)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZiraatTip3DuzKayitlari)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZiraatTip3Dosyasi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
