// The login's password check against libcrypto's own PBKDF2-HMAC-SHA-256 call with the same
// password, salt and rounds (a figure taken as a ratio in one run): the program's PBKDF2 runs on
// libcrypto's SHA-256 with the key's two HMAC states made once, and reads the stored digest and
// compares around it.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/startup/SifreOzeti.h"

#include <openssl/evp.h>

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace nuvri;

namespace {

void BM_SifreDogrula(benchmark::State& state)
{
    const QString sifre = QStringLiteral("Şifre12");
    const QString saklanan = SifreOzetiOlustur(sifre);
    const QStringList parca = saklanan.split(QLatin1Char('$'));
    const int yineleme = parca[1].toInt();
    const QByteArray tuz = QByteArray::fromHex(parca[2].toLatin1());
    const QByteArray utf8 = sifre.toUtf8();
    bool tamam = true;
    bench::pairedRatio(
        state, [&] { return bench::secondsOf([&] { tamam = SifreDogrula(sifre, saklanan) && tamam; }); },
        [&] {
            return bench::secondsOf([&] {
                unsigned char ozet[32];
                tamam = PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                                          reinterpret_cast<const unsigned char*>(tuz.constData()),
                                          int(tuz.size()), yineleme, EVP_sha256(), sizeof ozet, ozet) == 1 &&
                        tamam;
                benchmark::DoNotOptimize(ozet);
            });
        });
    if (!tamam)
        state.SkipWithError("the password did not verify");
    state.counters["rounds"] = yineleme;
}

BENCHMARK(BM_SifreDogrula)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
