// The four declaration files of the desk (e-Bildirge old layout and version 2, MUHSGK XML and
// text file) for 2,000 student rows (1x) and 10,000 (5x), each composed from the rows with every
// written value checked (DosyaDenetimi, as the desk composes them) and written through a
// temporary file synced and renamed into place, against the floor: the same lines written one
// by one with QFile in their encodings (the plain way such files were written), each file synced
// before it is closed, as the program's temporary file is before its rename. In a folder in
// memory where the machine has one, so the two are compared on their work rather than on the
// disk's syncs.
// - BM_DortDosya/1 and /5: the four files against the floor ("ratio"); a median above 1.5 is
//   reported as an error, as is a file whose bytes differ from the plain write's;
// - BM_DortDosyaBuyumesi: 1x and 5x in turn, "growth" 5x over 1x pair by pair, "floor_growth"
//   the floor's.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/lib/Cp1254.h"
#include "core/lib/DosyaDenetimi.h"
#include "core/lib/Iso88599.h"
#include "insurance/declaration/MuhsgkYazici.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/declaration/SgkXmlYazici.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <unistd.h>

namespace nuvri {
namespace {

using namespace beyanname::kolon;
constexpr int kSatir = 2000; // at 1x

QList<QStringList> satirlar(int sayi)
{
    QList<QStringList> sonuc;
    for (int i = 0; i < sayi; ++i) {
        QStringList s;
        for (int c = 1; c <= Sayi; ++c)
            s << QString();
        s[OgrenciNo - 1] = QString::number(1000 + i).rightJustified(10, u' ');
        s[KurumKodu - 1] = QStringLiteral("1");
        s[Isaret - 1] = i % 50 == 7 ? QStringLiteral("0") : QStringLiteral("1");
        s[TcKimlikNo - 1] = QString::number(10000000000LL + i * 7919LL);
        s[Adi - 1] =
            i % 3 ? QStringLiteral("Ayşe Gül") : QStringLiteral("Abdurrahman Muhammed Emin");
        s[Soyadi - 1] = i % 5 ? QStringLiteral("Işıkoğlu") : QStringLiteral("D'Ağ & Kızıl");
        s[IseGiris - 1] = i % 4 ? QString() : QStringLiteral("06.05");
        s[IstenCikis - 1] = i % 6 ? QString() : QStringLiteral("20.05");
        s[Rapor - 1] = i % 7 ? QString() : QStringLiteral("3");
        s[EksikGun - 1] = i % 7 ? QString() : QStringLiteral("3");
        s[SgkGun - 1] = i % 7 ? QStringLiteral("30") : QStringLiteral("27");
        s[PrimeEsasKazanc - 1] = QStringLiteral("1.234,56");
        s[EksikGunNedeni - 1] = i % 7 ? QString() : QStringLiteral("01-İstirahat");
        s[IstenCikisNedeni - 1] =
            i % 6 ? QString() : QStringLiteral("04-Belirsiz süreli iş sözleşmesinin feshi");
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

Girdiler girdiler(int satir)
{
    Girdiler g;
    g.ebildirge.isyeri = {QStringLiteral("28520010112345670341245"), QStringLiteral("ATATÜRK MTAL"),
                          QStringLiteral("Cumhuriyet Mah."), QStringLiteral("Çankaya/ANKARA"),
                          QStringLiteral("1234567890")};
    g.ebildirge.yil = 2024;
    g.ebildirge.ay = 5;
    g.ebildirge.belgeMahiyeti = QStringLiteral("A");
    g.ebildirge.belgeler = {{QStringLiteral("07"), QStringLiteral("00000"), satirlar(satir)}};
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

// One of the four files: how the desk composes it (its encoding for the check) and, for the
// floor, its lines as text and how each line is encoded.
struct Dosya {
    QString ad;
    TextEncoding kodlama;
    TextFileWriter (*olustur)(const Girdiler&, DosyaDenetimi*);
    QString (*coz)(const QByteArray&);
    QByteArray (*kodla)(const QString&);
    QStringList satirlar;
};

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

QString utf8Coz(const QByteArray& b)
{
    return QString::fromUtf8(b);
}

// The files at one size: the rows, the four files' plain lines, the folder both write into.
class Boyut {
public:
    explicit Boyut(int boyut) : m_girdiler(girdiler(kSatir * boyut))
    {
        m_dosyalar = {
            {QStringLiteral("EBILDIRGE_202405_07.XML"),
             TextEncoding::Iso88599,
             [](const Girdiler& g, DosyaDenetimi* d) {
                 return EBildirgeXmlOlustur(g.ebildirge, EBildirgeDuzeni::Eski, d);
             },
             fromIso88599,
             toIso88599,
             {}},
            {QStringLiteral("EBILDIRGE_V2_202405_07.XML"),
             TextEncoding::Utf8,
             [](const Girdiler& g, DosyaDenetimi* d) {
                 return EBildirgeXmlOlustur(g.ebildirge, EBildirgeDuzeni::V2, d);
             },
             utf8Coz,
             utf8,
             {}},
            {QStringLiteral("006_11111111110_MUHSGK_6_01052024-31052024.xml"),
             TextEncoding::Iso88599,
             [](const Girdiler& g, DosyaDenetimi* d) { return MuhsgkXmlOlustur(g.muhsgk, d); },
             fromIso88599,
             toIso88599,
             {}},
            {QStringLiteral("EBYANNAME__05.TXT"),
             TextEncoding::Cp1254,
             [](const Girdiler& g, DosyaDenetimi* d) { return MuhsgkTxtOlustur(g.muhsgk, d); },
             fromCp1254,
             toCp1254,
             {}},
        };
        for (Dosya& d : m_dosyalar) {
            d.satirlar =
                d.coz(d.olustur(m_girdiler, nullptr).bytes()).split(QStringLiteral("\r\n"));
            d.satirlar.removeLast();
        }
    }
    void etkinlestir() {}

    // The four files as the desk writes them; false when one was refused or not written.
    bool programinDosyalari() const
    {
        bool tamam = true;
        for (const Dosya& d : m_dosyalar) {
            DosyaDenetimi denetim(d.kodlama);
            const TextFileWriter dosya = d.olustur(m_girdiler, &denetim);
            tamam = tamam && !denetim.reddedildi() && dosya.save(program(d));
        }
        return tamam;
    }

    // The same lines one by one, each file synced before it is closed.
    bool duzDosyalar() const
    {
        bool tamam = true;
        for (const Dosya& d : m_dosyalar) {
            QFile f(duz(d));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                tamam = false;
                continue;
            }
            for (const QString& s : d.satirlar)
                f.write(d.kodla(s + QStringLiteral("\r\n")));
            tamam = tamam && f.flush() && ::fdatasync(f.handle()) == 0;
        }
        return tamam;
    }

    bool ayni() const
    {
        const auto oku = [](const QString& yol) {
            QFile f(yol);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        for (const Dosya& d : m_dosyalar)
            if (oku(program(d)).isEmpty() || oku(program(d)) != oku(duz(d)))
                return false;
        return true;
    }

private:
    QString program(const Dosya& d) const { return m_klasor.filePath(d.ad); }
    QString duz(const Dosya& d) const { return m_klasor.filePath(QStringLiteral("duz_") + d.ad); }

    Girdiler m_girdiler;
    std::vector<Dosya> m_dosyalar;
    QTemporaryDir m_klasor{bench::BellekKlasoruSablonu(QStringLiteral("beyan-dosya"))};
};

bench::IkiSure olc(int boyut, bool& farkli)
{
    const Boyut& b = bench::BoyuttakiOkul<Boyut>(boyut);
    bool yazildi = true;
    bench::IkiSure sure;
    sure.konu = bench::secondsOf([&] { yazildi &= b.programinDosyalari(); });
    sure.taban = bench::secondsOf([&] { yazildi &= b.duzDosyalar(); });
    farkli |= !yazildi || !b.ayni();
    return sure;
}

void BM_DortDosya(benchmark::State& state)
{
    bench::boyuttaTabanaKarsi(state, olc,
                              "a file was not written or its bytes differ from the plain writer's",
                              1.5, "more than 1.5 times the plain line-by-line write");
    state.counters["rows"] = kSatir * static_cast<double>(state.range(0));
}

void BM_DortDosyaBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc,
                        "a file was not written or its bytes differ from the plain writer's");
}

} // namespace
} // namespace nuvri

BENCHMARK(nuvri::BM_DortDosya)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();
BENCHMARK(nuvri::BM_DortDosyaBuyumesi)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return nuvri::bench::benchmarklariCalistir(argc, argv);
}
