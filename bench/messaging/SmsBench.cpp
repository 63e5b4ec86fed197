// A thousand messages through the send run to a local stand-in of the SMS gateway, in batches of
// one hundred, each accepted batch logged into SMS.MDB in its own transaction; against posting
// the same ten envelopes with bare libcurl in the same run. Prints the ratios; the send run
// should stay within 1.5 times bare libcurl.
//
// The run is measured twice: with the data root in memory (/dev/shm, when the machine has it),
// which is the program's own work, and on the disk of the temporary folder, which adds what
// making ten logs durable costs on that disk (a few milliseconds per commit on a virtual
// disk, against a local server that answers a request in two).
#include "core/lib/IniFiles.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsGecidi.h"
#include "messaging/sms/SmsGonderimi.h"
#include "messaging/sms/SmsVeritabani.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/servers/LocalServers.h"

#include <curl/curl.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kMesajlar = 1000;
constexpr int kPaket = 100;
const QString kAdAlani = QStringLiteral("http://sms.example/");

QString bellekKlasoru()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/nuvri-sms-bench-XXXXXX")
                                                               : QDir::tempPath() + QStringLiteral("/nuvri-sms-bench-XXXXXX");
}

// The gateway (its request records in memory, so that the data root's syncs do not also flush
// them), the rows, and the envelopes the run will post.
struct Kurulum {
    QTemporaryDir sunucuKlasoru{bellekKlasoru()};
    QTemporaryDir bellekKoku{bellekKlasoru()};
    QTemporaryDir diskKoku;
    std::unique_ptr<nuvri::test::LocalHttpServer> sunucu;
    nuvri::ui::ScriptedDialogs dialogs;
    QList<nuvri::SmsSatiri> satirlar;
    QList<QByteArray> zarflar;

    Kurulum()
    {
        using namespace nuvri;
        sunucu = std::make_unique<test::LocalHttpServer>(sunucuKlasoru.path());
        sunucu->setAnswer("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                          "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                          "<ReceiveSMSResponse xmlns=\"http://sms.example/\"><ReceiveSMSResult>OK B{n}"
                          "</ReceiveSMSResult></ReceiveSMSResponse></soap:Body></soap:Envelope>");
        ui::setDialogs(&dialogs);
        for (int i = 0; i < kMesajlar; ++i) {
            SmsSatiri s;
            s[1] = QString::number(1000 + i);
            s[2] = QStringLiteral("Öğrenci%1").arg(i);
            s[3] = QStringLiteral("Yılmaz");
            s[4] = QStringLiteral("11-A");
            s[5] = QStringLiteral("O");
            s[6] = QStringLiteral("53%1").arg(i, 8, 10, QChar(u'0'));
            s[7] = QStringLiteral("Sayın veli, öğrencinizin %1. dönem devamsızlık bilgisi okulumuzdadır.").arg(i);
            satirlar << s;
        }
        for (int b = 0; b < kMesajlar / kPaket; ++b) {
            QStringList numaralar, mesajlar;
            for (int i = b * kPaket; i < (b + 1) * kPaket; ++i) {
                numaralar << *SmsNumarasiHazirla(satirlar[i][6]);
                mesajlar << satirlar[i][7];
            }
            zarflar << ReceiveSMSZarfi(kAdAlani, QStringLiteral("okul12"), QStringLiteral("sifre"),
                                       QStringLiteral("MULTIPLE"), QStringLiteral("O"), numaralar.join(kSmsAyirici),
                                       mesajlar.join(kSmsAyirici));
        }
    }

    QString adres() const { return sunucu->url(QStringLiteral("/sms/Service1.asmx")); }

    // The working context on `kok`, with the gateway's settings and SMS.MDB open.
    bool hazirla(const QString& kok)
    {
        using namespace nuvri;
        SMSVeritabaniKapat(1);
        CalismaBaglamiKur(kok);
        oturum().gOkulNo = QStringLiteral("12");
        oturum().gDersYili = QStringLiteral("2024-2025");
        const QString ini = kok + QStringLiteral("/Nuvri.ini");
        IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SMSServisAdresi"), adres());
        IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SMSServisAdAlani"), kAdAlani);
        SMSVeritabaniAc(1);
        smsAyarlari().gSmsPaket = kPaket;
        smsAyarlari().gSmsKullanici = QStringLiteral("okul12");
        smsAyarlari().gSmsSifre = QStringLiteral("sifre");
        return sunucu->ok() && smsAyarlari().gSmsDbAcik;
    }
};

Kurulum& kurulum()
{
    static Kurulum k;
    return k;
}

void gonderimOlc(benchmark::State& state, const QString& kok)
{
    Kurulum& k = kurulum();
    if (!k.hazirla(kok)) {
        state.SkipWithError("local gateway or SMS.MDB not ready");
        return;
    }
    nuvri::SmsGonderimGozlemcisi gozlemci;
    for (auto _ : state) {
        QList<nuvri::SmsSatiri> liste = k.satirlar;
        nuvri::SmsGonderimi run(liste, gozlemci);
        run.Method = 3;
        run.MesajTuru = QStringLiteral("O");
        run.SMSKayitID = QStringLiteral("BENCH");
        run.gonder();
        if (run.gonderilen() != kMesajlar || !k.dialogs.messages().isEmpty()) {
            state.SkipWithError("send run failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kMesajlar);
}

void BM_SmsGonderimiBellek(benchmark::State& state)
{
    gonderimOlc(state, kurulum().bellekKoku.path());
}

void BM_SmsGonderimiDisk(benchmark::State& state)
{
    gonderimOlc(state, kurulum().diskKoku.path());
}

size_t yut(char*, size_t boy, size_t adet, void*)
{
    return boy * adet;
}

void BM_BareCurl(benchmark::State& state)
{
    Kurulum& k = kurulum();
    if (!k.sunucu->ok()) {
        state.SkipWithError("local gateway not ready");
        return;
    }
    const QByteArray url = k.adres().toUtf8();
    for (auto _ : state) {
        for (const QByteArray& zarf : std::as_const(k.zarflar)) {
            CURL* c = curl_easy_init();
            curl_slist* basliklar = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
            basliklar = curl_slist_append(basliklar, "SOAPAction: http://sms.example/ReceiveSMS");
            basliklar = curl_slist_append(basliklar, "POST: /// HTTP/1.1");
            basliklar = curl_slist_append(basliklar, "Accept: text/html");
            basliklar = curl_slist_append(basliklar, "Expect:");
            curl_easy_setopt(c, CURLOPT_URL, url.constData());
            curl_easy_setopt(c, CURLOPT_HTTPHEADER, basliklar);
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, zarf.constData());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(zarf.size()));
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &yut);
            curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
            const CURLcode kod = curl_easy_perform(c);
            curl_slist_free_all(basliklar);
            curl_easy_cleanup(c);
            if (kod != CURLE_OK) {
                state.SkipWithError(curl_easy_strerror(kod));
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kMesajlar);
}

BENCHMARK(BM_BareCurl)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_SmsGonderimiBellek)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_SmsGonderimiDisk)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Keeps the real time per iteration of each benchmark, to print the ratios at the end.
class OranRaporu : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            m_sureler[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double sure(const char* ad) { return m_sureler[std::string(ad) + "/iterations:10/real_time"]; }
    std::map<std::string, double> m_sureler;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    OranRaporu rapor;
    benchmark::RunSpecifiedBenchmarks(&rapor);
    const double yalin = rapor.sure("BM_BareCurl");
    if (yalin > 0) {
        if (const double bellek = rapor.sure("BM_SmsGonderimiBellek"); bellek > 0)
            std::printf("SMS send run / bare libcurl, data root in memory: %.2f (limit 1.50)\n", bellek / yalin);
        if (const double disk = rapor.sure("BM_SmsGonderimiDisk"); disk > 0)
            std::printf("SMS send run / bare libcurl, data root on disk:   %.2f (ten durable commits)\n", disk / yalin);
    }
    nuvri::SMSVeritabaniKapat(1);
    benchmark::Shutdown();
    return 0;
}
