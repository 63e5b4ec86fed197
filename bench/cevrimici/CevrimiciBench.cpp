// Sending a 20 MB year database to the data-backup service (packing it into an AES-256 zip,
// Base64, the SOAP request, the post) against libarchive writing the same AES zip and a bare
// libcurl POST of its Base64, in the same run. The service is a sink on 127.0.0.1 in this
// process that reads each request whole and answers "1", so neither side pays for recording
// 27 MB requests. The send should stay within 1.5 times the reference.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/cevrimici/CevrimiciYedek.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>
#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using namespace nuvri;

// The reference zip in yalinGonderim() spells the same passphrase as a literal, so the two must
// change together for both sides to encrypt alike.
const QString kSifre = QStringLiteral("Bench'1");

// One connection at a time: headers, the body by its Content-Length, a SOAP answer of "1".
class Yutucu {
public:
    // The port is left at 0 in the address, so the system picks a free one and getsockname reads
    // it back. The socket already listens before the thread starts, so a client may connect as
    // soon as the object exists.
    Yutucu()
    {
        m_soket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_soket, reinterpret_cast<sockaddr*>(&adres), sizeof adres);
        socklen_t boy = sizeof adres;
        getsockname(m_soket, reinterpret_cast<sockaddr*>(&adres), &boy);
        m_port = ntohs(adres.sin_port);
        listen(m_soket, 4);
        m_is = std::thread([this] { calis(); });
    }
    // The flag is set first, then shutdown wakes the thread blocked in accept; accept fails, the
    // loop sees the flag and ends, and join can return. Without the join, destroying a running
    // std::thread would terminate the process.
    ~Yutucu()
    {
        m_bitti = true;
        shutdown(m_soket, SHUT_RDWR);
        close(m_soket);
        m_is.join();
    }
    int port() const { return m_port; }

private:
    void calis()
    {
        static const std::string cevap =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<soap:Body><ReceiveDataFromUserResponse xmlns=\"http://yedek.example/\"><ReceiveDataFromUserResult>1"
            "</ReceiveDataFromUserResult></ReceiveDataFromUserResponse></soap:Body></soap:Envelope>";
        // One 1 MB buffer serves every request; bodies are read through it piece by piece and
        // dropped, never held whole.
        std::string tampon(1 << 20, '\0');
        while (!m_bitti) {
            const int baglanti = accept(m_soket, nullptr, nullptr);
            if (baglanti < 0)
                continue;
            std::string baslik;
            // -1 means the headers are not complete yet; from then on it is the number of body
            // bytes still to come, and 0 ends the request.
            long kalan = -1;
            while (kalan != 0) {
                const ssize_t n = read(baglanti, tampon.data(), tampon.size());
                // The client closed or the read failed: the wait for the rest is given up.
                if (n <= 0)
                    break;
                if (kalan < 0) {
                    baslik.append(tampon.data(), size_t(n));
                    // The blank line may arrive split over two reads, so the search runs over all
                    // header bytes gathered so far.
                    const size_t son = baslik.find("\r\n\r\n");
                    if (son == std::string::npos)
                        continue;
                    // Header names are case-insensitive in HTTP, so a lowered copy is searched.
                    std::string kucuk = baslik.substr(0, son);
                    for (char& c : kucuk)
                        c = char(std::tolower(static_cast<unsigned char>(c)));
                    const size_t uzunluk = kucuk.find("content-length:");
                    kalan = uzunluk == std::string::npos ? 0 : std::stol(kucuk.substr(uzunluk + 15));
                    // The read that completed the headers may already hold some of the body. With
                    // the blank line at 200, 1,204 bytes gathered and a length of 5,000, 1,000
                    // body bytes are in and 4,000 remain.
                    kalan -= long(baslik.size() - son - 4);
                } else {
                    kalan -= n;
                }
            }
            // Each connection carries one request: the answer announces the close, and the loop
            // goes back to accept.
            const std::string yanit = "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\n"
                                      "Content-Length: " + std::to_string(cevap.size()) + "\r\n\r\n" + cevap;
            (void)!write(baglanti, yanit.data(), yanit.size());
            close(baglanti);
        }
    }

    int m_soket = -1;
    int m_port = 0;
    // Atomic because the destructor sets it on one thread while calis() reads it on another.
    std::atomic<bool> m_bitti{false};
    std::thread m_is;
};

// A data root with school 1's 2024 year database of about 20 MB: rows of names, numbers and
// notes, compressible about as well as a school's data.
struct Kurulum {
    QTemporaryDir kok;
    // As a member it is listening before the constructor's body runs, which needs its port for the
    // service address.
    Yutucu yutucu;
    ui::ScriptedDialogs dialogs;
    QString vt;

    Kurulum()
    {
        // The dialogs are a member of the same static object, so the pointer stays valid while the
        // benchmarks run.
        ui::setDialogs(&dialogs);
        CalismaBaglamiKur(kok.path());
        OturumBilgisi& o = oturum();
        o.gOkulNo = QStringLiteral("1");
        o.gDersYili = QStringLiteral("2024-2025");
        // The folder is asked for only after the context is set up on the temporary root and the
        // session has its school and year.
        QDir().mkpath(VeriKlasoru());
        vt = VeriKlasoru() + QStringLiteral("/OG12024.MDB");
        db::Database d = db::Database::open(vt, db::OpenMode::Create);
        d.execute(QStringLiteral("CREATE TABLE Satirlar (no INTEGER, ad TEXT, soyad TEXT, tc TEXT, notlar TEXT)"));
        d.execute(QStringLiteral("BEGIN"));
        // A fixed seed, so repeated runs of the program pack the same rows and their times can be
        // compared.
        QRandomGenerator r(76);
        const QStringList adlar = {QStringLiteral("Ayşe"), QStringLiteral("Mehmet"), QStringLiteral("Çağla"),
                                   QStringLiteral("Oğuz"), QStringLiteral("İrem"), QStringLiteral("Şükrü")};
        // The loop ends by the file's size on disk, not by a row count. A new QFileInfo is made
        // each time, since one kept across rows could return a cached size.
        for (int i = 0; QFileInfo(vt).size() < 20 * 1024 * 1024; ++i) {
            QString not_;
            // Each of the twelve pieces is a number below 100,000 and the first one to five
            // letters of a name; the upper bound 6 is exclusive.
            for (int k = 0; k < 12; ++k)
                not_ += QString::number(r.bounded(100000)) + adlar[r.bounded(adlar.size())].left(r.bounded(1, 6));
            // Eight digits and three digits joined give an eleven-digit text.
            d.execute(QStringLiteral("INSERT INTO Satirlar VALUES (?, ?, ?, ?, ?)"),
                      {i, adlar[r.bounded(adlar.size())], adlar[r.bounded(adlar.size())],
                       QString::number(r.bounded(10000000, 99999999)) + QString::number(r.bounded(100, 999)), not_});
            // A commit after each 5,000 rows, first at i = 4999, writes the pages out so that the
            // size tested by the loop moves on; the file may pass 20 MB by part of a batch.
            if (i % 5000 == 4999) {
                d.execute(QStringLiteral("COMMIT"));
                d.execute(QStringLiteral("BEGIN"));
            }
        }
        // Ends the last, partly filled batch. The database is then closed, so the reference reads
        // a finished file.
        d.execute(QStringLiteral("COMMIT"));
        d.close();
        CevrimiciYedekAyarlari a{QStringLiteral("http://127.0.0.1:%1/yedek/Service1.asmx").arg(yutucu.port()),
                                 QStringLiteral("http://yedek.example/"), QStringLiteral("erişim"), QStringLiteral("4521")};
        CevrimiciYedekAyarlariniYaz(a);
        MakineKimliginiAyarla(MakineKimligi{QStringLiteral("192.168.1.5"), QStringLiteral("0123456789ABCDEF")});
    }
};

Kurulum& kurulum()
{
    static Kurulum k;
    return k;
}

// libcurl takes any return value other than the byte count it passed as a failed write and aborts
// the transfer, so the whole count is returned although the answer is dropped.
size_t yut(char*, size_t boy, size_t adet, void*)
{
    return boy * adet;
}

// libarchive's AES zip of the file, its Base64, and the envelope posted by bare libcurl.
double yalinGonderim(benchmark::State& state)
{
    // Taken outside the timed part, like the archive's path.
    const Kurulum& k = kurulum();
    const QString arsivYolu = k.kok.filePath(QStringLiteral("yalin.zip"));
    return bench::secondsOf([&] {
        archive* a = archive_write_new();
        archive_write_set_format_zip(a);
        archive_write_set_options(a, "zip:encryption=aes256");
        archive_write_set_passphrase(a, "Bench'1");
        archive_write_open_filename(a, QFile::encodeName(arsivYolu).constData());
        QFile f(k.vt);
        f.open(QIODevice::ReadOnly);
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, "OG12024.MDB");
        // The size, type and name must be set before the header is written; the data that follows
        // belongs to this entry.
        archive_entry_set_size(e, f.size());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_write_header(a, e);
        QByteArray tampon(1 << 20, Qt::Uninitialized);
        for (qint64 n; (n = f.read(tampon.data(), tampon.size())) > 0;)
            archive_write_data(a, tampon.constData(), size_t(n));
        archive_entry_free(e);
        // Closing writes the zip's central directory and flushes the file, so it must come before
        // the archive is read back for Base64.
        archive_write_close(a);
        archive_write_free(a);

        QFile z(arsivYolu);
        z.open(QIODevice::ReadOnly);
        const QByteArray govde = QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope><soap:Body>"
                                            "<ReceiveDataFromUser><data>") +
                                 z.readAll().toBase64() +
                                 QByteArray("</data></ReceiveDataFromUser></soap:Body></soap:Envelope>");
        CURL* c = curl_easy_init();
        curl_slist* basliklar = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
        // An empty Expect header stops libcurl from announcing a large post with "Expect:
        // 100-continue". The sink sends no interim answer, so libcurl would sit out its waiting
        // time and the reference would look slower than it is.
        basliklar = curl_slist_append(basliklar, "Expect:");
        const QByteArray url = QStringLiteral("http://127.0.0.1:%1/yedek/Service1.asmx").arg(k.yutucu.port()).toUtf8();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, basliklar);
        // libcurl keeps only the pointer, so govde must live until the transfer is over. The
        // explicit size below spares it a strlen over the whole body.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, govde.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(govde.size()));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &yut);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        const CURLcode kod = curl_easy_perform(c);
        // The header list is not copied either, so it is freed only after the transfer.
        curl_slist_free_all(basliklar);
        curl_easy_cleanup(c);
        if (kod != CURLE_OK)
            state.SkipWithError(curl_easy_strerror(kod));
    });
}

void BM_CalismaGonder(benchmark::State& state)
{
    // Builds the database and starts the sink before the first pair, so neither side's time
    // includes it.
    kurulum();
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                // A send that fails is reported as an error, since its time would be of less work.
                const CevrimiciSonuc s = CalismaGonder(kSifre);
                if (!s.basarili)
                    state.SkipWithError(s.mesaj.toStdString().c_str());
            });
        },
        [&] { return yalinGonderim(state); });
    // Size of the archive file found at CevrimiciArsivYolu() after the last pair, in MB.
    state.counters["archive_mb"] = double(QFileInfo(CevrimiciArsivYolu()).size()) / (1024 * 1024);
}
BENCHMARK(BM_CalismaGonder)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Called while no sink thread runs yet, since kurulum() is first reached inside the benchmark;
    // global initialisation belongs before other threads start.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return bench::benchmarklariCalistir(argc, argv);
}
