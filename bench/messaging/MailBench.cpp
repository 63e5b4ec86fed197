// Fifty mails of 200 KB each through the mail class to a local SMTP server (STARTTLS and
// login, a certificate authority made for the run), against the same fifty messages sent by
// bare libcurl with its own MIME builder in the same run. Prints the ratio of the two; the
// class should stay within 1.5 times bare libcurl.
#include "messaging/mail/clsSendMAilTLS.h"
#include "platform/net/Tls.h"
#include "tests/servers/LocalServers.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// 200 * 1024 is 204,800 bytes, which base64 turns into 273,068 characters per mail before line
// breaks.
constexpr int kMails = 50;
constexpr int kBytes = 200 * 1024;

// The member order matters: the server is destroyed before the folder it was given, and the folder
// is removed last.
struct Setup {
    QTemporaryDir folder;
    nuvri::test::TestAuthority authority;
    std::unique_ptr<nuvri::test::LocalSmtpServer> server;
    QString file;
    QStringList recipients;

    Setup()
    {
        // The authority comes first because the server is built with it. Its certificate file is
        // then registered with the program's own network layer; the bare side hands the same file
        // to each curl handle.
        authority = nuvri::test::TestAuthority::make(folder.path());
        server = std::make_unique<nuvri::test::LocalSmtpServer>(folder.filePath(QStringLiteral("mail")), authority,
                                                                QStringLiteral("okul"), QStringLiteral("sifre"), false);
        nuvri::net::setTrustedCertificates(authority.caFile);
        file = folder.filePath(QStringLiteral("form.pdf"));
        QFile f(file);
        if (f.open(QIODevice::WriteOnly)) {
            QByteArray bytes(kBytes, '\0');
            // Repeats every 251 bytes, starting 0, 131, 11 (262 % 251). The largest product, about
            // 26.8 million, fits an int.
            for (int i = 0; i < kBytes; ++i)
                bytes[i] = char((i * 131) % 251);
            f.write(bytes);
        }
        for (int i = 0; i < kMails; ++i)
            recipients << QStringLiteral("ogretmen%1@okul.com.tr").arg(i);
    }
    // Both benchmarks ask this before their loop, so a failed start is reported as an error and
    // not timed.
    bool ok() const { return authority.error.isEmpty() && server->ok(); }
};

// Built by whichever benchmark runs first, before its timed loop, and kept for the other.
Setup& setup()
{
    static Setup s;
    return s;
}

// One mail object is configured once, outside the timing; an iteration sets the recipients and the
// attachment and calls Send() once for all fifty.
void BM_MailClass(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok()) {
        state.SkipWithError("local SMTP server did not start");
        return;
    }
    nuvri::clsSendMAilTLS mail;
    bool failed = false;
    // Failure is learned from this signal, not from a return value, and the flag is read straight
    // after each Send().
    QObject::connect(&mail, &nuvri::clsSendMAilTLS::SendFailed, [&](const QString&) { failed = true; });
    mail.setSMTPHost(QStringLiteral("127.0.0.1"));
    mail.setSMTPPort(s.server->startTlsPort());
    mail.setUseSSL_TLS(true);
    mail.setUseAuthentication(true);
    mail.setUsername(QStringLiteral("okul"));
    mail.setPassword(QStringLiteral("sifre"));
    mail.setFrom(QStringLiteral("idare@okul.com.tr"));
    mail.setSubject(QStringLiteral("Devamsızlık Bildirme Formu"));
    for (auto _ : state) {
        mail.setRecipient(s.recipients.join(u';'));
        mail.setAttachment(s.file);
        mail.Send();
        // SkipWithError does not leave a range-for loop by itself, so the return is needed.
        if (failed) {
            state.SkipWithError("send failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kMails);
}

// Every mail gets its own easy handle, and with it a new connection, TLS handshake and login,
// since a handle's connections close with it.
void BM_BareCurl(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok()) {
        state.SkipWithError("local SMTP server did not start");
        return;
    }
    const QByteArray url = QStringLiteral("smtp://127.0.0.1:%1").arg(s.server->startTlsPort()).toUtf8();
    const QByteArray ca = s.authority.caFile.toLocal8Bit();
    const QByteArray file = s.file.toLocal8Bit();
    for (auto _ : state) {
        for (const QString& recipient : std::as_const(s.recipients)) {
            CURL* c = curl_easy_init();
            const QByteArray to = "<" + recipient.toUtf8() + ">";
            curl_slist* rcpt = curl_slist_append(nullptr, to.constData());
            curl_slist* headers = curl_slist_append(nullptr, "Subject: =?UTF-8?B?RGV2YW1zxLF6bMSxayBCaWxkaXJtZSBGb3JtdQ==?=");
            headers = curl_slist_append(headers, "From: idare@okul.com.tr");
            const QByteArray toHeader = "To: " + recipient.toUtf8();
            headers = curl_slist_append(headers, toHeader.constData());
            curl_mime* mime = curl_mime_init(c);
            curl_mimepart* text = curl_mime_addpart(mime);
            curl_mime_data(text, "", CURL_ZERO_TERMINATED);
            curl_mime_type(text, "text/plain; charset=UTF-8");
            curl_mimepart* attachment = curl_mime_addpart(mime);
            // libcurl reads the file during the transfer, so the bare side also pays for reading
            // it once per mail. Base64 makes the binary bytes fit for mail transport.
            curl_mime_filedata(attachment, file.constData());
            curl_mime_type(attachment, "application/pdf");
            curl_mime_encoder(attachment, "base64");
            curl_easy_setopt(c, CURLOPT_URL, url.constData());
            curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
            curl_easy_setopt(c, CURLOPT_USERNAME, "okul");
            curl_easy_setopt(c, CURLOPT_PASSWORD, "sifre");
            curl_easy_setopt(c, CURLOPT_MAIL_FROM, "<idare@okul.com.tr>");
            curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
            curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);
            curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
            const CURLcode code = curl_easy_perform(c);
            // The MIME tree and both lists must live until the transfer has returned, as libcurl
            // does not copy the lists. Freeing comes before the result check, so the error path
            // releases them too.
            curl_mime_free(mime);
            curl_slist_free_all(headers);
            curl_slist_free_all(rcpt);
            curl_easy_cleanup(c);
            if (code != CURLE_OK) {
                state.SkipWithError(curl_easy_strerror(code));
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kMails);
}

// The iteration count and UseRealTime become part of the reported names, which main() looks up
// word for word; change them there as well or no ratio is printed. Real time is used because CPU
// time would leave out waiting for the server.
BENCHMARK(BM_BareCurl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_MailClass)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Keeps the real time per iteration of each benchmark, to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Stores the times, then lets the base class print as usual. Both benchmarks report in
    // milliseconds, so the times can be divided directly.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Done before any benchmark creates a curl handle, while the program is still starting up.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // For a name that did not run, for example because of a filter, operator[] yields 0, and the
    // check below then skips the line and the division. With 1,200 ms against 1,000 ms it prints
    // 1.20.
    const double layer = reporter.m_times["BM_MailClass/iterations:3/real_time"];
    const double bare = reporter.m_times["BM_BareCurl/iterations:3/real_time"];
    if (layer > 0 && bare > 0)
        std::printf("mail class / bare libcurl: %.2f (limit 1.50)\n", layer / bare);
    benchmark::Shutdown();
    return 0;
}
