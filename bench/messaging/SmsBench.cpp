// A thousand messages through the send run to a local stand-in of the SMS gateway, in batches of
// one hundred, each accepted batch logged into SMS.MDB in its own transaction; against the same
// work done bare, in turn with it in the same run: the same ten envelopes posted by bare libcurl,
// each accepted batch's log row and its hundred message rows written by the bare engine, with
// one prepared statement each, in one transaction, into a copy of the same SMS.MDB beside it.
// The "ratio" counter (send run / bare) should stay within 1.5.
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
#include "platform/db/TurkishCollation.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/servers/LocalServers.h"
#include "bench/support/PairedRatio.h"

#include <curl/curl.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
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

size_t yut(char*, size_t boy, size_t adet, void*)
{
    return boy * adet;
}

// Posts one envelope with bare libcurl; false when the request fails.
bool yalinGonder(const QByteArray& url, const QByteArray& zarf)
{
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
    return kod == CURLE_OK;
}

void metinBagla(sqlite3_stmt* st, int i, const QString& metin)
{
    const QByteArray b = metin.toUtf8();
    sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// The bare work of one send: each envelope posted, each batch logged into `vt` as the run logs it.
// Seconds; negative when a request or a statement fails.
double yalinCalistir(Kurulum& k, const QString& vt)
{
    const QByteArray url = k.adres().toUtf8();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(vt).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    nuvri::db::registerTurkishFunctions(db);
    const nuvri::SmsAyarlari& ayarlar = nuvri::smsAyarlari();
    bool tamam = true;
    const double saniye = nuvri::bench::secondsOf([&] {
        sqlite3_stmt* log = nullptr;
        sqlite3_stmt* detay = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO SMSLog (KayitID, SessionID, MesajTuru, MesajMethod, Tarih, MesajSayisi, "
                           "ProgramKodu, AktifKurum, AktifDonem, Sonuc, Prg_Turu) "
                           "VALUES ('BENCH', ?, 'O', 3, ?, ?, ?, '12', '2024-2025', '0', ?)",
                           -1, &log, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO SMSDetay (SessionID, OgrNo, MebsisNo, Ad, Soyad, Sinif, VeliStatu, "
                           "Telefon, Mesaj, Sonuc, Prg_Turu) VALUES (?, ?, ' ', ?, ?, ?, ?, ?, ?, '0', ?)",
                           -1, &detay, nullptr);
        for (qsizetype b = 0; b < k.zarflar.size() && tamam; ++b) {
            tamam = yalinGonder(url, k.zarflar[b]);
            // A session number the log has not had (the gateway gives each batch its own).
            static int oturumSayaci = 0;
            const QString oturumNo = QStringLiteral("T%1").arg(++oturumSayaci);
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            metinBagla(log, 1, oturumNo);
            metinBagla(log, 2, QDateTime::currentDateTime().toString(Qt::ISODate));
            sqlite3_bind_int(log, 3, kPaket);
            sqlite3_bind_int(log, 4, ayarlar.gProgramKodu);
            sqlite3_bind_int(log, 5, ayarlar.gPrgTuru);
            tamam = tamam && sqlite3_step(log) == SQLITE_DONE;
            sqlite3_reset(log);
            for (qsizetype i = b * kPaket; i < (b + 1) * kPaket; ++i) {
                const nuvri::SmsSatiri& r = k.satirlar[i];
                metinBagla(detay, 1, oturumNo);
                sqlite3_bind_int64(detay, 2, r[1].toLongLong());
                for (int c = 2; c <= 7; ++c)
                    metinBagla(detay, c + 1, c == 5 ? r[c].left(1) : r[c]);
                sqlite3_bind_int(detay, 9, ayarlar.gPrgTuru);
                tamam = tamam && sqlite3_step(detay) == SQLITE_DONE;
                sqlite3_reset(detay);
            }
            tamam = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && tamam;
        }
        sqlite3_finalize(log);
        sqlite3_finalize(detay);
    });
    sqlite3_close(db);
    return tamam ? saniye : -1;
}

void gonderimOlc(benchmark::State& state, const QString& kok)
{
    Kurulum& k = kurulum();
    if (!k.hazirla(kok)) {
        state.SkipWithError("local gateway or SMS.MDB not ready");
        return;
    }
    // The floor's own copy of the log file, as the run found it.
    const QString taban = kok + QStringLiteral("/taban.MDB");
    QFile::remove(taban);
    if (!QFile::copy(nuvri::SMSVeritabaniYolu(), taban)) {
        state.SkipWithError("could not copy SMS.MDB for the floor");
        return;
    }
    nuvri::SmsGonderimGozlemcisi gozlemci;
    bool tamam = true;
    nuvri::bench::pairedRatio(
        state,
        [&] {
            QList<nuvri::SmsSatiri> liste = k.satirlar;
            nuvri::SmsGonderimi run(liste, gozlemci);
            run.Method = 3;
            run.MesajTuru = QStringLiteral("O");
            run.SMSKayitID = QStringLiteral("BENCH");
            const double s = nuvri::bench::secondsOf([&] { run.gonder(); });
            tamam = tamam && run.gonderilen() == kMesajlar && k.dialogs.messages().isEmpty();
            return s;
        },
        [&] {
            const double s = yalinCalistir(k, taban);
            tamam = tamam && s >= 0;
            return s;
        });
    if (!tamam)
        state.SkipWithError("send run failed");
    state.SetItemsProcessed(state.iterations() * kMesajlar);
}

// With the data root in memory: the program's own work.
void BM_SmsGonderimiBellek(benchmark::State& state)
{
    gonderimOlc(state, kurulum().bellekKoku.path());
}

// On the temporary folder's disk: with what making ten logs durable costs there.
void BM_SmsGonderimiDisk(benchmark::State& state)
{
    gonderimOlc(state, kurulum().diskKoku.path());
}

BENCHMARK(BM_SmsGonderimiBellek)->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();
BENCHMARK(BM_SmsGonderimiDisk)->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    nuvri::SMSVeritabaniKapat(1);
    benchmark::Shutdown();
    return 0;
}
