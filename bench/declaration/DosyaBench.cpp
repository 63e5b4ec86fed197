// The four declaration files of the desk (e-Bildirge old layout and version 2, MUHSGK XML and
// text file) for 2,000 student rows, each composed from the rows and written through a
// temporary file renamed into place, against writing the same lines one by one with QFile in
// their encodings (the plain way such files were written) in the same run. A median ratio above
// 3 is reported as an error, as is a file whose bytes differ from the plain write's.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/lib/Cp1254.h"
#include "core/lib/Iso88599.h"
#include "insurance/declaration/MuhsgkYazici.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/declaration/SgkXmlYazici.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace nuvri {
namespace {

using namespace beyanname::kolon;
constexpr int kSatir = 2000;

QList<QStringList> satirlar()
{
    QList<QStringList> sonuc;
    for (int i = 0; i < kSatir; ++i) {
        QStringList s;
        for (int c = 1; c <= Sayi; ++c)
            s << QString();
        s[KurumKodu - 1] = QStringLiteral("1");
        s[Isaret - 1] = i % 50 == 7 ? QStringLiteral("0") : QStringLiteral("1");
        s[TcKimlikNo - 1] = QString::number(10000000000LL + i * 7919LL);
        s[Adi - 1] = i % 3 ? QStringLiteral("Ayşe Gül") : QStringLiteral("Abdurrahman Muhammed Emin");
        s[Soyadi - 1] = i % 5 ? QStringLiteral("Işıkoğlu") : QStringLiteral("D'Ağ & Kızıl");
        s[IseGiris - 1] = i % 4 ? QString() : QStringLiteral("06.05");
        s[IstenCikis - 1] = i % 6 ? QString() : QStringLiteral("20.05");
        s[Rapor - 1] = i % 7 ? QString() : QStringLiteral("3");
        s[EksikGun - 1] = i % 7 ? QString() : QStringLiteral("3");
        s[SgkGun - 1] = i % 7 ? QStringLiteral("30") : QStringLiteral("27");
        s[PrimeEsasKazanc - 1] = QStringLiteral("1.234,56");
        s[EksikGunNedeni - 1] = i % 7 ? QString() : QStringLiteral("01-İstirahat");
        s[IstenCikisNedeni - 1] = i % 6 ? QString() : QStringLiteral("04-Belirsiz süreli iş sözleşmesinin feshi");
        s[IstirahatCalismadi - 1] = i % 7 ? QString() : QStringLiteral("E-Evet");
        s[IsYeri - 1] = QStringLiteral("BETA MAKİNA LTD");
        s[KurumSgkNo - 1] = QStringLiteral("28520010112345670341245007");
        s[IseGirisTam - 1] = QStringLiteral("20230901");
        s[SgkNo - 1] = i % 2 ? QString() : QStringLiteral("1234567890123");
        s[BelgeTuru - 1] = QStringLiteral("07");
        s[KanunNo - 1] = QStringLiteral("00000");
        s[MeslekKodu - 1] = QStringLiteral("9901.02");
        sonuc << s;
    }
    return sonuc;
}

struct Girdiler {
    EBildirgeIstegi ebildirge;
    MuhsgkIstegi muhsgk;
};

Girdiler girdiler()
{
    Girdiler g;
    g.ebildirge.isyeri = {QStringLiteral("28520010112345670341245"), QStringLiteral("ATATÜRK MTAL"),
                          QStringLiteral("Cumhuriyet Mah."), QStringLiteral("Çankaya/ANKARA"), QStringLiteral("1234567890")};
    g.ebildirge.yil = 2024;
    g.ebildirge.ay = 5;
    g.ebildirge.belgeMahiyeti = QStringLiteral("A");
    g.ebildirge.belgeler = {{QStringLiteral("07"), QStringLiteral("00000"), satirlar()}};
    g.muhsgk.yil = 2024;
    g.muhsgk.ay = 5;
    g.muhsgk.satirlar = g.ebildirge.belgeler.first().satirlar;
    BeyannameBilgisi& b = g.muhsgk.beyanname;
    b.VergiDairesiKodu = QStringLiteral("006");
    b.DonemTipiYazisi = QStringLiteral("aylik");
    b.BeyannameKodu = QStringLiteral("MUHSGK");
    b.EbynVersiyonNo = QStringLiteral("6");
    b.SonrakiAyBeyanVar = 1;
    b.VergiSorumlusuYazisi = QStringLiteral("kendisi");
    b.TahakkukNedeni = QStringLiteral("A");
    b.Mukellefler[0].TcKimlikNo = QStringLiteral("11111111110");
    b.Mukellefler[0].Soyadi = QStringLiteral("ATATÜRK MTAL");
    b.Mukellefler[1] = b.Mukellefler[0];
    return g;
}

// One file as the plain writer has it: its lines as text and how each line is encoded.
struct DuzDosya {
    QString ad;
    QStringList satirlar;
    QByteArray (*kodla)(const QString&);
    QByteArray baytlar; // what the program's writer gave, to compare
};

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

std::vector<DuzDosya> duzDosyalar(const Girdiler& g)
{
    const auto ayir = [](const QString& metin) {
        QStringList s = metin.split(QStringLiteral("\r\n"));
        s.removeLast();
        return s;
    };
    std::vector<DuzDosya> d;
    const QByteArray eski = EBildirgeXmlOlustur(g.ebildirge, EBildirgeDuzeni::Eski).bytes();
    const QByteArray v2 = EBildirgeXmlOlustur(g.ebildirge, EBildirgeDuzeni::V2).bytes();
    const QByteArray xml = MuhsgkXmlOlustur(g.muhsgk).bytes();
    const QByteArray txt = MuhsgkTxtOlustur(g.muhsgk).bytes();
    d.push_back({QStringLiteral("eski.XML"), ayir(fromIso88599(eski)), toIso88599, eski});
    d.push_back({QStringLiteral("v2.XML"), ayir(QString::fromUtf8(v2)), utf8, v2});
    d.push_back({QStringLiteral("muhsgk.xml"), ayir(fromIso88599(xml)), toIso88599, xml});
    d.push_back({QStringLiteral("ebyn.TXT"), ayir(fromCp1254(txt)), toCp1254, txt});
    return d;
}

void BM_DortDosya(benchmark::State& state)
{
    QTemporaryDir klasor;
    const Girdiler g = girdiler();
    const std::vector<DuzDosya> duz = duzDosyalar(g);
    const auto yol = [&](const QString& ad) { return klasor.filePath(ad); };
    bool yazilamadi = false;

    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                yazilamadi |= !EBildirgeXmlOlustur(g.ebildirge, EBildirgeDuzeni::Eski).save(yol(QStringLiteral("a1")));
                yazilamadi |= !EBildirgeXmlOlustur(g.ebildirge, EBildirgeDuzeni::V2).save(yol(QStringLiteral("a2")));
                yazilamadi |= !MuhsgkXmlOlustur(g.muhsgk).save(yol(QStringLiteral("a3")));
                yazilamadi |= !MuhsgkTxtOlustur(g.muhsgk).save(yol(QStringLiteral("a4")));
            });
        },
        [&] {
            return bench::secondsOf([&] {
                for (const DuzDosya& d : duz) {
                    QFile f(yol(d.ad));
                    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                        yazilamadi = true;
                        continue;
                    }
                    for (const QString& s : d.satirlar)
                        f.write(d.kodla(s + QStringLiteral("\r\n")));
                }
            });
        });

    bool ayni = true;
    const QString adlar[] = {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"), QStringLiteral("a4")};
    for (std::size_t i = 0; i < duz.size(); ++i) {
        QFile a(yol(adlar[i])), b(yol(duz[i].ad));
        ayni &= a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
    }
    state.counters["rows"] = kSatir;
    if (yazilamadi)
        state.SkipWithError("a file could not be written");
    else if (!ayni)
        state.SkipWithError("the program's files differ from the plain writer's");
    else if (state.counters["ratio"] > 3)
        state.SkipWithError(("more than 3 times the plain line-by-line write: " +
                             std::to_string(static_cast<double>(state.counters["ratio"])))
                                .c_str());
}

} // namespace
} // namespace nuvri

BENCHMARK(nuvri::BM_DortDosya)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return nuvri::bench::benchmarklariCalistir(argc, argv);
}
