// An update run that replaces 200 files (16 KB each, no program names, so no process is ended
// and no pause taken) from a local mirror: the whole run against its floor, the same work the
// plain way: the same HEAD and GET requests (mirror scan, version list, and per file the size,
// the archive and its signature) made by bare libcurl, each archive's signature checked by bare
// libsodium (its multi-part form, as the signatures are made) over the file's bytes, each archive expanded by bare libarchive into a folder of its
// own and its file renamed into the install folder, the archive and the folder removed, and the
// new version list written once through a QSaveFile. Above one and a half times the floor is
// reported as an error.
#include "bench/support/PairedRatio.h"
#include "eokul/AktarimKurulumu.h"
#include "eokul/AktarimOrtami.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "tests/servers/LocalServers.h"

#include <archive.h>
#include <archive_entry.h>
#include <curl/curl.h>
#include <sodium.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace {

using namespace nuvri;

// The success text checked in BM_GuncellemeCalismasi spells out 200, so a change here needs the
// same change there.
constexpr int kDosyaSayisi = 200;

// Pads the number to three digits, so 7 gives veri007.dat. The same name is the archive's entry,
// the key in the version lists and the installed file, so all of them must go through here.
QString dosyaAdi(int i)
{
    return QStringLiteral("veri%1.dat").arg(i, 3, 10, QLatin1Char('0'));
}

// The mirror both sides download from. Members are destroyed in reverse order, so the server goes
// before the folder it serves.
struct Ayna {
    QTemporaryDir kok;
    std::unique_ptr<test::LocalFileServer> sunucu;
    test::SigningKey anahtar;
    QString alan;

    // Writes every archive, signature and the version list first, and starts the server only when
    // the tree is complete.
    Ayna()
    {
        // The folder name bir is also the first label of the host in taban(), so the two must
        // change together.
        const QString klasor = kok.filePath(QStringLiteral("aynalar/bir"));
        QDir().mkpath(klasor);
        QByteArray liste = "{\n";
        for (int i = 0; i < kDosyaSayisi; ++i) {
            QByteArray icerik(16 * 1024, '\0');
            // Seeding with the file's index gives the same bytes on every run and different bytes
            // per file. 16,384 bytes are filled as 4,096 numbers, and random content hardly
            // shrinks in the zip, so an archive stays near 16 KB.
            QRandomGenerator(static_cast<quint32>(i)).fillRange(reinterpret_cast<quint32*>(icerik.data()), icerik.size() / 4);
            const QString arsiv = klasor + u'/' + dosyaAdi(i) + QStringLiteral(".zip");
            test::makeZip(arsiv, {test::ArchiveEntry::file(dosyaAdi(i), icerik)});
            // Signed after the zip is written, since the signature covers the finished archive's
            // bytes.
            anahtar.signBeside(arsiv);
            // Version 2 here against version 1 in kurulmus() is what makes each file due. The last
            // entry gets no comma because JSON allows none there.
            liste += "  \"" + dosyaAdi(i).toUtf8() + "\": \"2\"" + (i + 1 < kDosyaSayisi ? ",\n" : "\n");
        }
        QFile f(klasor + QStringLiteral("/versions.json"));
        f.open(QIODevice::WriteOnly);
        f.write(liste + "}\n");
        f.close();
        sunucu = std::make_unique<test::LocalFileServer>(kok.filePath(QStringLiteral("aynalar")), kok.filePath(QStringLiteral("kayit")), true);
        alan = QStringLiteral("localhost:%1").arg(QUrl(sunucu->url(QStringLiteral("/"))).port());
    }

    QString taban() const { return QStringLiteral("http://bir.%1/").arg(alan); }
};

// Points at the local object in main, which sets it before the benchmarks run and keeps it alive
// until they are done. ayna() must not be called earlier.
Ayna* gAyna = nullptr;

Ayna& ayna()
{
    return *gAyna;
}

// An installed program whose every file is one version behind.
eokul::AktarimOrtami kurulmus(const QString& klasor)
{
    // Each sample starts from an emptied folder, so nothing replaced by the sample before is still
    // there.
    QDir(klasor).removeRecursively();
    eokul::AktarimOrtami o;
    o.anaKlasor = klasor + QStringLiteral("/Eokul_Aktarim");
    o.kurulumKlasoru = o.anaKlasor + QStringLiteral("/Zoduzar_Urazoroz");
    QDir().mkpath(o.kurulumKlasoru + QStringLiteral("/chrome-win32"));
    QDir().mkpath(klasor + QStringLiteral("/tmp"));
    o.geciciKlasor = eokul::OzelGeciciKlasor(klasor + QStringLiteral("/tmp"));
    o.sema = QStringLiteral("http");
    o.alan = ayna().alan;
    o.anahtar = ayna().anahtar.publicKey();
    QByteArray liste = "{\n";
    // Only the list of versions is written, not the 200 files themselves.
    for (int i = 0; i < kDosyaSayisi; ++i)
        liste += "    \"" + dosyaAdi(i).toUtf8() + "\": \"1\"" + (i + 1 < kDosyaSayisi ? ",\n" : "\n");
    QFile f(o.surumDosyasi());
    f.open(QIODevice::WriteOnly);
    f.write(liste + "}\n");
    return o;
}

// libcurl may deliver one body in several pieces, so this appends and leaves emptying the buffer
// to the caller. Returning fewer bytes than were given would make libcurl abort the transfer.
size_t bellegeYaz(char* veri, size_t boyut, size_t adet, void* hedef)
{
    static_cast<QByteArray*>(hedef)->append(veri, static_cast<qsizetype>(boyut * adet));
    return boyut * adet;
}

// fwrite counts items, so the result is multiplied back into bytes. A short write returns a
// smaller number, which fails the transfer.
size_t dosyayaYaz(char* veri, size_t boyut, size_t adet, void* hedef)
{
    return std::fwrite(veri, boyut, adet, static_cast<FILE*>(hedef)) * boyut;
}

// One request on a handle of its own, as the program makes them.
long istek(const QString& adres, bool bas, FILE* dosya, QByteArray* govde)
{
    // A fresh handle has no open connection to reuse, so each request pays for its own connect.
    CURL* c = curl_easy_init();
    const QByteArray url = adres.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // libcurl keeps only the pointer to this list, so it is freed after the request has been
    // performed.
    curl_slist* basliklar = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, basliklar);
    if (bas)
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    // With neither target set, libcurl would print a body to standard output, so only a HEAD
    // request may pass null for both.
    if (dosya) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, dosyayaYaz);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, dosya);
    } else if (govde) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, bellegeYaz);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, govde);
    }
    curl_easy_perform(c);
    // Stays 0 when no response arrives.
    long durum = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &durum);
    curl_slist_free_all(basliklar);
    curl_easy_cleanup(c);
    return durum;
}

// Unpacks by rewriting each entry's path to lie under the target folder. The disk writer creates
// missing parent folders, so the target need not exist beforehand.
void ac(const QString& arsiv, const QString& hedef)
{
    archive* okuyucu = archive_read_new();
    archive_read_support_format_zip(okuyucu);
    archive* yazici = archive_write_disk_new();
    // The flags make the writer refuse paths containing .. and paths that lead through symbolic
    // links.
    archive_write_disk_set_options(yazici, ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    if (archive_read_open_filename(okuyucu, QFile::encodeName(arsiv).constData(), 64 * 1024) == ARCHIVE_OK) {
        archive_entry* girdi = nullptr;
        // Ends at the end of the archive and equally on any result other than ARCHIVE_OK.
        while (archive_read_next_header(okuyucu, &girdi) == ARCHIVE_OK) {
            const QByteArray yol = QFile::encodeName(hedef + u'/' + QString::fromUtf8(archive_entry_pathname(girdi)));
            archive_entry_set_pathname(girdi, yol.constData());
            archive_read_extract2(okuyucu, girdi, yazici);
        }
    }
    archive_read_free(okuyucu);
    archive_write_free(yazici);
}

void BM_GuncellemeCalismasi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    QTemporaryDir is;
    // Each side has a folder of its own, so neither works on files the other has put in place.
    const QString konu = is.filePath(QStringLiteral("konu"));
    const QString referans = is.filePath(QStringLiteral("referans"));
    // The key is published as base64 while libsodium takes raw bytes. Decoding it here keeps that
    // out of the timed part.
    const QByteArray acikAnahtar = QByteArray::fromBase64(ayna().anahtar.publicKey());
    bool imzaHatasi = false;
    bench::pairedRatio(
        state,
        [&] {
            const eokul::AktarimOrtami o = kurulmus(konu);
            // The installed state is prepared before the clock starts, while building the updater
            // object counts as part of the run.
            const double sure = bench::secondsOf([&] { eokul::AktarimKurulumu(o).AktarimProgramiGuncelle(); });
            // The text carries the number of replaced files, so a run that replaced 199 would not
            // match.
            if (!dialoglar.messages().isEmpty()
                && dialoglar.lastMessage().message.text != QStringLiteral("Güncelleme tamamlandı! (200 dosya güncellendi)"))
                state.SkipWithError("the update run did not replace every file");
            // Emptied so that the next sample is judged by its own messages.
            dialoglar.clear();
            return sure;
        },
        [&] {
            const eokul::AktarimOrtami o = kurulmus(referans);
            return bench::secondsOf([&] {
                const QString taban = ayna().taban();
                QByteArray liste;
                istek(taban + QStringLiteral("versions.json"), false, nullptr, &liste);
                // The write callback appends, so without this the list saved at the end would hold
                // the JSON twice.
                liste.clear();
                istek(taban + QStringLiteral("versions.json?ts=1"), false, nullptr, &liste);
                for (int i = 0; i < kDosyaSayisi; ++i) {
                    const QString adres = taban + dosyaAdi(i) + QStringLiteral(".zip");
                    const QString yerel = o.geciciDosya(dosyaAdi(i) + QStringLiteral(".zip"));
                    istek(adres, true, nullptr, nullptr);
                    FILE* f = std::fopen(QFile::encodeName(yerel).constData(), "wb");
                    istek(adres, false, f, nullptr);
                    // Closing flushes the buffered tail of the archive, which must be on disk
                    // before it is read back for the signature check.
                    std::fclose(f);
                    QByteArray imza;
                    istek(adres + QStringLiteral(".sig"), false, nullptr, &imza);
                    QFile arsiv(yerel);
                    arsiv.open(QIODevice::ReadOnly);
                    const QByteArray icerik = arsiv.readAll();
                    arsiv.close();
                    const QByteArray ham = QByteArray::fromBase64(imza.trimmed());
                    crypto_sign_state durum;
                    crypto_sign_init(&durum);
                    crypto_sign_update(&durum, reinterpret_cast<const unsigned char*>(icerik.constData()),
                                       static_cast<unsigned long long>(icerik.size()));
                    // The length is tested first because the verification reads crypto_sign_BYTES
                    // bytes from the pointer, whatever the array holds.
                    if (ham.size() != crypto_sign_BYTES ||
                        crypto_sign_final_verify(&durum, reinterpret_cast<const unsigned char*>(ham.constData()),
                                                 reinterpret_cast<const unsigned char*>(acikAnahtar.constData())) != 0)
                        imzaHatasi = true;
                    const QString sahne = o.geciciDosya(QStringLiteral("sahne"));
                    ac(yerel, sahne);
                    // QFile::rename does not overwrite an existing file. It works here because
                    // kurulmus() has emptied the install folder.
                    QFile::rename(sahne + u'/' + dosyaAdi(i), o.kurulumKlasoru + u'/' + dosyaAdi(i));
                    QFile::remove(yerel);
                    // The staging folder has the same name for each file, so it is cleared before
                    // the next archive.
                    QDir(sahne).removeRecursively();
                }
                QSaveFile surumler(o.surumDosyasi());
                surumler.open(QIODevice::WriteOnly);
                surumler.write(liste);
                // QSaveFile replaces the old list only at this point; without the commit the old
                // one would stay.
                surumler.commit();
            });
        });
    // The ratio is judged only when the signatures matched, since otherwise the floor did not do
    // the intended work.
    if (imzaHatasi)
        state.SkipWithError("the floor found a signature that does not match its archive");
    else
        bench::sinirDenetle(state, 1.5, "the update run takes more than 1.5 times the plain way");
}
// Manual time makes the library take the measured seconds handed to it, so the preparation of the
// folders does not count.
BENCHMARK(BM_GuncellemeCalismasi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    // Global setup is done once, before the first easy handle is made.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Ayna a;
    if (!a.sunucu->ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(a.sunucu->error()));
        return 1;
    }
    gAyna = &a;
    // Initialize takes its own options out of argv, so whatever is left is unknown and ends the
    // program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
